// The lobby's geometry from a snapshot (lobby_geometry.h). Window-free.
#include "lobby/lobby_geometry.h"

#include <cstring>

namespace {

bool in(int v, std::initializer_list<int> list)
{
    for (int x : list)
        if (v == x)
            return true;
    return false;
}

// Maximized or the wide client: the lobby has room to spare.
bool roomy(const LobbyGeoState &s)
{
    return s.maximized || s.wide;
}

// Cuts the text to size - 1 characters and always ends it with a zero. A null text gives an empty
// string, and memcpy is skipped then because there is no source to read.
void copy_text(char *out, size_t size, const char *text)
{
    if (!out || size == 0)
        return;
    size_t n = text ? strnlen(text, size - 1) : 0;
    if (n)
        memcpy(out, text, n);
    out[n] = '\0';
}

// A {1} format filled with at most 49 characters of arg.
void fill_format(const LobbySeatFacts &f, char *out, size_t size, const char *format,
                 const char *arg)
{
    char shortened[50];
    copy_text(shortened, sizeof shortened, arg);
    if (f.format1)
        f.format1(out, size, format ? format : "", shortened);
    else
        copy_text(out, size, format);
}

} // namespace

// Classic view wins over everything else, even over an existing web page. Several measures below
// treat the page layout as view 0, so a view added here also changes the user grid and the list.
int lobby_geo_page_layout(const LobbyGeoState &s)
{
    if (s.classic_view)
        return 0;
    if (in(s.view, {10, 12, 17, 9, 7, 16, 6, 1, 11}))
        return 1;
    if (s.view == 3 && !s.btt_display_on)
        return 1;
    if (s.web_page_exists)
        return 1;
    // A current content page brings the page layout to the remaining views, such as view 0, but
    // not to -4 and -5.
    return s.current_page && s.view != -4 && s.view != -5 ? 1 : 0;
}

int lobby_geo_room_like(const LobbyGeoState &s)
{
    return s.view == 1 || (s.view == 11 && s.tourney_running) ? 1 : 0;
}

// The panel exists only in view -4 of the wide client, and a banner takes precedence over a table
// picture. Any kind costs the user grid one column and moves the list's right edge.
int lobby_geo_right_panel_kind(const LobbyGeoState &s)
{
    if (s.view != -4 || !s.wide)
        return 0;
    if (s.banner_exists)
        return 2;
    return s.table_picture ? 1 : 0;
}

int lobby_geo_max_user_columns(const LobbyGeoState &s)
{
    // In the page layout the grid is measured as in view 0, while the subtractions below still
    // look at the real view. Small font, not wide, view 0, not classic: 8 + 2 - 1 = 9 columns.
    const int v = lobby_geo_page_layout(s) ? 0 : s.view;
    int cols = 8 + 2 * s.wide;
    if (v == 0 && s.small_lobby_font && !s.wide)
        cols += 2;
    if (!s.classic_view && s.view != -4)
        cols--;
    if (lobby_geo_right_panel_kind(s))
        cols--;
    return cols;
}

// Classic view and view -4 ignore the column setting. Elsewhere it can only narrow the grid: a
// setting of 12 with a maximum of 9 gives 9.
int lobby_geo_user_columns(const LobbyGeoState &s)
{
    const int max = lobby_geo_max_user_columns(s);
    if (s.classic_view || s.view == -4)
        return max;
    // A setting of 0 or less would leave no grid at all: keep one column.
    const int wanted = s.lobby_columns < 1 ? 1 : s.lobby_columns;
    return wanted < max ? wanted : max;
}

int lobby_geo_user_rows(const LobbyGeoState &s)
{
    const int v = lobby_geo_page_layout(s) ? 0 : s.view;
    // View 0 and the page layout end up with 13 rows in a tight window and 17 in a roomy one; with
    // the small font these are 17 and 22.
    int rows = 15 + 4 * s.small_lobby_font;
    if (v == 0 && !roomy(s))
        rows -= 2;
    if (v == 0 && roomy(s))
        rows += s.small_lobby_font + 2;
    // Replaces the sums above, whatever the font or window size.
    if (s.view == -4 && s.table_tab >= 1)
        rows = 7;
    return rows;
}

