// The registration, the partnership desk and the desk's payment options.
// The two list dialogs are modal over the main window; while one is open
// the tournament messages add and remove its lines (trn_entry_desk_added
// and the others below), and the profile cards of the selected players are
// drawn in the part the dialog was widened by.
#include "tourney/win/trn_entry_dialogs_win.h"

#include "tourney/trn_entry_dialogs.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "community/plr_world.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "lobby/lobby_page_model.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_help.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_entry_rules.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_requests.h"
#include "tourney/trn_services.h"

// Runs the registration and partnership desk dialogs and keeps them in step with the event's
// record. Each dialog procedure stores its window handle on WM_INITDIALOG and clears it on
// WM_DESTROY; the message handlers and paint helpers test that handle first, so they do nothing
// while the dialog is closed. User actions and incoming messages both end in
// trn_refresh_entry_dialogs, which reads the list's selection again, sets the buttons from
// my_state, and stores the selected names and player numbers in the globals below. WM_PAINT reads
// only those globals, so a change shows once the card area has been invalidated. The payment
// options dialog leaves its result in g_trn_desk_payment, and desk_add sends the request after it
// returns IDOK.
HWND g_trn_partdesk_hwnd, g_trn_partdeskoptions_hwnd;
// The two "none" values differ, -1 for the player and -2 for the partner; both are below 0, so
// paint_cards draws no second card for either.
int g_trn_reg_player = -1, g_trn_reg_partner = -2;
char g_trn_reg_player_name[12], g_trn_reg_partner_name[12];
int g_trn_desk_selected_player = -1, g_trn_desk_list_count;
char g_trn_desk_selected_name[12];

namespace {

// Null and empty names match nothing, not even each other, so an empty selection can't be taken
// for an entry without a name. Case is ignored.
bool same_name(const char *a, const char *b)
{
    return a && b && a[0] && _stricmp(a, b) == 0;
}

const char *own_name()
{
    return srv_player_name(g_net_own_player);
}

// The logged-in user of that name in the lobby's list; -1 none.
int logged_in_player(const char *name)
{
    if (!name || !name[0])
        return -1;
    // Bounded by the array size as well as by the count. The result is a player number, not the
    // position in the sorted list.
    for (int i = 0; i < g_srv_sorted_player_count && i < SRV_PLAYER_COUNT; i++) {
        const int player = g_srv_sorted_players[i];
        if (same_name(srv_player_name(player), name))
            return player;
    }
    return -1;
}

// When the language table has no text for the key, or an empty one, the control keeps the text of
// the dialog resource.
void set_text(HWND dialog, int control, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, control, text);
}

void set_caption(HWND dialog, const char *key, const TourneyRecord *t)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) < 0 || !text[0])
        return;
    // A text "Desk" and an event "Spring" give "Desk - Spring"; without a record or a name the
    // text stands alone.
    std::string caption = text;
    if (t && t->name[0])
        caption += std::string(" - ") + t->name;
    SetWindowTextA(dialog, caption.c_str());
}

void set_font_and_icon(HWND dialog)
{
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

// With a name, the text is a pattern that lang_format1 fills in; without one it is shown as it is.
void warn(HWND owner, const char *key, const char *name = nullptr)
{
    char text[LANG_SCRATCH_SIZE] = "", filled[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    if (name)
        lang_format1(text, filled, sizeof filled, name);
    app_message_box(owner, name ? filled : text, "Message", MB_OK | MB_ICONWARNING);
}

// The dialog grows by the card area at its right and to at least the
// height given (the window's height plus twice the border less the frame).
void widen(HWND dialog, int extra_width, int min_height)
{
    RECT r;
    GetWindowRect(dialog, &r);
    const int height = r.bottom - r.top;
    // Only the comparison uses the corrected height; the growth is added to the real one. With a
    // height of 400, a border of 1 and a frame of 4, measured is 398; for a minimum of 490 the
    // dialog grows by 92 to 492. A dialog that is already high enough only gets wider.
    const int measured = height + 2 * GetSystemMetrics(SM_CYBORDER) - GetSystemMetrics(SM_CYFRAME);
    const int grow = measured < min_height ? min_height - measured : 0;
    SetWindowPos(dialog, nullptr, 0, 0, r.right - r.left + extra_width, height + grow,
                 SWP_NOMOVE | SWP_NOZORDER);
}

// Marks the right 310 pixels for repainting: in a client area 800 wide, x from 490 to 800. The
// background is erased too, otherwise the old card would show through the text drawn transparently
// over it.
void invalidate_card_area(HWND dialog)
{
    if (!dialog)
        return;
    RECT client;
    GetClientRect(dialog, &client);
    client.left = client.right - TRN_CARD_AREA;
    InvalidateRect(dialog, &client, TRUE);
}

// Gives an empty string for index -1, which is what LB_GETCURSEL returns without a selection, so
// callers can pass its result straight in. Lines longer than 200 characters also count as empty.
std::string list_text(HWND list, LRESULT index)
{
    if (index < 0)
        return std::string();
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, (WPARAM)index, 0);
    if (length <= 0 || length > 200)
        return std::string();
    // LB_GETTEXT writes the terminating null too, hence one character more; the resize then cuts
    // the string back to the text itself.
    std::string text((size_t)length + 1, '\0');
    SendMessageA(list, LB_GETTEXT, (WPARAM)index, (LPARAM)&text[0]);
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
}

// The first line equal to the text (case-insensitive), -1 none.
LRESULT find_line(HWND list, const char *text)
{
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; i++)
        if (same_name(list_text(list, i).c_str(), text))
            return i;
    return -1;
}

