// The table's information panel without windows (see paint_info_panel_rules.h).
#include "paint/paint_info_panel_rules.h"

#include <cstdio>
#include <cstring>

namespace {

const char *or_empty(const char *text) { return text ? text : ""; }
bool empty(const char *text) { return !text || !text[0]; }

// These conditions are a subset of those in paint_info_panel_rated, so a change to which tables
// count for the rating has to be made in both.
bool rating_line_allowed(const InfoPanelState &s)
{
    return s.broadcast_operator != 1 && (s.table_kind != 4 || s.table_scoring_on == 1) &&
           s.table_kind != 7 && s.table_kind != 8 && !s.in_tourney && !s.money_room;
}

// Seats 1 and 3 read the North-South count; any other value, including 0, reads the East-West one.
int declarer_side_tricks(const InfoPanelState &s)
{
    return s.declarer == 1 || s.declarer == 3 ? s.ns_tricks : s.ew_tricks;
}

// The bytes of the titles in their own code pages: Western 1252 for the
// Latin ones, Greek 1253, Shift-JIS, GB2312. Kept as numbers so that no
// compiler's idea of the source's character set can change them.
const unsigned char k_danish[] = {'D', 'i', 'n', ' ', 's', 'p', 'i', 'l', 'f', 0xF8, 'r', 'i', 'n', 'g', ':', 0};
const unsigned char k_german[] = {'I', 'h', 'r', 'e', ' ', 'S', 'p', 'i', 'e', 'l', 'd', 'u', 'r', 'c',
                                  'h', 'f', 0xFC, 'h', 'r', 'u', 'n', 'g', ':', 0};
const unsigned char k_italian[] = {'L', 'a', ' ', 't', 'u', 'a', ' ', 'a', 'b', 'i', 'l', 'i', 't', 0xE0, ':', 0};
const unsigned char k_norwegian[] = {'R', 'e', 's', 'u', 'l', 't', 'a', 't', ' ', 'p',
                                     0xE5, ' ', 's', 'p', 'i', 'l', 'l', 'e', 't', 0};
const unsigned char k_greek[] = {0xD4, 0xEF, ' ', 0xE5, 0xF0, 0xDF, 0xF0, 0xE5, 0xE4, 0xFC, ' ', 0xF3, 0xE1, 0xF2, ':', 0};
const unsigned char k_japanese[] = {0x95, 0x5D, 0x89, 0xBF, 0};
const unsigned char k_chinese[] = {0xC4, 0xE3, 0xB5, 0xC4, 0xBC, 0xB6, 0xB1, 0xF0, 0};

// Indexed directly by the interface language number, so the order of the entries must not change.
// Entry 0 only fills the unused place; the casts work because each byte array ends in 0.
const char *const k_rating_titles[14] = {
    "",
    (const char *)k_danish,
    "Uw rating:",
    "Your Rating:",
    "Votre cote:",
    (const char *)k_german,
    (const char *)k_italian,
    "Su Puntaje:",
    (const char *)k_norwegian,
    "Ditt betyg:",
    (const char *)k_greek,
    "Nivelul tau:",
    (const char *)k_japanese,
    (const char *)k_chinese,
};

InfoPanelLine text_line(InfoPanelSource source, const char *text)
{
    InfoPanelLine line;
    line.source = source;
    line.text = or_empty(text);
    return line;
}

// An arg of -1 means the text takes no number. 0 is a real argument, since line_text inserts every
// key_arg from 0 up.
InfoPanelLine key_line(const char *key, int arg = -1)
{
    InfoPanelLine line;
    line.source = PANEL_TEXT_KEY;
    line.key = key;
    line.key_arg = arg;
    return line;
}

// Step 8: the line before the overrides.
InfoPanelLine base_line(const InfoPanelState &s, const InfoPanelTexts &t, int n, int i)
{
    if (s.hand_end_state == -2) {
        if (i == 1)
            return text_line(PANEL_TEXT_RATING_TITLE, paint_info_panel_rating_title(s.ui_language));
        if (i == 2)
            return text_line(PANEL_TEXT_CAPTION, t.caption);
        if (i == 3)
            return text_line(PANEL_TEXT_RATING_FIELD2, t.rating_field2);
        return text_line(PANEL_TEXT_RATING_FIELD3, t.rating_field3);
    }
    const bool complete = s.trick_position == 5;
    if (i == 1 && complete && (n > 1 || s.hand_end_state == 0))
        return text_line(PANEL_TEXT_CAPTION, t.caption);
    // The claim sits directly below the notice, and a caption pushes both down by one: notice 1
    // and claim 2 without it, notice 2 and claim 3 with it. The end text gets whatever line is
    // left.
    if ((s.claim_state == 1 || s.claim_state == 2) && ((!complete && i == 2) || (complete && i == 3)))
        return text_line(PANEL_TEXT_CLAIM, t.claim);
    if ((complete && i == 2) || (!complete && i == 1)) {
        InfoPanelLine line = text_line(PANEL_TEXT_NOTICE, t.notice);
        // At trick 14 all thirteen tricks have been played, so the declaring side's count is final
        // and can be scored.
        if (s.trick_number == 14 && s.trick_position == 1 && s.table_kind != 3) {
            line.score = 1;
            line.score_tricks = declarer_side_tricks(s);
        }
        return line;
    }
    return text_line(PANEL_TEXT_END, t.end);
}

} // namespace

