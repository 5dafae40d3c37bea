// What the hand logs ask of the lobby, the tournament code and the result
// tables: their hook table, filled in here.
#include <cstring>
#include <string>
#include <vector>

#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_hand_log_text.h"
#include "movie/deal_log_world.h"
#include "movie/lin_deal_state.h"
#include "tourney/records/trn_records.h"
#include "tourney/res_board_records.h"
#include "tourney/res_field_rules.h"
#include "tourney/trn_services.h"

namespace {

// Reads at most size bytes, so a fixed-width field filled to its last byte without a NUL is not
// overrun; shorter text ends at its NUL.
std::string text_of(const char *text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

// A negative strain marks a row without a result. Strain 0 counts as a result, so the test must
// not become "> 0".
bool has_result(const ResultRow &row)
{
    return row.strain >= 0;
}

// A row's result as the logs write it: "P" passed out, "" averaged or none,
// else the row's result text.
std::string row_result(const ResultRow &row)
{
    if (!has_result(row))
        return "";
    const std::string text = text_of(row.names[0], sizeof row.names[0]);
    // At level 0 only text beginning with P or p gives "P"; other text there, or none, gives "".
    if (row.level == 0)
        return !text.empty() && (text[0] == 'P' || text[0] == 'p') ? "P" : "";
    return text;
}

// Returns 1 with both scores from the first record that has this number and a usable own_row. A
// match whose own_row is out of range is passed over. On 0, *ns and *ew are left untouched.
int field_scores(int board_number, float *ns, float *ew)
{
    for (const BoardRecord *r = g_res_board_records; r; r = r->next)
        if (r->key == board_number && r->own_row >= 0 && r->own_row < RES_MAX_ROWS) {
            *ns = r->rows[r->own_row].ns_result;
            *ew = r->rows[r->own_row].ew_result;
            return 1;
        }
    return 0;
}

int tourney_boards(std::vector<DealTourneyBoard> *boards)
{
    const TourneyRecord *tourney = g_srv_current_tourney;
    if (!tourney)
        return 0;
    const bool team = tourney->kind == 2;
    // The last record to report. In a team match it is the last one with a result in either room,
    // otherwise the current board. With results on the first and third of four records, three
    // entries are added, the second with empty results.
    const BoardRecord *end = nullptr;
    for (const BoardRecord *r = g_res_board_records; r; r = r->next) {
        if (team ? (has_result(r->rows[0]) || has_result(r->rows[1])) : r == g_res_current_board_record)
            end = r;
    }
    if (!end)
        return 0;
    for (const BoardRecord *r = g_res_board_records; r; r = r->next) {
        DealTourneyBoard b;
        b.key = r->key;
        // Team matches take row 0 as the open room; other kinds take the user's own row, or row 0
        // when own_row is out of range.
        const ResultRow &open = r->rows[team ? 0 : (r->own_row >= 0 && r->own_row < RES_MAX_ROWS ? r->own_row : 0)];
        const ResultRow &closed = r->rows[1];
        b.open_result = row_result(open);
        b.closed_result = row_result(closed);
        for (int s = 0; s < 4; s++) {
            b.open_names[s] = text_of(open.names[s + 1], RES_NAME_SIZE);
            b.closed_names[s] = text_of(closed.names[s + 1], RES_NAME_SIZE);
        }
        const int kind = tourney->scoring == 0 || tourney->scoring == 1 ? 7 : 8;
        b.score_text = deal_field_score_text(kind, open.ns_result);
        // The row's own text wins; without one the board's deal text stands in, so an unplayed
        // board still shows its deal.
        if (open.movie_text)
            b.open_text = text_of(open.movie_text, 10000);
        else
            b.open_text = text_of(r->deal_text, sizeof r->deal_text);
        if (team && closed.movie_text)
            b.closed_text = text_of(closed.movie_text, 10000);
        boards->push_back(b);
        if (r == end)
            break;
    }
    return 1;
}

void match_boards(std::vector<DealMatchBoard> *boards)
{
    DealSetText set;
    set.text = g_tbl_send_buffer;
    set.length = sizeof g_tbl_send_buffer;
    set.offsets = g_tbl_set_board_offsets;
    for (int board = g_deal_first_board; board <= g_deal_last_board; board++) {
        const int index = board - g_deal_first_board;
        // The room arrays hold RES_ROOM_BOARDS entries, so a longer board range is cut off there.
        // The index counts from the first board: with boards 5 to 8, board 7 has index 2.
        if (index < 0 || index >= RES_ROOM_BOARDS)
            break;
        DealMatchBoard m;
        for (int room = 0; room < 2; room++) {
            const ResultRow &row = g_res_room_results[room][index];
            m.has_result[room] = has_result(row);
            // Level 0 alone is not enough: the row must also hold a result to count as passed out.
            m.passed_out[room] = has_result(row) && row.level == 0;
            m.result[room] = text_of(row.names[0], sizeof row.names[0]);
            for (int s = 0; s < 4; s++)
                m.names[room][s] = text_of(row.names[s + 1], RES_NAME_SIZE);
            if (row.movie_text)
                m.text[room] = text_of(row.movie_text, 10000);
        }
        std::string deal;
        // A board whose deal is not found in the set is still added, just without the "md|" text.
        if (deal_set_board_deal(set, 0, index, &deal))
            m.deal = "md|" + deal;
        boards->push_back(m);
    }
}

} // namespace

// The entries are matched by position, so their order must follow the members of DealLogWorld.
extern const DealLogWorld g_deal_log_world = {
    [] { return lobby_is_money_room(g_lobby_current_room); },
    lobby_current_tourney_flagged,
    lobby_am_host_of_bidding_table,
    lobby_am_host_of_teaching_table,
    res_free_review_allowed,
    res_clear_board_records,
    field_scores,
    tourney_boards,
    match_boards,
};
