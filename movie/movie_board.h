// The "Bridge Movie" window's own deal: hands, auction grid, recorded play,
// names, vulnerability and the replay position, with the reader that loads
// one board's deal text into it, the auction's analysis and the card-by-card
// replay. Separate from the table's deal. Window-free.
//
// Seats 1 South, 2 West, 3 North, 4 East; suits 1-4 S H D C (strain 0 NT);
// ranks 2-14. Auction columns 1-4 are West, North, East, South.
#pragma once

#include <cstddef>

#include "movie/lin_deal_state.h"
#include "core/lobby_state.h"
#include "movie/movie_entry.h"

enum {
    MOVIE_BOARD_TEXT_SIZE = 10000,
    MOVIE_AUCTION_ROWS = 20,     // rows 1-19
    MOVIE_NAME_SIZE = 30,
    MOVIE_NOTE_SIZE = 500,
    MOVIE_SHOWN_AUCTION_ROWS = 4,
};

// The deal. An owner entry is negated while its card has been played in
// the replay.
extern CardOwnerTable g_movie_owners;
extern AuctionCell g_movie_auction[MOVIE_AUCTION_ROWS][5]; // level 0: kind 1 pass, 2 X, 3 XX, 4 "?"
extern int g_movie_play_suit[14][5], g_movie_play_rank[14][5]; // [trick 1-13][position 1-4]
extern int g_movie_trick_leader[14], g_movie_trick_winner[14];
extern char g_movie_seat_names[5][MOVIE_NAME_SIZE];
extern int g_movie_vul_ns, g_movie_vul_ew, g_movie_dealer, g_movie_turn_seat;
extern int g_movie_claim;           // tricks claimed by declarer's side, -1 none
extern int g_movie_auction_rows;    // last row holding a call
// The auction's analysis: passes in a row (3 over, -1 before), tricks
// needed (0 no contract), strain, doubling (0, 2, 4), declarer and dummy.
extern int g_movie_pass_count, g_movie_contract_tricks, g_movie_contract_strain;
extern int g_movie_contract_doubling, g_movie_declarer, g_movie_dummy;
// Replay position: trick 0-13 and the next position 1-4 (5 the trick is complete).
extern int g_movie_trick, g_movie_trick_pos;
extern int g_movie_ns_tricks, g_movie_ew_tricks;
// -1 viewing a loaded board, 0 cards to hands, 1 calls, 2 play.
extern int g_movie_edit_stage;
extern char g_movie_board_text[MOVIE_BOARD_TEXT_SIZE];
extern char g_movie_board_note[MOVIE_NOTE_SIZE];
extern int g_movie_note_cell;       // row x 10 + column, 0 none
// Entry cursors.
extern int g_movie_auction_row, g_movie_auction_col, g_movie_auction_top;
extern int g_movie_suit_cursor, g_movie_rank_cursor;

// The deal part (cards, play, vulnerability, turn) and the auction part of
// the window's deal back to empty, as the send mode allows; the seat names
// back to "South", "West", "North", "East".
void movie_clear_deal(int team_match);
// What reading a board text left for the window to show: the note the
// notes edit shows (kind 1 a call note at row, column; 2 a card note at
// trick, position; 0 none) and whether a note enables "Next".
struct MovieReadOutcome {
    int note_kind = 0, note_row = 0, note_col = 0;
    int next_by_note = 0;
};
// Reads a board's deal text into the window's deal (after clearing it).
// record_board above 0: the vulnerability follows that board number instead
// of the "sv" tag. operator_names 1 keeps the seat names ("pn" ignored).
// editor 1 (the board-set editor): "bd" sets the board, the notes go to the
// call and card notes (rows 1-14; a note after row 14 is dropped) and the
// board's dealer and vulnerability come from the loaded board first.
// Only the first 9,999 characters are read. Returns 1 when at least one
// card of play is recorded.
int movie_read_board_text(const char *text, int record_board, int operator_names, int editor = 0,
                          MovieReadOutcome *outcome = nullptr);
// A board's text from a match text: from the "md" tag at or after pos (the
// start the match index recorded) up to the end of the first one-character
// field (normally the "sv" letter), then "pn" with the four names (South,
// West, North, East) and the room's result text when there is one. Bounded
// by match_length and by out_size; "" when no deal is found.
void movie_compose_board_text(const char *match, size_t match_length, int pos, const char *const names[4],
                              const char *result_text, char *out, size_t out_size);
// Vulnerability of a board number by the standard rotation.
void movie_board_vulnerability(int board, int *ns, int *ew);
// The seat of auction column 1-4 (West, North, East, South).
inline int movie_column_seat(int column) { return column == 4 ? 1 : column + 1; }
