// The board records: one record per finished board with its deal text, its
// result rows and comments and, in a team match, the IMPs each team won on
// it; the team-match table results and the two team totals. Window-free.
#pragma once

#include "tourney/res_field_rules.h"

enum {
    RES_DEAL_TEXT_SIZE = 2500,  // 2,499 characters and NUL
    RES_IMPS_TEXT_SIZE = 11,
    RES_EVENT_BOARDS = 64,
};

// One board of the list (doubly linked).
struct BoardRecord {
    int key;                              // the server's table or board key; 0 in an event's prepared records
    char deal_text[RES_DEAL_TEXT_SIZE];
    ResultRow rows[RES_MAX_ROWS];         // team match: row 0 open room, row 1 closed room
    char *comments[RES_MAX_ROWS];         // heap copies (owned), null when empty
    int board_number;
    int own_row;                          // -1 none
    int row_count;
    int vul_ns, vul_ew;
    char imps_first[RES_IMPS_TEXT_SIZE];  // IMPs the first team won ("--" push, "" lost)
    char imps_second[RES_IMPS_TEXT_SIZE];
    BoardRecord *next, *previous;
};

extern BoardRecord *g_res_board_records;        // first record
extern BoardRecord *g_res_current_board_record; // the last added or the own board

// Makes a record; key -1 makes it from the current board (rows, own row,
// vulnerability, movie text, key g_res_result_key); board_number -1 none.
// Returns the record, or null when none was kept.
BoardRecord *res_create_board_record(int key, int own_row, int vul_ns, int vul_ew, const char *deal_text,
                                     int board_number);
// Copies a record into the current board state, and back.
void res_load_board_record(const BoardRecord *record);
void res_store_board_record(BoardRecord *record);
// Frees a record and its comments (not unlinking it).
void res_free_board_record(BoardRecord *record);
// The list part of clearing the records (no window touched): 0 when nothing
// may be cleared (the user is registered in the current event, or it is a
// team match), else 1.
int res_clear_board_record_list();
// The board number a deal text's dealer ("md|" digit) and the vulnerability give.
int res_board_from_deal_text(const char *deal_text, int vul_ns, int vul_ew);
// The 64 prepared records of an entered event.
void match_create_board_records();
// Splits a team match's team-and-player list ('~' between at most ten
// pieces): first team, its open-room North and South and closed-room East
// and West, second team, its closed-room North and South and open-room East
// and West.
void match_split_team_list(const char *list);
// Rescores the record of board b and rebuilds the two team totals.
void match_update_team_totals(int board_number);
// Applies a team-match table result: message ends at its NUL; position is the
// index of the key's first byte (2 for a team result).
void match_apply_table_result(const char *message, int position);
