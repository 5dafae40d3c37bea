// The claim, undo and redeal requests at the table: the relays of the
// server (types 8, 13 and 17) with the record each request keeps, and the
// announcement of a claim. A relay carries a player's new request, or the
// server's verdict 254 accepted or 253 refused; the bytes are read through
// the frame, so a short message reads as zeros and never past its end.
#include "app/net_table_setup.h"
#include "app/srv_chain.h"

#include <cstring>
#include <string>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "community/plr_lobby_actions.h"
#include "community/plr_predicates.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/net_answers.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/net_table_senders.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_request_rules.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/rules_deal.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_trick_end.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

namespace {

// A verdict shares byte 1 with other data: a claim's trick count, or the first player byte of an
// undo or redeal request. The relays therefore test for 253 and 254 before they read that byte as
// anything else. The bubble size leaves room for 100 characters and the NUL.
enum { ACCEPTED = 254, REFUSED = 253, BUBBLE_TEXT_SIZE = 101 };
// Indexes into g_cfg_voice_effect, which says for each kind of request whether its text is also
// spoken.
enum { VOICE_CLAIM = 8, VOICE_REDEAL = 9, VOICE_UNDO = 10 };

// Seats run from 1 to 4. Both 0 and -1 stand for no seat in the request records, and both fail
// here, so callers can pass a cleared field without testing it first.
bool valid_seat(int seat)
{
    return seat >= 1 && seat <= 4;
}

bool seated()
{
    return valid_seat(g_net_own_seat);
}

bool teaching_host()
{
    return lobby_am_host_of_teaching_table() != 0;
}

// Gives 0 while no valid declarer is known, so callers can use the result as a condition as well
// as a seat number.
int declarer_seat()
{
    return valid_seat(g_res_declarer) ? g_res_declarer : 0;
}

int dummy_seat()
{
    const int declarer = declarer_seat();
    return declarer ? res_partner_seat(declarer) : 0;
}

// The seated() test comes first because dummy_seat() is 0 without a declarer; a user whose own
// seat is 0 would otherwise match it and count as dummy.
bool user_is_dummy()
{
    return seated() && dummy_seat() == g_net_own_seat;
}

bool deal_running()
{
    return g_srv_deal_running == 1;
}

void reset_hover()
{
    if (g_tbl_auction_hover_cell != -1 || g_tbl_pressed_call != -1) {
        app_empty_hook();
        g_tbl_auction_hover_cell = g_tbl_pressed_call = g_tbl_auction_click_cell = -1;
    }
}

void update_buttons()
{
    tbl_update_redeal_button();
    tbl_update_undo_button();
    tbl_update_claim_button();
}

void stop_robot_engine()
{
    g_app_robot_stop = 1;
    g_robot_feed_skip = 0;
    g_robot_engine_busy = 0;
}

void set_status(const char *key)
{
    char text[1000] = "";
    lang_text(key, text, (int)sizeof text);
    util_copy_text(g_tbl_notice_text, sizeof g_tbl_notice_text, text);
}

// The bidding box opens when the user is to call in the auction.
void open_bidding_box_on_user_turn()
{
    if (g_deal_phase < 3 && net_user_on_turn_to_call())
        tbl_open_bidding_box();
}

// The first seat holding the player, 0 none.
int seat_of(int player)
{
    // Without this test a player number of 0 would match a seat entry that holds 0.
    if (player <= 0)
        return 0;
    for (int seat = 1; seat <= 4; seat++)
        if (g_srv_table_seats[seat] == player)
            return seat;
    return 0;
}

bool hosts_teaching_table(int player)
{
    // The player number is checked before it indexes the array. Having a place at a teaching table
    // is not enough: the table's host must be this very player.
    const TableRecord *t =
        player > 0 && player < SRV_PLAYER_COUNT ? g_srv_player_table[player] : nullptr;
    return t && t->host == player && t->type == LOBBY_TYPE_TEACHING;
}

// The user sits as the partner of the defender who claims from seat claimer:
// his claim is shown as ended for everyone else, not for him.
bool partner_of_claiming_defender(int claimer)
{
    if (teaching_host() || !seated() || !valid_seat(claimer))
        return false;
    const int own = g_net_own_seat, declarer = declarer_seat();
    // Example: declarer 1, dummy 3, claim from seat 2. Seats 1, 2 and 3 are ruled out and the user
    // in seat 4 gets true. When the declarer himself claims, the answer is false for everybody.
    if (own == claimer || own == dummy_seat() || claimer == declarer || own == declarer)
        return false;
    return true;
}

void bounded_text(const char *key, char *out, int size)
{
    // Emptied first, so the caller has a terminated text even if the lookup writes nothing.
    out[0] = 0;
    lang_text(key, out, size);
}

size_t record_length()
{
    // The bound of one less than the buffer keeps the result usable as the index of a terminating
    // NUL, which is how cut_and_replay uses such a length.
    return g_lin_movie_text ? strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE - 1) : 0;
}

