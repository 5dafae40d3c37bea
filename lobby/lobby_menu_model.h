// What the lobby's pop-up menus hold and what their choices change: the
// table filter menu, the people menu with its letter and column submenus,
// the letter menu of the user grid's page arrows, the search of find
// player and the view-options pop-up's entries and list dialogs.
// Window-free: lobby_menus_win.cpp builds the real menus from these lists
// and does what the choices return.
#pragma once

#include <vector>

enum LobbyMenuItemKind {
    LOBBY_MI_ITEM = 0,
    LOBBY_MI_SEPARATOR,
    LOBBY_MI_SUBMENU, // opens a submenu: the items up to the matching END
    LOBBY_MI_END,
};

// The legend colours an owner-drawn filter entry is drawn in (text colour
// and background of the colour item); LOBBY_LOOK_TEXT is a plain text item.
enum LobbyMenuLook {
    LOBBY_LOOK_TEXT = 0,
    LOBBY_LOOK_DEAL,
    LOBBY_LOOK_INVISIBLE,
    LOBBY_LOOK_ME,
    LOBBY_LOOK_FRIEND,
    LOBBY_LOOK_NEUTRAL,
    LOBBY_LOOK_HOST,
    LOBBY_LOOK_ENEMY,
    LOBBY_LOOK_SEEKER,
};

enum LobbyMenuIcon {
    LOBBY_MICON_NONE = 0,
    LOBBY_MICON_FRIEND,
    LOBBY_MICON_STAR,
    LOBBY_MICON_HOST,
    LOBBY_MICON_ENEMY,
};

struct LobbyMenuItem {
    LobbyMenuItemKind kind = LOBBY_MI_ITEM;
    int id = 0;
    char text[8] = "";   // a catalogue key (is_key), else the literal text
    int is_key = 1;
    int ellipsis = 0;    // "..." follows the text
    int checked = 0;
    int column_break = 0; // the item starts a new menu column
    LobbyMenuLook look = LOBBY_LOOK_TEXT;
    LobbyMenuIcon icon = LOBBY_MICON_NONE;
};

// Command ids.
enum {
    LOBBY_MENU_OWN_FIRST = 1,      // letter menu: the user himself first
    LOBBY_MENU_LIST_START = 2,     // letter menu: "0", the first counting user
    LOBBY_MENU_LETTER_A = 3,       // "A" .. "Z": 3 .. 28
    LOBBY_MENU_LETTER_Z = 28,
    LOBBY_MENU_NEWS = 100,
    LOBBY_MENU_OPTIONS = 101,
    LOBBY_MENU_CLASSIC = 102,
    LOBBY_MENU_FIND_PLAYER = 103,
    LOBBY_MENU_SMALL_FONT = 104,
    LOBBY_MENU_TABLE_VIEW = 105,
    LOBBY_MENU_COLUMNS = 1000,     // + the column count
    LOBBY_MENU_TABLES_ALL = 3000,  // table filter: show all .. stars
    LOBBY_MENU_TABLES_NONE = 3001,
    LOBBY_MENU_TABLES_EMPTY = 3002,
    LOBBY_MENU_TABLES_FULL = 3003,
    LOBBY_MENU_TABLES_FRIENDS = 3004,
    LOBBY_MENU_TABLES_STARS = 3005,
    LOBBY_MENU_PEOPLE_SEEKERS = 3000, // people: seekers .. stars
    LOBBY_MENU_PEOPLE_HOSTS = 3001,
    LOBBY_MENU_PEOPLE_FRIENDS = 3002,
    LOBBY_MENU_PEOPLE_ENEMIES = 3003,
    LOBBY_MENU_PEOPLE_NEUTRALS = 3004,
    LOBBY_MENU_PEOPLE_STARS = 3005,
    LOBBY_MENU_PEOPLE_ALL = 3100,
    LOBBY_MENU_PEOPLE_NONE = 3200,
};

// The table filter menu reads the FILTERS and display settings and:
struct LobbyTableMenuFacts {
    int at_table = 0;
};
std::vector<LobbyMenuItem> lobby_table_filter_items(const LobbyTableMenuFacts &f);

struct LobbyPeopleMenuFacts {
    int at_table = 0;
    int page_layout = 0;
    int shown_users = 0;    // g_lobby_shown_user_count
    int grid_rows = 0;      // lobby_user_rows, the header row counted
    int grid_columns = 0;   // lobby_user_columns
    int max_columns = 0;    // lobby_max_user_columns
    int browser_in_use = 0; // an embedded browser kind is in use
    int news_open = 0;      // the lobby news window is open
};
// 1 when more users pass the people filter than the grid holds, so the
// people menu offers the letter submenu.
int lobby_people_need_letters(const LobbyPeopleMenuFacts &f);
std::vector<LobbyMenuItem> lobby_people_menu_items(const LobbyPeopleMenuFacts &f);
// The letter menu of the grid's page arrows (and the people menu's "C0003"
// submenu): "AK302", "0", "A" .. "Z", a column starting before F, M and T.
std::vector<LobbyMenuItem> lobby_letter_items();

