// MSG_SEAT_CHANGE (type 5) and MSG_NEW_DEAL (type 6), and the start of a
// deal at the user's table. Seat changes come for every table of the lobby:
// the lobby's table records and counters follow each one; at the user's own
// table also the seats, bubbles, robots, sounds and, for the user himself,
// the wait for his seat, his hand view, the acknowledgement, the replay of
// the table's record and the bidding box.
#include "app/net_table_setup.h"
#include "app/srv_chain.h"

#include <cstdio>
#include <string>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "community/plr_tovo_win.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_filters.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_events.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_suit_order.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tourney/records/trn_records.h"
#include "tourney/res_field_rules.h"
#include "tourney/trn_services.h"

namespace {

// The convention-card window's control that follows the user's seat.
const int CONV_CARD_SEAT_CONTROL = 1190;

TableRecord *table_of(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT ? g_srv_player_table[player] : nullptr;
}

bool valid_seat(int seat)
{
    return seat >= 1 && seat <= 4;
}

// A teaching table's host may hold several seats.
bool keeps_other_seats(const TableRecord *t, int player)
{
    return t->type == LOBBY_TYPE_TEACHING && t->host == player;
}

void enable_card_seat_control(BOOL on)
{
    if (g_conv_card_window && IsWindow(g_conv_card_window))
        EnableWindow(GetDlgItem(g_conv_card_window, CONV_CARD_SEAT_CONTROL), on);
}

// The user is to call now: his seat is on turn, or he hosts a teaching
// table and the seat on turn is one of his.
bool user_on_turn()
{
    const int on_turn = g_prob_seat_on_turn;
    if (!valid_seat(on_turn))
        return false;
    if (valid_seat(g_net_own_seat) && on_turn == g_net_own_seat)
        return true;
    return lobby_am_host_of_teaching_table() && g_net_own_player > 0 &&
           g_srv_table_seats[on_turn] == g_net_own_player;
}

bool in_the_play()
{
    return g_deal_phase == 3;
}

// Dummy sees the declarer's hand when he asked for it; otherwise the hand
// shown alone is put away.
void apply_dummy_view()
{
    const int declarer = g_res_declarer;
    const bool dummy = valid_seat(declarer) && valid_seat(g_net_own_seat) &&
                       res_partner_seat(declarer) == g_net_own_seat;
    const bool running = (g_srv_deal_state == 4333 && dummy) ||
                         (g_net_table_kind == 100 && in_the_play());
    if (!running || g_tbl_kibitz_seat == 0 || lobby_am_host_of_teaching_table())
        return;
    // The tournament's own switch for dummy's view is not kept by the
    // tournament records yet; the user's option decides alone.
    if (dummy && g_cfg_kibitz_partner) {
        if (g_tbl_kibitz_seat != declarer)
            tbl_toggle_hand_view(declarer);
        tbl_set_hand_visible(g_net_own_seat, -1);
    } else {
        tbl_toggle_hand_view(g_tbl_kibitz_seat);
    }
}

// The server seated the user in the event he plays: the first seat of the
// event ends the lobby's relayout asked for when the previous round ended,
// and the event's text page he may have been reading is left.
void note_event_seat()
{
    TourneyRecord *t = g_srv_current_tourney;
    if (t && !t->seated_once) {
        t->seated_once = 1;
        g_lobby_relayout = 0;
    }
    if (t)
        g_tbl_tourney_view_letter = 0;
}

void own_sit_down(int code, int seat)
{
    res_close_result_popup();
    lobby_close_web_widgets();
    const int waited = g_net_wait_kind;
    if (waited == 5 || waited == -5 || (waited == 500 && code == 4))
        net_release_wait(waited);
    if (waited == 5) {
        note_event_seat();
        g_lobby_view = -4;
        g_cfg_show_played_cards = -1;
        tbl_recreate_toolbar();
        if (g_net_table_kind != 5)
            lobby_update_caption();
        chat_fill_recipient_list();
    }
    const char ack[] = {6, 0};
    net_send(g_net_connection, ack, (int)sizeof ack, 0);
    const bool teaching_host = lobby_am_host_of_teaching_table() != 0;
    if (seat != g_tbl_kibitz_seat && !teaching_host && !(g_net_table_kind == 100 && in_the_play()))
        tbl_toggle_hand_view(seat);
    if (!teaching_host) {
        g_net_own_seat = seat;
        if (g_robot_advice_mode && g_robot_engine_running) {
            g_app_robot_stop = 1;
            g_robot_advice_mode = 0;
        }
        tbl_update_robot_finish_button();
        tbl_update_leave_button();
        g_cfg_show_played_cards = -1;
    }
    apply_dummy_view();
    g_net_pending_seat = 0;
    if (!lobby_is_money_room(g_lobby_current_room))
        net_replay_table_record();
    if (g_net_claim_state == 6 || g_prob_trick_number * 100 + g_prob_trick_position >= 1305) {
        if (g_tbl_kibitz_seat)
            tbl_toggle_hand_view(g_tbl_kibitz_seat);
        g_tbl_hand_view_changed = 1;
    }
    tbl_update_claim_button();
    tbl_update_redeal_button();
    tbl_update_card_style_button();
    if (g_deal_phase < 3 && user_on_turn() && g_net_undo_state < 0)
        tbl_open_bidding_box();
    srv_start_table_deal();
    enable_card_seat_control(TRUE);
}

void sit_at_own_table(const TableRecord *table, int code, int player, int seat)
{
    chat_empty_bubble_slot(2 + seat);
    if (!keeps_other_seats(table, player))
        for (int s = 1; s <= 4; s++)
            if (s != seat && g_srv_table_seats[s] == player) {
                g_srv_table_seats[s] = 0;
                g_srv_seat_link_state[s] = 0;
            }
    g_srv_table_seats[seat] = player;
    const bool robot = plr_is_robot(player) != 0;
    if (robot && lobby_is_table_host(0)) {
        // The local robot engine starts its work again with the new seat.
        g_app_robot_stop = 1;
        g_robot_reset_request = 1;
        g_robot_feed_skip = 0;
        g_robot_engine_busy = 0;
    }
    g_srv_seat_link_state[seat] = 0;
    chat_end_lines_of(2, player);
    if (player == g_net_own_player)
        own_sit_down(code, seat);
    lobby_collect_kibitzers();
    tbl_update_table_buttons();
    if (robot)
        plr_trigger_robot_turn();
    if (!lobby_is_money_room(g_lobby_current_room))
        chat_play_sound(SOUND_SITDOWN);
}

void own_stand_up(int seat)
{
    const int on_turn = g_prob_seat_on_turn;
    const int turn_player = valid_seat(on_turn) ? g_srv_table_seats[on_turn] : -1;
    g_srv_table_seats[seat] = 0;
    g_srv_seat_link_state[seat] = 0;
    chat_empty_bubble_slot(2 + seat);
    const int me = g_net_own_player;
    if (turn_player == me && valid_seat(on_turn) && g_srv_table_seats[on_turn] != me)
        res_close_result_popup();
    g_net_own_seat = -1;
    tbl_update_robot_finish_button();
    tbl_update_undo_button();
    tbl_update_redeal_button();
    tbl_update_claim_button();
    if (g_tbl_question_shown) {
        g_tbl_question_shown = 0;
        lobby_layout_text_scrollbar();
    }
    enable_card_seat_control(FALSE);
}

// A robot takes the seat a player left, when the hosting user asked for it.
void replace_leaver(int player, int seat)
{
    if (!lobby_is_table_host(0) || !g_plr_robot_replaces_leavers || !g_srv_robots_enabled ||
        !plr_can_take_seat(seat) || plr_is_robot(player) || g_setup_table_type == 5 ||
        g_setup_table_type == 6 || g_setup_table_type >= 98)
        return;
    const char message[] = {15, 'z', 12, 1, (char)seat, 0};
    net_send(g_net_connection, message, (int)sizeof message, 0);
    g_plr_robot_seats[seat] = 1;
}

void stand_at_own_table(int player, int seat)
{
    const int me = g_net_own_player;
    if (g_srv_table_seats[seat] == player) {
        if (player == me) {
            own_stand_up(seat);
        } else {
            g_srv_table_seats[seat] = 0;
            g_srv_seat_link_state[seat] = 0;
            chat_empty_bubble_slot(2 + seat);
        }
        replace_leaver(player, seat);
        plr_trigger_robot_turn();
        lobby_collect_kibitzers();
    }
    g_net_pending_seat = 0;
    const int waited = g_net_wait_kind;
    if (waited == 5 || waited == -5)
        net_release_wait(waited);
    if (waited == 5) {
        // The seat the user waited for went to nobody or someone else.
        g_lobby_view = -4;
        g_cfg_show_played_cards = -1;
        lobby_update_caption();
        tbl_request_repaint(1);
        if (me <= 0 || g_srv_table_seats[seat] != me) {
            char text[SRV_BOX_TEXT_SIZE] = "";
            lang_text("AF087", text, sizeof text);
            srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
        }
        chat_fill_recipient_list();
    }
}

int passes_people_filter(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT ? lobby_user_passes_filter(player) : 0;
}

// The cards of seat in suit (1 S .. 4 C) as rank letters, ace first.
void append_suit_holding(std::string &out, int seat, int suit)
{
    static const char ranks[] = "AKQJT98765432";
    for (int r = 0; r < 13; r++) {
        const int owner = prob_card_owner(suit, 14 - r);
        if (owner == seat || owner == -seat)
            out += ranks[r];
    }
}

// The high-card points of each seat for the declarer the quiz chooses.
void count_quiz_points()
{
    for (int s = 1; s <= 4; s++)
        g_net_quiz_points[s] = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 11; rank <= 14; rank++) {
            int owner = prob_card_owner(suit, rank);
            if (owner < 0)
                owner = -owner;
            if (valid_seat(owner))
                g_net_quiz_points[owner] += rank - 10;
        }
}