// The record cut to length characters and run again, its explanations
// freed and asked for again.
void cut_and_replay(size_t length)
{
    // The cut must come before the replay, which rebuilds the table from the shortened record. The
    // explanations are dropped before new ones are requested, since the old ones may belong to
    // calls that are gone.
    g_lin_movie_text[length] = 0;
    g_app_text_length = (int)length;
    net_replay_table_record();
    conv_free_call_explanations(-1, -1, -1, -1);
    conv_request_auction_explanations();
}

// MSG_TABLE_MOVIE: the teaching host hands the changed record to the table.
void send_table_movie()
{
    // A missing record is sent as an empty text. The length passed on is one more than the
    // string's size, so its closing NUL travels too.
    const std::string message = net_msg_table_movie(g_lin_movie_text ? g_lin_movie_text : "");
    net_send(g_net_connection, message.data(), (int)message.size() + 1, 0);
}

// Dummy's view after an undo back into the auction: his own hand again and
// the declarer's put away.
void restore_dummy_view()
{
    // Relies on the flag undo_request stored when the undo was asked for. Phases 0 to 2 are the
    // auction; if the undo stays within the play, dummy's view is left as it is.
    if (g_net_undo_was_dummy == 1 && g_deal_phase >= 0 && g_deal_phase < 3 && seated()) {
        tbl_toggle_hand_view(g_net_own_seat);
        if (!teaching_host())
            tbl_set_hand_visible(res_partner_seat(g_net_own_seat), 1);
    }
    // Cleared even when nothing was toggled, so that a later undo cannot switch the view on an old
    // flag.
    g_net_undo_was_dummy = 0;
}

void end_bubble(int bubble)
{
    // A bubble of -1 means none is open and is passed over. Chat bubbles are numbered two above
    // the seats: seat 1 has bubble 3, seat 4 has bubble 6.
    if (valid_seat(bubble))
        chat_advance_bubble(bubble + 2);
}

void show_request_bubble(int seat, const char *key, int voice)
{
    char text[BUBBLE_TEXT_SIZE];
    bounded_text(key, text, (int)sizeof text);
    chat_show_bubble(seat + 2, text, -1, 1, 0, -1);
    if (voice >= 0 && voice < 16 && g_cfg_voice_effect[voice])
        chat_speak_text(text, 0);
}

// The user's own request while another is open: the deferred box, shown
// at the end of the dispatch.
void defer_request_box(const char *key)
{
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text(key, text, (int)sizeof text);
    srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
}

// ---- claims ----

void claim_refused()
{
    // Read before the claim's seat is cleared below. The claiming defender's partner was shown no
    // bubble by new_claim, so for him there is none to end and no pause to start.
    if (!partner_of_claiming_defender(g_net_claim_seat)) {
        g_net_claim_state = 3;
        end_bubble(g_net_claim_bubble);
        g_net_claim_bubble = -1;
        tbl_start_pause();
        g_net_claim_seat = -1;
        g_net_claimer_seat = 0;
        g_deal_claim_tricks = -1;
        reset_hover();
    } else {
        g_net_claim_state = -1;
        g_deal_claim_tricks = -1;
    }
    tbl_update_redeal_button();
    tbl_update_claim_button();
    tbl_update_undo_button();
    // Comes last, when the claim's state and the buttons already show that the claim is over.
    plr_trigger_robot_turn();
}