int lobby_geo_user_grid_top(const LobbyGeoState &s)
{
    return 80 - 16 * s.small_lobby_font;
}

int lobby_geo_user_row_height(const LobbyGeoState &s)
{
    return 24 - 5 * s.small_lobby_font;
}

int lobby_geo_user_column_width(const LobbyGeoState &s)
{
    // The small font narrows a column only when the client is not wide: 80 instead of 100, against
    // 102 in the wide client with either font.
    const int small = s.small_lobby_font && s.wide != 1 ? 1 : 0;
    return 100 + 2 * s.wide - 20 * small;
}

// The header row is left out: 13 rows of 24 give 12 * 24 = 288.
int lobby_geo_user_grid_height(const LobbyGeoState &s)
{
    return (lobby_geo_user_rows(s) - 1) * lobby_geo_user_row_height(s);
}

// In a tight window both fonts end at the same line in view 0: 80 + 12 * 24 = 368 and 64 + 16 * 19
// = 368. Top, row height and row count must therefore be changed together.
int lobby_geo_user_grid_bottom(const LobbyGeoState &s)
{
    return lobby_geo_user_grid_top(s) + lobby_geo_user_grid_height(s);
}

// The grid hangs on the window's right edge, so fewer columns move its left edge to the right.
// Seven columns of 100 in a client 800 wide start at 800 - 700 + 1 = 101.
int lobby_geo_user_grid_left(const LobbyGeoState &s)
{
    return s.client_width - lobby_geo_user_columns(s) * lobby_geo_user_column_width(s) + 1;
}

int lobby_geo_list_visible_rows(const LobbyGeoState &s)
{
    const int room_like = lobby_geo_room_like(s);
    int r;
    if (s.root_page_current) {
        r = roomy(s) ? 12 + s.small_lobby_font : 10;
    } else if (s.view == 8) {
        // View 8 derives its rows from the lower pane's height. A height of 391 gives 391 / 24 + 1
        // = 17 rows, or 391 / 19 + 1 = 21 with the small font.
        const int h = lobby_geo_lower_pane_height(s);
        r = s.small_lobby_font ? h / 19 + 1 : h / 24 + 1;
    } else {
        // The corrections below add up, so one view can collect several of them; only the last
        // one, for view -4 with a table tab of 2 or more, sets a fixed value.
        r = 13;
        if (!in(s.view, {1, 9, 11}))
            r += 2;
        if (s.view == -4)
            r -= 8;
        if (s.view_mode == 2)
            r += 5;
        if (s.view == 0 && s.small_lobby_font)
            r += 4;
        if (room_like && s.small_table_font)
            r += 4;
        if (room_like && roomy(s))
            r += 4 + s.small_table_font;
        if (in(s.view, {12, 17}) && !roomy(s))
            r -= 4;
        if (s.view == 0 && !roomy(s))
            r -= 2;
        if (s.view == 0 && roomy(s))
            r += s.small_lobby_font + 2;
        if (in(s.view, {10, 6, 2, 3, 7, 13, 16}) && !roomy(s))
            r -= 4;
        if (s.view == -4 && s.table_tab >= 2)
            r = 5;
    }
    // The page layout discards the result so far, the home root's included, and fits the list
    // beside the user grid. For 13 grid rows of 24, h is 289 and r is 289 / 24 - 1 = 11.
    if (lobby_geo_page_layout(s)) {
        const int h = lobby_geo_user_row_height(s) * (lobby_geo_user_rows(s) - 1) + 1;
        const int small = in(s.view, {1, 11, 7}) ? s.small_table_font : s.small_list_font;
        r = h / (small ? 19 : 24) - 1;
    }
    // A table cell is three list rows high, so this division must come last. The added 1 rounds up
    // a remainder of 2: 11 rows hold 4 cells.
    if (s.table_view && room_like)
        r = (r + 1) / 3;
    return r > 0 ? r : 0;
}