// Cuts the name to the buffer: the 12-byte globals hold 11 characters and the null. A null name
// becomes an empty one.
void copy_name(char *out, size_t size, const char *name)
{
    snprintf(out, size, "%s", name ? name : "");
}

// A null record counts as not individual, so callers needn't test it first.
bool individual(const TourneyRecord *t)
{
    return t && t->kind == 0;
}

// Tabs and '~' would split the request's fields: they become blanks.
void blank_separators(char *text)
{
    for (; *text; text++)
        if (*text == '\t' || *text == '~')
            *text = ' ';
}

// The dialog's profile cards: the first player's (below 0: the dialog's own
// message), and the second's when there is one. Number 0 stands for the
// own user.
void paint_cards(HWND dialog, int first, int second)
{
    // BeginPaint and EndPaint run even when there is nothing to draw. They validate the update
    // region; without them Windows would send WM_PAINT again and again.
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (dc && g_plr_world.paint_player_profile) {
        const int old_mode = SetBkMode(dc, TRANSPARENT);
        g_plr_world.paint_player_profile(dc, first == 0 ? g_net_own_player : first);
        if (second >= 0)
            g_plr_world.paint_player_profile(dc, second == 0 ? g_net_own_player : second);
        SetBkMode(dc, old_mode);
    }
    EndPaint(dialog, &ps);
}

// Both buttons end the dialog with IDCANCEL. trn_show_tourneyreg and trn_show_partdesk ignore the
// result, since the requests were already sent by the other buttons.
void end_on_close(HWND dialog, int control)
{
    if (control == IDOK || control == IDCANCEL)
        EndDialog(dialog, IDCANCEL);
}

// ---- TOURNEYREG

void reg_fill_list(HWND dialog, const TourneyRecord *t)
{
    // The list is rebuilt from the record's chain of pairs; without a record it is just emptied.
    // The line's text is the only link back to its pair, which is why reg_refresh and
    // trn_reg_remove_line work by comparing texts.
    HWND list = GetDlgItem(dialog, TRN_REG_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const TourneyPairEntry *p = t ? t->pairs_first : nullptr; p; p = p->next) {
        char line[TRN_ENTRY_LINE_SIZE];
        trn_pair_line(p, line, sizeof line);
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)line);
    }
}

void reg_init(HWND dialog)
{
    // Must be set before trn_refresh_entry_dialogs below, which skips a dialog whose handle is
    // null.
    g_trn_tourneyreg_hwnd = dialog;
    const TourneyRecord *t = trn_entry_dialogs_record();
    g_trn_reg_player = -1;
    g_trn_reg_partner = -2;
    g_trn_reg_player_name[0] = g_trn_reg_partner_name[0] = '\0';
    // Ten characters, matching the size 11 with the null that reg_request reads.
    SendDlgItemMessageA(dialog, TRN_REG_PARTNER, EM_LIMITTEXT, 10, 0);
    reg_fill_list(dialog, t);
    set_caption(dialog, "AC246", t);
    trn_reg_heading(dialog);
    set_text(dialog, TRN_REG_REQUEST, "AC305");
    set_text(dialog, TRN_REG_PARTNER_LABEL, "AC306");
    set_text(dialog, TRN_REG_CANCEL, "AC307");
    set_text(dialog, IDOK, "A0003");
    set_text(dialog, TRN_ENTRY_HELP, "A0005");
    set_font_and_icon(dialog);
    // Sets which controls are enabled and shown. It has to come before SetFocus, which can't
    // usefully go to a control that is disabled or hidden.
    trn_refresh_entry_dialogs();
    widen(dialog, 300, 490);
    // Individual events hide the partner field, so the focus goes to the request button. Once
    // registered (my_state 2) both of these are disabled, which leaves OK.
    int focus = individual(t) ? TRN_REG_REQUEST : TRN_REG_PARTNER;
    if (t && t->my_state == 2)
        focus = IDOK;
    SetFocus(GetDlgItem(dialog, focus));
}

