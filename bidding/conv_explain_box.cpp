// The auction call's explanation box (conv_explain_box.h).
#include "bidding/conv_explain_box.h"

#include <cstring>

#include "bidding/robot_services.h"
#include "core/util_safety.h"

int g_conv_current_explanation = -1;
int g_conv_explanation_painted;
ConvExplanationRecord g_conv_explanation_record = {0, {-1, -2}};

void conv_reset_explanation_record()
{
    g_conv_explanation_record = ConvExplanationRecord{0, {-1, -2}};
}

RECT g_conv_explanation_anchor = {0, 0, 0, 0};

RECT conv_meaning_box_place(RECT anchor, int client_width, int text_width, int text_height)
{
    const int w = text_width + 12, h = text_height + 8;
    RECT r = {anchor.right + 8, anchor.top, anchor.right + 8 + w, anchor.top + h};
    if (r.right > client_width) {
        r.left = anchor.left;
        r.right = anchor.left + w;
        r.top = anchor.top - h - 6;
        r.bottom = anchor.top - 6;
        if (r.right > client_width) {
            r.right = client_width - 2;
            r.left = r.right - w;
        }
        if (r.left < 0) {
            r.left = 0;
            r.right = w;
        }
        if (r.top < 0) {
            r.top = 0;
            r.bottom = h;
        }
    }
    return r;
}

namespace {

// A meaning the robot or the web service gave: the text after marker 1.
const char *plain_meaning(int level, int strain)
{
    if (level < 0 || level >= CONV_EXTRA_LEVELS || strain < 0 || strain >= CONV_EXTRA_STRAINS)
        return nullptr;
    const char *text = g_conv_extra_explanations[level][strain];
    return text && text[0] == 1 && text[1] ? text + 1 : nullptr;
}

void paint_meaning(HWND main, HDC dc, const char *text)
{
    RECT client = {0, 0, 0, 0};
    if (main)
        GetClientRect(main, &client);
    char shown[200];
    util_copy_text(shown, sizeof shown, text);
    const int length = (int)strnlen(shown, sizeof shown);
    RECT measure = {0, 0, 280, 0};
    DrawTextA(dc, shown, length, &measure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    const RECT box = conv_meaning_box_place(g_conv_explanation_anchor, client.right, measure.right,
                                            measure.bottom);
    HBRUSH fill = CreateSolidBrush(CONV_MEANING_FILL);
    if (fill) {
        FillRect(dc, &box, fill);
        DeleteObject(fill);
    }
    HBRUSH frame = CreateSolidBrush(RGB(0, 0, 0));
    if (frame) {
        FrameRect(dc, &box, frame);
        DeleteObject(frame);
    }
    RECT inner = {box.left + 6, box.top + 4, box.right - 6, box.bottom - 4};
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF old_colour = SetTextColor(dc, RGB(0, 0, 0));
    DrawTextA(dc, shown, length, &inner, DT_WORDBREAK | DT_NOPREFIX);
    SetTextColor(dc, old_colour);
    SetBkMode(dc, old_mode);
}

} // namespace

// CORVANE_LEAST_FORM: the auction grid's explanations (rows below 100) are not drawn; the call is only remembered as drawn
void conv_paint_explanation(HWND main, HDC dc, int row, int column)
{
    if (!dc)
        return;
    if (row >= 100 && column >= 100) {
        const char *text = plain_meaning(row - 100, column - 100);
        if (!text)
            return;
        paint_meaning(main, dc, text);
    }
    g_conv_explanation_record.drawn = 1;
    g_conv_explanation_record.cells[0] = row * 20 + column;
}
