// What the robot options dialog ("TOVO") decides, window-free: which seat
// boxes may be used, which robot requests OK or Apply sends, and when a team
// match refuses a table of four robots. The dialog itself is
// community/plr_tovo_win.cpp; it fills TovoState from the program's state.
#pragma once

enum {
    PLR_ROBOT_ACTION_PUT = 1,     // MSG_ROBOT_ACTION: a robot into an empty seat
    PLR_ROBOT_ACTION_REMOVE = 2,  // MSG_ROBOT_ACTION: the robot out of its seat
    PLR_ROBOT_ACTION_SIZE = 6,    // 15, 'z', 12, action, seat, NUL
};

// The facts of the user's own table the dialog reads. Seats 1..4 are South,
// West, North, East; [0] is unused.
struct TovoState {
    int at_table = 0;      // the user has a table
    int lobby_view = 0;    // g_lobby_view
    int hosts_table = 0;   // the user hosts it
    int table_kind = -1;   // its type, -1 none
    int staff = 0;         // the user is staff
    int seat_player[5] = {};  // the player in each seat, 0 empty
    int seat_robot[5] = {};   // 1 when a robot holds the seat
};

// How the seat boxes look: usable or greyed, and whether the seat's choice
// is cleared (a human holds the seat). The replace option can be greyed too.
struct TovoBoxes {
    int enabled[5] = {0, 1, 1, 1, 1};
    int cleared[5] = {};
    int replace_enabled = 1;
};
TovoBoxes plr_tovo_boxes(const TovoState &state);

// What OK or Apply does with the marked boxes, given which seats held a
// robot when the button was pressed.
struct TovoApply {
    int refused = 0;          // team match, four robots, not staff: "AM002"
    int count = 0;            // requests to send, in seat order
    int action[4] = {};       // PLR_ROBOT_ACTION_PUT or _REMOVE
    int seat[4] = {};
    int seat_changed = 0;     // a request was made
};
TovoApply plr_tovo_apply(const TovoState &state, const int marked[5]);

// MSG_ROBOT_ACTION: 15, 'z', 12, action, seat, NUL into out; the length to
// send (with the NUL).
int plr_robot_action_bytes(int action, int seat, char out[PLR_ROBOT_ACTION_SIZE]);