void reg_request(HWND dialog)
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (!t)
        return;
    char partner[16] = "";
    GetDlgItemTextA(dialog, TRN_REG_PARTNER, partner, 11);
    // Done before the refusal check, so the name checked is exactly the name sent.
    blank_separators(partner);
    // An individual event has no partner: the request goes out with an empty name, and
    // trn_registration_refusal isn't asked.
    if (individual(t)) {
        trn_send_registration("");
        return;
    }
    // A null result means the registration is allowed; otherwise it is the language key of the
    // reason, shown as a warning, and nothing is sent.
    if (const char *refusal = trn_registration_refusal(t->kind, own_name(), partner)) {
        warn(dialog, refusal);
        return;
    }
    trn_send_registration(partner);
}

INT_PTR reg_command(HWND dialog, int control, int notification)
{
    switch (control) {
    case TRN_REG_REQUEST: reg_request(dialog); return TRUE;
    case TRN_REG_CANCEL: trn_send_cancel_registration(); return TRUE;
    case TRN_ENTRY_HELP: cfg_open_help_page(dialog, "/tourneyreg.html"); return TRUE;
    case TRN_REG_LIST:
        if (notification == LBN_SELCHANGE) {
            trn_refresh_entry_dialogs();
            // reg_refresh repaints only when a player number changes. Moving between two pairs who
            // are both logged out leaves -1 and -2 in place although the names differ, so the
            // cards are invalidated here regardless.
            invalidate_card_area(dialog);
        }
        return TRUE;
    case IDOK:
    case IDCANCEL: end_on_close(dialog, control); return TRUE;
    }
    return FALSE;
}

// Brings the dialog in line with my_state and the selected line. Request and partner are open
// until the user is registered, Cancel only afterwards; an individual event hides the partner
// field and its label.
void reg_refresh(HWND dialog)
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    const bool registered = t && t->my_state == 2, single = individual(t);
    EnableWindow(GetDlgItem(dialog, TRN_REG_REQUEST), !registered);
    EnableWindow(GetDlgItem(dialog, TRN_REG_PARTNER), !single && !registered);
    EnableWindow(GetDlgItem(dialog, TRN_REG_CANCEL), registered);
    ShowWindow(GetDlgItem(dialog, TRN_REG_PARTNER), single ? SW_HIDE : SW_SHOW);
    ShowWindow(GetDlgItem(dialog, TRN_REG_PARTNER_LABEL), single ? SW_HIDE : SW_SHOW);

    HWND list = GetDlgItem(dialog, TRN_REG_LIST);
    const std::string line = list_text(list, SendMessageA(list, LB_GETCURSEL, 0, 0));
    const TourneyPairEntry *pair = nullptr;
    // Finds the record's pair for the selected line. With nothing selected the line is empty and
    // the loop doesn't start, so the selection below stays cleared.
    for (const TourneyPairEntry *p = t && !line.empty() ? t->pairs_first : nullptr; p; p = p->next)
        if (trn_pair_line_matches(line.c_str(), p, single)) {
            pair = p;
            break;
        }
    const int old_player = g_trn_reg_player, old_partner = g_trn_reg_partner;
    // Cleared first and filled again only if a pair was found, so a line removed from the list
    // leaves no old player behind.
    g_trn_reg_player = -1;
    g_trn_reg_partner = -2;
    g_trn_reg_player_name[0] = g_trn_reg_partner_name[0] = '\0';
    if (pair) {
        copy_name(g_trn_reg_player_name, sizeof g_trn_reg_player_name, pair->player);
        copy_name(g_trn_reg_partner_name, sizeof g_trn_reg_partner_name, pair->partner);
        // The name is kept even when its user isn't logged in; trn_note_user_logged compares
        // against it to notice that user's arrival.
        g_trn_reg_player = logged_in_player(pair->player);
        if (!single && pair->partner[0]) {
            const int partner = logged_in_player(pair->partner);
            g_trn_reg_partner = partner >= 0 ? partner : -2;
        }
    }
    if (old_player != g_trn_reg_player || old_partner != g_trn_reg_partner)
        invalidate_card_area(dialog);
}

// ---- PARTDESK

