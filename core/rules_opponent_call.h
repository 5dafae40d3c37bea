// The calls of a partnership-bidding table's programmed opponents (West and
// East): the host marks in five lists which calls they may make as opener,
// responder, overcaller and advancer, and each time one of them is on turn
// a marked call that fits the auction is picked at random. Window-free.
#pragma once

enum {
    OPP_ROW_OPENING = 0,    // 20 lines: pass, then 1C 1D 1H 1S 1NT 2C ... 4S
    OPP_ROW_POSITIONS = 1,  // 4 lines: first to fourth caller may open
    OPP_ROW_RESPONDER = 2,  // 13 lines
    OPP_ROW_OVERCALLER = 3, // 9 lines
    OPP_ROW_ADVANCER = 4,   // 14 lines
    OPP_ROWS = 5,
    OPP_ROW_SIZE = 30,
    OPP_MAX_CALLS = 100,
    OPP_MAX_TRIES = 10000,
};

struct OpponentCallInput {
    int mode = 0;   // 0 pass throughout, 1 the host calls, 2 programmed, 3 the robot
    int seat = 0;   // the seat to call for: 1 South, 2 West, 3 North, 4 East
    int dealer = 1; // the seat that made the auction's first call
    // The auction so far in order: a bid is level 1..7 with strain 0 NT,
    // 1 S, 2 H, 3 D, 4 C; level 0 is kind 1 pass, 2 double, 3 redouble.
    int call_count = 0;
    int call_level[OPP_MAX_CALLS] = {}, call_kind[OPP_MAX_CALLS] = {};
    int marks[OPP_ROWS][OPP_ROW_SIZE] = {}; // 1 where a list line is marked
    int ns_length[5] = {}; // cards South and North hold together per suit 1 S .. 4 C
};

// The call for in.seat: 0 none from here (mode 1 or 3), 1 pass, 2 double,
// 3 redouble, or level x 10 + strain for a bid with the strain counted
// 0 notrump, 1 clubs, 2 diamonds, 3 hearts, 4 spades. `random` stands for
// rand() (null: rand()).
int rules_pick_opponent_call(const OpponentCallInput &in, int (*random)());
