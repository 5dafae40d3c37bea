// The table-session senders beyond joining and explaining: what the host's
// client sends a newcomer (movie record and running score), the teaching
// table's auction and quiz answers, prepared messages, the broadcast
// operator's seat names and profiles, the movie upload, the switch of a
// table's kind, and the chat notice about a newly headed broadcast match.
#include "core/net_table_messages.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/net_table_senders.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_board.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

// The length is size() + 1, so the string's closing NUL goes out too. It comes from size(), not
// from a search for a NUL, so zero bytes inside a message do not shorten it.
static void send_message(const std::string &message)
{
    net_send(g_net_connection, message.data(), (int)message.size() + 1, 0);
}

// Sends the table's send buffer as the movie text, then the end message to the same player; the
// end must stay last.
void net_send_movie_to_player(int player)
{
    // Forces a NUL into the last byte, so reading the buffer as text stops inside it even when it
    // is full.
    g_tbl_send_buffer[TBL_SEND_BUFFER_SIZE - 1] = 0;
    send_message(net_msg_movie_to_player(player, g_tbl_send_buffer));
    send_message(net_msg_movie_end(player));
}

// The rubber sheet's lines above and below, North-South then East-West.
static void rubber_lines(NetScoreValues &v)
{
    for (int side = 0; side < 2; side++) {
        v.above[side] = g_rules_rubber_above[side];
        v.below[0][side] = g_rules_rubber_below[0][side];
        v.below[1][side] = g_rules_rubber_below[1][side];
    }
}

// Gathers the running totals into one value set, has net_table_score_text() turn them into text
// and sends that to the player. A broadcast operator sends nothing.
void net_send_table_score(int player)
{
    if (g_net_broadcast_operator == 1)
        return;
    NetScoreValues v;
    v.table_kind = g_net_table_kind;
    v.ns_total = g_rules_ns_total;
    v.ew_total = g_rules_ew_total;
    // The two-by-two totals are flattened row by row: entry [1][0] lands in team_imps[2].
    v.team_imps[0] = g_res_team_imp_totals[0][0];
    v.team_imps[1] = g_res_team_imp_totals[0][1];
    v.team_imps[2] = g_res_team_imp_totals[1][0];
    v.team_imps[3] = g_res_team_imp_totals[1][1];
    v.boards_scored = g_res_boards_scored;
    rubber_lines(v);
    send_message(net_msg_table_score(player, net_table_score_text(v)));
}

// Clears the question and the result popup, then sends the calls that net_contract_auction() works
// out from the dealer, the user's seat and the contract. Without a seat from 1 to 4 it returns
// before changing anything.
void net_send_contract_auction()
{
    const int own = g_net_own_seat;
    if (own < 1 || own > 4)
        return;
    g_tbl_question_shown = 0;
    res_close_result_popup();
    g_lesson_answer_locked[0] = -1;
    tbl_request_repaint(1);
    // No size is passed along with the array, so net_contract_auction() must never yield more than
    // seven calls.
    NetCall calls[7];
    const int n = net_contract_auction(g_deal_dealer, own, g_lesson_call_level,
                                       g_lesson_call_strain, calls);
    // One message for each call, in the order of the array.
    for (int i = 0; i < n; i++)
        send_message(net_msg_call(calls[i].level, calls[i].strain));
    lobby_layout_text_scrollbar();
}

// A result of 0 or more is sent as the answer. A result of -1 sends nothing but may open the
// follow-up question for the declarer. Other values only reset the question state, set the
// declarer and repaint.
void net_send_quiz_answer(int result)
{
    g_tbl_question_shown = 0;
    g_lesson_answer_locked[0] = -1;
    const int declarer = net_quiz_declarer(g_net_quiz_points);
    g_net_quiz_declarer = declarer;
    g_prob_seat_on_turn = declarer;
    if (result >= 0) {
        send_message(net_msg_quiz_answer(g_net_own_seat, result));
    } else if (result == -1 && g_deal_phase == -1) {
        // One seat whose quiz state is 1 is enough to hold the question back.
        bool pending = false;
        for (int seat = 1; seat <= 4; seat++)
            pending = pending || g_net_quiz_state[seat] == 1;
        // The question opens only for the user who is the declarer found above, and only while
        // g_deal_contract_tricks is below 7.
        if (!pending && g_net_own_seat >= 1 && g_net_own_seat <= 4 &&
            g_deal_contract_tricks < 7 && declarer == g_net_own_seat) {
            char prompt[201] = "";
            lang_text("AF068", prompt, sizeof prompt);
            // The tag argument is filled before lin_start_question() runs, and snprintf cuts a
            // long prompt to the buffer's size.
            snprintf(g_lin_tag_arg, sizeof g_lin_tag_arg, "*B%s^^3n", prompt);
            tbl_set_hand_visible(res_partner_seat(g_net_own_seat), -1);
            g_tbl_kibitz_seat = 0;
            g_cfg_big_deal = -1;
            g_app_bubble_prompt = 1;
            lin_start_question();
        }
    }
    tbl_request_repaint(0);
    lobby_layout_text_scrollbar();
}