int lobby_geo_list_right_edge(const LobbyGeoState &s)
{
    int x = s.client_width - s.vscroll_width;
    if (lobby_geo_right_panel_kind(s))
        x -= 182;
    else if (s.view == -4)
        x -= 82;
    return x;
}

// The assignments run from general to special and a later one overrides an earlier one, so their
// order is part of the result. View 8 keeps its 80, as it is not among the tight-window views at
// the end.
int lobby_geo_lower_pane_top(const LobbyGeoState &s)
{
    int t = s.view == 8 ? 80 : s.board_height;
    const int tab = s.table_tab != 0;
    if (s.view == -4) {
        if (!(roomy(s) && s.big_deal == 1))
            t = s.board_bottom;
        if (roomy(s) && s.big_deal != 1 && tab)
            t = s.board_bottom + 114;
        if (roomy(s) && s.big_deal == 1 && tab)
            t = s.board_height + 114;
        // Comes after the big_deal cases so that a question at a table of kind 6 is always placed
        // from board_height, never from board_bottom.
        if (s.table_kind == 6 && s.question_shown)
            t = s.board_height + (tab ? 114 : 0);
    }
    // In a tight window these views share one fixed pane top. lobby_geo_text_bar_unwanted tests
    // the same conditions, with views 8 and -4 added, so a change here usually belongs there too.
    if (!roomy(s)) {
        const bool pane = in(s.view, {0, 1, 2, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17}) ||
                          (s.view == 3 && !s.btt_display_on) ||
                          (s.view == 9 && !s.classic_view) ||
                          (s.view == 4 && !s.lecture_showing);
        if (pane)
            t = 424;
    }
    return t;
}

// The result is not clamped and can be negative in a very low window. With a client height of 525,
// no toolbar and the pane at 424 it is 101.
int lobby_geo_lower_pane_height(const LobbyGeoState &s)
{
    return s.client_height - s.toolbar_height - (s.view == 8 ? 54 : 0) -
           lobby_geo_lower_pane_top(s);
}

LobbyRect lobby_geo_seat_box(int small_lobby_font, int small_table_font, int left, int top,
                             int right, int position)
{
    int w = 120 - 20 * small_lobby_font;
    // A cell too narrow for four full widths shares out what it has: 300 wide gives (300 - 10) / 4
    // = 72 instead of 120.
    if (right - left < 4 * w)
        w = (right - left - 10) / 4;
    const int h = small_table_font ? 19 : 23;
    int x, y;
    // The top and bottom boxes share the middle column, with the left and right boxes half way
    // between them. Seat position 4 has no case of its own and takes the default on the right.
    switch (position) {
    case 3: x = left + w + 6; y = top + 6; break;
    case 1: x = left + w + 6; y = top + 2 * h - 6; break;
    case 2: x = left + 6; y = top + h; break;
    default: x = left + 2 * w + 5; y = top + h; break;
    }
    return {x, y, x + w - 4, y + h + 1};
}

int lobby_seat_position(int seat)
{
    switch (seat) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 4;
    case 4: return 2;
    default: return 0;
    }
}

// The meaning of seat depends on the mode: 1 to 4 in the table grid, but a column index counted
// from 0 in the plain list, where cell and y play no part.
int lobby_geo_hit_seat(const LobbyGeoState &s, const LobbyHitRecords &r, int cell, int seat,
                       int x, int y)
{
    if (s.table_view && lobby_geo_room_like(s)) {
        if (seat < 1 || seat > 4 || !r.row_rects || cell < 0 || cell >= r.row_count)
            return 0;
        const LobbyRect &c = r.row_rects[cell];
        const LobbyRect box = lobby_geo_seat_box(s.small_lobby_font, s.small_table_font, c.left,
                                                 c.top, c.right, lobby_seat_position(seat));
        return lobby_rect_contains(box, x, y) ? 1 : 0;
    }
    // The next column's left edge serves as this one's right border, so the last entry is only a
    // border: five entries allow seats 0 to 3.
    if (!r.column_lefts || seat < 0 || seat + 1 >= r.column_count)
        return 0;
    return x >= r.column_lefts[seat] && x <= r.column_lefts[seat + 1] ? 1 : 0;
}

