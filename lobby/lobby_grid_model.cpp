// The user-name grid's contents and geometry (lobby_grid_model.h).
#include "lobby/lobby_grid_model.h"

#include "community/plr_predicates.h"
#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_views.h"

namespace {

// Player numbers start at 1, with 0 meaning nobody. This check has to come before a number indexes
// the per-player tables.
bool valid_player(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT;
}

bool am_staff(const LobbyGridState &s)
{
    return valid_player(s.own_player) && g_srv_player_status[s.own_player] == 2;
}

// The first matching test wins, so mouse state hides everything else and a visible seeker who is
// also a friend shows as a seeker. The player number is used as an index unchecked and must be
// valid.
LobbyColour entry_colour(const LobbyGridState &s, int entry, int player)
{
    const bool hovered = entry == s.user_hover;
    const bool pressed = entry == s.user_pressed, menu = entry == s.menu_entry;
    // Only an entry both under the mouse and pressed, or under the mouse with its menu open, looks
    // pushed down. A pressed entry the mouse has left drops back to the hover colour.
    if (hovered && (pressed || menu))
        return LOBBY_COLOUR_MOUSE_DOWN;
    if (hovered || pressed || menu)
        return LOBBY_COLOUR_MOUSE_OVER;
    const bool invisible = g_srv_player_invisible[player] != 0;
    if (g_srv_player_seeking[player] == 1 && !invisible && plr_is_not_seated(player))
        return LOBBY_COLOUR_SEEKER;
    if (invisible || (player == s.own_player && s.login_invisible))
        return LOBBY_COLOUR_INVISIBLE;
    if (g_srv_player_friend[player])
        return LOBBY_COLOUR_FRIEND;
    if (g_srv_player_enemy[player])
        return LOBBY_COLOUR_ENEMY;
    if (g_srv_player_status[player] == 2)
        return LOBBY_COLOUR_HOST;
    if (player == s.own_player)
        return LOBBY_COLOUR_ME;
    return LOBBY_COLOUR_NEUTRAL;
}

} // namespace

LobbyGridFrame lobby_grid_frame(const LobbyGridState &s)
{
    const bool at_table = s.view == LOBBY_VIEW_TABLE;
    LobbyGridFrame f;
    f.left = !s.classic_view && (s.view == LOBBY_VIEW_HOME || s.page_layout) ? s.grid_left - 1 : 0;
    // The flags act as numbers and must be 0 or 1. Away from a table the top is 80 with the large
    // font; with the small font it is 80 - 16 = 64, or 80 - 14 = 66 in the classic view.
    f.top = at_table ? s.board_bottom : 80 - (16 - 2 * s.classic_view) * s.small_font;
    // Away from a table this gives 100, 102 when wide, and 80 with the small font when not wide.
    f.column_width = at_table ? 80 : 100 + 2 * s.wide - (s.small_font && !s.wide ? 20 : 0);
    f.row_height = s.small_font ? 20 : 25;
    // One row belongs to the header, so 13 rows leave 12 entries per column.
    f.entries_per_column = s.rows > 1 ? s.rows - 1 : 0;
    return f;
}

int lobby_grid_shows_player(const LobbyGridState &s, int player)
{
    if (!valid_player(player))
        return 0;
    const char *name = g_srv_player_names[player];
    if (!name[0] || name[0] == '~')
        return 0;
    // At a table the players of my own table show even when invisible (the
    // people filter would hide them).
    if (s.view == LOBBY_VIEW_TABLE && s.own_table && g_srv_player_table[player] == s.own_table &&
        g_srv_player_invisible[player])
        return 1;
    if (!lobby_user_passes_filter(player))
        return 0;
    return player == s.own_player || !g_srv_player_invisible[player] || am_staff(s);
}

int lobby_grid_layout(const LobbyGridState &s, LobbyGridEntry *out, int capacity, int *more_users)
{
    *more_users = 0;
    const LobbyGridFrame f = lobby_grid_frame(s);
    const int columns = s.columns > 0 ? s.columns : 0;
    int slots = f.entries_per_column * columns;
    if (slots > capacity)
        slots = capacity;
    // Entries may not reach into the toolbar at the bottom of the window.
    const int clip_bottom = s.client_height - s.toolbar_height;
    const bool taller_last = (s.view == LOBBY_VIEW_HOME || s.page_layout) && !s.small_font &&
                             !s.maximized && !s.wide;

    int count = g_srv_sorted_player_count;
    if (count < 0)
        count = 0;
    // The count is clamped on both sides so that the walk stays inside the sorted array.
    if (count > SRV_PLAYER_COUNT)
        count = SRV_PLAYER_COUNT;
    int start = 0;
    if (s.first_user_shown > 0)
        for (int k = 0; k < count; k++)
            if (g_srv_sorted_players[k] == s.first_user_shown) {
                start = k;
                break;
            }

    int n = 0;
    for (int k = start; k < count; k++) {
        const int player = g_srv_sorted_players[k];
        if (!lobby_grid_shows_player(s, player))
            continue;
        // This test also covers a grid without rows or columns: slots is 0, so the loop ends
        // before the division by entries_per_column below.
        if (n == slots) {
            *more_users = 1; // the one look-ahead past the last entry
            break;
        }
        // Entries fill downwards, then to the right. With 12 per column, entry 14 is column 1, row
        // 2; for a frame at 0,80 with boxes 100 by 25, its box runs from 99,128 to 199,153.
        const int column = n / f.entries_per_column, row = n % f.entries_per_column;
        LobbyGridEntry &e = out[n];
        e.player = player;
        e.rect.left = f.left + column * (f.column_width - 1);
        e.rect.right = e.rect.left + f.column_width;
        e.rect.top = f.top + row * (f.row_height - 1);
        e.rect.bottom = e.rect.top + f.row_height + (taller_last && row == f.entries_per_column - 1 ? 2 : 0);
        if (e.rect.bottom > clip_bottom)
            e.rect.bottom = clip_bottom;
        n++;
    }

    // Keep the name under the mouse where it is while the list changes.
    const int held = s.user_hover >= 0 ? s.user_hover : s.user_pressed >= 0 ? s.user_pressed
                                                                          : s.menu_entry;
    // The two players trade places, so nobody is lost or shown twice. If the hovered player is not
    // among the filled entries, the list stays as it was walked.
    if (s.hover_user > 0 && held >= 0 && held < n && out[held].player != s.hover_user)
        for (int j = 0; j < n; j++)
            if (out[j].player == s.hover_user) {
                out[j].player = out[held].player;
                out[held].player = s.hover_user;
                break;
            }

    // Colours come after the trade, because they depend on both the entry number and the player
    // who ended up in it.
    for (int j = 0; j < n; j++) {
        out[j].colour = entry_colour(s, j, out[j].player);
        out[j].brb = g_srv_player_brb[out[j].player] != 0;
    }
    return n;
}
