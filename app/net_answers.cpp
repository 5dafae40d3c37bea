// The answers to another player's claim, undo or redeal request: the
// request's type byte and 254 accepted or 253 refused.
#include "core/net_answers.h"

#include <string>

#include "core/app_state.h"
#include "core/net_link.h"
#include "core/srv_state.h"

static void send_answer(int type, int reject, int slot)
{
    std::string message;
    message += (char)type;
    message += (char)(unsigned char)(reject ? 253 : 254);
    // A team match names the board of the claim; a slot that would not fit
    // a non-NUL byte is left out.
    if (slot >= 0 && slot <= 253)
        message += (char)(unsigned char)(slot + 1);
    net_send(g_net_connection, message.data(), (int)message.size() + 1, 0);
}

void net_answer_claim(int reject)
{
    const bool team = g_net_table_kind == 7 || g_net_table_kind == 8;
    send_answer(8, reject, !reject && team ? g_net_claim_board_slot : -1);
    g_net_claim_state = 2;
}

void net_answer_undo(int reject)
{
    send_answer(13, reject, -1);
    g_net_undo_state = 2;
}

void net_answer_redeal(int reject)
{
    send_answer(17, reject, -1);
    g_net_redeal_state = 2;
}