int lobby_geo_seat_name(const LobbySeatFacts &f, int seat, int prompt, char *out, size_t size,
                        LobbySeatColour *colour)
{
    LobbySeatColour dummy;
    // Lets the code below set the colour without testing for null each time.
    if (!colour)
        colour = &dummy;
    *colour = LOBBY_SEAT_UNCHANGED;
    if (!f.has_table || !out || size == 0)
        return 1;
    // A reservation is looked at before occupied, so the reserved name is written even when
    // somebody sits there.
    const char *name = f.reserved_name ? f.reserved_name : "";
    if (name[0]) {
        if (f.in_tourney && name[0] == '~')
            copy_text(out, size, f.tourney_hidden_text);
        else if (prompt == 1)
            fill_format(f, out, size, f.reserved_prompt, name);
        else
            copy_text(out, size, name);
        // Compares the real reserved name, even when the tournament text was written in its place.
        // Without a comparison function the names must match exactly.
        const bool mine = f.names_equal ? f.names_equal(name, f.my_name) != 0
                                        : strcmp(name, f.my_name ? f.my_name : "") == 0;
        *colour = mine ? LOBBY_SEAT_RESERVED_YES : LOBBY_SEAT_RESERVED_NO;
        return 1;
    }
    // The buffer is left as it was, so the caller's own text for the seated player survives.
    if (f.occupied)
        return 1;
    // At a table of kind 100, seats 2 and 4 show their name without a prompt. The turn colour
    // needs me as host, a deal phase below 3, opps_bidding 1 or 3, and this seat on turn.
    if (f.table_kind == 100 && (seat == 2 || seat == 4)) {
        copy_text(out, size, f.seat_name);
        const bool turn = f.i_host && f.deal_phase < 3 && seat == f.seat_on_turn &&
                          (f.opps_bidding == 1 || f.opps_bidding == 3);
        *colour = turn ? LOBBY_SEAT_WHOSE_TURN : LOBBY_SEAT_RESERVED_NO;
        return 1;
    }
    if (f.tourney_table_role != 0 || f.money_room) {
        copy_text(out, size, f.seat_name);
        return 1;
    }
    fill_format(f, out, size, f.empty_prompt, f.seat_name);
    return 0;
}

int lobby_geo_view_rows(const LobbyGeoState &s)
{
    // Zero rows is a valid answer for a content page; only a negative value passes the question on
    // to the view.
    if (s.page_rows >= 0)
        return s.page_rows;
    switch (s.view) {
    case 1: return s.shown_tables;
    case -4:
        // Broadcast operation is tested before the tournament, so an operator who is also in a
        // tournament gets the broadcast rows.
        if (s.table_tab == 2) {
            if (s.broadcast_operator)
                return s.broadcast_tables;
            return s.in_tourney ? s.tourney_tables : s.shown_tables;
        }
        return s.table_tab == 3 ? s.tourney_rows : 0;
    case 7: return s.bidding_tables;
    case 6: return s.chat_rooms;
    case 2: return s.article_lines;
    case 3: return s.broadcast_tables;
    case 9: return s.line_list_lines;
    case 10:
        return s.club_list_mode == 2 ? s.room_lines : s.club_list_mode == 3 ? s.club_lines : 0;
    case 11: return s.tourney_tables;
    case 17: return s.money_rooms;
    case 12: return s.tourney_list_mode == 2 ? s.team_matches : s.tourney_rows;
    case 13: return s.shop_rows;
    default: return 0;
    }
}

int lobby_geo_list_needs_bar(const LobbyGeoState &s)
{
    const int visible = lobby_geo_list_visible_rows(s);
    const int n = s.page_rows;
    // A list that just fills the pane needs no bar: 13 rows in 13 visible give 0.
    int need = n > visible || (n < 0 && lobby_geo_view_rows(s) > visible);
    const bool table_tab = s.view == -4 && s.table_tab == 2;
    // The exceptions run after the row count and can only take the bar away.
    if ((s.view == 3 || (table_tab && s.broadcast_operator)) && s.btt_display_on)
        need = 0;
    if (table_tab && !s.in_tourney && s.broadcast_operator)
        need = 0;
    return need ? 1 : 0;
}

