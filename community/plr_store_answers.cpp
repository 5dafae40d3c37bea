// The store's answers for the user's lists (plr_store_answers.h): entries
// TAB, key, '=', value, taken from the last to the first. A key (a user
// name) never holds '=', so an entry splits at its first '=': a note that
// holds one keeps it.
#include "community/plr_store_answers.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "community/plr_lists.h"
#include "community/plr_relationship.h"
#include "core/util_safety.h"

namespace {

bool same_note_name(const char *a, const char *b)
{
    for (size_t i = 0; i < PLR_NOTE_NAME_SIZE; i++) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? (char)(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? (char)(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
        if (!x)
            return true;
    }
    return true;
}

} // namespace

void plr_parse_friend_enemy_list(const char *text)
{
    g_plr_friend_count = g_plr_enemy_count = 0;
    std::string rest = text ? std::string(text, strnlen(text, SRV_STORE_ANSWER_SIZE)) : "";
    size_t tab;
    while ((tab = rest.rfind('\t')) != std::string::npos) {
        const std::string entry = rest.substr(tab + 1);
        rest.resize(tab);
        const size_t eq = entry.find('=');
        if (eq == std::string::npos || eq == 0 || eq >= PLR_LIST_NAME_SIZE)
            continue; // no name, or one longer than a user's name can be
        const std::string name = entry.substr(0, eq);
        const std::string value = entry.substr(eq + 1);
        if (value == "F")
            plr_add_friend_name(name.c_str());
        else if (value == "E")
            plr_add_enemy_name(name.c_str());
    }
}

void plr_parse_player_notes(const char *text)
{
    plr_free_player_notes();
    std::string rest = text ? std::string(text, strnlen(text, SRV_STORE_ANSWER_SIZE)) : "";
    size_t tab;
    while (g_plr_note_last + 1 < PLR_NOTES && (tab = rest.rfind('\t')) != std::string::npos) {
        const std::string entry = rest.substr(tab + 1);
        rest.resize(tab);
        const size_t eq = entry.find('=');
        if (eq == std::string::npos || eq == 0 || eq >= PLR_NOTE_NAME_SIZE || eq + 1 >= entry.size())
            continue; // no name, a name too long for a note's, or an empty note
        const std::string note = entry.substr(eq + 1);
        char *copy = plr_copy_note_text(note.c_str(), note.size() >= PLR_NOTE_LONG ? (size_t)PLR_NOTE_CUT : note.size());
        if (!copy)
            break;
        // A name listed twice keeps one entry: its first note in the text,
        // the one a player's note would be found as.
        const std::string name = entry.substr(0, eq);
        int at = -1;
        for (int i = 0; i <= g_plr_note_last && at < 0; i++)
            if (same_note_name(g_plr_notes[i].name, name.c_str()))
                at = i;
        if (at >= 0) {
            free(g_plr_notes[at].note);
            g_plr_notes[at].note = copy;
            continue;
        }
        at = ++g_plr_note_last;
        util_copy_text(g_plr_notes[at].name, PLR_NOTE_NAME_SIZE, name.c_str());
        g_plr_notes[at].note = copy;
    }
    for (int p = 0; p < SRV_PLAYER_COUNT; p++)
        g_plr_note_by_player[p] = plr_find_player_note(p);
}
