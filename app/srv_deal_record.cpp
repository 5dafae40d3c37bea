// The table's deal record as the server streams it: text appended to the
// record (999), a record replacing it (1000) or a long record completed
// from its pieces (1001), each run through the movie interpreter to bring
// the table up to date; and the closed type-22 block, a convention card.
// The record is server text: it runs as network text (no file, link,
// language or quit tags) and never grows past the movie text buffer.
#include "app/net_table_setup.h"
#include "app/srv_chain.h"

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_deal_record_rules.h"
#include "core/srv_request_rules.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_lobby_actions.h"
#include "movie/rules_deal.h"
#include "paint/kit/paint_suit_order.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"


namespace {

enum { SRV_OPERATOR_UPLOAD_MAX = 19998 }; // "vugraph.lin" bytes in one upload

// The short header record of the broadcast operator's view (lobby view 8):
// every deal text there is applied to it.
const char k_operator_header[] =
    "bt||md||cr|1224|cb|132|cg|1224|cr|224|cg|2171|cb|224|cr|30|cb|30|cg|3176|cr|4204|cb|464|cg|"
    "464|nt||";

bool valid_seat(int seat)
{
    return seat >= 1 && seat <= 4;
}

bool deal_running()
{
    return g_srv_deal_state == 4333;
}

bool money_or_flagged()
{
    return lobby_is_money_room(g_lobby_current_room) || lobby_current_tourney_flagged();
}

int partner_of(int seat)
{
    return valid_seat(seat) ? (seat + 1) % 4 + 1 : 0;
}

// The message's text after the stripped header, bounded by its length.
std::string message_text(const SrvFrame &f)
{
    size_t n = f.length > 0 ? strnlen((const char *)f.message.data(), (size_t)f.length) : 0;
    return std::string((const char *)f.message.data(), n);
}

// Step 3.2: running end-of-trick pauses are finished before the record runs.
void finish_running_pauses()
{
    g_srv_finishing_pauses = 1;
    for (int guard = 0; guard < 64 && g_app_pause_timer_on > 0 && g_tbl_pause_hold != 1; guard++)
        tbl_end_trick_pause();
    g_srv_finishing_pauses = 0;
    g_tbl_pause_hold = 0;
    g_srv_saved_trick_number = g_prob_trick_number;
    g_srv_saved_trick_position = g_prob_trick_position;
}

// Step 3.6: what a replacing record resets besides the text.
void after_replace()
{
    if (g_deal_phase == 3 && valid_seat(g_net_own_seat) && money_or_flagged())
        for (int seat = 1; seat <= 4; seat++)
            if (seat != g_net_own_seat)
                for (int row = 1; row <= 4; row++)
                    paint_set_suit_in_row(seat, row, 0);
    g_srv_claim_accepted = 0;
    if (g_net_wait_kind == 1001) {
        const int own = g_net_own_seat;
        if (own > 0 && own != g_tbl_kibitz_seat && !lobby_am_host_of_teaching_table())
            tbl_toggle_hand_view(own);
        g_tbl_hand_view_changed = 0;
        net_release_wait(1001);
        HWND movie = g_movie_window;
        if (g_srv_wait_from_chat == 1 && g_chat_dialog && IsWindow(g_chat_dialog))
            SetFocus(GetDlgItem(g_chat_dialog, 1066));
        else if (movie && IsWindow(movie) && !IsIconic(movie))
            SetFocus(movie);
        else if (g_tbl_main_window)
            SetFocus(g_tbl_main_window);
        g_srv_wait_from_chat = 0;
    }
    if (g_paint_suit_order_set == 0) {
        g_paint_suit_order_set = 1;
        paint_clear_suit_orders();
    }
}

// Step 4.19: the first call of the auction, when the cursor stands right
// after it.
bool cursor_after_first_call()
{
    int round = 1, seat = g_deal_auction_start_seat + 1;
    if (g_deal_auction_start_seat == 4) {
        round = 2;
        seat = 1;
    }
    return g_deal_auction_round == round && g_deal_auction_seat == seat;
}

void clear_explanation_request_marks()
{
    for (int round = 1; round <= 19; round++)
        for (int seat = 1; seat <= 4; seat++)
            g_tbl_explanation_request_marks[round][seat] = 0;
}

void announce_first_call()
{
    AuctionCell first = deal_auction_cell(1, g_deal_auction_start_seat);
    char tag[16];
    srv_format_first_call(first.level, first.kind, tag, sizeof tag);
    chat_speak_lin_call(tag, 0);
    clear_explanation_request_marks();
    plr_pass_action_to_robot_engine(tag);
    conv_request_last_call_explanation(0);
}

// Step 4.7: the host of a partnership-bidding table calls for the robot
// opponents in seats 2 and 4.
void call_for_robot_opponent()
{
    int choice = rules_choose_opponent_call();
    if (choice <= 0)
        return;
    int level = choice / 10, strain = choice % 10;
    if (level > 0 && strain >= 1 && strain <= 4)
        strain = 5 - strain;
    const unsigned char call[] = {7, 1, (unsigned char)(level + 1), (unsigned char)(strain + 1), 0};
    net_send(g_net_connection, call, (int)sizeof call, 0);
}

// Step 4.14: the card to play is the user's.
bool user_plays_next_card()
{
    const int turn = g_prob_seat_on_turn, own = g_net_own_seat, declarer = g_res_declarer;
    if (valid_seat(own) && turn == own)
        return true;
    if (valid_seat(own) && valid_seat(declarer) && turn == partner_of(declarer) && own == declarer)
        return true;
    if (lobby_am_host_of_teaching_table() && valid_seat(turn)) {
        int player = valid_seat(declarer) && turn == partner_of(declarer) ? g_srv_table_seats[declarer]
                                                                          : g_srv_table_seats[turn];
        return player == g_net_own_player;
    }
    return false;
}

void refresh_hover()
{
    HWND main = g_tbl_main_window;
    POINT pt;
    if (main && GetCursorPos(&pt) && ScreenToClient(main, &pt))
        tbl_on_mouse_move(main, pt.x, pt.y, 0);
}

// Step 4.15: dummy sees declarer's hand.
void apply_dummy_view()
{
    const int declarer = g_res_declarer, own = g_net_own_seat;
    const bool user_is_dummy = valid_seat(declarer) && own == partner_of(declarer);
    const bool bidding_play = g_net_table_kind == 100 && g_deal_phase == 3;
    if (!deal_running() || !(user_is_dummy || bidding_play) || g_tbl_kibitz_seat <= 0 ||
        lobby_am_host_of_teaching_table())
        return;
    const bool kibitz_dummy = own < 1 && valid_seat(declarer) && g_cfg_kibitz_player == partner_of(declarer);
    if ((user_is_dummy || kibitz_dummy) && (g_cfg_kibitz_partner || trn_dummy_sees_declarer())) {
        if (g_tbl_kibitz_seat != declarer) {
            tbl_toggle_hand_view(declarer);
            if (valid_seat(own))
                tbl_set_hand_visible(own, -1);
        }
    } else {
        tbl_toggle_hand_view(g_tbl_kibitz_seat);
    }
}

// Step 4.20: the user's turn is sounded and flashed.
void sound_my_turn()
{
    if (g_lobby_view != -4 || !deal_running() || g_lin_skip_new_deal)
        return;
    if (g_net_table_kind == 6 && g_deal_phase < 3)
        return;
    const int turn = g_prob_seat_on_turn, own = g_net_own_seat, declarer = g_res_declarer;
    const int dummy = g_deal_phase == 3 ? partner_of(declarer) : 0;
    const bool own_turn = valid_seat(own) && turn == own && own != dummy;
    const bool dummy_turn_declaring = dummy != 0 && turn == dummy && own == declarer;
    if (!own_turn && !dummy_turn_declaring)
        return;
    chat_play_sound(SOUND_MYTURN);
    if (g_tbl_main_window && GetActiveWindow() != g_tbl_main_window)
        FlashWindow(g_tbl_main_window, TRUE);
}

// Step 4.21: a robot engine still working on the previous deal is stopped
// before a robot seat acts; the wait stays bounded.
void stop_robot_engine_at_auction_start()
{
    if (g_lobby_view != -4 || !g_robot_engine_running)
        return;
    if (g_deal_auction_round != 1 || g_deal_auction_seat != g_deal_auction_start_seat)
        return;
    g_robot_reset_request = 0;
    g_app_robot_stop = 1;
    for (int i = 0; i < 21 && g_robot_engine_running; i++)
        Sleep(5);
}

void score_finished_board(int kind)
{
    if (kind == SRV_KIND_MOVIE_APPEND)
        srv_score_board_end();
}

// Step 4: runs the record again and brings the table up to date.
void run_and_update(int kind, const std::string &text, bool announce)
{
    const int saved_replay_mode = g_tbl_replay_mode;
    g_tbl_replay_mode = 2;
    res_close_result_popup();
    g_res_declarer = 0;
    const int saved_phase = g_deal_phase;
    g_deal_phase = 0;
    const int saved_deal_started = g_lin_deal_started;
    const int saved_set_active = g_setup_deal_set_active;
    lin_run_movie(1, LIN_SOURCE_NETWORK);
    g_srv_claim_scored = 0;

    const bool auction_not_started =
        g_deal_auction_round == 1 && g_deal_auction_seat == g_deal_auction_start_seat;
    if (kind == SRV_KIND_MOVIE_REPLACE && (g_deal_dealer != g_net_own_seat || auction_not_started)) {
        conv_free_call_explanations(-1, -1, -1, -1);
        conv_request_auction_explanations();
    }
    if (g_lobby_view == 8 && g_app_chat_text)
        srv_text_append_cut(g_app_chat_text, APP_TEXT_BUFFER_SIZE, g_app_text_buffer_b);
    if (saved_phase == 3 && g_deal_phase < 3)
        tbl_update_redeal_button();
    if (g_net_table_kind == 100 && g_lobby_view == -4 && g_deal_phase == 3) {
        g_app_robot_stop = 1;
        g_robot_engine_seat = 0;
    }
    if (kind == SRV_KIND_MOVIE_APPEND && g_prob_trick_number == 1 && g_prob_trick_position == 1) {
        chat_speak_lin_call(text.c_str(), 0);
        announce = true;
    }
    if (lobby_am_host_of_bidding_table() && g_deal_phase < 3 && g_prob_seat_on_turn != 1 &&
        g_prob_seat_on_turn != 3)
        call_for_robot_opponent();
    if (g_lin_skip_new_deal == 0 && g_srv_deal_running && (saved_deal_started == 1 || g_srv_board_finished))
        chat_play_sound(SOUND_SHUFFLE);
    g_srv_board_finished = 0;
    if (saved_set_active == 1 && g_setup_deal_set_active == 0 && lobby_is_table_host(0)) {
        const unsigned char end[] = {29, 0};
        net_send(g_net_connection, end, (int)sizeof end, 0);
        if (g_net_table_kind == 100)
            setup_deal_constrained();
    }
    g_srv_saved_trick_number = g_srv_saved_trick_position = -1;
    g_tbl_replay_mode = saved_replay_mode;
    score_finished_board(kind);

    const int declarer = g_res_declarer;
    if (g_net_own_seat < 1 && !lobby_am_host_of_teaching_table() && valid_seat(declarer) &&
        g_cfg_kibitz_player == partner_of(declarer) && g_cfg_kibitz_partner)
        tbl_set_hand_visible(declarer, -1);
    if (deal_running() && g_deal_phase == 3 && g_deal_contract_tricks < 7 && g_tbl_kibitz_seat > 0 &&
        g_cfg_kibitz_player == 0)
        tbl_toggle_hand_view(g_tbl_kibitz_seat);

    // The bidding box.
    if ((g_deal_phase != -1 || g_setup_deal_set_active) && deal_running() && g_deal_phase < 3) {
        if (net_user_on_turn_to_call())
            tbl_open_bidding_box();
        else if (lobby_am_host_of_bidding_table() && g_setup_opps_bidding == 1 &&
                 (g_prob_seat_on_turn == 2 || g_prob_seat_on_turn == 4))
            tbl_open_bidding_box();
    }
    g_tbl_card_rank = 0;
    if (deal_running() && g_deal_phase == 3 && g_deal_contract_tricks >= 7 && user_plays_next_card())
        refresh_hover();
    apply_dummy_view();
    if (g_lobby_join_flag && g_net_pending_seat != 0 && g_srv_current_tourney &&
        g_srv_current_tourney->kind == 2) {
        tbl_set_all_hands_visible(1);
        g_tbl_kibitz_seat = 0;
    } else if (g_net_pending_seat != 0 && g_net_pending_seat != g_tbl_kibitz_seat) {
        tbl_toggle_hand_view(g_net_pending_seat);
    }
    if (g_net_table_kind == 100 && g_deal_phase == 3) {
        if (g_tbl_kibitz_seat > 0)
            tbl_toggle_hand_view(g_tbl_kibitz_seat);
        deal_record_played_board();
    }
    if (g_deal_phase < 3)
        for (int seat = 1; seat <= 4; seat++)
            g_net_quiz_state[seat] = 1;
    g_net_quiz_answers = 0;
    if (!(g_net_table_kind == 6 && g_deal_phase != -1))
        srv_start_table_deal();
    tbl_update_robot_finish_button();

    if (cursor_after_first_call()) {
        if (kind == SRV_KIND_MOVIE_APPEND)
            clear_explanation_request_marks();
        else
            announce_first_call();
    }
    // The claim button follows the play (a claim may open a trick), and
    // with it the undo button.
    tbl_update_claim_button();
    sound_my_turn();
    g_robot_engine_busy = 0;
    if (announce)
        plr_pass_action_to_robot_engine(text.c_str());
    conv_request_last_call_explanation(0);
    if (g_robot_feed_skip != 0)
        g_robot_feed_skip--;
    stop_robot_engine_at_auction_start();
    plr_trigger_robot_turn();
    // The user's forced card (his only card of the suit led, or his last)
    // plays itself once the record has been run; the autoplay decides
    // whether the seat on turn is his and whether its card is forced.
    if (g_lobby_view == -4 && g_srv_deal_running && g_tbl_replay_mode != 2)
        tbl_autoplay_forced_card();
}

// Step 6.3: "vugraph.lin" uploaded again, at most its first 19,998 bytes
// behind the two header bytes {18, 2}, so the message stays within 20,000.
void upload_operator_movie()
{
    // The set-up writes it in the program folder, whatever the current one.
    char path[APP_FOLDER_SIZE + 16];
    if (!util_join_file_name(path, sizeof path, g_app_folder, "vugraph.lin"))
        return;
    FILE *file = fopen(path, "rb");
    if (!file)
        return;
    g_tbl_send_buffer[0] = 18;
    g_tbl_send_buffer[1] = 2;
    size_t n = fread(g_tbl_send_buffer + 2, 1, SRV_OPERATOR_UPLOAD_MAX, file);
    fclose(file);
    g_tbl_send_buffer[2 + n] = 0;
    net_send_movie_and_wait(1);
}

// MSG_BROADCAST_RESTORE {15, 'g', '|', '|', record}. A record longer than
// one message carries is not sent at all: cut, it would be a broken record.
void send_broadcast_restore(const std::string &record)
{
    std::string message("\x0f" "g||");
    if (message.size() + record.size() + 1 > (size_t)NET_MAX_MESSAGE) {
        DBG_WRITE(-3, "NET", "%s", "Broadcast record too long for one message: not restored");
        return;
    }
    message += record;
    net_send(g_net_connection, message.c_str(), (int)message.size() + 1, 0);
}

// Step 6.3: the operator's broadcast restored from its status file. The
// file is untrusted: the reader cuts long names, skips a board outside the
// match and refuses a record without its end; the file is always deleted.
void restore_broadcast(char &room)
{
    const char *status_name = "vugraph_status.txt";
    FILE *file = fopen(status_name, "rb");
    if (!file)
        return;
    std::string data;
    char chunk[4096];
    size_t n;
    // The record and the names fit the movie text; a longer file is cut
    // there and so has no record end.
    while (data.size() <= LIN_MOVIE_TEXT_SIZE + 1000 && (n = fread(chunk, 1, sizeof chunk, file)) > 0)
        data.append(chunk, n);
    fclose(file);
    SrvBroadcastStatus status = srv_read_broadcast_status(data.data(), data.size(), g_deal_first_board);
    if (status.result != SRV_STATUS_TOO_SHORT)
        room = status.room;
    const int channel = g_srv_broadcast_segment;
    if (status.result == SRV_STATUS_OK || status.result == SRV_STATUS_NO_RECORD_END)
        if (channel >= 0 && channel < SRV_BROADCAST_CHANNELS)
            for (int r = 0; r < 2; r++)
                for (int seat = 1; seat <= 4; seat++)
                    util_copy_text(g_srv_broadcast_seat_names[channel][r][seat], SRV_BROADCAST_NAME_SIZE,
                                   status.names[r][seat]);
    if (status.result == SRV_STATUS_OK) {
        util_copy_text(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, status.record.c_str());
        g_app_text_length = (int)strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE);
        lin_run_movie(1, LIN_SOURCE_NETWORK);
        util_copy_text(g_srv_operator_extra_text, SRV_EXTRA_TEXT_SIZE, status.extra.c_str());
        if (g_srv_operator_extra_text[0])
            upload_operator_movie();
        const unsigned char next_board[] = {15, 1, (unsigned char)status.room,
                                            (unsigned char)status.board_index, 0};
        net_send(g_net_connection, next_board, (int)sizeof next_board, 0);
        send_broadcast_restore(status.record);
    } else {
        DBG_WRITE(-3, "NET", "%s", "Broadcast status file damaged: not restored");
    }
    DeleteFileA(status_name);
}

