// Table set-up and bidding aids: the analysis plug-in state, the local robot
// engine's process and the convention-card window.
#pragma once

#include <windows.h>

#include <string>

#include "bidding/analysis_plugin_link.h"
#include "bidding/conv_card.h"
#include "bidding/conv_web_card.h"
#include "bidding/setup_host.h"

extern int g_robot_values_shown;       // 2 while the robot engine's card values are on view
extern HANDLE g_robot_engine_process; // the local robot engine's child process, null when none
// Set when the card code wants the service's default convention files
// compared with the local ones once their list arrives.
extern int g_conv_check_files;
extern int g_robot_advice_mode, g_robot_engine_running, g_robot_engine_seat, g_robot_feed_skip,
    g_robot_reset_request, g_robot_bid_lookup;
extern int g_robot_engine_busy;
extern int g_robot_claim_pending;    // 1 while the robot engine judges a claim against two robots
// The bidding box's name for g_robot_feed_skip: one count of calls that
// come back through the deal text and are not fed to the robot again.
extern int &g_robot_skip_count;
// The call whose meaning the robot engine looks up (level, strain as the
// bidding box codes them), set before command 1156 starts the look-up.
extern int g_robot_lookup_level, g_robot_lookup_strain;
// Meanings of the calls the bidding box offers: texts (first byte a marker,
// 1 plain text) by level 0-7 and strain 0-5. The robot's thread writes them
// while the window paints them, so the table is reached only through these,
// under one lock: a reader gets its own copy ("" when there is none).
enum { CONV_EXTRA_LEVELS = 8, CONV_EXTRA_STRAINS = 6 };
void conv_set_extra_explanation(int level, int strain, const std::string &text);
std::string conv_extra_explanation(int level, int strain);
void conv_free_extra_explanations();
// Appends a call made at the table (level 1-7 with strain 1-5, 0 also
// notrump; or level 0 with kind 1-3) to the local robot engine's input and
// sets the seat it answers for (bidding/robot_engine.cpp).
void robot_append_call(int level, int strain, int seat);
// Appends a card of the table (suit 1-4 S H D C, rank 2-14) to the robot
// engine's input.
void robot_append_card(int suit, int rank);        // the robot engine is working for the user's last action
// Hands the claim of g_deal_claim_tricks to the local robot engine, which
// judges it for two robot opponents (g_robot_claim_pending while it does).
void robot_append_claim();
// Tricks the robot engine reports for each card [suit][rank] in advice mode, -1 none.
extern int g_robot_card_values[5][15];
extern int g_setup_constraint_reads; // at most 500
extern int g_setup_deal_set_active, g_setup_deal_source, g_setup_entry_fee_on,
    g_setup_opps_bidding, g_setup_table_type;
extern int g_setup_programmed_bidding[5][30];
extern HWND g_setup_options_dialog;
// The server's editor cards and the bidding-editor link are in
// conv_editor_link.h; a web card's event text in conv_web_card.h.
#include "bidding/conv_editor_link.h"
// A new random deal matching the constraints of the user's partnership-
// bidding table, sent to the server.
void setup_deal_constrained();
// The deal constraints' lines (setup_reset_constraint_line,
// setup_parse_seat_constraints) are in bidding/setup_constraints_rules.h.
// The robot engine session as the table commands start and read it: the run
// was asked for by the user (button, finish run or bid look-up), the
// engine's message text (1159) and its claim verdict (1162).
extern int g_robot_started_by_request;
enum { ROBOT_MESSAGE_SIZE = 500 };
extern char g_robot_engine_message[ROBOT_MESSAGE_SIZE];
extern int g_robot_claim_verdict;
// 1 when the next board of a partnership-bidding table that the user hosts
// is asked from the server, not dealt here.
extern int g_tbl_deal_from_server;
// Sends the request for a robot at the table: 15, 'z', 12, 4.
void robot_send_robot_request();
// Plays the card (1157) or makes the call (1158) that the engine chose.
void robot_play_engine_card();
void robot_make_engine_bid();
// Takes the table as the run about to start sees it; on the main thread,
// just before the robot engine thread is started.
void robot_engine_prepare_run();
// The robot engine thread: runs one engine run, reports by posting
// 1157-1160 and 1162 to the main window, and clears g_robot_engine_running
// when it ends.
DWORD WINAPI robot_engine_thread(LPVOID);

