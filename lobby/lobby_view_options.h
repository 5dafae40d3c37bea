// The view-options pop-up's choices and the selection dialogs it opens
// ("VIEWLIST", and "VIEWLIST2" with "Only my country").
#pragma once

#include <windows.h>

enum {
    LOBBY_VIEWLIST_ALL = 1393,
    LOBBY_VIEWLIST_NONE = 1394,
    LOBBY_VIEWLIST_INVERT = 1395,
    LOBBY_VIEWLIST_APPLY = 1396,
    LOBBY_VIEWLIST_MY_COUNTRY = 1397,
    LOBBY_VIEWLIST_LIST = 1398,
};

struct LobbyRect;
// Paints the view-options pop-up of the people or table view upward from
// the top of the anchor (the button that opened it), records each entry's
// rectangle in g_lobby_options_rects (hidden ones: top -1).
void lobby_paint_view_options_popup(HDC dc, const LobbyRect &anchor);

// The kind of the open dialog: 5 forms of scoring, 6 countries, 7 levels.
extern int g_lobby_viewlist_kind;
// Opens the selection dialog of kind modally over the main window.
void lobby_open_view_filter(int kind);
INT_PTR CALLBACK lobby_viewlist_dlgproc(HWND dialog, UINT message, WPARAM wp, LPARAM lp);
void lobby_viewlist_texts(HWND dialog);
void lobby_viewlist_command(HWND dialog, int id);
