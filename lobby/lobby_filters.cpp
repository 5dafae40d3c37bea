// The people and table filters of the lobby and their counts
// (lobby_filters.h).
#include "lobby/lobby_filters.h"

#include "community/plr_predicates.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_settings.h"

// Holds the result of the last recount only. Nothing in the filters updates it when a switch or a
// player's data changes, so lobby_count_shown_users must run again after such a change.
int g_lobby_shown_user_count;

namespace {

// Player 0 counts as no player. The per-player tables are indexed only after this test or with a
// number already known to be good.
bool valid_player(int player)
{
    return player >= 1 && player < SRV_PLAYER_COUNT;
}

bool i_am_staff()
{
    return valid_player(g_net_own_player) && g_srv_player_status[g_net_own_player] == 2;
}

// A country number picks its switch; a negative number, or one beyond the
// country list's room, is never selected.
bool country_selected(const int *switches, int country)
{
    return country >= 0 && country < CFG_COUNTRY_MAX && switches[country] != 0;
}

// Levels 0..6 have a switch each; any other level is never selected.
bool level_selected(const int *switches, int level)
{
    return level >= 0 && level <= 6 && switches[level] != 0;
}

// An empty name on either side never matches; otherwise an unreserved seat would count as mine
// while my own name is empty.
bool is_my_name(const char *name)
{
    const char *mine = srv_player_name(g_net_own_player);
    return name[0] && mine[0] && srv_compare_names(name, mine) == 0;
}

// 1 shows, 0 hides, -1 leaves the table to the later rules.
int money_room_rule(const TableRecord *table)
{
    if (!lobby_is_money_room(g_lobby_current_room))
        return -1;
    const int first = lobby_money_seat_player(table->host, 0, 0);
    bool second = lobby_money_seat_player(table->host, 1, 0) != 0;
    // Four reserved seats stand in for a missing second player. With three reserved the sum is 3
    // and the table still counts as waiting.
    if (!second) {
        int reserved = 0;
        for (int seat = 1; seat <= 4; seat++)
            reserved += lobby_table_reserved(table, seat)[0] != 0;
        second = reserved == 4;
    }
    if (first && !second)
        return 1;
    return g_lobby_money_access ? -1 : 0;
}

} // namespace

int lobby_user_passes_filter(int player)
{
    if (!valid_player(player))
        return 0;
    const char *name = srv_player_name(player);
    // This comes before the test for myself, so a hidden name of my own hides me too.
    if (!name[0] || name[0] == '~')
        return 0;
    if (player == g_net_own_player)
        return 1;
    const bool staff = i_am_staff();
    const int level = g_srv_player_level[player];
    // Being staff lifts only this condition; the country and level switches still apply to staff.
    const bool hidden_profile = g_srv_player_status[player] == 0 && !staff;
    // A negative level fails the country selection as well, so players marked -1 or -2 are hidden
    // here whatever their country.
    if (g_cfg_lobby_select_countries &&
        (!country_selected(g_cfg_lobby_show, g_srv_player_country[player]) || level < 0 ||
         hidden_profile))
        return 0;
    if (g_cfg_lobby_select_levels && (!level_selected(g_cfg_lobby_show_level, level) || hidden_profile))
        return 0;
    const bool is_friend = g_srv_player_friend[player] != 0;
    const bool is_enemy = g_srv_player_enemy[player] != 0;
    // Tested ahead of the groups below, so a player who is both friend and enemy stays hidden
    // while enemies are hidden.
    if (is_enemy && !g_cfg_lobby_show_enemies)
        return 0;
    if (g_srv_player_invisible[player] && !staff)
        return 0;
    if ((g_cfg_lobby_show_friends && is_friend) ||
        (g_cfg_lobby_show_seekers && g_srv_player_seeking[player] && plr_is_not_seated(player)) ||
        (g_cfg_lobby_show_enemies && is_enemy) ||
        (g_cfg_lobby_show_neutrals && !is_friend && !is_enemy))
        return 1;
    // Reached only by players no group above has shown. For status 2 the answer is final: an
    // operator account gets 0 here even if the star switch would show it.
    if (g_cfg_lobby_show_hosts && g_srv_player_status[player] == 2)
        return lobby_name_has_operator_prefix(name) ? 0 : 1;
    if (g_cfg_lobby_show_stars && g_srv_player_status2[player] == 1)
        return 1;
    return 0;
}

