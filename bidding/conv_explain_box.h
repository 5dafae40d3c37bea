// The explanation box of one call of the auction grid that the table's
// overlay pass asks for, and the record of the box drawn, which the mouse
// code reads after the paint.
#pragma once

#include <windows.h>

extern int g_conv_current_explanation; // cell (row x 20 + column) last asked of the bidding editor, -1 none
extern int g_conv_explanation_painted; // 1 once the editor's explanation was painted; the table painter clears it

struct ConvExplanationRecord {
    int drawn;          // 1 when a box was drawn in this paint
    int cells[2];       // the two remembered cells
};
extern ConvExplanationRecord g_conv_explanation_record;

// Empties the record before a paint: drawn 0, cells -1 and -2.
void conv_reset_explanation_record();
// Draws the explanation box of the call at (row, column) of the auction grid,
// or of the possible call (100 + level, 100 + strain) of the bidding box.
void conv_paint_explanation(HWND main, HDC dc, int row, int column);

// The last box's rectangle (the mouse code takes the box away by it).
extern RECT g_conv_explanation_box;
// The "FDOPTIONS" dialog while it is open.
extern HWND g_conv_options_window;
// The entry of (round, seat) or (100 + level, 100 + strain), with the call
// it explains; null none.
const char *conv_explanation_entry(int row, int column, int *level, int *strain);
// Whether the box shows the status line, the expected length, the outcomes.
int conv_wants_disposition(int row, int column);
int conv_wants_length(int row, int column);
int conv_wants_outcomes(int row, int column);
// The 22-pixel disposition square at (left, top).
void conv_paint_disposition(HDC dc, int left, int top, int colour, int bars);
// Word-wrapped text in box (kind 0 the text font, 16-pixel lines; 1 the chat
// font, 20-pixel lines); measure 1 draws nothing. The height used.
int conv_paint_wrapped_text(HDC dc, RECT box, const char *text, int kind, int measure);
// The modal explanation options dialog.
void conv_show_options(HWND owner);
