// The table overlays' window-free decisions (paint_overlay_rules.h).
#include "paint/paint_overlay_rules.h"

// Tries the four candidate cells in order and lets a later one overwrite an earlier one, so the
// last cell that passes every check wins. A result whose chosen stays 0 means that none passed.
OverlayExplainCell paint_overlay_explain_cell(const OverlayExplainFacts &f)
{
    OverlayExplainCell chosen;
    for (int i = 0; i < 4; i++) {
        const int cell = f.cells[i];
        if (cell < 0)
            continue;
        int row = cell / 20, column = cell % 20;
        if (i >= 2) {
            // Screen columns to grid columns: the view may be turned so that
            // another seat than North is shown at the top.
            const int s = f.top_seat;
            // The turn moves a call d columns back, wrapping into the row above. With top_seat 3
            // and start_seat 2, cell 22 (row 1, column 2) becomes column -1 and row 2, then row 1,
            // column 3.
            const int d = s == 3 ? 3 : s == 4 ? 2 : s == 1 ? 1 : 0;
            column -= d;
            if (f.start_seat + d > 4)
                row += 1;
            if (column < 1) {
                row -= 1;
                column += 4;
            }
        }
        if (row < 1 || column < 1 || column > 4)
            continue;
        if (!f.has_call || !f.has_call(f.context, row, column))
            continue;
        // Only the first two cells depend on the automatic settings; a hovered or clicked cell
        // counts regardless.
        if (i < 2) {
            int setting;
            if (f.own_seat < 1) {
                setting = f.auto_kibitz;
            } else {
                // Grid column 1 belongs to seat 2, and column 4 wraps round to seat 1.
                const int caller = column + 1 > 4 ? 1 : column + 1;
                setting = caller == f.own_seat       ? f.auto_you
                          : caller == f.partner_seat ? f.auto_partner
                                                     : f.auto_opps;
            }
            if (!setting)
                continue;
        }
        chosen.chosen = 1;
        chosen.row = row;
        chosen.column = column;
    }
    return chosen;
}

// The first matching rule wins, so the order of the tests matters.
int paint_seat_hint_rule(const SeatHintFacts &f)
{
    const int p = f.player;
    if (p <= 0 && f.in_tourney && (f.tourney_flag || f.director_is_me || f.me_staff))
        return SEAT_HINT_PROFILE;
    if (f.broadcast_operator == 1 && !f.teaching_host)
        return SEAT_HINT_OPERATOR_NONE;
    if (p > 0 && p != f.me) {
        // Must precede the plain chat test, which would also match this player.
        if (f.may_chat && f.role_player == 2 && !f.tourney_may_chat)
            return SEAT_HINT_TOURNEY_CHAT;
        if (f.may_chat)
            return SEAT_HINT_CHAT;
        if (!f.broadcast_operator)
            return SEAT_HINT_NO_CHAT;
        return SEAT_HINT_NONE;
    }
    if (p < 1) {
        if (f.money_room)
            return SEAT_HINT_SEAT_NAME;
        // At table kind 100 only seats 1 and 3 offer sitting.
        if (f.seat_free_for_me && (f.table_kind != 100 || f.seat == 1 || f.seat == 3))
            return SEAT_HINT_SIT;
        return SEAT_HINT_NONE;
    }
    // The own seat.
    if (f.broadcast_operator)
        return SEAT_HINT_OPERATOR_SELF;
    if (f.role_me == 0 && !f.money_room)
        return SEAT_HINT_SELF_INVITE;
    return SEAT_HINT_SELF;
}

LobbyRect paint_seat_hint_box(const SeatHintPlaceFacts &f)
{
    const LobbyRect &nb = f.name_block;
    int bottom;
    // Here the box goes 5 pixels below the block; otherwise it ends 2 pixels above it.
    if (f.slot == 3 && (!f.pictures || f.dummy_at_slot)) {
        bottom = nb.bottom + 25;
    } else {
        bottom = nb.top - 2;
        if (bottom < 21)
            bottom = 21; // a block at the top edge keeps the box inside
    }
    const int top = bottom - 20;
    const int w = f.text_width + 12;
    int left = nb.left, right = left + w;
    // Keeps a 5 pixel right margin: paint width 800 and text width 100 give left 683 and right
    // 795.
    if (right > f.paint_width - 5) {
        left = f.paint_width - f.text_width - 17;
        right = left + w;
    }
    // Beside a profile card the horizontal place is replaced, while top and bottom stay as
    // computed.
    if (f.card_shown && f.player > 0) {
        if (f.slot == 3) {
            right = f.paint_width - 310;
            left = right - w;
        } else if (f.slot == 4 && !f.pictures) {
            right = f.paint_width - 5;
            left = right - w;
        } else if (f.slot == 1 && !f.pictures) {
            left = 5;
            right = 5 + w;
        }
    }
    return LobbyRect{left, top, right, bottom};
}