// Step 6: the broadcast operator after a completed record.
void resume_broadcast()
{
    if (g_srv_broadcast_restore < 1 && g_lobby_operator_channel == -1 && g_deal_match_uploaded == 0) {
        setup_table_options_command(nullptr, 7);
        movie_reset_board(0);
        net_send_broadcast_players();
    }
    g_deal_match_uploaded = 0;
    char room = 'O';
    if (g_deal_pairs_scoring)
        room = 'B';
    if (g_srv_broadcast_restore) {
        restore_broadcast(room);
        net_send_broadcast_players();
        g_srv_broadcast_restore = 0;
    } else {
        g_tbl_closed_room = room == 'C' ? 1 : 0;
    }
    for (int seat = 1; seat <= 4; seat++) {
        if (seat == g_net_own_seat)
            continue;
        const unsigned char take[] = {5, (unsigned char)seat, 0};
        net_send(g_net_connection, take, (int)sizeof take, 0);
        net_wait_for_reply(500);
    }
}

// Step 5: a long record completed.
SrvStep complete_long_record()
{
    g_srv_loading_record = 1;
    lobby_reset_hover();
    app_empty_hook();
    bool view_borrowed = false;
    if (g_lobby_view == 1 && g_lobby_item_record_pending != 1) {
        g_lobby_view = -4;
        g_cfg_show_played_cards = -1;
        view_borrowed = true;
    }
    const int kind = g_net_table_kind;
    if (kind == 4 || kind == 5 || kind == 100)
        util_copy_text(g_tbl_send_buffer, TBL_SEND_BUFFER_SIZE, g_lin_movie_text);
    g_tbl_question_shown = 0;
    if (g_lobby_view != 4 && g_lobby_item_record_pending != 1) {
        g_lin_text_source = LIN_SOURCE_NETWORK;
        g_lin_language_allowed = 0;
        g_lin_text_in_memory = 1;
        movie_open_file();
        g_lin_text_in_memory = 0;
        g_lin_text_source = LIN_SOURCE_NETWORK;
    }
    if (deal_running())
        g_tbl_auction_entry_on = 1;
    if ((kind == 4 || kind == 5) && valid_seat(g_net_own_seat) && g_net_own_seat != g_tbl_kibitz_seat)
        tbl_toggle_hand_view(g_net_own_seat);

    const int view = g_lobby_view;
    if (view == -10 || view == -11) {
        g_tbl_view_mode = 0;
        g_lobby_problem_active = 1;
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file,
                       view == -10 ? "hands\\wndk\\1.lin" : "hands\\vrxs\\1.lin");
        tbl_enable_viewer_buttons();
        tbl_replay_book_step(0);
        const int saved_skip = g_tbl_skip_pauses;
        g_tbl_skip_pauses = 1;
        app_play_forward_to_stop();
        g_tbl_skip_pauses = saved_skip;
    }
    if (view != -4 && view != -2 && view != 4 && view != -10 && view != -11) {
        g_lobby_view = g_net_pending_view;
        cfg_lobby_return_hook_stub();
        lobby_update_caption();
        g_net_pending_view = -1;
        if (g_lobby_item_record_pending) {
            tbl_recreate_toolbar();
            tbl_grey_viewer_buttons();
        }
        if (g_lobby_view == -4)
            g_cfg_show_played_cards = -1;
    } else if (g_deal_match_building[0] || g_rules_board_remap_on) {
        // A team match's text (its header remaps the boards) at a practice
        // table: the table replays its boards, and each board the user
        // plays there is compared with both rooms of the match.
        const bool for_comparison =
            (kind == 4 || kind == 5) && g_rules_board_remap_on && g_net_broadcast_operator != 1;
        match_index_room_boards(0);
        match_index_room_boards(1);
        if (g_net_broadcast_operator || for_comparison)
            memset(g_res_team_imp_totals, 0, sizeof g_res_team_imp_totals);
        if (for_comparison) {
            g_srv_match_text_loaded = 1;
            char range[40];
            snprintf(range, sizeof range, "%d-%d", g_deal_first_board, g_deal_last_board);
            DBG_WRITE(0, "NET", "Team match loaded at the table for comparison: boards %s", range);
        }
        g_setup_deal_set_active = 1;
        g_deal_match_building[0] = 0;
        g_rules_board_remap_on = 0;
        g_match_score_sheet_shown = 0;
        g_lin_resume_pos = 0;
        g_prob_seat_on_turn = 0;
        g_lin_movie_text[0] = 0;
        g_app_text_length = 0;
        lobby_update_caption();
        if (lobby_is_table_host(0) && g_net_broadcast_operator)
            resume_broadcast();
    }
    g_srv_loading_record = 0;
    if (view_borrowed && g_lobby_view == -4)
        g_lobby_view = 1;

    const bool item = g_lobby_item_record_pending == 1;
    if (g_lobby_view == 4 || item) {
        g_app_text_length = (int)strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE);
        if (g_lobby_view == 4)
            g_lobby_in_audience = 1;
        if (g_app_text_length <= 1)
            g_app_text_length = 0;
        lobby_layout_text_scrollbar();
        lobby_show_banner();
        if (g_lobby_in_audience || item) {
            res_close_result_popup();
            lin_run_movie(-1, LIN_SOURCE_NETWORK);
            if (lobby_is_own_profile_shown() || item)
                tbl_update_nav_buttons();
        }
    }
    return SRV_NEXT;
}

} // namespace

