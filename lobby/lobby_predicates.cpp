// Whether the user may chat with a seat of the own table, and the page and
// table requests of text links. The table and seat predicates they build on
// are the records' (lobby/records/lobby_table_predicates.h).
#include "lobby/lobby_predicates.h"

#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_world.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/records/plr_robot_names.h"

// Decides whether the user may chat with a seat, and sends the page and table requests of lists
// and text links. A seat without a player, a robot or a money player who is not visible is refused
// first; after that, watchers and seated players follow different rules. The senders add 1 to the
// numbers in their messages, so that no 0 byte appears before the closing one.
int lobby_may_chat_with_seat(int seat)
{
    const int player = lobby_own_seat_player(seat);
    if (player == 0)
        return 0;
    if (plr_is_robot(player) || !lobby_money_player_visible(player))
        return 0;
    // A watcher needs a table, and either kibitzer chat switched on or staff at one end of the
    // talk.
    if (g_net_own_seat < 1)
        return lobby_own_table() != nullptr &&
               (g_setup_kibitzer_chat != 0 || lobby_is_staff(player) ||
                lobby_is_staff(g_net_own_player));
    // Only the partner is barred, and only while a deal runs outside a bidding table.
    return !(g_srv_deal_running == 1 && g_net_table_kind != LOBBY_TYPE_BIDDING &&
             seat == res_partner_seat(g_net_own_seat));
}

void lobby_request_current_item()
{
    const int index = g_lobby_deal_index;
    if (index < 0 || index > 253)
        return; // the page number travels in one byte
    const char message[] = {15, (char)(g_lobby_view == -10 ? 30 : 31), (char)(index + 1), 0};
    net_send(g_net_connection, message, (int)sizeof message, 0);
    net_wait_for_reply(11);
}

int g_lobby_text_link_start = -1;

void lobby_join_table_from_text_link()
{
    if (g_net_online != 1 || lobby_own_table() != nullptr)
        return;
    const char *text = g_app_text_buffer_b;
    int start = g_lobby_text_link_start;
    if (text == nullptr || start < 1)
        return;
    const int length = (int)strnlen(text, APP_TEXT_BUFFER_SIZE);
    if (start > length)
        return;
    // Walks back to the '^' that opens the link; the number starts three characters after it and
    // ends at a comma.
    int i = start - 1;
    while (i > 0 && text[i] != '^')
        i--;
    i += 3;
    g_lobby_world.clear_hover_hint();
    char digits[20];
    int n = 0;
    while (i < length && text[i] != ',' && n < 19) {
        unsigned char c = (unsigned char)text[i++];
        digits[n++] = (char)(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    digits[n] = '\0';
    const long number = strtol(digits, nullptr, 10);
    if (number < 0 || number > 25299)
        return; // two bytes of 1..253 hold at most 252 * 100 + 99
    // Table 1234 travels as 13 and 35, table 25299 as 253 and 100.
    const char message[] = {10, (char)(number / 100 + 1), (char)(number % 100 + 1), 1, 0};
    net_send(g_net_connection, message, (int)sizeof message, 0);
}

void lobby_join_linked_table_stub() {}

