// The tool-tip and profile pop-ups and the end-of-paint hover box
// (tbl_popups.h).
#include "table/tbl_popups.h"

#include "paint/paint_profile_card.h"
#include "table/tbl_main.h"

TblPopupPlace g_tbl_tooltip_placed = {-1, 0, 0, 0}, g_tbl_profile_placed = {-1, 0, 0, 0};

namespace {

void place(HWND popup, TblPopupPlace *placed, int x, int y, int width, int height)
{
    *placed = TblPopupPlace{x, y, width, height};
    if (!popup)
        return;
    SetWindowPos(popup, nullptr, x, y, width, height, 0);
    ShowWindow(popup, SW_SHOW);
}

} // namespace

// CORVANE_LEAST_FORM: the pop-up windows are not created here; the placement is remembered and an existing pop-up is moved over the box
void tbl_show_tooltip_window(int x, int y, int width, int height)
{
    place(g_tbl_popup_tooltip, &g_tbl_tooltip_placed, x, y, width + 2, height + 1);
}

// CORVANE_LEAST_FORM: the pop-up windows are not created here; the placement is remembered and an existing pop-up is moved over the box
void tbl_show_profile_window(int x, int y, int width, int height)
{
    place(g_tbl_popup_profile, &g_tbl_profile_placed, x, y - 1, width + 2, height + 1);
}

// CORVANE_LEAST_FORM: the hover box's four lines are not built; only the held-back profile card is drawn
void tbl_paint_hover_box(HDC dc)
{
    paint_profile_card_end_paint(dc);
}

int g_tbl_auction_hover_cell = -1, g_tbl_auction_click_cell = -1, g_tbl_hovered_link = -1;
RECT g_tbl_kibitz_box_rect = {0, 0, 0, -1};

// CORVANE_LEAST_FORM: the bidding box's call explanation is not built; none is drawn
int tbl_paint_call_explanation(HDC)
{
    return 0;
}

// CORVANE_LEAST_FORM: the text links' hint is not built; nothing is drawn
void tbl_paint_link_hint(HDC) {}
