// Player and seat predicates over the online state, and the links that
// drive the robots of a table the user hosts. plr_seat_is_robot and
// plr_trigger_robot_turn are called on the robot engine thread as well:
// they only read globals and post one message (no lock, no allocation).
#include "community/plr_predicates.h"

#include <windows.h>

#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_answers.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "tourney/trn_services.h"

namespace {

// Answers from the global online state whether the user may chat with a player, join a table, take
// a seat or claim, and feeds the robot engine at a hosted table. The permission checks are chains
// of early returns in which the first rule that applies decides, so their order is part of the
// result. Cards go through plr_pass_card_to_robot_engine into the same tag reader that takes
// calls. plr_trigger_robot_turn decides whether a robot is due and posts a command to the main
// window, and plr_finish_robot_claim acts on the engine's verdict.
enum { ROBOT_TURN_COMMAND = 1156 };

bool valid_player(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT;
}

bool is_staff(int player)
{
    return valid_player(player) && g_srv_player_status[player] == 2;
}

const TableRecord *table_of(int player)
{
    // Null for an invalid number as well as for a player at no table, so two null results do not
    // mean a shared table.
    return valid_player(player) ? g_srv_player_table[player] : nullptr;
}

bool seated_at(const TableRecord *table, int player)
{
    for (int s = 1; s <= 4; s++)
        if (lobby_table_seat(table, s) == player)
            return true;
    return false;
}

bool own_seat_taken()
{
    // The test for 0 keeps an empty seat from matching while the own player number is 0.
    for (int s = 1; s <= 4; s++)
        if (g_srv_table_seats[s] != 0 && g_srv_table_seats[s] == g_net_own_player)
            return true;
    return false;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

// Index 1.. of c in table (" SHDCN" or " 123456789TJQKA"), 0 when absent.
int index_in(const char *table, char c)
{
    // Starts past the leading blank, so the position is the number itself: 'd' in " SHDCN" gives
    // 3, and 'T' in the rank table gives 10.
    for (int i = 1; table[i] != '\0'; i++)
        if (table[i] == upper(c))
            return i;
    return 0;
}

bool is_teaching_host()
{
    return lobby_am_host_of_teaching_table() != 0;
}

} // namespace

int plr_seat_is_robot(int seat)
{
    if (seat < 1 || seat > 4 || g_lobby_view != -4)
        return 0;
    // Read once into a local, so both tests below see the same player even if the seat changes
    // while the robot thread is asking.
    const int player = g_srv_table_seats[seat];
    return player != 0 && plr_is_robot(player);
}

char g_plr_typed_name[11];

int plr_can_chat_privately(int player)
{
    if (player == -1 || player == g_net_own_player || plr_is_robot(player))
        return 0;
    // Director rights over the tournament at the player's table win over the visibility and
    // partner rules that follow.
    const TableRecord *theirs = table_of(player);
    if (theirs != nullptr && theirs->tourney_id != 0 &&
        trn_tourney_director_rights(trn_find_tourney(theirs->tourney_id)))
        return 1;
    if (trn_user_tourney_table_role(player) == 2)
        return trn_may_chat_with_player(player) ? 1 : 0;
    if (!lobby_money_player_visible(player))
        return 0;
    const TableRecord *mine = table_of(g_net_own_player);
    // The rules below concern people at the same table; a user at no table or at another one may
    // chat.
    if (mine == nullptr || mine != theirs)
        return 1;
    if (g_net_own_seat >= 1) {
        // While a deal is running the user may not write to the partner, except at a bidding table
        // or as host of a teaching table.
        if (g_srv_deal_running == 1 && g_net_table_kind != LOBBY_TYPE_BIDDING &&
            g_srv_table_seats[res_partner_seat(g_net_own_seat)] == player && !is_teaching_host())
            return 0;
        return 1;
    }
    // From here the user is watching. Other watchers can be written to freely, seated players only
    // under one of the conditions below.
    if (!seated_at(mine, player))
        return 1;
    return g_setup_kibitzer_chat != 0 || is_staff(g_net_own_player) ||
                   g_net_broadcast_operator == 1 || is_staff(player)
               ? 1
               : 0;
}

int plr_can_join_table(int host)
{
    // host is a player number, and the table meant is the one that player is at.
    const TableRecord *t = table_of(host);
    if (t == nullptr)
        return 0;
    if (own_seat_taken())
        return 0;
    const TourneyRecord *tourney = t->tourney_id != 0 ? trn_find_tourney(t->tourney_id) : nullptr;
    const char flag = trn_tourney_flag_digit(tourney);
    if (tourney != nullptr && flag != '\0' && flag != '0' && g_lobby_money_access == 0)
        return 0;
    if (t == table_of(g_net_own_player))
        return 0;
    // Staff status lifts the stake, kibitzing, channel and invisibility rules, but not the
    // own-seat or money-room rules.
    const bool staff = is_staff(g_net_own_player);
    if (t->stake > 0 && !staff)
        return 0;
    const bool seated = g_net_own_seat >= 1;
    if (g_srv_current_tourney != nullptr && seated)
        return 0;
    if (lobby_is_money_room(g_lobby_current_room) && seated)
        return 0;
    // For a table in a money room money access alone decides, so the director, kibitzing and
    // invisibility rules below are not reached.
    if (lobby_is_money_room(t->room))
        return g_lobby_money_access ? 1 : 0;
    // Placed before the kibitzing and invisibility tests, so a director gets in despite both.
    if (tourney != nullptr && trn_tourney_director_rights(tourney))
        return 1;
    if (t->kibitzing == 0 && !staff && lobby_my_reserved_seat(t) == 0)
        return 0;
    // The channel number is checked for range before it indexes the array.
    if (t->room == LOBBY_ROOM_BROADCAST && !staff &&
        !(t->channel >= 1 && t->channel <= LOBBY_CHANNELS && g_lobby_channel_shown[t->channel]))
        return 0;
    if (t->invisible && !staff) {
        const char *mine = srv_player_name(g_net_own_player);
        // An invisible table opens only to a user whose name is reserved on one of its seats. An
        // empty own name is ruled out, or it could match a seat without a reservation.
        for (int s = 1; s <= 4; s++)
            if (mine[0] != '\0' && srv_compare_names(lobby_table_reserved(t, s), mine) == 0)
                return 1;
        return 0;
    }
    return 1;
}

int plr_can_take_seat(int seat)
{
    if (!lobby_is_table_host(0) || seat < 1 || seat > 4 || g_srv_table_seats[seat] != 0)
        return 0;
    if ((g_net_table_kind != 7 && g_net_table_kind != 8) || is_staff(g_net_own_player))
        return 1;
    // For these two table kinds at least one of the other three seats must not be a robot's. An
    // empty seat is enough, since plr_seat_is_robot returns 0 for it.
    for (int s = 1; s <= 4; s++)
        if (s != seat && !plr_seat_is_robot(s))
            return 1;
    return 0;
}

int plr_can_claim_against_robots()
{
    if (g_lobby_view != -4 || g_net_table_kind == LOBBY_TYPE_TEACHING)
        return 0;
    const int declarer = g_res_declarer;
    const int own = g_net_own_seat;
    if (declarer < 1 || declarer > 4 || own < 1 || own > 4 ||
        g_srv_table_seats[declarer] != g_net_own_player)
        return 0;
    if (g_prob_trick_number == 14 || g_srv_current_tourney != nullptr)
        return 0;
    // The turn must be with declarer or dummy, the two hands a declarer plays.
    const int turn = g_prob_seat_on_turn;
    if (turn < 1 || (turn != declarer && turn != res_partner_seat(declarer)))
        return 0;
    if (g_prob_trick_position != 1 && g_prob_trick_position != 5)
        return 0;
    // The neighbours wrap around the four seats: for seat 4 they are 1 and 3, for seat 1 they are
    // 2 and 4.
    const int left = own == 4 ? 1 : own + 1;
    const int right = own == 1 ? 4 : own - 1;
    return plr_seat_is_robot(left) && plr_seat_is_robot(right);
}

void plr_finish_robot_claim(int verdict)
{
    // Comes before the early return, so the wait ends even when no claim is open any more.
    net_release_wait(2000); // the wait for the robot's verdict, if it is up
    if (g_plr_claim_hooks.update_claim_button)
        g_plr_claim_hooks.update_claim_button();
    if (g_lobby_view != -4 || !lobby_is_table_host(0) || g_net_claimer_seat == 0)
        return;
    if (g_net_own_seat >= 1 && g_net_own_seat == g_prob_dummy_seat) {
        // The human declarer opposite the host claimed against the robots:
        // the host's client answers for them.
        if (g_net_claim_state == 1)
            net_answer_claim(verdict == 1 ? 0 : 1);
        return;
    }
    if (verdict == 1 && g_robot_engine_running && g_plr_claim_hooks.send_claim) {
        g_plr_claim_hooks.send_claim();
        net_wait_for_reply(8);
        return;
    }
    // Refused, or the robot is gone: the claim is dropped, and the end of
    // a short pause puts the claim state back.
    g_net_claim_state = 3;
    g_net_claimer_seat = 0;
    g_deal_claim_tricks = -1;
    g_app_pause_timer_on = 1;
    if (g_tbl_main_window)
        SetTimer(g_tbl_main_window, TBL_TIMER_PAUSE, 400, nullptr);
}

void plr_pass_card_to_robot_engine(int suit, int rank)
{
    if (suit < 1 || suit > 4 || rank < 2 || rank > 14)
        return;
    // The range check above keeps both string indexes in bounds. Suit 1 and rank 14 give "pc|SA|".
    const char tag[] = {'p', 'c', '|', " SHDC"[suit], " 123456789TJQKA"[rank], '|', 0};
    plr_pass_action_to_robot_engine(tag);
}

void plr_pass_action_to_robot_engine(const char *tag)
{
    if (tag == nullptr)
        return;
    // Looks at six bytes at most, and the length guards each read of tag[3] and tag[4] below.
    const size_t length = strnlen(tag, 6);
    if (tag[0] == 'm') {
        int level = -1, strain = 0;
        // A bid such as "mb|3N|" becomes level 3, strain 5. Pass, double and redouble use level 0
        // with strain 1, 2 and 3; anything else stays invalid and is not appended.
        if (length >= 5 && tag[3] >= '1' && tag[3] <= '7') {
            level = tag[3] - '0';
            strain = index_in(" SHDCN", tag[4]);
        } else if (length >= 4) {
            const char c = upper(tag[3]);
            level = 0;
            strain = c == 'P' ? 1 : c == 'D' ? 2 : c == 'R' ? 3 : 0;
        }
        // While the skip count is above 0 a call is swallowed and counted down: with 2, the first
        // two calls are dropped and the third is appended.
        if (g_robot_feed_skip == 0 && level >= 0 && strain >= 1)
            robot_append_call(level, strain, 0);
        if (g_robot_feed_skip > 0)
            g_robot_feed_skip--;
    } else if (tag[0] == 'p') {
        // A card ends the skipping of calls, even if the tag turns out too short to read.
        g_robot_feed_skip = 0;
        if (length < 5)
            return;
        const int suit = index_in(" SHDCN", tag[3]);
        const int rank = index_in(" 123456789TJQKA", tag[4]);
        if (suit >= 1 && rank >= 2)
            robot_append_card(suit, rank);
    }
}

void plr_trigger_robot_turn()
{
    if (!lobby_is_table_host(0))
        return;
    const int turn = g_prob_seat_on_turn;
    const int kind = g_net_table_kind;
    // Stays 0 until there is a declarer, so during the auction the last branch does not exclude
    // any seat as dummy.
    const int dummy = g_res_declarer > 0 ? res_partner_seat(g_res_declarer) : 0;
    bool go = false;
    if (kind == LOBBY_TYPE_BIDDING && turn > 0 && turn % 2 == 0 && g_setup_opps_bidding == 3 &&
        g_deal_phase < 3)
        go = true;
    else if (g_robot_local_play == 1 && dummy > 0 && turn == dummy &&
             plr_seat_is_robot(g_res_declarer) && kind < 98)
        go = true;
    else if (g_robot_local_play == 1 && turn > 0 && turn != dummy && plr_seat_is_robot(turn) &&
             (kind < 98 || kind == LOBBY_TYPE_BIDDING))
        go = true;
    if (go && g_tbl_main_window)
        PostMessageA(g_tbl_main_window, WM_COMMAND, ROBOT_TURN_COMMAND, 0);
}
