// The "Bridge Movie" window's Send and Save: the writer's text
// (movie/movie_lin_writer.h) sent to the server as chat lines or a movie
// upload, or saved to a ".lin" file the user chooses; the messages when a
// hand is short or a text too long.
#pragma once

// command 1 Send, 1062 Save, 40134 the board's text before another board
// is shown, -40134 the deal as chat text (both left in g_movie_board_text).
// 0 when a seat's hand is not 13 cards at a table (after its message), else 1.
int movie_build_lin(int command);
