// The window-free rules of the claim, undo and redeal requests. See
// srv_request_rules.h.
#include "core/srv_request_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

// Works out the tricks and score of a claim and edits or searches the deal record's text, using
// only its arguments and no shared state. The tricks left are the bound to which a claim is cut,
// both when it arrives and when its final result is worked out. For example, trick 5 with next
// position 3 leaves 13 - 5 + 1 = 9, and with position 5 it leaves 8.
int net_claim_tricks_left(int trick_number, int trick_position)
{
    const int left = 13 - trick_number + (trick_position != 5 ? 1 : 0);
    return std::max(0, std::min(13, left));
}

int net_claim_count(int byte1, int tricks_left)
{
    if (byte1 < 1 || byte1 > 14)
        return -1;
    // Byte 1 is the claim plus one, so 1 claims no tricks, and 5 with three tricks left gives 3.
    return std::min(std::max(0, tricks_left), byte1 - 1);
}

int net_claim_final_tricks(int claimer_is_declarer, int claimed, int tricks_left,
                           int declarer_side_won, int other_side_won)
{
    declarer_side_won = std::max(0, std::min(13, declarer_side_won));
    other_side_won = std::max(0, std::min(13, other_side_won));
    claimed = std::max(0, std::min(claimed, tricks_left));
    // With 6 tricks won against 3 and 4 left, a defender claiming 1 leaves 3 to the declarer: 9 in
    // all, under the cap of 10.
    const int added = claimer_is_declarer ? claimed : tricks_left - claimed;
    const int final_tricks = declarer_side_won + std::max(0, added);
    return std::max(0, std::min(final_tricks, 13 - other_side_won));
}

void net_claim_add_score(int declarer, int score, int *ns_total, int *ew_total)
{
    if (!ns_total || !ew_total)
        return;
    const bool north_south = declarer == 1 || declarer == 3;
    if (north_south) {
        if (score >= 0)
            *ns_total += score;
        else
            *ew_total += -score;
    } else {
        if (score > 0)
            *ew_total += score;
        else
            *ns_total += -score;
    }
}

bool net_append_claim_tag(char *record, size_t capacity, int tricks)
{
    if (!record || capacity == 0)
        return false;
    char tag[24];
    const int n = snprintf(tag, sizeof tag, "mc|%i|", tricks);
    if (n <= 0)
        return false;
    const size_t used = strnlen(record, capacity);
    // The tag's NUL needs room too: "mc|9|" takes six bytes.
    if (used >= capacity || used + (size_t)n + 1 > capacity)
        return false;
    memcpy(record + used, tag, (size_t)n + 1);
    return true;
}

long net_last_action_tag(const char *record, size_t length)
{
    if (!record || length < 3)
        return -1;
    // The test comes before the decrement, so i runs from length - 3 down to 0 and the unsigned
    // index never wraps inside the body.
    for (size_t i = length - 3 + 1; i-- > 0;) {
        const int a = tolower((unsigned char)record[i]);
        const int b = tolower((unsigned char)record[i + 1]);
        if (record[i + 2] == '|' && ((a == 'm' && b == 'b') || (a == 'p' && b == 'c')))
            return (long)i;
    }
    return -1;
}
