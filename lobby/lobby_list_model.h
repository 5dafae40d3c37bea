// The lobby's list pane as plain data: the header columns of each view and
// their pixel edges, which tables are listed in which row, each table cell's
// text and colour item, and the texts of the text page. Window-free: the
// painter (lobby_paint_list_win.cpp) fills a LobbyListState from the globals,
// asks these functions and only draws what they return.
#pragma once

#include <stddef.h>

#include "lobby/records/lobby_records.h"

// The colour items the lobby painters choose between. Each names one item of
// the colour scheme (its brush and its text colour); the window side maps an
// item to g_cfg_brush_<item> and g_cfg_fg_<item>.
enum LobbyColour {
    LOBBY_COLOUR_NONE = -1,
    LOBBY_COLOUR_LIST_HEADING = 0,
    LOBBY_COLOUR_LIST_ITEM,
    LOBBY_COLOUR_MOUSE_OVER,
    LOBBY_COLOUR_MOUSE_DOWN,
    LOBBY_COLOUR_RESERVED_YES,
    LOBBY_COLOUR_RESERVED_NO,
    LOBBY_COLOUR_ME,
    LOBBY_COLOUR_NEUTRAL,
    LOBBY_COLOUR_HOST,
    LOBBY_COLOUR_FRIEND,
    LOBBY_COLOUR_ENEMY,
    LOBBY_COLOUR_INVISIBLE,
    LOBBY_COLOUR_SPACE,
    LOBBY_COLOUR_TOOLTIP,
    LOBBY_COLOUR_PROFILE,
    LOBBY_COLOUR_BUTTON,
    LOBBY_COLOUR_BUTTON_OUTER,   // background only: its text colour is BUTTON's
    LOBBY_COLOUR_KIBITZER_LIST,
    LOBBY_COLOUR_SEEKER,
    LOBBY_COLOUR_BRB,            // text colour only: its brush is LIST_ITEM's
    LOBBY_COLOUR_DEAL,
    LOBBY_COLOUR_TOURNEY_LIST_HEADING,
    LOBBY_COLOUR_TOURNEY_LIST_PLAYING,
    LOBBY_COLOUR_TOURNEY_LIST_COMPLETE,
    LOBBY_COLOUR_TOURNEY_LIST_SOON,
    LOBBY_COLOUR_TOURNEY_LIST_LATER,
    // The RESERVED_YES brush with black text: a chat room the user is invited to.
    LOBBY_COLOUR_INVITED,
    LOBBY_COLOUR_COUNT
};

struct TableRecord;

// What the list pane's model reads of the program: settings, the view and
// the user. lobby_paint_list_win.cpp fills it from the globals.
struct LobbyListState {
    int view = 1;               // g_lobby_view
    int table_tab = 0;          // g_lobby_table_tab (at a table, view -4)
    int classic_view = 0;       // CLASSIC_VIEW
    int small_table_font = 0;   // SMALL_TABLE_FONT
    int table_view = 0;         // TABLE_VIEW: tables as cells
    int tables_center = 0;      // TABLES_CENTER
    int lobby_center = 0;       // LOBBY_CENTER
    int star_symbols = 1;       // STAR_SYMBOLS
    int masterpoint_symbols = 1; // MASTERPOINT_SYMBOLS
    int page_layout = 0;        // the page layout is shown
    int reference_width = 800;  // client width, or the user grid's left in the page layout
    int money_room = 0;         // the current room is a money-bridge room
    int money_access = 0;       // the user has money-bridge access
    int tourney_id = 0;         // the current tournament's number, 0 none
    int tourney_running = 0;    // the current tournament's run state is 1
    int tourney_list_mode = 0;  // 2: the tournament list shows team matches
    int tourney_team_match = 0; // the current tournament is a team match
    int small_lobby_font = 0;   // SMALL_LOBBY_FONT
    int broadcast_operator = 0; // the user operates a broadcast
    int current_room = -1;      // g_lobby_current_room
    int own_player = 0;         // the user's player number
    int own_staff = 0;          // the user's status is 2
    const char *own_name = "";  // the user's name
    // The table types' names (index = type), null none.
    const char (*type_names)[30] = nullptr;
    int type_name_count = 0;
    // The people filter of the table list; null passes every table.
    int (*passes_filter)(const TableRecord *table) = nullptr;
};

