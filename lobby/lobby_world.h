// What the lobby asks of the folders above it: of the table window and its
// painters the seat at a screen position, the board's height, the hover box
// and the pop-ups, a seat's balloon (the toolbar and the pause through
// g_tbl_window_hooks, core/main_window.h); of the tournaments' window side
// the end of a board; of the movie's the opener, the room change and the
// seat requests. The wiring fills it in (app/app_hooks.cpp).
#pragma once

#include <windows.h>

struct LobbyWorld {
    int (*slot_to_seat)(int slot);
    int (*board_height)();
    int (*marker_bitmaps)(const char *name, HBITMAP *picture, HBITMAP *mask);
    void (*go_lobby_home)();
    void (*clear_hover_hint)();
    void (*clear_seat_balloons)();
    void (*set_hover_box)(int left, int top, int right, int bottom, const char *line1,
                          const char *line2, const char *line3, const char *line4);
    void (*show_tooltip_window)(int x, int y, int width, int height);
    void (*show_profile_window)(int x, int y, int width, int height);
    void (*paint_seat_balloon)(HDC dc, int index);
    void (*finish_board)(); // the end of a board at an online table
    void (*leave_table)();              // a change of room: leave the table, enter the room
    void (*request_seat)(int seat);     // a seat of the own table asked for
    int (*open_file)();                 // the file opener (movie/win/deal_opener.h)
    int (*open_file_from)(int source);
};
extern const LobbyWorld g_lobby_world;