// The board ends with the 13th trick of live play, whether the server's
// record brought the last card or the user played it: a rubber table enters
// it into its rubber sheet, a duplicate table adds its score to the running
// totals and the broadcast operator reports the result, once per deal. They
// take the declaring side's tricks in g_res_ns_tricks, which the play counts
// for North-South; it is given back afterwards. Any deal not played to its
// end arms it again (a new deal's record may come with its whole auction at
// once).
static int g_srv_board_scored;
void srv_score_board_end()
{
    const bool board_over =
        g_prob_trick_number == 14 || (g_prob_trick_number == 13 && g_prob_trick_position == 5);
    if (g_deal_phase < 3 || !board_over) {
        g_srv_board_scored = 0;
        return;
    }
    if (g_srv_board_scored || g_lobby_view != -4 || g_net_online != 1 || g_deal_contract_tricks < 7 ||
        !valid_seat(g_res_declarer))
        return;
    g_srv_board_scored = 1;
    const int ns_tricks = g_res_ns_tricks;
    if (g_res_declarer == 2 || g_res_declarer == 4)
        g_res_ns_tricks = g_prob_ew_tricks;
    const int kind_of_table = g_net_table_kind;
    if (kind_of_table == 3) {
        rules_score_rubber_deal();
    } else if (kind_of_table != 7 && kind_of_table != 8 && g_net_broadcast_operator != 1) {
        // The duplicate score goes to the running total of the side it
        // favours.
        net_claim_add_score(g_res_declarer, rules_duplicate_score(), &g_rules_ns_total,
                            &g_rules_ew_total);
    }
    net_send_board_result();
    g_res_ns_tricks = ns_tricks;
    tbl_request_repaint(0);
}

