// The score panel's layout: where the table of results stands, its columns,
// which result each line shows and every cell's text and colour item, the
// paging arrows, the team totals and the room button. The painter
// (res_panel_win.cpp) draws what this says. Window-free.
//
// Seats 1 South, 2 West, 3 North, 4 East; strains 0 NT, 1 S, 2 H, 3 D, 4 C.
#pragma once

#include "movie/movie_board_list.h"
#include "tourney/res_board_records.h"
#include "tourney/records/trn_records.h"

enum {
    RES_PANEL_LINES = 21,       // lines 0-20 (-1 is the header)
    RES_PANEL_COLUMNS = 7,
    RES_PANEL_LINE_HEIGHT = 21,
    RES_PANEL_MOVIE_WIDTH = 350,
    RES_PANEL_MOVIE_HEIGHT = 21 * 17 + 15,
    RES_PANEL_TEXT_SIZE = 24,
    RES_PANEL_INFO_LINES = 3,
    RES_PANEL_INFO_SIZE = 64,
};

// The movie window's board lists: the board-set editor (13 rows) and the
// broadcast operator (15 rows).
enum { RES_BOARD_LIST_NONE = 0, RES_BOARD_LIST_EDITOR = 1, RES_BOARD_LIST_OPERATOR = 2 };
enum { RES_EDITOR_LIST_ROWS = 13, RES_OPERATOR_LIST_ROWS = 15 };
// The results browser outside an event: lines 0-15 the shown record's
// results, line 16 the records' header, lines 17-20 four board records.
enum { RES_RECORD_HEADER_LINE = 16, RES_FIRST_RECORD_LINE = 17, RES_RECORD_LINES = 4 };

// Controls of the panel (g_res_panel_hover_item, g_res_panel_pressed_item).
enum { RES_PANEL_ITEM_NONE = -1, RES_PANEL_ITEM_UP = 0, RES_PANEL_ITEM_DOWN = 1, RES_PANEL_ITEM_BUTTON = 2 };

// The colour items a cell or box takes (the painter maps them to the
// configured colours).
enum ResPanelColor {
    RES_COLOR_LIST_HEADING,
    RES_COLOR_LIST_ITEM,
    RES_COLOR_MOUSE_OVER,
    RES_COLOR_MOUSE_DOWN,
    RES_COLOR_WHOSE_TURN,
    RES_COLOR_NAMES,  // the first team
    RES_COLOR_TEAM2,  // the second team
    RES_COLOR_BUTTON,
};

struct ResPanelRect {
    int left, top, right, bottom;
};

// Recorded by the paint for the mouse code of the table and movie windows.
extern ResPanelRect g_res_panel_row_rects[RES_PANEL_LINES]; // top -1, bottom -2: line not shown
extern ResPanelRect g_res_panel_up_arrow, g_res_panel_down_arrow; // top 0, bottom -1: absent
extern ResPanelRect g_res_panel_button;                         // top 0, bottom -1: absent
// Set by the mouse code: the control under the mouse and the control pressed.
extern int g_res_panel_hover_item, g_res_panel_pressed_item;
// The result line under the mouse, -1 none.
extern int g_res_hover_row;

// One cell: text, then a suit sign (0 none), then more text; a second text
// at the bottom of a header cell.
struct ResPanelCell {
    char text[RES_PANEL_TEXT_SIZE];
    int suit;                 // 1-4 a suit sign after text (red for 2 and 3)
    char after[RES_PANEL_TEXT_SIZE];
    char bottom[RES_PANEL_TEXT_SIZE];
    int color;                // ResPanelColor of the cell's background
};

struct ResPanelLine {
    int shown;                // 0: nothing drawn, rectangle empty
    int top, bottom;
    int header;               // a title row (lines -1 and 16)
    ResPanelCell cells[RES_PANEL_COLUMNS];
};

// A rounded box with a text at its left and another at its right.
struct ResPanelBox {
    int shown;
    ResPanelRect rect;
    char left_text[48];
    char right_text[24];
    int color;
};

