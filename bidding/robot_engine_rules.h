// The client's side of the line protocol with the local robot program:
// the input of a run composed from the table, the lines appended while it
// runs, its command line, and the robot's answers read back. Window-free.
#pragma once

#include <string>

// Seats 1 South, 2 West, 3 North, 4 East; suits 1..4 S H D C; ranks 2..14.
struct RobotTableView {
    int seat_on_turn = 0;   // 0 none
    int trick_number = 1;   // 1..13, 14 when all are played
    int trick_position = 1; // 1..4, 5 after the fourth card
    int declarer = 0, dummy = 0;
    int dealer = 1, vul_ns = 0, vul_ew = 0;
    // The auction up to the cursor: level 1..7 with strain 1..5 (S H D C N),
    // or level 0 with kind 1 pass, 2 double, 3 redouble.
    enum { MAX_CALLS = 100 };
    int call_count = 0;
    int call_level[MAX_CALLS] = {}, call_kind[MAX_CALLS] = {};
    // The play record [trick 1..13][position 1..4]: suit and rank (0 none)
    // and the seat that played it.
    int play_suit[14][5] = {}, play_rank[14][5] = {}, play_seat[14][5] = {};
    int owners[5][15] = {}; // card owners, negative once played
    int table_kind = 0, opps_bidding = 0, own_seat = 0;
    int robot_seat[5] = {}; // plr_seat_is_robot
    int seat_empty[5] = {};
    int play_speed = 190, advice_speed = 190;
    int auction_over = 0; // the auction has ended (played or passed out)
};

// "AK3.QJT98.72.765": the cards the seat was dealt, played ones included.
std::string robot_hand_line(const int owners[5][15], int seat);

// The lines appended while a run goes on.
std::string robot_call_line(int level, int strain_or_kind); // "1S\r\n", "1N\r\n", "P\r\n", "X\r\n", "XX\r\n"
std::string robot_card_line(int suit, int rank, int advice); // "SA\r\n"; advice "mSA\r\n" then "p\r\n"
std::string robot_claim_line(int tricks);                    // "X9\r\n"

struct RobotRunPlan {
    int acting_seat = 0;
    int engine_seats[5] = {};
    int counted = 0;
    std::string input;
};
// Steps 2 to 11 of composing a run (not a look-up, not advice): false when
// no seat is the robot's and the run ends at once.
bool robot_compose_input(const RobotTableView &view, int single_seat, RobotRunPlan &plan);
// The command line after the executable's path.
std::string robot_command_tail(const RobotTableView &view, int single_seat, const RobotRunPlan &plan);

// One answer of the robot, from "I bid" or "I play" to the end of its block.
struct RobotAnswer {
    int kind = 0; // 0 nothing valid, 1 a card, 2 a call
    int suit = 0, rank = 0;
    int level = 0, strain = 0, call_kind = 0; // strain 1..5 for a bid; call_kind 1..3 for level 0
    char explanation[81] = "";
    std::string hint;     // "tovo bids 1!S", "tovo plays the !S10"
    std::string cut;      // the answer cut after its token ("I bid 1S")
};
void robot_parse_answer(const char *answer, RobotAnswer &out);

// Whether the answer can be taken at the table as it stands: a call only
// while the auction runs; a card only in the play, held by the hand on turn
// (dummy's for the declarer) and of the suit led when that hand has one.
bool robot_answer_fits(const RobotTableView &view, const RobotAnswer &answer);

// The explanation a block gives for the call the client waits on:
// false when the block has none ("No s..." or empty).
bool robot_block_explanation(const char *block, char *out, int out_size);
// A claim verdict in the block: 1 accepted, 0 declined, -1 none.
int robot_claim_verdict(const char *block);
