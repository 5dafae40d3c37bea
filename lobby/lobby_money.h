// What the lobby's lists need of money bridge: the human players seated at
// a money table and whether the server opened money tables to the user.
// Window-free.
#pragma once

// 1 once the server has opened money tables to the user; 0 at login
// (kept with the lobby's predicates).
extern int g_lobby_money_access;

// For the table of the player host (g_srv_player_table): 0 when there is
// none or its room is not a money room; else the seats 1..4 are scanned for
// players that are no robots, and which 0 gives the first, 1 the second
// (the seat number instead of the player when want_seat is set); 0 when
// there is none.
int lobby_money_seat_player(int host, int which, int want_seat);
