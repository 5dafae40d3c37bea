// The bidding box's window-free rules. See tbl_bidbox.h.
#include "table/rules/tbl_bidbox.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"

// Decides which calls are open, lays out the bidding box's cells and turns mouse input into a
// call. The layout stores the rectangles, tracking marks the armed cell and the one under the
// mouse, and a click inside the armed cell writes the call being entered. All of them share the
// cell codes 1 pass, 2 double or redouble, 3 alert, 10 + level and 20 + strain. Strains run from 0
// notrump to 4 clubs, so a lower number ranks higher. The layout must run first, because the
// strain row is placed again from its stored origin.
int tbl_lowest_offered_level()
{
    if (g_tbl_last_bid_level < 1)
        return 1;
    // Nothing outranks notrump at its own level: after 3 notrump the lowest level is 4, while
    // after 3 of strain 2 it is still 3. After 7 notrump the result is 8, and loops up to 7 then
    // offer nothing.
    return g_tbl_last_bid_level + (g_tbl_last_bid_strain == 0 ? 1 : 0);
}

int tbl_bid_offered(int level, int strain)
{
    if (level < 1 || level > 7 || strain < 0 || strain > 4)
        return 0;
    if (g_tbl_last_bid_level < 1 || level > g_tbl_last_bid_level)
        return 1;
    // At the level of the last bid only lower strain numbers outrank it: over strain 2, strains 1
    // and 0 are offered.
    return level == g_tbl_last_bid_level && strain < g_tbl_last_bid_strain;
}

// Who made the last bid, seen from the seat on turn: 1 its own side, 2 the
// opponents, 0 no double or redouble at all (no bid, a seat outside 1-4, or
// an online table of kind 6).
static int last_bidder_side()
{
    if (g_net_online == 1 && g_net_table_kind == 6)
        return 0;
    int bidder = g_deal_last_bidder, turn = g_prob_seat_on_turn;
    if (bidder < 1 || bidder > 4 || turn < 1 || turn > 4)
        return 0;
    return (bidder == turn || bidder == tbl_partner_seat(turn)) ? 1 : 2;
}

int tbl_can_double()
{
    // Needs an opposing bid that is still undoubled. Redoubling needs the own side's bid and
    // doubling at 2, so the two are never open together and can share one button.
    return last_bidder_side() == 2 && g_res_contract_doubling == 0;
}

int tbl_can_redouble()
{
    return last_bidder_side() == 1 && g_res_contract_doubling == 2;
}

// Works in place and keeps the length, so a byte count taken before the call stays right. Null is
// accepted.
void tbl_clean_explanation(char *text)
{
    for (; text && *text; text++)
        if (*text == '|')
            *text = ' ';
}

int tbl_format_call_message(char *out, int size, int level, int strain, int alert,
                            const char *explanation)
{
    // Level 0 carries the calls that are not bids: strain 1 pass, 2 double, 3 redouble.
    bool call = (level == 0 && strain >= 1 && strain <= 3)
                || (level >= 1 && level <= 7 && strain >= 0 && strain <= 4);
    // Five bytes are the four leading ones and the NUL, the message with an empty explanation.
    if (!call || !out || size < 5)
        return 0;
    out[0] = 7;
    // One byte carries both level and alert: level 3 gives 4, or 14 when alerted. Adding 1 here
    // and to the strain keeps a zero byte out of the message before its end.
    out[1] = 1;
    out[2] = (char)(level + 1 + (alert ? 10 : 0));
    out[3] = (char)(strain + 1);
    // The explanation edit holds at most 49 bytes; a longer text from
    // elsewhere is cut the same way.
    size_t n = explanation ? strnlen(explanation, 49) : 0;
    if (n > (size_t)size - 5)
        n = (size_t)size - 5;
    // memcpy needs a valid pointer even for zero bytes, hence the empty string for a null
    // explanation.
    memcpy(out + 4, explanation ? explanation : "", n);
    out[4 + n] = 0;
    tbl_clean_explanation(out + 4);
    // The length counts the NUL, unlike the one tbl_format_insufficient_bid returns.
    return (int)n + 5;
}

int tbl_format_insufficient_bid(char *out, int size, int new_rank, int last_rank,
                                int last_level, const char *movie_text)
{
    if (!out || size < 1)
        return 0;
    // %.*s bounds the movie text (up to 500,000 bytes) to what is left.
    int head = snprintf(out, (size_t)size, "Insufficient bid! %i %i %i ", new_rank, last_rank,
                        last_level);
    // snprintf returns the length it wanted, so a head that reaches size was cut to size - 1
    // characters, and no room is left for the movie text.
    if (head < 0 || head >= size)
        return head < 0 ? 0 : size - 1;
    int room = size - 1 - head;
    int n = snprintf(out + head, (size_t)(size - head), "%.*s", room, movie_text ? movie_text : "");
    return head + (n < 0 ? 0 : (n > room ? room : n));
}

