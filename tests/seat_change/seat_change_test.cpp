// Seat changes (type 5) and new deals (type 6) through the real dispatcher
// with the real main window and a real connection to the scripted server:
// messages go into the receive queue, srv_dispatch_message runs the real
// handler chain, and what the client answered is read from what the server
// received. The tables are real lobby records.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_tables.h"
#include "app/srv_users.h"
#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "movie/lin_interp.h"
#include "tourney/records/trn_records.h"
#include "paint/kit/paint_suit_order.h"
#include "settings/cfg_settings.h"
#include "table/tbl_services.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"
#include "tourney/trn_services.h"
#include "trainer/prob_play.h"

void lobby_install_table_effects();

namespace {

const int kMe = 7, kBob = 21, kAmy = 22, kCid = 23, kRobot = 41, kOther = 30, kStray = 40;

std::string player_bytes(int player)
{
    uint8_t b[2];
    net_player_bytes_encode(player, b);
    return std::string((const char *)b, 2);
}
std::string sit(int player, int seat, int host)
{
    return std::string(1, 5) + player_bytes(player) + (char)seat + player_bytes(host);
}
std::string stand(int player, int seat)
{
    return std::string(1, 5) + player_bytes(player) + (char)(seat + 4);
}
const std::string kNewDeal("\x06\x31\x32", 3);

std::vector<std::string> g_questions;
void record_question(void *, const char *arg)
{
    g_questions.push_back(arg);
}

class SeatChange : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("seat", "seat.go", server_, port_);
        if (HasFatalFailure())
            return;
        lobby_install_table_effects();
        g_net_online = 1;
        g_net_own_player = kMe;
        const struct {
            int player;
            const char *name;
        } names[] = {{kMe, "alice"}, {kBob, "bob"},   {kAmy, "amy"},    {kCid, "cid"},
                     {kRobot, "~~R1"}, {kOther, "olga"}, {kStray, "stray"}};
        for (const auto &n : names)
            strcpy(g_srv_player_names[n.player], n.name);
        g_lobby_current_room = 0;
        g_lobby_view = -4;
        g_cfg_table_show_empty = 1;
        g_cfg_table_show_full = 0;
        g_lobby_sort_by_free_seats = 0;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_net_own_seat = -1;
        g_net_table_kind = 7;
        g_setup_table_type = 7;
        g_srv_deal_running = 0;
        g_srv_deal_state = 0;
        g_lin_skip_new_deal = 0;
        g_deal_phase = -1;
        g_prob_seat_on_turn = 0;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        g_net_claim_state = g_net_undo_state = -1;
        g_tbl_kibitz_seat = 0;
        g_app_movie_text[0] = 0;
        g_app_text_length = 0;
        memset(g_chat_sounds_played, 0, sizeof g_chat_sounds_played);
        g_fake.boxes.clear();
    }
    void TearDown() override
    {
        lin_set_host(nullptr);
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        for (int p : {kMe, kBob, kAmy, kCid, kRobot, kOther, kStray})
            g_srv_player_names[p][0] = 0;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
        g_srv_robots_enabled = 0;
        g_plr_robot_replaces_leavers = 0;
        g_net_own_seat = -1;
        g_srv_deal_running = 0;
        memset(g_net_quiz_state, 0, sizeof g_net_quiz_state);
        std::ofstream("seat.stop") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    // A table of the current room hosted by host with the players at it.
    TableRecord *table(int host, int type, std::vector<int> people = {})
    {
        TableRecord *t = lobby_add_table(type, host, 0, 0, 0);
        EXPECT_NE(t, nullptr);
        g_srv_player_table[host] = t;
        for (int p : people)
            g_srv_player_table[p] = t;
        lobby_count_shown_tables();
        return t;
    }
    // What the client sent since the last call (a marker sent last proves
    // that every earlier message reached the server).
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }
    int count_sent(const std::vector<std::string> &all, const std::string &message)
    {
        int n = 0;
        for (const std::string &m : all)
            n += m == message;
        return n;
    }
    WireServer server_{"seat"};
    int port_ = 0;
    int markers_ = 0;
};

const std::string kAck("\x06\x00", 2);