LobbyBarPlace lobby_geo_list_bar_place(const LobbyGeoState &s)
{
    const int vw = s.vscroll_width;
    const bool page = lobby_geo_page_layout(s) != 0;
    const int room_like = lobby_geo_room_like(s);
    const int small_rooms = room_like && s.small_table_font;
    // In a roomy window the bar is measured from the board, not the window. The toolbar height
    // added here cancels out against the one subtracted from h below.
    const int b = roomy(s) ? s.board_height + s.toolbar_height + 1 : s.client_height;
    // In the page layout the bar stands just left of the user grid: a grid starting at 101 puts
    // the right edge at 100.
    const int right = page ? lobby_geo_user_grid_left(s) - 1 : s.client_width;
    LobbyBarPlace p{right - vw, 0, vw, 0, 0};
    // Returns before any view rule applies, leaving a visible bar from the top of the window to
    // just below the board.
    if (s.view_mode == 2) {
        p.height = s.board_height + 1;
        return p;
    }
    // The sums below refine this start. Classic view 1, normal fonts, client height 525, no
    // toolbar, tight window: y is 81 - 45 - 1 = 35 and the height is 525 - 183 - 1 = 341.
    p.y = 81 - 5 * small_rooms - 45 * room_like;
    int h = b - 183 - s.toolbar_height + 5 * small_rooms +
            49 * (in(s.view, {11, 9, 12, 1}) ? 0 : 1) -
            (in(s.view, {3, 10, 16, 2, 7, 13}) ? 1 : 0);
    if (room_like && roomy(s))
        h += 96;
    if (s.view == 12)
        h += roomy(s) ? 48 : -48;
    if (in(s.view, {10, 2, 3, 13, 6, 16, 7, 17}) && !roomy(s))
        h -= 96;
    if (room_like) {
        h -= 1;
        if (s.table_view && roomy(s))
            h -= 2;
    }
    if (s.view == 1 || s.view == 11) {
        p.y -= 1;
        if (s.small_table_font && !s.table_view && !roomy(s))
            h += 1;
    }
    // View -4 throws away the sums above and hangs the bar under the board. It is the only view
    // that can create the bar hidden, while the options pop-up is open.
    if (s.view == -4) {
        p.y = s.big_deal == -1 ? s.board_bottom + 1 : s.board_height + 1;
        h = roomy(s) ? 114 : s.client_height - s.toolbar_height - p.y;
        p.x = lobby_geo_list_right_edge(s) + 1;
        p.hidden = s.options_popup_open ? 1 : 0;
    }
    // Must stay the last rule, because it replaces y and height whatever the view. With a
    // top-level page in view 0 the bar runs on to the lower pane; otherwise it stops with the user
    // grid.
    if (page) {
        p.y = lobby_geo_user_grid_top(s) + 1;
        h = s.view == 0 && s.top_page_in_home && !s.classic_view
                ? lobby_geo_lower_pane_top(s) - p.y + 1
                : lobby_geo_user_grid_height(s) - 1;
    }
    p.height = h > 0 ? h : 0;
    return p;
}

int lobby_geo_clamp_top_row(int top, int visible, int rows)
{
    // The upper limit goes first so that a short list ends at 0: 7 rows with 10 visible give -3,
    // which the last line lifts to 0.
    if (top > rows - visible)
        top = rows - visible;
    return top < 0 ? 0 : top;
}

// Page down from row 10 with 13 visible of 30 rows aims at 23 and is held at 17. An unknown code
// returns the row untouched, without clamping.
int lobby_geo_list_scroll(int top, int code, int position, int visible, int rows)
{
    switch (code) {
    case 0: top -= 1; break;
    case 1: top += 1; break;
    case 2: top -= visible; break;
    case 3: top += visible; break;
    case 4: top = position; break;
    default: return top;
    }
    return lobby_geo_clamp_top_row(top, visible, rows);
}

