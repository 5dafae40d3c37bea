/*
 * Works out small decisions for the lobby, layout and training commands from the numbers passed
 * in, and hands them back as values. Nothing is stored here: the guard's time stamp, the list
 * position and the navigation pairs all live with the caller. The functions do not call one
 * another. The training move is the one that reaches outside, through a callback that builds a
 * level's list, so after a change of level the last list built is the one its result refers to.
 */
#include "table/tbl_view_rules.h"

bool tbl_layout_switch_allowed(double now, double *last)
{
    // The stamp moves on a refusal too, so quick repeats keep extending the wait: after a switch
    // at 0.0, tries at 0.6 and 1.2 are both refused.
    const bool allowed = now - *last >= 1.0;
    *last = now;
    return allowed;
}

TblRect tbl_wide_normal_rect(TblRect old_rect, int screen_width, int width, int height, int caption,
                             int toolbar)
{
    TblRect r = old_rect;
    // On a screen 1024 wide, a window 800 wide at left 300 moves to 224; one 1100 wide would land
    // at -76 and is set to 0 below.
    if (r.left + width > screen_width)
        r.left = screen_width - width;
    // A window wider than the screen starts at its left edge.
    if (r.left < 0)
        r.left = 0;
    r.right = r.left + width;
    r.bottom = r.top + caption + height + toolbar;
    return r;
}

bool tbl_wide_has_maximize_box(int screen_height, int wide)
{
    // wide is a factor here and must be 0 or 1. A screen of exactly the limit gets no box.
    return screen_height > 600 + 168 * wide;
}

TblFontChoice tbl_font_choice(int command, int ui_language, const char *japanese_face)
{
    const bool japanese = ui_language == 12;
    // Replacing the command first gives font -1 and Arial, which remains the face when no Japanese
    // one is supplied.
    if (japanese)
        command = 1112;
    TblFontChoice c;
    c.font = command == 1112 ? -1 : command == 1147 ? 2 : 1;
    c.face = c.font == 1 ? "Times New Roman" : c.font == -1 ? "Arial" : "Verdana";
    if (japanese && japanese_face && japanese_face[0])
        c.face = japanese_face;
    return c;
}

TblTrainingPlace tbl_training_move(TblTrainingPlace place, int count, bool next,
                                   int (*build)(int level, void *context), void *context)
{
    TblTrainingPlace p = place;
    if (next) {
        // A position of -1 fails this test and the one for moving back, so a move with no current
        // deal goes straight to another level.
        if (p.position >= 0 && p.position < count - 1) {
            p.position++;
            return p;
        }
        if (p.level >= 5)
            return p;
    } else {
        if (p.position > 0) {
            p.position--;
            return p;
        }
        if (p.level <= 1)
            return p;
    }
    // Level by level, round the five, until a list has deals or the start
    // level is reached again.
    const int start = p.level;
    int built = 0;
    do {
        // From level 3 going forward with 4 and 5 empty, the search tries 4, 5 and then 1. If the
        // others are empty too, the start level itself is built again, which ends the loop.
        p.level = next ? (p.level == 5 ? 1 : p.level + 1) : (p.level == 1 ? 5 : p.level - 1);
        built = build ? build(p.level, context) : 0;
    } while (built <= 0 && p.level != start);
    // An empty list has no last deal: its position is its first.
    p.position = next || built <= 0 ? 0 : built - 1;
    return p;
}

int tbl_dummy_suit_count(const int owners[5][15], int dummy_seat)
{
    if (dummy_seat < 1 || dummy_seat > 4)
        return 0;
    int suits = 0;
    // Played cards are negated, so both signs count; the first match ends the suit, which is
    // counted once however many cards it has.
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (owners[suit][rank] == dummy_seat || owners[suit][rank] == -dummy_seat) {
                suits++;
                break;
            }
    return suits;
}

int tbl_deal_open_nav(int document_mode, int trick_number, int trick_position,
                      TblNavSetting out[8])
{
    int n = 0;
    out[n++] = {6, 0};
    out[n++] = {7, 0};
    if (document_mode == 1) {
        // Trick 1 at position 2 gives 0; trick 1 at position 3, or any later trick, gives 1. With
        // these two pairs the result is 7 entries, otherwise 5.
        const int past = trick_number > 1 || trick_position > 2;
        out[n++] = {0, past};
        out[n++] = {1, past};
    }
    out[n++] = {4, 1};
    out[n++] = {3, 0};
    out[n++] = {2, 0};
    return n;
}
