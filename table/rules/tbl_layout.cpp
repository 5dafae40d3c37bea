// Table layout geometry: integer pixel arithmetic over a TblLayoutState
// snapshot. Seats are 1 South, 2 West, 3 North, 4 East; screen slots are
// 1 bottom, 2 left, 3 top, 4 right. Divisions round toward zero.
#include "table/rules/tbl_layout.h"

#include "core/bridge_index.h"

#include <algorithm>

// Turns a TblLayoutState snapshot into pixel positions for the hands, the current trick and the
// auction grid, and maps seats to screen slots. The sizing functions fill in right_pane_x and
// board_bottom, which the placing functions then read, so sizing has to come first. Rotation mode
// decides which seat is on top, and the hand, trick and grid placement all go through that same
// mapping. Trick cards are positioned relative to the hands, so a change to hand placement moves
// them too. Apart from the two sizing functions and the grid's output, the snapshot is only read.
bool tbl_valid_seat(int seat)
{
    return bridge_seat_ok(seat);
}

// The right and bottom edges are excluded, so two rectangles sharing an edge never both claim a
// point, and a zero-size rectangle holds none.
bool tbl_rect_contains(const TblRect &r, int x, int y)
{
    return r.right > r.left && r.bottom > r.top && x >= r.left && x < r.right && y >= r.top &&
           y < r.bottom;
}

// The seat is not checked: callers pass 1 to 4, where 1 pairs with 3 and 2 with 4.
int tbl_partner_seat(int seat)
{
    return seat > 2 ? seat - 2 : seat + 2;
}

int tbl_board_height(const TblLayoutState &s)
{
    if (!s.window_exists)
        return 518;
    // Only a wide online table with a picture slot shrinks the board, leaving 207 pixels below it:
    // a client height of 693 and a toolbar of 30 give 456. There is no lower limit here.
    if (s.online == 1 && s.wide && s.big_deal == 1 && s.lobby_view == -4 &&
        s.table_picture_slot != -1)
        return std::min(518, s.client_height - s.toolbar_height - 207);
    return 518;
}

static int right_pane_from(int width, int card_width)
{
    // Finds the right edge of four centred cards with three gaps of a twentieth of a card, plus 4
    // pixels. For width 800 and cards of 71, the free space is 800 - 284 - 9 = 507, half is 253,
    // and the pane starts at 551.
    int x = width - (width - 4 * card_width - 3 * (card_width / 20)) / 2 + 4;
    return std::max(548, x);
}

void tbl_compute_window_size(TblLayoutState &s, const TblWindowMetrics &m, int *window_height)
{
    s.window_width = s.wide ? 1024 : 800;
    int height = s.window_width == 1024 ? 693 : 525;
    if (height + s.toolbar_height + m.cy_caption > m.cy_maximized) {
        // The frame and border are subtracted only here, not in the test above. With 740
        // available, caption 20, toolbar 30, frame 3 and border 1, a height of 693 becomes 740 -
        // 58 = 682; it never drops below 525.
        height = m.cy_maximized -
                 (m.cy_caption + s.toolbar_height + 2 * m.cy_dlgframe + 2 * m.cy_border);
        height = std::max(525, height);
    }
    *window_height = height;
    s.right_pane_x = s.wide ? s.window_width - 320 : right_pane_from(s.window_width, s.card_width);
    // Online, board_bottom keeps its earlier value. Offline, the narrow layout reserves five text
    // lines and 3 pixels under the board, so line_height must already be set.
    if (s.online != 1) {
        if (s.wide)
            s.board_bottom = tbl_board_height(s) + 1;
        else
            s.board_bottom = std::max(406, s.client_height - s.toolbar_height -
                                               5 * s.line_height - 3);
    }
}

