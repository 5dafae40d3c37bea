// The lobby news window's rules, without windows: its five buttons (to
// start, back, play or pause, forward, close), which one a point hits, their
// labels, what a release on one does, and the address of a web link of the
// news text. The window itself is lobby_news_win.cpp; what it asks of the
// table window and its painters comes through g_lobby_news_world.
#pragma once

#include <cstddef>
#include <string>

#include "lobby/records/lobby_records.h"

enum {
    LOBBY_NEWS_BUTTONS = 5,
    LOBBY_NEWS_CLIENT_WIDTH = 375, LOBBY_NEWS_CLIENT_HEIGHT = 330,
    LOBBY_NEWS_STRIP = 35,         // the strip under a browser child
    LOBBY_NEWS_ADDRESS_MAX = 90,   // characters of a web link's address
};
enum { LOBBY_NEWS_START, LOBBY_NEWS_BACK, LOBBY_NEWS_PLAY, LOBBY_NEWS_FORWARD, LOBBY_NEWS_CLOSE };

// The buttons' rectangles in a client area of that size; with a browser
// child only the close button counts (the others are left empty).
// close_text_width: the close label's width, which widens a narrow button.
void lobby_news_buttons(int client_width, int client_height, bool browser, int close_text_width,
                        LobbyRect out[LOBBY_NEWS_BUTTONS]);

// The button at (x, y), -1 none: with a browser child only the close
// button; the to-start button not while the movie is at its start.
int lobby_news_button_at(const LobbyRect buttons[LOBBY_NEWS_BUTTONS], bool browser, bool at_start, int x,
                         int y);

// The catalogue key of a button's label; play/pause by the play state
// (-1 playing: "AA102", else "AA106").
const char *lobby_news_label(int button, int play_state);

// What a release on a button does to the movie.
struct LobbyNewsAction {
    bool close = false;
    bool stop_timer = false;
    bool to_start = false, back = false, forward = false;
};
// play_state is turned over by the play/pause button (its forward step
// only when it now plays).
LobbyNewsAction lobby_news_release(int button, int *play_state);

// The address a web link of the news text opens: "http://" and the link's
// characters text[start..end], LOBBY_NEWS_ADDRESS_MAX characters in all.
std::string lobby_news_web_address(const char *text, size_t text_size, int start, int end);
