// Readers of the match tags (vg, pn, rs, mp, bn, pw) of a deal record: they
// read the current item's argument (g_lin_tag_arg) into the loaded match.
// Window-free.
#pragma once

// The players' names per room (0 open, 1 closed) and seat 1-4, named at
// start-up or by the pn tag; each NUL-terminated within 50 bytes. The only
// way to the table: a room or seat outside those reads "" and is never
// written; a longer name is cut to 49 characters.
const char *lin_player_name(int room, int seat);
void lin_set_player_name(int room, int seat, const char *name);
extern int g_lin_names_on; // 1 while the movie's player names are shown
// The event and segment names of the match shown (its header); "" none.
enum { LIN_MATCH_NAME_SIZE = 100 };
extern char g_lin_event_name[LIN_MATCH_NAME_SIZE];
extern char g_lin_segment_name[LIN_MATCH_NAME_SIZE];

// pn: "" switches the names off. Otherwise they are on; unless a match is
// being built, board numbers are remapped or a special event is set, the
// eight names are emptied first; then up to eight names separated by ','
// (open room South, West, North, East, then the closed room), each cut to
// 49 characters. With special event 2 the open room's names are passed
// over.
void lin_read_player_names();

void lin_read_match_header();
void lin_read_scores();
void lin_read_board_scores();
void lin_read_board_numbers();
void lin_read_board_players();
