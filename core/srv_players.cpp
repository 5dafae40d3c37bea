// The user list's order and the player records' texts (srv_players.h).
#include "core/srv_players.h"

#include <cstring>

namespace {

// A name character upper-cased as the C library's toupper does in the "C"
// locale the program runs in (only a..z change). Inline: a join scans the
// whole list, and a login of thousands of players made millions of calls.
inline unsigned char upper(char c)
{
    const unsigned char u = (unsigned char)c;
    return u >= 'a' && u <= 'z' ? (unsigned char)(u - 'a' + 'A') : u;
}

bool is_staff(const SrvUserList &list, int player)
{
    return player >= 0 && player < SRV_PLAYER_COUNT && list.status[player] == 2;
}

int friend_of(const SrvUserList &list, int player)
{
    return player >= 0 && player < SRV_PLAYER_COUNT ? list.friend_flag[player] : 0;
}

const char *name_of(const SrvUserList &list, int player)
{
    return player >= 0 && player < SRV_PLAYER_COUNT ? list.names[player] : "";
}

// Opens slot at in entries at .. last - 1 (moving them up by one) and writes
// player there.
void insert_at(int *sorted, int at, int last, int player)
{
    if (last > at)
        memmove(sorted + at + 1, sorted + at, (size_t)(last - at) * sizeof(int));
    sorted[at] = player;
}

// Copies text[*pos..] up to and including stop, at most limit characters, into
// out (size limit + 1), then replaces the last copied character by the NUL.
void copy_seat_field(const unsigned char *text, size_t length, size_t *pos, char stop, int limit,
                     char *out)
{
    int n = 0;
    while (n < limit && *pos < length) {
        char c = (char)text[*pos];
        out[n++] = c;
        (*pos)++;
        if (c == stop || c == 0)
            break;
    }
    out[n > 0 ? n - 1 : 0] = 0;
}

// A digit character as a number 0..9; anything else reads 0.
int digit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

} // namespace