// Header columns of the list: a catalogue key (is_key) or an inline text,
// and a width in percent of the pane's right edge.
enum { LOBBY_HEADER_COLUMNS = 8, LOBBY_HEADER_TEXT_SIZE = 51 };
struct LobbyHeaderColumn {
    char text[LOBBY_HEADER_TEXT_SIZE];
    int is_key;
    int percent;
};
struct LobbyHeader {
    int count; // -1: the view has no header
    LobbyHeaderColumn column[LOBBY_HEADER_COLUMNS];
};
// The view lists tables: views 1, 6, 7, -4 with the tables tab (not while
// operating a broadcast) and 11 while its tournament runs.
int lobby_list_shows_tables(const LobbyListState &s);
void lobby_list_header(const LobbyListState &s, LobbyHeader *out);
// Pixel edges of the header's columns: the first starts at pane_left; each
// is percent x pane_right / 100 wide (floating point, truncated); the next
// starts one pixel left of the previous right edge; the last ends at
// last_right. lefts and rights hold LOBBY_HEADER_COLUMNS entries.
void lobby_list_header_edges(const LobbyHeader &h, int pane_left, int pane_right, int last_right,
                             int *lefts, int *rights);
// Row height of the table list: 20 at a table or with SMALL_TABLE_FONT, else 25.
int lobby_list_row_height(const LobbyListState &s);
// 1 when names of list 0 (users) or 1 (tables) are drawn left-aligned:
// LOBBY_CENTER and TABLES_CENTER off.
int lobby_names_left_aligned(int list);

// Which tables the view lists.
enum { LOBBY_TABLE_NOT_LISTED = 0, LOBBY_TABLE_LISTED = 1, LOBBY_TABLE_HIDDEN = 2 };
// LISTED, NOT_LISTED (not a table of this view) or HIDDEN (an invisible
// table of this view the user may not see).
int lobby_table_listing(const LobbyListState &s, const TableRecord *table);
// 1 when name is one of the comma-separated names of list (at most size
// bytes read, names of at most 10 characters compared over 11).
int lobby_name_in_list(const char *list, size_t size, const char *name);

// The rows of one paint.
enum { LOBBY_PLAN_ROWS = 50 };
struct LobbyRowPlan {
    TableRecord *tables[LOBBY_PLAN_ROWS];
    int count;     // rows to paint
    int more_rows; // listed tables below the last row
    int visible, invisible; // the view's tables, invisible ones (hidden too) apart
};
// Walks the display order from its start: rows from top_row, at most
// max_rows. hover_row (-1 none) is the painted row under the mouse and
// hover_table the table shown there last: when it is still listed, it stays
// in that row and the table that would have come there takes its place.
void lobby_plan_table_rows(const LobbyListState &s, TableRecord *const *order, size_t count,
                           int top_row, int max_rows, int hover_row,
                           const TableRecord *hover_table, LobbyRowPlan *out);

// Columns and seats: the seat 1-4 a column shows, 0 for the table column,
// -1 for none.
int lobby_column_seat(const LobbyListState &s, int column);
// The column that shows the kibitzers, -1 none.
int lobby_kibitzer_column(const LobbyListState &s);
// People at the table who sit in no seat (a teaching table's host counted
// once), one less in a tournament; never below 0.
int lobby_kibitzer_count(const TableRecord *table);

// The mouse state the colours depend on (-1 none).
struct LobbyListMouse {
    int hover_row = -1, pressed_row = -1, pressed_seat = -1, hover_seat = -1;
    int menu_entry = -1; // row * 100 + column
    int menu_state = 0;
};