void desk_init(HWND dialog)
{
    // Set first, because trn_refresh_entry_dialogs further down only reaches a desk whose handle
    // is known.
    g_trn_partdesk_hwnd = dialog;
    const TourneyRecord *t = trn_entry_dialogs_record();
    g_trn_desk_selected_player = -1;
    g_trn_desk_selected_name[0] = '\0';
    trn_desk_fill_list(dialog);
    CheckDlgButton(dialog, TRN_DESK_LOGGED_IN, g_cfg_show_logged_in ? BST_CHECKED : BST_UNCHECKED);
    // The pay-self filter is hidden when there is no record or when the fee's text is empty or
    // starts with '0'; otherwise the box shows the saved setting.
    if (!t || t->entry_fee[0] == '0' || !t->entry_fee[0])
        ShowWindow(GetDlgItem(dialog, TRN_DESK_PAY_SELF), SW_HIDE);
    else
        CheckDlgButton(dialog, TRN_DESK_PAY_SELF, g_cfg_show_pay_self ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessageA(dialog, TRN_DESK_CHAT_EDIT, EM_LIMITTEXT, 200, 0);
    set_caption(dialog, "AC294", t);
    trn_desk_heading(dialog);
    set_text(dialog, TRN_DESK_ADD, "AC298");
    set_text(dialog, TRN_DESK_REMOVE, "AC299");
    set_text(dialog, TRN_DESK_INVITE, "AC300");
    set_text(dialog, TRN_DESK_LOGGED_IN, "AB409");
    set_text(dialog, TRN_DESK_PAY_SELF, "AB410");
    set_text(dialog, IDOK, "A0003");
    set_text(dialog, TRN_ENTRY_HELP, "A0005");
    set_text(dialog, TRN_DESK_CHAT, "AD203");
    set_font_and_icon(dialog);
    trn_refresh_entry_dialogs();
    widen(dialog, TRN_CARD_AREA, 330);
}

// Without a fee the payment text is cleared, so no choice from an earlier use of the options
// remains, and the request is sent at once. With a fee the options dialog comes first; options_ok
// stores the payment before it returns IDOK, and any other result sends nothing.
void desk_add(HWND dialog)
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (!t)
        return;
    if (trn_entry_fee_cents(t) == 0) {
        g_trn_desk_payment[0] = '\0';
        trn_send_desk_add();
    } else if (app_dialog_box(g_app_instance, "PARTDESKOPTIONS", dialog, trn_partdeskoptions_dlgproc,
                              0) == IDOK) {
        trn_send_desk_add();
    }
    invalidate_card_area(dialog);
}

void desk_remove(HWND dialog)
{
    TourneyRecord *t = trn_entry_dialogs_record();
    if (!t)
        return;
    // The dialog doesn't wait for an answer: the own name leaves the list and my_state goes back
    // to 0, which enables Add again. If trn_entry_desk_removed comes later for the same name, it
    // finds no line and the count isn't lowered twice.
    trn_send_desk_remove();
    trn_desk_remove_name(own_name());
    t->my_state = 0;
    trn_refresh_entry_dialogs();
    (void)dialog;
}

// The settings are stored before the list is filled, since trn_desk_fill_list reads them and not
// the check boxes.
void desk_filters(HWND dialog)
{
    g_cfg_show_logged_in = IsDlgButtonChecked(dialog, TRN_DESK_LOGGED_IN) == BST_CHECKED;
    g_cfg_show_pay_self = IsDlgButtonChecked(dialog, TRN_DESK_PAY_SELF) == BST_CHECKED;
    trn_desk_fill_list(dialog);
    // Needed here because the selection is cleared before the refresh: desk_refresh then sees no
    // change from old to new and wouldn't repaint the card itself.
    invalidate_card_area(dialog);
    g_trn_desk_selected_player = -1;
    g_trn_desk_selected_name[0] = '\0';
    trn_refresh_entry_dialogs();
}

void desk_invite(HWND dialog)
{
    HWND list = GetDlgItem(dialog, TRN_DESK_LIST);
    const std::string name = list_text(list, SendMessageA(list, LB_GETCURSEL, 0, 0));
    if (name.empty())
        return;
    // Searches the player slots from 1 up, not the sorted lobby list that logged_in_player uses. A
    // name found in none of them gets the warning with the name filled in.
    for (int player = 1; player < SRV_PLAYER_COUNT; player++)
        if (same_name(srv_player_name(player), name.c_str())) {
            trn_send_desk_invite(player);
            return;
        }
    warn(dialog, "AE070", name.c_str());
}

void desk_chat(HWND dialog)
{
    char text[200] = "";
    GetDlgItemTextA(dialog, TRN_DESK_CHAT_EDIT, text, sizeof text);
    // Nothing is sent for an empty line or when the selected name has no logged-in user; the typed
    // text then stays in the field.
    if (!text[0] || g_trn_desk_selected_player < 0)
        return;
    // chat_send_chat_line takes no arguments, so the text and the recipient must be in these
    // globals before the call. The field is emptied only after sending.
    snprintf(g_deal_input_text, sizeof g_deal_input_text, "%s", text);
    g_chat_recipient = g_trn_desk_selected_player;
    chat_send_chat_line();
    SetDlgItemTextA(dialog, TRN_DESK_CHAT_EDIT, "");
}