int lobby_table_passes_filter(const TableRecord *table)
{
    if (!table)
        return 0;
    const int money = money_room_rule(table);
    if (money >= 0)
        return money;
    const int permission = table->permission;
    // Permission 11 answers to both switches, 1 only to this one and 10 only to the next.
    if ((permission == 1 || permission == 11) && g_cfg_table_hide_permkib)
        return 0;
    if ((permission == 10 || permission == 11) && g_cfg_table_hide_permplay)
        return 0;
    if (table->kibitzing == 0 && g_cfg_table_hide_nokib)
        return 0;
    // The position in the order matters: the permission and kibitzer switches can still hide a
    // table reserved for me, but invisibility and the selections below cannot.
    for (int seat = 1; seat <= 4; seat++)
        if (is_my_name(lobby_table_reserved(table, seat)))
            return 1;
    const bool staff = i_am_staff();
    if (table->invisible && !staff)
        return 0;
    // Types 1 to 8 use switches 0 to 7, and the range test must precede the lookup.
    if (g_cfg_table_select_scoring &&
        (table->type < 1 || table->type > 8 || !g_cfg_table_show_scoring[table->type - 1]))
        return 0;
    const bool selection = g_cfg_table_select_countries || g_cfg_table_select_levels;
    int taken = 0;
    bool star = false, is_friend = false;
    for (int seat = 1; seat <= 4; seat++) {
        const int player = lobby_table_seat(table, seat);
        if (valid_player(player)) {
            taken++;
            if (selection && g_srv_player_status[player] == 0 && !staff)
                return 0;
            if (g_cfg_table_select_countries &&
                !country_selected(g_cfg_tables_show, g_srv_player_country[player]))
                return 0;
            if (g_cfg_table_select_levels &&
                !level_selected(g_cfg_table_show_level, g_srv_player_level[player]))
                return 0;
            star = star || g_srv_player_status2[player] == 1;
            is_friend = is_friend || g_srv_player_friend[player] != 0;
        } else {
            // A seat held only by a reservation counts as taken: two players and two reserved
            // names give 4, a full table.
            const char *reserved = lobby_table_reserved(table, seat);
            if (reserved[0] && !is_my_name(reserved))
                taken++;
        }
    }
    // With nobody seated no player can fail the selection, so an empty table would otherwise pass
    // it.
    if (selection && taken == 0)
        return 0;
    // The empty switch covers any table with a free seat. With it and the full switch both on,
    // every table that gets this far shows.
    return (g_cfg_table_show_empty && taken < 4) || (g_cfg_table_show_full && taken == 4) ||
           (g_cfg_table_show_stars && star) || (g_cfg_table_show_friends && is_friend);
}

void lobby_count_shown_users()
{
    int shown = 0;
    for (int i = 0; i < g_srv_sorted_player_count && i < SRV_PLAYER_COUNT; i++) {
        const int player = g_srv_sorted_players[i];
        shown += lobby_user_passes_filter(player);
        // The filter treats -1 and -2 alike, as negative levels, so marking after the test does
        // not change the count.
        if (valid_player(player) && g_srv_player_level[player] == -1)
            g_srv_player_level[player] = -2;
    }
    g_lobby_shown_user_count = shown;
}

void lobby_count_shown_tables()
{
    int shown = 0;
    for (const TableRecord *t = g_lobby_tables_first; t; t = t->next)
        if (t->room == g_lobby_current_room && t->type < 98 && lobby_table_passes_filter(t))
            shown++;
    g_lobby_shown_table_count = shown;
}