void tbl_creation_layout(TblLayoutState &s)
{
    int h = s.client_height;
    if (s.maximized || s.window_width == 1024)
        h = tbl_board_height(s) + 1;
    s.line_height = 22;
    s.right_pane_x = right_pane_from(s.client_width, s.card_width);
    s.board_bottom = std::max(406, h - s.toolbar_height - 5 * 22 - 3);
    // The wide layout replaces the pane position worked out above, and offline also the board
    // bottom, so this block has to stay last.
    if (s.wide) {
        s.right_pane_x = s.window_width - 300;
        if (s.online != 1)
            s.board_bottom = tbl_board_height(s) + 1;
    }
}

// Returns -1 before there is a contract in play, 0 up to the first card and 1 from then on. The
// order of the tests matters: play_hold gives 0 even after later cards, but document mode 1 with
// the text pane overrides it.
int tbl_rotation_mode(const TblLayoutState &s)
{
    if (s.text_pane_on && s.document_mode == 1)
        return 1;
    if (s.play_hold == 1)
        return 0;
    if (s.phase < 3 || s.contract_tricks < 7)
        return -1;
    if (s.trick_number > 1 || s.trick_position > 1)
        return 1;
    return 0;
}

// When this holds, slot and seat numbers are equal. At an online table without fixed seats, the
// text pane and linear window do not stop the turning; only player_at_bottom 1 does.
static bool no_turning(const TblLayoutState &s)
{
    if (s.online == 1 && s.lobby_view == -4 && !s.seats_fixed)
        return s.player_at_bottom == 1;
    return s.player_at_bottom == 1 || s.text_pane_on || s.linear_window || s.seats_fixed == 1;
}

// The seat shown at the top of the table (slot 3).
static int top_seat(const TblLayoutState &s)
{
    int m = tbl_rotation_mode(s);
    int own = 1;
    if (s.lobby_view == -4 && s.table_kind != 100 && tbl_valid_seat(s.own_seat))
        own = s.own_seat;
    int top;
    if (s.player_at_bottom == 2 || m == -1)
        top = tbl_partner_seat(own);
    else if (m == 1)
        top = s.dummy_seat;
    else if (m == 0 && s.contract_tricks >= 7 && tbl_valid_seat(s.declarer))
        top = tbl_partner_seat(s.declarer);
    else if (tbl_valid_seat(s.followed_seat))
        top = tbl_partner_seat(s.followed_seat);
    else
        top = 3;
    // Table kind 100 overrides every choice above and allows only South or North on top.
    if (s.table_kind == 100)
        top = s.own_seat == 3 ? 1 : 3;
    // A seat outside 1..4 (an unknown dummy) falls back to North at the top.
    return tbl_valid_seat(top) ? top : 3;
}

int tbl_seat_to_slot(const TblLayoutState &s, int seat)
{
    if (!tbl_valid_seat(seat))
        return -1;
    if (no_turning(s))
        return seat;
    int top = top_seat(s);
    if (seat == top)
        return 3;
    if (seat == tbl_partner_seat(top))
        return 1;
    // Seat numbers rise clockwise on screen, so the left slot holds the seat before the top one,
    // with 1 wrapping to 4. With West (2) on top, South is left, North right and East at the
    // bottom.
    if (seat == (top == 1 ? 4 : top - 1))
        return 2;
    return 4;
}

// Must stay the exact inverse of tbl_seat_to_slot; both share no_turning and top_seat for that
// reason.
int tbl_slot_to_seat(const TblLayoutState &s, int slot)
{
    if (slot < 1 || slot > 4)
        return -1;
    if (no_turning(s))
        return slot;
    int top = top_seat(s);
    switch (slot) {
    case 3: return top;
    case 1: return tbl_partner_seat(top);
    case 2: return top == 1 ? 4 : top - 1;
    default: return top == 4 ? 1 : top + 1;
    }
}

int tbl_is_upper_left_slot(int slot)
{
    return slot == 2 || slot == 3;
}