// What the window side does after a choice has changed the settings.
enum LobbyMenuAction {
    LOBBY_ACT_NONE = 0,
    LOBBY_ACT_RECOUNT_TABLES,  // recount, re-sort by free seats when it changed, list top, rebuild
    LOBBY_ACT_RECOUNT_USERS,   // recount, user list row 0, the user himself first
    LOBBY_ACT_REBUILD_LIST,    // table view / table font: list bar destroyed, bars rebuilt
    LOBBY_ACT_COLUMNS,         // g_cfg_lobby_columns set: bars, user list, repaint, web page
    LOBBY_ACT_LOBBY_FONT,      // small lobby font toggled: bars, repaint, web page, banner
    LOBBY_ACT_OPTIONS,
    LOBBY_ACT_NEWS,
    LOBBY_ACT_CLASSIC,
    LOBBY_ACT_FIND_PLAYER,
    LOBBY_ACT_OWN_FIRST,
    LOBBY_ACT_LETTER,          // the letter jump: lobby_letter_jump (id)
};
// Applies a choice of the table filter menu to the settings.
LobbyMenuAction lobby_table_filter_choose(int id);
// Applies a choice of the people menu (letters only when offered; columns
// only up to max_columns).
LobbyMenuAction lobby_people_menu_choose(int id, const LobbyPeopleMenuFacts &f);
// The sort by free seats the table filter asks for: on exactly when empty
// tables are shown and full tables are not.
int lobby_wanted_free_seat_sort();

// The tournament row menu of a tournament that has not started: "AC292"
// (id 1, register) while registration is open, "AC294" (id 2, the
// partnership desk) while the desk is open. *only is the choice taken
// without a menu when just one of them is offered (0 when both or none).
std::vector<LobbyMenuItem> lobby_tourney_menu_items(int registration_open, int desk_open, int *only);

// The first shown user after choice id of the letter menu (1 the user
// himself; 2 the first user of the lobby order who counts; a letter the
// first counting user whose upper-cased name starts with it or a later
// letter up to "Z"). A user counts when he is no friend, not staff, not
// the user and passes the people filter. No such user: the user himself.
int lobby_letter_jump(int id);

// Find player: the user whose name equals the answer, ignoring case (the
// first 10 characters); a user logged in invisibly only for staff. 0 none.
int lobby_find_player_number(const char *answer);
// 1 when two names are equal ignoring case (each at most 10 characters;
// anything longer never matches).
int lobby_same_name(const char *a, const char *b);
enum LobbyFindMode { LOBBY_FIND_OWN = 0, LOBBY_FIND_CHAT, LOBBY_FIND_MAIL };

// ---- the view-options pop-up --------------------------------------------
enum {
    LOBBY_VIEW_OPTION_COUNT = 12,
    LOBBY_VIEW_OPTION_HEIGHT = 22,
    LOBBY_VIEW_OPTION_STEP = 26,
    LOBBY_VIEW_OPTION_MIN_WIDTH = 192,
    LOBBY_VIEW_OPTION_TABLE_SHIFT = 150,
};
struct LobbyViewOptionsFacts {
    int row = 0;          // 0 people, 1 tables
    int at_table = 0;     // view -4
    int screen_width = 1024;
    int classic_view = 0;
};
// The pop-up row of the view: 0 people (view 0, or view -4 with tab 1),
// 1 tables (view 1, view -4 with tab 2), -1 neither.
int lobby_view_options_row(int view, int table_tab);
int lobby_view_option_visible(const LobbyViewOptionsFacts &f, int entry);
// The catalogue key of an entry of the row.
const char *lobby_view_option_key(int row, int entry);
// 1 when the entry shows its tick (from the settings).
int lobby_view_option_ticked(int row, int entry);
struct LobbyOptionRect {
    int left, top, right, bottom;
};
// The pop-up and its entries (hidden ones: top -1, bottom -2) over the
// anchor (left, anchor y, right).
void lobby_view_options_layout(const LobbyViewOptionsFacts &f, int left, int anchor_y, int right,
                               LobbyOptionRect *popup, LobbyOptionRect entries[LOBBY_VIEW_OPTION_COUNT]);
// What choosing an entry does.
enum LobbyViewOptionAction {
    LOBBY_VO_NOTHING = 0,
    LOBBY_VO_COMMAND,        // send *command to the main window
    LOBBY_VO_WIDE,           // close the pop-up, then command 40153
    LOBBY_VO_TOGGLED_PEOPLE, // a people switch toggled
    LOBBY_VO_TOGGLED_TABLES, // a table switch toggled
    LOBBY_VO_DIALOG,         // open the list dialog of kind *command (5, 6, 7)
    LOBBY_VO_TABLE_OPTIONS,  // close the pop-up, command 1142
};
LobbyViewOptionAction lobby_view_option_choose(int row, int entry, int classic_view, int *command);

// ---- the selection dialogs ("VIEWLIST", "VIEWLIST2") ------------------------
enum { LOBBY_FILTER_SCORING = 5, LOBBY_FILTER_COUNTRIES = 6, LOBBY_FILTER_LEVELS = 7 };
// The switches the dialog of kind edits for the people (people 1) or the
// tables, and their number; null when the kind is unknown.
int *lobby_filter_switches(int kind, int people, int *count);
// The selection switch the dialog sets (LOBBY_SELECT_COUNTRIES, ...).
int *lobby_filter_select_switch(int kind, int people);
// Stores the dialog's selection (selected[i] 0 or 1 for each of count
// items) into the switches and sets the selection switch to 1 when an item
// is left out, else 0.
void lobby_filter_store(int kind, int people, const std::vector<int> &selected);
