// The robot's meaning look-up, the client's side, window-free: the calls
// asked about in turn, the input that places the first of them after the
// auction, the line that replaces one by the next, and the meaning text a
// block of the robot's answer gives.
#pragma once

#include <string>

#include "bidding/robot_engine_rules.h"

// A call asked about: level 1..7 with the strain index 0 NT, 1 S, 2 H,
// 3 D, 4 C; or level 0 with 1 pass, 2 double, 3 redouble.
struct RobotCandidate {
    int level = 0, kind = 0;
};

// What the auction allows the seat on turn besides bids: whether a pass is
// asked about (not when the auction's pass count is two) and whether a
// double or a redouble is legal.
struct RobotCallRights {
    int pass_count_two = 0;
    int can_double = 0, can_redouble = 0;
};
// The rights read from the view's auction for the seat on turn.
RobotCallRights robot_call_rights(const RobotTableView &view);

// The next call to ask about after c: down one strain at the same level,
// after notrump clubs of the next level, after 7NT the pass, the double,
// the redouble as the rights allow. false when none is left.
bool robot_next_candidate(RobotCandidate &c, const RobotCallRights &rights);

// "!\r\n+1C\r\n", "!\r\n+p\r\n", "!\r\n+x\r\n", "!\r\n+xx\r\n": the last call
// taken back and the next candidate put in its place; "" for no call.
std::string robot_candidate_line(const RobotCandidate &c);

// The look-up's input: the own seat's hand, the dealer, the vulnerability,
// the auction and then the candidate, every call line marked '+'.
std::string robot_lookup_input(const RobotTableView &view, const RobotCandidate &c);
// " -N": the partner of the seat on turn ("" when nobody is on turn).
std::string robot_lookup_command_tail(const RobotTableView &view);

// The meaning a block gives for the call at the look-up's target: the
// plain-text record (byte 1, then the text), or "" when the block has none
// or the meaning is two characters or fewer.
std::string robot_meaning_record(const char *block);

// The web service's meanings (in a tournament or a money-bridge room).
// The request: the service's address, then "?t=g&s=", every call of the
// auction followed by "-" (P, D, R, or level and letter of "NSHDCN"), then
// "*" ("http://x/bm?t=g&s=1C-P-1H-*").
std::string robot_meaning_url(const std::string &base, const RobotTableView &view);
// The reply holds the success mark: err="0.
bool robot_web_reply_ok(const std::string &reply);
// The meaning the reply gives for a call (level 0 with 2 double or
// 3 redouble, or a bid with the strain index 0 NT .. 4 C): the text between
// the double quotes after the first m=" that follows the call's key
// (b="d", b="r", b="1c", b="3n"), as a plain-text record of at most
// ROBOT_WEB_MEANING_MAX characters; "" when the key, the meaning or its
// closing quote is missing or the meaning is two characters or fewer.
enum { ROBOT_WEB_MEANING_MAX = 500 };
std::string robot_web_meaning(const std::string &reply, int level, int kind);

// Play advice. The advice file "tovo.txt" the robot reads: one line per
// seat ("s AK3.QJT98.72.765"), the leader line (the seat after the
// declarer and the contract's strain letter of "nshdcn", strain 0 NT ..
// 4 C), then each card played so far ("sA", "hT") in play order, every
// line ended by CR LF.
std::string robot_advice_file(const RobotTableView &view, int contract_strain);

// The play index of a point of the play: 4 x trick + position (position 5
// after the fourth card).
inline int robot_play_index(int trick, int position) { return 4 * trick + position; }

// One advice read from the robot's text: lines "SA 10", "H7 9" (suit letter
// of " SHDC", rank, blank, tricks 0..13), up to the first line not so
// made. Each card read gets its rating; of the other cards still held
// (owner above 0 in owners) a held card of the same seat
// without one takes the rating of the next higher held card of its suit
// when no other seat's card lies between (equal cards show the same
// number), every other held card -1. When counter is the current play
// index every such rating goes to values; otherwise only the rating of
// the card played at the counter's play index does (the card keeps the
// advice it had when it was played). Played cards (owner below 0) keep
// their value otherwise.
struct RobotAdviceRead {
    const int (*owners)[15] = nullptr;  // [suit][rank], negative once played
    const int (*play_suit)[5] = nullptr, (*play_rank)[5] = nullptr; // [trick 1..13][position 1..4]
    int counter = 0, current_index = 0;
};
void robot_apply_advice(const char *text, const RobotAdviceRead &read, int values[5][15]);
