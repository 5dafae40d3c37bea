// The box of the users who watch my table without a seat, without windows:
// when it shows, its size (columns of up to 7 lines of 16 pixels beside the
// board, at most 7 columns at once), where each line stands and which code
// (row x 100 + column) the mouse code gives it, the colour of a name, the
// highlight of the entry under the mouse or pressed, the two paging buttons
// and the place of the hint above a hovered name. paint_kibitzer_box.cpp
// fills the facts from the program's globals and draws.
#pragma once

#include <vector>

#include "lobby/records/lobby_records.h"

enum {
    KIBITZ_BOX_LEFT = 5,
    KIBITZ_BOX_TOP = 5,
    KIBITZ_LINE_HEIGHT = 16,
    KIBITZ_COLUMN_WIDTH = 100,
    KIBITZ_COLUMNS_SHOWN = 7,
    KIBITZ_ENTRY_WIDTH = 96,
};

// The box is drawn while the pointer is on the count or the box
// (in_area 1), while an entry is pressed (code above 0, the heading cell 0
// is never pressed), or while an entry's pop-up menu is open.
struct KibitzShowFacts {
    int view = -4;         // g_lobby_view
    int in_area = -1;      // g_lobby_kib_in_grid
    int pressed_code = -1; // g_lobby_kib_cell_pressed
    int menu_code = -1;    // g_lobby_menu_entry
    int menu_state = -1;   // g_lobby_menu_state: 0 the box's menu
};
bool paint_kibitz_box_shown(const KibitzShowFacts &f);

// One line of the box: the heading, the invisible watchers' line or a
// player (1 .. SRV_PLAYER_COUNT - 1).
enum KibitzLineKind { KIBITZ_LINE_HEADING, KIBITZ_LINE_INVISIBLE, KIBITZ_LINE_PLAYER };
struct KibitzLine {
    KibitzLineKind kind = KIBITZ_LINE_PLAYER;
    int player = 0;  // players only
    int row = 0;     // within its column, from 0
    int column = 0;  // from 0, counting the columns not shown
    int code = 0;    // row x 100 + column
    int drawn = 0;   // 1 when in a shown column
    LobbyRect rect = {0, 0, 0, 0}; // the entry rectangle, drawn lines only
};

struct KibitzBox {
    LobbyRect rect = {0, 0, 0, -1}; // the rounded box
    int rows = 1;                   // lines per column
    int columns = 1;                // columns drawn at once (1-7)
    int first_column = 0;           // the first column shown after clamping
    int more = 0;                   // the walk stopped before the last line: next page
    int back = 0;                   // first column above 0: previous page
    LobbyRect next = {0, -1, 0, -2}; // the next-page button ([1]), top -1 bottom -2 when none
    LobbyRect prev = {0, -1, 0, -2}; // the previous-page button ([0])
    std::vector<KibitzLine> lines;  // every line walked, shown or not
};

// The walk. watchers: the players of the list in order (a bad number
// takes no line); listed[i] 1 when watcher i is announced as listed
// (invisible); invisible: the invisible watchers' count (0 or more);
// hide_listed: a broadcast operator who is not staff, whose box skips the
// listed watchers without taking a line. board_bottom gives the rows;
// first_column is the wanted first column (the paging buttons move it),
// clamped so that the last page is never empty.
struct KibitzBoxFacts {
    const int *watchers = nullptr;
    const int *listed = nullptr;
    int watcher_count = 0;
    int invisible = 0;
    int hide_listed = 0;
    int board_bottom = 406;
    int first_column = 0;
    int player_limit = 65535; // player numbers must be below this
};
KibitzBox paint_kibitz_box_layout(const KibitzBoxFacts &f);

// The heading's total: watchers + invisible (the line reads "1 viewer" for 1).
int paint_kibitz_heading_total(int watchers, int invisible);

// The colour of a player's name that is not highlighted: seeking green
// (64, 192, 64), staff yellow (255, 255, 64), listed white, friend magenta
// (255, 0, 255), enemy black, else dark blue (0, 0, 160) or, for a player
// marked away, the BRB colour (brb_colour).
struct KibitzNameFacts {
    int seeking = 0, staff = 0, listed = 0, friend_ = 0, enemy = 0, away = 0;
};
unsigned long paint_kibitz_name_colour(const KibitzNameFacts &f, unsigned long brb_colour);

// The highlight of an entry: none, MOUSE_OVER (one of hover, menu and
// pressed is the entry's code) or MOUSE_DOWN (hovered and pressed or with
// its menu open).
enum KibitzHighlight { KIBITZ_PLAIN, KIBITZ_OVER, KIBITZ_DOWN };
KibitzHighlight paint_kibitz_highlight(int code, int hover, int pressed, int menu);

// The look of a paging button (0 previous, 1 next): MOUSE_DOWN when hover
// and pressed are both the button, MOUSE_OVER when either is, else BUTTON.
enum KibitzButtonLook { KIBITZ_BUTTON_PLAIN, KIBITZ_BUTTON_OVER, KIBITZ_BUTTON_DOWN };
KibitzButtonLook paint_kibitz_button_look(int button, int hover, int pressed);

// The hint box over a hovered entry whose rectangle is entry (its first
// row remembered 40 pixels lower): 20 high, its bottom 2 above the
// remembered top but at least 21; at the right edge of the paint (width -
// text - 17) when the hovered column is beyond the first shown + 3 (+ 1
// with the wide client), else at x 10; text width + 12 wide.
LobbyRect paint_kibitz_hint_box(const KibitzLine &entry, int hover_column, int first_column, int wide,
                                int paint_width, int text_width);