// What the layout depends on: the situation (read from the program's state
// by res_panel_input_from_state) and the painter's measure.
struct ResPanelInput {
    int x = 1, y = 0;                 // the paint position; x 0 is the movie window
    int client_right = 800, client_bottom = 600;
    int score_text_width = 40;        // the width of "-20.00" in the panel's font
    const char *own_name = "";        // the user's name, to find the own seat in a row
    int own_seat = -1;                // g_net_own_seat
    int table_kind = -1;
    int lobby_view = 0;
    int ui_language = 3;              // g_cfg_ui_language (12 shows English initials)
    const char *seat_names[5] = {"", "South", "West", "North", "East"}; // the language's
    int free_review = 0;
    int in_tourney_play = 0;
    int broadcast_operator = 0;
    int history_scoring = 0;          // 60 My MPs, 61 My IMPs, 0 none
    int bam = 0;                      // match_is_board_a_match
    const TourneyRecord *tourney = nullptr;
    int team_match_view = 0;          // res_is_team_match_view
    int own_room = 0;                 // g_trn_match_result_flag
    int movie_room = 0;
    const BoardRecord *list_top = nullptr;     // g_movie_list_first_record
    const BoardRecord *selected_record = nullptr; // movie window: g_movie_selected_record
    const BoardRecord *shown_record = nullptr;    // movie window: g_movie_shown_record (its rows are listed)
    // The movie window's board list (the board-set editor's boards, or the
    // broadcast operator's boards of the shown room): row i is board index
    // board_top + i. board_list 0: no board list.
    int board_list = 0;               // RES_BOARD_LIST_*
    const ResultRow *board_rows = nullptr; // [board index]
    int board_first = 1;              // the board number of index 0
    int board_count = 0;              // boards in the list
    int board_top = 0;                // the index of row 0
    int board_current = -1;           // the index of the chosen board
    int list_bottom_limit = 0;        // the editor: rows end above this y (its notes edit); 0 none
    int selected_row = -1, hover_row = -1;
    int hover_item = -1, pressed_item = -1;
    int ns_total = 0, ew_total = 0;
    const char *team1 = "", *team2 = "";
    int flagged = 0;                  // lobby_current_tourney_flagged
    const char *status1 = "", *status2 = ""; // the server's two status texts
};

struct ResPanelLayout {
    ResPanelRect panel;
    int column_left[RES_PANEL_COLUMNS + 1]; // column c runs from column_left[c] to column_left[c + 1]
    int columns;                            // 5, 6 or 7
    ResPanelLine header;                    // line -1
    ResPanelLine lines[RES_PANEL_LINES];
    ResPanelRect up_arrow, down_arrow, button; // top 0, bottom -1 when absent
    int up_color, down_color, button_color;
    char button_text[RES_PANEL_TEXT_SIZE];
    ResPanelBox team_boxes[2];
    // In tournament play in the movie window: the event's name in a box at
    // the top (left_text, drawn centred) and under it the lines of its
    // director, form and scoring, each at info_top + line x line height.
    ResPanelBox title;
    char info[RES_PANEL_INFO_LINES][RES_PANEL_INFO_SIZE];
    int info_left, info_top;
    // Below them, above the list: a finished event's standing of the user
    // (plain lines), else the server's status texts in a light-grey box.
    int standing_shown, status_shown;
    ResPanelRect status_box;
    char standing[2][RES_PANEL_INFO_SIZE];
    int standing_top;
};

// 1 when the current tournament is a team match and the user is not seated
// or the event shows the results while it runs (wire field 26 'Y').
int res_is_team_match_view();
// 1 when a tournament is current and the user is registered in it, sits at
// a table or it is a team match.
int trn_in_tourney_play();
// The situation from the program's state for a paint at (x, y).
void res_panel_input_from_state(ResPanelInput &in, int x, int y);
// Lays the panel out.
void res_panel_build_layout(const ResPanelInput &in, ResPanelLayout &out);
// Records the layout's rectangles in the g_res_panel_* globals.
void res_panel_record_rects(const ResPanelLayout &layout);