void claimer_name(int seat, char *out, size_t size)
{
    out[0] = 0;
    // A broadcast operator gets the name from the broadcast's own list, by segment and by open or
    // closed room; otherwise it comes from the player in the seat. The seat indexes the arrays
    // unchecked, so the caller must pass 1 to 4.
    if (g_net_broadcast_operator == 1) {
        const int segment = g_srv_broadcast_segment;
        const int room = g_tbl_closed_room == 1 ? 1 : 0;
        if (segment >= 0 && segment < SRV_BROADCAST_CHANNELS)
            util_copy_text(out, size, g_srv_broadcast_seat_names[segment][room][seat]);
        return;
    }
    const int player = g_srv_table_seats[seat];
    if (player > 0 && player < SRV_PLAYER_COUNT)
        util_copy_text(out, size, g_srv_player_names[player]);
}

// The accepted claim's deal scored with the final tricks as the declaring
// side's trick count, which is restored afterwards.
void score_claimed_deal(int final_tricks)
{
    // The scoring calls take no trick count as an argument, so the final count is put into the
    // global for their duration. Every path below must reach the restoring line at the end; an
    // early return would leave the wrong count behind.
    const int saved = g_res_ns_tricks;
    g_res_ns_tricks = final_tricks;
    const int kind = g_net_table_kind;
    // claim_accepted has tried to append the claim tag by now, so the record handed to the table
    // can already contain the claim.
    if (kind == 4 && g_net_broadcast_operator != 1 && teaching_host())
        send_table_movie();
    g_srv_claim_final_tricks = final_tricks;
    // Three ways to finish the board: kinds 7 and 8 and a broadcast operator send the result, kind
    // 3 is scored as a rubber deal, and the other kinds get a duplicate score added to the running
    // totals.
    if (kind == 7 || kind == 8 || g_net_broadcast_operator == 1) {
        net_send_board_result();
    } else if (kind == 3) {
        rules_score_rubber_deal();
    } else {
        g_srv_claim_score = rules_duplicate_score();
        net_claim_add_score(declarer_seat(), g_srv_claim_score, &g_rules_ns_total,
                            &g_rules_ew_total);
    }
    g_srv_claim_scored = 1;
    g_res_ns_tricks = saved;
}

void claim_accepted()
{
    g_srv_claim_accepted = 1;
    g_net_claim_state = 4;
    g_app_robot_stop = 1;
    tbl_update_robot_finish_button();
    g_app_pause_timer_on = 1;
    // The count new_claim stored when the request arrived; the verdict message itself is not read
    // for it. It stands in g_deal_claim_tricks until the final count replaces it below.
    const int claimed = g_net_claim_pending_tricks;
    g_deal_claim_tricks = claimed;
    // Kept in a local because g_net_claim_seat is cleared before the deal is scored.
    const int claimer = g_net_claim_seat;
    if (claimer > 0 && valid_seat(claimer)) {
        char name[SRV_NAME_SIZE + SRV_BROADCAST_NAME_SIZE] = "";
        claimer_name(claimer, name, sizeof name);
        char key[1000] = "", text[1000] = "";
        lang_text("AF039", key, (int)sizeof key);
        lang_format1(key, text, (int)sizeof text, name);
        util_copy_text(g_tbl_notice_text, sizeof g_tbl_notice_text, text);
        g_paint_claim_tricks = claimed;
    } else {
        g_tbl_notice_text[0] = 0;
    }
    end_bubble(g_net_claim_bubble);
    const int declarer = declarer_seat();
    // Without a known claimer and declarer the claim cannot be counted:
    // nothing is recorded or scored rather than a made-up result.
    const bool countable = valid_seat(claimer) && declarer && claimed >= 0;
    int final_tricks = -1;
    if (countable) {
        // Seats 1 and 3 are one side, 2 and 4 the other. With declarer 2, 5 tricks in
        // g_res_ns_tricks and 4 in g_prob_ew_tricks, own_side becomes 4 and other_side 5.
        const bool ns = declarer == 1 || declarer == 3;
        const int own_side = ns ? g_res_ns_tricks : g_prob_ew_tricks;
        const int other_side = ns ? g_prob_ew_tricks : g_res_ns_tricks;
        const int left = net_claim_tricks_left(g_prob_trick_number, g_prob_trick_position);
        // The claimed number counts for the claimer's side, so the calculation has to know whether
        // the declarer or a defender claimed. The result is in the declarer's tricks either way.
        final_tricks = net_claim_final_tricks(claimer == declarer, claimed, left, own_side,
                                              other_side);
        g_deal_claim_tricks = final_tricks;
    }
    g_net_claim_seat = -1;
    g_net_claim_bubble = -1;
    tbl_start_pause();
    g_srv_teaching_view_pending = 1;
    if (countable) {
        // The stored text length is counted again only if the tag was really added. This precedes
        // the scoring because score_claimed_deal may send the record to the table.
        if (g_lin_movie_text &&
            net_append_claim_tag(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, final_tricks))
            g_app_text_length = (int)record_length();
        reset_hover();
        score_claimed_deal(final_tricks);
    } else {
        reset_hover();
    }
    if (g_tbl_kibitz_seat)
        tbl_toggle_hand_view(g_tbl_kibitz_seat);
    g_tbl_hand_view_changed = 1;
    g_prob_seat_on_turn = 0;
    update_buttons();
}

