// The robot options dialog's decisions (plr_tovo.h).
#include "community/plr_tovo.h"

namespace {

bool team_match(int kind)
{
    return kind == 7 || kind == 8;
}

// Robot requests go only to a table the user hosts, and not to broadcast
// (5), kind 6, chat rooms and the other special kinds except partnership
// bidding (100).
bool sends_requests(const TovoState &s)
{
    if (!s.at_table || !s.hosts_table)
        return false;
    const int kind = s.table_kind;
    return kind != 5 && kind != 6 && (kind < 98 || kind == 100);
}

} // namespace

TovoBoxes plr_tovo_boxes(const TovoState &s)
{
    TovoBoxes boxes;
    if (s.lobby_view == -4) {
        for (int seat = 1; seat <= 4; seat++) {
            const bool human = s.seat_player[seat] != 0 && !s.seat_robot[seat];
            boxes.enabled[seat] = human ? 0 : 1;
            boxes.cleared[seat] = human ? 1 : 0;
        }
    }
    // At a partnership-bidding table the robot never takes the opponents'
    // seats, nor replaces a leaver.
    if (s.lobby_view == 7 || s.table_kind == 100) {
        boxes.enabled[2] = 0;
        boxes.enabled[4] = 0;
        boxes.replace_enabled = 0;
    }
    return boxes;
}

TovoApply plr_tovo_apply(const TovoState &s, const int marked[5])
{
    TovoApply apply;
    if (!sends_requests(s))
        return apply;
    if (team_match(s.table_kind) && !s.staff && marked[1] && marked[2] && marked[3] &&
        marked[4]) {
        apply.refused = 1;
        return apply;
    }
    for (int seat = 1; seat <= 4; seat++) {
        const int now = marked[seat] ? 1 : 0;
        if (now == (s.seat_robot[seat] ? 1 : 0))
            continue;
        int action = 0;
        if (now && s.seat_player[seat] == 0)
            action = PLR_ROBOT_ACTION_PUT;
        else if (!now && s.seat_robot[seat])
            action = PLR_ROBOT_ACTION_REMOVE;
        if (!action)
            continue; // a marked box over a human's seat asks nothing
        apply.action[apply.count] = action;
        apply.seat[apply.count] = seat;
        apply.count++;
        apply.seat_changed = 1;
    }
    return apply;
}

int plr_robot_action_bytes(int action, int seat, char out[PLR_ROBOT_ACTION_SIZE])
{
    out[0] = 15;
    out[1] = 'z';
    out[2] = 12;
    out[3] = (char)action;
    out[4] = (char)seat;
    out[5] = 0;
    return PLR_ROBOT_ACTION_SIZE;
}
