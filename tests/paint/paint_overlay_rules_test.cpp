// The table overlays without windows: the automatic explanation's cell, the
// hint of a seat's name block and where its box goes.
#include <gtest/gtest.h>

#include "paint/paint_overlay_rules.h"

namespace {

// An auction grid with calls in rows 1-2, columns 1-4, and one in row 3
// column 1.
int grid_has_call(const void *, int row, int column)
{
    if (column < 1 || column > 4)
        return 0;
    return (row >= 1 && row <= 2) || (row == 3 && column == 1);
}

OverlayExplainFacts seated_south()
{
    OverlayExplainFacts f;
    f.own_seat = 1;
    f.partner_seat = 3;
    f.top_seat = 2; // no turn of the columns (d = 0)
    f.start_seat = 1;
    f.has_call = grid_has_call;
    return f;
}

// Catches: an earlier cell winning over a later one (a clicked call must
// show even while another is hovered), the own, partner's and opponents'
// settings mixed up for the calling seat (column + 1, 5 read as 1), the
// kibitzer's setting not asked for the first two cells, hovered and
// clicked cells wrongly needing a setting.
TEST(PaintOverlayRules, ExplanationCellChoice)
{
    OverlayExplainFacts f = seated_south();
    f.cells[2] = 1 * 20 + 2; // hovered
    f.cells[3] = 2 * 20 + 3; // clicked
    OverlayExplainCell c = paint_overlay_explain_cell(f);
    EXPECT_EQ(1, c.chosen);
    EXPECT_EQ(2, c.row);
    EXPECT_EQ(3, c.column);

    // Cell 1 only: column 4's caller is seat 5 read as 1, the own seat.
    const struct {
        int column, you, partner, opps, chosen;
    } cases[] = {
        {4, 1, 0, 0, 1}, {4, 0, 1, 1, 0}, {2, 0, 1, 0, 1}, {2, 1, 0, 1, 0},
        {1, 0, 0, 1, 1}, {3, 0, 0, 1, 1}, {3, 1, 1, 0, 0},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.column);
        OverlayExplainFacts g = seated_south();
        g.cells[0] = 20 + k.column;
        g.auto_you = k.you;
        g.auto_partner = k.partner;
        g.auto_opps = k.opps;
        EXPECT_EQ(k.chosen, paint_overlay_explain_cell(g).chosen);
    }

    OverlayExplainFacts kib = seated_south();
    kib.own_seat = 0;
    kib.auto_you = kib.auto_partner = kib.auto_opps = 1;
    kib.cells[1] = 20 + 1;
    EXPECT_EQ(0, paint_overlay_explain_cell(kib).chosen);
    kib.auto_kibitz = 1;
    EXPECT_EQ(1, paint_overlay_explain_cell(kib).chosen);
    kib.auto_kibitz = 0;
    kib.cells[2] = 20 + 1; // a hovered cell needs no setting
    EXPECT_EQ(1, paint_overlay_explain_cell(kib).chosen);
}

// Catches: screen columns not turned into grid columns for a rotated view,
// a hovered first-row cell whose correction falls to row 0 not skipped
// (the grid's row 0 holds no call), a cell without a call chosen, a grid
// read for a cell of no column.
TEST(PaintOverlayRules, ExplanationCellCorrection)
{
    OverlayExplainFacts f = seated_south();
    f.top_seat = 3; // d = 3
    f.start_seat = 1;
    f.cells[2] = 2 * 20 + 4; // column 1 of row 2
    OverlayExplainCell c = paint_overlay_explain_cell(f);
    EXPECT_EQ(1, c.chosen);
    EXPECT_EQ(2, c.row);
    EXPECT_EQ(1, c.column);

    f.cells[2] = 1 * 20 + 2; // column -1: row 0, column 3: skipped
    EXPECT_EQ(0, paint_overlay_explain_cell(f).chosen);

    f.start_seat = 2; // 2 + 3 above 4: the row goes up first
    f.cells[2] = 1 * 20 + 2; // row 2 then row 1, column 3
    c = paint_overlay_explain_cell(f);
    EXPECT_EQ(1, c.chosen);
    EXPECT_EQ(1, c.row);
    EXPECT_EQ(3, c.column);

    OverlayExplainFacts empty = seated_south();
    empty.auto_you = empty.auto_partner = empty.auto_opps = 1;
    empty.cells[0] = 3 * 20 + 2; // row 3 holds only column 1
    EXPECT_EQ(0, paint_overlay_explain_cell(empty).chosen);
    empty.cells[0] = 1 * 20 + 9; // no such column
    EXPECT_EQ(0, paint_overlay_explain_cell(empty).chosen);
    empty.cells[0] = 0 * 20 + 2; // row 0
    EXPECT_EQ(0, paint_overlay_explain_cell(empty).chosen);
    empty.has_call = nullptr;
    empty.cells[0] = 20 + 2;
    EXPECT_EQ(0, paint_overlay_explain_cell(empty).chosen);
}