// The compact flag before the online corrections: the board shares the
// window with a text pane or prompt.
bool tbl_compact_board(const TblLayoutState &s)
{
    return (s.bubble_prompt && s.document_mode != 1) || s.linear_window || s.text_pane_on ||
           s.big_deal != 1 || (s.bubble_prompt && s.has_text && s.document_mode == 1);
}

static int count_cards(const TblLayoutState &s, int seat)
{
    if (!tbl_valid_seat(seat))
        return 0;
    // Chooses between two sets of suit lengths: suit_counts when the dealt hand is shown, or when
    // played cards are shown for a hand marked -1, otherwise suit_length. Suits are indexed from
    // 1, so entry 0 is skipped.
    bool dealt = s.hand_dealt_view == 1 || (s.show_played_cards == 1 && s.hand_visible[seat] == -1);
    const int *row = dealt ? s.suit_counts[seat] : s.suit_length[seat];
    return row[1] + row[2] + row[3] + row[4];
}

// The height the hands are placed in and whether the compact layout holds
// for them (never offline in the wide layout, where the height stays).
static bool hand_area(const TblLayoutState &s, int *height)
{
    int h = s.client_height - s.toolbar_height;
    if (s.maximized || (s.wide && s.big_deal == 1))
        h = tbl_board_height(s) + 1;
    bool compact = tbl_compact_board(s);
    if (s.online == 1 && s.lobby_view == -4 && s.big_deal == 1)
        compact = false;
    if (s.online == 1 && (s.maximized || s.wide) && s.big_deal == 1 && !s.bubble_prompt)
        compact = false;
    if (compact)
        h = s.board_bottom;
    // Cleared only after the height was taken, so a wide offline layout can still use board_bottom
    // while reporting that it is not compact.
    if (s.wide && s.online != 1)
        compact = false;
    *height = h;
    return compact;
}

int tbl_text_hand_block(const TblLayoutState &s)
{
    int ignored;
    const bool compact = hand_area(s, &ignored);
    int h = s.client_height - s.toolbar_height;
    if (s.maximized || s.wide)
        h = tbl_board_height(s) + 1;
    // Four tenths of the height less 20, cut down to a multiple of 5. A height of 519 gives 199,
    // hence 195; the compact layout takes 30 off first and gives 165.
    const int block = (h - 4 * 5) * 4 / 10 - (compact ? 30 : 0);
    return block / 5 * 5;
}