int g_tbl_passed_out;
// The part of the call set by a click in the box, -1 for none; tbl_bidbox_call_formed checks it
// beside the call being entered.
int g_tbl_bidbox_click_level = -1, g_tbl_bidbox_click_strain = -1;
// Hover holds the code of the armed cell and pressed that of the cell under the mouse; 0 means
// none.
int g_tbl_bidbox_hover, g_tbl_bidbox_pressed, g_tbl_bidbox_from_move;
int g_tbl_bidbox_cell_width, g_tbl_bidbox_cell_height;
TblRect g_tbl_bidbox_pass_rect, g_tbl_bidbox_double_rect, g_tbl_bidbox_alert_rect;
TblRect g_tbl_bidbox_level_rects[8];
TblRect g_tbl_bidbox_strain_rects[5];
TblRect g_tbl_bidbox_strain_row_rect;

namespace {

// The box's origin, cell size and words, kept for the strain row, which
// follows the level being entered.
struct BidboxPlace {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    bool laid_out = false;
};
BidboxPlace g_place;

const TblRect k_no_level = {0, -1, 0, -2};   // holds no point
const TblRect k_no_button = {0, 0, 0, -1};

// With a last bid of 2 in strain 3, level 2 starts at strain 2. Other levels offer all five
// strains, from 4 down.
int highest_strain_at(int level)
{
    if (g_tbl_last_bid_level >= 1 && g_tbl_last_bid_strain > 0 && level == g_tbl_last_bid_level)
        return g_tbl_last_bid_strain - 1;
    return 4;
}

// The strain row under the levels, only while a level is being entered:
// from clubs (or the highest strain offered at that level) at the left down
// to notrump.
void place_strains()
{
    for (TblRect &r : g_tbl_bidbox_strain_rects)
        r = k_no_level;
    g_tbl_bidbox_strain_row_rect = k_no_level;
    const int level = g_lesson_call_level;
    if (!g_place.laid_out || level < 1 || level > 7)
        return;
    // Rows and cells overlap by one pixel to share a border. The level row starts at y0 + h - 1,
    // so this one starts at y0 + 2h - 2, and cells step by w - 1.
    const int w = g_place.w, h = g_place.h, top = g_place.y0 + 2 * h - 2;
    g_tbl_bidbox_strain_row_rect = TblRect{g_place.x0, top, g_place.x0 + 5 * (w - 1) + 1, top + h};
    const int hi = highest_strain_at(level);
    // The lowest-ranking strain offered always stands at the left edge. With hi = 2, strain 2 is
    // at x0 and notrump at x0 + 2(w - 1).
    for (int strain = hi, x = g_place.x0; strain >= 0; strain--, x += w - 1)
        g_tbl_bidbox_strain_rects[strain] = TblRect{x, top, x + w, top + h};
}

} // namespace

void tbl_layout_bidding_box(int x0, int y0, int w, int h, const TblBidboxWords &words)
{
    g_tbl_bidbox_cell_width = w;
    g_tbl_bidbox_cell_height = h;
    g_place = BidboxPlace{x0, y0, w, h, true};
    const int lowest = tbl_lowest_offered_level();
    const int level_top = y0 + h - 1;
    for (int level = 0; level < 8; level++) {
        g_tbl_bidbox_level_rects[level] = k_no_level;
        if (level >= lowest && level >= 1) {
            // The lowest offered level takes the left edge and the rest follow: with lowest 3,
            // level 5 starts at x0 + 2(w - 1).
            const int left = x0 + (level - lowest) * (w - 1);
            g_tbl_bidbox_level_rects[level] = TblRect{left, level_top, left + w, level_top + h};
        }
    }
    // Cleared first, so a button that is not shown this time cannot be hit at its former place.
    g_tbl_bidbox_pass_rect = g_tbl_bidbox_double_rect = g_tbl_bidbox_alert_rect = k_no_button;
    // Without a pass button the double button moves to the left edge; with one it overlaps the
    // pass button's right border by a pixel.
    int right = x0;
    if (words.pass_shown) {
        const int pw = words.pass_width > w ? words.pass_width : w;
        g_tbl_bidbox_pass_rect = TblRect{x0, y0, x0 + pw, y0 + h};
        right = x0 + pw - 1;
    }
    if (tbl_can_double() || tbl_can_redouble()) {
        const int dw = words.double_width > w ? words.double_width : w;
        g_tbl_bidbox_double_rect = TblRect{right, y0, right + dw, y0 + h};
    }
    if (words.alert_shown) {
        // The alert button's bottom comes to y0 + 1 either way, sharing a line with the row below;
        // the extra pixel only raises its top.
        const int extra = words.big_deal ? 0 : 1;
        const int top = y0 - h + 1 - extra;
        const int aw = words.alert_width > 0 ? words.alert_width : w;
        g_tbl_bidbox_alert_rect = TblRect{x0, top, x0 + aw, top + h + extra};
    }
    place_strains();
}