int srv_compare_names(const char *a, const char *b)
{
    // As strncmp of upper-cased copies over SRV_NAME_SIZE characters, made
    // in place: a null name reads as empty.
    if (!a)
        a = "";
    if (!b)
        b = "";
    for (int i = 0; i < SRV_NAME_SIZE; i++) {
        const unsigned char ca = upper(a[i]), cb = upper(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
    return 0;
}

int srv_insert_sorted_player(SrvUserList &list, int player)
{
    const int count = list.count;
    if (count < 2 || count > list.capacity)
        return 0;
    const char *name = name_of(list, player);
    const int is_friend = friend_of(list, player);
    for (int i = 1; i <= count - 2; i++) {
        const int other = list.sorted[i];
        const int order = srv_compare_names(name_of(list, other), name);
        if (order == 0 || other == player)
            return 0;
        if (is_staff(list, other))
            continue;
        const int other_friend = friend_of(list, other);
        if ((other_friend == is_friend && order > 0) || (is_friend && !other_friend)) {
            insert_at(list.sorted, i, count - 1, player);
            return 1;
        }
    }
    list.sorted[count - 1] = player;
    return 1;
}

int srv_remove_sorted_player(int *sorted, int count, int player)
{
    for (int i = 0; i < count; i++) {
        if (sorted[i] != player)
            continue;
        memmove(sorted + i, sorted + i + 1, (size_t)(count - 1 - i) * sizeof(int));
        return i;
    }
    return -1;
}

void srv_move_staff_player(SrvUserList &list, int player)
{
    const int count = list.count < list.capacity ? list.count : list.capacity;
    if (count < 2)
        return;
    // Entry 0 is the user and stays where it is.
    if (srv_remove_sorted_player(list.sorted + 1, count - 1, player) < 0)
        return;
    const char *name = name_of(list, player);
    for (int i = 1; i <= count - 2; i++) {
        const int other = list.sorted[i];
        if (!is_staff(list, other) || srv_compare_names(name_of(list, other), name) >= 0) {
            insert_at(list.sorted, i, count - 1, player);
            return;
        }
    }
    list.sorted[count - 1] = player;
}

void srv_parse_profile(const char *text, size_t length, SrvProfileFields &out)
{
    memset(&out, 0, sizeof out);
    size_t pos = 0;
    // One field up to its byte-1 separator (or the NUL / the end), cut to
    // size - 1 characters.
    auto field = [&](char *to, size_t size) {
        size_t n = 0;
        while (pos < length && text[pos] != 0 && text[pos] != 1) {
            if (n + 1 < size)
                to[n++] = text[pos];
            pos++;
        }
        to[n] = 0;
        if (pos < length && text[pos] == 1)
            pos++;
    };
    field(out.text30, sizeof out.text30);
    field(out.text40, sizeof out.text40);
    field(out.country, sizeof out.country);
    field(out.info, sizeof out.info);
    char digits[3] = {0, 0, 0};
    for (int i = 0; i < 3 && pos < length && text[pos] != 0; i++)
        digits[i] = text[pos++];
    out.status = digit(digits[0]);
    out.status2 = digit(digits[1]);
    int level = (unsigned char)digits[2] - '0';
    out.level = level < 0 ? 0 : level > SRV_LEVEL_MAX ? SRV_LEVEL_MAX : level;
}

const char *srv_profile_country_name(const char *name)
{
    static const char *const renames[][2] = {
        {"The Netherlands", "Netherlands"},
        {"Venezuala", "Venezuela"},
        {"Yugoslavia", "Serbia & Montenegro"},
    };
    for (auto &r : renames)
        if (strcmp(name, r[0]) == 0)
            return r[1];
    return name;
}

int srv_parse_seat_profile(const unsigned char *message, size_t length, SrvSeatProfile &out)
{
    memset(&out, 0, sizeof out);
    if (length < 4)
        return 0;
    out.room = message[2] - 1;
    out.seat = message[3];
    if (out.room < 0 || out.room >= SRV_BROADCAST_ROOMS || out.seat < 1 || out.seat > 4)
        return 0;
    if (length < 5 || message[4] == 0) {
        out.cleared = 1;
        return 1;
    }
    size_t pos = 4;
    copy_seat_field(message, length, &pos, '|', SRV_TEXT30_SIZE - 1, out.text30);
    copy_seat_field(message, length, &pos, '|', SRV_TEXT40_SIZE - 1, out.text40);
    copy_seat_field(message, length, &pos, '|', SRV_COUNTRY_NAME_SIZE, out.country);
    copy_seat_field(message, length, &pos, 0, 100, out.info);
    if (strcmp(out.country, "The Netherlands") == 0)
        strcpy(out.country, "Netherlands");
    return 1;
}

void srv_note_partner(int *slots, int own_player, int player)
{
    if (player == own_player || player <= 0)
        return;
    for (int i = 0; i < SRV_RECENT_PARTNERS; i++) {
        if (slots[i] == player)
            return;
        if (slots[i] == 0) {
            slots[i] = player;
            return;
        }
    }
    memmove(slots + 1, slots, (SRV_RECENT_PARTNERS - 1) * sizeof(int));
    slots[0] = player;
}

void srv_forget_partner(int *slots, int player)
{
    for (int i = 0; i < SRV_RECENT_PARTNERS; i++) {
        if (slots[i] != player)
            continue;
        memmove(slots + i, slots + i + 1, (size_t)(SRV_RECENT_PARTNERS - 1 - i) * sizeof(int));
        slots[SRV_RECENT_PARTNERS - 1] = 0;
        return;
    }
}

int srv_restyle_leaver_lines(char *text, size_t length, const char *name)
{
    if (!text || !name || !name[0])
        return 0;
    const size_t end = strnlen(text, length);
    int changed = 0;
    for (size_t i = 0; i < end; i++) {
        const char code = text[i];
        if (code != 9 && code != 7 && code != 11)
            continue;
        if (i + 4 >= end)
            break;
        // The sender: up to 14 characters, ending before ':', "->" or " (".
        size_t n = 0;
        const char *sender = text + i + 4;
        const size_t room = end - (i + 4);
        while (n < 14 && n < room) {
            const char c = sender[n];
            const char next = n + 1 < room ? sender[n + 1] : 0;
            if (c == ':' || (c == '-' && next == '>') || (c == ' ' && next == '('))
                break;
            n++;
        }
        if (strlen(name) == n && strncmp(sender, name, n) == 0) {
            text[i] = 10;
            text[i + 3] = 'B';
            changed++;
        }
    }
    return changed;
}

int srv_lobby_scroll_limit(int shown_users, int visible_rows, int k, int wide)
{
    const int per_row = visible_rows - 1 > 0 ? visible_rows - 1 : 1;
    return shown_users / per_row - 3 - 4 * k - 2 * wide;
}
