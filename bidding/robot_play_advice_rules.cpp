// The play advice of an advice run (robot_play_advice_rules.h).
#include "bidding/robot_play_advice_rules.h"

#include <cstring>

namespace {

// Follows an advice run as a small state machine on a RobotPlayAdvice. A "p" line opens a
// collection, blocks are appended to it, and the block with "Enter" closes it and turns the text
// into ratings. Two positions are tracked apart: counter for the robot's advice and current_index
// for the table's play. The functions take no lock, so the caller must serialise them.
void clear_held(RobotPlayAdvice &a)
{
    for (int s = 1; s <= 4; s++)
        for (int k = 2; k <= 14; k++)
            if (a.owner_snapshot[s][k] > 0)
                a.values[s][k] = -1;
}

int index_of(const char *letters, char c)
{
    // strchr would match the terminating zero and give an index past the last letter.
    if (!c)
        return -1;
    const char *at = strchr(letters, c);
    return at ? (int)(at - letters) : -1;
}

} // namespace

void robot_advice_begin(RobotPlayAdvice &a, const RobotTableView &v)
{
    a = RobotPlayAdvice{};
    for (int s = 0; s <= 4; s++)
        for (int k = 0; k <= 14; k++) {
            a.owner_snapshot[s][k] = s >= 1 && k >= 2 ? v.owners[s][k] : 0;
            a.values[s][k] = -1;
        }
    for (int t = 1; t <= 13; t++)
        for (int p = 1; p <= 4; p++) {
            a.play_suit[t][p] = v.play_suit[t][p];
            a.play_rank[t][p] = v.play_rank[t][p];
        }
    const int trick = v.trick_number < 1 ? 1 : v.trick_number > 14 ? 14 : v.trick_number;
    const int position = v.trick_position < 1 ? 1 : v.trick_position > 5 ? 5 : v.trick_position;
    a.current_index = robot_play_index(trick, position);
}

void robot_advice_card_played(RobotPlayAdvice &a, int suit, int rank)
{
    const int i = a.current_index;
    // The index is 4 * trick + position, so trick 1 starts at 5. Index 8 gives trick 1, position
    // 4, because a remainder of 0 stands for the fourth card.
    const int trick = (i - 1) / 4, position = i % 4 == 0 ? 4 : i % 4;
    if (trick < 1 || trick > 13 || suit < 1 || suit > 4 || rank < 2 || rank > 14)
        return;
    a.play_suit[trick][position] = suit;
    a.play_rank[trick][position] = rank;
    a.current_index++;
}

bool robot_advice_line_written(RobotPlayAdvice &a, const char *line)
{
    if (!line)
        return false;
    if (line[0] == 'p') {
        a.advice_text.clear();
        // Later requests step by one whatever the table has played, so the robot can run ahead of
        // current_index.
        a.counter = a.counter == 0 ? a.current_index : a.counter + 1;
        a.collecting = 1;
        clear_held(a);
        return true;
    }
    if (line[0] == 'm') {
        const int suit = index_of(" SHDC", line[1]), rank = index_of("  23456789TJQKA", line[1] ? line[2] : 0);
        // Only a positive owner is negated; a repeated line for the same card would otherwise turn
        // it back into a held one.
        if (suit >= 1 && rank >= 2 && a.owner_snapshot[suit][rank] > 0)
            a.owner_snapshot[suit][rank] = -a.owner_snapshot[suit][rank];
    }
    return false;
}

bool robot_advice_block(RobotPlayAdvice &a, const char *block)
{
    if (!block || !a.collecting)
        return false;
    // The text never grows past the limit, so the subtraction cannot wrap; at the limit nothing
    // more is appended.
    const size_t room = ROBOT_ADVICE_TEXT_MAX - a.advice_text.size();
    a.advice_text.append(block, strnlen(block, room));
    // The prompt is sought in the block itself, so it is noticed even when the collected text is
    // full.
    if (!strstr(block, "Enter"))
        return false;
    if (a.counter == a.current_index)
        a.advice_state = 2;
    RobotAdviceRead read;
    read.owners = a.owner_snapshot;
    read.play_suit = a.play_suit;
    read.play_rank = a.play_rank;
    read.counter = a.counter;
    read.current_index = a.current_index;
    robot_apply_advice(a.advice_text.c_str(), read, a.values);
    a.collecting = 0;
    return true;
}

int robot_advice_contract_strain(const RobotTableView &v)
{
    // Passes and doubles have level 0 and are skipped: after 1S, double, pass the result is 1.
    // Notrump, kind 5, becomes 0.
    for (int i = v.call_count - 1; i >= 0; i--)
        if (v.call_level[i] >= 1 && v.call_level[i] <= 7)
            return v.call_kind[i] >= 1 && v.call_kind[i] <= 4 ? v.call_kind[i] : 0;
    return 0;
}