// what selects the result: 0 x, 1 y, 2 width for the cards held now, and 3 to 5 the same for a
// full hand of 13, which does not move as cards are played. A slot outside 1 to 4 gives position
// 0.
int tbl_hand_pos(const TblLayoutState &s, int slot, int what)
{
    const int w = s.client_width;
    const bool big = s.big_cards != 0;
    int h;
    bool compact = hand_area(s, &h);

    int seat = tbl_slot_to_seat(s, slot);
    int margin = 5;
    bool full_hand = what >= 3 && what <= 5;
    int n;
    if (full_hand) {
        n = 13;
        what -= 3;
    } else {
        n = count_cards(s, seat);
    }

    int span, full;
    if (s.pictures != 1) {
        span = full = (w - 4 * margin) / 3;
    } else {
        // The visible strip of each overlapped card. Small cards of 71 in an 800 window give 12 +
        // 2 = 14, so 13 cards span 14 * 12 + 71 = 239 pixels.
        int step = s.card_width * 18 / 100 + (big ? 1 : 0) + (s.window_width == 1024 ? 2 : 0) + 2 +
                   (s.wide && !big ? 1 : 0);
        span = step * (n - 1) + s.card_width;
        full = step * 12 + s.card_width;
        if (big)
            margin = 0;
    }
    if (what == 2)
        return span;

    int x = 0, y = 0;
    if (s.pictures == 1) {
        int m = tbl_rotation_mode(s);
        // While this slide runs, mode 1 counts as 0, so the top hand is not yet lowered.
        if (s.trick_number == 1 && s.trick_position == 2 && s.anim_busy == 2)
            m--;
        if (compact && !s.wide)
            margin = 0;
        bool side = compact ||
                    (s.online == 1 && s.big_deal == 1 &&
                     (s.lobby_view == -4 || s.maximized || s.wide)) ||
                    (s.board_remap_on == 1 && s.lobby_view != -4);
        int side_y = side ? (h - s.card_height) / 2
                          : (m < -1 ? h - 2 * s.card_height - 3 * margin : h / 2);
        switch (slot) {
        case 2:
            // Centres a short hand within the width of 13 cards: five cards span 127 of 239, so x
            // is 56 plus the margin.
            x = (full - span) / 2 + margin;
            y = side_y;
            break;
        case 4:
            x = w - full + (full - span) / 2 - margin;
            y = side_y;
            break;
        case 1:
            x = (w - span) / 2;
            y = h - s.card_height - margin + (big ? 0 : 1);
            break;
        case 3: {
            x = (w - span) / 2;
            y = margin;
            bool lead_slide = s.anim_kind == 2 && s.trick_number == 1 && s.trick_position == 2;
            bool dummy_on_top = tbl_seat_to_slot(s, s.dummy_seat) == 3;
            // Lowers the top hand once play has begun. With small cards of height 96 and margin 5,
            // y goes from 5 to 27. Full-hand queries skip this.
            if (m > 0 && !lead_slide &&
                ((s.player_at_bottom <= 0 && !s.seats_fixed) || dummy_on_top) && !full_hand) {
                if (big)
                    y = (s.card_height - s.card_step) * m + margin;
                else
                    y = (s.card_height - 74) * m + margin + (margin == 0 ? 1 : 0);
            }
            break;
        }
        default: return 0;
        }
    } else {
        int hh = s.client_height - s.toolbar_height;
        if (s.maximized || s.wide)
            hh = tbl_board_height(s) + 1;
        const int block = tbl_text_hand_block(s);
        if (compact)
            hh = s.board_bottom;
        switch (slot) {
        case 2: x = margin; y = (hh - block) / 2; break;
        case 3: x = (w - span) / 2; y = margin; break;
        case 4: x = w - span - margin; y = (hh - block) / 2; break;
        case 1: x = (w - span) / 2; y = hh - block - margin; break;
        default: return 0;
        }
    }
    return what == 0 ? x : y;
}

int tbl_strip_left(const TblLayoutState &s)
{
    // Measured from the 13-card hand, so the strip stays put as the bottom hand shrinks: a client
    // width of 800 and a span of 239 give 280 + 239 + 5 = 524.
    return tbl_hand_pos(s, 1, 3) + tbl_hand_pos(s, 1, 5) + 5;
}

