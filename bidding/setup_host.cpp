// Hosting a table: which options dialog the lobby's view opens, and after
// OK the messages to the server in their order (setup_options_rules.h
// builds them from the options).
#include "bidding/setup_host.h"

#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "bidding/setup_options_rules.h"
#include "bidding/setup_options_state.h"
#include "bidding/setup_world.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"

char g_setup_description[SETUP_DESCRIPTION_SIZE];
int g_setup_deal_mode = 1, g_setup_north_constraints, g_setup_south_constraints, g_setup_switcheroo,
    g_setup_dealer, g_setup_min_combined_hcp;

int g_setup_dialog_kind = SETUP_DIALOG_TABLE;
int g_setup_lobby_view = -1;

bool setup_new_table()
{
    return g_setup_lobby_view == 1 || g_setup_lobby_view == 7 || g_setup_lobby_view == 6;
}

bool setup_change_right()
{
    return setup_new_table() || (g_setup_world.at_table() && g_setup_world.hosts_table());
}

namespace {

// The dialog for the lobby's view: the lists start new tables, a table or
// chat room the user is at shows its own options; 0 for any other view.
int dialog_kind(int view)
{
    switch (view) {
    case 1: return SETUP_DIALOG_TABLE;
    case 7: return SETUP_DIALOG_BIDDING;
    case 6:
    case 8: return SETUP_DIALOG_CHAT;
    case -4: return g_net_table_kind == 100 ? SETUP_DIALOG_BIDDING : SETUP_DIALOG_TABLE;
    }
    return 0;
}

const char *template_name(int kind)
{
    return kind == SETUP_DIALOG_BIDDING ? "PBOPTIONS"
           : kind == SETUP_DIALOG_CHAT  ? "CHATOPTIONS"
                                        : "TABLEOPTIONS";
}

bool staff()
{
    const int me = g_net_own_player;
    return me > 0 && me < SRV_PLAYER_COUNT && g_srv_player_status[me] == 2;
}

// The messages after OK from the options just stored.
std::vector<std::string> messages_after_ok(int remembered_source)
{
    SetupSendFacts f;
    f.dialog = g_setup_dialog_kind;
    f.new_table = setup_new_table() ? 1 : 0;
    f.own_room = g_setup_world.own_room();
    f.own_player = g_net_own_player;
    f.at_table = g_setup_world.at_table();
    f.staff = staff() ? 1 : 0;
    f.robots_allowed = g_srv_robots_enabled;
    f.type = g_setup_table_type;
    f.deal_source = g_setup_deal_source;
    f.remembered_source = remembered_source;
    f.invisible = g_tbl_opt_invisible;
    f.allow_kibitzers = g_setup_allow_kibitzers;
    f.kibitzer_chat = g_setup_kibitzer_chat;
    f.perm_players = g_setup_perm_players;
    f.perm_kibitzers = g_setup_perm_kibitzers;
    f.names = g_setup_reserved_names;
    f.description = g_setup_description;
    f.subject = g_setup_chat_subject;
    f.invited = g_setup_chat_invited;
    f.deal_mode = g_setup_deal_mode;
    f.switcheroo = g_setup_switcheroo;
    f.north_choice = g_setup_north_constraints;
    f.south_choice = g_setup_south_constraints;
    f.marker = setup_user_defined_marker(g_setup_constraint_reads);
    f.min_points = g_setup_min_combined_hcp;
    f.dealer = g_setup_dealer;
    char south_text[SETUP_CONSTRAINT_TEXT_SIZE] = "", north_text[SETUP_CONSTRAINT_TEXT_SIZE] = "";
    setup_format_seat_constraints(1, south_text, sizeof south_text);
    setup_format_seat_constraints(3, north_text, sizeof north_text);
    f.south_text = south_text;
    f.north_text = north_text;
    for (int seat = 1; seat <= 4; seat++)
        f.robot_seats[seat] = g_setup_world.robot_seat(seat);
    f.entry_fee = g_setup_world.entry_fee();
    f.fee_first = g_setup_world.entry_fee_first();
    f.fee_second = g_setup_world.entry_fee_second();
    std::vector<std::string> messages = setup_messages_after_ok(f);
    // The robot dialog shows what was asked for (East may have been cleared).
    for (int seat = 1; seat <= 4; seat++)
        g_setup_world.set_robot_seat(seat, f.robot_seats[seat]);
    return messages;
}

} // namespace

int setup_host_table()
{
    g_setup_world.close_tourney_dialog();
    const int view = g_lobby_view;
    const int kind = dialog_kind(view);
    if (!kind)
        return 0;
    g_setup_dialog_kind = kind;
    g_setup_lobby_view = view;
    if (view == 1 || view == 7)
        for (int seat = 1; seat <= 4; seat++)
            g_setup_reserved_names[seat][0] = 0;
    if (view == 7)
        for (int seat : {1, 3}) {
            for (int line = 0; line < SETUP_CONSTRAINT_LINES; line++)
                setup_reset_constraint_line(seat, line);
            g_setup_constraint_count[seat] = -1;
        }
    const int remembered = view == 1 || !g_srv_match_text_loaded ? -1 : g_setup_deal_source;
    if (app_dialog_box(g_app_instance, template_name(kind), g_tbl_main_window, setup_options_dlgproc,
                       0) != IDOK)
        return 0;

    const std::vector<std::string> messages = messages_after_ok(remembered);
    if (view == 1) {
        g_net_pending_view = -4;
    } else if (view == 7) {
        g_net_pending_view = -4;
        g_net_table_kind = 100;
    } else if (view == 6) {
        g_net_pending_view = 8;
        g_net_table_kind = -1;
    }
    for (const std::string &m : messages)
        net_send(g_net_connection, m.c_str(), (int)m.size() + 1, 0);
    return messages.empty() ? 0 : 1;
}

// The table's constraints from the options just stored: a list entry of
// "constraints.txt" for each seat that chose one, the user's own lines kept.
void setup_load_table_constraints()
{
    setup_load_constraints(g_setup_deal_mode, g_setup_south_constraints, g_setup_north_constraints,
                           setup_user_defined_marker(g_setup_constraint_reads), "constraints.txt");
}
