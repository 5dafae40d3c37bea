// The movie viewer's and the deal files' answers to the lobby's buttons.
#include "movie/movie_lobby_actions.h"

#include <cstring>

#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_board.h"
#include "movie/movie_lin_writer.h"
#include "core/util_safety.h"

int g_deal_vugraph_saved_channel;

// CORVANE_LEAST_FORM: the broadcast state file is not built; no state is saved
int deal_read_vugraph_status()
{
    return 0;
}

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

int movie_attached_chat_text(std::string &text)
{
    text.clear();
    movie_build_lin(MOVIE_LIN_CHAT);
    // A text refused as too long left the window's text as it was: only a
    // chat deal (byte 127 first) goes out.
    if (g_movie_board_text[0] != 0x7f || !g_movie_board_text[1])
        return 0;
    text.assign(g_movie_board_text, strnlen(g_movie_board_text, sizeof g_movie_board_text));
    return 1;
}

// CORVANE_LEAST_FORM: in free review the offered deal's seat names are not copied to the table's seat names
void movie_open_offered_deal(const char *text)
{
    if (!text || strnlen(text, LIN_MOVIE_TEXT_SIZE) >= LIN_MOVIE_TEXT_SIZE)
        return;
    g_movie_edit_stage = -2;
    g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
    movie_clear_results(0, 64);
    // Text from another player: the interpreter must not act on its file,
    // address, language or quit tags.
    g_lin_text_source = LIN_SOURCE_NETWORK;
    movie_open_window();
    // The movie window reads only the deal, auction, play, names and notes
    // of the text; it is cut to the window's board text.
    util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, text);
    movie_parse_board_text(1);
}