int tbl_trick_card_pos(const TblLayoutState &s, int slot, int want_y)
{
    const int bh = tbl_board_height(s);
    int h = s.client_height - s.toolbar_height;
    if (s.maximized)
        h = bh + 1;
    if (s.wide && s.big_deal == 1)
        h = bh + 1;
    if (s.text_pane_on || s.linear_window)
        h = s.board_bottom;
    bool raised = tbl_compact_board(s);
    if (s.online != 1 && s.wide) {
        h = bh + 1;
        raised = false;
    }
    const bool big = s.big_cards != 0;
    const bool at_table = s.online == 1 && s.lobby_view == -4;
    int x = s.client_width / 2 - 71 / 2;
    int y = h / 2;
    if (at_table && s.banner_exists && big && s.big_deal == 1 && s.wide && bh != 518)
        y -= 12;
    if (at_table && s.big_deal == 1)
        raised = false;

    // The bottom hand used for the raised trick is always that of pictures.
    TblLayoutState pictures = s;
    pictures.pictures = 1;
    int d = 6, extra = 0;
    // Works back from the bottom hand: slot 1 later adds 96 / 6 = 16, so a card 96 high ends 5
    // pixels above that hand.
    if (raised)
        y = tbl_hand_pos(pictures, 1, 1) - 96 - 96 / 6 - 5;
    else
        d = 4;
    if (big) {
        if (tbl_seat_to_slot(s, s.dummy_seat) == 3) {
            int top_hand = tbl_hand_pos(s, 1, 1);
            if (bh != 518) {
                d++;
                extra = 1;
            }
            // Keeps the bottom trick card at least 3 pixels clear of the bottom hand, whose top is
            // top_hand. The divisor d must be final before this test, as the slot offsets below
            // use it too.
            if (96 / d + y + s.card_height > top_hand - 3)
                y = top_hand - 3 - 96 / d - s.card_height;
        } else {
            y = tbl_hand_pos(s, 2, 1) + 5;
        }
    }
    const int wide = s.wide ? 1 : 0;
    const int table_shift = at_table ? 5 : 0;
    switch (slot) {
    case 1: y += 96 / d; x += 5; break;
    case 3: y -= 96 / d; x -= 5; break;
    case 2:
        // Side cards move out by 23 pixels, or 35 when wide; table_shift adds to that distance and
        // extra reduces it. The small opposite y shifts tilt the four cards into a pinwheel.
        x -= 71 / (3 - wide) - 3 * extra + table_shift;
        y += 5 * extra + 5;
        break;
    case 4:
        x += 71 / (3 - wide) - 3 * extra + table_shift;
        y -= 5 * extra + 5;
        break;
    }
    return want_y ? y : x;
}

TblRect tbl_compute_trick_rect(const TblLayoutState &s)
{
    TblRect r;
    r.top = tbl_trick_card_pos(s, 3, 1) - 2;
    r.bottom = tbl_trick_card_pos(s, 1, 1) + s.card_height + 2;
    // The rectangle is a square whose side is the height from top card to bottom card. With
    // offsets of 24 and cards 96 high, that is 48 + 96 + 4 = 148.
    int side = r.bottom - r.top;
    r.left = (s.window_width - side) / 2;
    r.right = r.left + side;
    return r;
}

// Cells of round r filled from column 1 up to the first empty one; 5 when
// none is empty.
static int filled_cells(const TblLayoutState &s, int round)
{
    if (!s.auction_grid || round < 0 || round >= DEAL_AUCTION_ROUNDS)
        return 0;
    for (int col = 1; col <= 4; col++) {
        const AuctionCell &cell = s.auction_grid[round][col];
        if (cell.level == 0 && cell.kind == 0)
            return col - 1;
    }
    // A full round returns 5 rather than 4, so the caller's test for more than 4 carries into a
    // new row whatever the shift.
    return 5;
}

