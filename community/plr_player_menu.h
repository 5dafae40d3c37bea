// The player menu: the pop-up a right click on a player's name opens (in
// the user grid, on a seat, on a name link of the chat), its fixed
// entries, the server's own entries and what each choice does. The rules
// without windows are in plr_player_menu_rules.h.
#pragma once

#include <windows.h>

#include "community/plr_player_menu_rules.h"

// The menu's state while it or the relationship dialog is up: the player
// (-1 a name without player number, also when no menu is open), whether
// the name is the chat name under the pointer (g_tbl_hover_name, 1) or the
// reserved seat name (0), that seat name, the click point in the main
// window's client coordinates.
extern int g_plr_menu_player;
extern int g_plr_menu_by_name;
extern char g_plr_menu_seat_name[12];
extern POINT g_plr_menu_click;

// What the menu asks of the table and the lobby above it; the wiring sets
// them, a null one is skipped.
struct PlayerMenuHooks {
    // the chat name under the pointer (11 bytes), null: none
    char *hover_name;
    // the hover state for the pointer at (x, y), client coordinates
    void (*mouse_move)(int x, int y);
    void (*clear_chat_input)();
    // the open find-a-game window brought back; false when there is none
    bool (*restore_find_game)();
    // the way to the host's table once the join is decided: leave the
    // own table or step back through the lobby to where a table is joined
    void (*leave_for_table)(int host);
};
extern PlayerMenuHooks g_plr_menu_hooks;

// Shows the menu at client point (x, y) for a player number or -1 (the
// hover or the seat name, as g_plr_menu_by_name says); chat_position is
// the end offset of the clicked name link in the chat text, -1 when not
// opened from the chat. Returns 1247, 1249 or 1248 for a relationship
// chosen, the relationship dialog's result when it was opened, else 0.
int plr_run_player_menu(int player, int x, int y, int chat_position);
// Hands a relationship the menu returned (1247, 1248, 1249; anything else
// is ignored) to the friends and enemies lists, and ends the menu's state.
void plr_apply_menu_relationship(int player, int relation);
// Carries out every server entry with that id for the menu's name.
void plr_do_menu_item(int id);
// Puts the text on the clipboard as CF_TEXT; gives up silently when the
// clipboard is not to be had.
void plr_copy_to_clipboard(const char *text);
