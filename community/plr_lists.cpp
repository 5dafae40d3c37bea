// The user's own lists as the user messages read them (plr_lists.h).
#include "community/plr_lists.h"

#include "core/srv_state.h"

// CORVANE_LEAST_FORM: the friends list is not built; no name is a friend
int plr_name_is_friend(const char *)
{
    return 0;
}

// CORVANE_LEAST_FORM: the enemies list is not built; no name is an enemy
int plr_name_is_enemy(const char *)
{
    return 0;
}

// CORVANE_LEAST_FORM: the private notes are not built; no player has a note
char *plr_find_player_note(int)
{
    return nullptr;
}