SrvStep srv_deal_record(SrvFrame &f)
{
    if (g_srv_record_pieces != 0)
        return SRV_NEXT;
    const int kind = f.kind;
    const std::string text = message_text(f);
    // "|~" alone is the server's answer that it has no record to send (the
    // prelude told the user): no deal text, and "~" would corrupt the record.
    if (kind == SRV_KIND_MOVIE_APPEND && text == "~")
        return SRV_NEXT;
    const bool card = !text.empty() && (text[0] == 'p' || text[0] == 'P');
    if (kind == SRV_KIND_MOVIE_APPEND && card && lobby_is_money_room(g_lobby_current_room) &&
        g_srv_claim_accepted)
        return SRV_RETURN_0;   // cards after an accepted claim are not shown

    if (g_lobby_view == 8) {
        // A long record was collected into the movie text: it goes behind
        // the header like any other text of this view.
        std::string collected;
        if (kind == SRV_KIND_MOVIE_RECORD)
            collected.assign(g_lin_movie_text, strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE));
        g_app_text_buffer_b[0] = 0;
        util_copy_text(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, k_operator_header);
        if (!srv_record_append(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, collected.data(), collected.size()))
            DBG_WRITE(-3, "NET", "%s", "Long record too large behind the header: dropped");
        g_tbl_text_pane_on = 1;
    }
    if (deal_running())
        finish_running_pauses();
    if (g_tbl_movie_window_off == 0 && g_net_table_kind != 7 && g_net_table_kind != 8 &&
        g_srv_board_finished && !g_srv_current_tourney && g_res_current_board_record) {
        movie_open_window();
        movie_parse_board_text(1);
    }
    if (g_srv_board_finished && kind != SRV_KIND_MOVIE_REPLACE)
        return SRV_NEXT;   // appended text after a finished board is dropped

    bool announce = false;
    if (kind == SRV_KIND_MOVIE_APPEND) {
        if (!srv_record_append(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, text.data(), text.size())) {
            DBG_WRITE(-3, "NET", "%s", "Deal record full: appended text dropped");
            return SRV_NEXT;
        }
        if (card) {
            chat_speak_lin_call(text.c_str(), 0);
            announce = true;
            if (money_or_flagged()) {
                g_srv_dispatch_hold = g_prob_trick_position == 4 ? 2 : 3;
                g_srv_dispatch_deferred = 0;
            }
        } else if (g_robot_feed_skip == 0) {
            announce = true;
        }
    } else if (kind == SRV_KIND_MOVIE_REPLACE) {
        if (g_lobby_view == 8)
            srv_record_append(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, text.data(), text.size());
        else
            util_copy_text(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, text.c_str());
        after_replace();
    }
    g_app_text_length = (int)strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE);

    if (kind == SRV_KIND_MOVIE_RECORD)
        return complete_long_record();
    run_and_update(kind, text, announce);
    return SRV_NEXT;
}

// The closed type-22 block: the convention card of a side (slot 0 North-
// South, 1 East-West) or the work card (2).
void srv_hand_over_block(int slot, const char *text)
{
    if (slot < 0 || slot > 2)
        return;
    conv_clear_card(slot);
    const bool received = text && text[0];
    if (slot == 0)
        conv_read_card_text(text, g_conv_card_ns);
    else if (slot == 1)
        conv_read_card_text(text, g_conv_card_ew);
    if (slot <= 1)
        g_conv_side_has_card[slot] = received ? 1 : 0;
    if (g_conv_card_window && IsWindow(g_conv_card_window) && g_conv_shown_card == slot)
        conv_show_card(slot);
}

bool net_user_on_turn_to_call()
{
    const int turn = g_prob_seat_on_turn;
    if (turn < 1 || turn > 4)
        return false;
    if (g_net_own_seat >= 1 && g_net_own_seat <= 4 && turn == g_net_own_seat)
        return true;
    return lobby_am_host_of_teaching_table() && g_net_own_player > 0 &&
           g_srv_table_seats[turn] == g_net_own_player;
}
