// The tournament requests sent to the server (trn_requests.h,
// trn_lobby_actions.h).
#include <windows.h>

#include "core/app_state.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_requests.h"
#include "tourney/trn_services.h"

namespace {

// Sends one request; 1 when it was built.
int send_request(int sub_code, int id)
{
    char message[TRN_REQUEST_SIZE];
    const int n = trn_request_bytes(sub_code, id, message, sizeof message);
    if (n == 0)
        return 0;
    net_send(g_net_connection, message, n, 0);
    return 1;
}

// A page request: the text page is emptied, the request sent and its reply
// awaited.
void request_page(int sub_code, int id)
{
    if (g_app_text_buffer_b)
        g_app_text_buffer_b[0] = '\0';
    if (!send_request(sub_code, id))
        return;
    g_trn_pending_request = sub_code;
    net_wait_for_reply(117);
}

} // namespace

void trn_request_enter_tourney(int id)
{
    if (g_trn_tourney_dialog_hwnd) {
        DestroyWindow(g_trn_tourney_dialog_hwnd);
        g_trn_tourney_dialog_hwnd = nullptr;
    }
    if (!send_request(6, id))
        return;
    g_trn_pending_request = 6;
    net_wait_for_reply(117);
}

void trn_send_leave_tourney()
{
    if (g_srv_current_tourney)
        send_request(7, g_srv_current_tourney->id);
}

void trn_request_list_page()
{
    request_page(100, -1);
}

void trn_request_tourney_page()
{
    if (g_srv_current_tourney)
        request_page(101, g_srv_current_tourney->id);
}

void trn_request_tourney_final_page()
{
    if (g_srv_current_tourney)
        request_page(102, g_srv_current_tourney->id);
}
