// The rubber score card: a white card right of the board box with a totals
// row in the auction colour, two columns of five rows (paint_rubber_rules
// lays them out) and the lines that divide the sides and put the points
// above the line apart from the games below it.
#include "paint/paint_rubber.h"

#include <cstring>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "paint/paint_board_box.h"
#include "paint/paint_rubber_rules.h"
#include "settings/cfg_colors.h"
#include "table/tbl_main.h"

namespace {

// Draws the rubber score card from a snapshot of the game state. The globals are gathered into a
// RubberCardInput, which paint_rubber_card turns into positions and cell texts, or into a card
// marked not shown. Frame and totals strip go down first, then the texts and underlines over them,
// the dividing lines last.
void line(HDC dc, int x0, int y0, int x1, int y1)
{
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

} // namespace

void paint_rubber_score_card(HDC dc)
{
    RubberCardInput in;
    in.online = g_net_online;
    in.at_table = g_lobby_view == -4;
    in.table_kind = g_net_table_kind;
    in.deal_running = g_srv_deal_running;
    in.score_received = g_srv_rubber_score_received;
    in.own_seat = g_net_own_seat;
    // Sides keep a fixed order here, 0 North-South and 1 East-West; paint_rubber_card swaps them
    // for seats 2 and 4.
    for (int side = 0; side < 2; side++) {
        in.above[side] = g_rules_rubber_above[side];
        in.below[0][side] = g_rules_rubber_below[0][side];
        in.below[1][side] = g_rules_rubber_below[1][side];
    }
    in.ns_total = g_rules_ns_total;
    in.ew_total = g_rules_ew_total;
    char we[20] = "We", they[20] = "They";
    lang_text("AF002", we, sizeof we);
    lang_text("AF003", they, sizeof they);
    // Only the pointer is stored, so both arrays must outlive the paint_rubber_card call.
    in.we = we;
    in.they = they;
    const RubberCard card = paint_rubber_card(in, g_paint_board_box.right);
    if (!card.shown)
        return;

    {
        PaintSelected pen(dc, g_cfg_pen_border);
        PaintSelected white(dc, GetStockObject(WHITE_BRUSH));
        RoundRect(dc, card.left, card.top, card.right, card.bottom, 8, 8);
        PaintSelected totals(dc, g_cfg_brush_auction);
        // The strip starts at 98 - 18 = 80, exactly the last row's top: 5 + 19 + 19 + 17 + 20.
        RoundRect(dc, card.left, card.bottom - 18, card.right, card.bottom, 8, 8);
    }
    PaintSelected font(dc, g_tbl_font_text);
    PaintSelected pen(dc, g_cfg_pen_border);
    SetTextColor(dc, RGB(0, 0, 0));
    for (int row = 0; row < PAINT_RUBBER_ROWS; row++) {
        const int top = card.row_top[row];
        for (int column = 0; column < 2; column++) {
            const RubberCell &cell = card.cell[row][column];
            if (!cell.text[0])
                continue;
            const int left = card.left + 50 * column;
            RECT r = {left, top, left + 50, top + 18};
            DrawTextA(dc, cell.text, -1, &r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
            if (!cell.underlined)
                continue;
            SIZE size = {};
            GetTextExtentPoint32A(dc, cell.text, (int)strlen(cell.text), &size);
            // Matches DT_CENTER, so the width must be measured in the font that drew the text: 20
            // pixels wide runs from 15 to 35 within the column.
            const int x = left + (50 - size.cx) / 2;
            line(dc, x, top + 17, x + size.cx, top + 17);
        }
    }
    PaintSelected wide(dc, g_cfg_pen_border_wide);
    line(dc, card.left + 50, card.top + 4, card.left + 50, card.bottom - 4);
    // Lies at 5 + 38 = 43, the first game row's top; the row of points above the line ends at 42.
    line(dc, card.left + 4, card.top + 38, card.right - 4, card.top + 38);
}
