// The user grid's legend, symbols, buttons, chat-room people and the
// entry under the mouse (lobby_user_grid_rules.h).
#include "lobby/lobby_user_grid_rules.h"

#include "core/srv_state.h"
#include "lobby/lobby_views.h"

namespace {

// Its width is 0 and its bottom (-2) lies above its top (-1), so it encloses no point.
const LobbyRect kNotShown = {0, -1, 0, -2};

LobbyRect square(int x, int y)
{
    return {x, y, x + 50, y + 50};
}

// Number 0 stands for no player, so valid numbers run from 1 to SRV_PLAYER_COUNT - 1.
bool valid_player(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT;
}

} // namespace

LobbyGridLegend lobby_grid_legend(const LobbyGridState &s, int initial_load, int shown_users,
                                  int lobby_columns, int pane_bottom, int client_right)
{
    // The early returns hand back this default: no legend, and the grid keeps all its rows.
    LobbyGridLegend l{0, s.rows, kNotShown};
    const bool home = s.view == LOBBY_VIEW_HOME || s.page_layout;
    if (s.classic_view || s.view == LOBBY_VIEW_TABLE || !home || initial_load || lobby_columns <= 0)
        return l;
    const int third = s.rows / 3;
    // The legend appears only if a third of the rows can hold everyone. With 30 rows and 4 columns
    // that is 10 * 4 = 40: 40 users get the legend and 11 rows, 41 users get the full grid.
    const long long holds = (long long)third * (s.columns > 0 ? s.columns : 0);
    if (third < 1 || holds < shown_users)
        return l;
    l.shown = 1;
    l.rows = third + 1;
    // The frame is worked out again with the reduced rows, because the legend's top depends on
    // where the shortened grid ends.
    LobbyGridState reduced = s;
    reduced.rows = l.rows;
    const LobbyGridFrame f = lobby_grid_frame(reduced);
    // Neighbouring entries share one pixel line, hence row_height - 1 for each and 1 for the last
    // edge: 11 entries of height 20 span 11 * 19 + 1 = 210 pixels.
    const int grid_bottom = f.top + f.entries_per_column * (f.row_height - 1) + 1;
    l.area = {f.left + 7, grid_bottom, client_right - 7, pane_bottom};
    // A pane that ends above the grid's bottom gives an area of height 0, not a negative one.
    if (l.area.bottom < l.area.top)
        l.area.bottom = l.area.top;
    return l;
}

char lobby_level_letter(int level)
{
    // The blank fills index 0 so that a level is its own index: 1 gives '1', 10 gives 'T', 14
    // gives 'A'. Other levels give NUL.
    static const char letters[] = " 123456789TJQKA";
    return level >= 1 && level <= 14 ? letters[level] : '\0';
}

LobbyGridSymbol lobby_grid_symbol(const LobbySymbolSettings &c, int status2, const LobbyRect &e)
{
    // Kind stays 0, no symbol, unless a case below sets it. The classic view is tested first, so
    // there the star does not depend on star_symbols.
    LobbyGridSymbol g{};
    if (status2 == 1 && c.classic_view) {
        g.kind = 2; // the classic star is the level bitmap "STAR1"
        g.level = 1;
    } else if (status2 == 1 && c.star_symbols) {
        g.kind = 1;
        g.width = 23;
        g.height = 20;
    } else if (status2 >= 2 && status2 <= 14 && c.masterpoint_symbols) {
        g.kind = 2;
        g.level = status2;
    } else {
        return g;
    }
    if (g.kind == 2) {
        g.width = 25;
        // The small font takes a shorter piece of the bitmap, starting 3 pixels in and 2 down, so
        // size and source offset must change together.
        g.height = c.small_font ? 19 : 22;
        g.src_x = c.small_font ? 3 : 0;
        g.src_y = c.small_font ? 2 : 0;
        g.black_square = !c.small_font;
    }
    const int box = g.kind == 1 ? g.width : 25;
    // One pixel is left free at either side: with e.right 100 and a box of 25, x is 74 and the
    // symbol covers 74 to 98.
    g.x = c.right_symbols ? e.right - box - 1 : e.left + 1;
    g.y = e.top + ((e.bottom - e.top) - g.height) / 2;
    return g;
}