// The teaching table's question to the user: who should declare, with his
// hand in the order his rows show it.
void ask_quiz_question(int seat)
{
    char question[201] = "";
    lang_text("AF066", question, sizeof question);
    std::string text = "*P";
    text += question;
    text += "^^^";
    tbl_request_repaint(1);
    // Each suit once: a hand with a void lays out three rows and leaves the
    // fourth 0, and taking that row's own number would name one suit twice
    // and leave the void out; the suits no row shows follow in S H D C order.
    static const char letters[] = " SHDC";
    bool written[5] = {};
    for (int row = 1; row <= 8; row++) {
        int suit = row <= 4 ? paint_suit_in_row(seat, row) : row - 4;
        if (row <= 4 && (suit < 1 || suit > 4))
            suit = row;
        if (written[suit])
            continue;
        written[suit] = true;
        text += letters[suit];
        append_suit_holding(text, seat, suit);
    }
    g_app_bubble_prompt = 1;
    g_cfg_big_deal = -1;
    util_copy_text(g_lin_tag_arg, sizeof g_lin_tag_arg, text.c_str());
    lin_start_question();
}

} // namespace

SrvStep srv_seat_change(SrvFrame &f)
{
    const int player = net_player_bytes_decode((uint8_t)f.byte(1), (uint8_t)f.byte(2));
    const int code = f.byte(3);
    if (code < 1 || code > 8)
        return SRV_NEXT;
    const bool sit = code <= 4;
    const int seat = sit ? code : code - 4;
    const int me = g_net_own_player;
    TableRecord *mine = table_of(me);
    TableRecord *table = table_of(player);
    // A sit-down names its table by the host: that table takes the player
    // even when his join has not come yet (the server may send the seat
    // first), so the join that follows finds him in his seat.
    TableRecord *seated = sit ? table_of(net_player_bytes_decode((uint8_t)f.byte(4), (uint8_t)f.byte(5)))
                              : table;

    const int shown_before = g_lobby_shown_table_count;
    // The tables that change (the player's and, for a sit-down, the one he
    // takes a seat at) leave the shown count while they change and are
    // counted again after, so a seat change costs no walk over every table.
    TableRecord *changing[2] = {table, seated != table ? seated : nullptr};
    bool counted_before[2] = {};
    for (int i = 0; i < 2; i++) {
        counted_before[i] = lobby_table_is_shown(changing[i]) != 0;
        if (counted_before[i])
            g_lobby_shown_table_count--;
    }
    const int passed_before = passes_people_filter(player);

    const bool own_table = table && mine && table->host == mine->host;
    if (own_table) {
        if (sit)
            sit_at_own_table(table, code, player, seat);
        else
            stand_at_own_table(player, seat);
        if (g_setup_options_dialog && IsWindow(g_setup_options_dialog))
            setup_fill_table_options(g_setup_options_dialog, lobby_is_table_host(0));
        plr_update_tovo_dialog_seats();
    }

    if (seated) {
        if (sit) {
            if (!keeps_other_seats(seated, player))
                for (int s = 1; s <= 4; s++)
                    if (seated->seat[s] == player)
                        seated->seat[s] = 0;
            seated->seat[seat] = player;
            if (lobby_is_money_room(seated->room))
                lobby_count_money_tables();
        } else if (seated->seat[seat] == player) {
            seated->seat[seat] = 0;
        }
        lobby_count_free_seats(seated);
    }
    if (!g_srv_initial_load && g_cfg_lobby_show_seekers) {
        const int passed_now = passes_people_filter(player);
        if (passed_now != passed_before) {
            g_lobby_shown_user_count += passed_now ? 1 : -1;
            lobby_layout_user_scrollbar();
        }
    }
    for (int i = 0; i < 2; i++)
        if (lobby_table_is_shown(changing[i])) {
            g_lobby_shown_table_count++;
            if (!counted_before[i] && g_lobby_sort_by_free_seats)
                lobby_resort_table(changing[i]);
        }
    if (g_lobby_shown_table_count != shown_before) {
        g_lobby_skip_text_relayout = 1;
        lobby_update_scrollbars();
        g_lobby_skip_text_relayout = 0;
    }
    if (g_lobby_sort_by_free_seats)
        f.list_changed = 1;
    if (player == me)
        tbl_update_table_buttons();
    if (own_table && lobby_is_money_room(g_lobby_current_room))
        tbl_update_claim_button();
    if (g_lobby_view > 0 || own_table)
        tbl_request_repaint(0);
    return SRV_NEXT;
}

