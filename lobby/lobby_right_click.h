// What the lobby's right click keeps between the button going down and up
// (with g_lobby_menu_entry and g_lobby_menu_state of lobby_records.h).
#pragma once

// The screen slot 1-4 of the seat tag right-pressed at a table; -1 none.
extern int g_lobby_seat_menu_slot;
// The user grid's page arrow right-pressed: 0 back, 1 forward, -1 none.
extern int g_lobby_user_page_right_pressed;
// The player the last right click handed to the player menu, 0 none.
extern int g_lobby_menu_player_last;
// The chat name link right-pressed (an index of the painter's links), -1
// none, and the player it named then.
extern int g_lobby_link_right_pressed, g_lobby_link_right_player;
