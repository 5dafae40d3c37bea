// The movie viewer's and the deal files' answers to the lobby's buttons.
#include "movie/movie_lobby_actions.h"

#include <cstring>

#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"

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

// CORVANE_LEAST_FORM: the hand server link is not built; no password is ever entered
int deal_hand_server_password_entered()
{
    return 0;
}
// CORVANE_LEAST_FORM: the hand server link is not built; no hand is fetched
int deal_fetch_vugraph_hand(int, int)
{
    return 0;
}

// CORVANE_LEAST_FORM: the deal as chat text is not built; no movie is attached
int movie_attached_chat_text(std::string &text)
{
    text.clear();
    return 0;
}

// CORVANE_LEAST_FORM: the movie window and its board text are not built; the offered record is only checked and handed to the opener
void movie_open_offered_deal(const char *text)
{
    if (!text || strnlen(text, LIN_MOVIE_TEXT_SIZE) >= LIN_MOVIE_TEXT_SIZE)
        return;
    movie_clear_results(0, 64);
    // Text from another player: the interpreter must not act on its file,
    // address, language or quit tags.
    g_lin_text_source = LIN_SOURCE_NETWORK;
    movie_open_window(0);
    movie_parse_board_text(1);
}
