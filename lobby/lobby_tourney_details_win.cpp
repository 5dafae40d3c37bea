// The hover boxes of the tournament list and the broadcast list painted:
// the tournament's strip and details box with a team match's two tables,
// and a broadcast channel's box with the four players around the table.
// What shows where is decided in lobby_tourney_details.h.
#include "lobby/lobby_tourney_details_win.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "community/plr_lists.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_paint_util.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"

namespace {

// The mouse in client coordinates, or (-1, -1) when there is no window or a call fails. The
// callers then treat it as being in the left half.
POINT pointer()
{
    POINT pt{-1, -1};
    if (!g_tbl_main_window || !GetCursorPos(&pt) || !ScreenToClient(g_tbl_main_window, &pt))
        return POINT{-1, -1};
    return pt;
}

RECT client_rect()
{
    // These 800 by 600 values stand only while there is no main window.
    RECT r{0, 0, 800, 600};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &r);
    return r;
}

RECT to_rect(const LobbyRect &r)
{
    return RECT{r.left, r.top, r.right, r.bottom};
}

int large_window()
{
    return g_tbl_maximized || g_cfg_wide_client == 1;
}

int banner_open()
{
    // A handle can outlive its window, so being non-null isn't enough and IsWindow is asked as
    // well.
    return (g_lobby_banner_window && IsWindow(g_lobby_banner_window)) ||
           (g_lobby_banner_browser && IsWindow(g_lobby_banner_browser));
}

void draw(HDC dc, const std::string &text, int left, int top, int right, int bottom, UINT format)
{
    RECT r{left, top, right, bottom};
    // DT_NOPREFIX makes an ampersand in a name or description print as it is instead of
    // underlining the next letter.
    DrawTextA(dc, text.c_str(), (int)text.size(), &r, format | DT_NOPREFIX);
}

int width_of(HDC dc, const std::string &text)
{
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    return size.cx;
}

// The height of a text word-wrapped between left and right.
int wrapped_height(HDC dc, const std::string &text, int left, int right)
{
    // An empty text takes no height at all, so its line adds nothing to the box.
    if (text.empty() || right <= left)
        return 0;
    RECT r{left, 0, right, 0};
    // DT_CALCRECT draws nothing and only stretches the rectangle. The result holds for the font
    // now selected in dc, so that must be the one used for painting.
    DrawTextA(dc, text.c_str(), (int)text.size(), &r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    return r.bottom - r.top;
}

// A one-line title centred when it fits, else from the left; clipped.
void title_line(HDC dc, const std::string &text, int left, int top, int right, int bottom)
{
    const UINT fit = width_of(dc, text) <= right - left ? DT_CENTER : DT_LEFT;
    draw(dc, text, left, top, right, bottom, DT_SINGLELINE | DT_VCENTER | fit);
}

void fill_brush(HDC dc, HBRUSH brush, COLORREF text)
{
    // Without a brush the one already selected stays in use; the text colour is set either way.
    if (brush)
        SelectObject(dc, brush);
    SetTextColor(dc, text);
}

// The status mark a player's tag carries: his second status digit, 1 only
// with STAR_SYMBOLS on, above 1 only with MASTERPOINT_SYMBOLS on; 0 none.
int status_mark(int player)
{
    const int v = g_srv_player_status2[player];
    // The limit of 14 also keeps the value usable as an index into g_app_bmp_star.
    if (v < 1 || v > 14)
        return 0;
    if (v == 1)
        return g_cfg_star_symbols ? 1 : 0;
    return g_cfg_masterpoint_symbols ? v : 0;
}

// The mark at (x, y): the star through its mask in the page layout, else
// the level picture, up to 25 x 22.
void draw_status_mark(HDC dc, int mark, int x, int y)
{
    if (mark == 1 && !g_cfg_classic_view) {
        lobby_draw_marker(dc, "TRANSSTAR", x, y + 1, 22, 22);
        return;
    }
    HBITMAP picture = g_app_bmp_star[mark];
    if (!picture)
        return;
    PaintMemoryDc pic(dc, picture);
    BitBlt(dc, x, y, 25, 22, pic.get(), 0, 0, SRCCOPY);
}

} // namespace