void copy_remark(const SrvFrame &f)
{
    // The remark begins after the count in byte 1 and the player in bytes 2 and 3. Bytes past the
    // end of the message read as 0, which ends the loop for a message without a remark; a long one
    // is cut to leave room for the NUL.
    size_t n = 0;
    for (int i = 4; f.byte(i) != 0 && n + 1 < NET_CLAIM_REMARK_SIZE; i++)
        g_net_claim_remark[n++] = (char)f.byte(i);
    g_net_claim_remark[n] = 0;
}

void new_claim(const SrvFrame &f)
{
    // A claim dialog still open on this side is closed as soon as a claim arrives, even one that
    // is then turned down below. The result 2 is IDCANCEL, and the two flags record that the
    // dialog was not ended by the user.
    if (g_tbl_claim_dialog && IsWindow(g_tbl_claim_dialog)) {
        EndDialog(g_tbl_claim_dialog, 2);
        g_net_claim_dialog_ended = 1;
        g_tbl_claim_closed_remotely = 1;
    }
    const int player = net_player_bytes_decode((uint8_t)f.byte(2), (uint8_t)f.byte(3));
    const int own = g_net_own_player;
    // One request at a time: a claim arriving while another request is open changes nothing in
    // that request's record. Only the player who sent it is told, by a box; the others see
    // nothing.
    if (net_request_open()) {
        if (player == own)
            defer_request_box("AE114");
        update_buttons();
        return;
    }
    const int left = net_claim_tricks_left(g_prob_trick_number, g_prob_trick_position);
    const int claimed = net_claim_count(f.byte(1), left);
    const int declarer = declarer_seat();
    // The declarer's seat has priority when one player holds several seats. If he has seats 1 and
    // 3 and declares from 3, seat_of would return 1, and the claim would be credited to dummy.
    int seat = declarer && player > 0 && g_srv_table_seats[declarer] == player ? declarer
                                                                              : seat_of(player);
    // An unknown seat or an unusable count leaves here before any claim field is set, so no
    // half-filled request stays open.
    if (!seat || claimed < 0) {
        update_buttons();
        return;
    }
    g_prob_tricks_remaining = left;
    // g_net_claim_pending_tricks is the copy claim_accepted works from when the verdict comes.
    g_deal_claim_tricks = g_tbl_claim_tricks = g_net_claim_pending_tricks = claimed;
    g_net_claim_board_slot = -1;
    g_net_claim_seat = seat;
    g_net_claim_state = 1;
    reset_hover();
    const bool partner = partner_of_claiming_defender(seat);
    // Three cases: the teaching host's own claim is answered at once without an announcement, the
    // claiming defender's partner agrees silently further down, and the rest get the claim
    // announced.
    if (deal_running() && teaching_host() && player == own) {
        net_answer_claim(0);
    } else if (!partner) {
        tbl_end_trick_pause();
        // Bubble, remark and claimer seat are filled in before the announcement, because
        // net_announce_claim takes no claimer or remark as arguments and reads them from these
        // globals.
        g_net_claim_bubble = seat;
        copy_remark(f);
        g_net_claimer_seat = seat;
        if (g_net_table_kind == LOBBY_TYPE_TEACHING && hosts_teaching_table(player)) {
            tbl_format_claim_text(1, g_tbl_claim_text);
        } else {
            net_announce_claim(1);
        }
        if (g_tbl_kibitz_seat && player != own && !teaching_host())
            tbl_toggle_hand_view(g_tbl_kibitz_seat);
        paint_announce_trick_end();
        chat_play_sound(SOUND_UNDO);
    } else {
        // The partner gets the claim's text and his answer goes out for him, with no bubble, sound
        // or question.
        g_net_claimer_seat = seat;
        tbl_format_claim_text(1, g_tbl_claim_text);
        net_answer_claim(0);
    }
    // The host's robots stop while the claim is being decided, except when a robot claim is
    // pending or the advice mode is on.
    if (lobby_is_table_host(0) && !g_robot_claim_pending && !g_robot_advice_mode)
        stop_robot_engine();
    update_buttons();
}

