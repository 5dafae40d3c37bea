// The commands that act at the bridge table: next board or redeal, undo,
// the explanation of the user's own call, the claim, the local robot engine
// with its reports, and the money-bridge request.
#include "table/tbl_command_handlers.h"

#include "core/app_platform.h"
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
// CORVANE_LEAST_FORM: the robot menu and the local robot engine's start are not built
void tbl_robot_command(HWND, HWND, int) {}
// CORVANE_LEAST_FORM: the robot engine's reports are not taken yet
void tbl_robot_notification(HWND, int) {}

void tbl_money_bridge_request()
{
    static const char message[5] = {15, 'z', 15, 6, 0};
    net_send(g_net_connection, message, 5, 0);
}
