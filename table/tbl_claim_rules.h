// Window-free rules of the claim and of the table and robot commands: the
// claim's counts, texts and message, the claimer's seat, the broadcast
// operator's next-board answer, the walk to the user's own last call, and
// the robot menu and engine start conditions. The window code fills the
// state records from the globals and acts on the answers.
#pragma once

struct ClaimTextState {
    int left = 0;            // net_claim_tricks_left
    int claimed = 0;         // the claimed count, -1 none
    int remaining = 0;       // g_prob_tricks_remaining
    int minimum = 0;         // g_tbl_claim_minimum
    int declarer = 0;        // 1 South .. 4 East
    int claimer = 0;         // seat in whose name the claim is made
    int ns_tricks = 0, ew_tricks = 0;
    int contract_tricks = 0; // tricks the contract needs (6 + level)
};

// Mode 0: the proposal line; mode 1: the outcome line, its short form into
// short_out and the declarer's side's total into *total. The claimed count
// is taken within 0..left. Returns 1 when out was written, 0 when it was
// left as it was (mode 0 with one trick left and no count of 0 or 1).
int tbl_claim_text(const ClaimTextState &s, int mode, char *out, int out_size, char *short_out,
                   int short_size, int *total);

// The claim message: 8, tricks + 1, the remark (at most TBL_CLAIM_REMARK_MAX
// characters, TABs as blanks), 9, total + 1, NUL. Counts are kept within
// 0..13 so no byte of them is 0. Returns the length with the NUL.
enum { TBL_CLAIM_REMARK_MAX = 40, TBL_CLAIM_MESSAGE_SIZE = TBL_CLAIM_REMARK_MAX + 6 };
int tbl_build_claim_message(int tricks, const char *remark, int total, char *out, int size);

// The seat a claim is made for: a teaching host sitting as declarer or
// dummy claims for the declarer, next to him for his own seat, elsewhere for
// the declarer; everyone else for his own seat.
int tbl_claim_claimer_seat(int hosts_teaching, int declarer, int dummy, const int seats[5],
                           int own_player, int own_seat);

// The broadcast operator's next-board answer ("o12", "C3").
enum {
    TBL_NEXT_BOARD_OK = 0,
    TBL_NEXT_BOARD_EMPTY,      // nothing typed: the command ends silently
    TBL_NEXT_BOARD_BAD_ROOM,   // not O or C ("AE016")
    TBL_NEXT_BOARD_WRONG_ROOM, // not the room the operator broadcasts ("AE017")
    TBL_NEXT_BOARD_RANGE,      // outside first..last ("AE018")
};
// operator_room: 'O', 'C' or 'B' (both). On OK *room is 'O' or 'C'.
int tbl_parse_next_board(const char *answer, char operator_room, int first, int last, char *room,
                         int *board);
// The proposed answer: "o%i" or "c%i" of the board after the proposal,
// where the proposal is the current board, one lower right after the room
// was chosen; empty when the proposal is not below the last board.
void tbl_next_board_default(int current_board, int room_just_chosen, int last, int closed_room,
                            char *out, int size);

// The latest call of the auction made from the user's seat, walking back
// from the last call (round, position as the auction grid addresses them;
// position p is the seat p + 1, 5 read as 1). 1 with *round, *position set;
// 0 when the user has made no call.
int tbl_find_own_call(int auction_round, int auction_seat, int start_seat, const int seats[5],
                      int own_player, int *round, int *position);

// The robot menu.
enum {
    TBL_ROBOT_REQUEST = 1,
    TBL_ROBOT_OPTIONS = 2,
    TBL_ROBOT_FINISH = 3,
    TBL_ROBOT_FINISH_ADVICE = 4,
    TBL_ROBOT_NEW_RUN = 5,
    TBL_ROBOT_DD_TRICKS = 6,
    TBL_ROBOT_DD_CURRENT = 7,
    TBL_ROBOT_DD_PAST = 8,
    TBL_ROBOT_ANALYSIS = 9, // the analysis plug-in classes the cards
};
struct RobotMenuState {
    int online = 0, robot_assist = 0, view = 0;
    int remap_on = 0, score_sheet_state = 0; // view -2: board remapping, score sheet
    int seated = 0, broadcast_host = 0;      // seated at the table; operator hosting it
    int hosts_teaching = 0, teaching_robot_seated = 0;
    int deal_phase = 0, contract_tricks = 0, table_kind = 0, all_face_up = 0;
    int advice_mode = 0;
    int dd_tricks = 0, dd_current = 0, dd_past = 0;
    int plugin = 0; // the analysis plug-in is there and the deal is no problem
};
struct RobotMenuItem {
    int choice;      // 0: a separator
    const char *key; // catalogue key of the text
    int checked;
};
// 1 when the robot menu offers its advice items (and the engine starts
// without the online conditions).
int tbl_robot_advice_case(const RobotMenuState &s);
// The items in menu order; returns their count (at most max).
int tbl_robot_menu_items(const RobotMenuState &s, RobotMenuItem *items, int max);

struct RobotStartState {
    int online = 0, view = 0, remap_case = 0; // remap_case: view -2 with remapping on
    int seat_on_turn = 0, engine_running = 0;
    int trick_number = 0, trick_position = 0;
    int bid_lookup = 0, robot_assist = 0, finish = 0, choice = 0;
    int seated = 0, is_host = 0, hosts_teaching = 0, broadcast_operator = 0;
    int table_kind = 0, auction_running = 0;
    int seat_to_act_is_robot = 0, opps_bidding = 0;
};
// 1 when the robot command may start an engine run.
int tbl_robot_may_start(const RobotStartState &s);

// The claim count's bounds after a card or a press of "More" or "Less":
// remaining is the tricks still to play (net_claim_tricks_left), claimed
// all of them with keep 0, else the count kept within 0..remaining; "Less"
// is offered above 0, "More" below remaining.
struct ClaimBounds {
    int remaining = 0, claimed = 0;
    int less_on = 0, more_on = 0;
};
ClaimBounds tbl_claim_bounds(int keep, int claimed, int trick_number, int trick_position);