// Catches: the rules of the hint table out of order (each case would take
// an earlier rule if the order broke), an empty money-room seat inviting to
// sit, a practice table inviting to seats 2 and 4, the reserved note's
// rule, the own seat's texts.
TEST(PaintOverlayRules, SeatHintRules)
{
    const struct {
        const char *name;
        int player, in_tourney, flag, operator_, teaching, may_chat, role_p, trn_chat, role_me,
            money, free, kind, seat;
        int rule;
    } cases[] = {
        {"empty seat, tourney flag", 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, SEAT_HINT_PROFILE},
        {"operator", 7, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, SEAT_HINT_OPERATOR_NONE},
        {"tourney player", 7, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 1, 1, SEAT_HINT_TOURNEY_CHAT},
        {"may chat", 7, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 1, 1, SEAT_HINT_CHAT},
        {"may not chat", 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, SEAT_HINT_NO_CHAT},
        {"teaching operator, other", 7, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, SEAT_HINT_NONE},
        {"empty money seat", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, SEAT_HINT_SEAT_NAME},
        {"empty free seat", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, SEAT_HINT_SIT},
        {"practice seat 2", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 100, 2, SEAT_HINT_NONE},
        {"practice seat 3", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 100, 3, SEAT_HINT_SIT},
        {"taken for me", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, SEAT_HINT_NONE},
        {"self, teaching operator", 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, SEAT_HINT_OPERATOR_SELF},
        {"self", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, SEAT_HINT_SELF_INVITE},
        {"self in money room", 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, SEAT_HINT_SELF},
        {"self at tourney table", 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 1, SEAT_HINT_SELF},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SeatHintFacts f;
        f.me = 1;
        f.player = c.player;
        f.in_tourney = c.in_tourney;
        f.tourney_flag = c.flag;
        f.broadcast_operator = c.operator_;
        f.teaching_host = c.teaching;
        f.may_chat = c.may_chat;
        f.role_player = c.role_p;
        f.tourney_may_chat = c.trn_chat;
        f.role_me = c.role_me;
        f.money_room = c.money;
        f.seat_free_for_me = c.free;
        f.table_kind = c.kind;
        f.seat = c.seat;
        EXPECT_EQ(c.rule, paint_seat_hint_rule(f));
    }
}

// Catches: the top slot's box put above its block when cards are drawn as
// text (or the dummy sits there with pictures), a box above y = 1 for a
// block at the top edge, a box running off the right edge, the card's
// side rules not moving the box out from under the card.
TEST(PaintOverlayRules, SeatHintBoxPlace)
{
    SeatHintPlaceFacts f;
    f.name_block = LobbyRect{300, 100, 400, 120};
    f.text_width = 88; // w = 100
    f.slot = 3;
    EXPECT_EQ(145, paint_seat_hint_box(f).bottom);
    EXPECT_EQ(125, paint_seat_hint_box(f).top);
    f.pictures = 1;
    EXPECT_EQ(98, paint_seat_hint_box(f).bottom);
    f.dummy_at_slot = 1;
    EXPECT_EQ(145, paint_seat_hint_box(f).bottom);

    SeatHintPlaceFacts edge;
    edge.slot = 1;
    edge.name_block = LobbyRect{10, 5, 110, 25};
    edge.text_width = 50;
    const LobbyRect top = paint_seat_hint_box(edge);
    EXPECT_EQ(21, top.bottom);
    EXPECT_EQ(1, top.top);
    EXPECT_EQ(10, top.left);
    EXPECT_EQ(72, top.right);

    SeatHintPlaceFacts right;
    right.slot = 2;
    right.name_block = LobbyRect{750, 200, 790, 220};
    right.text_width = 88;
    LobbyRect r = paint_seat_hint_box(right);
    EXPECT_EQ(800 - 88 - 17, r.left);
    EXPECT_EQ(r.left + 100, r.right);

    const struct {
        int slot, pictures, left, right;
    } card[] = {{3, 1, 390, 490}, {4, 0, 695, 795}, {1, 0, 5, 105}, {4, 1, 300, 400}};
    for (const auto &c : card) {
        SCOPED_TRACE(c.slot);
        SeatHintPlaceFacts g;
        g.slot = c.slot;
        g.pictures = c.pictures;
        g.name_block = LobbyRect{300, 300, 400, 320};
        g.text_width = 88;
        g.card_shown = 1;
        g.player = 9;
        r = paint_seat_hint_box(g);
        EXPECT_EQ(c.left, r.left);
        EXPECT_EQ(c.right, r.right);
    }
}

} // namespace