// The pause timer is a precondition for everything else. Claim states 1 and 2 do not open the
// panel by themselves; they just add a line to one shown for another reason.
bool paint_info_panel_shown(const InfoPanelState &s)
{
    if (s.pause_on <= 0)
        return false;
    return s.trick_position == 5 || s.hand_end_state < 0 || s.claim_state >= 3 || s.undo_state >= 1 ||
           s.redeal_state >= 1;
}

// Both paint_info_panel_lines and paint_info_panel_line ask this, so the extra line counted there
// is the one filled here with the rating text. The redeal state must be exactly -1, not merely
// below 1.
bool paint_info_panel_rated(const InfoPanelState &s)
{
    const bool board_over = s.claim_state == 4 || (s.deal_phase == 3 && s.contract_tricks < 7) ||
                            s.trick_number == 14;
    return s.broadcast_operator != 1 && s.table_kind != 100 && s.lobby_view == -4 && s.online == 1 &&
           s.redeal_state == -1 && !s.money_room && board_over && s.table_kind != 7 && s.table_kind != 8 &&
           !s.in_tourney && (s.table_kind != 4 || s.table_scoring_on == 1);
}

// Order matters: the first steps add lines, the claim, undo and redeal steps replace the count,
// and the rubber and rating lines are added on top of whichever count won. A finished trick 14
// with hand end state -1, an end text, a rubber text and a rated board, but no claim, undo or
// redeal, gives 1 + 1 + 1 + 1 + 1 = 5.
int paint_info_panel_lines(const InfoPanelState &s, const InfoPanelTexts &t)
{
    int n = s.trick_position == 5 && s.trick_number >= 1 ? 1 : 0;
    if (s.hand_end_state < 0) {
        n++;
        if (!empty(t.end) && s.document_mode != 1)
            n++;
        if (s.claim_state == 1 || s.claim_state == 2)
            n++;
    }
    if (s.hand_end_state == -2)
        n++;
    if (s.claim_state == 3)
        n = 1;
    if (s.claim_state == 4)
        n = empty(t.claim) ? 2 : 3;
    if (s.claim_state == 5)
        n = 1;
    if (s.undo_state >= 1)
        n = 1;
    if (s.redeal_state >= 1)
        n = 1;
    if (!empty(t.rubber))
        n++;
    if (paint_info_panel_rated(s))
        n++;
    return n;
}

