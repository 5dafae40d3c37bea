// The main window's toolbar without windows: which button set a situation
// gets, the set tables with their present-when rules, the buttons a build
// hides, and the picture offset of a command in the records of the last
// build. The window side (tbl_toolbar.cpp) fills the facts, hands the
// records to the control and sends the hide messages. Window-free.
#pragma once

enum TblToolbarSet {
    TBL_SET_NONE = 0,
    TBL_SET_MONEY_ROOM, // strip 367
    TBL_SET_TABLE,      // strip 221
    TBL_SET_TRAINING,   // strip 310
    TBL_SET_MATCH,      // strip 150
    TBL_SET_VIEWER,     // strip 120
};

enum {
    TBL_TOOLBAR_RECORDS = 100,
    TBL_BUTTON_ENABLED = 4, // the control's enabled state
    TBL_BUTTON_GREYED = 0,
    TBL_BUTTON_STYLE_PUSH = 0,
    TBL_BUTTON_STYLE_SEPARATOR = 1,
    TBL_TOOLBAR_TILE_WIDTH = 40,
    TBL_TOOLBAR_TILE_HEIGHT = 16,
    TBL_TOOLBAR_END = -1, // command of the record after a build's last button
};

// One button of a build: picture tile in the set's strip, command id (0 for
// a separator), initial state and style.
struct TblToolbarButton {
    int tile;
    int command;
    unsigned char state;
    unsigned char style;
};

// The records of the last build from index 0, ended by a record whose
// command is TBL_TOOLBAR_END (every build writes it, so no record of an
// earlier, longer build is read as a button of this one).
extern TblToolbarButton g_tbl_toolbar_buttons[TBL_TOOLBAR_RECORDS];

// What the choice of set, the present-when rules and the hiding steps look
// at, read from the program's state by the window side.
struct TblToolbarFacts {
    int online = 0;              // logged in
    int view = -1;               // lobby view (-4 at a table, -5 online training)
    int money_room = 0;          // the user's room is a money-bridge room
    int tourney_flagged = 0;     // the current tournament is flagged
    int match_building = 0;      // a match set is being built
    int remap_on = 0;            // board numbers are remapped
    int problem_active = 0;      // a single problem deal is in play
    int document_mode = 0;       // the trainer's document mode
    int deal_list_level = 0;     // above 0 inside a deal list
    int has_tourney = 0;         // a current tournament exists
    int tourney_bit4 = 0;        // its flag digit has bit 4 set
    int money_tourney_button = 0;// the money-bridge server offered its tournament button
    int own_profile_shown = 0;   // the user's own profile page is shown
    int command_line_file = 0;   // the program was started with a file
    int view_mode = 0;           // 2 on the trainer's contents page
    int problem_movie_loaded = 0;// the content item's commentary movie was read
    int item_or_page_open = 0;   // a content item or page is open
    int plugin_absent = 0;       // the analysis plug-in is missing
};

// List mode: a problem deal, a match set being built or a deal list.
int tbl_toolbar_list_mode(const TblToolbarFacts &f);
TblToolbarSet tbl_choose_toolbar_set(const TblToolbarFacts &f);
// The strip (bitmap resource id) of a set, its control id and the number of
// tiles the strip holds; 0 for TBL_SET_NONE.
int tbl_toolbar_strip(TblToolbarSet set);
int tbl_toolbar_control_id(TblToolbarSet set);
int tbl_toolbar_image_count(TblToolbarSet set);
// Fills out (capacity records) with the buttons of set present in f, then
// one end record; returns the number of buttons and separators filled.
// TBL_SET_NONE builds nothing and leaves the records of the last build.
int tbl_fill_toolbar_set(TblToolbarSet set, const TblToolbarFacts &f, TblToolbarButton *out,
                         int capacity);
// The commands an offline build (match, viewer or none) hides, in order, at
// most capacity of them; returns their count. The analysis plug-in's button
// is not among them: it is hidden after the build is stored.
int tbl_toolbar_hidden_commands(const TblToolbarFacts &f, int *out, int capacity);
// The x offset of command's picture in the picture strips the texts draw
// from, from the records of the last build (command > 0), or -1. Online with
// by_tile (or in the online training mode) the button's tile decides, else
// its place among the buttons; online in lobby views -10 and -11 places past
// the tenth count two more.
int tbl_toolbar_picture_x(const TblToolbarButton *records, int command, int by_tile, int online,
                          int training_mode, int view);
