// The pages of the big team tournament display as things to draw: the
// frame, the header band with the event's title and the page heading, and
// the standings, match-list and board-view bodies. Window-free: the painter
// (tourney/win/trn_btt_paint_win.cpp) draws the list it gets.
#include "tourney/trn_btt_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/rules_score.h"

namespace {

// Turns the state of the tournament display into a list of draw items; nothing is drawn here.
// trn_btt_page_layout starts a Page with the background and frame, adds the header band and then
// one body: the board view when a board is chosen, else the standings or the match list by phase.
// The bodies walk linked rows or matches from a global first pointer and append items in painting
// order. Widths come from the painter's measure callback, because columns are fitted to the texts
// they hold. The board view also writes a global, the last match it showed.
const unsigned k_black = 0x000000, k_yellow = 0x20E0E0; // RGB(224, 224, 32)
const unsigned k_band = 0xCF3030, k_band_dark = 0x804040; // RGB(48, 48, 207), RGB(64, 64, 128)
const unsigned k_red = 0x0000FF;
const int k_body = BTT_DISPLAY_BOTTOM - BTT_BAND_BOTTOM; // 439

struct Page {
    const BttPaintFacts &f;
    std::vector<BttDrawItem> items;

    // Without a measure callback each character counts 8 pixels, so a text of 3 is 24 wide.
    int measure(const std::string &text, int font) const
    {
        return f.measure ? f.measure(text.c_str(), font, f.context) : (int)text.size() * 8;
    }
    void text(const std::string &t, int l, int top, int r, int bottom, int font, unsigned format,
              unsigned colour = k_black)
    {
        BttDrawItem d;
        d.kind = BttDrawItem::TEXT;
        d.left = l, d.top = top, d.right = r, d.bottom = bottom;
        d.text = t;
        d.font = font;
        d.format = format;
        d.colour = colour;
        items.push_back(d);
    }
    // A suit is a text item with an empty text and its strain in value, set on the item that
    // text() has just appended.
    void suit(int strain, int l, int top, int r, int bottom)
    {
        text("", l, top, r, bottom, BTT_FONT_SUIT, BTT_ALIGN_LEFT, strain == 2 || strain == 3 ? k_red : k_black);
        items.back().value = strain;
    }
    void line(int x1, int y1, int x2, int y2)
    {
        BttDrawItem d;
        d.kind = BttDrawItem::LINE;
        d.left = x1, d.top = y1, d.right = x2, d.bottom = y2;
        items.push_back(d);
    }
    void flag(int country, int x, int y)
    {
        BttDrawItem d;
        d.kind = BttDrawItem::FLAG;
        d.left = x, d.top = y;
        d.value = country;
        items.push_back(d);
    }
    void fill(int l, int top, int r, int bottom, unsigned colour, int brush)
    {
        BttDrawItem d;
        d.kind = BttDrawItem::FILL;
        d.left = l, d.top = top, d.right = r, d.bottom = bottom;
        d.colour = colour;
        d.value = brush;
        items.push_back(d);
    }
};

std::string number(int value)
{
    return std::to_string(value);
}

// Changes ASCII letters only; other bytes pass unchanged whatever the locale. The text must not be
// null.
std::string upper(const char *text)
{
    std::string s = text;
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 32);
    return s;
}

