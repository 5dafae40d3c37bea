// What the movie window's board list keeps of the board records: the record
// cursors, the selected row and the history scoring it asked the server for.
// The board list itself is drawn by the movie window. Window-free.
#pragma once

struct BoardRecord;

// The history scoring the window asked for ("My MPs" 60, "My IMPs" 61, 0
// none pending) and the one in force.
extern int g_movie_history_request;
extern int g_movie_history_kind;
// History results received for the board list so far.
extern int g_movie_history_result_count;
// The selected row of g_movie_selected_record (-1 none), and the records the
// window selects, shows and lists first.
extern int g_movie_board_index;
extern BoardRecord *g_movie_selected_record;
extern BoardRecord *g_movie_shown_record;
extern BoardRecord *g_movie_list_first_record;
// The room the window shows (0 open, 1 closed).
extern int g_movie_room;

// Asks the open movie window to repaint (flag 1: at once).
void movie_request_repaint(int flag);
// What repaints the open movie window (set by the window when it opens;
// null: nothing to repaint).
extern void (*g_movie_repaint_sink)(int flag);
