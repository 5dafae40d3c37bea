// The table and seat predicates of the user's own table and the lobby and
// the kibitzer list of the own table. My table is the table
// g_srv_player_table gives for the own player; names compare as the user
// list compares them (srv_compare_names).
#include "lobby/records/lobby_table_predicates.h"

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_in_play.h"
#include "settings/cfg_login.h"
#include "tourney/records/trn_records.h"

int g_lobby_kibitzer_count;
int g_lobby_kibitzers[LOBBY_KIBITZER_MAX];
int g_lobby_kibitzer_first_shown;
int g_lobby_invisible_count;

namespace {

bool valid_player(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT;
}

// The own player's name as the server knows it; "" when unknown.
const char *own_name()
{
    return srv_player_name(g_net_own_player);
}

// A name equal to mine; an unknown own name equals nothing (an empty
// reserved name must not read as a reservation for me).
bool is_my_name(const char *name)
{
    const char *mine = own_name();
    return mine[0] != '\0' && name != nullptr && srv_compare_names(name, mine) == 0;
}

const TableRecord *table_of(int player)
{
    return valid_player(player) ? g_srv_player_table[player] : nullptr;
}

// I hold a reservation on a seat of my table other than seat.
bool reserved_elsewhere(const TableRecord *table, int seat)
{
    for (int s = 1; s <= 4; s++)
        if (s != seat && is_my_name(lobby_table_reserved(table, s)))
            return true;
    return false;
}

} // namespace

const TableRecord *lobby_own_table()
{
    return table_of(g_net_own_player);
}

int lobby_own_seat_player(int seat)
{
    return seat >= 1 && seat <= 4 ? g_srv_table_seats[seat] : 0;
}

int lobby_is_staff(int player)
{
    return valid_player(player) && g_srv_player_status[player] == 2 ? 1 : 0;
}

int lobby_is_special_account()
{
    if (!lobby_is_staff(g_net_own_player))
        return 0;
    return lobby_name_has_operator_prefix(g_cfg_login_name) ||
           lobby_name_has_short_operator_prefix(g_cfg_login_name);
}

int lobby_my_reserved_seat(const TableRecord *table)
{
    if (table == nullptr)
        return 0;
    for (int s = 1; s <= 4; s++)
        if (is_my_name(lobby_table_reserved(table, s)))
            return s;
    return 0;
}

int lobby_is_own_profile_shown()
{
    return g_net_online == 1 && g_lobby_view == 4 && is_my_name(g_srv_lecture_host);
}

int lobby_is_table_host(int seat)
{
    const TableRecord *table = lobby_own_table();
    if (g_net_online != 1 || table == nullptr)
        return 0;
    if (seat == 0)
        return table->host == g_net_own_player;
    if (seat < 1 || seat > 4)
        return 0;
    return lobby_own_seat_player(seat) != 0 && lobby_own_seat_player(seat) == table->host;
}

int lobby_am_host_of_bidding_table()
{
    return lobby_is_table_host(0) && lobby_own_table()->type == LOBBY_TYPE_BIDDING;
}

int lobby_am_host_of_teaching_table()
{
    return lobby_is_table_host(0) && lobby_own_table()->type == LOBBY_TYPE_TEACHING;
}

int lobby_current_tourney_flagged()
{
    if (g_srv_current_tourney == nullptr)
        return 0;
    const char *kind = trn_tourney_money_kind(g_srv_current_tourney);
    return kind != nullptr && kind[0] != '\0' && kind[0] != '0';
}

int lobby_seat_reserved_for_other(int seat)
{
    const TableRecord *table = lobby_own_table();
    if (table == nullptr || seat < 1 || seat > 4 || reserved_elsewhere(table, seat))
        return 0;
    if (table->host == g_net_own_player || table->permission < 10)
        return 0;
    return !is_my_name(lobby_table_reserved(table, seat));
}

int lobby_seat_free_for_me(int seat)
{
    const TableRecord *table = lobby_own_table();
    if (table == nullptr || seat < 1 || seat > 4 || reserved_elsewhere(table, seat))
        return 0;
    const char *reserved = lobby_table_reserved(table, seat);
    return reserved[0] == '\0' || is_my_name(reserved);
}

int lobby_user_at_duplicate_table(int player)
{
    const TableRecord *table = table_of(player);
    return table != nullptr && (table->type == 7 || table->type == 8);
}

void lobby_collect_kibitzers()
{
    g_lobby_kibitzer_count = 0;
    g_lobby_kibitzer_first_shown = 0;
    g_lobby_invisible_count = 0;
    const int view = g_lobby_view;
    const TableRecord *mine = lobby_own_table();
    if (!(view == -4 || view == 1 || view == 7 || view <= -40) || mine == nullptr)
        return;
    const bool staff = lobby_is_staff(g_net_own_player);
    int count = g_srv_sorted_player_count;
    if (count > SRV_PLAYER_COUNT)
        count = SRV_PLAYER_COUNT;
    for (int i = 0; i < count && g_lobby_kibitzer_count < LOBBY_KIBITZER_MAX; i++) {
        const int p = g_srv_sorted_players[i];
        if (!valid_player(p) || g_srv_player_table[p] != mine)
            continue;
        if (!staff && lobby_is_staff(p) && g_srv_player_invisible[p]) {
            // Left out of the list, but counted so the box can say so.
            bool seated = false;
            for (int s = 1; s <= 4; s++)
                seated = seated || g_srv_table_seats[s] == p;
            if (!seated && g_srv_player_names[p][0] != '~')
                g_lobby_invisible_count++;
            continue;
        }
        if (g_srv_player_names[p][0] == '~')
            continue;
        bool seated = false;
        for (int s = 1; s <= 4; s++)
            seated = seated || g_srv_table_seats[s] == p;
        if (!seated)
            g_lobby_kibitzers[g_lobby_kibitzer_count++] = p;
    }
}

int lobby_money_seat_check()
{
    return g_lobby_view == -4 && lobby_is_money_room(g_lobby_current_room) &&
           g_net_own_seat >= 1 && g_net_own_seat <= 4 && g_net_own_seat == g_prob_dummy_seat &&
           g_net_claimer_seat > 0;
}

// View 4 shows a lecture's movie text while the user is in a lecture and
// the lecture's record holds more than one character.
int lobby_lecture_text_shown()
{
    const int own = g_net_own_player;
    const bool in_lecture = own > 0 && own < SRV_PLAYER_COUNT && g_srv_player_in_lecture[own];
    return g_lobby_view == 4 && in_lecture && g_app_text_length > 1 ? 1 : 0;
}
