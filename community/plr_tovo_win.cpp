// The robot options dialog (plr_tovo_win.h). The decisions are window-free
// in plr_tovo.cpp; this file reads the table's state into a TovoState, sets
// the controls and sends the robot requests.
#include "community/plr_tovo_win.h"

#include <commctrl.h>

#include <cstdio>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_predicates.h"
#include "community/plr_tovo.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_help.h"

// Runs the modal robot options dialog and turns its boxes into seat requests and engine settings.
// Opening it fills the controls from the table and the stored options. OK and Apply share one
// path: read the table, store the boxes, let plr_tovo_apply choose the requests, send them, then
// stop or restart the engine. Seat changes reach an open dialog through
// plr_update_tovo_dialog_seats, which relies on the window handle kept here from WM_INITDIALOG to
// WM_DESTROY.
HWND g_plr_tovo_dialog;

namespace {

// The check box of seat 1..4 (South, West, North, East).
const int k_seat_box[5] = {0, PLR_TOVO_SOUTH, PLR_TOVO_WEST, PLR_TOVO_NORTH, PLR_TOVO_EAST};

// Null both for an own player number outside 0..SRV_PLAYER_COUNT - 1 and for a player who has no
// table, so callers need only one test.
const TableRecord *own_table()
{
    if (g_net_own_player < 0 || g_net_own_player >= SRV_PLAYER_COUNT)
        return nullptr;
    return g_srv_player_table[g_net_own_player];
}

// Without a table the kind is -1, which would pass the kind test in plr_tovo.cpp (-1 is below 98);
// at_table is what holds the requests back then.
TovoState read_state()
{
    TovoState s;
    const TableRecord *table = own_table();
    s.at_table = table != nullptr;
    s.lobby_view = g_lobby_view;
    s.hosts_table = lobby_is_table_host(0);
    s.table_kind = table ? table->type : -1;
    // The range test must come first, as it guards the array index. Status 2 counts as staff,
    // which lifts the refusal of four robots at a team match.
    s.staff = g_net_own_player >= 0 && g_net_own_player < SRV_PLAYER_COUNT &&
              g_srv_player_status[g_net_own_player] == 2;
    for (int seat = 1; seat <= 4; seat++) {
        s.seat_player[seat] = g_srv_table_seats[seat];
        s.seat_robot[seat] = plr_seat_is_robot(seat);
    }
    return s;
}

bool checked(HWND dialog, int control)
{
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

// When the lookup fails or gives an empty text, the control keeps the caption of the dialog
// template.
void set_text(HWND dialog, int control, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, control, text);
}

void init_dialog(HWND dialog)
{
    // Set before plr_update_tovo_dialog_seats is called below, which returns at once while this
    // handle is null.
    g_plr_tovo_dialog = dialog;
    CheckDlgButton(dialog, PLR_TOVO_REPLACE, g_plr_robot_replaces_leavers ? BST_CHECKED : 0);
    const bool at_table = own_table() != nullptr;
    for (int seat = 1; seat <= 4; seat++) {
        // At a table the boxes show where robots really sit; without one they show the choices
        // stored by the last OK.
        const int on = at_table ? plr_seat_is_robot(seat) : g_plr_robot_seats[seat];
        CheckDlgButton(dialog, k_seat_box[seat], on ? BST_CHECKED : 0);
    }
    // Runs after the boxes are checked, so that a seat it has to clear is not marked again.
    plr_update_tovo_dialog_seats();
    const int speeds[2][2] = {{PLR_TOVO_PLAY_SPEED, g_cfg_play_speed},
                              {PLR_TOVO_ADVICE_SPEED, g_cfg_advice_speed}};
    for (const auto &speed : speeds) {
        // The range goes first because a trackbar limits its position to the current range: with
        // the default 0 to 100, a stored speed of 180 would end up as 100.
        SendDlgItemMessageA(dialog, speed[0], TBM_SETRANGE, TRUE, MAKELPARAM(0, PLR_TOVO_SPEED_MAX));
        SendDlgItemMessageA(dialog, speed[0], TBM_SETPOS, TRUE, speed[1]);
    }
    // Apply needs a table to act on; without one, OK still stores the seats, the replace option
    // and the speeds.
    EnableWindow(GetDlgItem(dialog, PLR_TOVO_APPLY), at_table);
    const struct {
        int control;
        const char *key;
    } texts[] = {
        {PLR_TOVO_NORTH, "A0012"}, {PLR_TOVO_SOUTH, "A0010"}, {PLR_TOVO_EAST, "A0013"},
        {PLR_TOVO_WEST, "A0011"},  {PLR_TOVO_GROUP, "AM000"}, {PLR_TOVO_REPLACE, "AM001"},
        {1515, "AM003"},           {1516, "AM004"},           {1077, "AD113"},
        {1517, "AD113"},           {1078, "AD114"},           {1518, "AD114"},
        {PLR_TOVO_HELP, "A0005"},  {PLR_TOVO_APPLY, "A0004"}, {IDCANCEL, "A0002"},
        {IDOK, "A0001"},
    };
    for (const auto &t : texts)
        set_text(dialog, t.control, t.key);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

// OK and Apply: false when the dialog must stay open (the team-match
// refusal).
bool take_choices(HWND dialog)
{
    const TovoState state = read_state();
    // The replace option and the seat boxes are stored before the refusal test, so they stay
    // stored when it refuses; the speeds are read only after it.
    g_plr_robot_replaces_leavers = checked(dialog, PLR_TOVO_REPLACE) ? 1 : 0;
    int marked[5] = {};
    for (int seat = 1; seat <= 4; seat++) {
        marked[seat] = checked(dialog, k_seat_box[seat]) ? 1 : 0;
        g_plr_robot_seats[seat] = marked[seat];
    }
    // Example: a robot sits South and North is empty; the user clears South and marks North. Seat
    // 1 gives a remove and seat 3 a put, so two messages go out: 15, 'z', 12, 2, 1, 0 and 15, 'z',
    // 12, 1, 3, 0.
    const TovoApply apply = plr_tovo_apply(state, marked);
    if (apply.refused) {
        char text[LANG_SCRATCH_SIZE] = "";
        lang_text("AM002", text, sizeof text);
        app_message_box(dialog, text, "Message", MB_OK | MB_ICONWARNING);
        return false;
    }
    for (int i = 0; i < apply.count; i++) {
        char bytes[PLR_ROBOT_ACTION_SIZE];
        const int length = plr_robot_action_bytes(apply.action[i], apply.seat[i], bytes);
        net_send(g_net_connection, bytes, length, 0);
    }
    if (apply.seat_changed && !g_robot_advice_mode)
        g_app_robot_stop = 1;
    const int play = (int)SendDlgItemMessageA(dialog, PLR_TOVO_PLAY_SPEED, TBM_GETPOS, 0, 0);
    if (play != g_cfg_play_speed && g_robot_engine_running && !g_robot_advice_mode &&
        !g_robot_bid_lookup) {
        // The robots play on at the new speed: the engine stops and, unless a
        // seat change restarts it anyway, starts again for the seat on turn.
        g_app_robot_stop = 1;
        if (!apply.seat_changed) {
            g_robot_reset_request = 1;
            plr_trigger_robot_turn();
        }
    }
    // Stored only after the test above, which compares the slider with the old speed.
    g_cfg_play_speed = play;
    g_cfg_advice_speed = (int)SendDlgItemMessageA(dialog, PLR_TOVO_ADVICE_SPEED, TBM_GETPOS, 0, 0);
    return true;
}

void open_help(HWND dialog)
{
    cfg_open_help_page(dialog, "/tovo.html");
}

} // namespace

void plr_show_tovo_dialog(HWND owner)
{
    app_dialog_box(g_app_instance, "TOVO", owner, plr_tovo_dlgproc, 0);
}

void plr_update_tovo_dialog_seats()
{
    HWND dialog = g_plr_tovo_dialog;
    if (!dialog)
        return;
    const TovoBoxes boxes = plr_tovo_boxes(read_state());
    for (int seat = 1; seat <= 4; seat++) {
        // The stored choice is cleared along with the box, so that a later opening without a table
        // does not offer this seat again.
        if (boxes.cleared[seat]) {
            g_plr_robot_seats[seat] = 0;
            CheckDlgButton(dialog, k_seat_box[seat], 0);
        }
        EnableWindow(GetDlgItem(dialog, k_seat_box[seat]), boxes.enabled[seat]);
    }
    EnableWindow(GetDlgItem(dialog, PLR_TOVO_REPLACE), boxes.replace_enabled);
}

// Cancel only closes the window: what an earlier Apply stored or sent stays in force. Apply
// ignores the result of take_choices because the dialog stays open either way.
INT_PTR CALLBACK plr_tovo_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        init_dialog(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            if (take_choices(dialog))
                EndDialog(dialog, IDOK);
            return TRUE;
        case PLR_TOVO_APPLY: take_choices(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case PLR_TOVO_HELP: open_help(dialog); return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        g_plr_tovo_dialog = nullptr;
        return FALSE;
    }
    return FALSE;
}