InfoPanelBox paint_info_panel_box(int n, int width, int bottom, int hand_left, int pitch)
{
    InfoPanelBox b;
    b.bottom = bottom;
    b.top = bottom - (n + 1) * pitch;
    const int pw = (width - 20) / 3;
    b.left = (hand_left - pw) / 2;
    b.right = b.left + pw;
    // The squares step 20 pixels round the band: its perimeter is made a
    // multiple of 20 by raising the top.
    int p = 2 * (b.bottom - b.top) + 2 * (b.right - b.left);
    // The second modulo keeps the remainder in 0 to 9 even if a very narrow paint width makes the
    // perimeter negative.
    const int rest = ((p % 10) + 10) % 10;
    // Raising the top by one pixel adds two to the perimeter, hence the halving; the perimeter is
    // even, so nothing is lost. With n 3, width 1020, bottom 600, hand_left 400 and pitch 22, the
    // perimeter is 842: the top rises 4 to 508, giving 850, then 5 more to 503, giving 860, or 43
    // steps of 20.
    b.top -= (10 - rest) / 2;
    p = 2 * (b.bottom - b.top) + 2 * (b.right - b.left);
    if ((p / 10) % 2 != 0)
        b.top -= 5;
    return b;
}

// Walks clockwise from the top left corner, placing a 10 pixel square every 20 pixels. Phase 1
// starts half a step further on, so switching phases makes the squares appear to move.
int paint_info_panel_squares(const InfoPanelBox &box, int phase, InfoPanelRect *out, int max)
{
    const int left = box.left, top = box.top, right = box.right, bottom = box.bottom;
    int x = phase == 1 ? left + 10 : left, y = top, side = 0;
    // In the other phases a box from paint_info_panel_box brings the walk back exactly onto the
    // starting corner; stopping 10 pixels lower avoids drawing that square twice.
    const int stop = top + (phase != 1 ? 10 : 0);
    int count = 0;
    // Each side moves one way only, so the walk ends; the bound keeps a
    // degenerate panel from writing past the caller's table.
    while (count < max && count < PAINT_PANEL_MAX_SQUARES) {
        InfoPanelRect r = {x, y, x + 10, y + 10};
        // Each square grows one pixel towards the inside of the panel, which covers the outline of
        // the inner rectangle that paint_info_panel has drawn before.
        if (side == 0)
            r.bottom++;
        else if (side == 1)
            r.left--;
        else if (side == 2)
            r.top--;
        else
            r.right++;
        // A null out still yields the count.
        if (out)
            out[count] = r;
        count++;
        if (side == 0) {
            x += 20;
            // The distance by which a step overshoots a corner is carried onto the next side,
            // keeping the spacing even. With right 366, a step to x 373 ends 17 past the edge, so
            // the next square starts 17 below the top.
            if (x + 10 > right) {
                y = top + (x + 10 - right);
                x = right - 10;
                side = 1;
            }
        } else if (side == 1) {
            y += 20;
            if (y + 10 > bottom) {
                x = right - 10 - (y + 10 - bottom);
                y = bottom - 10;
                side = 2;
            }
        } else if (side == 2) {
            x -= 20;
            if (x < left) {
                y = bottom - (left - (x - 10));
                x = left;
                side = 3;
            }
        } else {
            y -= 20;
            if (y < stop)
                break;
        }
    }
    return count;
}

const char *paint_info_panel_rating_title(int ui_language)
{
    if (ui_language < 1 || ui_language > 13)
        return "";
    return k_rating_titles[ui_language];
}

int paint_info_panel_claim_score_tricks(const InfoPanelState &s)
{
    const int claimed = s.claim_tricks > 0 ? s.claim_tricks : 0;
    // The partner sits two seats on: 1 pairs with 3, 2 with 4. An invalid declarer gives 0, which
    // the claimer_seat >= 1 test below keeps from matching.
    const int partner = s.declarer >= 1 && s.declarer <= 4 ? (s.declarer + 1) % 4 + 1 : 0;
    int tricks = declarer_side_tricks(s);
    if (s.claimer_seat >= 1 && (s.claimer_seat == s.declarer || s.claimer_seat == partner)) {
        tricks += claimed;
    } else {
        // When the other side claims, the declaring side gets what remains. During trick 10, four
        // tricks are undecided, so a claim of 3 leaves 1; at position 5 that trick is already
        // finished and just three remain.
        int left = 13 - s.trick_number + (s.trick_position < 5 ? 1 : 0) - claimed;
        tricks += left > 0 ? left : 0;
    }
    if (tricks < 0)
        tricks = 0;
    return tricks > 13 ? 13 : tricks;
}

