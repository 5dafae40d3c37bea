// The board-result messages and the clearing of the board records.
#include "tourney/res_messages.h"

#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/movie_board_list.h"
#include "tourney/res_board_records.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

namespace {

// The decimal number from position pos on (at most 9 digits; 0 when none).
int read_key(const SrvFrame &f, int pos)
{
    int key = 0;
    // Nine digits at most keep the key inside an int: 999,999,999 still fits, where ten digits
    // could overflow.
    for (int digits = 0; digits < 9 && f.byte(pos) >= '0' && f.byte(pos) <= '9'; digits++, pos++)
        key = key * 10 + (f.byte(pos) - '0');
    return key;
}

// In a team match the summary brings the other room's row of the board.
void take_other_room_row()
{
    // The own room's flag picks the opposite row: own room 0 reads row 1, own room 1 reads row 0.
    const int other = g_trn_match_result_flag == 0 ? 1 : 0;
    for (BoardRecord *record = g_res_board_records; record; record = record->next) {
        // A record with key 0 matches whatever summary arrived, so the first record in list order
        // with either key supplies the row.
        if (record->key != g_res_result_key && record->key != 0)
            continue;
        g_res_result_rows[other] = record->rows[other];
        // The deal text stays with the record; the copied row must not carry a second pointer to
        // it.
        g_res_result_rows[other].movie_text = nullptr;
        util_copy_text(g_res_result_comments[other], RES_COMMENT_SIZE,
                       record->comments[other] ? record->comments[other] : "");
        return;
    }
}

} // namespace

SrvStep srv_board_results(SrvFrame &f)
{
    if (f.byte(2) != ',') {
        res_parse_result_line(f.text(), 0);
        return SRV_NEXT;
    }
    g_res_result_key = read_key(f, 3);
    if (!g_srv_current_tourney)
        res_score_board_across_field();
    // The other room's row has to be in place before the record is created below.
    if (trn_in_team_match())
        take_other_room_row();
    res_create_board_record(-1, 0, 0, 0, nullptr, -1);
    if (trn_in_team_match())
        match_update_team_totals(g_res_result_key);
    net_release_wait(40);
    return SRV_NEXT;
}

SrvStep srv_team_result(SrvFrame &f)
{
    // '*' passes at any count, while '>' and '?' need fewer than 33 history results.
    if (f.byte(1) == '*' || g_movie_history_result_count < 33)
        match_apply_table_result(f.text(), 2);
    return SRV_NEXT;
}

void res_clear_board_records()
{
    if (!res_clear_board_record_list())
        return;
    if (g_movie_window && IsWindow(g_movie_window)) {
        movie_reset_board(0);
        movie_request_repaint(0);
    }
}
