// The lobby's left click: the released press of each hit group is acted on
// by lobby_on_click (lobby_services.h); a press on a row of the list pane is
// acted on last, by lobby_on_row_click.
#pragma once

// A released press on a list row (g_lobby_row_pressed): the table to join or
// watch, the seat to take, the room, club, tournament or entry to open.
// Clears the row's pressed indices; acts only while (x, y) is still inside
// the pressed row's rectangle.
void lobby_on_row_click(int x, int y);

// 1 once the lower list at a table was scrolled by its arrow buttons.
extern int g_lobby_list_scrolled_by_arrow;

// A course opened as a book in the table window, shown at its contents in
// the view given.
void lobby_open_course(const char *file, int view);
// The training rooms: "demo.lin" in the training-product mode (view -5).
void lobby_open_training_rooms();