// Lines count from 1, and n must come from paint_info_panel_lines for the same state and texts,
// because the rating and rubber lines are found by their distance from the end. Later blocks
// overwrite earlier ones: redeal beats undo, and the rubber line beats both.
InfoPanelLine paint_info_panel_line(const InfoPanelState &s, const InfoPanelTexts &t, int n, int i)
{
    InfoPanelLine line = base_line(s, t, n, i);
    // Only a line counted for the rating says so: a text line of the claim
    // is never given up for it.
    if (paint_info_panel_rated(s) && i == n && rating_line_allowed(s)) {
        // Table kind 4 takes AF055 whatever its deal source; kind 5 takes it from source 1000 up.
        if (s.table_kind != 5 && s.table_kind != 4)
            line = key_line("AF053");
        else if (s.table_kind == 5 && s.deal_source < 1000)
            line = key_line("AF054");
        else
            line = key_line("AF055");
    } else if (s.claim_state == 3) {
        line = key_line("AF011");
    } else if (s.claim_state == 4) {
        const bool no_notice = empty(t.notice);
        if (i == 1) {
            line = no_notice ? key_line("AF056") : text_line(PANEL_TEXT_NOTICE, t.notice);
        } else if (i == 2) {
            // One trick has a text of its own without a number; every other count, 0 included, is
            // inserted into AF040.
            if (no_notice)
                line = key_line("AF057");
            else if (s.accepted_tricks == 1)
                line = key_line("AF088");
            else
                line = key_line("AF040", s.accepted_tricks);
        } else if (i == 3) {
            line = text_line(PANEL_TEXT_CLAIM, t.claim);
            line.score = 1;
            line.score_tricks = paint_info_panel_claim_score_tricks(s);
        }
    } else if (s.claim_state == 5) {
        if (i == 1 && s.broadcast_operator != 1)
            line = key_line("AF053");
    }
    if (s.undo_state == 3)
        line = key_line("AF009");
    else if (s.undo_state == 1 || s.undo_state == 2)
        line = text_line(PANEL_TEXT_NOTICE, t.notice);
    if (s.redeal_state == 3)
        line = key_line("AF010");
    else if (s.redeal_state == 1 || s.redeal_state == 2)
        line = text_line(PANEL_TEXT_NOTICE, t.notice);
    // The rubber line is always last but one, even with no rating line below it; the last line
    // then keeps what the steps above chose.
    if (!empty(t.rubber) && i == n - 1)
        line = text_line(PANEL_TEXT_RUBBER, t.rubber);
    return line;
}

void paint_info_panel_score_text(int score, char *out, int size)
{
    if (!out || size <= 0)
        return;
    // The two leading spaces separate the score from the text before it. Minus comes from the
    // number itself, plus is added: 450 gives "  +450", 0 gives "  0".
    snprintf(out, (size_t)size, score > 0 ? "  +%i" : "  %i", score);
}

// Two limits apply: fits is the caller's check of the width in pixels, size the room in bytes. A
// 50 character line plus "  +450" and the terminator needs 57 bytes, within the painter's 64.
void paint_info_panel_append_score(char *line, int size, int score, bool fits)
{
    if (!line || size <= 0 || !fits)
        return;
    char number[16];
    paint_info_panel_score_text(score, number, sizeof number);
    const size_t used = strnlen(line, (size_t)size);
    // A cut number would show a wrong score: all of it or nothing.
    if (used + strlen(number) + 1 > (size_t)size)
        return;
    memcpy(line + used, number, strlen(number) + 1);
}
