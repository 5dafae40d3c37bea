// Friends, enemies and private notes (plr_relationship.h), and the store
// requests that mirror them.
#include "community/plr_relationship.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "community/plr_lists.h"
#include "core/srv_players.h"
#include "core/util_safety.h"

// Keeps the own user's friends, enemies and private notes in fixed tables and sends a store
// request when a setter changes one. plr_set_relationship and plr_set_player_note take a player
// number or -1 for the hover name, change the table, bring the per-player flags or note pointers
// into line, and build a TAB-separated message that leaves through the send hook. The lookups read
// the tables without sending. Note texts are heap blocks owned by g_plr_notes and borrowed by
// g_plr_note_by_player, so whenever a text is freed those pointers must change too.
char g_plr_friends[PLR_LIST_NAMES][PLR_LIST_NAME_SIZE];
char g_plr_enemies[PLR_LIST_NAMES][PLR_LIST_NAME_SIZE];
int g_plr_friend_count, g_plr_enemy_count;
PlayerNote g_plr_notes[PLR_NOTES];
int g_plr_note_last = -1;
PlrListsHooks g_plr_lists_hooks;

namespace {

// Folds the ASCII letters A to Z whatever the locale; other bytes, such as accented letters, must
// match exactly.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

// Names compared without case over their first n characters.
bool same_name(const char *a, const char *b, size_t n = PLR_LIST_NAME_SIZE)
{
    if (!a || !b)
        return false;
    // Two names that end together match at once, so nothing behind the NUL is compared; a NUL in
    // just one of them fails the first test.
    for (size_t i = 0; i < n; i++) {
        if (lower(a[i]) != lower(b[i]))
            return false;
        if (!a[i])
            return true;
    }
    return true;
}

int find_name(char (*names)[PLR_LIST_NAME_SIZE], int count, const char *name)
{
    for (int i = 0; i < count; i++)
        if (same_name(names[i], name))
            return i;
    return -1;
}

// A name already listed is not listed twice.
int add_name(char (*names)[PLR_LIST_NAME_SIZE], int &count, const char *name)
{
    if (find_name(names, count, name) >= 0)
        return 1;
    // Tested after the search, so a name already on a full list still answers 1.
    if (count < 0 || count >= PLR_LIST_NAMES)
        return 0;
    util_copy_text(names[count], PLR_LIST_NAME_SIZE, name);
    count++;
    return 1;
}

// The name leaves the list; each following name moves one place forward.
int remove_name(char (*names)[PLR_LIST_NAME_SIZE], int &count, const char *name)
{
    const int at = find_name(names, count, name);
    if (at < 0)
        return 0;
    // With count 5 and at 1, the names at 2 to 4 move to 1 to 3 (3 * 11 = 33 bytes) and slot 4 is
    // cleared below. The ranges overlap, hence memmove; for the last name the size is 0.
    memmove(names[at], names[at + 1], (size_t)(count - at - 1) * PLR_LIST_NAME_SIZE);
    count--;
    names[count][0] = 0;
    return 1;
}

// Number 0 is not a player, which lets plr_logged_in_player answer 0 for nobody.
bool valid_player(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT;
}

bool holds_tab(const char *text)
{
    return strchr(text, '\t') != nullptr;
}

// TABs divide the fields of a request, so one inside a category or key would shift the fields
// behind it.
bool bad_field(const char *text)
{
    return !text || !text[0] || holds_tab(text);
}

void send(const std::string &message)
{
    if (g_plr_lists_hooks.send)
        g_plr_lists_hooks.send(message.c_str(), (int)message.size() + 1);
}

// Builds the part both requests share: byte 0x0F, 't', the request byte (1 sets, 2 deletes, a raw
// value and not a digit), the flag, then owner, category and key with a TAB before each. For the
// friend Bob the key goes out as bob, and plr_store_set adds a TAB and F. Category and key must
// have passed bad_field, as neither is tested for null here.
std::string head(char sub, const char *flag, const char *owner, const char *category,
                 const char *key)
{
    std::string m = "\x0f" "t";
    m += sub;
    m += flag ? flag : "0";
    m += '\t';
    m += owner ? owner : "";
    m += '\t';
    m += category;
    m += '\t';
    for (const char *k = key; *k; k++)
        m += lower(*k);
    return m;
}

const char *hover_name()
{
    const char *name = g_plr_lists_hooks.hover_name ? g_plr_lists_hooks.hover_name() : nullptr;
    return name ? name : "";
}

void warn(const char *key)
{
    if (g_plr_lists_hooks.warn)
        g_plr_lists_hooks.warn(key);
}

// Moves the player within the lobby's user list to his place by the
// order: staff, then friends, then the others, each alphabetical.
void resort_player(int p)
{
    int *sorted = g_srv_sorted_players;
    const int count = g_srv_sorted_player_count;
    // The search and the placing below start at entry 1, so a count below 2 leaves nobody to move.
    if (count < 2 || count > SRV_PLAYER_COUNT)
        return;
    int at = -1;
    for (int i = 1; i < count; i++)
        if (sorted[i] == p) {
            at = i;
            break;
        }
    if (at < 0)
        return;
    // The player is taken out first so that the search for his new place does not meet him. With
    // count 5 and at 2, entries 3 and 4 move to 2 and 3, and entries 1 to 3 hold the others.
    memmove(sorted + at, sorted + at + 1, (size_t)(count - 1 - at) * sizeof sorted[0]);
    const char *name = g_srv_player_names[p];
    if (plr_name_is_friend(name))
        g_srv_player_friend[p] = 1;
    if (p > g_srv_max_player)
        g_srv_max_player = p;
    if (p < g_srv_lowest_player)
        g_srv_lowest_player = p;
    const bool staff = g_srv_player_status[p] == 2;
    const int others = count - 1; // entries 1 .. count - 2 now hold everybody else
    int place = -1;
    // Looks for the first entry that belongs behind the player. A staff member stops at the first
    // non-staff entry or at a staff name sorted after his own; anybody else passes all staff.
    for (int i = 1; i < others && place < 0; i++) {
        const int q = sorted[i];
        const bool q_staff = valid_player(q) && g_srv_player_status[q] == 2;
        const bool after = srv_compare_names(g_srv_player_names[q], name) > 0;
        if (staff) {
            if (!q_staff || after)
                place = i;
        } else if (!q_staff) {
            const int q_friend = valid_player(q) ? g_srv_player_friend[q] : 0;
            // Within one group the name decides. A friend also stops at the first non-friend,
            // while a non-friend passes the friends.
            if ((q_friend == g_srv_player_friend[p] && after) ||
                (g_srv_player_friend[p] && !q_friend))
                place = i;
        }
    }
    if (place < 0) {
        sorted[others] = p;
        return;
    }
    // With others 4 and place 2, entries 2 and 3 move to 3 and 4; the removal above left entry 4
    // free.
    memmove(sorted + place + 1, sorted + place, (size_t)(others - place) * sizeof sorted[0]);
    sorted[place] = p;
}

// Every player pointing at the old text, or named as the note, now
// points at the new one (null when the note went): no pointer to freed
// text is left.
void repoint_notes(const char *name, const char *old_text, char *new_text)
{
    const char first = lower(name[0]);
    for (int p = 0; p < SRV_PLAYER_COUNT; p++) {
        // Without the test of old_text, a new note, which has no old text, would match every
        // player whose pointer is null. The first letters are compared ahead as a cheap filter
        // over the whole player table.
        if ((old_text && g_plr_note_by_player[p] == old_text) ||
            (lower(g_srv_player_names[p][0]) == first &&
             same_name(g_srv_player_names[p], name, PLR_NOTE_NAME_SIZE)))
            g_plr_note_by_player[p] = new_text;
    }
}

} // namespace

