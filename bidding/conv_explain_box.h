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
// Draws the explanation of the call at (row, column) of the auction grid;
// a row and column of 100 and more address the meaning of a call the
// bidding box offers: (100 + level, 100 + strain index) of
// g_conv_extra_explanations. A meaning is drawn in a box beside
// g_conv_explanation_anchor (the bidding box, client coordinates); nothing
// is drawn for an empty entry.
void conv_paint_explanation(HWND main, HDC dc, int row, int column);
extern RECT g_conv_explanation_anchor;
// The meaning box's fill: a pale yellow, as tool tips have.
#define CONV_MEANING_FILL RGB(255, 255, 204)
// The box a meaning of text is drawn in beside the anchor, kept inside the
// client width: to the anchor's right when it fits, else above it.
RECT conv_meaning_box_place(RECT anchor, int client_width, int text_width, int text_height);
