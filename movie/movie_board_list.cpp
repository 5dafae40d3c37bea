// The movie window's board-list state. See movie_board_list.h.
#include "movie/movie_board_list.h"

int g_movie_history_request;
int g_movie_history_kind;
int g_movie_history_result_count;
int g_movie_board_index = -1;
BoardRecord *g_movie_selected_record;
BoardRecord *g_movie_shown_record;
BoardRecord *g_movie_list_first_record;
// The room the window shows; 0 (the open room) until the window switches rooms.
int g_movie_room;

void (*g_movie_repaint_sink)(int);

void movie_request_repaint(int flag)
{
    if (g_movie_repaint_sink)
        g_movie_repaint_sink(flag);
}
