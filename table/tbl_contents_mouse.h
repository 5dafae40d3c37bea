// The contents pages' mouse code (a book's contents, view mode 1; the
// trainer's, view mode 2): presses, releases and hover over the entries,
// the page arrows and the trainer's level buttons, on the geometry the
// painter published in g_tbl_contents_layout. The trainer's contents page
// is entered and a deal chosen on it by tbl_show_trainer_contents and
// tbl_select_trainer_deal (tbl_services.h).
#pragma once

#include <windows.h>

// The press on a contents page: true when it took the press (a level
// button, an arrow or an entry was pressed; nothing else gets it).
bool tbl_contents_press(HWND window, int x, int y);
// The release: true when a pressed level button, arrow or entry took it
// (a level chosen, the page turned or the entry opened when released over it).
bool tbl_contents_release(HWND window, int x, int y);
// The hover over a contents page: true while a contents page is shown (the
// move needs nothing else), the window updated when anything changed.
bool tbl_contents_hover(HWND window, int x, int y);
// The entry of the list under the point, -1 when none.
int tbl_hit_deal_list(int x, int y);
// The trainer page's title by interface language (in its code page).
const char *tbl_trainer_contents_title(int language);

// The trainer's contents page (view mode 2): entered by the training
// product and the book code after they set g_tbl_view_mode to 2 (in another
// view only the hover state and the buttons are refreshed); a deal of the
// list opened from it.
void tbl_show_trainer_contents();
// tbl_select_trainer_deal (tbl_services.h) opens deal index of the list.
// The user's id typed on the page, taken from its edit when one exists (the
// first three characters), the settings reloaded when it is not the id
// they were loaded under (g_tbl_trainer_user_id_loaded).
void tbl_take_trainer_user_id();
extern char g_tbl_trainer_user_id_loaded[4];
// The last deal chosen: the level then, its row, the level it was played at.
extern int g_tbl_contents_mark_level, g_tbl_contents_mark_deal, g_tbl_contents_played_level;
