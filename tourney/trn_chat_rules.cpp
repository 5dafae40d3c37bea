/*
 * Decides from facts the caller has gathered whether two users may chat, and whether a name runs
 * an event. The functions keep no state and change nothing. The result of trn_partner_chat_rule
 * goes into the facts, so it has to be worked out before trn_chat_permission is called.
 */
#include "tourney/trn_chat_rules.h"

#include <cctype>
#include <cstring>

#include "tourney/records/trn_records.h"

static bool flags_set(const TourneyRecord *tourney)
{
    return tourney->flags[0] && strcmp(tourney->flags, "0") != 0;
}

int trn_chat_permission(const TrnChatFacts &f)
{
    if (f.is_self)
        return 1;
    if (f.is_robot)
        return 0;
    if (f.user_tourney && flags_set(f.user_tourney))
        return 1;
    // Being seated (role 2) withholds this grant and the next, leaving a player to the staff and
    // table rules below.
    if (f.current && f.current->chat_open && f.own_role != 2)
        return 1;
    if (f.current && f.own_hosts_current && f.own_role != 2)
        return 1;
    if (!f.current && f.user_tourney)
        return (f.own_hosts_user_tourney || f.user_tourney->chat_open) ? 1 : 0;
    const bool staff = f.own_status == 2 || f.user_status == 2;
    if (f.user_role != 2)
        return staff ? 1 : 0;
    if (staff)
        return 1;
    // The other user is seated from here on, so without staff the own user must be too.
    if (f.own_role != 2)
        return 0;
    if (!f.user_at_own_table)
        return 0;
    if (f.user_is_partner && !f.partner_chat_allowed)
        return 0;
    return 1;
}

int trn_partner_chat_rule(const TourneyRecord *current, int own_seat)
{
    return current && current->kind != 2 && own_seat >= 1 && current->play_done ? 1 : 0;
}

// Takes a length for a because a list entry ends at '~', not at a NUL; b must be terminated.
static bool same_name(const char *a, size_t a_len, const char *b)
{
    const size_t b_len = strlen(b);
    if (a_len != b_len)
        return false;
    for (size_t i = 0; i < a_len; i++)
        if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int trn_name_directs_tourney(const TourneyRecord *tourney, const char *name)
{
    const size_t LIST_LIMIT = 300, NAME_LIMIT = 10;
    if (!tourney || !name || !name[0])
        return 0;
    const size_t host_len = strnlen(tourney->host, sizeof tourney->host);
    if (host_len && same_name(tourney->host, host_len, name))
        return 1;
    const char *list = tourney->directors;
    const size_t list_len = strnlen(list, sizeof tourney->directors < LIST_LIMIT ? sizeof tourney->directors : LIST_LIMIT);
    size_t start = 0;
    while (start < list_len) {
        size_t end = start;
        while (end < list_len && list[end] != '~')
            end++;
        size_t len = end - start;
        // A 12-character entry is compared by its first 10, so only a 10-character name can match
        // it.
        if (len > NAME_LIMIT)
            len = NAME_LIMIT;
        if (len && same_name(list + start, len, name))
            return 1;
        // Steps over the '~'; in "a~~b" the empty middle entry has len 0 and matches nothing.
        start = end + 1;
    }
    return 0;
}