// The caller owns the copy and releases it with free. With most 199, a text of 250 characters
// gives 199 and a NUL in a block of 200 bytes.
char *plr_copy_note_text(const char *text, size_t most)
{
    size_t n = strlen(text);
    if (n > most)
        n = most;
    char *copy = static_cast<char *>(malloc(n + 1));
    if (!copy)
        return nullptr;
    for (size_t i = 0; i < n; i++)
        copy[i] = text[i] == '\t' ? ' ' : text[i]; // a TAB would split the store's entry
    copy[n] = 0;
    return copy;
}

int plr_store_set(const char *owner, const char *category, const char *key, const char *value,
                  const char *flag)
{
    if (bad_field(category) || bad_field(key) || !value)
        return -1;
    std::string m = head(1, flag, owner, category, key);
    m += '\t';
    m += value;
    // The 0 below says only that the request was well formed; it is also the answer when no send
    // hook is set.
    send(m);
    return 0;
}

int plr_store_delete(const char *owner, const char *category, const char *key, const char *flag)
{
    if (bad_field(category) || bad_field(key))
        return -1;
    send(head(2, flag, owner, category, key));
    return 0;
}

int plr_name_is_friend(const char *name)
{
    return name && name[0] && find_name(g_plr_friends, g_plr_friend_count, name) >= 0;
}

