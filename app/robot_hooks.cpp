// What the local robot program's run reads and changes in the table: its
// hook table, filled in here.
#include "bidding/robot_engine.h"
#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_predicates.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_table_predicates.h"
#include "movie/card_play.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_claim_rules.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tourney/match_send.h"

namespace {

// Links the robot code to the table through the function table at the end of the file. One side
// copies the game's globals into a view with checked seats and calls; the other side carries out
// the robot's plays, calls, explanations and claims. Those actions hand their data over in
// globals, so a card, call or explanation must be stored before the routine that uses it is
// called. Seats run from 1 to 4, and 0 mostly stands for no seat.
bool seat_ok(int seat) { return seat >= 1 && seat <= 4; }

void read_table(RobotTableView *v)
{
    *v = RobotTableView{};
    // A seat outside 1 to 4 becomes 0, so a reader of the view can index by seat after one test
    // against 0.
    v->seat_on_turn = seat_ok(g_prob_seat_on_turn) ? g_prob_seat_on_turn : 0;
    v->trick_number = g_prob_trick_number;
    v->trick_position = g_prob_trick_position;
    // The contract counts tricks, not the level: a one-level contract needs 7. Fewer than 7 in
    // phase 3 means the deal was passed out, so there is no declarer.
    const bool contract = g_deal_phase == 3 && g_deal_contract_tricks >= 7;
    v->declarer = contract && seat_ok(g_res_declarer) ? g_res_declarer : 0;
    // The seat opposite: declarer 1 gives 2 % 4 + 1 = 3, and declarer 4 gives 5 % 4 + 1 = 2.
    // Without a declarer there is no dummy.
    v->dummy = v->declarer ? (v->declarer + 1) % 4 + 1 : 0;
    // Falls back to seat 1 rather than 0, so the view has a usable dealer even before one is set.
    v->dealer = seat_ok(g_deal_dealer) ? g_deal_dealer : 1;
    v->vul_ns = g_deal_vul_ns;
    v->vul_ew = g_deal_vul_ew;
    // The recorded calls in order: level * 10 + strain (0 notrump, 1..4
    // spades..clubs) for a bid, kind 1..3 for the others.
    int n = g_tbl_calls_done;
    if (n < 0)
        n = 0;
    if (n > RobotTableView::MAX_CALLS)
        n = RobotTableView::MAX_CALLS;
    for (int i = 0; i < n; i++) {
        const int code = g_tbl_auction_record[i];
        const int level = code / 10, kind = code % 10;
        // The first code that is no call ends the copy, and the calls before it stay counted. An
        // empty entry, 0, has level 0 and kind 0 and so stops here too.
        if (level < 0 || level > 7 || (level == 0 && (kind < 1 || kind > 3)) || kind > 4)
            break;
        v->call_level[i] = level;
        // The view numbers notrump 5, where the record has 0: code 30 becomes level 3, kind 5.
        // make_call turns it back.
        v->call_kind[i] = level > 0 && kind == 0 ? 5 : kind;
        v->call_count = i + 1;
    }
    for (int t = 1; t <= 13; t++)
        for (int p = 1; p <= 4; p++) {
            const PlayedCard c = deal_played_card(t, p);
            v->play_suit[t][p] = c.suit;
            v->play_rank[t][p] = c.rank;
            v->play_seat[t][p] = c.seat;
        }
    for (int s = 1; s <= 4; s++)
        for (int r = 2; r <= 14; r++)
            v->owners[s][r] = g_prob_card_owners[s][r];
    v->table_kind = g_net_table_kind;
    v->opps_bidding = g_setup_opps_bidding;
    v->own_seat = seat_ok(g_net_own_seat) ? g_net_own_seat : 0;
    for (int s = 1; s <= 4; s++) {
        v->robot_seat[s] = plr_seat_is_robot(s);
        v->seat_empty[s] = g_srv_table_seats[s] == 0;
    }
    v->auction_over = g_deal_phase == 3;
    v->play_speed = g_cfg_play_speed;
    v->advice_speed = g_cfg_advice_speed;
}

int at_table() { return g_lobby_view == -4; }
int hosts_table() { return lobby_is_table_host(0); }
int broadcast_operator() { return g_net_broadcast_operator; }
int seat_checked(int seat) { return seat_ok(seat) ? g_plr_robot_seats[seat] : 0; }
int trick_end_pause() { return g_app_pause_timer_on; }
void clear_trick_end_pause() {}

// Neither of the two table calls below is given the card, so suit, rank and player have to be in
// the globals first.
void play_card(int suit, int rank)
{
    g_tbl_card_suit = suit;
    g_tbl_card_rank = rank;
    g_prob_current_player = g_prob_seat_on_turn;
    tbl_commit_card_play(1);
    prob_play_card();
}

// Takes the view's numbering, with 5 for notrump: three notrump arrives as 3 and 5 and goes out as
// 3 and 0. At level 0 the kind passes through unchanged.
void make_call(int level, int strain_or_kind, int robot_flag)
{
    // The table's codes: notrump is strain 0.
    const int code = level > 0 && strain_or_kind == 5 ? 0 : strain_or_kind;
    match_send_call_or_card(1, level, code, robot_flag);
    g_tbl_user_entry_pending = 1;
    g_lesson_call_level = level;
    g_lesson_call_strain = code;
    tbl_play_next_event();
    // Tested only after the event has run, since this call may be the one that ends the auction.
    // Phase 3 with fewer than 7 tricks needed means nobody bid.
    if (g_lobby_view == -4 && g_deal_phase == 3 && g_deal_contract_tricks < 7 && g_net_table_kind != 100) {
        g_tbl_passed_out = 1;
        if (g_net_table_kind == 7 || g_net_table_kind == 8 || g_net_broadcast_operator)
            net_send_board_result();
        if (g_net_table_kind != 4)
            net_send_table_command(2);
    }
    // The robots' calls have come round to the user: his bidding box.
    if (g_deal_phase < 3 && g_net_own_seat >= 1 && g_prob_seat_on_turn == g_net_own_seat)
        tbl_open_bidding_box();
    tbl_request_repaint(0);
}

void repaint() { tbl_request_repaint(0); }

// The seat is ignored: the whole window is marked for redrawing, without erasing its background
// first.
void invalidate_seat(int)
{
    if (g_tbl_main_window)
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
}

void set_call_explanation(int round, int seat, const char *text)
{
    if (round < 1 || round > 20 || !seat_ok(seat) || !text)
        return;
    // Stored before sending, because the sender is told only the round and the seat and not the
    // text.
    util_copy_text(g_tbl_call_explanations[round][seat], sizeof g_tbl_call_explanations[round][seat], text);
    net_send_call_explanation(round, seat);
}

// The host's claim the robot accepted, as the claim dialog sends it.
void send_claim()
{
    char message[TBL_CLAIM_MESSAGE_SIZE];
    const int length = tbl_build_claim_message(g_deal_claim_tricks, g_tbl_claim_remark, g_tbl_claim_total_tricks,
                                               message, sizeof message);
    // Without a message the open claim's state is left as it was.
    if (length <= 0)
        return;
    // The server's word that the claim stands names no claimer: the claim
    // is kept as the open one so that its acceptance counts the tricks.
    g_net_claim_seat = g_net_claimer_seat;
    g_net_claim_pending_tricks = g_deal_claim_tricks;
    g_net_claim_state = 2;
    net_send(g_net_connection, message, length, 0);
}

// Needs both the general voice setting and this one effect switched on.
int voice_hints() { return g_cfg_voice && g_cfg_voice_effect[14]; }
int claim_wait_up() { return g_net_wait_kind == 2000; }
int claim_tricks() { return g_deal_claim_tricks; }

} // namespace

// The entries are matched by position, so their order must follow the fields of RobotWorld. A
// const object at namespace scope is local to its file by default; extern makes it visible to the
// others.
extern const RobotWorld g_robot_world = {
    read_table,       at_table,        hosts_table,       broadcast_operator, plr_seat_is_robot,
    seat_checked,     trick_end_pause, clear_trick_end_pause, tbl_end_trick_pause, play_card,
    make_call,        tbl_update_robot_button, repaint,   invalidate_seat,    set_call_explanation,
    voice_hints,      claim_wait_up,   claim_tricks,
};

extern const PlrClaimHooks g_plr_claim_hooks = {tbl_update_claim_button, send_claim};
