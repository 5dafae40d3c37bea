// The window side of the lobby's pop-up menus: tracking a built menu, the
// choices of the two filter menus as the menus make them (so the tests and
// the menus take one road), the letter menu and find player's answer.
#pragma once

#include <vector>

#include "lobby/lobby_menu_model.h"

// Owner-made entry bitmaps that exist now: each menu deletes its own after
// tracking, so this is 0 whenever no menu is open.
extern int g_lobby_menu_bitmaps_alive;
// Tracks the items as a pop-up menu at the main window's client point with
// TrackPopupMenu (align: its TPM_ flags); the chosen id, 0 none.
int lobby_track_menu(const std::vector<LobbyMenuItem> &items, int x, int y, unsigned align);
void lobby_table_filter_command(int id);
void lobby_people_command(int id, const LobbyPeopleMenuFacts &f);
// The letter menu of the user grid's page arrows at a client point.
void lobby_letter_menu(int x, int y);
// Tells where the user named answer is and offers a private chat or mail.
void lobby_report_found_player(const char *answer);
// The menu of a tournament row that has not started: register (1) or the
// partnership desk (2), tracked at the cursor when both are open, taken
// at once when only one is; the tournament becomes the viewed one. The
// choice made, 0 none.
struct TourneyRecord;
int lobby_tourney_popup_menu(TourneyRecord *tourney);
