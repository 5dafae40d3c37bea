// The service-prefix test of room names (tbl_room_names.h).
#include "lobby/tbl_room_names.h"

#include "lobby/records/lobby_clubs.h"

// Tests a stored room name against a fixed prefix, checking both indexes before the table is read.
int tbl_is_robot_name(int list, int index)
{
    if (list < 0 || list >= SRV_CLUB_LISTS || index < 0 || index >= SRV_CLUBS_PER_LIST)
        return 0;
    const char *name = g_srv_room_names[list][index];
    static const char prefix[] = "VRX";
    // A shorter name stops at its NUL, so name[3] is read only after three matches.
    for (int i = 0; i < 3; i++) {
        char c = name[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i])
            return 0;
    }
    return name[3] == '~';
}
