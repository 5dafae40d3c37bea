// The bidding box's window-free rules: which calls the box offers after the
// last bid, when double and redouble are legal, the grid column of a seat,
// and the bytes of the call message and of the insufficient-bid report.
// The window side (cells, clicks, the explanation edit) builds on these.
#pragma once

#include "core/tbl_state.h" // g_tbl_bidbox_open
#include "table/rules/tbl_layout.h"


// Lowest level the box offers (8 after 7 notrump: none).
int tbl_lowest_offered_level();
// 1 when the bid (level 1-7, strain 0 NT .. 4 clubs) is above the last bid.
int tbl_bid_offered(int level, int strain);
int tbl_can_double();
int tbl_can_redouble();

// Replaces every '|' of an explanation by a blank (the bar separates the
// fields of the server's messages).
void tbl_clean_explanation(char *text);

// MSG_CALL: 7, 1, level + 1 (+10 when alerted), strain + 1, explanation,
// NUL. Pass is coded level 0 strain 1. Writes into out (size bytes) and
// returns the length with the NUL, or 0 when the call is not a call or out
// is too small; an explanation is cut to its 49 bytes.
int tbl_format_call_message(char *out, int size, int level, int strain, int alert,
                            const char *explanation);

enum { TBL_REPORT_SIZE = 5000 };
// "Insufficient bid! %i %i %i %s" with the movie text cut so the whole
// report, NUL included, fits in out (size bytes). Returns the length.
int tbl_format_insufficient_bid(char *out, int size, int new_rank, int last_rank,
                                int last_level, const char *movie_text);
// Rank of a bid for the insufficient-bid comparison: level x 10 + (5 - strain).
inline int tbl_bid_rank(int level, int strain) { return level * 10 + (5 - strain); }

// The box's state. Cell codes: 0 none, 1 Pass, 2 Double/Redouble, 3 Alert,
// 11-17 level 1-7, 20-24 strain 0-4.
extern int g_tbl_passed_out;        // the user's pass ended an online board without a contract
extern int g_tbl_bidbox_click_level, g_tbl_bidbox_click_strain; // -1 none
extern int g_tbl_bidbox_hover;     // armed cell: where the button went down
extern int g_tbl_bidbox_pressed;   // cell drawn pressed now
extern int g_tbl_bidbox_from_move; // 1 while a mouse move tracks the box
extern int g_tbl_bidbox_cell_width, g_tbl_bidbox_cell_height;
// Cell rectangles, written each time the box is laid out or drawn; the
// double rectangle is empty when neither double nor redouble is legal.
extern TblRect g_tbl_bidbox_pass_rect, g_tbl_bidbox_double_rect, g_tbl_bidbox_alert_rect;
extern TblRect g_tbl_bidbox_level_rects[8];   // 1-7 used
extern TblRect g_tbl_bidbox_strain_rects[5];
extern TblRect g_tbl_bidbox_strain_row_rect;

// The widths the box's word buttons take (the words measured in the call
// font) and whether the Alert button is offered.
struct TblBidboxWords {
    int pass_width = 0;    // 1.2 x the pass word's width (at least the cell width)
    int double_width = 0;  // likewise for the double, or the redouble, word
    int alert_width = 0;   // 1.2 x the alert word's width
    int pass_shown = 1;    // 0 online at a teaching table
    int alert_shown = 0;   // online at a table other than a teaching one, outside
                           // money rooms and flagged tournaments
    int big_deal = 1;      // BIG_DEAL: the Alert button is one pixel lower and shorter
};
// Lays the cells out from the origin (x0, y0) in units of the cell size w x h:
// Pass and Double or Redouble in the first row at y0, the Alert button above
// it, the levels from the lowest offered one in the row below (each
// overlapping its left neighbour by a pixel), and, once a level is being
// entered, the strains offered at it from clubs to notrump in the row under
// the levels. A cell not shown gets a rectangle that holds no point.
void tbl_layout_bidding_box(int x0, int y0, int cell_width, int cell_height,
                            const TblBidboxWords &words = TblBidboxWords());
// The rectangle round every cell the box shows now.
TblRect tbl_bidbox_bounds();

// The cells the box shows now, from the rectangles last laid out and the
// rules the clicks follow: Pass; Double or Redouble when one is legal (never
// both); Alert; the levels above the last bid; and, once a level is chosen,
// the strains offered at it. The painter draws exactly these cells, so each
// drawn cell is the one its clicks hit.
enum { TBL_LOOK_OWN = 0, TBL_LOOK_HOVER = 1, TBL_LOOK_CHOSEN = 2 };
struct TblBidboxCell {
    TblRect rect;
    int code;          // cell code as above
    int level, strain; // the call: level 0 with strain 1 pass, 2 double, 3 redouble;
                       // a level cell has strain -1; the Alert cell level -1
    int look;          // TBL_LOOK_*
};
enum { TBL_BIDBOX_MAX_CELLS = 15 };
int tbl_bidbox_shown_cells(TblBidboxCell *out, int max);

// Resets the box for a new call: selection and clicked call none, alert off.
void tbl_reset_bidding_box();

// Press (tracking 0) or move (tracking 1) at x, y: arms and presses cells.
// held: the button is down. Returns 1 when a drag over the selected cell
// was absorbed.
int tbl_bidbox_track(int x, int y, int tracking, int held);
// At the release: turns the armed cell into a selection; 1 when the Alert
// toggle was clicked or the selection changed.
int tbl_bidding_box_click(int x, int y);
// 1 when the clicked call is whole and may be committed.
int tbl_bidbox_call_formed();

