// The results of a board across the field: the server's result lines turned
// into result rows, the rows scored against each other in matchpoints or
// IMPs, the own side's running totals, and the per-room results of a
// broadcast match with its team totals. Window-free.
//
// Seats 1 South, 2 West, 3 North, 4 East; strains 0 NT, 1 S, 2 H, 3 D, 4 C.
#pragma once

#include "tourney/records/res_row.h"

enum {
    RES_MAX_ROWS = 16,
    RES_COMMENT_SIZE = 3000,  // 2,999 characters and NUL
    RES_ROOM_BOARDS = 64,
};


// The rows of the current board and their comments (a comment moves with its row).
extern ResultRow g_res_result_rows[RES_MAX_ROWS];
extern int g_res_result_row_count;
extern char g_res_result_comments[RES_MAX_ROWS][RES_COMMENT_SIZE];
extern int g_res_own_row;      // the own table's row; -2 none yet
extern int g_res_selected_row; // selected in the score panel, -1 none
extern int g_res_result_key;   // key of the last results summary
extern int g_res_boards_scored;
// Results per room (0 open, 1 closed) and board index of a broadcast or
// loaded team match.
extern ResultRow g_res_room_results[2][RES_ROOM_BOARDS];
// In a team match the own room (0 open, 1 closed).
extern int g_trn_match_result_flag; // sub-code 19 (kept with the tournament records)
// 1 while the rows being sorted are those of the record the movie window
// selects: its selected row then follows them.
extern int g_res_sort_moves_movie_row;

// The current board's rows forgotten when a new deal starts at the table.
void res_reset_current_rows();
// Marks every per-room slot as unplayed (freeing its deal text).
void res_clear_room_results();

// 1 when the current board scores in matchpoints, 0 IMPs.
int res_scores_matchpoints();

// Parses one result line (the text of a board-results message from byte 2,
// or from byte 4 in broadcast mode) into the next row or the per-room table.
// message ends at its NUL; marker is the fifth byte of a team result, else 0.
void res_parse_result_line(const char *message, char marker);
// Reads a result text (4HSx-1, 3NN=, P, A) into the row's contract fields and
// score under the current vulnerability. 0 when it is not a result.
int res_read_result_text(const char *text, ResultRow &row);
// Scores the rows of the current board against each other, orders them best
// first for the own side and adds the own row to the running totals.
void res_score_board_across_field();
// Rebuilds the team totals of a broadcast match from the per-room results.
void res_total_broadcast_match();
