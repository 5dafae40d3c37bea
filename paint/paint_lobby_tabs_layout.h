// The four lobby tabs beside an online table, without windows: whether they
// are shown, where each tab and the column's background lie (one column at
// the right, or two rows of two beside the right-hand panel), which look a
// tab takes, which catalogue text its tool-tip shows and where the tip box
// goes, and which count the tables tab shows. paint_lobby_tabs.cpp fills
// the snapshot from the program's globals and draws.
#pragma once

#include "lobby/records/lobby_records.h"

enum { PAINT_LOBBY_TABS = 4 };

struct LobbyTabsState {
    // Window and layout.
    int view = -4;              // g_lobby_view
    int client_right = 800;     // main window client right
    int client_bottom = 525;    // main window client bottom
    int toolbar_height = 0;     // g_tbl_toolbar_height
    int maximized = 0;          // g_tbl_maximized
    int wide = 0;               // WIDE_CLIENT
    int big_deal = -1;          // BIG_DEAL: 1 on
    int question_shown = 0;     // a lesson question is shown
    int board_height = 406;     // tbl_board_height
    int board_bottom = 406;     // g_tbl_board_bottom
    int right_panel = 0;        // lobby_right_panel_kind: 0 none, 1 panel, 2 web banner
    int list_right_edge = 0;    // lobby_list_right_edge(0)
    int vscroll_width = 16;     // system metric
    int banner_window = 0;      // the web banner window exists
    int panel_picture = 0;      // the server picture of slot 26 exists
    // Look.
    int classic_view = 0;       // CLASSIC_VIEW
    int subtab = 0;             // g_lobby_table_tab: 0 none, 1 people, 2 tables, 3 tournaments
    int hover = -1;             // g_lobby_tab_hover (button number k + 2)
    int pressed = -1;           // g_lobby_tab_pressed
    int broadcast_operator = 0; // the own client operates a broadcast
    int money_room = 0;         // the current room is a money room
    int in_tourney = 0;         // the user is in a tournament
    int options_popup_open = 0; // the view-options pop-up of the people or tables list
    int hover_delay_running = 0; // the buttons' hover delay still runs
};

// The tabs are painted: at a table (view -4), in a maximised window, with
// WIDE_CLIENT, or with BIG_DEAL off and no lesson question shown.
int paint_lobby_tabs_shown(const LobbyTabsState &s);

// Tab k's outer rectangle (k 0-3: lobby, people, tables, tournaments);
// the rectangle the mouse code tests for button k + 2.
LobbyRect paint_lobby_tab_rect(const LobbyTabsState &s, int k);
// The tabs in drawing order: with the right-hand panel tabs 1 and 3 change
// places (0, 3, 2, 1), else 0, 1, 2, 3.
int paint_lobby_tab_order(const LobbyTabsState &s, int t);

// Background behind the tabs. Without a right panel: the column under the
// board, KIBITZER_LIST. With one: the panel's fill (down to the picture
// when it has one, else to the bottom), the picture's corner and the
// dividing line's x. Empty rectangles (bottom < top) draw nothing.
struct LobbyTabsBackground {
    LobbyRect fill;
    int picture_x, picture_y;   // where the panel picture goes (right panel 1 with one)
    int line_x, line_top, line_bottom; // dividing line (right panel only; line_bottom < line_top none)
};
LobbyTabsBackground paint_lobby_tabs_background(const LobbyTabsState &s);

enum LobbyTabLook {
    LOBBY_TAB_LOOK_BUTTON,
    LOBBY_TAB_LOOK_OVER,     // MOUSE_OVER: hovered or pressed
    LOBBY_TAB_LOOK_DOWN,     // MOUSE_DOWN: hovered and pressed
    LOBBY_TAB_LOOK_SELECTED, // MOUSE_DOWN colours: its list is the one shown
};
LobbyTabLook paint_lobby_tab_look(const LobbyTabsState &s, int k);
// 1 when the caption is drawn one pixel lower and to the right (pressed in).
int paint_lobby_tab_text_shifted(const LobbyTabsState &s, int k);

// The catalogue key of tab k's tool-tip ("C2030" ...), "" for a bad k.
const char *paint_lobby_tab_tip_key(const LobbyTabsState &s, int k);
// 1 when tab k's tool-tip is shown (not in the classic view, the hover
// delay over, the tab hovered or pressed).
int paint_lobby_tab_tip_shown(const LobbyTabsState &s, int k);
// The tip box of tab k for a text text_width pixels wide.
LobbyRect paint_lobby_tab_tip_box(const LobbyTabsState &s, int k, int text_width);

// Which table count the tables tab shows.
enum LobbyTabCount {
    LOBBY_TAB_COUNT_NONE,       // no per-room count exists for the room
    LOBBY_TAB_COUNT_BROADCAST,  // g_lobby_broadcast_table_count
    LOBBY_TAB_COUNT_TOURNEY,    // the current tournament's table count
    LOBBY_TAB_COUNT_ROOMLESS,   // tables without a room (room -1)
    LOBBY_TAB_COUNT_MONEY_ROOM, // the money room's record
    LOBBY_TAB_COUNT_ROOM,       // the room's table counter
};
// room: the current room code; money_record: the money room has a record.
LobbyTabCount paint_lobby_tables_count_kind(int broadcast_operator, int in_tourney, int room,
                                            int money_room, int money_record);