// Paints the two rooms of a team match one above the other, each in half of the given height.
// Every player gets a tag at his side of the table, with seat 1 at the bottom, 2 on the left, 3 at
// the top and 4 on the right, and the watchers are counted in the upper left corner.
void lobby_paint_team_tables(HDC dc, TourneyRecord *t, int left, int top, int right, int bottom)
{
    if (!dc || !t || right <= left || bottom <= top)
        return;
    // The fonts, brushes and colours selected below, also by the helpers, are not put back one by
    // one; RestoreDC at the end undoes them together.
    const int saved = SaveDC(dc);
    SelectObject(dc, g_tbl_font_text);
    SetBkMode(dc, TRANSPARENT);
    const int half = (bottom - top) / 2;
    for (int room = 0; room < 2; room++) {
        const TableRecord *table = t->team_tables[room];
        if (!table)
            continue;
        // T and H are the top and bottom of this room's half. With a height of 200, room 1 runs
        // from top + 100 to top + 200.
        const int T = top + room * half, H = T + half;
        // seat3_left stays at right while nobody sits at seat 3, which tells the watchers line
        // that it may use the full width.
        int seated = 0, seat3_left = right;
        for (int seat = 1; seat <= 4; seat++) {
            const int player = table->seat[seat];
            // 0 is an empty seat. The upper bound matters as well, since the number is used as an
            // index into the player arrays.
            if (player <= 0 || player >= SRV_PLAYER_COUNT)
                continue;
            seated++;
            // The length is limited to SRV_NAME_SIZE, so a name that fills its field without a NUL
            // isn't read past its end.
            const std::string name(srv_player_name(player),
                                   strnlen(srv_player_name(player), SRV_NAME_SIZE));
            const int mark = status_mark(player);
            // Room for the mark: 19 pixels for the star of the page layout, 25 for a level
            // picture. A name 60 wide with that star gets a tag of 60 + 10 + 19 = 89.
            const int reserve = !mark ? 0 : mark == 1 && !g_cfg_classic_view ? 19 : 25;
            const int w = width_of(dc, name) + 10 + reserve;
            int x, y;
            if (seat == 1 || seat == 3)
                x = left + (right - left - w) / 2;
            else if (seat == 2)
                x = left + 10;
            else
                x = right - 10 - w;
            // Tags are 22 high. In a half of 100, seat 1 starts 68 below T, seat 3 starts 10
            // below, and seats 2 and 4 start 39 below.
            y = seat == 1 ? H - 32 : seat == 3 ? T + 10 : T + (half - 22) / 2;
            if (seat == 3)
                seat3_left = x;
            // Friend is tested first, so a name on both lists is shown as a friend. Either one
            // overrides the team colours.
            const int friend_ = plr_name_is_friend(name.c_str()),
                      enemy = !friend_ && plr_name_is_enemy(name.c_str());
            // The teams sit the other way round in the second room, so the colours swap seats to
            // stay with the same team.
            const int team2 = room == 0 ? (seat == 2 || seat == 4) : (seat == 1 || seat == 3);
            if (friend_)
                fill_brush(dc, g_cfg_brush_friend, g_cfg_fg_friend);
            else if (enemy)
                fill_brush(dc, g_cfg_brush_enemy, g_cfg_fg_enemy);
            else if (team2)
                fill_brush(dc, g_cfg_brush_team2, g_cfg_fg_team2);
            else
                fill_brush(dc, g_cfg_brush_names, g_cfg_fg_names);
            RoundRect(dc, x, y, x + w, y + 22, 8, 8);
            int name_left = x, name_right = x + w;
            // The mark takes its reserved strip at one end of the tag, and the name is centred in
            // what remains, so the two don't overlap.
            if (mark && g_cfg_right_symbols) {
                int at = x + w - reserve;
                if (at < x)
                    at = x;
                draw_status_mark(dc, mark, at, y);
                name_left = x + 3;
                name_right = at;
            } else if (mark) {
                draw_status_mark(dc, mark, x, y);
                name_left = x + reserve;
            }
            draw(dc, name, name_left, y, name_right, y + 22, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        }
        if (room == 1 || half > 0) {
            HGDIOBJ pen = SelectObject(dc, g_cfg_pen_border);
            MoveToEx(dc, left, T, nullptr);
            LineTo(dc, right, T);
            SelectObject(dc, pen);
        }
        if (seated > 0) {
            // One more than the seated players is taken off the people count: 12 people with 4
            // seated leave 7 watchers. The result is held at 0 or above.
            int watchers = table->people - seated - 1;
            if (watchers < 0)
                watchers = 0;
            SetTextColor(dc, g_cfg_fg_profile);
            // The line stops 5 pixels before seat 3's tag, which stands at the same height.
            draw(dc, lobby_broadcast_watchers_text(watchers), left + 10, T + 10,
                 seat3_left < right ? seat3_left - 5 : right, T + 30, DT_SINGLELINE | DT_VCENTER);
        }
    }
    RestoreDC(dc, saved);
}

// Gathers the window facts, has lobby_tourney_details() choose the texts, then paints the strip,
// the box and its lines from top to bottom. y carries the next free position from one line to the
// next, so a line that is left out takes no space.
void lobby_paint_tourney_details(HDC dc, int row)
{
    // The bounds are checked before the row is used as an index; a row that holds no tournament is
    // skipped just after.
    if (!dc || row < 0 || row >= LOBBY_ROW_SLOTS || row >= g_lobby_row_count)
        return;
    TourneyRecord *t = g_lobby_row_tourneys[row];
    if (!t)
        return;
    const RECT client = client_rect();
    const POINT mouse = pointer();
    LobbyTourneyDetailFacts f;
    f.at_table = g_lobby_view == -4;
    f.team_list = g_lobby_tourney_list_mode == 2;
    f.page12 = g_lobby_view == 12 && !g_cfg_classic_view;
    f.large = large_window();
    f.mouse_right = mouse.x > client.right / 2;
    f.client_right = client.right;
    f.user_grid_bottom = lobby_user_grid_bottom();
    const LobbyTourneyDetails d = lobby_tourney_details(f, t);

    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    // The font has to be selected before anything is measured below, or widths and heights would
    // be those of another font.
    SelectObject(dc, g_tbl_font_text);

    // The strip at the row.
    if (d.tip_shown) {
        const LobbyRect &r = g_lobby_row_rects[row];
        // The strip ends just above its row, except for row 5 of a small classic window, where it
        // is placed 50 pixels lower.
        int bottom = r.top - 1;
        if (g_cfg_classic_view && !f.large && row == 5)
            bottom += 50;
        int left = client.left + 5;
        // Starts right of the box, which ends at 390 when the mouse is in the right half.
        if (f.page12 && f.mouse_right)
            left = 395;
        const int width = width_of(dc, d.tip) + 10;
        lobby_select_colour(dc, LOBBY_COLOUR_TOOLTIP);
        SelectObject(dc, g_cfg_pen_border);
        RoundRect(dc, left, bottom - 20, left + width, bottom, 8, 8);
        draw(dc, d.tip, left, bottom - 20, left + width, bottom, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        g_lobby_world.show_tooltip_window(left, bottom - 20, width, 20);
        g_lobby_world.set_hover_box(left, bottom - 20, left + width, bottom, d.tip.c_str(), "", "", "");
    }

    // The box.
    LobbyDetailHeights h;
    if (f.page12) {
        // The same right edge as in lobby_tourney_details_box(). The wrap widths here must match
        // those used for drawing: right - 380 is the box's left + 5, and right - 355 is its left +
        // 30. Otherwise the box would come out too short or too tall for its texts.
        const int right = f.mouse_right ? 390 : client.right - 5;
        h.description = wrapped_height(dc, d.description, right - 380, right - 5);
        h.restriction = wrapped_height(dc, d.restriction, right - 355, right - 5);
    }
    LobbyRect b = lobby_tourney_details_box(f, d, row, h);
    if (!g_cfg_classic_view && banner_open() && b.top < lobby_user_grid_top() + 5) {
        // Both edges move by the same amount, so the box keeps its height while it clears the
        // banner.
        const int down = lobby_user_grid_top() + 5 - b.top;
        b.top += down;
        b.bottom += down;
    }
    SelectObject(dc, g_cfg_pen_border_wide);
    lobby_select_colour(dc, LOBBY_COLOUR_PROFILE);
    RoundRect(dc, b.left, b.top, b.right, b.bottom, 8, 8);
    g_lobby_world.show_profile_window(b.left, b.top, b.right - b.left, b.bottom - b.top);
    lobby_select_colour(dc, d.title_colour);
    RoundRect(dc, b.left, b.top, b.right, b.top + 20, 8, 8);
    // From here on nothing is drawn outside the box, however long a text is; RestoreDC lifts the
    // limit again.
    IntersectClipRect(dc, b.left, b.top, b.right, b.bottom);
    title_line(dc, d.title, b.left + 5, b.top, b.right - 5, b.top + 20);

    SetTextColor(dc, g_cfg_fg_profile);
    // Lines may use nearly the whole width in the page layout, but only the left column, 295 wide,
    // in the other one.
    const int x = b.left + 5, line_right = b.left + (f.page12 ? 380 : 295);
    const UINT one = DT_SINGLELINE | DT_VCENTER;
    int y = b.top + 22;
    draw(dc, d.director, x, y, line_right, y + 18, one);
    y += 18;
    draw(dc, d.kind, x, y, line_right, y + 18, one);
    y += 18;
    draw(dc, d.scoring, x, y, line_right, y + 18, one);
    y += 18;
    // These two rows of 18 pixels are the 36 that the box height leaves out for a money
    // tournament.
    if (!d.money) {
        draw(dc, d.undo, x, y, line_right, y + 18, one);
        if (!d.clock.empty())
            draw(dc, d.clock, x, y, line_right, y + 18, one | DT_RIGHT);
        y += 18;
        draw(dc, d.boards, x, y, line_right, y + 18, one);
        if (!d.per_round.empty())
            draw(dc, d.per_round, x, y, line_right, y + 18, one | DT_RIGHT);
        y += 18;
    }
    if (!d.entries.empty()) {
        // Placed from the bottom of the box and not from y, so its position doesn't depend on how
        // many lines stand above it.
        draw(dc, d.entries, x, b.bottom - 21, line_right, b.bottom - 3, DT_SINGLELINE | DT_BOTTOM);
        if (f.page12) {
            MoveToEx(dc, b.left, b.bottom - 23, nullptr);
            LineTo(dc, b.right, b.bottom - 23);
        }
    }
    SelectObject(dc, g_cfg_pen_border);
    if (!f.page12) {
        // A left column of the fields, a right one of the description.
        const int split = b.left + 298;
        MoveToEx(dc, b.left, y + 5, nullptr);
        // For a team match the rule crosses both columns, since the space right of the split holds
        // the two tables and not the description.
        LineTo(dc, d.team ? b.right - 3 : split, y + 5);
        MoveToEx(dc, split, b.top + 20, nullptr);
        LineTo(dc, split, b.bottom - 1);
        y += 10;
    } else {
        y += 5;
        MoveToEx(dc, b.left, y, nullptr);
        LineTo(dc, b.right, y);
        y += 5;
    }
    if (!d.fee.empty()) {
        lobby_draw_marker(dc, d.fee_mark == LOBBY_FEE_DOLLAR ? "TRANSDOLLARB" : "TRANSDOLLARR",
                          b.left, y - 2, 25, 24);
        draw(dc, d.fee, b.left + 30, y, line_right, y + 20, one);
        y += 24;
    }
    if (!d.restriction.empty()) {
        lobby_draw_marker(dc, "TRANSLOCK", b.left, y - 2, 25, 24);
        // Measured again because h.restriction is filled in only for the page layout. The text
        // moves y on by at least 25, so that the lock, 24 high, stays clear of the next line.
        const int hgt = wrapped_height(dc, d.restriction, b.left + 30, line_right);
        draw(dc, d.restriction, b.left + 30, y, line_right, y + hgt, DT_WORDBREAK);
        y += hgt > 25 ? hgt : 25;
    }
    if (f.page12 && (!d.fee.empty() || !d.restriction.empty())) {
        MoveToEx(dc, b.left, y, nullptr);
        LineTo(dc, b.right, y);
        y += 5;
    }
    // The description.
    if (f.page12) {
        // The description stops above whatever stands at the bottom: 23 pixels for the entries
        // line, or 3 for the margin plus 100 for each running table. With two tables it ends 203
        // above the edge.
        const int bottom = b.bottom - (d.entries.empty() ? 3 : 23) - 100 * d.running_team_tables;
        draw(dc, d.description, x, y, b.right - 5, bottom, DT_WORDBREAK);
    } else if (!d.team) {
        draw(dc, d.description, b.left + 305, b.top + 22, b.right - 5, b.bottom - 3, DT_WORDBREAK);
    } else {
        // A team match has its description below the fields in the left column, leaving the right
        // one to the tables.
        draw(dc, d.description, x, y, b.left + 295, b.bottom - 3, DT_WORDBREAK);
    }
    // A running team match's tables.
    if (d.running_team_tables > 0) {
        if (f.page12)
            lobby_paint_team_tables(dc, t, b.left - 5, b.bottom - 100 * d.running_team_tables,
                                    b.right + 5, b.bottom);
        else
            lobby_paint_team_tables(dc, t, b.left + 298, b.top + 22, b.right, b.bottom);
    }
    RestoreDC(dc, saved);
}

// Channels are numbered from 1, so 0 is refused although the arrays have a slot for it. The layout
// comes from lobby_broadcast_box(), and this function only adds the colours, names and watcher
// count.
void lobby_paint_broadcast_box(HDC dc, int channel)
{
    if (!dc || channel < 1 || channel > LOBBY_CHANNELS)
        return;
    const RECT client = client_rect();
    const POINT mouse = pointer();
    LobbyBroadcastBoxFacts f;
    f.view = g_lobby_view;
    f.classic_view = g_cfg_classic_view ? 1 : 0;
    f.btt_display_on = g_trn_btt_display_on;
    f.mouse_left_half = mouse.x < client.right / 2;
    f.client_right = client.right;
    f.vscroll_width = app_system_metrics(SM_CXVSCROLL);
    f.hover_row = g_lobby_row_hover;
    f.pressed_row = g_lobby_row_pressed;
    f.large = large_window();
    f.banner_open = banner_open();
    f.user_grid_top = lobby_user_grid_top();
    const char state = g_lobby_channel_state[channel];
    const LobbyBroadcastBox x = lobby_broadcast_box(f, state);
    const int at_table = g_lobby_view == -4;

    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, g_cfg_pen_border_wide);
    lobby_select_colour(dc, at_table ? LOBBY_COLOUR_PROFILE : LOBBY_COLOUR_DEAL);
    RoundRect(dc, x.box.left, x.box.top, x.box.right, x.box.bottom, 8, 8);
    // The size repeats the 400 by 150 that lobby_broadcast_box() gives the box; the two must be
    // changed together.
    g_lobby_world.show_profile_window(x.box.left, x.box.top, 400, 150);
    lobby_select_colour(dc, LOBBY_COLOUR_MOUSE_OVER);
    RoundRect(dc, x.title_strip.left, x.title_strip.top, x.title_strip.right, x.title_strip.bottom, 8, 8);
    SelectObject(dc, g_cfg_pen_border);
    SelectObject(dc, g_tbl_font_text);
    IntersectClipRect(dc, x.box.left, x.box.top, x.box.right, x.box.bottom);
    char title[LOBBY_CHANNEL_TITLE_SIZE + LOBBY_CHANNEL_TEXT_SIZE + 8];
    // The precisions keep each part within its field even without a NUL, and the buffer has room
    // for both parts, the separator and the final NUL.
    std::snprintf(title, sizeof title, "%.*s - %.*s", (int)LOBBY_CHANNEL_TITLE_SIZE - 1,
                  g_lobby_channel_titles[channel], (int)LOBBY_CHANNEL_TEXT_SIZE - 1,
                  g_lobby_channel_subtitles[channel]);
    title_line(dc, title, x.title_strip.left + 5, x.title_strip.top, x.title_strip.right - 5,
               x.title_strip.bottom);

    // Index of the room whose names are shown: 1 for the closed room, 0 for every other state.
    const int room = x.closed_room ? 1 : 0;
    for (int s = 1; s <= 4; s++) {
        const LobbyRect &tag = x.seats[s].tag;
        if (x.seats[s].team2)
            fill_brush(dc, g_cfg_brush_team2, g_cfg_fg_team2);
        else
            fill_brush(dc, g_cfg_brush_names, g_cfg_fg_names);
        RoundRect(dc, tag.left, tag.top, tag.right, tag.bottom, 8, 8);
        const char *seat_name = g_srv_broadcast_seat_names[channel][room][s];
        const std::string name(seat_name, strnlen(seat_name, SRV_BROADCAST_NAME_SIZE));
        // A tag is 120 wide, so a name over 115 is drawn from the left. Its beginning then stays
        // readable and only the end is cut, where centring would cut both.
        if (width_of(dc, name) > tag.right - tag.left - 5)
            draw(dc, name, tag.left + 5, tag.top, tag.right, tag.bottom, DT_SINGLELINE | DT_VCENTER);
        else
            draw(dc, name, tag.left, tag.top, tag.right, tag.bottom,
                 DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    const TableRecord *table = g_lobby_channel_tables[channel];
    // Follows the background chosen for the box above, so that the text keeps the colour that
    // belongs to it.
    SetTextColor(dc, at_table ? g_cfg_fg_profile : g_cfg_fg_deal);
    const RECT w = to_rect(x.watchers);
    // A channel without a table shows 0 watchers.
    draw(dc, lobby_broadcast_watchers_text(table ? table->people : 0), w.left, w.top, w.right,
         w.bottom, DT_SINGLELINE | DT_VCENTER);
    RestoreDC(dc, saved);
}
