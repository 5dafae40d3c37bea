// Table set-up and bidding aids: the analysis plug-in state, the local robot
// engine's process and the convention-card window.
#pragma once

#include <windows.h>

extern int g_robot_plugin_state;      // -1 when "df_main.dll" or its entry is missing
extern HANDLE g_robot_engine_process; // the local robot engine's child process, null when none
extern HWND g_conv_card_window;       // the modeless "CONVCARD" window
extern int g_robot_advice_mode, g_robot_engine_running, g_robot_engine_seat, g_robot_feed_skip,
    g_robot_reset_request, g_robot_bid_lookup;
extern int g_setup_constraint_reads; // at most 500
extern int g_setup_deal_set_active, g_setup_deal_source, g_setup_entry_fee_on,
    g_setup_opps_bidding, g_setup_table_type;
extern int g_setup_opps_options[5][30];
extern HWND g_setup_options_dialog;
extern int g_conv_web_cards_on;
