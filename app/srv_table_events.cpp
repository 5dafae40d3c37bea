// The short type-15 events about the user's table and the broadcast
// channels: a new deal, the shuffle, call explanations and requests for
// them, notices about a seat, running scores and history lines, the
// teaching table's quiz, table descriptions, "be right back" states, and
// the broadcast matches' headers, room states, seat names and board texts.
// Every byte that indexes a table is range-checked first; texts are cut to
// their fields.
#include <cstring>
#include <string>

#include "app/srv_chain.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_table_messages.h"
#include "core/net_table_senders.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/lin_match.h"
#include "movie/win/deal_history_parse.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "tourney/res_field_rules.h"
#include "tourney/trn_services.h"

namespace {

// The grid column of a bidder given as seat - 1 (0-3, 4 counting as the
// first seat): column c holds seat c + 1, column 4 seat 1. 0 when invalid.
int column_of_seat_index(int s)
{
    if (s < 0 || s > 4)
        return 0;
    return s == 0 || s == 4 ? 4 : s;
}

// Code 5: another player's explanation of a call.
void call_explained(SrvFrame &f)
{
    const int r = f.byte(2);
    const int col = column_of_seat_index(f.byte(3));
    if (r < 1 || r > 20 || col == 0)
        return;
    const int bidder = col == 4 ? 1 : col + 1;
    const char *tag = f.text() + 4;
    const size_t tag_length = f.length > 4 ? (size_t)f.length - 4 : 0;
    const std::string text = net_explanation_of_tag(tag, tag_length, DEAL_EXPLAIN_SIZE - 1);

    // The movie text with the new tag after the call, the old one dropped.
    if (r < 20 && g_lin_movie_text && g_app_text_length > 0) {
        const int start = g_lin_call_pos[r][col];
        NetExplainEdit edit;
        if (start >= 0 && net_insert_explanation(g_lin_movie_text, (size_t)g_app_text_length,
                                                 (size_t)start, text.c_str(),
                                                 LIN_MOVIE_TEXT_SIZE, edit)) {
            memcpy(g_lin_movie_text, edit.text.data(), edit.text.size());
            g_lin_movie_text[edit.text.size()] = 0;
            g_app_text_length = (int)edit.text.size();
            // Every later call and card moves by the change in length.
            for (auto &round : g_lin_call_pos)
                for (int &pos : round)
                    if (pos > start)
                        pos += edit.delta;
            for (auto &trick : g_lin_card_pos)
                for (int &pos : trick)
                    if (pos > start)
                        pos += edit.delta;
        }
    }
    tbl_set_call_explanation(r, col, text.c_str());
    if (g_net_table_kind == 100)
        g_tbl_call_explanation_shown[r][col] = 1;
    g_paint_last_card_mark = r * 20 + col;
    const int partner = res_partner_seat(bidder);
    const bool partner_is_user =
        partner >= 1 && partner <= 4 && g_srv_table_seats[partner] == g_net_own_player;
    if (!partner_is_user || g_net_table_kind == 100 || lobby_am_host_of_teaching_table())
        chat_play_sound(SOUND_ALERT);
    tbl_request_repaint(0);
}

// Code 6: a player asks for the explanation of a call; asked at the end of
// the dispatch when the call was the user's.
void explanation_asked(const SrvFrame &f)
{
    const int r = f.byte(2);
    const int col = column_of_seat_index(f.byte(3));
    if (r < 1 || r > 20 || col == 0)
        return;
    if (tbl_user_bids_next(r, col))
        g_srv_ask_explanation = r * 20 + col;
}

// Code 7: a notice about the player in a seat.
void seat_notice(const SrvFrame &f)
{
    const int seat = f.byte(2);
    const int player = seat >= 1 && seat <= 4 ? g_srv_table_seats[seat] : 0;
    char format[SRV_BOX_TEXT_SIZE] = "", text[SRV_BOX_TEXT_SIZE] = "";
    lang_text("AE127", format, sizeof format);
    lang_format1(format, text, sizeof text, srv_player_name(player));
    srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
}

// Code 21: one seat's quiz answer; the declarer is asked to choose the
// contract once nobody is pending.
void quiz_answer(const SrvFrame &f)
{
    const int seat = f.byte(2);
    if (seat < 1 || seat > 4)
        return;
    g_net_quiz_state[seat] = f.byte(3);
    if (f.byte(3) == 3) {
        if (seat == 1 || seat == 3)
            g_rules_ns_total += 10;
        else
            g_rules_ew_total += 10;
    }
    for (int s = 1; s <= 4; s++)
        if (g_net_quiz_state[s] == 1)
            return;
    const int own = g_net_own_seat;
    if (own < 1 || own > 4 || g_net_quiz_declarer != own)
        return;
    util_copy_text(g_lin_tag_arg, sizeof g_lin_tag_arg,
                   "*BSelect the contract that you would like to declare:^^3n");
    tbl_set_hand_visible(res_partner_seat(own), 1);
    g_tbl_kibitz_seat = 0;
    g_cfg_big_deal = -1;
    g_app_bubble_prompt = 1;
    lin_start_question();
}

// Code '-': a table's description, cut to its field.
void table_description(const SrvFrame &f)
{
    if (f.length < 4)
        return;
    const int host = net_player_bytes_decode_one((uint8_t)f.byte(2), (uint8_t)f.byte(3));
    TableRecord *table = host > 0 && host < SRV_PLAYER_COUNT ? g_srv_player_table[host] : nullptr;
    if (!table)
        return;
    const size_t n = strnlen((const char *)f.message.data() + 4, (size_t)f.length - 4);
    std::string text((const char *)f.message.data() + 4, n);
    util_copy_text(table->description, sizeof table->description, text.c_str());
}

// Codes '2' and '3': a player's "be right back" state.
void brb_state(const SrvFrame &f)
{
    const int player = net_player_bytes_decode((uint8_t)f.byte(2), (uint8_t)f.byte(3));
    if (f.length < 4 || player <= 0 || player >= SRV_PLAYER_COUNT)
        return;
    g_srv_player_brb[player] = f.byte(1) - '2';
}

} // namespace

