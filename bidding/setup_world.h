// What the table options dialogs read and change in the subsystems above
// the set-up (the lobby's table records, the players and their robot and
// entry-fee dialogs, the tournaments, the table's scores, the language's
// words and fonts): the dialogs call these, the wiring fills every entry in
// (app/setup_hooks.cpp).
#pragma once

#include <windows.h>

struct SetupWorld {
    // The user's table as the lobby keeps it: he is at one; he hosts it; its
    // host's name and its description ("" none, at most 495 characters).
    int (*at_table)();
    int (*hosts_table)();
    const char *(*host_name)();
    const char *(*table_description)();
    // The room a new table opens in (-1 the main room); 1 when the user's
    // table is in the bridge-club room, and that club's page.
    int (*own_room)();
    int (*in_bridge_club_room)();
    void (*open_bridge_club)(HWND owner);
    // A robot sits in seat 1..4; a robot's name in name (11 bytes) becomes
    // its shown form; the program's word for a seat.
    int (*seat_is_robot)(int seat);
    void (*show_robot_name)(char *name, int seat);
    const char *(*seat_name)(int seat);
    // 1 when the player is in the chat room that the user hosts.
    int (*in_own_chat_room)(int player);
    // The robot dialog: its seat choice (1..4) for a new table, cleared with
    // its replace-leavers option; the dialog itself, over owner.
    int (*robot_seat)(int seat);
    void (*set_robot_seat)(int seat, int on);
    void (*clear_robot_choice)();
    void (*show_robot_dialog)(HWND owner);
    // The "ENTRYFEE" dialog over owner, and the fee in cents it keeps for
    // the next table with its two texts.
    void (*show_entry_fee_dialog)(HWND owner);
    int (*entry_fee)();
    const char *(*entry_fee_first)();
    const char *(*entry_fee_second)();
    // An open tournament set-up dialog ends.
    void (*close_tourney_dialog)();
    // The table's score starts again (the steps of "Reset score");
    // dialog_open: the options dialog is open.
    void (*reset_score)(int dialog_open);
    // The language's dialog font.
    HFONT (*dialog_font)();
};
extern const SetupWorld g_setup_world;
