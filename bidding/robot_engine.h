// The local robot program's run: its process on two anonymous pipes, the
// polling loop on a thread of its own, and the answers handed to the main
// thread as posted commands (1157 a card, 1158 a call, 1159 a hint, 1160
// the run failed, 1162 a claim verdict, 1166 the run starts again).
#pragma once

#include <windows.h>

#include <string>

#include "bidding/robot_engine_rules.h"

// What the run reads and changes in the table above the set-up; the wiring
// fills it in (app/robot_hooks.cpp).
struct RobotWorld {
    void (*read_table)(RobotTableView *view);
    int (*at_table)();             // the lobby view is the table
    int (*hosts_table)();          // the user hosts his table
    int (*broadcast_operator)();
    int (*seat_is_robot)(int seat);
    int (*seat_checked)(int seat); // checked in the robot dialog
    int (*trick_end_pause)();      // the end-of-trick pause counter
    void (*clear_trick_end_pause)();
    void (*end_trick_pause)();
    // The card is played at the table and sent as the robot's.
    void (*play_card)(int suit, int rank);
    // The call (level 1..7 with strain 1..5, or level 0 with kind 1..3) is
    // sent with the robot flag given and entered at the table.
    void (*make_call)(int level, int strain_or_kind, int robot_flag);
    void (*update_robot_button)();
    void (*repaint)();
    void (*invalidate_seat)(int seat);
    // The explanation of the call in the auction cell, kept and sent.
    void (*set_call_explanation)(int round, int seat, const char *text);
    int (*voice_hints)(); // hints are spoken, not shown
    int (*claim_wait_up)(); // the claim wait box is up
    int (*claim_tricks)();  // the tricks the declarer's side claims of those left
};
extern const RobotWorld g_robot_world;

// Writes "step: the system's message" to the standard output.
void robot_report_system_error(const char *step);
// The robot program robots\tovo\bridge.exe under the program folder, by
// its short file and folder names; false (logged) when it is not there.
bool robot_program_paths(char *exe_short, size_t exe_size, char *folder_short, size_t folder_size);
// Starts the robot program hidden, with the command tail, in its folder,
// its input on in and its output and errors on out (both inherited), and
// logs the command under what; false (the error reported) when it fails.
bool robot_start_program(const char *exe_short, const char *folder_short, const std::string &tail, HANDLE in,
                         HANDLE out, const char *what, PROCESS_INFORMATION *pi);
