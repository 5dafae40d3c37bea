// The claim dialog "CLAIM": the user raises or lowers the number of tricks
// he claims, sees what the claim proposes and what it means for the
// contract, types a short remark and either hands the claim to the local
// robot engine (two robot opponents) or sends it to the server. The counts,
// texts and the message are built by the window-free tbl_claim_rules.cpp.
#include "table/tbl_claim_dialog.h"

#include "core/srv_request_rules.h"

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "community/plr_predicates.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/util_safety.h"
#include "lobby/lobby_predicates.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_language_win.h"
#include "table/setup_claim.h"
#include "table/tbl_claim_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "table/tbl_world.h"
#include "trainer/trainer_services.h"

// In this file the value is only read: a proposal whose count equals it gets its own text in
// tbl_claim_text.
int g_tbl_claim_minimum;
// The declarer's side's total from the last mode 1 text. claim() sends it to the server, so a mode
// 1 text has to be built before the message.
int g_tbl_claim_total_tricks;
char g_tbl_claim_remark[TBL_CLAIM_REMARK_SIZE];
char g_tbl_claim_result_short[TBL_CLAIM_SHORT_SIZE];
char g_tbl_claim_text[TBL_CLAIM_TEXT_SIZE];

// Takes a snapshot of the deal globals and lets tbl_claim_text word it. The size of out is not
// passed in, so the caller's buffer must hold at least TBL_CLAIM_TEXT_SIZE bytes. Mode 1 also
// refreshes the short result and the total, while mode 0 leaves both as they were.
void tbl_format_claim_text(int mode, char *out)
{
    if (!out)
        return;
    ClaimTextState s;
    s.left = net_claim_tricks_left(g_prob_trick_number, g_prob_trick_position);
    s.claimed = g_tbl_claim_tricks;
    s.remaining = g_prob_tricks_remaining;
    s.minimum = g_tbl_claim_minimum;
    s.declarer = g_res_declarer;
    s.claimer = g_net_claimer_seat;
    s.ns_tricks = g_res_ns_tricks;
    s.ew_tricks = g_prob_ew_tricks;
    s.contract_tricks = g_deal_contract_tricks;
    // Starts from the stored value, because tbl_claim_text writes a total in mode 1 only.
    int total = g_tbl_claim_total_tricks;
    tbl_claim_text(s, mode, out, TBL_CLAIM_TEXT_SIZE, g_tbl_claim_result_short,
                   sizeof g_tbl_claim_result_short, &total);
    if (mode == 1)
        g_tbl_claim_total_tricks = total;
}

namespace {

void set_text(HWND dialog, int control, const char *key)
{
    // A key the catalogue lookup rejects with a negative result leaves the control with the text
    // it already has.
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0)
        SetDlgItemTextA(dialog, control, text);
}

