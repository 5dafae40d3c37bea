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
// Draws the explanation of the call at (row, column) of the auction grid.
void conv_paint_explanation(HWND main, HDC dc, int row, int column);
