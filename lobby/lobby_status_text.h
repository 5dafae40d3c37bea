// The two lines of the box that shows what a player is doing (the hover box
// of a name in a chat line): at which table, playing or watching, in which
// room, tournament or broadcast. Texts from the language catalogue.
#pragma once

enum { LOBBY_STATUS_TEXT_SIZE = 200 }; // each line: 199 characters and NUL

// Fills status_out and detail_out (LOBBY_STATUS_TEXT_SIZE bytes each) for
// the player; a line a case does not write keeps what the caller put
// there. show_idle: a player without a visible table gets the idle text.
void lobby_format_user_status(int player, char *status_out, char *detail_out, int show_idle);
