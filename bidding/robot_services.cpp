// Table set-up and bidding aids: state the core reads until the subsystem is built.
#include "bidding/robot_services.h"

int g_robot_plugin_state;
HANDLE g_robot_engine_process;
HWND g_conv_card_window;
int g_robot_advice_mode, g_robot_engine_running, g_robot_engine_seat, g_robot_feed_skip,
    g_robot_reset_request, g_robot_bid_lookup;
int g_setup_constraint_reads;
int g_setup_deal_set_active, g_setup_deal_source, g_setup_entry_fee_on, g_setup_opps_bidding,
    g_setup_table_type;
int g_setup_opps_options[5][30];
HWND g_setup_options_dialog;
int g_conv_web_cards_on;
