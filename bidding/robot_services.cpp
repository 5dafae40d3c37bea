// Table set-up and bidding aids: state the core reads until the subsystem is built.
#include "bidding/robot_services.h"

#include <cstdlib>
#include <cstring>

#include "bidding/setup_constraints.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/net_link.h"
#include "core/util_safety.h"

int g_robot_values_shown; // 2 while the engine's card values are on view
HANDLE g_robot_engine_process;
int g_conv_check_files;
int g_robot_claim_pending;
int g_robot_advice_mode, g_robot_engine_running, g_robot_engine_seat, g_robot_feed_skip,
    g_robot_reset_request, g_robot_bid_lookup;
int g_robot_engine_busy;
int &g_robot_skip_count = g_robot_feed_skip;
int g_robot_lookup_level, g_robot_lookup_strain;
char *g_conv_extra_explanations[CONV_EXTRA_LEVELS][CONV_EXTRA_STRAINS];

void conv_free_extra_explanations()
{
    for (auto &row : g_conv_extra_explanations)
        for (char *&text : row) {
            free(text);
            text = nullptr;
        }
}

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

CardEditorLink g_conv_editor_links[CONV_EDITOR_SLOTS];

// CORVANE_LEAST_FORM: the convention-card editor link is not built; nothing is published
void conv_publish_saved_card(int) {}
// CORVANE_LEAST_FORM: the convention-card editor link is not built; nothing is read back
void conv_read_editor_output(int, int) {}
// CORVANE_LEAST_FORM: the convention-card folders are not sent yet
void conv_send_card_folders(int) {}
// CORVANE_LEAST_FORM: the convention-card editor link is not built; no command is sent
void conv_send_work_card_command() {}
// CORVANE_LEAST_FORM: the auction explanations are not requested yet
void conv_request_auction_explanations() {}

void conv_create_editor_memory(int slot)
{
    if (slot < 0 || slot >= CONV_EDITOR_SLOTS || g_conv_editor_links[slot].view)
        return;
    CardEditorLink &link = g_conv_editor_links[slot];
    char name[32];
    wsprintfA(name, "VRX-FD-SPACE-%i", slot);
    link.memory = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     CONV_EDITOR_MEMORY_SIZE, name);
    if (link.memory)
        link.view = (char *)MapViewOfFile(link.memory, FILE_MAP_ALL_ACCESS, 0, 0, 0);
}

void conv_close_editor_memory()
{
    for (CardEditorLink &link : g_conv_editor_links) {
        if (link.view)
            UnmapViewOfFile(link.view);
        if (link.memory)
            CloseHandle(link.memory);
        link.view = nullptr;
        link.memory = nullptr;
    }
}

// One command: its byte and text at the start of the shared block while the
// editor has no command pending (the editor process does the reading).
void conv_post_editor_command(int slot, int command, const char *text)
{
    if (slot < 0 || slot >= CONV_EDITOR_SLOTS || !g_conv_editor_links[slot].view)
        return;
    CardEditorLink &link = g_conv_editor_links[slot];
    if (link.commands_queued == 0) {
        link.view[0] = (char)command;
        util_copy_text(link.view + 1, CONV_EDITOR_MEMORY_SIZE - 1, text);
    }
    link.commands_queued++;
}

// CORVANE_LEAST_FORM: the server's convention cards are not built; the message is dropped
void conv_handle_card_message(const char *) {}
// CORVANE_LEAST_FORM: the call explanations are not kept yet; nothing to free
void conv_free_call_explanations(int, int, int, int) {}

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
    if (!deal.ok) {
        app_message_box(g_tbl_main_window, SETUP_NO_DEAL_MESSAGE, "Message", MB_OK);
        return;
    }
    const int switched = g_setup_switcheroo && (rand() & 1) ? 1 : 0;
    world.start_board(deal, g_setup_deal_seats, switched);
}
// CORVANE_LEAST_FORM: the bidding editor is not asked for the last call's meaning
void conv_request_last_call_explanation(int) {}

// CORVANE_LEAST_FORM: the bidding editors' windows are not driven
void conv_hide_editor_windows() {}


int g_robot_started_by_request;
char g_robot_engine_message[ROBOT_MESSAGE_SIZE];
int g_robot_claim_verdict;
int g_tbl_deal_from_server;

void robot_send_robot_request()
{
    static const char message[5] = {15, 'z', 12, 4, 0};
    net_send(g_net_connection, message, 5, 0);
}

