// The play advice of the local robot program, between its run's thread and
// the window: the deal taken when the user turns advice on, the advice
// file the robot reads, the lines and blocks of the run read into card
// ratings, and the ratings handed to the window by a posted command
// (CMD_ROBOT_ADVICE), which copies them into g_robot_card_values. All of
// it behind one lock: the thread never writes what the window paints.
#pragma once

#include <string>

#include "bidding/robot_engine_rules.h"

// Main thread, before an advice run's thread starts: the deal as it stands
// now, every rating -1.
void robot_play_advice_begin();
// The deal the advice run began on.
RobotTableView robot_play_advice_view();
// Main thread: the table played the card (suit 1..4, rank 2..14) while an
// advice run goes on.
void robot_play_advice_card_played(int suit, int rank);
// Run thread: writes the advice file "robots\tovo\tovo.txt" under the
// program folder anew; false when it cannot be written.
bool robot_play_advice_write_file();
// Run thread: a line is about to go to the robot; a block came from it.
void robot_play_advice_line(const std::string &line);
void robot_play_advice_block(const char *block);
// Run thread: the run ended (or a run of another kind starts): every
// rating -1.
void robot_play_advice_clear();
// Main thread, on CMD_ROBOT_ADVICE: the ratings and the advice state go to
// the painter's g_robot_card_values and g_robot_values_shown, and the table
// is repainted.
void robot_play_advice_show();