INT_PTR desk_command(HWND dialog, int control, int notification)
{
    switch (control) {
    case TRN_DESK_ADD: desk_add(dialog); return TRUE;
    case TRN_DESK_REMOVE: desk_remove(dialog); return TRUE;
    case TRN_DESK_LOGGED_IN:
    case TRN_DESK_PAY_SELF:
        if (notification == BN_CLICKED)
            desk_filters(dialog);
        return TRUE;
    case TRN_DESK_LIST:
        if (notification == LBN_SELCHANGE)
            trn_refresh_entry_dialogs();
        return TRUE;
    case TRN_DESK_INVITE: desk_invite(dialog); return TRUE;
    case TRN_DESK_CHAT: desk_chat(dialog); return TRUE;
    case TRN_ENTRY_HELP: cfg_open_help_page(dialog, "/partdesk.html"); return TRUE;
    case IDOK:
    case IDCANCEL: end_on_close(dialog, control); return TRUE;
    }
    return FALSE;
}

// my_state 0 enables Add and 1 enables Remove; in state 2 both are off, and so are Invite and
// Chat.
void desk_refresh(HWND dialog)
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    const int state = t ? t->my_state : 0;
    EnableWindow(GetDlgItem(dialog, TRN_DESK_ADD), state == 0);
    EnableWindow(GetDlgItem(dialog, TRN_DESK_REMOVE), state == 1);
    HWND list = GetDlgItem(dialog, TRN_DESK_LIST);
    const std::string name = list_text(list, SendMessageA(list, LB_GETCURSEL, 0, 0));
    const int old_player = g_trn_desk_selected_player;
    const std::string old_name = g_trn_desk_selected_name;
    copy_name(g_trn_desk_selected_name, sizeof g_trn_desk_selected_name, name.c_str());
    g_trn_desk_selected_player = logged_in_player(g_trn_desk_selected_name);
    // Invite and Chat need a selected name that is logged in and isn't the user's own.
    const bool may = g_trn_desk_selected_player >= 0 && !same_name(name.c_str(), own_name()) &&
                     state != 2;
    EnableWindow(GetDlgItem(dialog, TRN_DESK_INVITE), may);
    EnableWindow(GetDlgItem(dialog, TRN_DESK_CHAT), may);
    // The name is compared as well as the number: two logged-out users both give -1, yet the card
    // area has to change when the selection moves from one to the other.
    if (old_player != g_trn_desk_selected_player || old_name != g_trn_desk_selected_name)
        invalidate_card_area(dialog);
}

// ---- PARTDESKOPTIONS

const int k_options[] = {TRN_DESKOPT_A, TRN_DESKOPT_B, TRN_DESKOPT_C, TRN_DESKOPT_D};

void options_init(HWND dialog)
{
    g_trn_partdeskoptions_hwnd = dialog;
    char caption[LANG_SCRATCH_SIZE] = "";
    if (lang_text("AB400", caption, sizeof caption) >= 0 && caption[0])
        SetWindowTextA(dialog, caption);
    const struct {
        int control;
        const char *key;
    } texts[] = {{TRN_DESKOPT_A, "AB401"},        {TRN_DESKOPT_B, "AB402"}, {TRN_DESKOPT_C, "AB403"},
                 {TRN_DESKOPT_D, "AB404"},        {TRN_DESKOPT_CURRENCY, "AB405"},
                 {TRN_DESKOPT_GROUP, "AB407"},    {IDOK, "A0001"},          {IDCANCEL, "A0002"},
                 {TRN_ENTRY_HELP, "A0005"}};
    for (const auto &t : texts)
        set_text(dialog, t.control, t.key);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    // A payment text that doesn't start with A to D, including the empty one, falls back to A. For
    // 'C' the index is 'C' - 'A' = 2, the third entry of k_options, so that table must stay in
    // letter order.
    const char letter = g_trn_desk_payment[0] >= 'A' && g_trn_desk_payment[0] <= 'D'
                            ? g_trn_desk_payment[0]
                            : 'A';
    // Clears the control numbers from A to D before checking one, so these four have to stay
    // consecutive.
    CheckRadioButton(dialog, TRN_DESKOPT_A, TRN_DESKOPT_D, k_options[letter - 'A']);
    SetDlgItemInt(dialog, TRN_DESKOPT_AMOUNT, (UINT)g_trn_desk_plus_amount, FALSE);
    SendDlgItemMessageA(dialog, TRN_DESKOPT_AMOUNT, EM_LIMITTEXT, 4, 0);
    // Choice D and its amount can be used only when g_trn_desk_plus_allowed is set.
    EnableWindow(GetDlgItem(dialog, TRN_DESKOPT_AMOUNT), g_trn_desk_plus_allowed != 0);
    EnableWindow(GetDlgItem(dialog, TRN_DESKOPT_D), g_trn_desk_plus_allowed != 0);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

void options_ok(HWND dialog)
{
    char letter = 'A';
    for (int i = 0; i < 4; i++)
        if (IsDlgButtonChecked(dialog, k_options[i]) == BST_CHECKED)
            letter = (char)('A' + i);
    char amount[9] = "";
    // Only D carries an amount; for A to C it stays empty and g_trn_desk_plus_amount keeps its
    // last value for the next time the dialog opens. Text without digits gives 0.
    if (letter == 'D') {
        GetDlgItemTextA(dialog, TRN_DESKOPT_AMOUNT, amount, sizeof amount);
        g_trn_desk_plus_amount = atoi(amount);
    }
    const std::string text = trn_desk_payment_text(letter, amount);
    // Has to be stored before EndDialog, because desk_add sends the request as soon as the dialog
    // returns IDOK.
    snprintf(g_trn_desk_payment, sizeof g_trn_desk_payment, "%s", text.c_str());
    EndDialog(dialog, IDOK);
}

} // namespace

