// The bridge club of the user's own room (lobby_bridge_club.h).
#include "lobby/lobby_bridge_club.h"

// CORVANE_LEAST_FORM: the "BRIDGECLUB" dialog is not built; nothing opens
void lobby_open_bridgeclub(int)
{
}

// CORVANE_LEAST_FORM: the bridge-club room's code is not kept; no table lies in it
int lobby_table_in_club_room(const TableRecord *)
{
    return 0;
}
