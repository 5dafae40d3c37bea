// The card slide's window-free decisions and geometry. See
// tbl_card_anim_rules.h.
#include "table/tbl_card_anim_rules.h"

#include <cmath>

// Decides whether a card slide may run and computes its path, using only the facts and numbers
// passed in. A motion is set up once by tbl_slide_begin and then moved by tbl_slide_advance until
// that returns 1; the frame count runs the same pair without drawing. The row and limit functions
// turn layout facts into pixel positions. No state is kept between calls.
bool tbl_slide_is_trick_kind(int kind)
{
    return kind == 3 || kind == 4 || kind == 6 || kind == 8;
}

bool tbl_slide_is_sideways(int kind)
{
    return kind == 4 || kind == 8;
}

// The refusals that clear the card are tested first, so the keep verdict is reached only when none
// of them holds.
TblSlideVerdict tbl_slide_refusal(const TblSlideFacts &f)
{
    if (f.problem_layout == 1 || f.animate_cards != 1 || f.rewinding == 1 ||
        f.update_suppressed == 1 || f.replay_mode == 2 || f.pictures != 1 || f.preloading == 1)
        return TBL_SLIDE_REFUSED;
    // Kinds from 3 up skip this test, so a take-back or sweep runs even with no card set or with
    // busy raised.
    if (f.kind < 3 && (f.anim_suit == 0 || f.anim_rank == 0 || f.busy != 0))
        return TBL_SLIDE_REFUSED;
    // Watching another table's play online: nothing is drawn over its window.
    if (f.online == 1 && f.lobby_view == 4 && f.table_not_own == 1)
        return TBL_SLIDE_REFUSED_KEEP;
    return TBL_SLIDE_RUN;
}

int tbl_gather_slide_kind(int kind, int side)
{
    return side ? kind * 4 : kind * 3;
}

double tbl_slide_step_length(int kind)
{
    return tbl_slide_is_trick_kind(kind) ? 4.0 : 3.0;
}

TblSlideMotion tbl_slide_begin(int sx, int sy, int tx, int ty, double s)
{
    TblSlideMotion m;
    m.target_x = tx;
    m.target_y = ty;
    m.x = sx;
    m.y = sy;
    const double dx = std::abs(sx - tx), dy = std::abs(sy - ty);
    // Avoids dividing by dy below. A slide of zero length also lands here: its first step passes
    // the target and is clamped, so it ends after one frame.
    if (dy == 0) {
        m.step_x = s;
        m.step_y = 0;
    } else {
        const double distance = std::sqrt(dx * dx + dy * dy);
        m.step_y = s * dy / distance;
        // From (0, 0) to (30, 40) with s = 3 the distance is 50, giving step_y 2.4 and step_x 1.8.
        m.step_x = dx / dy * m.step_y;
    }
    if (tx < sx)
        m.step_x = -m.step_x;
    if (ty < sy)
        m.step_y = -m.step_y;
    return m;
}

// Past the target in the direction of travel: beyond it for a non-negative
// step, short of it for a negative one.
static bool passed(double pos, double step, int target)
{
    // The strict comparison keeps an axis with step 0 from ending a vertical slide at once.
    return step >= 0 ? pos > target : pos < target;
}

int tbl_slide_advance(TblSlideMotion &m, int *x, int *y)
{
    m.x += m.step_x;
    m.y += m.step_y;
    m.frames++;
    // One axis passing is enough, since rounding can carry either over first; the clamp then sets
    // both.
    bool last = passed(m.x, m.step_x, m.target_x) || passed(m.y, m.step_y, m.target_y) ||
                (m.x == m.target_x && m.y == m.target_y) || m.frames >= TBL_SLIDE_MAX_FRAMES;
    if (last) {
        m.x = m.target_x;
        m.y = m.target_y;
    }
    *x = (int)m.x;
    *y = (int)m.y;
    return last ? 1 : 0;
}

int tbl_slide_frame_count(int sx, int sy, int tx, int ty, double s)
{
    // From x 0 to 10 with s = 3: 3, 6, 9, then 12 clamped to 10, so 4 frames.
    TblSlideMotion m = tbl_slide_begin(sx, sy, tx, ty, s);
    int x, y;
    while (!tbl_slide_advance(m, &x, &y)) {
    }
    return m.frames;
}

int tbl_trick_row_x(int row_left, int trick, int wide)
{
    if (trick < 1)
        trick = 1;
    if (trick > 13)
        trick = 13;
    return row_left + (trick - 1) * (71 / (6 - 2 * (wide ? 1 : 0)) + 1);
}

int tbl_trick_row_bottom(const TblLayoutState &s)
{
    bool compact = tbl_compact_board(s);
    if (s.online == 1 && s.lobby_view == -4 && s.big_deal == 1)
        compact = false;
    if (s.online != 1 && s.wide)
        compact = false;
    if (compact)
        return s.board_bottom;
    if (s.maximized || s.wide)
        return tbl_board_height(s) + 1;
    return s.client_height - s.toolbar_height;
}

int tbl_slide_bottom_limit(const TblSlideLimitFacts &f)
{
    int limit;
    if (f.text_pane_on == 0 && f.big_deal == 1)
        limit = f.maximized || f.wide ? f.board_height : f.client_height - 1 - f.toolbar_height;
    else
        limit = f.board_bottom - 1;
    if (f.wide && f.online != 1)
        limit = f.board_height;
    // Taken off last so that it applies to whichever limit was chosen above. With card height 96
    // and step 74 both forms raise the limit by 20.
    if (f.trick_kind && (f.deal_list_open || f.document_mode == 1 || f.contract_tricks > 6))
        limit -= f.big_cards ? f.card_height - f.card_step - 2 : f.card_height - 76;
    return limit;
}
