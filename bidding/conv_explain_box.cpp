// The auction call's explanation box (conv_explain_box.h).
#include "bidding/conv_explain_box.h"

int g_conv_current_explanation = -1;
int g_conv_explanation_painted;
ConvExplanationRecord g_conv_explanation_record = {0, {-1, -2}};

void conv_reset_explanation_record()
{
    g_conv_explanation_record = ConvExplanationRecord{0, {-1, -2}};
}

// CORVANE_LEAST_FORM: the explanation box is not drawn; the call is only remembered as drawn
void conv_paint_explanation(HWND, HDC dc, int row, int column)
{
    if (!dc)
        return;
    g_conv_explanation_record.drawn = 1;
    g_conv_explanation_record.cells[0] = row * 20 + column;
}
