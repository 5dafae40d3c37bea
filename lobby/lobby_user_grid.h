// The user pieces of the lobby's list pane: the user-name grid (home view,
// the page layout and the people tab at a table) and the people of the
// user's chat room. Both draw into the list pane and record what they drew
// (lobby_records.h) for the mouse code.
#pragma once

#include <windows.h>

// Paints the grid of the users that pass the people filter, column by
// column from g_lobby_first_user_shown; records g_lobby_user_rects,
// g_lobby_user_entries, g_lobby_cell_users and g_lobby_more_users.
void lobby_paint_user_grid(HDC dc);
// Paints the people of the user's chat room (view 8).
void lobby_paint_chat_room_people(HDC dc);
// Moves the user hover box next to the entry it belongs to (the largest of
// the hovered, pressed and, while its menu is open, menu entry), above it
// or, under a web banner of the page layout, below it; on the side of the
// entry away from the pointer's half of the window. Outside the classic
// layout and outside a table this is where the box is drawn; elsewhere the
// box stays where the painter put it.
void lobby_place_user_hover_box(RECT *box);
