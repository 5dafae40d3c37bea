// The "Bridge Movie" window's layout rules: whether the list panel of
// results stands at its left, the window's size, and the run-time buttons
// of its layouts with their places and enabled states. Window-free: the
// window file fills MovieWindowState from the program's state.
#pragma once

enum {
    MOVIE_PANEL_WIDTH = 350,
    MOVIE_CONTENT_OFFSET = 351,
    MOVIE_MAX_BUTTONS = 20,
    MOVIE_SUBCLASS_SLOTS = 16,
};

// Button ids of the window.
enum {
    MOVIE_ID_SEND = 1,
    MOVIE_ID_CLOSE = 2,
    MOVIE_ID_OPEN = 1025,
    MOVIE_ID_PREV = 1030,
    MOVIE_ID_CLEAR = 1061,
    MOVIE_ID_SAVE = 1062,
    MOVIE_ID_NEXT = 1064,
    MOVIE_ID_HELP = 1071,
    MOVIE_ID_SEARCH = 1105,
    MOVIE_ID_MY_IMPS = 1148,
    MOVIE_ID_MY_MPS = 1149,
    MOVIE_ID_MORE = 1150,
    MOVIE_ID_BACK = 1151,
    MOVIE_ID_NOTES = 3024,
    MOVIE_ID_NEW = 3025,
    MOVIE_ID_ADD = 3026,
    MOVIE_ID_DELETE = 3027,
    MOVIE_ID_ANNOTATE = 3028,
    MOVIE_ID_EVENT = 3029,
    MOVIE_ID_SEGMENT = 3030,
    MOVIE_ID_SWITCH_ROOM = 3031,
};

struct MovieWindowState {
    int online = 0;                 // g_net_online
    int in_tourney_play = 0;        // trn_in_tourney_play
    int tourney_current = 0;        // a tournament is current
    int free_review = 0;            // res_free_review_allowed: the board-set editor
    int history_kind = 0;           // 60, 61 a history list is shown; 0 none
    int lobby_view = 0;
    int table_kind = 0;             // g_net_table_kind
    int broadcast_operator = 0;
    int send_mode = 0;              // 0, 1 hand, 2 auction
    int btt_display = 0;            // the big-team display is on
    int own_profile_shown = 0;      // lobby_is_own_profile_shown
    int hosts_teaching_table = 0;   // lobby_am_host_of_teaching_table
    int hosts_bidding_table = 0;    // lobby_am_host_of_bidding_table
    int table_host = 0;             // lobby_is_table_host(0)
    int line_height = 22;
    int frame_width = 3, frame_height = 3, border_height = 1, caption_height = 18;
    int client_width = 0;           // for the editor's Help button
};

struct MovieButton {
    int id;
    const char *caption;
    int x, y_from_bottom;           // y_from_bottom 1: the bottom row; 0: y is given
    int y;
    int width;
    int visible, enabled;
    int slot;                       // subclass slot, -1 none
    // Edits of the board-set editor: height in pixels (0 one line), the
    // most characters, multi-line; bottom_offset lifts a bottom-row control.
    int edit, height, limit, multiline, bottom_offset;
};

// 1 when the list panel stands at the left of the window.
int movie_list_panel_shown(const MovieWindowState &s);
// x where the browser's controls and deal area start: 351 with the list
// panel (and always in the board-set editor), else 0.
int movie_content_offset(const MovieWindowState &s);
// The window's outer size.
void movie_window_size(const MovieWindowState &s, int *width, int *height);
// The controls (buttons, and the editor's edits) the window makes at
// creation for its layout, in creation order; returns how many.
int movie_layout_buttons(const MovieWindowState &s, MovieButton out[MOVIE_MAX_BUTTONS]);
// The window's first place when it was never placed (or in a send mode):
// beside the main window's right edge.
void movie_first_place(int main_left, int main_top, int width, int frame_width, int caption_height,
                       int border_height, int lobby_view, int *x, int *y);
// A saved place off the screen is brought back.
void movie_fit_place(int screen_width, int screen_height, int width, int caption_height, int border_height,
                     int *x, int *y);