SrvStep srv_new_deal(SrvFrame &f)
{
    // The record itself dealt this board a moment ago.
    if (g_lin_skip_new_deal == 1) {
        g_lin_skip_new_deal = 0;
        return SRV_NEXT;
    }
    const int me = g_net_own_player;
    // The server counts one answer per seat, so a user in two seats answers
    // twice.
    for (int s = 1; s <= 4; s++)
        if (me > 0 && g_srv_table_seats[s] == me)
            net_send(g_net_connection, f.message.data(), f.length, 0);
    g_srv_deal_state = 4333;
    res_reset_current_rows();
    if (g_net_table_kind == 100)
        g_res_declarer = 0;
    if (g_srv_deal_running != 1) {
        chat_play_sound(SOUND_GAMESTART);
        g_srv_deal_running = 1;
        tbl_update_redeal_button();
        tbl_update_leave_button();
        srv_start_table_deal();
        if (g_net_table_kind == 100 && lobby_am_host_of_bidding_table() &&
            g_setup_deal_set_active != 1)
            setup_deal_constrained();
    }
    g_tbl_auction_entry_on = 1;
    g_net_call_explanation[0] = 0;
    tbl_update_claim_button();
    res_close_result_popup();
    if (g_net_claim_state != 6)
        g_tbl_hand_view_changed = 0;
    if (valid_seat(g_net_own_seat) && g_net_own_seat != g_tbl_kibitz_seat &&
        !lobby_am_host_of_teaching_table())
        tbl_toggle_hand_view(g_net_own_seat);
    if (g_deal_phase < 3) {
        // At his partnership-bidding table the host enters the opponents'
        // calls when he chose to.
        const int on_turn = g_prob_seat_on_turn;
        const bool host_enters = g_net_table_kind == 100 && lobby_am_host_of_bidding_table() &&
                                 (on_turn == 2 || on_turn == 4) && g_setup_opps_bidding == 1;
        if (user_on_turn() || host_enters)
            tbl_open_bidding_box();
    }
    return SRV_NEXT;
}