int plr_name_is_enemy(const char *name)
{
    return name && name[0] && find_name(g_plr_enemies, g_plr_enemy_count, name) >= 0;
}

int plr_name_relationship(const char *name)
{
    if (!name || !name[0])
        return -1;
    if (plr_name_is_friend(name))
        return PLR_RELATION_FRIEND;
    if (plr_name_is_enemy(name))
        return PLR_RELATION_ENEMY;
    return PLR_RELATION_NEUTRAL;
}

int plr_add_friend_name(const char *name)
{
    return add_name(g_plr_friends, g_plr_friend_count, name);
}

int plr_add_enemy_name(const char *name)
{
    return add_name(g_plr_enemies, g_plr_enemy_count, name);
}

int plr_remove_friend_name(const char *name)
{
    return remove_name(g_plr_friends, g_plr_friend_count, name);
}

int plr_remove_enemy_name(const char *name)
{
    return remove_name(g_plr_enemies, g_plr_enemy_count, name);
}

int plr_logged_in_player(const char *name)
{
    if (!name || !name[0])
        return 0;
    const int count = g_srv_sorted_player_count < SRV_PLAYER_COUNT ? g_srv_sorted_player_count
                                                                   : SRV_PLAYER_COUNT;
    for (int i = 1; i < count; i++) {
        const int p = g_srv_sorted_players[i];
        if (valid_player(p) && same_name(g_srv_player_names[p], name))
            return p;
    }
    return 0;
}

void plr_set_relationship(int p, int relation)
{
    if (relation != PLR_RELATION_FRIEND && relation != PLR_RELATION_NEUTRAL &&
        relation != PLR_RELATION_ENEMY)
        return;
    if (p != -1 && !valid_player(p))
        return;
    char name[PLR_LIST_NAME_SIZE];
    // Cut to 10 characters before any lookup, as the lists hold it. An uncut longer name would not
    // match its own entry, whose NUL at index 10 would meet a letter.
    util_copy_text(name, sizeof name, p == -1 ? hover_name() : g_srv_player_names[p]);
    const int r = p == -1 ? plr_name_relationship(name) : 0;
    if (!name[0] || r == -1)
        return;
    // A player number is judged by the per-player flags, the hover name by the lists.
    const bool is_friend = p == -1 ? r == PLR_RELATION_FRIEND : g_srv_player_friend[p] != 0;
    const bool is_enemy = p == -1 ? r == PLR_RELATION_ENEMY : g_srv_player_enemy[p] != 0;
    bool changed = false;
    // Adding comes before removing: when the new list is full, the return leaves the old
    // relationship with its list and flag untouched.
    if (relation == PLR_RELATION_FRIEND && !is_friend) {
        if (g_plr_friend_count >= PLR_LIST_NAMES) {
            warn("AE033");
            return;
        }
        plr_add_friend_name(name);
        if (p > 0)
            g_srv_player_friend[p] = 1;
        changed = true;
    }
    if (relation == PLR_RELATION_ENEMY && !is_enemy) {
        if (g_plr_enemy_count >= PLR_LIST_NAMES) {
            warn("AE034");
            return;
        }
        plr_add_enemy_name(name);
        if (p > 0)
            g_srv_player_enemy[p] = 1;
        changed = true;
    }
    // An enemy made a friend passes two of the four blocks: added to the friends above, then taken
    // off the enemies below.
    if (relation != PLR_RELATION_FRIEND && is_friend) {
        if (p > 0)
            g_srv_player_friend[p] = 0;
        plr_remove_friend_name(name);
        changed = true;
    }
    if (relation != PLR_RELATION_ENEMY && is_enemy) {
        if (p > 0)
            g_srv_player_enemy[p] = 0;
        plr_remove_enemy_name(name);
        changed = true;
    }
    // Choosing the relationship already held neither sends nor repaints.
    if (!changed)
        return;
    if (p == -1) {
        // The store has one entry per name, so changing a friend to an enemy sets E on the same
        // key and needs no delete.
        if (relation == PLR_RELATION_NEUTRAL)
            plr_store_delete(nullptr, "FE", name, "0");
        else
            plr_store_set(nullptr, "FE", name, relation == PLR_RELATION_FRIEND ? "F" : "E", "0");
        return;
    }
    // Relies on the flags changed above, since friends sort ahead of others, and runs before the
    // refresh so that the lobby shows the new order.
    resort_player(p);
    if (g_plr_lists_hooks.refresh_lobby)
        g_plr_lists_hooks.refresh_lobby();
    if (g_srv_player_friend[p])
        plr_store_set(nullptr, "FE", name, "F", "0");
    else if (g_srv_player_enemy[p])
        plr_store_set(nullptr, "FE", name, "E", "0");
    else
        plr_store_delete(nullptr, "FE", name, "0");
}

