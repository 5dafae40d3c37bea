// Robot accounts, their shown names and whether a player sits at his
// table: what the lobby's filters and painters and the table's predicates
// read alike. Window-free.
#include "lobby/records/plr_robot_names.h"

#include <cstring>

#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"

namespace {

bool valid_player(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

} // namespace

int plr_is_robot(int player)
{
    if (!valid_player(player))
        return 0;
    const char *name = g_srv_player_names[player];
    return name[0] == '~' && name[1] == '~' && (upper(name[2]) == 'R' || upper(name[2]) == 'M');
}

void plr_show_robot_name(char *buffer, int seat)
{
    if (buffer == nullptr || seat < 1 || seat > 4)
        return;
    if (buffer[0] != '~' || buffer[1] != '~' || (upper(buffer[2]) != 'R' && upper(buffer[2]) != 'M'))
        return;
    static const char initials[] = " SWNE";
    memcpy(buffer, "TOVO ", 5);
    buffer[5] = initials[seat];
    buffer[6] = '\0';
}

int plr_is_not_seated(int player)
{
    if (player == 0)
        player = g_net_own_player;
    if (!valid_player(player) || g_srv_player_table[player] == nullptr)
        return 1;
    for (int s = 1; s <= 4; s++)
        if (lobby_table_seat(g_srv_player_table[player], s) == player)
            return 0;
    return 1;
}
