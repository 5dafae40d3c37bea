// Readers of the match tags (vg, pn, rs, mp, bn, pw) of a deal record: they
// read the current item's argument (g_lin_tag_arg) into the loaded match.
// Window-free.
#pragma once

#include "movie/lin_deal_state.h"

// The players' names per room (0 open, 1 closed) and seat 1-4, named at
// start-up or by the pn tag; each NUL-terminated within 50 bytes. The only
// way to the table: a room or seat outside those reads "" and is never
// written; a longer name is cut to 49 characters.
const char *lin_player_name(int room, int seat);
void lin_set_player_name(int room, int seat, const char *name);
extern int g_lin_names_on; // 1 while the movie's player names are shown
// The board of the match last opened from its score sheet: 1 after the
// match defaults, the first board after a match header.
extern int g_match_selected_board;
// The event and segment names of the match shown (its header); "" none.
enum {
    LIN_MATCH_NAME_SIZE = 100,
    LIN_MATCH_TEXT_MAX = 49,     // vg: characters kept of the event's name
    LIN_SEGMENT_TEXT_MAX = 19,   // vg: of the segment's name
    LIN_TEAM_NAME_MAX = 19,      // vg: of each team's name
    LIN_BOARD_SCORE_SIZE = 10,   // mp: a score text, at most 9 characters
    LIN_BOARD_PLAYER_SIZE = 20,  // pw: a player's name, at most 19 characters
};
extern char g_lin_event_name[LIN_MATCH_NAME_SIZE];
extern char g_lin_segment_name[LIN_MATCH_NAME_SIZE];
// The two score texts of each board of a pairs event, by room and board
// index (mp); "" none.
extern char g_deal_board_scores[2][DEAL_MATCH_BOARDS][LIN_BOARD_SCORE_SIZE];
// The players of each board by room, board index and seat 1-4 (pw).
extern char g_deal_board_players[2][DEAL_MATCH_BOARDS][5][LIN_BOARD_PLAYER_SIZE];

// The match defaults: an untitled two-team match of boards 1 to 64, IMPs,
// no carry-overs, the open room shown, the seat names as player names and
// empty results (kept at an online teaching or partnership-bidding table,
// whose results the server keeps).
void lin_reset_match_defaults();

// pn: "" switches the names off. Otherwise they are on; unless a match is
// being built, board numbers are remapped or a special event is set, the
// eight names are emptied first; then up to eight names separated by ','
// (open room South, West, North, East, then the closed room), each cut to
// 49 characters. With special event 2 the open room's names are passed
// over.
void lin_read_player_names();

// vg: event, segment, scoring letter (I IMPs, B board-a-match, P pairs),
// first board, last board, team 1, its carry-over, team 2, its carry-over.
// The defaults come first; an argument that ends inside a field ends the
// reading there (what follows keeps its default, and boards are not
// remapped). A range of more than 64 boards is cut to the first 64. A whole
// header totals the match and, online, remaps the board numbers (the sign
// of a loaded team match at a table).
void lin_read_match_header();
// The last board the last header named, before a range of more than 64
// boards was cut to the first 64 (the writer says so); 0 before any header.
extern int g_lin_match_asked_last_board;
// rs: for each board and room one result: "" (a lone ',') none given, "P"
// passed out, else level, strain (NSHDC), declarer (SWNE), "x"/"xx" and
// "=", "+n" or "-n". A contract without a strain or declarer letter, or a
// trick count outside 0-13, leaves the room without a result. Each board is
// scored as it is read; a cut argument ends the reading without totals.
// The writers end the list with the comma before the last board's closed
// room: an argument that ends there gives that room no result and the
// match is totalled.
void lin_read_scores();
// mp: two score texts per board (open, closed); an empty field keeps the
// old text.
void lin_read_board_scores();
// bn: the real number of each board position; an empty field gives 0.
void lin_read_board_numbers();
// pw: four names per board (South, West, North, East) of the open room, or
// of the closed room when the argument starts with '~'; an empty name
// after the first board repeats the previous board's.
void lin_read_board_players();