void init_dialog(HWND dialog)
{
    g_tbl_claim_dialog = dialog;
    setup_update_claim_buttons(0);
    // The edit field stops at the length the message can carry, so the user sees the limit while
    // typing instead of losing the end of the remark on sending.
    SendDlgItemMessageA(dialog, TBL_CLAIM_REMARK, EM_LIMITTEXT, TBL_CLAIM_REMARK_MAX, 0);
    SetFocus(GetDlgItem(dialog, TBL_CLAIM_REMARK));
    // The seat has to be settled before the first paint, since the outcome line counts the claimed
    // tricks for or against the declarer depending on this seat.
    g_net_claimer_seat =
        tbl_claim_claimer_seat(lobby_am_host_of_teaching_table(), g_res_declarer, g_prob_dummy_seat,
                               g_srv_table_seats, g_net_own_player, g_net_own_seat);
    tbl_claim_dialog_set_texts(dialog);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

// "Claim": the robot engine judges a claim against two robot opponents;
// otherwise, online with a deal in progress, the claim goes to the server.
// Without either nothing is sent and the dialog says so by its result.
int claim(HWND dialog)
{
    // Rebuilt before anything is sent because mode 1 stores the total that goes into the message.
    // With 6 tricks made by the declaring side, 5 left and 4 claimed by the declarer, the total
    // becomes 10.
    tbl_format_claim_text(1, g_tbl_claim_text);
    g_tbl_claim_remark[0] = 0;
    GetDlgItemTextA(dialog, TBL_CLAIM_REMARK, g_tbl_claim_remark, sizeof g_tbl_claim_remark);
    // Both conditions are needed for the local path. If either one fails, the claim falls through
    // to the server checks below.
    if (plr_can_claim_against_robots() == 1 && lobby_is_table_host(0)) {
        g_deal_claim_tricks = g_tbl_claim_tricks;
        // The robot path carries no remark, so whatever was typed is dropped here.
        g_tbl_claim_remark[0] = 0;
        robot_append_claim();
        tbl_update_claim_button();
        if (g_robot_claim_pending)
            net_wait_for_reply(2000);
        return IDOK;
    }
    // The result differs from IDOK, so tbl_show_claim_dialog treats this like a cancelled claim
    // and resets the count to -1, unless the dialog was closed remotely.
    if (g_net_online != 1 || g_srv_deal_state != 4333)
        return TBL_CLAIM_NOTHING_SENT;
    g_deal_claim_tricks = g_tbl_claim_tricks;
    // Cleans the global copy itself. tbl_build_claim_message replaces TABs too, but only in the
    // bytes it writes to the message.
    for (char *p = g_tbl_claim_remark; *p; p++)
        if (*p == '\t')
            *p = ' ';
    char message[TBL_CLAIM_MESSAGE_SIZE];
    const int length = tbl_build_claim_message(g_tbl_claim_tricks, g_tbl_claim_remark,
                                               g_tbl_claim_total_tricks, message, sizeof message);
    g_tbl_world.announce_trick_end();
    // The length from the builder includes the closing NUL, so the terminator is sent as well.
    net_send(g_net_connection, message, length, 0);
    net_wait_for_reply(8);
    return IDOK;
}

// Draws one line centred in the band.
void draw_line(HDC dc, int mode, RECT band)
{
    // Starts empty because mode 0 writes nothing for a negative count; the line is then drawn
    // blank.
    char text[TBL_CLAIM_TEXT_SIZE] = "";
    tbl_format_claim_text(mode, text);
    // DT_NOPREFIX keeps an ampersand in a catalogue text visible instead of turning it into an
    // underline.
    DrawTextA(dc, text, -1, &band, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Gives a control's rectangle in the dialog's client coordinates, which is what painting needs. A
// control that does not exist gives an all-zero rectangle.
RECT control_rect(HWND dialog, int control)
{
    RECT r = {};
    HWND item = GetDlgItem(dialog, control);
    if (item) {
        GetWindowRect(item, &r);
        MapWindowPoints(nullptr, dialog, (POINT *)&r, 2);
    }
    return r;
}

} // namespace

void tbl_claim_dialog_set_texts(HWND dialog)
{
    if (!dialog)
        return;
    char caption[LANG_SCRATCH_SIZE] = "";
    if (lang_text("AF071", caption, sizeof caption) >= 0)
        SetWindowTextA(dialog, caption);
    const struct {
        int control;
        const char *key;
    } texts[] = {
        {TBL_CLAIM_MORE, "AF072"}, {TBL_CLAIM_LESS, "AF073"}, {TBL_CLAIM_EXPLAIN, "AF074"},
        {IDOK, "AF071"},           {IDCANCEL, "A0002"},       {TBL_CLAIM_HELP, "A0005"},
    };
    for (const auto &t : texts)
        set_text(dialog, t.control, t.key);
}

void tbl_claim_dialog_command(HWND dialog, int id)
{
    switch (id) {
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return;
    case TBL_CLAIM_LESS:
        g_tbl_claim_tricks--;
        setup_update_claim_buttons(1);
        return;
    case TBL_CLAIM_MORE:
        g_tbl_claim_tricks++;
        setup_update_claim_buttons(1);
        return;
    // claim() runs before EndDialog, so the remark can still be read from the open dialog. Its
    // return value becomes the modal result, either IDOK or TBL_CLAIM_NOTHING_SENT.
    case IDOK: EndDialog(dialog, claim(dialog)); return;
    case TBL_CLAIM_HELP: SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_HELP, 0); return;
    default: return;
    }
}

// Places the two text lines between the "More" and "Less" buttons on the left and the OK button on
// the right, measuring the controls at each paint, so the lines follow the real layout.
void tbl_claim_dialog_paint(HWND dialog)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (!dc)
        return;
    const RECT more = control_rect(dialog, TBL_CLAIM_MORE);
    const RECT less = control_rect(dialog, TBL_CLAIM_LESS);
    const RECT ok = control_rect(dialog, IDOK);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old_font = g_cfg_dialog_font ? SelectObject(dc, g_cfg_dialog_font) : nullptr;
    const int height = more.bottom - more.top;
    // With "More" ending at x 60 and y from 10 to 33, "Less" starting at y 38 and OK at x 200, the
    // proposal fills 63..194 by 10..38 and the outcome 63..194 by 38..61.
    draw_line(dc, 0, RECT{more.right + 3, more.top, ok.left - 6, less.top});
    draw_line(dc, 1, RECT{more.right + 3, less.top, ok.left - 6, less.top + height});
    // The font and background mode go back into the device context before EndPaint releases it.
    if (old_font)
        SelectObject(dc, old_font);
    SetBkMode(dc, old_mode);
    EndPaint(dialog, &ps);
}

INT_PTR CALLBACK tbl_claim_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    // Returning 0 tells the dialog manager to leave the focus on the remark field, where
    // init_dialog put it; a nonzero answer would move it to the default control.
    case WM_INITDIALOG: init_dialog(dialog); return 0;
    case WM_COMMAND: tbl_claim_dialog_command(dialog, LOWORD(wparam)); return 0;
    case WM_PAINT: tbl_claim_dialog_paint(dialog); return 0;
    // Other code tests this handle to see whether the dialog is open, for example when choosing
    // the help page, so it must not outlive the window.
    case WM_DESTROY: g_tbl_claim_dialog = nullptr; return 0;
    default: return 0;
    }
}

int tbl_show_claim_dialog()
{
    const int result = (int)app_dialog_box(g_app_instance, "CLAIM", g_tbl_main_window,
                                           tbl_claim_dlgproc, 0);
    // A count left over from a cancelled or failed dialog would look like a real claim, and -1
    // marks that there is none. When the dialog was closed remotely, the count is kept as it
    // stands.
    if (result != IDOK && g_tbl_claim_closed_remotely == 0)
        g_tbl_claim_tricks = -1;
    return result;
}
