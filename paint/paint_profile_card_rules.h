// The player profile card without windows: where the card goes (the lobby
// views, the seat under the mouse and the dialogs that show it), which
// title colour and title text it takes, which profile lines it shows, the
// name of a player's level, and the message the dialogs show in the card's
// place when no player is pointed at. paint_profile_card.cpp fills the
// snapshots from the program's globals and draws.
#pragma once

#include "lobby/records/lobby_records.h"

enum {
    PROFILE_CARD_WIDTH = 300,
    PROFILE_CARD_TOP = 5,
    PROFILE_CARD_BOTTOM = 226,
    PROFILE_LEVEL_NAMES = 7,      // levels 0-6 have a name
    PROFILE_LEVEL_NAME_SIZE = 20, // one name, 19 characters and NUL
};

// The dialogs that show the card over their own client area; the last open
// of PARTDESK, PERMREQS and TOURNEYREG (in this order) decides the place.
enum ProfileDialog {
    PROFILE_DIALOG_NONE = 0,
    PROFILE_DIALOG_PARTDESK,
    PROFILE_DIALOG_PERMREQS,
    PROFILE_DIALOG_TOURNEYREG,
};

struct ProfileCardFacts {
    int client_right = 800;       // main window client right
    int lobby_view = -4;          // g_lobby_view
    int classic_view = 0;         // CLASSIC_VIEW
    int wide_client = 0;          // WIDE_CLIENT
    int small_lobby_font = 0;     // SMALL_LOBBY_FONT
    int small_table_font = 0;     // SMALL_TABLE_FONT
    int table_view = 0;           // TABLE_VIEW
    int maximized = 0;            // the main window is maximised
    int home_rows = 0;            // rows the home list shows
    int page_layout = 0;          // the lobby page layout is active
    int mouse_right_half = 0;     // the cursor is in the right half of the client area
    int table_box = 0;            // F: the table information box goes beside the card
    int money_room = 0;           // the current room is a money room
    int link_current = -1;        // text link under the mouse, -1 none
    int pressed_row = -1;         // lobby list row pressed, -1 none
    int hovered_row = -1;         // lobby list row under the mouse, -1 none
    int tourney_runs = 0;         // the current tournament runs (run state 1)
    int lobby_seat_pressed = -1;  // seat of the lobby table grid pressed, -1 none
    int lobby_seat_hover = -1;    // seat of the lobby table grid under the mouse
    int seat_slot_right = 0;      // at a table: the hovered, pressed or right-clicked seat slot is 4
    int hovered_slot_right = 0;   // at a table: the hovered seat slot is 4
    int kibitzer_far_column = 0;  // a kibitzer hovered beyond the fourth shown column (fifth wide)
    int dialog = PROFILE_DIALOG_NONE;
    int dialog_client_right = 0;  // that dialog's client right
    int selected_in_reg = 0;      // the player is the entry selected in TOURNEYREG
    int widget_open = 0;          // a widget dialog is open
    int widget_client_width = 0;  // its client width
    int banner_shown = 0;         // the lobby's web banner is shown
    int user_grid_top = 0;        // lobby_user_grid_top
    int table_kind = 0;           // kind of the user's table (100 partnership bidding)
    int menu_open = 0;            // a lobby pop-up menu is open
};

// The card's rectangle, 300 pixels wide.
LobbyRect paint_profile_card_place(const ProfileCardFacts &f);

// F, whether the card of the player under the mouse gets the player's table
// box beside it: a row of the table list (view 1, or at a table other than
// a partnership-bidding one) is hovered or pressed, no seat of it is, no
// pop-up menu is open and the room is no money room.
int paint_profile_table_box(const ProfileCardFacts &f);

// The name of a level from the level-name table (entries 0-6). Levels 7 and
// 8, unknown levels and anything else outside the table give an empty text.
const char *paint_profile_level_name(const char (*names)[PROFILE_LEVEL_NAME_SIZE], int level);

// What the card shows of one player.
struct ProfilePlayerFacts {
    int player = 1;       // 0 a match or broadcast player
    int seeking = 0;      // looking for a game
    int not_seated = 0;   // sits at no table
    int staff = 0;        // status 2
    int friend_ = 0;
    int enemy = 0;
    int listed = 0;       // came in through the users list
    int brb = 0;          // marked away
    int status = 0;       // first status digit; 0 an ordinary member
    int level = -1;       // -1 unknown
    int viewer_staff = 0; // the own player is staff
};

enum ProfileTitleColour {
    PROFILE_TITLE_NEUTRAL,
    PROFILE_TITLE_SEEKER,
    PROFILE_TITLE_HOST,
    PROFILE_TITLE_FRIEND,
    PROFILE_TITLE_ENEMY,
    PROFILE_TITLE_INVISIBLE,
};
int paint_profile_title_colour(const ProfilePlayerFacts &p);
// "AB051" away, "C0508" seeking, "AB057" a match player, else "AB050";
// each with the name for {1}.
const char *paint_profile_title_key(const ProfilePlayerFacts &p);

// The first profile line and whether the detail lines follow.
enum ProfileFirstLine {
    PROFILE_LINE_NO_LEVEL,  // "AB058"
    PROFILE_LINE_MEMBER,    // "AB056"
    PROFILE_LINE_PRIVATE,   // "PRIVATE: %s" with the 30-character text
    PROFILE_LINE_NAME,      // "AB052": the 30-character text
};
struct ProfileLines {
    int first = PROFILE_LINE_NO_LEVEL;
    int details = 0; // the 40-character text and, for a player 1 or more, the level
    int level = 0;   // the level line is shown
};
ProfileLines paint_profile_lines(const ProfilePlayerFacts &p);

// The message drawn in the card's place by the dialogs that show cards,
// when the card has no player (player below 1).
struct ProfileMessageFacts {
    int player = -1;              // -1 or -2 the two TOURNEYREG names
    int widget_open = 0;
    int widget_client_width = 0, widget_client_height = 0;
    int partdesk_open = 0;
    int tourneyreg_open = 0;
    int dialog_client_right = 0;  // the PARTDESK or TOURNEYREG client right
    int selected_in_reg = 0;      // the player is the entry selected in TOURNEYREG
    int desk_selected_is_me = 0;  // the desk's selected entry is the own player
    int desk_selected = -1;       // g_trn_desk_selected
    int desk_flag = 0;            // g_trn_desk_flag
    int own_on_desk = 0;          // the own state in the tournament is 1
    int desk_name_typed = 0;      // g_trn_desk_name is not empty
    int reg_name1 = 0, reg_name2 = 0; // g_trn_reg_name1 / 2 are not empty
    int tourney = 0;              // a tournament t is known
    int tourney_field = 0;        // t's field after its six integers
    int tourney_pairs = 0;        // t's pair count
};
enum ProfileMessageName {
    PROFILE_NAME_NONE,
    PROFILE_NAME_WIDGET,  // the widget's subject
    PROFILE_NAME_DESK,    // g_trn_desk_name
    PROFILE_NAME_REG1,    // g_trn_reg_name1
    PROFILE_NAME_REG2,    // g_trn_reg_name2
};
struct ProfileMessage {
    int shown = 0;
    LobbyRect box{0, 0, 0, -1};
    const char *keys[2] = {nullptr, nullptr}; // second, when set, after a line break
    int name = PROFILE_NAME_NONE;             // filled into keys[0]'s {1}
    int fee_note = 0;                         // the desk's fee note follows
    LobbyRect fee_box{0, 0, 0, -1};
};
ProfileMessage paint_profile_message(const ProfileMessageFacts &f);
