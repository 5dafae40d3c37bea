// The lobby geometry's snapshot of the program (settings, view, main
// window, system metrics and the counts of the lists), and the questions
// about content the geometry reads that other parts of the lobby answer.
#pragma once

#include <vector>

#include "lobby/lobby_geometry.h"

LobbyGeoState lobby_geo_snapshot();
// The largest number of columns the lobby's user grid can show in the
// current layout and view: the upper bound of LOBBY_COLUMNS at loading.
int lobby_max_user_columns();

int lobby_current_page_exists(); // a content page is current
int lobby_count_page_rows();     // rows of the shown content page, -1 none
int lobby_count_tourney_rows();  // rows of the tournament list
int lobby_web_page_left();       // the embedded web page lies in the left area

// The lobby's scroll bars (lobby_scrollbars_win.cpp).
extern int g_lobby_list_scrollbar_shown; // the list pane keeps room for its bar
LobbyTextLines lobby_text_pane_lines();   // the lower text pane's line table
// The pane's painter keeps the table: y of each line and the y after the
// last, in window coordinates, laid out from the pane's top; a change
// re-ranges the pane's bar.
void lobby_set_text_pane_lines(const std::vector<int> &y, int total);
void lobby_update_text_scrollbar();
void lobby_user_page_back();
void lobby_user_page_forward();