// Markers drawn in a cell (bits).
enum {
    LOBBY_MARK_NO = 1,      // "TRANSNO": kibitzing off
    LOBBY_MARK_LOCK = 2,    // "TRANSLOCK": permission needed
    LOBBY_MARK_DOLLAR = 4,  // "TRANSDOLLARB": a stake
    LOBBY_MARK_STAR = 8,    // "TRANSSTAR": second status digit 1
    LOBBY_MARK_LEVEL = 16,  // "STAR%c": levels 2-14
};
enum { LOBBY_CELL_TEXT_SIZE = 200 };
struct LobbyCell {
    char text[LOBBY_CELL_TEXT_SIZE]; // the text, or a catalogue key when is_key
    int is_key;
    int player;       // the seated player, 0 none
    int reserved;     // the text is a reservation
    int brb;          // the player's "Be right back" is set: BRB's text colour
    int markers;      // LOBBY_MARK_* bits
    char level;       // the level character of " 123456789TJQKA" for LOBBY_MARK_LEVEL
    int centred;      // the text may be centred when it fits
    LobbyColour colour;
};
// What a cell of row `row` (its table) in `column` shows and its colour.
void lobby_table_cell(const LobbyListState &s, const LobbyListMouse &m, const TableRecord *table,
                      int row, int column, LobbyCell *out);

// Tables as cells (TABLE_VIEW in views 1 and 11 outside money rooms): each
// cell holds the table square with its four seat boxes, three text lines
// and, when it is wide enough, the description.
int lobby_list_uses_cells(const LobbyListState &s);
// The text area's unit: 120 (100 with the small lobby font), or a quarter of
// the cell width less 10 when the cell is narrower than four units plus 10;
// *with_description is 0 then.
int lobby_cell_unit(int small_lobby_font, int width, int *with_description);
// The cell's frame: MOUSE_DOWN hovered and pressed, MOUSE_OVER hovered or
// pressed, both only while no seat is hovered or pressed and no menu is
// open; else INVISIBLE for an invisible table, else LIST_ITEM.
LobbyColour lobby_cell_frame_colour(const LobbyListMouse &m, const TableRecord *table, int row);
// The seat box at position 1-4 (North, South, East, West) of the cell in
// row `row`: its text, markers and colour item. The hovered seat is
// m.hover_seat (a position), the menu's is menu_entry % 100.
void lobby_cell_seat(const LobbyListState &s, const LobbyListMouse &m, const TableRecord *table,
                     int row, int position, LobbyCell *out);
// The three text lines of a cell: a catalogue key with its one argument
// (arg empty: none) or a text, and the marker drawn before it.
struct LobbyCellLine {
    char text[LOBBY_CELL_TEXT_SIZE];
    int is_key;
    char arg[16];
    int markers; // LOBBY_MARK_DOLLAR, LOBBY_MARK_NO or LOBBY_MARK_LOCK
};
void lobby_cell_lines(const LobbyListState &s, const TableRecord *table, LobbyCellLine out[3]);

// The hint of a hovered row or cell: catalogue keys with up to two
// arguments, each after its separator ("" for the first).
struct LobbyHintFacts {
    int at_table = 0;          // the list is the tables tab at a table
    int director = 0;          // the user directs the current tournament
    int may_chat = 1;          // the user may talk to the hovered seat's player
    int menu_open = 0;         // the column's right-click menu is open
    int seat_player = 0;       // money rooms: the player under the mouse
    const char *seat_name = ""; // the hovered seat's name
};
enum { LOBBY_HINT_PARTS = 5, LOBBY_HINT_ARG_SIZE = 64 };
struct LobbyHintPart {
    char sep[4];
    char key[8];
    char arg1[LOBBY_HINT_ARG_SIZE];
    char arg2[LOBBY_HINT_ARG_SIZE];
};
struct LobbyHint {
    int count; // 0: no hint
    LobbyHintPart part[LOBBY_HINT_PARTS];
};
// The hint of `column` (a row's column; in a cell the seat position 1-4, 0
// for the table) of a row that shows `table`.
void lobby_row_hint(const LobbyListState &s, const LobbyHintFacts &f, const TableRecord *table,
                    int column, LobbyHint *out);
// Where a hint of text_width pixels goes: from (left, top), 20 high, 12
// wider than its text, moved left so that it ends `margin` pixels inside
// client_right, never left of 0.
LobbyRect lobby_hint_rect(int text_width, int left, int top, int client_right, int margin);