// ---- undo ----

void request_refused(int &state, int &bubble, int &seat)
{
    // Shared by undo and redeal: the relay passes its own state, bubble and seat by reference, and
    // all three are reset here. The bubble is ended before its number is overwritten, and the
    // robots move on once the request is closed.
    state = 3;
    end_bubble(bubble);
    bubble = -1;
    seat = -1;
    tbl_start_pause();
    open_bidding_box_on_user_turn();
    reset_hover();
    update_buttons();
    plr_trigger_robot_turn();
}

void stop_advice_mode()
{
    if (g_robot_advice_mode) {
        g_app_robot_stop = 1;
        g_robot_advice_mode = 0;
    }
}

void undo_accepted()
{
    set_status("AF007");
    end_bubble(g_net_undo_bubble);
    stop_advice_mode();
    g_net_undo_bubble = -1;
    g_net_call_explanation[0] = 0;
    // Zeroed before the replay, which sets it anew; a mark left from an earlier undo could
    // otherwise cut the record in the wrong place.
    g_lin_undo_cut_pos = 0;
    net_replay_table_record();
    g_net_undo_seat = -1;
    if (g_net_table_kind == LOBBY_TYPE_TEACHING) {
        // The interpreter marks where the undone action began; a mark
        // outside the record leaves the record whole.
        const size_t length = record_length();
        // Example: in a record of 500 characters a mark of 420 keeps the first 420 and replays
        // those. A mark of 0 or of 500 cuts nothing. So a teaching table may replay twice, first
        // to find the mark and then to run the shortened record.
        if (g_lin_undo_cut_pos > 0 && (size_t)g_lin_undo_cut_pos < length)
            cut_and_replay((size_t)g_lin_undo_cut_pos);
    }
    // Must follow the replay, since it tests the phase the undo has led back to.
    restore_dummy_view();
    if (teaching_host())
        send_table_movie();
    open_bidding_box_on_user_turn();
    tbl_update_undo_button();
    tbl_update_claim_button();
    tbl_update_robot_finish_button();
    g_net_undo_state = 4;
    tbl_start_pause();
    reset_hover();
    update_buttons();
    plr_trigger_robot_turn();
}

void teaching_host_undo()
{
    if (teaching_host())
        stop_robot_engine();
    if (g_lin_movie_text) {
        // No seat is asked and no verdict awaited here: the teaching host's undo cuts the record
        // at its last action straight away. A negative position means there is nothing to undo; 0
        // is valid and empties the record.
        const long cut = net_last_action_tag(g_lin_movie_text, record_length());
        if (cut >= 0) {
            cut_and_replay((size_t)cut);
            // The deal is open again, so its result no longer counts as sent.
            g_net_board_result_sent = 0;
            restore_dummy_view();
            open_bidding_box_on_user_turn();
        }
    }
    g_net_undo_state = 4;
    tbl_update_undo_button();
    tbl_update_robot_finish_button();
    set_status("AF007");
    tbl_start_pause();
    // The undo was asked for by the table's host, who need not be this user; the record goes out
    // only from the host's own client, and after the cut.
    if (teaching_host())
        send_table_movie();
    // Exactly one of these applies: advice mode is ended, a running engine is asked to reset
    // itself, or, with neither, the robots are given the turn directly.
    if (g_robot_advice_mode)
        stop_advice_mode();
    else if (g_robot_engine_running)
        g_robot_reset_request = 1;
    else
        plr_trigger_robot_turn();
}

