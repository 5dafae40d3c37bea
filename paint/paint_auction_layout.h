// Where the auction's pieces lie, without windows: the call cells of the
// auction grid and its two scroll buttons. The grid box, row height and
// column width come from tbl_layout_auction_grid; the cells are placed so
// that the grid's hit test (tbl_auction_grid_hit) finds each call in the
// cell it is drawn in.
#pragma once

#include <string>
#include <vector>

#include "table/rules/tbl_layout.h"

struct PaintAuctionFacts {
    TblRect grid;              // the grid box; its first row is the header
    int row_height = 0, col_width = 0;
    int first_row = 1;         // first round shown
    int rows_shown = 0;        // rounds that fit below the header
    int left_seat = 2;         // seat at the left of the table (column 1)
    int start_column = 4;      // grid column (1 West .. 4 South) of the dealer
    int ask = 0;               // 1: the user is to call next ("?" after the last call)
};

struct PaintAuctionCell {
    TblRect rect;
    int round, column;         // the call's place in the deal's auction grid
    int level, kind;           // kind 6: the call being asked
    int alert;
};

// The calls from the dealer's on, in calling order, that fall in the rows
// shown; with ask, the place after the last call becomes a "?" cell and
// nothing follows it. Returns the count written (at most max).
int paint_auction_cells(const PaintAuctionFacts &f, PaintAuctionCell *out, int max);

// The auction grid's scroll buttons, square with the row height as side, at
// the grid's right edge: up while rounds are hidden above, down while rounds
// are hidden below. rows: the grid's rows, the header included.
struct PaintScrollButtons {
    TblRect rect[2];   // 0 up, 1 down
    int shown[2];
};
PaintScrollButtons paint_layout_scroll_buttons(const TblRect &grid, int row_height, int first_row,
                                               int rows_shown, int rows, int pictures);

// The explanation balloon of a call. Its text is split into lines (at each
// of the first four '~' when split is set: a balloon holds at most five
// lines), "@" or "!" followed by S, H, D or C in either case stands for that
// suit's sign, and a line keeps at most 99 characters (no limit in
// Japanese, whose double-byte characters stay in pairs). At most max bytes
// of text are read.
struct PaintExplainPiece {
    std::string text;  // plain characters, or empty for a suit sign
    int suit = 0;      // 1 spades .. 4 clubs for a sign
};
using PaintExplainLine = std::vector<PaintExplainPiece>;
std::vector<PaintExplainLine> paint_explanation_lines(const char *text, size_t max, int split,
                                                      int japanese);

// Where the balloon goes under (or, at a table, in the first row, over) its
// call's cell: right-aligned with the cell, as wide as the widest line + 6,
// lines t + 5 apart (18 at a table); never left of x = 5, and at least
// min_width wide while kept 5 pixels inside client_right (min_width 0: no
// such rule).
struct PaintExplainBoxFacts {
    TblRect cell{0, 0, 0, 0};
    int widest = 0;         // pixels of the widest line
    int lines = 1;
    int t = 16;             // the chat font's height
    int at_table = 0;
    int row_height = 0;
    int high = 0;           // at a table: the call opens the grid (first row, or
                            // second row with nothing before it), so the box goes up
    int min_width = 0;
    int client_right = 0;
};
TblRect paint_explanation_box(const PaintExplainBoxFacts &f);