void trn_reg_heading(HWND dialog)
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (!dialog || !t)
        return;
    char text[LANG_SCRATCH_SIZE] = "", filled[LANG_SCRATCH_SIZE] = "";
    lang_text(individual(t) ? "AC304" : "AC303", text, sizeof text);
    // The number comes from the record's pair_count, not from the lines in the list, so the record
    // must be up to date before this is called.
    lang_format1(text, filled, sizeof filled, std::to_string(t->pair_count).c_str());
    SetDlgItemTextA(dialog, TRN_REG_GROUP, filled);
}

void trn_desk_heading(HWND dialog)
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (!dialog || !t)
        return;
    char text[LANG_SCRATCH_SIZE] = "", filled[LANG_SCRATCH_SIZE] = "";
    lang_text("AC297", text, sizeof text);
    // Shows desk_count from the record. The list can be shorter than that, since the filters hide
    // entries; the listed names are counted in g_trn_desk_list_count.
    lang_format1(text, filled, sizeof filled, std::to_string(t->desk_count).c_str());
    SetDlgItemTextA(dialog, TRN_DESK_GROUP, filled);
}

void trn_desk_fill_list(HWND dialog)
{
    HWND list = GetDlgItem(dialog, TRN_DESK_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    // Starts again from zero with the emptied list. Whoever adds or deletes a line later must
    // change this count too.
    g_trn_desk_list_count = 0;
    const TourneyRecord *t = trn_entry_dialogs_record();
    for (const TourneyDeskEntry *e = t ? t->desk_first : nullptr; e; e = e->next) {
        const int own = same_name(e->name, own_name());
        if (!trn_desk_entry_listed(t, e, own, g_cfg_show_pay_self, g_cfg_show_logged_in,
                                   logged_in_player(e->name) >= 0))
            continue;
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)e->name);
        g_trn_desk_list_count++;
    }
}

// Deletes the first line with that name and lowers the count with it. A name that the filters kept
// out of the list is no error: nothing changes.
void trn_desk_remove_name(const char *name)
{
    if (!g_trn_partdesk_hwnd)
        return;
    HWND list = GetDlgItem(g_trn_partdesk_hwnd, TRN_DESK_LIST);
    const LRESULT line = find_line(list, name);
    if (line < 0)
        return;
    SendMessageA(list, LB_DELETESTRING, (WPARAM)line, 0);
    if (g_trn_desk_list_count > 0)
        g_trn_desk_list_count--;
    invalidate_card_area(g_trn_partdesk_hwnd);
}

void trn_reg_remove_line(const TourneyPairEntry *pair)
{
    if (!g_trn_tourneyreg_hwnd || !pair)
        return;
    // The text is built again from the pair and looked up in the list. The pair must therefore
    // still exist, with the same contents it had when its line was added.
    char line[TRN_ENTRY_LINE_SIZE];
    trn_pair_line(pair, line, sizeof line);
    HWND list = GetDlgItem(g_trn_tourneyreg_hwnd, TRN_REG_LIST);
    const LRESULT at = find_line(list, line);
    if (at >= 0)
        SendMessageA(list, LB_DELETESTRING, (WPARAM)at, 0);
}

// Handles either dialog, both or none, so callers needn't know which one is open.
void trn_refresh_entry_dialogs()
{
    if (g_trn_partdesk_hwnd)
        desk_refresh(g_trn_partdesk_hwnd);
    if (g_trn_tourneyreg_hwnd)
        reg_refresh(g_trn_tourneyreg_hwnd);
}