const char *plr_note_of_name(const char *name)
{
    if (!name || !name[0])
        return nullptr;
    for (int i = 0; i <= g_plr_note_last && i < PLR_NOTES; i++)
        if (same_name(g_plr_notes[i].name, name, PLR_NOTE_NAME_SIZE))
            return g_plr_notes[i].note;
    return nullptr;
}

char *plr_find_player_note(int player)
{
    if (player < 0 || player >= SRV_PLAYER_COUNT || !g_srv_player_names[player][0])
        return nullptr;
    const char *name = g_srv_player_names[player];
    const int last = g_plr_note_last < PLR_NOTES ? g_plr_note_last : PLR_NOTES - 1;
    // Searches down from the last entry, while plr_note_of_name searches up from the first; with
    // two entries of one name they give different notes.
    for (int i = last; i >= 0; i--)
        if (same_name(g_plr_notes[i].name, name, PLR_NOTE_NAME_SIZE))
            return g_plr_notes[i].note;
    return nullptr;
}

void plr_set_player_note(int p, const char *text)
{
    if (p != -1 && !valid_player(p))
        return;
    if (!text)
        text = "";
    char name[PLR_NOTE_NAME_SIZE];
    util_copy_text(name, sizeof name, p == -1 ? hover_name() : g_srv_player_names[p]);
    if (!name[0])
        return;
    int at = -1;
    for (int i = 0; i <= g_plr_note_last && at < 0; i++)
        if (same_name(g_plr_notes[i].name, name, PLR_NOTE_NAME_SIZE))
            at = i;
    if (at < 0) {
        // Deleting a note that does not exist also ends here, with nothing sent.
        if (g_plr_note_last + 1 >= PLR_NOTES || !text[0])
            return;
        // Copied before the index moves, so a failed allocation leaves no entry without a text.
        char *copy = plr_copy_note_text(text, PLR_NOTE_TEXT_MAX);
        if (!copy)
            return;
        at = ++g_plr_note_last;
        util_copy_text(g_plr_notes[at].name, PLR_NOTE_NAME_SIZE, name);
        g_plr_notes[at].note = copy;
        // Sends the copy rather than text, because the copy is already cut and free of TABs.
        plr_store_set(nullptr, "PN", name, copy, "0");
        repoint_notes(name, nullptr, copy);
        return;
    }
    char *old = g_plr_notes[at].note;
    if (text[0]) {
        char *copy = plr_copy_note_text(text, PLR_NOTE_TEXT_MAX);
        if (!copy)
            return; // the old note stays as it was
        g_plr_notes[at].note = copy;
        // The players are turned to the new text while the old one still exists; freeing first
        // would leave them pointing at released memory.
        repoint_notes(name, old, copy);
        free(old);
        plr_store_set(nullptr, "PN", name, copy, "0");
        return;
    }
    repoint_notes(name, old, nullptr);
    free(old);
    // The last entry fills the hole: with at 1 and last index 4, entry 4 moves to 1 and the last
    // index becomes 3. Only the pointer to its text moves, so players pointing at that text stay
    // right. If the deleted entry is itself the last, it is copied onto itself and then cleared.
    g_plr_notes[at] = g_plr_notes[g_plr_note_last];
    g_plr_notes[g_plr_note_last] = PlayerNote{};
    g_plr_note_last--;
    // The name is a local copy, so it still holds after the entry was overwritten.
    plr_store_delete(nullptr, "PN", name, "0");
}

void plr_free_player_notes()
{
    for (int i = 0; i <= g_plr_note_last && i < PLR_NOTES; i++) {
        free(g_plr_notes[i].note);
        g_plr_notes[i] = PlayerNote{};
    }
    g_plr_note_last = -1;
    // The players' pointers led to the texts just freed. Nothing is sent, so the notes in the
    // store remain.
    memset(g_plr_note_by_player, 0, sizeof g_plr_note_by_player);
}