TblRect tbl_bidbox_bounds()
{
    // Built from the shown cells, so the bounds grow when a strain row appears. With no cells the
    // result is all zeros.
    TblBidboxCell cells[TBL_BIDBOX_MAX_CELLS];
    const int n = tbl_bidbox_shown_cells(cells, TBL_BIDBOX_MAX_CELLS);
    TblRect b = {0, 0, 0, 0};
    for (int i = 0; i < n; i++) {
        const TblRect &r = cells[i].rect;
        // The first cell seeds the bounds; starting from zeros would stretch them to the window's
        // origin.
        if (i == 0) {
            b = r;
            continue;
        }
        b.left = r.left < b.left ? r.left : b.left;
        b.top = r.top < b.top ? r.top : b.top;
        b.right = r.right > b.right ? r.right : b.right;
        b.bottom = r.bottom > b.bottom ? r.bottom : b.bottom;
    }
    return b;
}

void tbl_reset_bidding_box()
{
    // -1 rather than 0, because level 0 already stands for pass, double and redouble.
    g_lesson_call_level = g_lesson_call_strain = -1;
    g_tbl_bidbox_click_level = g_tbl_bidbox_click_strain = -1;
    g_tbl_bidbox_hover = g_tbl_bidbox_pressed = 0;
    g_tbl_call_alert = 0;
    g_tbl_bidbox_open = 1;
    // With no level entered this empties the strain rectangles left from the last call.
    place_strains();
}

// Highest strain number offered at the selected level.
static int highest_strain()
{
    return highest_strain_at(g_lesson_call_level);
}

static void take_cell(int code, int tracking)
{
    if (!tracking)
        g_tbl_bidbox_hover = code;
    // Once a cell is armed, only that cell can count as pressed: with 11 armed, moving over 12
    // leaves pressed at 0. With none armed, the cell under the mouse gets the hover look.
    if (g_tbl_bidbox_hover == 0 || g_tbl_bidbox_hover == code)
        g_tbl_bidbox_pressed = code;
}

int tbl_bidbox_track(int x, int y, int tracking, int held)
{
    // The level being entered is shared with other code, so the strain row is brought up to date
    // before it is hit-tested.
    place_strains();
    // A call without tracking begins anew: it disarms the old cell, and take_cell arms the one
    // that is hit, if there is one.
    if (!tracking)
        g_tbl_bidbox_hover = 0;
    g_tbl_bidbox_pressed = 0;
    if (tbl_rect_contains(g_tbl_bidbox_pass_rect, x, y)) {
        if (tracking && held && g_lesson_call_level == 0 && g_lesson_call_strain == 1)
            return 1;
        take_cell(1, tracking);
        return 0;
    }
    if (tbl_rect_contains(g_tbl_bidbox_alert_rect, x, y)) {
        if (tracking && held)
            return 1;
        take_cell(3, tracking);
        return 0;
    }
    int dbl = tbl_can_double(), rdbl = tbl_can_redouble();
    if ((dbl || rdbl) && tbl_rect_contains(g_tbl_bidbox_double_rect, x, y)) {
        int call = dbl ? 2 : 3;
        if (tracking && held && g_lesson_call_level == 0 && g_lesson_call_strain == call)
            return 1;
        take_cell(2, tracking);
        return 0;
    }
    int lowest = tbl_lowest_offered_level();
    for (int level = lowest; level <= 7; level++)
        if (tbl_rect_contains(g_tbl_bidbox_level_rects[level], x, y)) {
            if (tracking && held && g_lesson_call_level == lowest) {
                g_lesson_call_strain = -1;
                return 1;
            }
            take_cell(10 + level, tracking);
            return 0;
        }
    // The strain already entered is skipped, so it cannot be armed again.
    if (g_lesson_call_level >= 1)
        for (int strain = highest_strain(); strain >= 0; strain--)
            if (strain != g_lesson_call_strain &&
                tbl_rect_contains(g_tbl_bidbox_strain_rects[strain], x, y)) {
                take_cell(20 + strain, tracking);
                return 0;
            }
    return 0;
}

