// The play advice of an advice run, the client's side, window-free: the
// deal as the run began, the lines "p" (advise the hand on turn) and
// "mSA" (a card played) as they go to the robot, the robot's text
// collected after each "p" and read into card ratings when its prompt
// comes, and the cards the table has played meanwhile.
#pragma once

#include <string>

#include "bidding/robot_advice_rules.h"
#include "bidding/robot_engine_rules.h"

enum { ROBOT_ADVICE_TEXT_MAX = 20000 };

struct RobotPlayAdvice {
    int owner_snapshot[5][15] = {}; // [suit][rank]: seat, negated once the robot was told it is played
    int values[5][15] = {};         // the ratings the table shows, -1 none
    int counter = 0;                // the play index the robot's latest advice is for, 0 none yet
    int collecting = 0;             // 1 from a "p" line to the robot's prompt
    int advice_state = 0;           // 2 once the advice reached the current point of the play
    std::string advice_text;        // the robot's text since the last "p", at most ROBOT_ADVICE_TEXT_MAX
    // The table's play: the current play index and the card played at
    // each point [trick 1..13][position 1..4].
    int current_index = 0;
    int play_suit[14][5] = {}, play_rank[14][5] = {};
};

// A new run on the deal of the view: its owners, the play so far, every
// rating -1.
void robot_advice_begin(RobotPlayAdvice &a, const RobotTableView &view);
// The table played a card: it lies at the current play index, which moves on.
void robot_advice_card_played(RobotPlayAdvice &a, int suit, int rank);
// A line about to be written to the robot. "p": a new collection, the
// counter at the current play index the first time and one further after,
// the ratings of the cards still held cleared. "mSA": the card marked
// played. Returns true when the ratings changed.
bool robot_advice_line_written(RobotPlayAdvice &a, const char *line);
// A block the robot wrote: collected while collecting; the block holding
// "Enter" ends the collection and reads the ratings (every rating at the
// current play index, else only the card played at the counter's).
// Returns true when the ratings were read.
bool robot_advice_block(RobotPlayAdvice &a, const char *block);
// The contract's strain as the advice file names it (0 NT, 1 S .. 4 C):
// the strain of the auction's last bid; 0 when there is none.
int robot_advice_contract_strain(const RobotTableView &view);