// The view rules apply only online and in a tight window. A 0 here does not promise a bar, since
// lobby_geo_text_bar_place can still refuse one.
int lobby_geo_text_bar_unwanted(const LobbyGeoState &s)
{
    if (!s.online)
        return 0;
    if (!roomy(s)) {
        const bool kept = in(s.view, {0, 1, 2, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17, -4, 11}) ||
                          (s.view == 3 && !s.btt_display_on) ||
                          (s.view == 9 && !s.classic_view) ||
                          (s.view == 4 && !s.lecture_showing);
        if (!kept)
            return 1;
        if (s.view == -4 && (s.table_tab || s.big_deal == 1 || s.question_shown))
            return 1;
    }
    return 0;
}

int lobby_geo_text_bar_place(const LobbyGeoState &s, LobbyBarPlace *out)
{
    const int y = lobby_geo_lower_pane_top(s) + 1;
    const int bottom = s.client_height - s.toolbar_height - (s.view == 8 ? 54 : 0);
    // A tight window needs room for two text lines, except in view 1. In a roomy window the bar is
    // placed however low the pane is, with its height held at 0 or more.
    if (bottom - y < 2 * s.line_height && !roomy(s) && s.view != 1)
        return 0;
    // A null out asks only whether the bar fits.
    if (out) {
        const int h = bottom - y;
        *out = {lobby_geo_list_right_edge(s) + (s.view == -4 ? 1 : 0), y, s.vscroll_width,
                h > 0 ? h : 0, 0};
    }
    return 1;
}

LobbyTextRange lobby_geo_text_bar_range(const LobbyTextLines &t, int pane_top, int pane_height,
                                        int top_line)
{
    // A text that ends above the pane's lower edge needs no scrolling, so the range is returned
    // disabled.
    if (!t.y || t.count <= 0 || t.total < pane_top + pane_height)
        return {0, 0, 0, 0};
    if (top_line < 0)
        top_line = 0;
    if (top_line >= t.count)
        top_line = t.count - 1;
    // All three values are in tenths of a pixel height, the unit in which lobby_geo_text_scroll
    // reads a thumb position; the two must keep the same divisor.
    return {1, pane_top / 10, t.total / 10 - pane_height / 10, t.y[top_line] / 10};
}

int lobby_geo_text_fit_line(const LobbyTextLines &t, int h)
{
    if (!t.y || t.count <= 0)
        return 0;
    int fit = 0;
    for (int i = 0; i < t.count; i++)
        if (t.y[i] < t.total - h)
            fit = i + 1;
    // When even the last line is taller than the pane, no line fits and the last index is returned
    // instead of one past the end.
    return fit < t.count ? fit : t.count - 1;
}

int lobby_geo_text_scroll(const LobbyTextLines &t, int h, int top, int code, int position)
{
    if (!t.y || t.count <= 0)
        return 0;
    const int n = t.count;
    if (top < 0)
        top = 0;
    if (top >= n)
        top = n - 1;
    const int fit = lobby_geo_text_fit_line(t, h);
    int i = top;
    switch (code) {
    case 0:
        if (top > 0)
            i = top - 1;
        break;
    case 1:
        // Stops as soon as the rest of the text fits into the pane, so scrolling down leaves no
        // needless gap at the end.
        if (t.y[top] + h < t.total && top < n - 1)
            i = top + 1;
        break;
    case 2:
        // The earliest line less than a pane above the old first line; a
        // line taller than the pane still moves the page by one line.
        while (i > 0 && t.y[top] - t.y[i - 1] < h)
            i--;
        if (i == top && top > 0)
            i = top - 1;
        break;
    case 3:
        while (i < n - 1 && t.total - t.y[i] >= h && t.y[i] - t.y[top] < h)
            i++;
        if (i > top)
            i--;
        if (i == top && top < fit)
            i = top + 1; // a line taller than the pane
        break;
    case 4:
        i = 0;
        // Takes the first line whose y in tenths reaches the position, but never one beyond the
        // fit line.
        while (i < fit && i < n - 1 && t.y[i] / 10 < position)
            i++;
        break;
    default: break;
    }
    return i;
}

