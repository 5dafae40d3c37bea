// The commands that act at the bridge table: next board or redeal, undo,
// the explanation of the user's own call, the claim, the local robot engine
// with its reports, and the money-bridge request.
#include "table/tbl_command_handlers.h"

#include "community/plr_tovo_win.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/srv_state.h"
#include "settings/cfg_settings.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "lobby/lobby_state.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"

// CORVANE_LEAST_FORM: next board, constrained deal and redeal requests at a table are not built
static void redeal_at_table() {}

void tbl_redeal_command()
{
    tbl_end_trick_pause();
    if (g_lobby_view != -4) {
        char text[1001] = "";
        lang_text("AE019", text, sizeof text);
        app_message_box(g_tbl_main_window, text, "Message", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    redeal_at_table();
}

void tbl_undo_command()
{
    static const char message[2] = {13, 0};
    res_close_result_popup();
    tbl_request_repaint(1);
    net_send(g_net_connection, message, 2, 0);
    net_wait_for_reply(13);
}

// CORVANE_LEAST_FORM: the explanation of the user's own call is not built
void tbl_explain_own_call() {}
// CORVANE_LEAST_FORM: the claim dialog and the problem's claim check are not built
void tbl_claim_command() {}
namespace {

// The robot menu's choices.
enum {
    ROBOT_CHOICE_REQUEST = 1,
    ROBOT_CHOICE_OPTIONS = 2,
    ROBOT_CHOICE_DD_TRICKS = 6,
    ROBOT_CHOICE_DD_CURRENT = 7,
    ROBOT_CHOICE_DD_PAST = 8,
};

void append_item(HMENU menu, int choice, const char *key, int checked)
{
    char text[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    AppendMenuA(menu, MF_STRING | (checked ? MF_CHECKED : 0), (UINT_PTR)choice, text);
}

// CORVANE_LEAST_FORM: the advice items (finish the play, a new engine run) are not offered
int track_robot_menu(HWND window)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return 0;
    if (g_net_online == 1) {
        if (g_srv_robot_assist == 0)
            append_item(menu, ROBOT_CHOICE_REQUEST, "AM010", 0);
        else
            append_item(menu, ROBOT_CHOICE_OPTIONS, "AM011", 0);
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    }
    append_item(menu, ROBOT_CHOICE_DD_TRICKS, "AM012", g_cfg_dd_tricks == 1);
    append_item(menu, ROBOT_CHOICE_DD_CURRENT, "AM013", g_cfg_dd_current == 1);
    append_item(menu, ROBOT_CHOICE_DD_PAST, "AM014", g_cfg_dd_past == 1);
    POINT at;
    GetCursorPos(&at);
    const int choice = (int)TrackPopupMenu(menu,
                                           TPM_BOTTOMALIGN | TPM_RIGHTBUTTON | TPM_NONOTIFY |
                                               TPM_RETURNCMD | TPM_VERPOSANIMATION,
                                           at.x, at.y, 0, window, nullptr);
    DestroyMenu(menu);
    return choice;
}

// CORVANE_LEAST_FORM: the request for a robot at the table is not built; nothing is sent
void send_robot_request() {}

// CORVANE_LEAST_FORM: the local robot engine's start is not built
void start_robot_engine(HWND, int) {}

} // namespace

void tbl_robot_command(HWND window, HWND control, int finish)
{
    if (control) {
        switch (track_robot_menu(window)) {
        case ROBOT_CHOICE_REQUEST: send_robot_request(); return;
        case ROBOT_CHOICE_OPTIONS: plr_show_tovo_dialog(window); return;
        case ROBOT_CHOICE_DD_TRICKS: g_cfg_dd_tricks = 1 - g_cfg_dd_tricks; return;
        case ROBOT_CHOICE_DD_CURRENT: g_cfg_dd_current = 1 - g_cfg_dd_current; return;
        case ROBOT_CHOICE_DD_PAST: g_cfg_dd_past = 1 - g_cfg_dd_past; return;
        default: return;
        }
    }
    start_robot_engine(window, finish);
}
// CORVANE_LEAST_FORM: the robot engine's reports are not taken yet
void tbl_robot_notification(HWND, int) {}

void tbl_money_bridge_request()
{
    static const char message[5] = {15, 'z', 15, 6, 0};
    net_send(g_net_connection, message, 5, 0);
}
