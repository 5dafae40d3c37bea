// Native stand-ins for the three predicates the filters ask (their real
// forms build with the window side of the predicates; the Wine build of the
// filter tests runs against those): a robot account's name begins "~~R" or
// "~~M" in any case; a player sits nowhere when his table holds him in none
// of its seats 1-4; an operator's name begins, upper-cased, with the
// operator prefix setting (an empty prefix marks nobody). The money-bridge
// access flag lives beside those predicates too.
#include "community/plr_predicates.h"
#include "lobby/lobby_predicates.h"
#include "settings/cfg_settings.h"

#include <cctype>

#include "core/srv_state.h"
#include "lobby/lobby_money.h"
#include "lobby/lobby_tables.h"

int g_lobby_money_access;

int plr_is_robot(int player)
{
    const char *name = srv_player_name(player);
    return player > 0 && name[0] == '~' && name[1] == '~' &&
           (toupper((unsigned char)name[2]) == 'R' || toupper((unsigned char)name[2]) == 'M');
}

int plr_is_not_seated(int player)
{
    if (player == 0)
        player = g_net_own_player;
    if (player < 1 || player >= SRV_PLAYER_COUNT || !g_srv_player_table[player])
        return 1;
    for (int seat = 1; seat <= 4; seat++)
        if (lobby_table_seat(g_srv_player_table[player], seat) == player)
            return 0;
    return 1;
}

int lobby_name_has_operator_prefix(const char *name)
{
    const char *prefix = g_cfg_operator_prefix;
    if (!name || !prefix[0])
        return 0;
    for (int i = 0; prefix[i]; i++)
        if (toupper((unsigned char)name[i]) != (unsigned char)prefix[i])
            return 0;
    return 1;
}
