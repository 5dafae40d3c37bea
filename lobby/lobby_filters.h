// The lobby's two filters: which logged-in users the user grid and the
// people lists show, and which tables of the current room the table list
// shows, with the two counts they give. The switches are the FILTERS
// settings; the data are the per-player tables and the table records.
// Window-free.
#pragma once

struct TableRecord;

// Users of the lobby order that pass the people filter.
extern int g_lobby_shown_user_count;

// 1 when the player passes the people filter. Rules in order, the first
// that decides: a hidden name ('~' first, or none) 0; myself 1; a country
// or level selection the player fails (or, while one is on, a player with
// status 0 unless I am staff) 0; an enemy while enemies are hidden 0; a
// user announced as listed, unless I am staff, 0; then 1 for a shown
// group (friends, seekers who sit nowhere, enemies, neutrals); staff while
// hosts are shown 1, except operator accounts (the operator prefix
// setting) 0; a star while stars are shown 1; else 0.
int lobby_user_passes_filter(int player);
// 1 when the table passes the table filter of the current room; 0 for a
// null table. In a money room a table with one human waiting always shows,
// the others only with money-bridge access. Then: the permission and
// kibitzer switches hide; a seat reserved for me shows; an invisible table
// hides unless I am staff; the scoring selection hides other types; a
// seated player failing the country or level selection hides (as does a
// player with status 0 while one is on, unless I am staff); with a
// selection on, a table with no seat taken hides; then it shows when one
// of the switches for empty, full, star and friend tables holds.
int lobby_table_passes_filter(const TableRecord *table);
// Recounts g_lobby_shown_user_count over the lobby order; every player
// there whose level is -1 (never received) is marked -2.
void lobby_count_shown_users();
// Recounts g_lobby_shown_table_count: tables of the current room, types
// below 98, that pass the table filter.
void lobby_count_shown_tables();