// An embedded web page removes the bar unless it lies in the left area, away from the grid.
int lobby_geo_user_bar_wanted(const LobbyGeoState &s)
{
    if (s.classic_view)
        return 0;
    if (s.view != 0 && !lobby_geo_page_layout(s))
        return 0;
    return !s.web_page_exists || s.web_page_left ? 1 : 0;
}

LobbyBarPlace lobby_geo_user_bar_place(const LobbyGeoState &s)
{
    const int x = lobby_geo_user_grid_left(s);
    const int w = s.client_width - x;
    return {x, lobby_geo_user_grid_bottom(s) + 1, w > 0 ? w : 0, s.hscroll_height, 0};
}

// The header row holds no users: 13 rows and 7 columns show 12 * 7 = 84.
int lobby_geo_user_capacity(const LobbyGeoState &s)
{
    const int c = (lobby_geo_user_rows(s) - 1) * lobby_geo_user_columns(s);
    return c > 0 ? c : 0;
}

namespace {

// A null list or an unknown player gives -1, which both paging functions answer by staying where
// they are.
int index_of(const int *sorted, int count, int player)
{
    for (int i = 0; sorted && i < count; i++)
        if (sorted[i] == player)
            return i;
    return -1;
}

// Without a filter function every player counts.
bool counts(int (*passes)(int), int player)
{
    return passes ? passes(player) != 0 : true;
}

} // namespace

int lobby_geo_user_page_back(const int *sorted, int count, int first, int own, int page,
                             int (*passes)(int player))
{
    if (first == own)
        return first;
    const int i = index_of(sorted, count, first);
    if (i <= 0)
        return first;
    int c = 0;
    for (int j = i - 1; j >= 0; j--) {
        if (counts(passes, sorted[j]))
            c++;
        // Stops at the player who completes the page. If the list runs out first, its first entry
        // is returned even when it does not pass the filter.
        if (c >= page || j == 0)
            return sorted[j];
    }
    return first;
}

int lobby_geo_user_page_forward(const int *sorted, int count, int first, int own, int page,
                                int more, int (*passes)(int player))
{
    const int i = index_of(sorted, count, first);
    if (!more || i < 0)
        return first;
    // The count starts at 1 because first itself fills a place on the page; the candidate is
    // therefore the player just after the shown ones.
    int c = 1, candidate = -1;
    for (int j = i + 1; j < count; j++) {
        if (counts(passes, sorted[j]))
            c++;
        if (c > page) {
            candidate = j;
            break;
        }
    }
    // The candidate is taken only if a whole page is left from there. Ten passing players, page 4,
    // first at index 4: the candidate is index 8 with 2 left, so it is refused.
    if (candidate >= 0) {
        int rest = 0;
        for (int j = candidate; j < count; j++)
            if (counts(passes, sorted[j]))
                rest++;
        if (rest >= page)
            return sorted[candidate];
    }
    // Counts a full page back from the end instead, which gives index 6 in that example. With
    // fewer passing players than a page, the loop finds nothing and own is returned.
    c = 0;
    for (int j = count - 1; j >= 0; j--) {
        if (counts(passes, sorted[j]))
            c++;
        if (c >= page)
            return sorted[j];
    }
    return own;
}

// A player missing from the list gives the count of all passing players. If first does not pass
// the filter, the result is the number of passing players before it.
int lobby_geo_user_position(const int *sorted, int count, int first, int (*passes)(int player))
{
    int c = 0;
    for (int j = 0; sorted && j < count; j++) {
        if (counts(passes, sorted[j]))
            c++;
        if (sorted[j] == first)
            break;
    }
    return c;
}

int lobby_geo_user_at_position(const int *sorted, int count, int first, int position,
                               int (*passes)(int player))
{
    int c = 0;
    for (int j = 0; sorted && j < count; j++) {
        if (counts(passes, sorted[j]))
            c++;
        // For a position of 1 or more the count first equals it at the player who raised it, so
        // the player returned passes the filter. This undoes lobby_geo_user_position for such
        // players.
        if (c == position)
            return sorted[j];
    }
    return first;
}
