// Hosting a table: the three table options dialogs ("TABLEOPTIONS" for
// ordinary tables, "PBOPTIONS" for partnership bidding, "CHATOPTIONS" for
// chat rooms), the options they keep for the session, and the messages sent
// after OK (the values and bytes themselves: setup_options_rules.h).
#pragma once

#include <windows.h>

#include "bidding/setup_constraints_rules.h"
#include "core/main_window.h"

// The controls of the three templates (resources/table_options_dialogs.rc).
enum {
    SETUP_ID_NORTH_REMOVE = 3,   // also "Remove from chat room"
    SETUP_ID_SOUTH_REMOVE = 4,
    SETUP_ID_EAST_REMOVE = 5,
    SETUP_ID_WEST_REMOVE = 6,
    SETUP_ID_RESET_SCORE = 7,
    SETUP_ID_OPPS_BIDDING = 8,
    SETUP_ID_INVITED = 1067,
    SETUP_ID_CHAT_NAME = 1068,
    SETUP_ID_HELP = 1071,
    SETUP_ID_WEST_NAME = 1083,
    SETUP_ID_SOUTH_NAME = 1085,
    SETUP_ID_EAST_NAME = 1087,
    SETUP_ID_NORTH_NAME = 1089,
    SETUP_ID_TOTAL_POINTS = 1091,
    SETUP_ID_CHICAGO = 1092,
    SETUP_ID_RUBBER = 1093,
    SETUP_ID_TEACHING = 1094,
    SETUP_ID_VUGRAPH = 1095,
    SETUP_ID_LESSON_LIST = 1096,
    SETUP_ID_SOUTH_LIST = 1098,
    SETUP_ID_KIBITZERS = 1099,
    SETUP_ID_KIBITZER_CHAT = 1101,
    SETUP_ID_PERM_PLAYERS = 1103,
    SETUP_ID_PERM_KIBITZERS = 1104,
    SETUP_ID_INVISIBLE = 1105,
    SETUP_ID_LESSON = 1107,
    SETUP_ID_MATCH_LIST = 1108,
    SETUP_ID_RANDOM = 1112,
    SETUP_ID_CONSTRAINED = 1114,
    SETUP_ID_MIN_POINTS = 1118,
    SETUP_ID_NORTH_LIST = 1119,
    SETUP_ID_NORTH_DEALER = 1120,
    SETUP_ID_SOUTH_DEALER = 1121,
    SETUP_ID_SUBJECT = 1124,
    SETUP_ID_SOUTH_USER = 1208,
    SETUP_ID_SOUTH_DEFINE = 1209,
    SETUP_ID_NORTH_USER = 1210,
    SETUP_ID_NORTH_DEFINE = 1211,
    SETUP_ID_MINIBRIDGE = 1238,
    SETUP_ID_DUPLICATE_MP = 1239,
    SETUP_ID_DUPLICATE_IMP = 1240,
    SETUP_ID_SWITCHEROO = 1244,
    SETUP_ID_DESCRIPTION = 1246,
    SETUP_ID_ENTRY_FEE = 1382,
    SETUP_ID_ROBOTS = 1383,
};

// The options the dialogs keep (the type, the deal source, the kibitzer,
// permission and invisible options, the reserved names and a chat room's
// subject and invited players live with the table state: robot_services.h
// and core/main_window.h).
enum {
    SETUP_DESCRIPTION_SIZE = 495,
    SETUP_SUBJECT_SIZE = SETUP_CHAT_SUBJECT_SIZE,
    SETUP_INVITED_SIZE = SETUP_CHAT_INVITED_SIZE,
};
extern char g_setup_description[SETUP_DESCRIPTION_SIZE]; // 494 characters kept
// Partnership bidding: deal mode (1 random, 2 constrained), the entries
// chosen in North's and South's constraint lists (or the user-defined
// marker), Switcheroo, the dealer wanted (0 any, 1 South, 3 North) and the
// minimum combined points of South and North (0..40).
extern int g_setup_deal_mode, g_setup_north_constraints, g_setup_south_constraints,
    g_setup_switcheroo, g_setup_dealer, g_setup_min_combined_hcp;

// Opens the options of a new table (from the room's table list, the
// partnership-bidding list or the chat-room list) or of the table or chat
// room the user is at, and after OK sends what the options ask for. 1 when
// a request went out, 0 when the user cancelled or no dialog belongs to the
// lobby's view.
int setup_host_table();
// The procedure of all three dialogs.
INT_PTR CALLBACK setup_options_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The catalogue texts of the open dialog.
void setup_options_texts(HWND dialog);
// Fills and enables the controls from the options (editable: the user may
// change them; always so for a new table). The dispatcher calls it when the
// server changes the table's options or seats while the dialog is open.
void setup_fill_table_options(HWND dialog, int editable);
// A control of the dialog pressed or changed. The table code also calls it
// with no window and control 7 when the server resets the table's score.
void setup_table_options_command(HWND dialog, int control);
// The controls into the options (OK with the right to change them).
void setup_store_table_options(HWND dialog);
// The remove-player buttons: the seats' players and whether each may be
// removed.
void setup_update_seat_buttons(HWND dialog);

// Deal constraints of a partnership-bidding table (built with the
// constrained dealer): the seat's lines in their text form, the
// "CONSTRAINTS" dialog of South (1) or North (3), and the table's
// constraints prepared from the options on OK.
void setup_open_constraints_dialog(HWND owner, int seat);
void setup_load_table_constraints();
