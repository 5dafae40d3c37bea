// What the movie window's board list keeps of the board records: the record
// cursors, the selected row and the history scoring it asked the server for.
// The board list itself is drawn by the movie window. Window-free.
#pragma once

#include <cstddef>
#include <string>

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
// The broadcast operator's list: the board index of its first row.
extern int g_movie_operator_top;

// Asks the open movie window to repaint (flag 1: at once).
void movie_request_repaint(int flag);
// What repaints the open movie window (set by the window when it opens;
// null: nothing to repaint).
extern void (*g_movie_repaint_sink)(int flag);

enum {
    MOVIE_RESULT_TEXT_SIZE = 16, // the longest result, "7NSxx+13", and room to spare
};

// The broadcast operator's typed result of a board, checked and written as
// the server takes it: a text starting with P is "PASS"; otherwise a level
// 1-7, a strain N S H D C, a declarer N S W E, an optional x or xx, then
// "=" alone, or + or - with one or two digits for 1-13 tricks, the tricks
// taken (needed plus or minus them) within 0-13. Letters in either case.
// Returns 1 and the text in out (x written lower-case), or 0 when the text
// is no such result (out empty).
int movie_operator_result_text(const char *typed, char *out, size_t size);
// MSG_BOARD_RESULT: 15, 40, room + 1, board index + 1, the result text and
// its NUL (the message's length counts the NUL). Empty when room or index is
// out of range (rooms 0-1, indexes 0-63) or the text is empty.
std::string movie_board_result_message(int room, int board_index, const char *text);
