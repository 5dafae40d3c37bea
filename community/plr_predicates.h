// Questions about other users (is this a robot, may I chat privately with
// them, may I go to their table, is a seat free for a robot, may a claim be
// judged here) and the links with which the host's client drives the robots
// of its own table: robot names, calls and cards fed to the local robot
// engine, the decision that a robot acts next, the end of a robot-judged
// claim. Seats: 1 South, 2 West, 3 North, 4 East.
#pragma once

#include "lobby/records/plr_robot_names.h"

// 1 at a table (lobby view -4) when the seat 1-4 is taken by a robot.
// Runs on the robot engine thread too: reads only.
int plr_seat_is_robot(int seat);
int plr_can_chat_privately(int player);
// The last chat name hovered that no listed player has (10 characters).
extern char g_plr_typed_name[11];
// May the user go to the table of that host.
int plr_can_join_table(int host);
// May the host put a robot into this empty seat.
int plr_can_take_seat(int seat);
// The user's claim is judged by the local robot engine.
int plr_can_claim_against_robots();
// Ends a claim the robot engine judged (verdict 1: accepted): the wait for
// the verdict closed; an accepted claim of the host's sent to the server
// while the robot still runs, a refused one dropped (claim state 3 and a
// short pause); at the host's dummy seat the human declarer's claim
// answered for the robots.
void plr_finish_robot_claim(int verdict);
// What ending a robot-judged claim asks of the table above: its claim
// button, and the pending claim sent as the claim dialog sends it. The
// wiring fills it in (app/robot_hooks.cpp).
struct PlrClaimHooks {
    void (*update_claim_button)();
    void (*send_claim)();
};
extern const PlrClaimHooks g_plr_claim_hooks;
// Feeds a card (suit 1-4 S H D C, rank 2-14) to the robot engine.
void plr_pass_card_to_robot_engine(int suit, int rank);
// Feeds a movie tag of a call ("mb|..|") or a card ("pc|..|") to the robot
// engine input; other or undecodable tags are ignored.
void plr_pass_action_to_robot_engine(const char *tag);
// Posts WM_COMMAND 1156 to the main window when a robot acts next. Runs on
// the robot engine thread too: reads and one PostMessage only.
void plr_trigger_robot_turn();
