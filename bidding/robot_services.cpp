// Table set-up and bidding aids: state the core reads until the subsystem is built.
#include "bidding/robot_services.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "bidding/setup_constraints.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/net_link.h"
#include "core/util_safety.h"

// Holds state shared by the robot and the table set-up, mostly as plain globals, with two actions
// beside it: dealing a constrained board and sending a request over the net. The extra
// explanations are the exception to the plain globals, as they are reached only through functions
// that take a mutex.
int g_robot_values_shown; // 2 while the engine's card values are on view
HANDLE g_robot_engine_process;
int g_conv_check_files;
int g_robot_claim_pending;
int g_robot_advice_mode, g_robot_engine_running, g_robot_engine_seat, g_robot_feed_skip,
    g_robot_reset_request, g_robot_bid_lookup;
int g_robot_engine_busy;
// A second name for the same variable, so a write through either shows in both.
int &g_robot_skip_count = g_robot_feed_skip;
int g_robot_lookup_level, g_robot_lookup_strain;
namespace {

std::mutex s_extra_lock;
std::string s_extra_explanations[CONV_EXTRA_LEVELS][CONV_EXTRA_STRAINS];

bool extra_cell(int level, int strain)
{
    return level >= 0 && level < CONV_EXTRA_LEVELS && strain >= 0 && strain < CONV_EXTRA_STRAINS;
}

} // namespace

// A cell outside the table is ignored here and reads back as an empty string.
void conv_set_extra_explanation(int level, int strain, const std::string &text)
{
    if (!extra_cell(level, strain))
        return;
    std::lock_guard<std::mutex> hold(s_extra_lock);
    s_extra_explanations[level][strain] = text;
}

std::string conv_extra_explanation(int level, int strain)
{
    if (!extra_cell(level, strain))
        return std::string();
    std::lock_guard<std::mutex> hold(s_extra_lock);
    // The copy is made while the mutex is held, so the caller's string stays valid when the cell
    // is changed or freed.
    return s_extra_explanations[level][strain];
}

void conv_free_extra_explanations()
{
    std::lock_guard<std::mutex> hold(s_extra_lock);
    for (auto &row : s_extra_explanations)
        for (std::string &text : row)
            std::string().swap(text);
}

// Spelled out because a plain global would start at 0, and -1 is the value for no rating.
// robot_play_advice_show overwrites all 75 cells.
int g_robot_card_values[5][15] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
int g_setup_constraint_reads;
int g_setup_deal_set_active, g_setup_deal_source, g_setup_entry_fee_on, g_setup_opps_bidding,
    g_setup_table_type;
int g_setup_programmed_bidding[5][30];
HWND g_setup_options_dialog;


// A new board for the host: South and North always dealt anew, West and
// East when the host or the robot bids for the opponents; each seat's hand
// meets one of its lines, or after 100,000 attempts the user is told and
// nothing is sent.
void setup_deal_constrained()
{
    g_setup_deal_seats[1] = g_setup_deal_seats[3] = 1;
    g_setup_deal_seats[2] = g_setup_deal_seats[4] =
        g_setup_opps_bidding == 1 || g_setup_opps_bidding == 3 ? 1 : 0;
    const SetupDealWorld &world = g_setup_deal_world;
    world.play_shuffle_sound();
    int owners[5][15] = {};
    // The owners are copied before clear_deal is called, so the generator starts from the deal as
    // it stood.
    world.read_owners(owners);
    world.clear_deal();
    SetupDealRequest request;
    for (int seat = 1; seat <= 4; seat++)
        request.deal_seats[seat] = g_setup_deal_seats[seat];
    request.lines = g_setup_deal_constraints;
    request.counts = g_setup_constraint_count;
    request.min_combined_points = g_setup_min_combined_hcp;
    request.random = [] { return rand(); };
    const SetupDealResult deal = setup_generate_hands(request, owners);
    // By now clear_deal has been called, and on failure no new board is started in its place.
    if (!deal.ok) {
        app_message_box(g_tbl_main_window, SETUP_NO_DEAL_MESSAGE, "Message", MB_OK);
        return;
    }
    // With the option on, the switch comes on an odd random number, about half the time. With it
    // off, rand() is not called, so the random sequence does not advance.
    const int switched = g_setup_switcheroo && (rand() & 1) ? 1 : 0;
    world.start_board(deal, g_setup_deal_seats, switched);
}
int g_robot_started_by_request;
char g_robot_engine_message[ROBOT_MESSAGE_SIZE];
int g_robot_claim_verdict;
int g_tbl_deal_from_server;

void robot_send_robot_request()
{
    // The closing zero is one of the five bytes sent, so the length is given as a number.
    static const char message[5] = {15, 'z', 12, 4, 0};
    net_send(g_net_connection, message, 5, 0);
}

