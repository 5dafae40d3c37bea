// The rubber score card's layout and cells. See paint_rubber_rules.h.
#include "paint/paint_rubber_rules.h"

#include <cstdio>

#include "core/util_safety.h"

namespace {

// A side's points: written only when above 0.
void points(RubberCell &cell, int value)
{
    if (value > 0)
        snprintf(cell.text, sizeof cell.text, "%d", value);
}

} // namespace

RubberCard paint_rubber_card(const RubberCardInput &in, int box_right)
{
    RubberCard card;
    card.shown = in.online == 1 && in.at_table && in.table_kind == 3 && in.deal_running == 1 &&
                 in.score_received == 1;
    if (!card.shown)
        return card;
    card.left = box_right + 5;
    card.top = 5;
    card.right = card.left + 100;
    card.bottom = 98;
    // Rows start 19 pixels apart, 17 after the third row and 20 after the fourth.
    static const int steps[PAINT_RUBBER_ROWS - 1] = {19, 19, 17, 20};
    card.row_top[0] = card.top;
    for (int row = 1; row < PAINT_RUBBER_ROWS; row++)
        card.row_top[row] = card.row_top[row - 1] + steps[row - 1];

    const int own = in.own_seat == 2 || in.own_seat == 4 ? 1 : 0;
    const int totals[2] = {in.ns_total, in.ew_total};
    for (int column = 0; column < 2; column++) {
        const int side = column == 0 ? own : 1 - own;
        RubberCell &label = card.cell[0][column];
        util_copy_text(label.text, sizeof label.text, column == 0 ? in.we : in.they);
        label.underlined = 1;
        points(card.cell[1][column], in.above[side]);
        for (int game = 0; game < 2; game++) {
            RubberCell &cell = card.cell[2 + game][column];
            points(cell, in.below[game][side]);
            // A game is won at 100 points below the line.
            cell.underlined = in.below[game][side] >= 100;
        }
        RubberCell &total = card.cell[4][column];
        snprintf(total.text, sizeof total.text, "%d", totals[side]);
    }
    return card;
}