void undo_request(int player)
{
    if (net_request_open()) {
        if (player == g_net_own_player)
            defer_request_box("AE115");
        update_buttons();
        return;
    }
    res_close_result_popup();
    g_tbl_bidbox_pressed = g_tbl_bidbox_hover = 0;
    // Noted now, because after the undo is accepted and replayed the declarer, and with him the
    // dummy, may no longer be known.
    g_net_undo_was_dummy = user_is_dummy() ? 1 : 0;
    const bool teacher = hosts_teaching_table(player);
    // The teaching host gets seat 0 even if he sits at the table, which leads to the immediate
    // undo below and not to a request the others must answer.
    const int seat = teacher ? 0 : seat_of(player);
    if (seat) {
        g_net_undo_seat = seat;
        g_net_undo_state = 1;
        if (lobby_is_table_host(0) && !g_robot_advice_mode)
            stop_robot_engine();
        reset_hover();
        g_net_undo_bubble = seat;
        const int own = g_net_own_seat;
        // The asker, his partner and dummy have nothing to decide, so their clients answer at
        // once. If seat 2 asks while seat 1 declares, seats 2, 4 and 3 answer by themselves and
        // the question is left to seat 1.
        if (deal_running() && seated() &&
            (own == dummy_seat() || own == seat || own == res_partner_seat(seat)))
            net_answer_undo(0);
        // State 1 is a request during a running deal; without one it becomes 2, as
        // net_announce_claim does for a claim.
        if (!deal_running())
            g_net_undo_state = 2;
        if (g_net_table_kind != 100) {
            if (deal_running())
                chat_play_sound(SOUND_UNDO);
            show_request_bubble(seat, "AF049", VOICE_UNDO);
            tbl_start_pause();
            set_status("AF005");
        }
    } else if (teacher) {
        teaching_host_undo();
    }
    update_buttons();
}

// ---- redeal ----

void redeal_accepted()
{
    if (g_net_table_kind == LOBBY_TYPE_TEACHING && g_net_broadcast_operator != 1)
        tbl_end_trick_pause();
    set_status("AF008");
    end_bubble(g_net_redeal_bubble);
    g_net_redeal_bubble = -1;
    g_net_call_explanation[0] = 0;
    g_lin_undo_cut_pos = 0;
    // Every client that gets the verdict runs this, but only the host's sends the command.
    if (lobby_is_table_host(0))
        net_send_table_command(43);
    g_net_redeal_seat = -1;
    g_net_redeal_state = 4;
    tbl_start_pause();
    reset_hover();
    update_buttons();
}

void redeal_request(int player)
{
    if (g_net_table_kind == LOBBY_TYPE_TEACHING && g_net_broadcast_operator != 1)
        tbl_end_trick_pause();
    // Kind 100 accepts a redeal on the spot, before the test for other open requests and without
    // looking for a seat.
    if (g_net_table_kind == 100) {
        util_copy_text(g_tbl_notice_text, sizeof g_tbl_notice_text, "Redeal accepted");
        res_close_result_popup();
        g_net_redeal_state = 4;
        tbl_start_pause();
        update_buttons();
        return;
    }
    if (net_request_open()) {
        if (player == g_net_own_player)
            defer_request_box("AE116");
        update_buttons();
        return;
    }
    res_close_result_popup();
    g_tbl_bidbox_pressed = g_tbl_bidbox_hover = 0;
    const bool teacher = hosts_teaching_table(player);
    const int seat = teacher ? 0 : seat_of(player);
    if (seat) {
        g_net_redeal_seat = seat;
        g_net_redeal_state = 1;
        if (lobby_is_table_host(0))
            stop_robot_engine();
        reset_hover();
        g_net_redeal_bubble = seat;
        const int own = g_net_own_seat;
        // Unlike an undo, dummy gets no automatic answer here unless he is on the asking side. If
        // seat 2 asks while seat 1 declares, seats 2 and 4 answer by themselves, and 1 and 3 are
        // both asked.
        if (deal_running() && seated() && (own == seat || own == res_partner_seat(seat)))
            net_answer_redeal(0);
        if (!deal_running())
            g_net_redeal_state = 2;
        tbl_start_pause();
        set_status("AF006");
        if (deal_running())
            chat_play_sound(SOUND_UNDO);
        show_request_bubble(seat, "AF048", VOICE_REDEAL);
    } else if (teacher) {
        // The teaching host's redeal skips the request state and counts as accepted at once; the
        // answer is sent from the host's client alone.
        g_net_redeal_state = 4;
        set_status("AF008");
        tbl_start_pause();
        if (lobby_is_table_host(0))
            net_answer_redeal(0);
    }
    update_buttons();
}

} // namespace

