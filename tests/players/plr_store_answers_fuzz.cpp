// Fuzz target: the store's friends and enemies list and its notes as the
// server sends them, then a note set from the same bytes. Besides the
// sanitizers, it checks the bounds the lists and the notes table promise
// and that no player points at a note the table does not hold.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "community/plr_lists.h"
#include "community/plr_relationship.h"
#include "community/plr_store_answers.h"

namespace {

bool held(const char *note)
{
    for (int i = 0; i <= g_plr_note_last; i++)
        if (g_plr_notes[i].note == note)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    strcpy(g_srv_player_names[2], "ann");
    strcpy(g_srv_player_names[3], "bob");
    plr_parse_friend_enemy_list(text.c_str());
    if (g_plr_friend_count < 0 || g_plr_friend_count > PLR_LIST_NAMES || g_plr_enemy_count < 0 ||
        g_plr_enemy_count > PLR_LIST_NAMES)
        abort();
    for (int i = 0; i < g_plr_friend_count; i++)
        if (!g_plr_friends[i][0] || strlen(g_plr_friends[i]) >= PLR_LIST_NAME_SIZE)
            abort();
    plr_parse_player_notes(text.c_str());
    if (g_plr_note_last < -1 || g_plr_note_last >= PLR_NOTES)
        abort();
    for (int i = 0; i <= g_plr_note_last; i++)
        if (!g_plr_notes[i].name[0] || !g_plr_notes[i].note || !g_plr_notes[i].note[0] ||
            strlen(g_plr_notes[i].note) >= PLR_NOTE_LONG || strchr(g_plr_notes[i].note, '\t'))
            abort();
    // A note from the same bytes on bob, then deleted.
    plr_set_player_note(3, text.c_str());
    for (int p : {2, 3})
        if (g_plr_note_by_player[p] && !held(g_plr_note_by_player[p]))
            abort();
    plr_set_player_note(3, "");
    if (g_plr_note_by_player[3] || plr_find_player_note(3))
        abort();
    plr_free_player_notes();
    return 0;
}
