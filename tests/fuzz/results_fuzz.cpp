// Fuzz driver of the result lines and the team-match texts. The first input
// byte chooses the reader (its upper bits the setting), the rest is the text:
//   0 result lines (a run, parted by fuzz_msg::SEP0 SEP1) into the rows;
//     bit 3 broadcast mode, bit 4 inside an event, bit 5 a team match;
//   1 table results (a run) against records of keys 1 to 3, or with bit 3
//     in a team match against the event's 64 records; the next byte, modulo
//     8, is where the key starts in each message;
//   2 the team-and-player list;
//   3 the room boards of a match text (exact length, no NUL), boards from
//     the next byte;
//   4 a room's auction (bits 3 and up, modulo 3, less 1: the room, -1 the
//     whole text; the next byte the board);
//   5 to 7 a result text into a row.
// Texts the readers take NUL-terminated end with the block's last byte.
// Afterwards the rows and their texts must stay within their tables.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/movie_board_list.h"
#include "tests/fuzz/fuzz_messages.h"
#include "tourney/match_room_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/res_field_rules.h"
#include "tourney/records/trn_records.h"

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

TourneyRecord s_event;

// No table, no event, boards 1 to 16, no records.
void reset()
{
    g_srv_current_tourney = nullptr;
    res_clear_board_record_list();
    g_net_online = 0;
    g_lobby_view = 0;
    g_net_table_kind = -1;
    g_net_broadcast_operator = 0;
    g_net_own_seat = -1;
    g_deal_bam_scoring = g_deal_pairs_scoring = 0;
    g_deal_vul_ns = g_deal_vul_ew = 0;
    g_deal_first_board = 1;
    g_deal_last_board = 16;
    g_deal_board = 0;
    g_tbl_hand_end_state = -1;
    g_lin_team1_carry = g_lin_team2_carry = 0;
    g_rules_ns_total = g_rules_ew_total = 0;
    g_res_boards_scored = 0;
    g_res_result_key = 0;
    g_movie_board_index = -1;
    g_trn_match_result_flag = 0;
    memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
    res_reset_current_rows();
    for (int i = 0; i < RES_MAX_ROWS; i++) {
        res_clear_row(g_res_result_rows[i]);
        g_res_result_comments[i][0] = 0;
    }
    res_clear_room_results();
    g_lin_movie_text[0] = 0;
}

void enter_event(int kind)
{
    s_event = TourneyRecord{};
    s_event.id = 9;
    s_event.kind = kind;
    g_srv_current_tourney = &s_event;
}

void check_row(const ResultRow &row)
{
    for (const auto &name : row.names)
        check(fuzz_msg::terminated(name, sizeof name));
    check(row.level >= 0 && row.level <= 7);
}

void check_rows()
{
    check(g_res_result_row_count >= 0 && g_res_result_row_count <= RES_MAX_ROWS);
    for (int i = 0; i < RES_MAX_ROWS; i++) {
        check_row(g_res_result_rows[i]);
        check(fuzz_msg::terminated(g_res_result_comments[i], RES_COMMENT_SIZE));
    }
    for (auto &room : g_res_room_results)
        for (const ResultRow &row : room)
            check_row(row);
    for (const BoardRecord *r = g_res_board_records; r; r = r->next) {
        check(r->row_count >= 0 && r->row_count <= RES_MAX_ROWS);
        for (const ResultRow &row : r->rows)
            check_row(row);
    }
}

void result_lines(uint8_t mode, const uint8_t *data, size_t size)
{
    g_net_broadcast_operator = mode & 8 ? 1 : 0;
    if (mode & 16)
        enter_event(mode & 32 ? 2 : 1);
    g_srv_table_seats[1] = 3;
    snprintf(g_srv_player_names[3], SRV_NAME_SIZE, "me");
    for (auto &piece : fuzz_msg::split(data, size)) {
        fuzz_msg::Terminated m(piece.first, piece.second);
        res_parse_result_line(m.text(), piece.second > 4 ? (char)piece.first[4] : 0);
        check_rows();
    }
    g_srv_table_seats[1] = 0;
    g_srv_player_names[3][0] = 0;
}

void table_results(uint8_t mode, const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    if (mode & 8) {
        enter_event(2);
        match_create_board_records();
    } else {
        for (int key = 1; key <= 3; key++)
            res_create_board_record(key, 0, 0, 0, "md|1", key);
    }
    const int position = data[0] % 8;
    for (auto &piece : fuzz_msg::split(data + 1, size - 1)) {
        fuzz_msg::Terminated m(piece.first, piece.second);
        match_apply_table_result(m.text(), position);
        check_rows();
    }
    g_srv_current_tourney = nullptr; // the list is freed as outside events
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    reset();
    const uint8_t mode = data[0];
    data++;
    size--;
    switch (mode % 8) {
    case 0:
        result_lines(mode, data, size);
        break;
    case 1:
        table_results(mode, data, size);
        break;
    case 2: {
        fuzz_msg::Terminated m(data, size);
        match_split_team_list(m.text());
        check(fuzz_msg::terminated(g_lin_team1_name, sizeof g_lin_team1_name) &&
              fuzz_msg::terminated(g_lin_team2_name, sizeof g_lin_team2_name));
        break;
    }
    case 3: {
        if (size < 1)
            break;
        g_deal_first_board = 1 + data[0] % 8;
        g_deal_last_board = g_deal_first_board + data[0] / 8 * 3;
        fuzz_msg::Exact m(data + 1, size - 1);
        // Boards outside first..last keep what they held: none here.
        memset(g_match_room_board_pos, 0xff, sizeof g_match_room_board_pos);
        for (int room = 0; room < 2; room++) {
            match_find_room_boards(m.text(), (int)m.size, room, mode & 8);
            for (int pos : g_match_room_board_pos[room])
                check(pos >= -1 && pos <= (int)m.size);
        }
        break;
    }
    case 4: {
        if (size < 1)
            break;
        fuzz_msg::Terminated m(data + 1, size - 1);
        match_read_room_auction(m.text(), (mode >> 3) % 3 - 1, data[0]);
        check(g_deal_other_auction_rounds >= 0 && g_deal_other_auction_rounds <= 10);
        break;
    }
    default: {
        fuzz_msg::Terminated m(data, size);
        ResultRow row;
        res_clear_row(row);
        res_read_result_text(m.text(), row);
        check_row(row);
        break;
    }
    }
    reset();
    return 0;
}
