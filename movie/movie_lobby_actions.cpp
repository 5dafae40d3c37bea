// The movie viewer's and the deal files' answers to the lobby's buttons.
#include "movie/movie_lobby_actions.h"

int g_deal_vugraph_saved_channel;

// CORVANE_LEAST_FORM: the movie window is not built; nothing opens
void movie_open_window(int) {}
// CORVANE_LEAST_FORM: the broadcast state file is not built; no state is saved
int deal_read_vugraph_status()
{
    return 0;
}

// CORVANE_LEAST_FORM: the board records are not kept; the movie window stays as it is
void movie_parse_board_text(int) {}