int tbl_bidding_box_click(int x, int y)
{
    place_strains();
    int old_level = g_lesson_call_level, old_strain = g_lesson_call_strain;
    // A click counts only if the point is still inside the cell armed earlier; elsewhere it just
    // disarms and leaves the call alone.
    int armed = g_tbl_bidbox_hover;
    if (armed == 1 && tbl_rect_contains(g_tbl_bidbox_pass_rect, x, y)) {
        g_lesson_call_level = g_tbl_bidbox_click_level = 0;
        g_lesson_call_strain = g_tbl_bidbox_click_strain = 1;
    } else if (armed == 2 && tbl_rect_contains(g_tbl_bidbox_double_rect, x, y)) {
        g_lesson_call_level = g_tbl_bidbox_click_level = 0;
        g_lesson_call_strain = g_tbl_bidbox_click_strain = tbl_can_double() ? 2 : 3;
    } else if (armed == 3 && tbl_rect_contains(g_tbl_bidbox_alert_rect, x, y)) {
        g_tbl_call_alert = !g_tbl_call_alert;
        g_tbl_bidbox_hover = g_tbl_bidbox_pressed = 0;
        // Returns 1 although the call itself is unchanged, since the alert has switched over.
        return 1;
    } else if (armed >= 20 && armed <= 24 &&
               tbl_rect_contains(g_tbl_bidbox_strain_rects[armed - 20], x, y)) {
        g_lesson_call_strain = g_tbl_bidbox_click_strain = armed - 20;
    } else if (armed >= 11 && armed <= 17 &&
               tbl_rect_contains(g_tbl_bidbox_level_rects[armed - 10], x, y)) {
        g_lesson_call_level = g_tbl_bidbox_click_level = armed - 10;
        // A new level needs its own strain. The clicked strain keeps its old value: after a pass
        // and then level 2 it is still 1, and only this -1 shows that the call is incomplete.
        g_lesson_call_strain = -1;
    }
    g_tbl_bidbox_hover = g_tbl_bidbox_pressed = 0;
    place_strains();   // the strains offered at the level now entered
    // Clicking the entered level again returns 1 if that dropped a strain, and 0 if none was
    // entered.
    return g_lesson_call_level != old_level || g_lesson_call_strain != old_strain;
}

namespace {

// Chosen when it is the call being entered or both armed and under the
// mouse; the hover look when only one of the two holds.
int cell_look(int code, bool entered)
{
    const bool armed = g_tbl_bidbox_hover == code, pressed = g_tbl_bidbox_pressed == code;
    if (entered || (armed && pressed))
        return TBL_LOOK_CHOSEN;
    return armed || pressed ? TBL_LOOK_HOVER : TBL_LOOK_OWN;
}

bool add_cell(TblBidboxCell *out, int max, int &n, const TblRect &rect, int code, int level,
              int strain, bool entered)
{
    // Unplaced buttons have empty rectangles, so this test is what keeps them off the list.
    if (n >= max || rect.right <= rect.left || rect.bottom <= rect.top)
        return false;
    out[n++] = TblBidboxCell{rect, code, level, strain, cell_look(code, entered)};
    return true;
}

} // namespace

int tbl_bidbox_shown_cells(TblBidboxCell *out, int max)
{
    int n = 0;
    if (!out || max <= 0)
        return 0;
    place_strains();
    const int lv = g_lesson_call_level, st = g_lesson_call_strain;
    add_cell(out, max, n, g_tbl_bidbox_pass_rect, 1, 0, 1, lv == 0 && st == 1);
    if (tbl_can_double())
        add_cell(out, max, n, g_tbl_bidbox_double_rect, 2, 0, 2, lv == 0 && st == 2);
    else if (tbl_can_redouble())
        add_cell(out, max, n, g_tbl_bidbox_double_rect, 2, 0, 3, lv == 0 && st == 3);
    // Level and strain are -1 because the alert is no call, and it never counts as entered.
    add_cell(out, max, n, g_tbl_bidbox_alert_rect, 3, -1, -1, false);
    for (int level = tbl_lowest_offered_level(); level <= 7; level++)
        add_cell(out, max, n, g_tbl_bidbox_level_rects[level], 10 + level, level, -1,
                 level == lv);
    if (lv >= 1)
        for (int strain = highest_strain(); strain >= 0; strain--)
            add_cell(out, max, n, g_tbl_bidbox_strain_rects[strain], 20 + strain, lv, strain,
                     strain == st);
    return n;
}

int tbl_bidbox_call_formed()
{
    // Both pairs must be complete, so a call set by other code without clicks does not count, nor
    // does a level still waiting for its strain.
    return g_tbl_bidbox_click_level >= 0 && g_tbl_bidbox_click_strain >= 0
           && g_lesson_call_level >= 0 && g_lesson_call_strain >= 0;
}
