// The money-bridge facts the lobby's lists read (lobby_money.h).
#include "lobby/lobby_money.h"

#include "community/plr_predicates.h"
#include "core/srv_state.h"
#include "lobby/lobby_tables.h"

// Picks the human player, or that player's seat, at the money table where host sits, by counting
// through its seats.
int lobby_money_seat_player(int host, int which, int want_seat)
{
    if (host < 1 || host >= SRV_PLAYER_COUNT || which < 0)
        return 0;
    const TableRecord *table = g_srv_player_table[host];
    if (!table || !lobby_is_money_room(table->room))
        return 0;
    int found = 0;
    for (int seat = 1; seat <= 4; seat++) {
        const int player = lobby_table_seat(table, seat);
        if (player <= 0 || plr_is_robot(player))
            continue;
        // found is compared before it grows: with humans in seats 2 and 4, which 1 gives seat 4.
        if (found++ == which)
            return want_seat ? seat : player;
    }
    return 0;
}
