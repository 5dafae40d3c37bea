// The table window's match commands: a new match, and a match file opened
// with the "Bridge match" dialog (a "!" match merged with the closed room
// of "closed.lin" in its folder and written back); the team and player
// flag pictures of a match.
#pragma once

#include "movie/deal_hand_records.h"

enum {
    DEAL_PATH_SIZE = 256,
    DEAL_PLAYER_FLAGS = 50,     // cached player flags, entry 0 the default "USA"
    DEAL_FLAG_NAME_SIZE = 12,   // an upper-case name, at most 11 characters
    DEAL_TEAM1_FLAG_SLOT = 2,
    DEAL_TEAM2_FLAG_SLOT = 3,
};

// g_deal_match_folder (movie/deal_hand_records.h): the folder of the last
// match file opened ("" none yet: the dialog starts in "matches" of the
// program folder).

// The open dialog for a match file; -1 when cancelled, else 1.
int deal_open_match_file();
// The new-match command: an untitled match of boards 1 to 64 built board
// by board, scored in IMPs, with its score sheet shown; then the user is
// asked for its board range and its scoring.
void deal_reset_match();
// Runs the loaded match text once more in recording mode, so that every
// board of both rooms is in the match's board store (which the writer and
// the text export read), and shows again the board and room shown. Nothing
// when the store already holds the boards or no match header was read.
void deal_record_match();
// Both teams' flags ("flags\\<team>.bmp" into picture slots 2 and 3); in a
// pairs event also the player flags.
void deal_load_team_flags();
// The player flags of a pairs event: a cache of up to 50 pictures in slots
// 100 and up (entry 0 "USA"), and for each board index and seat the entry
// of the player's flag (-1 none) for the score sheet.
void deal_load_player_flags();
extern int g_deal_player_flag_count;
extern char g_deal_player_flag_names[DEAL_PLAYER_FLAGS][DEAL_FLAG_NAME_SIZE];
extern int g_deal_player_flag_sizes[DEAL_PLAYER_FLAGS][2];
extern int g_deal_player_flag_index[64][5];

// What the match commands ask of the folders above them; the wiring fills
// it in (app/match_writer_hooks.cpp).
struct MatchOpenWorld {
    void (*open_score_sheet)(); // tbl_open_score_sheet
    void (*end_hand_entry)();   // the table's card-by-card deal entry off
    int *answer_by_pointing;    // the lesson's answer-by-pointing flag (lesson 0)
    void (*edit_board_range)(); // the score sheet's board range prompts
    void (*edit_scoring)();     // the score sheet's scoring and carry-over prompts
    void (*grey_match_buttons)(); // tbl_grey_match_buttons: the sheet has no board to step
};
extern const MatchOpenWorld g_match_open_world;