void tbl_layout_auction_grid(const TblLayoutState &s, TblAuctionGrid &g)
{
    // Rows: the first column holds the seat at the left slot.
    int left_seat = tbl_slot_to_seat(s, 2);
    // Number of columns the auction moves when West is not at the left. With North there the shift
    // is 3: an auction_seat of 2 becomes 5, wraps to column 1 and adds a round, which a start seat
    // that also wraps takes away again.
    int shift = left_seat == 3 ? 3 : left_seat == 4 ? 2 : left_seat == 1 ? 1 : 0;
    int seat = s.auction_seat + shift, round = s.auction_round,
        start = s.auction_start_seat + shift;
    if (seat > 4) {
        round++;
        seat -= 4;
    }
    if (start > 4)
        round--;
    int recorded = s.auction_style;
    if (left_seat != 2) {
        int k = filled_cells(s, recorded) + shift;
        if (k > 4)
            recorded++;
        if (start > 4)
            recorded--;
    }
    bool pictures = s.pictures == 1;
    if (s.phase == 3 || s.anim_suit > 0 || s.text_pane_on || s.document_mode == 1) {
        g.rows = 1 + recorded;
    } else {
        // Can add a row early: in phase 1, column 4 gives 5 and opens the next round's row.
        if (seat + 2 - s.phase > 4)
            round++;
        g.rows = 1 + round;
    }

    // Box sides: centred on the table before the play, else the right panel.
    const bool big = s.big_cards != 0;
    int left, right;
    if (pictures && s.anim_busy <= 0 && tbl_rotation_mode(s) <= 0 && s.document_mode != 1 &&
        !(s.has_text && s.bubble_prompt)) {
        left = (int)(s.client_width * 0.3 + 9);
        right = (int)(s.client_width * 0.7 - 8);
        g.row_height = (int)(TBL_TEXT_SIZE_1 * 1.1);
        if (big) {
            left += 20;
            right -= 20;
        }
    } else {
        left = s.right_pane_x - 1;
        right = s.client_width;
        g.row_height = TBL_TEXT_SIZE_2 + (s.wide && (s.big_deal == 1 || big) ? 4 : 0);
    }
    g.col_width = (right - left) / 4;
    g.other_rows = s.other_auction_rounds;

    int played = s.trick_number + s.trick_position;
    int shown = 9;
    if (s.online == 1 && s.lobby_view == -4 && s.big_deal != 1 && pictures && played < 3)
        shown = 6;
    int top, height;
    if (pictures && !s.text_pane_on && s.document_mode != 1 && s.anim_suit <= 0 && played <= 2 &&
        s.anim_busy <= 0) {
        int n = std::min(g.rows, shown + 1);
        height = n * g.row_height;
        int area = s.client_height - 2 * s.toolbar_height;
        if (s.big_deal != 1 || s.has_text || s.bubble_prompt)
            area = s.board_bottom;
        // Later matches replace earlier ones, so the order of these tests decides which area the
        // box is centred in.
        if (s.wide && !s.bubble_prompt && (s.online != 1 || s.big_deal == 1))
            area = tbl_board_height(s) + 1;
        if (s.maximized && s.big_deal == 1 && !s.bubble_prompt)
            area = tbl_board_height(s) + 1;
        if (s.lobby_view == -4 && s.big_deal == 1)
            area = tbl_board_height(s) + 1;
        top = (area - height) / 2;
    } else {
        shown = 5;
        int extra = 0;
        if (s.big_deal == 1 && !s.has_text && !s.bubble_prompt) {
            if (pictures)
                shown = 10;
            else {
                shown = 7;
                extra = 2;
            }
        } else if (s.big_deal != 1 && pictures) {
            shown = 6;
        }
        // The heading row is not counted in shown, so at most shown + 1 rows fit. For small cards
        // the heading takes card_height - 74 pixels, not a full row_height.
        int m = std::min(shown, g.rows - 1);
        height = big ? m * g.row_height + g.row_height + extra
                     : m * g.row_height + extra + s.card_height - 74;
        top = 0;
    }
    g.box = {left, top, right, top + height - 1};
    g.rows_shown = shown;
    // first_row is read as well as written, so the caller must set it beforehand. With 12 rows, 5
    // shown and first_row 9, it is pulled back to 7 so the last rows fill the box.
    if (g.first_row + shown > g.rows && g.first_row > 1)
        g.first_row = std::max(1, g.rows - shown);
}

// Tricks count from 1. Sides follow the current turning of the table, so the answer for the same
// trick can change when the seats turn.
int tbl_is_side_player(const TblLayoutState &s, int trick)
{
    if (trick < 1 || trick > 13)
        return 0;
    int winner = s.trick_winners[trick - 1];
    return winner != tbl_slot_to_seat(s, 1) && winner != tbl_slot_to_seat(s, 3);
}

int tbl_resort_due(int changed, unsigned now_ms, unsigned last_ms, int lobby_view)
{
    unsigned interval = lobby_view == 1 ? 1000u : 5000u;
    // Unsigned subtraction stays correct when the millisecond counter wraps: last 0xFFFFFF00 and
    // now 0x100 give 512. The interval must be exceeded, not just reached.
    return changed && now_ms - last_ms > interval;
}