void trn_paint_desk_fee_note(HDC dc, const RECT &rect)
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (!dc || !g_trn_partdesk_hwnd || trn_entry_fee_cents(t) <= 0)
        return;
    const TourneyDeskEntry *entry = nullptr;
    // An empty selected name matches no entry, so without a selection nothing is drawn.
    for (const TourneyDeskEntry *e = t->desk_first; e; e = e->next)
        if (same_name(e->name, g_trn_desk_selected_name)) {
            entry = e;
            break;
        }
    if (!entry)
        return;
    // The note is a 42 pixel strip below the rectangle: with rect.bottom at 200 it reaches 242,
    // and its text runs from 205 to 237. The coin takes x from 5 to 30 inside the box, and the
    // text starts at 35.
    RECT box = {rect.left, rect.bottom, rect.right, rect.bottom + 42};
    HGDIOBJ old_brush = SelectObject(dc, g_cfg_brush_auction ? (HGDIOBJ)g_cfg_brush_auction
                                                             : GetStockObject(WHITE_BRUSH));
    RoundRect(dc, box.left, box.top - 1, box.right, box.bottom, 8, 8);
    SelectObject(dc, old_brush);
    if (HBITMAP coin = LoadBitmapA(g_app_instance, "DOLLAR")) {
        if (HDC source = CreateCompatibleDC(dc)) {
            HGDIOBJ old = SelectObject(source, coin);
            BitBlt(dc, box.left + 5, box.top + 8, 25, 26, source, 0, 0, SRCCOPY);
            // The bitmap must be out of the device context before it can be deleted. It is loaded
            // on each paint, so skipping DeleteObject would leak one every time.
            SelectObject(source, old);
            DeleteDC(source);
        }
        DeleteObject(coin);
    }
    long cents = 0;
    const char *key = trn_desk_fee_note_key(entry->payment, &cents);
    char text[LANG_SCRATCH_SIZE] = "", filled[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    // Only AB406 has a place for the amount, which is formatted as money first; the other texts
    // are copied unchanged.
    if (strcmp(key, "AB406") == 0) {
        char money[32] = "";
        lobby_format_cents((int)cents, money, sizeof money);
        lang_format1(text, filled, sizeof filled, money);
    } else {
        snprintf(filled, sizeof filled, "%s", text);
    }
    HGDIOBJ old_font = g_tbl_font_text ? SelectObject(dc, g_tbl_font_text) : nullptr;
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    RECT inner = {box.left + 35, box.top + 5, box.right - 5, box.bottom - 5};
    DrawTextA(dc, filled, -1, &inner, DT_WORDBREAK | DT_NOPREFIX);
    SetBkMode(dc, old_mode);
    if (old_font)
        SelectObject(dc, old_font);
}

void trn_entry_desk_added(TourneyRecord *tourney, TourneyDeskEntry *entry, int own)
{
    if (!g_trn_partdesk_hwnd || tourney != trn_entry_dialogs_record() || !entry)
        return;
    trn_desk_heading(g_trn_partdesk_hwnd);
    // The logged-in filter is passed as 0 and the user as logged in, so unlike trn_desk_fill_list
    // no lobby lookup is made. The heading above is updated even when the entry isn't listed.
    if (trn_desk_entry_listed(tourney, entry, own, g_cfg_show_pay_self, 0, 1)) {
        SendDlgItemMessageA(g_trn_partdesk_hwnd, TRN_DESK_LIST, LB_ADDSTRING, 0, (LPARAM)entry->name);
        g_trn_desk_list_count++;
    }
    if (own) {
        // State 1 means the user is on the desk; the refresh turns Add off and Remove on.
        tourney->my_state = 1;
        trn_refresh_entry_dialogs();
    }
    invalidate_card_area(g_trn_partdesk_hwnd);
}

void trn_entry_desk_removed(TourneyRecord *tourney, const char *name)
{
    if (!g_trn_partdesk_hwnd || tourney != trn_entry_dialogs_record())
        return;
    // The line goes first, so that the refresh reads the selection from the shortened list and
    // drops the name if it was the selected one.
    trn_desk_remove_name(name);
    trn_desk_heading(g_trn_partdesk_hwnd);
    trn_refresh_entry_dialogs();
}

void trn_entry_pair_added(TourneyRecord *tourney, TourneyPairEntry *pair)
{
    if (!g_trn_tourneyreg_hwnd || tourney != trn_entry_dialogs_record() || !pair)
        return;
    char line[TRN_ENTRY_LINE_SIZE];
    trn_pair_line(pair, line, sizeof line);
    SendDlgItemMessageA(g_trn_tourneyreg_hwnd, TRN_REG_LIST, LB_ADDSTRING, 0, (LPARAM)line);
    trn_refresh_entry_dialogs();
    trn_reg_heading(g_trn_tourneyreg_hwnd);
    invalidate_card_area(g_trn_tourneyreg_hwnd);
}