// CORVANE_LEAST_FORM: the result list's marker, its shown entry and the score sheet's marker are not kept by the result code yet
void srv_start_table_deal()
{
    g_res_result_row_count = 0;
    g_net_board_result_sent = 0;
    if (g_deal_phase < 3) {
        if (g_net_claim_state == 6 || g_srv_current_tourney)
            g_net_claim_state = -1;
        // A side that won its second game has won the rubber: a new one.
        if (g_lobby_view == -4 && g_net_table_kind == 3 &&
            (g_rules_rubber_below[1][0] >= 100 || g_rules_rubber_below[1][1] >= 100))
            rules_reset_rubber_score();
    }
    const int seat = g_net_own_seat;
    if (g_net_table_kind == 6 && g_deal_phase == -1 && valid_seat(seat) &&
        g_srv_deal_running == 1) {
        // Counted for both paths: the declarer chosen without the user's
        // answer must come from this deal's hands, not the last one's.
        count_quiz_points();
        if (g_net_quiz_state[seat] == 1)
            ask_quiz_question(seat);
        else
            net_send_quiz_answer(-1);
    }
}

void net_replay_table_record()
{
    const int mode = g_tbl_replay_mode, sent = g_net_board_result_sent;
    g_tbl_replay_mode = 2;
    g_net_board_result_sent = 1;
    lin_run_movie(1, LIN_SOURCE_NETWORK);
    g_tbl_replay_mode = mode;
    g_net_board_result_sent = sent;
}
