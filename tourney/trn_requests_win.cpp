// The tournament requests sent to the server (trn_requests.h,
// trn_lobby_actions.h).
#include <windows.h>

#include <string>

#include "core/app_state.h"
#include "core/lobby_state.h"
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
    // A request that could not be built is not sent, and the callers that wait for replies then
    // skip the wait.
    if (n == 0)
        return 0;
    net_send(g_net_connection, message, n, 0);
    return 1;
}

// A page request: the text page is emptied, the request sent and its reply
// awaited.
void request_page(int sub_code, int id)
{
    // Emptied before the request goes out, so the old page is gone even if sending fails to start.
    if (g_app_text_buffer_b)
        g_app_text_buffer_b[0] = '\0';
    if (!send_request(sub_code, id))
        return;
    // Recorded before the wait begins, so that the reply can be matched with the request it
    // answers.
    g_trn_pending_request = sub_code;
    net_wait_for_reply(117);
}

} // namespace

void trn_request_enter_tourney(int id)
{
    // The handle is cleared after the window is destroyed, so a second call does not destroy it
    // again.
    if (g_trn_tourney_dialog_hwnd) {
        DestroyWindow(g_trn_tourney_dialog_hwnd);
        g_trn_tourney_dialog_hwnd = nullptr;
    }
    if (!send_request(6, id))
        return;
    // trn_entry_answer_pending takes a refusal or an entry only while this value is set.
    g_trn_pending_request = 6;
    net_wait_for_reply(117);
}

void trn_send_leave_tourney()
{
    // Unlike entering, leaving records no pending request and does not wait for a reply.
    if (g_srv_current_tourney)
        send_request(7, g_srv_current_tourney->id);
}

void trn_request_list_page()
{
    // The negative id makes trn_request_bytes leave the number out.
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

char g_trn_desk_payment[12] = "A";
int g_trn_desk_plus_amount;

TourneyRecord *trn_entry_dialogs_record()
{
    // The choice is made anew at each call, so a request follows the view shown at that moment;
    // the result may be null, which the senders below check.
    return g_lobby_view == -4 ? g_trn_viewed_tourney : g_srv_current_tourney;
}

namespace {

void send_text(const std::string &bytes)
{
    // An empty string means the request was refused by its builder. The size includes the closing
    // NUL.
    if (!bytes.empty())
        net_send(g_net_connection, bytes.data(), (int)bytes.size(), 0);
}

std::string own_name()
{
    return srv_player_name(g_net_own_player);
}

} // namespace

void trn_send_desk_invite(int player)
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (!t || player <= 0 || player >= SRV_PLAYER_COUNT)
        return;
    // The number sent is one lower than the local index: player 5 goes as "4", with the name of
    // index 5.
    send_text(trn_text_request(11, {std::to_string(t->id), std::to_string(player - 1),
                                    srv_player_name(player)}));
}

void trn_send_desk_add()
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (t)
        send_text(trn_text_request(104, {std::to_string(t->id), own_name(), g_trn_desk_payment}));
}

void trn_send_desk_remove()
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (t)
        send_text(trn_text_request(105, {std::to_string(t->id), own_name()}));
}

void trn_send_registration(const char *partner)
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (!t)
        return;
    // A null partner is treated as an empty one, so the pair text of an individual entry is the
    // own name followed by '-'.
    const std::string own = own_name(), other = partner ? partner : "";
    // The names go twice, joined as a pair and then as separate fields, after the tournament id.
    send_text(trn_text_request(107, {std::to_string(t->id), own + "-" + other, own, other}));
}

void trn_send_cancel_registration()
{
    const TourneyRecord *t = trn_entry_dialogs_record();
    if (t)
        send_text(trn_text_request(116, {std::to_string(t->id), std::to_string(t->my_pair_id)}));
}

void trn_request_list_second_page()
{
    request_page(109, -1);
}
