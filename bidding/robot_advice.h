// The robot program asked what each call the user could make would show:
// one run of the program that walks the candidate calls above the last bid
// and fills the bidding box's meanings (conv_set_extra_explanation).
#pragma once

#include <windows.h>

#include "bidding/robot_engine_rules.h"

// The meaning look-up, run on the robot thread when g_robot_bid_lookup is
// set: from the call g_robot_lookup_level and g_robot_lookup_strain name
// up to the last possible one. Clears g_robot_bid_lookup,
// g_robot_engine_running and g_app_robot_stop when it ends. The view is the
// table as the main thread took it before the run.
DWORD robot_run_meaning_lookup(const RobotTableView &view);

// What the look-up asks of the lobby above it: whether the user's room is
// a money-bridge room (the meanings then come from the web service named
// by BMURL in the robot's ini file, as in a tournament).
struct RobotAdviceWorld {
    int (*in_money_room)();
};
extern const RobotAdviceWorld g_robot_advice_world;
