// What the lobby asks of the movie viewer and the deal files: the movie
// window that sends a movie to a chat room, and the saved broadcast state.
#pragma once

#include <string>

// Opens (or reopens) the movie window in the layout the situation asks for;
// the lobby sets its send modes (core/lobby_state.h) first.
void movie_open_window();
// 1 once the user closed the movie window at a table: it does not open by
// itself there again (the window's own file defines it).
extern int g_movie_closed_at_table;
// Reads the saved state of a broadcast the user operated (it may ask
// whether to continue); 1 when a state was read, 0 none.
int deal_read_vugraph_status();
// The segment byte of the saved state ("vugraph_status.txt"), 0 none.
extern int g_vugraph_saved_segment;
// Shows the current board record in the movie window (flag 1: the board
// just finished at the table).
void movie_parse_board_text(int flag);
// Opens a deal record another player offered in chat (text after the
// offer byte) in the movie window, read as network text.
void movie_open_offered_deal(const char *text);
// The broadcast operator's hand server: 1 once he entered its password, and
// the fetch of the board's hand for the room (closed_room 1) before the
// board is announced; 1 when it succeeded.
int deal_hand_server_password_entered();
int deal_fetch_vugraph_hand(int closed_room, int board);
// The movie window's current deal as chat text (it begins with byte 127),
// to attach to a chat line; 0 when there is none.
int movie_attached_chat_text(std::string &text);