void trn_entry_pair_removed(TourneyRecord *tourney, TourneyPairEntry *pair)
{
    if (g_trn_tourneyreg_hwnd && tourney == trn_entry_dialogs_record()) {
        // Reads the pair to rebuild its line, so the caller may free the pair only after this
        // handler.
        trn_reg_remove_line(pair);
        trn_reg_heading(g_trn_tourneyreg_hwnd);
        invalidate_card_area(g_trn_tourneyreg_hwnd);
    }
    // Stands outside the test, so the buttons are set again even when the pair belongs to another
    // event than the one shown.
    trn_refresh_entry_dialogs();
}

INT_PTR CALLBACK trn_tourneyreg_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    // FALSE because reg_init has set the focus itself; TRUE would let Windows move it to the first
    // control.
    case WM_INITDIALOG: reg_init(dialog); return FALSE;
    case WM_COMMAND: return reg_command(dialog, LOWORD(wparam), HIWORD(wparam));
    case WM_PAINT:
        // Without a partner name -1 is passed, so just one card is drawn.
        paint_cards(dialog, g_trn_reg_player, g_trn_reg_partner_name[0] ? g_trn_reg_partner : -1);
        return TRUE;
    case WM_DESTROY:
        // A handle left behind would make trn_show_tourneyreg refuse to open the dialog again and
        // send later updates to a dead window.
        g_trn_tourneyreg_hwnd = nullptr;
        g_trn_viewed_tourney = nullptr;
        return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK trn_partdesk_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: desk_init(dialog); return TRUE;
    case WM_COMMAND: return desk_command(dialog, LOWORD(wparam), HIWORD(wparam));
    // The desk shows one card, that of the selected name.
    case WM_PAINT: paint_cards(dialog, g_trn_desk_selected_player, -1); return TRUE;
    case WM_DESTROY:
        g_trn_partdesk_hwnd = nullptr;
        g_trn_viewed_tourney = nullptr;
        return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK trn_partdeskoptions_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: options_init(dialog); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK: options_ok(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case TRN_ENTRY_HELP: cfg_open_help_page(dialog, "/partdeskoptions.html"); return TRUE;
        }
        return FALSE;
    // Unlike the two list dialogs, this one leaves g_trn_viewed_tourney alone: the desk beneath it
    // is still open.
    case WM_DESTROY: g_trn_partdeskoptions_hwnd = nullptr; return FALSE;
    }
    return FALSE;
}

void trn_show_tourneyreg()
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    // Opens only while the event takes registrations, and not a second time while the dialog is
    // already up.
    if (!t || !t->registration_open || g_trn_tourneyreg_hwnd)
        return;
    app_dialog_box(g_app_instance, "TOURNEYREG", g_tbl_main_window, trn_tourneyreg_dlgproc, 0);
}

void trn_show_partdesk()
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (!t || !t->desk_open || g_trn_partdesk_hwnd)
        return;
    app_dialog_box(g_app_instance, "PARTDESK", g_tbl_main_window, trn_partdesk_dlgproc, 0);
}

void trn_note_user_logged(const char *name, int joined)
{
    if (!name || !name[0])
        return;
    // Worked out before the code below, which may clear the selected name and so lose the match.
    // The refresh looks names up in the lobby's list, so that list must already show the arrival
    // or departure when this is called.
    bool refresh = (g_trn_partdesk_hwnd && same_name(g_trn_desk_selected_name, name)) ||
                   (g_trn_tourneyreg_hwnd && (same_name(g_trn_reg_player_name, name) ||
                                              same_name(g_trn_reg_partner_name, name)));
    // With the logged-in filter on, a user who leaves also leaves the list; the user's own name
    // stays. With the filter off the line remains, and the refresh only turns off Invite and Chat
    // for it if it is selected.
    if (!joined && g_trn_partdesk_hwnd && g_cfg_show_logged_in) {
        HWND list = GetDlgItem(g_trn_partdesk_hwnd, TRN_DESK_LIST);
        const LRESULT line = find_line(list, name);
        if (line >= 0 && !same_name(name, own_name())) {
            SendMessageA(list, LB_DELETESTRING, (WPARAM)line, 0);
            if (g_trn_desk_list_count > 0)
                g_trn_desk_list_count--;
            if (same_name(g_trn_desk_selected_name, name)) {
                g_trn_desk_selected_name[0] = '\0';
                g_trn_desk_selected_player = -1;
            }
            invalidate_card_area(g_trn_partdesk_hwnd);
        }
    }
    if (refresh)
        trn_refresh_entry_dialogs();
}