// Builds the claim's text from the globals new_claim filled in, sends the automatic answer where
// the user has nothing to decide, then shows the text. With show 1 it opens a bubble and may
// answer; with another value the text is stored as the seat's bubble and no answer is sent.
void net_announce_claim(int show)
{
    const int claimer = g_net_claimer_seat;
    if (!valid_seat(claimer))
        return;
    char proposal[BUBBLE_TEXT_SIZE] = "", outcome[BUBBLE_TEXT_SIZE] = "";
    tbl_format_claim_text(0, proposal);
    tbl_format_claim_text(1, outcome);
    util_copy_text(g_tbl_claim_text, sizeof g_tbl_claim_text, outcome);
    std::string text = std::string(proposal) + " " + outcome;
    if (g_net_claim_remark[0])
        text += std::string(" ") + g_net_claim_remark;
    const bool own_claim = seated() && g_net_own_seat == claimer;
    // Without a running deal the claim moves to state 2 and nobody is asked. Otherwise the
    // question is added for those who must decide: seated users other than the claimer, dummy only
    // if lobby_money_seat_check() holds, and the teaching host.
    if (!deal_running()) {
        g_net_claim_state = 2;
    } else if ((seated() && !own_claim && (!user_is_dummy() || lobby_money_seat_check())) ||
               teaching_host()) {
        char ask[BUBBLE_TEXT_SIZE];
        bounded_text("AF050", ask, (int)sizeof ask);
        text += std::string(" ") + ask;
    } else if (seated() && show == 1) {
        const int own = g_net_own_seat;
        // The neighbours on either side, wrapping within 1 to 4: seat 1 gives 2 and 4, seat 4
        // gives 1 and 3.
        const int after = own % 4 + 1, before = (own + 2) % 4 + 1;
        // When dummy hosts the table and both opponents are robots, the claim goes to the robots
        // before any answer is sent. The wait of kind 2000 is started only if that left a claim
        // pending; srv_claim_relay releases it on a refusal.
        if (user_is_dummy() && lobby_is_table_host(0) && plr_is_robot(g_srv_table_seats[after]) &&
            plr_is_robot(g_srv_table_seats[before])) {
            robot_append_claim();
            tbl_update_claim_button();
            if (g_robot_claim_pending)
                net_wait_for_reply(2000);
        } else {
            // The claimer himself, or a dummy who is not asked, agrees without a question.
            net_answer_claim(0);
        }
    }
    // Proposal, outcome, remark and question together can exceed a bubble, so the joined text is
    // cut to its size here.
    char bubble[LIN_BUBBLE_SIZE];
    util_copy_text(bubble, sizeof bubble, text.c_str());
    if (show == 1) {
        chat_show_bubble(claimer + 2, bubble, -1, 1, 0, -1);
        if (g_cfg_voice_effect[VOICE_CLAIM])
            chat_speak_text(bubble, 0);
    } else {
        // The stored bubbles count from 0, the seats from 1.
        util_copy_text(g_lin_seat_bubbles[claimer - 1], LIN_BUBBLE_SIZE, bubble);
    }
}

SrvStep srv_claim_relay(SrvFrame &f)
{
    // Any relay of this type ends the wait for it, whether it brings a verdict or a new claim. The
    // undo and redeal relays do the same with their own types.
    net_release_wait(8);
    const int verdict = f.byte(1);
    if (verdict == REFUSED) {
        net_release_wait(2000);
        claim_refused();
    } else if (verdict == ACCEPTED) {
        claim_accepted();
    } else {
        new_claim(f);
    }
    return SRV_NEXT;
}

SrvStep srv_undo_relay(SrvFrame &f)
{
    net_release_wait(13);
    const int verdict = f.byte(1);
    if (verdict == REFUSED)
        request_refused(g_net_undo_state, g_net_undo_bubble, g_net_undo_seat);
    else if (verdict == ACCEPTED)
        undo_accepted();
    else
        undo_request(net_player_bytes_decode((uint8_t)f.byte(1), (uint8_t)f.byte(2)));
    return SRV_NEXT;
}

SrvStep srv_redeal_relay(SrvFrame &f)
{
    net_release_wait(17);
    const int verdict = f.byte(1);
    if (verdict == REFUSED)
        request_refused(g_net_redeal_state, g_net_redeal_bubble, g_net_redeal_seat);
    else if (verdict == ACCEPTED)
        redeal_accepted();
    else
        redeal_request(net_player_bytes_decode((uint8_t)f.byte(1), (uint8_t)f.byte(2)));
    return SRV_NEXT;
}