// Picks heading and title for the page: a chosen board wins over the phase, and a phase counts
// only if its data pointer is set. If no case applies, both texts stay empty and the band is still
// drawn.
void header(Page &p)
{
    const int w = p.f.width;
    const BttEvent *from = nullptr;
    std::string heading;
    char buffer[200];
    if (g_trn_btt_board > 0) {
        snprintf(buffer, sizeof buffer, "Unofficial Results for Board %i", g_trn_btt_board);
        heading = buffer;
        from = g_trn_btt_board_event;
    } else if (g_trn_btt_phase == 1 && g_trn_btt_event) {
        from = g_trn_btt_event;
        snprintf(buffer, sizeof buffer, "Provisional Rankings: %s", from->subtitle);
        heading = buffer;
    } else if (g_trn_btt_phase == 2 && g_trn_btt_match_first) {
        from = g_trn_btt_match_first->event;
        snprintf(buffer, sizeof buffer, "Unofficial Scores: %s", from->subtitle);
        heading = buffer;
    } else if (g_trn_btt_phase == 3 && g_trn_btt_scoreboard) {
        from = g_trn_btt_scoreboard->event;
        snprintf(buffer, sizeof buffer, "Unofficial Results: %s", from->subtitle);
        heading = buffer;
    }
    const std::string title = from ? from->title : "";
    if (from && trn_btt_is_rr(from) && from->group[0])
        heading += " - Group " + upper(from->group);
    const bool dark = g_trn_btt_paused == 1 || g_trn_btt_dialog_open;
    p.fill(0, 0, w, BTT_BAND_BOTTOM, dark ? k_band_dark : k_band, 0);
    // Each text is placed twice, first black and then yellow 4 pixels further left and 2 higher,
    // which gives a shadow; in the other order the black would cover the yellow.
    p.text(title, 0, 5, w, BTT_BAND_BOTTOM, BTT_FONT_BANNER, BTT_ALIGN_CENTRE);
    p.text(title, -4, 3, w - 4, BTT_BAND_BOTTOM - 2, BTT_FONT_BANNER, BTT_ALIGN_CENTRE, k_yellow);
    p.text(heading, 0, 5, w, 75, BTT_FONT_CALL, BTT_ALIGN_CENTRE | BTT_ALIGN_BOTTOM);
    p.text(heading, -4, 3, w - 4, 73, BTT_FONT_CALL, BTT_ALIGN_CENTRE | BTT_ALIGN_BOTTOM, k_yellow);
    if (p.f.picture_width > 0) {
        BttDrawItem d;
        d.kind = BttDrawItem::PICTURE;
        d.value = 0;
        p.items.push_back(d);
        d.left = w - p.f.picture_width;
        d.value = 1;
        p.items.push_back(d);
    }
}

// Finds the first match of the row's event in which the team plays on either side and returns its
// boards played. No event, no such match or a negative count gives 0. Team codes are compared
// without regard to case.
int boards_of_team(const BttStandingsRow *row)
{
    for (const BttMatch *m = row->event ? row->event->matches_first : nullptr; m; m = m->next) {
        for (int side = 0; side < 2; side++) {
            const char *a = m->team_code[side], *b = row->team_code;
            // The comparison runs until both codes have ended, so a code that is only the start of
            // the other differs: AB against ABC stops at the terminator against C, before anything
            // past the end is read.
            bool same = true;
            for (; *a || *b; a++, b++)
                if (tolower((unsigned char)*a) != tolower((unsigned char)*b)) {
                    same = false;
                    break;
                }
            if (same)
                return std::max(0, m->boards_played);
        }
    }
    return 0;
}