// Catches: a change at another table touching the user's seats or sending
// anything; the table record not following sit, move and stand; the shown
// table count drifting from a full recount when a table fills up (hidden
// with "show full tables" off) and empties again.
TEST_F(SeatChange, OtherTableFollowsAndTheShownCountStaysTrue)
{
    table(kMe, 7, {kMe});
    TableRecord *other = table(kOther, 7, {kOther, kBob, kAmy, kCid});
    const struct {
        std::string message;
        int seats[5];
    } steps[] = {
        {sit(kOther, 1, kOther), {0, kOther, 0, 0, 0}},
        {sit(kBob, 2, kOther), {0, kOther, kBob, 0, 0}},
        {sit(kBob, 3, kOther), {0, kOther, 0, kBob, 0}}, // moves from West to North
        {sit(kAmy, 2, kOther), {0, kOther, kAmy, kBob, 0}},
        {sit(kCid, 4, kOther), {0, kOther, kAmy, kBob, kCid}}, // full: hidden
        {stand(kAmy, 2), {0, kOther, 0, kBob, kCid}},          // shown again
        {stand(kAmy, 2), {0, kOther, 0, kBob, kCid}},          // seat not hers: no change
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(testing::PrintToString(step.message));
        dispatch(step.message);
        for (int s = 1; s <= 4; s++)
            EXPECT_EQ(step.seats[s], other->seat[s]) << "seat " << s;
        const int incremental = g_lobby_shown_table_count;
        lobby_count_shown_tables();
        EXPECT_EQ(g_lobby_shown_table_count, incremental);
        for (int s = 1; s <= 4; s++)
            EXPECT_EQ(0, g_srv_table_seats[s]);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(0, g_chat_sounds_played[SOUND_SITDOWN]);
}

// A sit-down names its table by the host, and the server may send it before
// the player's join. Catches: the seat dropped because the join had not come
// (the user then never seated: the join's set-up finds an empty seat and
// "Waiting for the server..." stays up), or the join that follows losing it;
// the shown table count drifting from a full recount as the table fills.
TEST_F(SeatChange, SitDownBeforeTheJoinKeepsTheSeat)
{
    TableRecord *other = table(kOther, 7, {kOther});
    dispatch(sit(kStray, 2, kOther));
    EXPECT_EQ(kStray, other->seat[2]);
    EXPECT_EQ(0, g_srv_table_seats[2]) << "not the user's table";

    g_lobby_view = 1;
    TableRecord *bobs = table(kBob, 7, {kBob});
    g_net_own_seat = -1;
    dispatch(sit(kMe, 3, kBob));
    EXPECT_EQ(kMe, bobs->seat[3]);
    const int shown = g_lobby_shown_table_count;
    lobby_count_shown_tables();
    EXPECT_EQ(g_lobby_shown_table_count, shown) << "the shown count drifted";
    std::string join = std::string("\x09\x03", 2);
    uint8_t b[2];
    for (int n : {kBob, kMe}) {
        net_player_bytes_encode_one(n, b);
        join += std::string((const char *)b, 2);
    }
    dispatch(join);
    EXPECT_EQ(bobs, g_srv_player_table[kMe]);
    EXPECT_EQ(kMe, bobs->seat[3]);
    EXPECT_EQ(kMe, g_srv_table_seats[3]) << "the join's set-up found the user's seat";
}

// The user enters a chat room. Catches: the room's subject and invited
// players (the record's title and subtitle) not reaching the room's
// options, so the options dialog shows the last room's or none; a chat
// room's entry overwriting the reserved seats.
TEST_F(SeatChange, EnteringAChatRoomTakesItsSubjectAndInvitedPlayers)
{
    TableRecord *room = table(kBob, 98, {kBob});
    util_copy_text(room->text_1, sizeof room->text_1, "Slam bidding");
    util_copy_text(room->text_3, sizeof room->text_3, "ann,bo");
    util_copy_text(g_setup_chat_subject, sizeof g_setup_chat_subject, "an old room");
    g_setup_chat_invited[0] = 0;
    util_copy_text(g_setup_reserved_names[1], sizeof g_setup_reserved_names[1], "kept");
    g_lobby_view = 6;
    g_net_own_seat = -1;
    std::string join = std::string("\x09\x03", 2);
    uint8_t b[2];
    for (int n : {kBob, kMe}) {
        net_player_bytes_encode_one(n, b);
        join += std::string((const char *)b, 2);
    }
    dispatch(join);
    ASSERT_EQ(room, g_srv_player_table[kMe]);
    EXPECT_STREQ("Slam bidding", g_setup_chat_subject);
    EXPECT_STREQ("ann,bo", g_setup_chat_invited);
    EXPECT_STREQ("kept", g_setup_reserved_names[1]);
}

// The user sits down after asking for the seat (wait kind 5). Catches: the
// acknowledgement missing, sent twice or not the single byte 6; the wait
// left running; the own seat, the hand view or the pending seat not set;
// no sit-down sound; the table's record not run again.
TEST_F(SeatChange, UserSitsDownAcknowledgesAndTakesTheSeat)
{
    TableRecord *mine = table(kBob, 7, {kBob, kMe});
    g_net_pending_seat = 3;
    net_wait_for_reply(5);
    ASSERT_EQ(5, g_net_wait_kind);
    const int runs = g_lin_run_count;
    dispatch(sit(kMe, 3, kBob));
    EXPECT_EQ(0, g_net_wait_kind);
    EXPECT_EQ(3, g_net_own_seat);
    EXPECT_EQ(kMe, g_srv_table_seats[3]);
    EXPECT_EQ(kMe, mine->seat[3]);
    EXPECT_EQ(3, g_tbl_kibitz_seat) << "the user's own hand is shown";
    EXPECT_EQ(0, g_net_pending_seat);
    EXPECT_EQ(-4, g_lobby_view);
    EXPECT_EQ(1, g_chat_sounds_played[SOUND_SITDOWN]);
    EXPECT_EQ(runs + 1, g_lin_run_count) << "the table's record replayed once";
    EXPECT_EQ(std::vector<std::string>{kAck}, sent());
}

// The server seats the user in his event, round after round. Catches: the
// event's first seat not noted on its record, or the lobby's relayout asked
// for by the end of the round left on then; a later round's seat clearing
// the relayout again; the event's text page left as the view to return to.
TEST_F(SeatChange, TheFirstSeatOfAnEventIsNotedOnce)
{
    TourneyRecord event{};
    g_srv_current_tourney = &event;
    table(kBob, 7, {kBob, kMe});
    g_lobby_relayout = 1;
    g_tbl_tourney_view_letter = 'd';
    g_net_pending_seat = 1;
    net_wait_for_reply(5);
    dispatch(sit(kMe, 1, kBob));
    EXPECT_EQ(1, event.seated_once);
    EXPECT_EQ(0, g_lobby_relayout);
    EXPECT_EQ(0, g_tbl_tourney_view_letter);
    EXPECT_EQ(-4, g_lobby_view);

    dispatch(stand(kMe, 1));
    g_lobby_relayout = 1;
    g_net_pending_seat = 1;
    net_wait_for_reply(5);
    dispatch(sit(kMe, 1, kBob));
    EXPECT_EQ(1, event.seated_once);
    EXPECT_EQ(1, g_lobby_relayout) << "a later round's seat cleared the relayout";
    g_srv_current_tourney = nullptr;
    g_lobby_relayout = 0;
}

// Catches: the end-of-deal view not restored when the user sits down after
// the last trick (or during an accepted claim), so a single hand stays shown.
TEST_F(SeatChange, SittingAfterTheLastTrickShowsTheEndOfDeal)
{
    table(kBob, 7, {kBob, kMe});
    g_srv_table_seats[1] = kBob;
    g_app_movie_text[0] = 0; // nothing to replay: the trick state stays as set
    g_prob_trick_number = 13;
    g_prob_trick_position = 5;
    g_tbl_hand_view_changed = 0;
    dispatch(sit(kMe, 3, kBob));
    ASSERT_EQ(13, g_prob_trick_number) << "the fixture's trick state must survive the replay";
    EXPECT_EQ(0, g_tbl_kibitz_seat);
    EXPECT_EQ(1, g_tbl_hand_view_changed);
}

// Catches: a robot sitting down at the user's hosted table not restarting
// the local robot engine, or restarting it at a table the user only joined.
TEST_F(SeatChange, RobotSittingRestartsTheEngineOnlyForTheHost)
{
    for (int host : {kMe, kBob}) {
        SCOPED_TRACE(host == kMe ? "user hosts" : "bob hosts");
        table(host, 7, {kMe, kBob, kRobot});
        g_app_robot_stop = 0;
        g_robot_reset_request = 0;
        g_robot_feed_skip = 3;
        g_robot_engine_busy = 1;
        dispatch(sit(kRobot, 2, host));
        EXPECT_EQ(kRobot, g_srv_table_seats[2]);
        const int restarted = host == kMe;
        EXPECT_EQ(restarted, g_app_robot_stop);
        EXPECT_EQ(restarted, g_robot_reset_request);
        EXPECT_EQ(restarted ? 0 : 3, g_robot_feed_skip);
        EXPECT_EQ(restarted ? 0 : 1, g_robot_engine_busy);
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
    }
}

// Catches: the user's stand-up leaving his seat number, the seat or a shown
// question behind.
TEST_F(SeatChange, UserStandsUp)
{
    TableRecord *mine = table(kBob, 7, {kBob, kMe});
    dispatch(sit(kMe, 1, kBob));
    ASSERT_EQ(1, g_net_own_seat);
    g_tbl_question_shown = 1;
    dispatch(stand(kMe, 1));
    EXPECT_EQ(-1, g_net_own_seat);
    EXPECT_EQ(0, g_srv_table_seats[1]);
    EXPECT_EQ(0, mine->seat[1]);
    EXPECT_EQ(0, g_tbl_question_shown);
}

// A stand-up while the user waits for his own seat: the wait ends, and the
// box "AF087" tells him unless the seat named holds him. Catches: the wait
// left open; the box missing, shown with another caption, or shown when
// the seat is the user's.
TEST_F(SeatChange, StandUpWhileWaitingForTheSeat)
{
    char af087[SRV_BOX_TEXT_SIZE] = "";
    lang_text("AF087", af087, sizeof af087);
    ASSERT_NE(0, af087[0]) << "the catalogue has AF087";
    const struct {
        int seat_holder;
        bool box;
    } cases[] = {{kAmy, true}, {kMe, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seat_holder);
        table(kBob, 7, {kBob, kMe, kAmy});
        g_srv_table_seats[2] = c.seat_holder;
        g_fake.boxes.clear();
        net_wait_for_reply(5);
        g_net_pending_seat = 4;
        dispatch(stand(kBob, 2)); // bob does not hold the seat: no seat changes
        EXPECT_EQ(0, g_net_wait_kind);
        EXPECT_EQ(0, g_net_pending_seat);
        EXPECT_EQ(c.seat_holder, g_srv_table_seats[2]);
        ASSERT_EQ(c.box ? 1u : 0u, g_fake.boxes.size());
        if (c.box) {
            EXPECT_EQ(af087, g_fake.boxes[0].text);
            EXPECT_EQ("Message", g_fake.boxes[0].caption);
        }
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
    }
}

// With "replace players who leave" on at the user's hosted table, a human
// leaving a seat brings a robot at once. Catches: no robot action, wrong
// bytes (15, 'z', 12, 1, seat), a robot asked for at tables of type 5, 6
// or 98 and above, for a leaving robot, or with the option off.
TEST_F(SeatChange, ReplacementRobotForALeaver)
{
    const struct {
        const char *name;
        int type, leaver, option;
        bool robot_sent;
    } cases[] = {
        {"human leaves", 7, kBob, 1, true},   {"type 5", 5, kBob, 1, false},
        {"type 6", 6, kBob, 1, false},        {"type 98", 98, kBob, 1, false},
        {"robot leaves", 7, kRobot, 1, false}, {"option off", 7, kBob, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        table(kMe, 7, {kMe, c.leaver});
        g_setup_table_type = c.type;
        g_srv_robots_enabled = 1;
        g_plr_robot_replaces_leavers = c.option;
        g_plr_robot_seats[2] = 0;
        g_srv_table_seats[2] = c.leaver;
        g_srv_player_table[kMe]->seat[2] = c.leaver;
        dispatch(stand(c.leaver, 2));
        EXPECT_EQ(0, g_srv_table_seats[2]);
        const std::string robot_action("\x0f\x7a\x0c\x01\x02\x00", 6);
        EXPECT_EQ(c.robot_sent ? std::vector<std::string>{robot_action}
                               : std::vector<std::string>{},
                  sent());
        EXPECT_EQ(c.robot_sent ? 1 : 0, g_plr_robot_seats[2]);
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
    }
    // Catches: robots asked for by seat changes of other kinds: a new deal
    // and a sit-down at the hosted table send none.
    table(kMe, 7, {kMe, kBob});
    g_setup_table_type = 7;
    g_plr_robot_replaces_leavers = 1;
    dispatch(sit(kBob, 2, kMe));
    dispatch(kNewDeal);
    for (const std::string &m : sent())
        EXPECT_NE('z', m.size() > 1 ? m[1] : 0);
}

// A teaching table's host may hold several seats. Catches: his first seat
// emptied when he sits in a second, his own seat number changed by it, and
// another player who moves keeping his old seat.
TEST_F(SeatChange, TeachingHostSittingInASecondSeatKeepsTheFirst)
{
    TableRecord *mine = table(kMe, LOBBY_TYPE_TEACHING, {kMe, kBob});
    g_net_table_kind = LOBBY_TYPE_TEACHING;
    dispatch(sit(kMe, 1, kMe));
    dispatch(sit(kMe, 3, kMe));
    dispatch(sit(kBob, 2, kMe));
    dispatch(sit(kBob, 4, kMe));
    EXPECT_EQ(kMe, g_srv_table_seats[1]);
    EXPECT_EQ(kMe, g_srv_table_seats[3]);
    EXPECT_EQ(0, g_srv_table_seats[2]);
    EXPECT_EQ(kBob, g_srv_table_seats[4]);
    EXPECT_EQ(kMe, mine->seat[1]);
    EXPECT_EQ(kMe, mine->seat[3]);
    EXPECT_EQ(0, mine->seat[2]);
    EXPECT_EQ(-1, g_net_own_seat) << "a teaching host keeps his own seat value";
    // Catches: a user in two seats answering a new deal once, or the answer
    // not the received message unchanged.
    const std::vector<std::string> answers = sent();
    EXPECT_EQ(2, count_sent(answers, kAck)) << "one acknowledgement per sit-down";
    dispatch(kNewDeal);
    EXPECT_EQ(std::vector<std::string>(2, kNewDeal + std::string(1, '\0')), sent());
}

// Catches: the new deal echoed by a kibitzer, echoed twice for one seat,
// or changed on the way back.
TEST_F(SeatChange, NewDealEchoedOncePerHeldSeat)
{
    table(kBob, 7, {kBob, kMe});
    dispatch(kNewDeal);
    EXPECT_TRUE(sent().empty()) << "not seated";
    g_srv_table_seats[2] = kMe;
    g_net_own_seat = 2;
    dispatch(kNewDeal);
    EXPECT_EQ(std::vector<std::string>{kNewDeal + std::string(1, '\0')}, sent());
}

// Catches: the game-start sound on every deal instead of the first of the
// table; the deal state not set; a new deal right after the interpreter
// dealt one itself answered instead of ignored once.
TEST_F(SeatChange, GameStartOnlyOnTheFirstDealAndTheSkippedDeal)
{
    table(kBob, 7, {kBob, kMe});
    g_srv_table_seats[1] = kMe;
    g_net_own_seat = 1;
    dispatch(kNewDeal);
    dispatch(kNewDeal);
    EXPECT_EQ(1, g_chat_sounds_played[SOUND_GAMESTART]);
    EXPECT_EQ(1, g_srv_deal_running);
    EXPECT_EQ(4333, g_srv_deal_state);
    EXPECT_EQ(2u, sent().size());

    g_lin_skip_new_deal = 1;
    g_srv_deal_state = 0;
    dispatch(kNewDeal);
    EXPECT_EQ(0, g_lin_skip_new_deal);
    EXPECT_EQ(0, g_srv_deal_state) << "the skipped deal changes nothing";
    EXPECT_TRUE(sent().empty());
    dispatch(kNewDeal);
    EXPECT_EQ(1u, sent().size()) << "only one deal is skipped";
    EXPECT_EQ(1, g_chat_sounds_played[SOUND_GAMESTART]);
}

// The teaching table's quiz at the first deal. Catches: the question text
// not "*P" + AF066 + "^^^" with the user's hand row by row as his hand is
// shown (ace first); a void suit left out or another suit named twice (the
// painter lays a hand with a void in three rows and leaves the fourth 0);
// the points of each seat not counted ace 4 to jack 1; the question asked
// of a seat that answered.
TEST_F(SeatChange, TeachingQuizAsksWithTheUsersHand)
{
    table(kBob, 6, {kBob, kMe});
    g_net_table_kind = 6;
    g_srv_table_seats[1] = kMe;
    g_net_own_seat = 1;
    g_net_quiz_state[1] = 1;
    memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
    // South: spades A K 5, hearts Q 2, no diamonds, clubs J T. West: the
    // diamond ace and king. The rest unassigned.
    const struct {
        int suit, rank, seat;
    } cards[] = {{1, 14, 1}, {1, 13, 1}, {1, 5, 1}, {2, 12, 1}, {2, 2, 1},
                 {4, 11, 1}, {4, 10, 1}, {3, 14, 2}, {3, 13, 2}};
    for (const auto &c : cards)
        prob_set_card_owner(c.suit, c.rank, c.seat);
    LinHost host = {};
    host.start_question = record_question;
    lin_set_host(&host);
    g_questions.clear();
    dispatch(kNewDeal);
    char af066[300] = "";
    lang_text("AF066", af066, sizeof af066);
    ASSERT_NE(0, af066[0]);
    ASSERT_EQ(1u, g_questions.size());
    const std::string prefix = std::string("*P") + af066 + "^^^";
    ASSERT_EQ(prefix, g_questions[0].substr(0, prefix.size()));
    const std::string hand = g_questions[0].substr(prefix.size());
    const char *groups[5] = {"", "SAK5", "HQ2", "D", "CJT"};
    std::string expected;
    bool named[5] = {};
    for (int row = 1; row <= 4; row++) {
        const int suit = paint_suit_in_row(1, row);
        if (suit >= 1 && suit <= 4 && !named[suit]) {
            expected += groups[suit];
            named[suit] = true;
        }
    }
    for (int suit = 1; suit <= 4; suit++)
        if (!named[suit])
            expected += groups[suit];
    EXPECT_EQ(expected, hand);
    EXPECT_EQ(4 + 3 + 2 + 1, g_net_quiz_points[1]);
    EXPECT_EQ(7, g_net_quiz_points[2]);
    EXPECT_EQ(0, g_net_quiz_points[3]);

    // Answered already: no quiz question on the next table session's first
    // deal. Every seat has answered, so the declarer is chosen instead:
    // North-South hold more points (10 to 7) and South more than North, so
    // the user, South, is asked for the contract he would declare.
    g_srv_deal_running = 0;
    g_net_quiz_state[1] = 0;
    g_questions.clear();
    dispatch(kNewDeal);
    ASSERT_EQ(1u, g_questions.size());
    EXPECT_EQ("*B", g_questions[0].substr(0, 2));
    EXPECT_EQ(1, g_net_quiz_declarer);
}

// Catches: a rubber not started again when a side won its second game, or
// started again while only first games were won.
TEST_F(SeatChange, NewRubberAfterTheSecondGame)
{
    table(kBob, 3, {kBob, kMe});
    g_net_table_kind = 3;
    const struct {
        int slot, side, points;
        bool reset;
    } cases[] = {{1, 1, 120, true}, {1, 0, 100, true}, {0, 0, 140, false}, {1, 1, 90, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.points);
        memset(g_rules_rubber_below, 0, sizeof g_rules_rubber_below);
        g_rules_rubber_above[0] = 500;
        g_rules_rubber_below[c.slot][c.side] = c.points;
        g_srv_deal_running = 0;
        dispatch(kNewDeal);
        EXPECT_EQ(c.reset ? 0 : c.points, g_rules_rubber_below[c.slot][c.side]);
        EXPECT_EQ(c.reset ? 0 : 500, g_rules_rubber_above[0]);
    }
}

} // namespace

namespace {

// A table-options message (type 16) for an ordinary table: the host in the
// one-based reading, every small value sent as value + 1, then the reserved
// names of seats 1 to 4.
std::string options(int host, int type, int kibitzing, int permission, const std::string &names)
{
    uint8_t b[2];
    net_player_bytes_encode_one(host, b);
    return std::string(1, 16) + std::string((const char *)b, 2) + (char)(type + 1) + (char)1 +
           (char)(kibitzing + 1) + (char)(permission + 1) + names;
}

// The same for a partnership-bidding table (type 100): the deal-mode byte
// as sent, the four further options + 1, then the names of seats 1 and 3
// and the two constraint texts.
std::string bidding_options(int host, int mode_byte, const std::string &rest)
{
    uint8_t b[2];
    net_player_bytes_encode_one(host, b);
    return std::string(1, 16) + std::string((const char *)b, 2) + (char)101 + (char)1 + (char)3 +
           (char)1 + (char)mode_byte + (char)3 + (char)4 + (char)5 + (char)6 + rest;
}

// And for a chat room (type 98): the permission, the title, the byte 31 and
// the subtitle.
std::string room_options(int host, const std::string &title, const std::string &subtitle)
{
    uint8_t b[2];
    net_player_bytes_encode_one(host, b);
    return std::string(1, 16) + std::string((const char *)b, 2) + (char)99 + (char)1 + (char)2 + title +
           '\x1f' + subtitle;
}

void clear_rejoin()
{
    g_net_rejoin_host = g_net_rejoin_seat = g_net_rejoin_room = g_net_rejoin_table_type = 0;
    g_net_rejoin_host_name[0] = 0;
}

} // namespace

// The options a host sets reach the lobby's record of his table. Catches:
// the message passed over (the record keeps old names and options); a seat
// kept under the user's name not noted while the login loads (the re-login
// then never offers it and the user is not taken back); one noted outside
// the load, at a tournament table or in a money room; the name compared with
// case; the rejoin check passing a table that is gone or one of an event.
TEST_F(SeatChange, TableOptionsKeepTheRecordAndNoteTheUsersKeptSeat)
{
    TableRecord *bobs = table(kBob, 7, {kBob});
    const struct {
        const char *what;
        int initial_load, tourney, room;
        bool noted;
    } cases[] = {
        {"while the login loads", 1, 0, 0, true},
        {"after the load", 0, 0, 0, false},
        {"a tournament table", 1, 5, 0, false},
        {"a money room", 1, 0, 90, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clear_rejoin();
        bobs->tourney_id = c.tourney;
        bobs->room = c.room;
        g_srv_initial_load = c.initial_load;
        dispatch(options(kBob, 8, 2, 10, ",,ALICE,dave"));
        g_srv_initial_load = 0;
        EXPECT_EQ(8, bobs->type);
        EXPECT_EQ(2, bobs->kibitzing);
        EXPECT_EQ(10, bobs->permission);
        EXPECT_STREQ("ALICE", bobs->reserved[3]);
        EXPECT_STREQ("dave", bobs->reserved[4]);
        EXPECT_EQ(c.noted ? kBob : 0, g_net_rejoin_host);
        if (!c.noted)
            continue;
        EXPECT_EQ(3, g_net_rejoin_seat);
        EXPECT_EQ(8, g_net_rejoin_table_type);
        EXPECT_STREQ("bob", g_net_rejoin_host_name);
        EXPECT_EQ(1, srv_can_rejoin());
    }
    bobs->tourney_id = 0;
    bobs->room = 0;
    g_net_rejoin_host = kBob;
    g_srv_player_table[kBob] = nullptr;
    EXPECT_EQ(0, srv_can_rejoin()) << "the table is gone";
    g_srv_player_table[kBob] = bobs;
    bobs->tourney_id = 9;
    EXPECT_EQ(0, srv_can_rejoin()) << "an event's table";
    bobs->tourney_id = 0;
    clear_rejoin();
}

// Kibitzers are no longer allowed at the user's table. Catches: a kibitzer
// left at the table (or a seated player or the host sent away); the leave
// sent without its wait or the box; the option boxes of the user's table
// not following the message.
TEST_F(SeatChange, KibitzingTurnedOffSendsTheKibitzerAway)
{
    char ae129[SRV_BOX_TEXT_SIZE] = "";
    lang_text("AE129", ae129, sizeof ae129);
    ASSERT_NE(0, ae129[0]) << "the catalogue has AE129";
    const struct {
        const char *what;
        int own_seat, host, kibitzing_before;
        bool leaves;
    } cases[] = {
        {"a kibitzer", -1, kBob, 1, true},
        {"a kibitzer who may chat", -1, kBob, 2, true},
        {"a seated player", 2, kBob, 1, false},
        {"the host, not seated", -1, kMe, 1, false},
        {"kibitzing was off already", -1, kBob, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TableRecord *bobs = table(c.host, 7, {kBob, kMe});
        bobs->kibitzing = c.kibitzing_before;
        g_net_own_seat = c.own_seat;
        g_net_wait_kind = 0;
        g_fake.boxes.clear();
        dispatch(options(c.host, 7, 0, 1, "bob,,,"));
        EXPECT_EQ(0, g_setup_allow_kibitzers);
        EXPECT_EQ(1, g_setup_perm_kibitzers);
        EXPECT_EQ(0, g_setup_perm_players);
        EXPECT_STREQ("bob", g_setup_reserved_names[1]);
        const std::vector<std::string> out = sent();
        EXPECT_EQ(c.leaves ? 1 : 0, count_sent(out, std::string("\x09\x04\x00", 3)));
        EXPECT_EQ(c.leaves ? 9 : 0, g_net_wait_kind);
        ASSERT_EQ(c.leaves ? 1u : 0u, g_fake.boxes.size());
        if (c.leaves) {
            EXPECT_EQ(ae129, g_fake.boxes[0].text);
        }
        net_release_wait(9);
        g_net_wait_kind = 0;
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
    }
    g_net_own_seat = -1;
}

// The options of the user's own table become the table's as a player sees
// it. Catches: the table's kind, the option boxes, the reserved names or
// the bidding settings not following the message; a bidding table's
// message wiping the names of West and East; a deal-mode byte that holds no
// deal mode taken as one (the table then deals in a mode that does not
// exist); a chat room's title and subtitle not reaching the table options,
// or its message touching the reserved names; another table's message
// changing the user's table.
TEST_F(SeatChange, TableOptionsBecomeTheUsersTables)
{
    auto start = [&](int type) {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        TableRecord *bobs = table(kBob, type, {kBob, kMe});
        util_copy_text(bobs->reserved[2], sizeof bobs->reserved[2], "west");
        util_copy_text(bobs->reserved[4], sizeof bobs->reserved[4], "east");
        bobs->bidding_options[0] = 1;
        bobs->bidding_options[1] = 0;
        bobs->kibitzing = 1;
        g_net_table_kind = type;
        g_setup_table_type = 7;
        for (int seat = 1; seat <= 4; seat++)
            util_copy_text(g_setup_reserved_names[seat], sizeof g_setup_reserved_names[seat], "old");
        g_setup_chat_subject[0] = g_setup_chat_invited[0] = 0;
        g_lobby_view = 1;
        return bobs;
    };

    start(7);
    dispatch(options(kBob, 8, 2, 11, "ann,bo,cy,di"));
    EXPECT_EQ(8, g_net_table_kind);
    EXPECT_EQ(8, g_setup_table_type);
    EXPECT_EQ(-4, g_lobby_view);
    EXPECT_EQ(1, g_setup_allow_kibitzers);
    EXPECT_EQ(1, g_setup_kibitzer_chat);
    EXPECT_EQ(1, g_setup_perm_players);
    EXPECT_EQ(1, g_setup_perm_kibitzers);
    const char *names[] = {"", "ann", "bo", "cy", "di"};
    for (int seat = 1; seat <= 4; seat++)
        EXPECT_STREQ(names[seat], g_setup_reserved_names[seat]) << seat;

    const struct {
        int mode_byte, mode, extra;
    } modes[] = {{13, 2, 1}, {3, 2, 0}, {255, 1, 0}};
    for (const auto &m : modes) {
        SCOPED_TRACE(m.mode_byte);
        TableRecord *bobs = start(100);
        dispatch(bidding_options(kBob, m.mode_byte, "ann,bo,|"));
        EXPECT_EQ(100, g_net_table_kind);
        EXPECT_EQ(7, g_setup_table_type) << "a bidding table keeps the set-up's type";
        const int expected[6] = {m.mode, m.extra, 2, 3, 4, 5};
        // The table options take them in the record's order: deal mode,
        // Switcheroo, North's and South's choices, the points, the dealer.
        const int taken[6] = {g_setup_deal_mode, g_setup_switcheroo, g_setup_north_constraints,
                              g_setup_south_constraints, g_setup_min_combined_hcp, g_setup_dealer};
        for (int i = 0; i < 6; i++) {
            EXPECT_EQ(expected[i], bobs->bidding_options[i]) << i;
            EXPECT_EQ(expected[i], taken[i]) << i;
        }
        const char *kept[] = {"", "ann", "west", "bo", "east"};
        for (int seat = 1; seat <= 4; seat++) {
            EXPECT_STREQ(kept[seat], bobs->reserved[seat]) << seat;
            EXPECT_STREQ(kept[seat], g_setup_reserved_names[seat]) << seat;
        }
    }

    start(98);
    dispatch(room_options(kBob, "Final", "ann,bo"));
    EXPECT_EQ(98, g_net_table_kind);
    EXPECT_STREQ("Final", g_setup_chat_subject);
    EXPECT_STREQ("ann,bo", g_setup_chat_invited);
    EXPECT_STREQ("old", g_setup_reserved_names[1]) << "a chat room has no reserved seats";
    EXPECT_EQ(7, g_setup_table_type);
    EXPECT_EQ(1, g_setup_perm_kibitzers);

    start(7);
    TableRecord *amys = table(kAmy, 7, {kAmy});
    dispatch(options(kAmy, 3, 0, 10, "amy,,,"));
    EXPECT_EQ(3, amys->type) << "the lobby's record follows";
    EXPECT_STREQ("amy", amys->reserved[1]);
    EXPECT_EQ(7, g_net_table_kind) << "the user's table stays as it was";
    EXPECT_STREQ("old", g_setup_reserved_names[1]);
    EXPECT_EQ(1, g_lobby_view);
}

// The table turns into a total-points table (kind 1) while a prepared set
// of deals runs there. Catches: the set kept running, the running totals
// kept, the user not told ("AE128"), or all of it done for another kind or
// without a set.
TEST_F(SeatChange, TotalPointsEndsThePreparedSet)
{
    char ae128[SRV_BOX_TEXT_SIZE] = "";
    lang_text("AE128", ae128, sizeof ae128);
    ASSERT_NE(0, ae128[0]) << "the catalogue has AE128";
    const struct {
        int kind, set_active;
        bool ends;
    } cases[] = {{1, 1, true}, {1, 0, false}, {8, 1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.set_active);
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        table(kBob, 5, {kBob, kMe});
        g_setup_deal_set_active = c.set_active;
        g_rules_ns_total = 620;
        g_rules_ew_total = 410;
        g_fake.boxes.clear();
        dispatch(options(kBob, c.kind, 1, 0, ",,,"));
        EXPECT_EQ(c.kind, g_net_table_kind);
        EXPECT_EQ(c.ends ? 0 : c.set_active, g_setup_deal_set_active);
        EXPECT_EQ(c.ends ? 0 : 620, g_rules_ns_total);
        EXPECT_EQ(c.ends ? 0 : 410, g_rules_ew_total);
        ASSERT_EQ(c.ends ? 1u : 0u, g_fake.boxes.size());
        if (c.ends)
            EXPECT_EQ(ae128, g_fake.boxes[0].text);
    }
    g_setup_deal_set_active = 0;
    g_rules_ns_total = g_rules_ew_total = 0;
}

// The user's own request for his table's options answered while he came
// from the broadcast room: he operates the broadcast now. Catches: the
// prepared movie of a new broadcast not sent (its audience gets no deal),
// or sent when the user runs the other room of a broadcast already under
// way; the options wait left up.
TEST_F(SeatChange, OptionsAnswerMakesTheUserTheBroadcastOperator)
{
    const std::string movie = "vg|Final,Open,1,8,Reds,0,Blues,0|";
    for (int partner : {-1, 5}) {
        SCOPED_TRACE(partner);
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        table(kMe, 98, {kMe});
        g_lobby_partner_channel = partner;
        util_copy_text(g_tbl_send_buffer, sizeof g_tbl_send_buffer, movie.c_str());
        g_lobby_view = 3;
        g_net_broadcast_operator = 0;
        net_wait_for_reply(16);
        dispatch(room_options(kMe, "Final", ""));
        EXPECT_EQ(1, g_net_broadcast_operator);
        EXPECT_NE(16, g_net_wait_kind);
        const std::vector<std::string> out = sent();
        EXPECT_EQ(partner == -1 ? 1 : 0, count_sent(out, movie + std::string(1, '\0')));
        EXPECT_EQ(partner == -1 ? 1 : 0, count_sent(out, std::string("\x12\x00", 2)));
        net_release_wait(g_net_wait_kind);
        g_net_wait_kind = 0;
    }
    g_lobby_partner_channel = -1;
    g_net_broadcast_operator = 0;
    g_tbl_send_buffer[0] = 0;
}

// Messages the handler must not act on. Catches: a host number below 1 (the
// bytes 0, 1) used to index the player tables or to change a table; a
// bidding table's message offering the user a seat whose reservation it
// did not carry (West's old name is the user's).
TEST_F(SeatChange, TableOptionsTheHandlerMustNotActOn)
{
    TableRecord *bobs = table(kBob, 7, {kBob});
    bobs->kibitzing = 1;
    std::string bad = options(kBob, 3, 0, 0, "x,y,z,w");
    bad[1] = 0;
    bad[2] = 1;
    dispatch(bad);
    EXPECT_EQ(7, bobs->type);
    EXPECT_EQ(1, bobs->kibitzing);
    EXPECT_STREQ("", bobs->reserved[1]);

    TableRecord *cids = table(kCid, 100, {kCid});
    util_copy_text(cids->reserved[2], sizeof cids->reserved[2], "alice");
    clear_rejoin();
    g_srv_initial_load = 1;
    dispatch(bidding_options(kCid, 2, "ann,bo,|"));
    EXPECT_EQ(0, g_net_rejoin_host) << "the message named seats 1 and 3 only";
    dispatch(bidding_options(kCid, 2, "ann,ALICE,|"));
    g_srv_initial_load = 0;
    EXPECT_EQ(kCid, g_net_rejoin_host);
    EXPECT_EQ(3, g_net_rejoin_seat);
    clear_rejoin();
}

namespace {

// A user joins (3) or leaves (4) the table of host: a table message, both
// players in the one-based reading.
std::string table_move(int code, int host, int user)
{
    uint8_t h[2], u[2];
    net_player_bytes_encode_one(host, h);
    net_player_bytes_encode_one(user, u);
    return std::string(1, 9) + (char)code + std::string((const char *)h, 2) +
           std::string((const char *)u, 2);
}

} // namespace

// Users join and leave the user's table. Catches: the kibitzer list not
// following them (chat to the kibitzers refused while kibitzers sit there,
// or a leaver still listed); a seated player counted as a kibitzer; a
// leaver's lines kept in the table's bubble or his seat's bubble, or
// another player's line removed with his.
TEST_F(SeatChange, JoinsAndLeavesRebuildTheKibitzersAndEndTheLeaversBubbles)
{
    for (int p : {kBob, kAmy})
        dispatch(std::string(1, 3) + player_bytes(p) + g_srv_player_names[p]);
    TableRecord *mine = table(kMe, 7, {kMe});
    g_srv_table_seats[1] = mine->seat[1] = kMe;
    g_net_own_seat = 1;

    dispatch(table_move(3, kMe, kBob));
    ASSERT_EQ(1, g_lobby_kibitzer_count) << "bob watches";
    EXPECT_EQ(kBob, g_lobby_kibitzers[0]);
    dispatch(table_move(3, kMe, kAmy));
    EXPECT_EQ(2, g_lobby_kibitzer_count) << "amy watches too";
    dispatch(sit(kAmy, 2, kMe));
    ASSERT_EQ(1, g_lobby_kibitzer_count) << "amy sits at West";
    EXPECT_EQ(kBob, g_lobby_kibitzers[0]);

    chat_show_bubble(4, "west speaks", kAmy, 0, 0, -1);
    chat_show_bubble(2, "bob one", kBob, 0, 0, -1);
    chat_show_bubble(2, "amy one", kAmy, 0, 0, -1);
    chat_show_bubble(2, "bob two", kBob, 0, 0, -1);
    ASSERT_EQ(3, chat_bubbles_slot_count(2));
    ASSERT_NE('\0', chat_bubble_text(4)[0]);

    dispatch(table_move(4, kMe, kBob));
    EXPECT_EQ(0, g_lobby_kibitzer_count) << "bob left";
    EXPECT_EQ(kAmy, chat_bubble_sender(2)) << "bob's shown line ends, amy's follows";
    EXPECT_EQ(1, chat_bubbles_slot_count(2)) << "bob's queued line goes";
    EXPECT_NE('\0', chat_bubble_text(4)[0]) << "amy's seat bubble stays";

    dispatch(table_move(4, kMe, kAmy));
    EXPECT_EQ(0, g_srv_table_seats[2]);
    EXPECT_STREQ("", chat_bubble_text(4)) << "the leaver's seat bubble";
    EXPECT_EQ(0, chat_bubbles_slot_count(2)) << "the leaver's table line";
    EXPECT_EQ(0, g_lobby_kibitzer_count);
}

// A newcomer to the rubber table the user hosts gets its running score with
// the sheet's lines. Catches: the lines above and below sent as zeros (the
// newcomer's sheet then shows no part score and the wrong vulnerability);
// the lines sent in the wrong order; a score sent by a client that does
// not host the table.
TEST_F(SeatChange, ANewcomerToARubberTableGetsTheSheetsLines)
{
    for (const bool hosts : {true, false}) {
        SCOPED_TRACE(hosts ? "the user hosts" : "bob hosts");
        const int host = hosts ? kMe : kBob;
        table(host, 3, {kMe, host});
        g_net_table_kind = 3;
        g_rules_ns_total = 620;
        g_rules_ew_total = 100;
        g_rules_rubber_above[0] = 500; // North-South: a small slam bid and made
        g_rules_rubber_above[1] = 100; // East-West: two undertricks
        g_rules_rubber_below[0][0] = 120;
        g_rules_rubber_below[0][1] = 0;
        g_rules_rubber_below[1][0] = 40; // North-South's part score in their second game
        g_rules_rubber_below[1][1] = 0;
        dispatch(table_move(3, host, kAmy));
        const std::string score =
            std::string("\x0f\x08", 2) + player_bytes(kAmy) + "620,100,500,100,120,0,40,0" + '\0';
        EXPECT_EQ(hosts ? 1 : 0, count_sent(sent(), score));
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
    }
    rules_reset_rubber_score();
    g_rules_ns_total = g_rules_ew_total = 0;
}