LobbyGridButtons lobby_grid_buttons(const LobbyGridState &s, int client_right, int more_users,
                                    int right_panel_shown)
{
    LobbyGridButtons b{kNotShown, kNotShown, kNotShown};
    const bool at_table = s.view == LOBBY_VIEW_TABLE;
    const bool home = s.view == LOBBY_VIEW_HOME || s.page_layout;
    // 15 normally, 8 with the small font.
    const int y = 15 - 7 * s.small_font;
    if (s.classic_view && home && !at_table)
        b.news = square(client_right - 60, y);
    // Away from a table only the classic view goes on to the back and forward buttons.
    if (!s.classic_view && !at_table)
        return b;
    if (!at_table && !home)
        return b;
    // In the home view the buttons start 170, 115 and 60 pixels from the right edge: 50 wide with
    // gaps of 5. At a table they stand one above the other, 120 further left while the right panel
    // is shown.
    const int back_x = at_table ? client_right - 142 - (right_panel_shown ? 120 : 0)
                                : client_right - 170;
    const int back_y = at_table ? s.board_bottom + 5 : y;
    // Back is offered whenever the grid starts with someone other than the user.
    if (s.first_user_shown != s.own_player)
        b.back = square(back_x, back_y);
    if (more_users == 1)
        b.forward = at_table ? square(back_x, back_y + 55) : square(client_right - 115, y);
    return b;
}

void lobby_grid_arrow_points(const LobbyRect &r, int forward, int xs[3], int ys[3])
{
    // The middle of a 50-pixel square(). For a square at 0, 0 the forward arrow is (42,25), (8,8),
    // (8,42), and the back arrow is its mirror image.
    const int tip_y = r.top + 25;
    if (forward) {
        xs[0] = r.right - 8, ys[0] = tip_y;
        xs[1] = r.left + 8, ys[1] = r.top + 8;
        xs[2] = r.left + 8, ys[2] = r.bottom - 8;
    } else {
        xs[0] = r.left + 8, ys[0] = tip_y;
        xs[1] = r.right - 8, ys[1] = r.top + 8;
        xs[2] = r.right - 8, ys[2] = r.bottom - 8;
    }
}

// The anchor keeps the entry's left edge. An entry from 100 to 120 in height gives y 110 when its
// left is 500, and y 120 when its left is 300.
void lobby_grid_bubble_anchor(const LobbyRect &e, int *x, int *y)
{
    *x = e.left;
    *y = e.left > 400 ? (e.top + e.bottom) / 2 : e.bottom;
}

int lobby_chat_people_layout(const LobbyGridState &s, int max_rows, LobbyGridEntry *out,
                             int capacity)
{
    if (!out || capacity <= 0 || !s.own_table)
        return 0;
    if (max_rows > capacity)
        max_rows = capacity;
    const int h = s.small_font ? 20 : 25;
    int count = g_srv_sorted_player_count;
    if (count > SRV_PLAYER_COUNT)
        count = SRV_PLAYER_COUNT;
    int n = 0;
    for (int k = 0; k < count && n < max_rows; k++) {
        // Skipped players take no row, since n grows only when an entry is written. The list
        // therefore has no gaps and keeps the sorted order.
        const int p = g_srv_sorted_players[k];
        if (!valid_player(p) || g_srv_player_table[p] != s.own_table || !g_srv_player_names[p][0])
            continue;
        LobbyGridEntry &e = out[n];
        e.player = p;
        e.rect = {0, 80 + n * h, 100, 80 + (n + 1) * h};
        // Hover, pressed and menu are row numbers in this list, not player numbers. They outrank
        // friend, enemy and host in the choice of colour.
        const bool hovered = n == s.user_hover;
        const bool pressed = n == s.user_pressed, menu = n == s.menu_entry;
        if (hovered && (pressed || menu))
            e.colour = LOBBY_COLOUR_MOUSE_DOWN;
        else if (hovered || pressed || menu)
            e.colour = LOBBY_COLOUR_MOUSE_OVER;
        else if (g_srv_player_friend[p])
            e.colour = LOBBY_COLOUR_FRIEND;
        else if (g_srv_player_enemy[p])
            e.colour = LOBBY_COLOUR_ENEMY;
        else if (g_srv_player_status[p] == 2)
            e.colour = LOBBY_COLOUR_HOST;
        else
            e.colour = LOBBY_COLOUR_NEUTRAL;
        e.brb = g_srv_player_brb[p] != 0;
        n++;
    }
    return n;
}

int lobby_user_grid_entry_at(int x, int y, int *player)
{
    if (player)
        *player = 0;
    // The index of the last recorded cell, not a count, hence i <= last below. A negative value
    // skips the loop and gives -1.
    int last = g_lobby_cell_index;
    if (last >= LOBBY_USER_SLOTS)
        last = LOBBY_USER_SLOTS - 1;
    for (int i = 0; i <= last; i++)
        if (lobby_rect_contains(g_lobby_user_rects[i], x, y)) {
            // A cell whose entry is no valid player still returns its index, with player set to 0,
            // so callers must check both. Where rectangles overlap, the lower index wins.
            const int p = g_lobby_user_entries[i];
            if (player)
                *player = valid_player(p) ? p : 0;
            return i;
        }
    return -1;
}