SrvStep srv_table_event(SrvFrame &f)
{
    switch (f.byte(1)) {
    case 1:
        g_lin_deal_started = 1;
        g_net_call_explanation[0] = 0;
        break;
    case 3:
        chat_play_sound(SOUND_SHUFFLE);
        break;
    case 5:
        call_explained(f);
        break;
    case 6:
        explanation_asked(f);
        break;
    case 7:
        seat_notice(f);
        break;
    case 8:
    case '<':
    case '=':
        if (f.byte(1) == 8 || g_deal_history_count < 33) {
            deal_parse_history_deal(f.text());
            if (g_net_table_kind == 3) {
                if (f.byte(1) == 8)
                    g_srv_rubber_score_received = 1;
                rules_rubber_vulnerability();
            }
        }
        break;
    case 20:
        for (int seat = 1; seat <= 4; seat++)
            g_net_quiz_state[seat] = f.byte(1 + seat);
        break;
    case 21:
        quiz_answer(f);
        break;
    case '-':
        table_description(f);
        break;
    case '2':
    case '3':
        brb_state(f);
        break;
    default: // 'F' and anything else: no effect
        break;
    }
    return SRV_NEXT;
}

SrvStep srv_table_history_store(SrvFrame &f)
{
    deal_store_history_message(f.text(), 0);
    return SRV_NEXT;
}

namespace {

// Code 'd': a broadcast channel's header.
void channel_header(SrvFrame &f)
{
    const NetChannelHeader h = net_parse_channel_header(f.message.data(), (size_t)f.length);
    if (h.channel < 0 || h.channel > LOBBY_CHANNELS)
        return;
    const int c = h.channel;
    util_copy_text(g_lobby_channel_titles[c], sizeof g_lobby_channel_titles[c], h.title.c_str());
    util_copy_text(g_lobby_channel_subtitles[c], sizeof g_lobby_channel_subtitles[c],
                   h.segment.c_str());
    g_lobby_channel_state[c] = h.state;
    util_copy_text(g_lobby_channel_team1[c], sizeof g_lobby_channel_team1[c], h.third.c_str());
    util_copy_text(g_lobby_channel_team2[c], sizeof g_lobby_channel_team2[c], h.fourth.c_str());
    if (g_lobby_view == 3)
        tbl_request_table_repaint(0);
    srv_notify_broadcast_table(c);
    if (g_cfg_vugraph_notify) {
        tbl_request_repaint(1);
        lobby_update_text_scrollbar();
    }
}

// Code 'f': the name of a broadcast seat.
void seat_name(SrvFrame &f)
{
    const int room = f.byte(2) - 1, seat = f.byte(3), segment = f.byte(4) - 1;
    if (room < 0 || room >= SRV_BROADCAST_ROOMS || seat < 1 || seat > 4 || segment < 0 ||
        segment >= SRV_BROADCAST_CHANNELS || f.length < 5)
        return;
    const size_t n = strnlen((const char *)f.message.data() + 5, (size_t)f.length - 5);
    const std::string name((const char *)f.message.data() + 5, n);
    util_copy_text(g_srv_broadcast_seat_names[segment][room][seat], SRV_BROADCAST_NAME_SIZE,
                   name.c_str());
    if (segment == g_srv_broadcast_segment)
        lin_set_player_name(room, seat, name.c_str());
}

// The board's broadcast result row reads passed out: no strain and no level
// (a row with no result yet has strain -1).
bool board_result_passed_out(int room, int board)
{
    if (room < 0 || room > 1 || board < 0 || board >= RES_ROOM_BOARDS)
        return false;
    const ResultRow &row = g_res_room_results[room][board];
    return row.strain == 0 && row.level == 0;
}

// Code ',': the movie text of one board of a broadcast match.
void board_text(SrvFrame &f)
{
    const int room = f.byte(2) - 1, board = f.byte(3) - 1;
    if (room < 0 || room > 1 || board < 0 || board >= DEAL_MATCH_BOARDS)
        return;
    const bool pass_out = board_result_passed_out(room, board);
    const std::string text =
        net_broadcast_board_text(f.message.data(), (size_t)f.length, pass_out);
    deal_set_board_text(room, board, text.c_str());
    net_release_wait(500);
}

} // namespace

SrvStep srv_broadcast_event(SrvFrame &f)
{
    switch (f.byte(1)) {
    case 'd':
        channel_header(f);
        break;
    case 'e': {
        const int c = f.byte(2) - 1;
        if (c >= 0 && c <= LOBBY_CHANNELS && f.length >= 4)
            g_lobby_channel_state[c] = (char)f.byte(3);
        break;
    }
    case 'f':
        seat_name(f);
        break;
    case ',':
        board_text(f);
        break;
    default:
        break;
    }
    return SRV_NEXT;
}