void standings(Page &p)
{
    const int w = p.f.width;
    const BttStandingsRow *first = g_trn_btt_row_first;
    const BttEvent *e = first ? first->event : nullptr;
    int c = e ? e->standings_columns : 1, r = e ? std::max(1, e->standings_rows) : 9;
    // Two columns are kept only if the rows left do not fit in one: with 8 rows a column, 8 teams
    // give one column and 9 give two. A column count other than 2 is treated as 1.
    if (c == 2) {
        int left = 0;
        for (const BttStandingsRow *x = first; x; x = x->next)
            left++;
        if (left <= r)
            c = 1;
    }
    c = c == 2 ? 2 : 1;
    int rank_w = 0, score_w = 0;
    for (const BttStandingsRow *x = first; x; x = x->next) {
        rank_w = std::max(rank_w, p.measure(x->rank, BTT_FONT_BODY));
        score_w = std::max(score_w, p.measure(x->score, BTT_FONT_BODY));
        if (x == g_trn_btt_row_last)
            break;
    }
    const int h = k_body / std::max(r, 4);
    const int gap = p.f.wide ? 30 : 10;
    // The boards played stand after the score; a wide font pulls the score
    // in so that they end inside the column.
    int played_w = 0;
    for (const BttStandingsRow *x = first; x; x = x->next) {
        played_w = std::max(played_w, p.measure("(" + number(boards_of_team(x)) + ")", BTT_FONT_BODY));
        if (x == g_trn_btt_row_last)
            break;
    }
    const BttStandingsRow *row = first;
    for (int k = 0; k < c && row; k++) {
        const int x = c == 2 ? k * w / 2 : w / 4;
        for (int i = 0; i < r && row; i++, row = row->next) {
            const int y = BTT_BAND_BOTTOM + i * h;
            // Centres a 40-pixel line in its row and the block of rows in the body. Nine rows give
            // h = 48 and leave 439 - 432 = 7 pixels over, so ty is 4 + 3 = 7 below y.
            const int ty = y + (h - 40) / 2 + (k_body - h * r) / 2;
            // Takes the further left of a fixed position and the one that leaves room for the
            // board count. In a column from 0 to 400, not wide, with a count 40 wide, these are
            // 350 and 342, so 342 is used.
            const int score_right = std::min(x + w / 2 - 50 - (p.f.wide ? 30 : 0), x + w / 2 - 8 - gap - played_w);
            p.flag(row->flag, x + 30 + rank_w, ty);
            // The name stops short of its own score.
            const int name_right = score_right - p.measure(row->score, BTT_FONT_BODY) - 10;
            p.text(row->name, x + 105 + rank_w, ty + 5, name_right, ty + 40, BTT_FONT_BODY, BTT_ALIGN_LEFT);
            p.text(row->rank, x, ty + 5, x + 10 + rank_w, ty + 40, BTT_FONT_BODY, BTT_ALIGN_RIGHT);
            p.text(row->score, score_right - score_w - 10, ty + 5, score_right, ty + 40, BTT_FONT_BODY,
                   BTT_ALIGN_RIGHT);
            p.text("(" + number(boards_of_team(row)) + ")", score_right + gap, ty + 5,
                   std::min(score_right + gap + 80, x + w / 2 - 4), ty + 40, BTT_FONT_BODY, BTT_ALIGN_LEFT);
            // The break skips the loop's step, which would read next through the null row, and the
            // null ends the outer loop too.
            if (row == g_trn_btt_row_last) {
                row = nullptr;
                break;
            }
        }
    }
    if (c == 2)
        p.line(w / 2, BTT_BAND_BOTTOM, w / 2, BTT_DISPLAY_BOTTOM);
}

// Returns m itself if it is in the list, else the next one that is, or null; to move on, a caller
// must pass m->next.
const BttMatch *included(const BttMatch *m)
{
    while (m && !m->in_match_list)
        m = m->next;
    return m;
}

void match_list(Page &p)
{
    const int w = p.f.width;
    const BttMatch *first = g_trn_btt_match_first;
    const BttEvent *e = first ? first->event : nullptr;
    const int rows = e ? std::max(1, e->matches_rows) : 5;
    int c = e ? e->matches_columns : 1;
    const int n = 2 * rows;
    if (c == 2) {
        int left = 0;
        for (const BttMatch *x = included(first); x; x = included(x->next))
            left++;
        if (left <= rows)
            c = 1;
    }
    c = c == 2 ? 2 : 1;
    // With five rows h is 439 / 10 = 43; the texts then move down one pixel and the separators up
    // one.
    const bool five = g_trn_btt_event && g_trn_btt_event->matches_rows == 5;
    const int h = std::min(70, k_body / std::max(n, 4));
    int played_w = 0;
    for (const BttMatch *x = included(first); x; x = included(x->next)) {
        played_w = std::max(played_w, p.measure("(" + number(x->boards_played) + ")", BTT_FONT_BODY));
        if (x == g_trn_btt_match_last)
            break;
    }
    const BttMatch *m = included(first);
    for (int k = 0; k < c && m; k++) {
        const int x = c == 2 ? k * w / 2 : w / 4;
        for (int i = 0; i + 1 < n + 1 && m; i += 2, m = included(m->next)) {
            // Declared outside the side loop because the board count, placed after both teams, is
            // aligned to it.
            int score_right = 0;
            for (int side = 0; side < 2; side++) {
                const int y = BTT_BAND_BOTTOM + (i + side) * h;
                const int ty = y + (h - 40) / 2 + (five ? 1 : 0);
                const std::string score = number(atoi(m->score[side]));
                const int sw = p.measure(score, BTT_FONT_BODY);
                score_right = std::min(x + w / 2 - 60, x + w / 2 - 18 - played_w);
                p.flag(m->flag[side], x + 10, ty);
                p.text(m->team[side], x + 85, ty + 5, std::min(x + w / 2 - sw - 20, score_right - sw - 10), ty + 40,
                       BTT_FONT_BODY, BTT_ALIGN_LEFT);
                p.text(score, score_right - sw - 10, ty + 5, score_right, ty + 40, BTT_FONT_BODY, BTT_ALIGN_RIGHT);
            }
            const int y0 = BTT_BAND_BOTTOM + i * h;
            p.text("(" + number(m->boards_played) + ")", score_right + 10, y0,
                   std::min(score_right + 110, x + w / 2 - 4), y0 + 2 * h,
                   BTT_FONT_BODY, BTT_ALIGN_LEFT | BTT_ALIGN_VCENTRE);
            // The separator spans the full page, so the first column draws it for both; the last
            // row gets none. With n = 10 that is i = 8, where i + 1 equals n - 1.
            if (k == 0 && i + 1 != n - 1) {
                const int ly = y0 + 2 * h - (five ? 1 : 0);
                p.line(0, ly, w, ly);
            }
        }
    }
    if (c == 2)
        p.line(w / 2, BTT_BAND_BOTTOM, w / 2, BTT_DISPLAY_BOTTOM);
}

