// The per-session resets: the state of the whole client back at its
// session start, so that nothing of the last session carries over. Run at
// each connect before the login dialog, in this order, one entry a line: a
// subsystem adds its reset function to the steps, or its variable to the
// list of those that start at 0.
#include "app/app_tables.h"

#include <cstring>

#include "bidding/robot_services.h"
#include "bidding/setup_opps_bidding.h"
#include "community/chat_services.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lobby_state.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_pictures.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"

namespace {

// Counters, flags and list heads that start each session at 0.
// clang-format off
int *const k_zero[] = {
    &g_app_robot_stop,
    &g_cache_count_a,
    &g_cache_count_c,
    &g_cache_count_d,
    &g_cache_count_f,
    &g_cache_current,
    &g_chat_clear_pending,
    &g_chat_mail_log_started,
    &g_chat_mail_pending,
    &g_chat_last_private_player,
    &g_chat_lobby_bubble,
    &g_chat_recipient,
    &g_conv_side_has_card[0],
    &g_conv_side_has_card[1],
    &g_conv_web_cards_offered,
    &g_deal_bam_scoring,
    &g_lin_skip_new_deal,
    &g_lobby_back_to_club_list,
    &g_lobby_broadcast_table_count,
    &g_lobby_club_count[0],
    &g_lobby_club_count[1],
    &g_lobby_club_sync_pending,
    &g_lobby_first_user_shown,
    &g_lobby_hover_tip_item,
    &g_lobby_hover_tip_pending,
    &g_lobby_in_audience,
    &g_lobby_item_record_pending,
    &g_lobby_join_flag,
    &g_lobby_join_stage,
    &g_lobby_kestrum_mode,
    &g_lobby_line_list_count,
    &g_lobby_money_access,
    &g_lobby_lecturer_present,
    &g_lobby_lecturer,
    &g_lobby_money_bridge_enabled,
    &g_lobby_options_popup_open,
    &g_lobby_own_club_member,
    &g_lobby_problem_active,
    &g_lobby_service_club_count,
    &g_lobby_shown_user_count,
    &g_lobby_sort_by_free_seats,
    &g_lobby_text_top_line,
    &g_net_broadcast_operator,
    &g_net_claim_dialog_ended,
    &g_net_own_player,
    &g_net_pending_seat,
    &g_net_tagged_join_count,
    &g_net_wait_ticks,
    &g_plr_enemy_count,
    &g_plr_friend_count,
    &g_robot_bid_lookup,
    &g_robot_feed_skip,
    &g_rules_board_remap_on,
    &g_setup_entry_fee_on,
    &g_setup_opps_bidding,
    &g_setup_opps_dealer,
    &g_srv_claim_accepted,
    &g_srv_deal_running,
    &g_srv_first_list_count,
    &g_srv_broadcast_line_count,
    &g_srv_dispatch_deferred,
    &g_srv_dispatch_hold,
    &g_srv_initial_load,
    &g_srv_invisible_shown_count,
    &g_srv_lecture_audience,
    &g_srv_max_player,
    &g_srv_message_source,
    &g_srv_table_scoring_on,
    &g_srv_version_received,
    &g_srv_profiles_awaited,
    &g_srv_robots_enabled,
    &g_srv_teaching_view_pending,
    &g_tbl_button_down, // the press being tracked ("button held")
    &g_tbl_card_pressed,
    &g_tbl_followed_player,
    &g_tbl_hover_chat_name_pending,
    &g_tbl_hover_player_pending,
    &g_tbl_hover_table_pending,
    &g_tbl_inline_chat_state,
    &g_tbl_kibitz_seat,
    &g_tbl_saved_list_top,
    &g_tbl_text_pane_on,
    &g_tbl_tourney_view_letter,
    &g_tbl_view_mode,
    &g_trn_btt_available,
    &g_trn_btt_display_on,
    &g_trn_desk_plus_allowed,
    &g_trn_host_rights,
    &g_trn_pending_request,
    &g_trn_team_matches_running,
    &g_trn_team_matches_waiting,
    &g_trn_tourneys_running,
    &g_trn_tourneys_waiting,
};
// clang-format on

void zero_values()
{
    // Each entry is the address of one int, so an array needs an entry for each element that
    // starts at 0, as the two of g_lobby_club_count show. A variable of another type, or one that
    // starts at another value, belongs in reset_values. That step runs after this one, so a
    // variable set in both ends with the value from there.
    for (int *value : k_zero)
        *value = 0;
}

// The pointers, texts, -1 values, player tables and options of a session start.
void reset_values()
{
    // in_tourney() tests nothing but this pointer. Left over from the last session, it would make
    // the table set-up and clean-up take their tournament branches.
    g_srv_current_tourney = nullptr;
    g_trn_first = g_trn_last = nullptr;
    lobby_free_table_list();
    // These texts are emptied by writing a 0 into their first character, which is why the list
    // needs no sizes. What follows in the buffers stays, so they must be read as strings up to
    // that 0 and not as blocks of bytes.
    char *const texts[] = {
        g_conv_side_web_card_name[0],
        g_conv_side_web_card_name[1],
        g_conv_side_web_card_id[0],
        g_conv_side_web_card_id[1],
        g_lobby_tourney_list_filter,
        g_lobby_tourney_list_title,
        g_net_machine_id,
        g_net_wait_override,
        g_srv_news_url,
        g_srv_operator_extra_text,
        g_srv_lecture_host,
        g_srv_lecture_name,
        g_srv_lecture_title,
        g_srv_lecture_text,
    };
    for (char *text : texts)
        text[0] = 0;
    // Cleared as a whole, unlike the texts above. The size comes from sizeof, which is right as
    // long as the variable is an array; for a pointer it would give the size of the pointer.
    memset(g_srv_recent_partners, 0, sizeof g_srv_recent_partners);

    // Here 0 can be a real value, so -1 stands for none. For example, list_row_count takes
    // g_lobby_current_room from 0 up as an index into the rooms, and a room reset to 0 would count
    // as the first one.
    int *const minus_one[] = {
        &g_chat_table_bubble_sender,
        &g_deal_claim_tricks,
        &g_lobby_current_room,
        &g_lobby_news_play_state,
        &g_lobby_own_club,
        &g_lobby_selected_entry,
        &g_net_join_host,
        &g_net_own_seat,
        &g_net_pending_view,
        &g_net_permission_host,
        &g_net_permission_seat,
        &g_srv_broadcast_segment,
    };
    for (int *value : minus_one)
        *value = -1;
    g_srv_sorted_player_count = g_srv_user_count = 1;
    g_lobby_play_page_option = g_lobby_saved_page = 1;
    // The bounds checks on player numbers accept values below SRV_PLAYER_COUNT, so this start lies
    // just above the last valid one. With g_srv_max_player at 0 from k_zero, lowest is above
    // highest and the range is empty.
    g_srv_lowest_player = SRV_PLAYER_COUNT;

    srv_clear_player_tables();
    srv_clear_title_lists();
    // Seats count from 1 to 4 in both arrays, and element 0 is left alone.
    for (int seat = 1; seat <= 4; seat++)
        g_srv_table_seats[seat] = g_srv_seat_link_state[seat] = 0;

    // The opponents' bidding: every position of row 1 and "Pass" of every
    // other row on.
    for (int row = 0; row < 5; row++)
        for (int line = 0; line < 30; line++)
            g_setup_programmed_bidding[row][line] = row == 1 || line == 0 ? 1 : 0;
}

// clang-format off
void (*const k_session_resets[])() = {
    lobby_init_content_lists,
    [] { movie_clear_results(0, 64); },
    res_clear_board_records,
    deal_free_board_texts,
    deal_close_history_file,
    deal_delete_hand_history,
    lobby_reset_hover,
    srv_reset_collectors, // with g_srv_record_pieces
    srv_clear_rejoin,
    [] { for (int slot = 0; slot < 7; slot++) chat_empty_bubble_slot(slot); },
    zero_values,
    reset_values,
    lobby_reset_clubs,
    srv_clear_pictures,
    [] { g_lobby_home_caption[0] = 0; },
    [] { g_tbl_lobby_page_title[0] = 0; },
};
// clang-format on

} // namespace

// Calls the steps strictly in the order of the table. Those placed before zero_values still see
// the counters and flags of the last session, those after reset_values see the start values, so
// the place of a new step matters. The table holds plain function pointers without parameters: a
// reset that needs arguments is wrapped in a lambda, which must not capture anything or it would
// no longer convert.
void net_reset_session_state()
{
    for (auto reset : k_session_resets)
        reset();
}