// Null sends nothing, while an empty string still sends its single NUL byte.
void net_send_raw_text(const char *text)
{
    if (!text)
        return;
    // Leaves one byte for the NUL, so no more than NET_MAX_MESSAGE bytes go out: a text of 10
    // characters sends 11.
    const size_t length = strnlen(text, (size_t)NET_MAX_MESSAGE - 1);
    net_send(g_net_connection, text, (int)length + 1, 0);
}

// For each room and each seat from 1 to 4, sends the name and then the profile looked up by that
// name.
void net_send_broadcast_players()
{
    const int segment = g_srv_broadcast_segment;
    for (int room = 0; room < SRV_BROADCAST_ROOMS; room++) {
        for (int seat = 1; seat <= 4; seat++) {
            // With a segment out of range the name is empty, but the messages still go out for
            // every seat.
            const char *name = segment >= 0 && segment < SRV_BROADCAST_CHANNELS
                                   ? g_srv_broadcast_seat_names[segment][room][seat]
                                   : "";
            send_message(net_msg_broadcast_seat_name(room, seat, segment, name));
            const std::string profile = net_broadcast_profile(g_app_folder, name);
            send_message(net_msg_broadcast_seat_profile(room, seat, profile.data(),
                                                        profile.size()));
        }
    }
}

// Flag 1 sends the table's send buffer, flag 0 the movie window's board
// text; each up to its NUL (sent too), then the wait and the end byte.
void net_send_movie_and_wait(int flag)
{
    if (flag == 1) {
        g_tbl_send_buffer[TBL_SEND_BUFFER_SIZE - 1] = 0;
        net_send_raw_text(g_tbl_send_buffer);
    } else if (flag == 0) {
        g_movie_board_text[MOVIE_BOARD_TEXT_SIZE - 1] = 0;
        net_send_raw_text(g_movie_board_text);
    } else {
        // Any other flag leaves before the wait, so no end byte is sent without a text before it.
        return;
    }
    net_wait_for_reply(11);
    // Two bytes go out, 18 and a NUL, since sizeof counts both.
    const char end[] = {18, 0};
    net_send(g_net_connection, end, (int)sizeof end, 0);
}

// Only the table's host can switch, and only from kind 5 to kind 1. Once switched, a second call
// does nothing.
void net_send_table_kind_change()
{
    if (!lobby_is_table_host(0) || g_net_table_kind != 5)
        return;
    // 0 when kibitzers are not allowed, 1 when they are allowed without chat, 2 when they may chat
    // as well.
    const int kibitzing = g_setup_allow_kibitzers == 0 ? 0 : g_setup_kibitzer_chat == 0 ? 1 : 2;
    // Two flags packed as decimal digits, players in the tens and kibitzers in the units: players
    // alone give 10, both give 11.
    const int permission = 10 * (g_setup_perm_players ? 1 : 0) +
                           (g_setup_perm_kibitzers ? 1 : 0);
    g_net_table_kind = 1;
    send_message(net_msg_table_options(g_tbl_opt_invisible, kibitzing, permission,
                                       g_setup_reserved_names));
}

// Appends a notice to the chat text when a channel's table has a host. Nothing is added during the
// initial load or when the user has turned these notices off.
void srv_notify_broadcast_table(int channel)
{
    if (g_srv_initial_load || !g_cfg_vugraph_notify || channel < 0 || channel > LOBBY_CHANNELS)
        return;
    const TableRecord *table = g_lobby_channel_tables[channel];
    if (!table || !g_app_chat_text)
        return;
    const int host = table->host;
    // Stays silent for a host number out of range, for an invisible host, whose name would
    // otherwise be revealed, and for the user's own table.
    if (host <= 0 || host >= SRV_PLAYER_COUNT || g_srv_player_invisible[host] ||
        host == g_net_own_player)
        return;
    char notice_key[200] = "", channel_key[200] = "";
    lang_text("AD236", notice_key, sizeof notice_key);
    lang_text("C0500", channel_key, sizeof channel_key);
    char line[1000];
    // The control bytes 11, 15 and 13 are passed through %c. The title is cut to 50 characters and
    // the subtitle to 20.
    snprintf(line, sizeof line, "`^%c^*%c%s (%s):^*N`^%c %s %.50s %.20s.%c ", 11, 'H',
             g_srv_player_names[host], notice_key, 15, channel_key,
             g_lobby_channel_titles[channel], g_lobby_channel_subtitles[channel], 13);
    // The search stops one byte short of the buffer's end, so the space left for the copy is at
    // least 1 even when the chat text is full.
    const size_t used = strnlen(g_app_chat_text, APP_TEXT_BUFFER_SIZE - 1);
    util_copy_text(g_app_chat_text + used, APP_TEXT_BUFFER_SIZE - used, line);
    g_tbl_full_repaint = 1;
    tbl_request_repaint(0);
}