// One table's result of board b in the area l..r of the line top..bottom;
// other_top is the other line's top (the defenders' line). Returns the
// declarer side's score (0 for a pass).
int board_result(Page &p, const BttResult &res, int b, int l, int r, int top, int other_top, int h)
{
    // The caller passes side 0's line for a pass, and the text area reaches down over both lines
    // of the match, so the words stand centred between the teams.
    if (res.level == 0) {
        p.text("Passed out", l, top, r, top + 35 + h - 5, BTT_FONT_BODY, BTT_ALIGN_LEFT | BTT_ALIGN_VCENTRE);
        return 0;
    }
    int x = l;
    auto piece = [&](const std::string &t) {
        const int tw = p.measure(t, BTT_FONT_BODY);
        p.text(t, x, top, x + tw, top + 35, BTT_FONT_BODY, BTT_ALIGN_LEFT);
        x += tw;
    };
    if (res.strain == 0) {
        piece(number(res.level) + "NT");
    } else {
        piece(number(res.level));
        const int lift = p.f.wide ? 7 : 5;
        const int sw = p.measure("S", BTT_FONT_SUIT);
        p.suit(res.strain, x, top - lift, x + sw, top + 35 - lift);
        x += sw;
    }
    if (res.doubling)
        piece(res.doubling == 4 ? "xx" : "x");
    const char seats[] = " SWNE";
    piece(std::string(" ") + seats[res.declarer]);
    // Counts tricks against the contract: level 4 needs 10, so 11 tricks give +1 and 9 give -1,
    // whose minus sign comes with the number.
    const int over = res.tricks - res.level - 6;
    piece(over == 0 ? " =" : over > 0 ? " +" + number(over) : " " + number(over));
    const int score = trn_btt_result_score(res, b);
    const int right = x + (r - x) * 85 / 100;
    const std::string text = " " + number(std::abs(score));
    // The sign is shown by position: points won stand on the declarer's line, a penalty stands
    // without its minus on the defenders' line.
    const int on = score > 0 ? top : other_top;
    p.text(text, x, on, right, on + 35, BTT_FONT_BODY, BTT_ALIGN_RIGHT);
    return score;
}

void board_view(Page &p)
{
    const int w = p.f.width, b = g_trn_btt_board;
    // Five matches of two lines share the body: 439 / 10 = 43, and 9 pixels stay over, so the last
    // set of vertical lines below runs to the display's bottom.
    const int h = std::min(70, k_body / 10);
    for (int j = 0; j < 5; j++) {
        const int y = BTT_BAND_BOTTOM + 2 * j * h;
        const int bottom = j == 4 ? BTT_DISPLAY_BOTTOM : y + 2 * h;
        for (int per_mille : {410, 680, 950})
            p.line(w * per_mille / 1000, y, w * per_mille / 1000, bottom);
    }
    const BttMatch *m = g_trn_btt_board_first;
    for (int j = 0; j < 5 && m; j++) {
        int line_top[2];
        for (int side = 0; side < 2; side++) {
            const int y = BTT_BAND_BOTTOM + (2 * j + side) * h;
            const int ty = y + 1 + (h - 40) / 2;
            line_top[side] = ty + 5;
            const int sw = p.measure(number(atoi(m->score[side])), BTT_FONT_BODY);
            p.flag(m->flag[side], 10, ty);
            p.text(m->team[side], 85, ty + 5, std::min(w / 2 - sw - 20, w * 41 / 100 - 5), ty + 40, BTT_FONT_BODY, BTT_ALIGN_LEFT);
        }
        // The index into results is b - first_board, so the board range and the array size are
        // both checked before it is used. A match that fails the test shows only its teams.
        if (b >= m->first_board && b <= m->last_board && b - m->first_board < BTT_BOARDS) {
            // Building the page changes state here: the last match shown with this board is kept
            // in a global.
            g_trn_btt_board_last = const_cast<BttMatch *>(m);
            const int home = trn_btt_home_side(m);
            int s = 0, scored = 0;
            for (int t = 0; t < 2; t++) {
                const char *text = m->results[t][b - m->first_board];
                if (!text[0])
                    continue;
                const BttResult res = trn_btt_parse_result(text);
                if (res.level < 0)
                    continue;
                const int l = t == 0 ? w * 43 / 100 : w * 70 / 100, r = t == 0 ? w * 70 / 100 : w * 97 / 100;
                int side = 0;
                if (res.level > 0) {
                    // The home team sits North-South at the first table.
                    const bool ns = rules_side_of_seat(res.declarer) == 0;
                    const bool home_declares = t == 0 ? ns : !ns;
                    side = home_declares ? home : 1 - home;
                }
                int score = board_result(p, res, b, l, r, line_top[side], line_top[1 - side], h);
                // board_result returns the declarer's score. This turns it into the home team's,
                // and the next step into that of side 0. Example with home 0: South makes 420 at
                // the first table, +420; at the second North-South go 50 down, -50 turned to +50;
                // s is 470.
                const bool ns = res.level > 0 && rules_side_of_seat(res.declarer) == 0;
                if ((t == 0 && !ns) || (t == 1 && ns))
                    score = -score;
                if (home != 0)
                    score = -score;
                s += score;
                scored++;
            }
            if (scored == 2) {
                const int y0 = BTT_BAND_BOTTOM + 2 * j * h;
                // A difference of 0 or 10 points is worth no IMPs, so a dash is shown across both
                // lines; otherwise the IMPs stand on the line of the side that gained.
                if (std::abs(s) < 11) {
                    p.text("--", 0, y0, w - 10, y0 + 2 * h, BTT_FONT_BODY, BTT_ALIGN_RIGHT | BTT_ALIGN_VCENTRE);
                } else {
                    const int top = line_top[s > 0 ? 0 : 1];
                    p.text(number(rules_imp_scale(std::abs(s))), 0, top, w - 10, top + 35, BTT_FONT_BODY,
                           BTT_ALIGN_RIGHT);
                }
            }
        }
        // Moves on to the next match with a result for this board, so later matches without one
        // take no row.
        const BttMatch *next = m->next;
        while (next && !trn_btt_has_result(next, b))
            next = next->next;
        m = next;
    }
}

} // namespace

std::vector<BttDrawItem> trn_btt_page_layout(const BttPaintFacts &f)
{
    Page p{f, {}};
    p.fill(0, 0, f.width, BTT_DISPLAY_BOTTOM, 0xE0E0E0, 1);
    BttDrawItem frame;
    frame.kind = BttDrawItem::FRAME;
    frame.right = f.width;
    frame.bottom = BTT_DISPLAY_BOTTOM;
    p.items.push_back(frame);
    // A chosen board can be shown even in phase 0; without one, that phase gives only this notice
    // and no header.
    if (g_trn_btt_phase == 0 && g_trn_btt_board <= 0) {
        p.text("Loading tournament data. Please wait...", 0, 0, f.width, BTT_DISPLAY_BOTTOM, BTT_FONT_BANNER,
               BTT_ALIGN_CENTRE | BTT_ALIGN_VCENTRE);
        return p.items;
    }
    header(p);
    // The board is tested before the phase, as in header, so heading and body agree.
    if (g_trn_btt_board > 0)
        board_view(p);
    else if (g_trn_btt_phase == 1)
        standings(p);
    else if (g_trn_btt_phase == 2)
        match_list(p);
    // (phase 3: the window side draws the team-match score sheet under the
    // header)
    return p.items;
}
