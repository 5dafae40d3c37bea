// The questions the program asks about tables, seats and players, the robot
// links of a hosted table and the player status lines, over crafted table
// records and player tables. Expected values come from the rules of the
// lobby (seats 1 South, 2 West, 3 North, 4 East; partner = seat +- 2).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "bidding/robot_services.h"
#include "community/plr_predicates.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_status_text.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/records/trn_records.h"
#include "trainer/prob_play.h"

namespace {

enum { ME = 10, HOST = 11, LHO = 12, PARTNER = 13, KIB = 14, STAFF = 15, ROBOT = 16, OTHER = 17 };

void name(int player, const char *text)
{
    strncpy(g_srv_player_names[player], text, SRV_NAME_SIZE - 1);
}

class Preds : public ::testing::Test {
protected:
    TableRecord mine_{}, other_{};

    void SetUp() override
    {
        srv_clear_player_tables();
        memset(&mine_, 0, sizeof mine_);
        memset(&other_, 0, sizeof other_);
        mine_.host = HOST;
        mine_.type = 1;
        mine_.kibitzing = 1;
        mine_.channel = -1;
        other_.host = OTHER;
        other_.type = 1;
        other_.kibitzing = 1;
        other_.channel = -1;
        name(ME, "me");
        name(HOST, "Host");
        name(LHO, "Lefty");
        name(PARTNER, "Pard");
        name(KIB, "Watcher");
        name(STAFF, "Boss");
        name(ROBOT, "~~Rob");
        name(OTHER, "Other");
        g_srv_player_status[STAFF] = 2;
        g_net_online = 1;
        g_net_own_player = ME;
        g_lobby_view = -4;
        // I sit South; West the host, North my partner, East a robot.
        seat(&mine_, 1, ME);
        seat(&mine_, 2, HOST);
        seat(&mine_, 3, PARTNER);
        seat(&mine_, 4, ROBOT);
        for (int p : {ME, HOST, PARTNER, ROBOT, KIB})
            g_srv_player_table[p] = &mine_;
        g_srv_player_table[OTHER] = &other_;
        g_net_own_seat = 1;
        g_net_table_kind = 1;
        g_srv_deal_running = 0;
        g_setup_kibitzer_chat = 0;
        g_net_broadcast_operator = 0;
        g_srv_current_tourney = nullptr;
        g_lobby_money_access = 0;
        g_lobby_current_room = -1;
        strcpy(g_cfg_operator_prefix, "RAZAZER");
        strcpy(g_cfg_operator_short_prefix, "ZIVA");
    }
    // Seats a player at the table and, for my table, in the own seat list.
    void seat(TableRecord *t, int s, int player)
    {
        t->seat[s] = player;
        if (t == &mine_)
            g_srv_table_seats[s] = player;
    }
    void reserve(TableRecord *t, int s, const char *who) { strcpy(t->reserved[s], who); }
    // Makes me a kibitzer of my table; South stays empty.
    void make_me_kibitzer()
    {
        seat(&mine_, 1, 0);
        g_net_own_seat = -1;
    }
};

// Faults caught: the prefix compared anywhere in the name rather than at its
// start, case kept, the staff test skipped, the 4-letter prefix missing, and
// the prefixes written as literals instead of read from the settings.
TEST_F(Preds, SpecialAccountNeedsStaffAndAPrefixAtTheStart)
{
    struct Case {
        const char *account;
        int status;
        const char *prefix;
        int expected;
    } cases[] = {
        {"RAZAZERkim", 2, "RAZAZER", 1}, {"razazer", 2, "RAZAZER", 1},
        {"xRAZAZER", 2, "RAZAZER", 0},   {"RAZAZERkim", 1, "RAZAZER", 0},
        {"ziva", 2, "RAZAZER", 1},       {"ZIV", 2, "RAZAZER", 0},
        {"RAZAZ", 2, "RAZAZER", 0},      {"OPSdesk", 2, "OPS", 1},
        {"RAZAZERkim", 2, "OPS", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.account) + " prefix " + c.prefix);
        strcpy(g_cfg_login_name, c.account);
        strcpy(g_cfg_operator_prefix, c.prefix);
        g_srv_player_status[ME] = c.status;
        EXPECT_EQ(c.expected, lobby_is_special_account());
    }
    g_srv_player_status[ME] = 0;
}

// Faults caught: the partner's seat open during a running deal, closed
// between deals or at a bidding table; a kibitzer reaching players without
// the table's chat flag (unless one side is staff); robots and empty seats
// addressable; a seat number past the seat list read.
TEST_F(Preds, MayChatWithSeat)
{
    struct Case {
        const char *what;
        bool kibitzer;
        int deal_running, kind, kib_talk, me_staff, seat, expected;
    } cases[] = {
        {"partner in play", false, 1, 1, 0, 0, 3, 0},
        {"partner between deals", false, 0, 1, 0, 0, 3, 1},
        {"partner at a bidding table", false, 1, 100, 0, 0, 3, 1},
        {"opponent in play", false, 1, 1, 0, 0, 2, 1},
        {"robot", false, 0, 1, 0, 0, 4, 0},
        {"seat 5", false, 0, 1, 0, 0, 5, 0},
        {"seat 0", false, 0, 1, 0, 0, 0, 0},
        {"kibitzer, no chat flag", true, 0, 1, 0, 0, 2, 0},
        {"kibitzer, chat flag", true, 0, 1, 1, 0, 2, 1},
        {"kibitzer to staff", true, 0, 1, 0, 0, 3, 1},
        {"staff kibitzer", true, 0, 1, 0, 1, 2, 1},
        {"kibitzer, empty seat", true, 0, 1, 1, 0, 1, 0},
    };
    for (const Case &c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        if (c.kibitzer) {
            make_me_kibitzer();
            seat(&mine_, 3, STAFF);
        }
        g_srv_deal_running = c.deal_running;
        g_net_table_kind = c.kind;
        g_setup_kibitzer_chat = c.kib_talk;
        g_srv_player_status[ME] = c.me_staff ? 2 : 0;
        EXPECT_EQ(c.expected, lobby_may_chat_with_seat(c.seat));
    }
    g_srv_player_status[ME] = 0;
}

// Faults caught: a reservation of mine on another seat not closing the
// others, an empty reserved name read as mine, the host or a table where
// only kibitzers need permission treated as reserved, names compared with
// case.
TEST_F(Preds, SeatReservations)
{
    mine_.permission = 10;
    reserve(&mine_, 3, "Pard");
    EXPECT_EQ(1, lobby_seat_free_for_me(1));
    EXPECT_EQ(0, lobby_seat_free_for_me(3));
    EXPECT_EQ(1, lobby_seat_reserved_for_other(3));
    EXPECT_EQ(1, lobby_seat_reserved_for_other(1)); // not mine: sitting needs permission
    EXPECT_EQ(0, lobby_my_reserved_seat(&mine_));

    reserve(&mine_, 4, "ME"); // mine, in another case
    EXPECT_EQ(4, lobby_my_reserved_seat(&mine_));
    for (int s : {1, 2, 3})
        EXPECT_EQ(0, lobby_seat_free_for_me(s)) << s;
    EXPECT_EQ(1, lobby_seat_free_for_me(4));
    EXPECT_EQ(0, lobby_seat_reserved_for_other(3)); // I hold seat 4

    mine_.reserved[4][0] = '\0';
    mine_.permission = 1; // only kibitzers need permission
    EXPECT_EQ(0, lobby_seat_reserved_for_other(3));
    mine_.permission = 11;
    g_net_own_player = HOST;
    name(HOST, "Host");
    EXPECT_EQ(0, lobby_seat_reserved_for_other(3)); // the host
    EXPECT_EQ(0, lobby_my_reserved_seat(nullptr));
}

// Faults caught: hosting decided offline or without a table, the seat form
// comparing the seat's player with me instead of the host, the kind tests
// of the bidding and teaching host swapped.
TEST_F(Preds, TableHost)
{
    EXPECT_EQ(0, lobby_is_table_host(0));
    EXPECT_EQ(1, lobby_is_table_host(2));
    EXPECT_EQ(0, lobby_is_table_host(1));
    EXPECT_EQ(0, lobby_is_table_host(5));
    g_net_own_player = HOST;
    EXPECT_EQ(1, lobby_is_table_host(0));
    mine_.type = 4;
    EXPECT_EQ(1, lobby_am_host_of_teaching_table());
    EXPECT_EQ(0, lobby_am_host_of_bidding_table());
    mine_.type = 100;
    EXPECT_EQ(0, lobby_am_host_of_teaching_table());
    EXPECT_EQ(1, lobby_am_host_of_bidding_table());
    g_net_online = 0;
    EXPECT_EQ(0, lobby_is_table_host(0));
    g_net_online = 1;
    g_srv_player_table[HOST] = nullptr;
    EXPECT_EQ(0, lobby_is_table_host(0));
    EXPECT_EQ(0, lobby_am_host_of_bidding_table());
}

// Faults caught: the lecturer compared with another name than mine, the
// view or the online state ignored.
TEST_F(Preds, OwnProfileShownWhenILecture)
{
    g_lobby_view = 4;
    strcpy(g_srv_lecture_host, "ME");
    EXPECT_EQ(1, lobby_is_own_profile_shown());
    strcpy(g_srv_lecture_host, "Host");
    EXPECT_EQ(0, lobby_is_own_profile_shown());
    strcpy(g_srv_lecture_host, "me");
    g_lobby_view = 3;
    EXPECT_EQ(0, lobby_is_own_profile_shown());
    g_lobby_view = 4;
    g_net_online = 0;
    EXPECT_EQ(0, lobby_is_own_profile_shown());
    g_srv_lecture_host[0] = '\0';
}

// Faults caught: seated players listed as kibitzers, a listed staff user
// shown to ordinary users (or hidden from staff) or not counted as an
// invisible watcher for them, '~' names listed, users
// of other tables taken, the list kept in another order than the lobby's,
// the list built in a view where it is not shown.
TEST_F(Preds, KibitzersOfMyTable)
{
    g_srv_player_table[STAFF] = &mine_;
    g_srv_player_invisible[STAFF] = 1;
    name(ROBOT + 10, "~hidden");
    g_srv_player_table[ROBOT + 10] = &mine_;
    const int order[] = {OTHER, KIB, ME, STAFF, ROBOT + 10, HOST, PARTNER};
    g_srv_sorted_player_count = 7;
    for (int i = 0; i < 7; i++)
        g_srv_sorted_players[i] = order[i];
    lobby_collect_kibitzers();
    ASSERT_EQ(1, g_lobby_kibitzer_count);
    EXPECT_EQ(KIB, g_lobby_kibitzers[0]);
    // The staff user left out is counted among the invisible watchers.
    EXPECT_EQ(1, g_lobby_invisible_count);

    g_srv_player_status[ME] = 2;
    seat(&mine_, 2, 0); // the host stands up and watches
    lobby_collect_kibitzers();
    ASSERT_EQ(3, g_lobby_kibitzer_count);
    EXPECT_EQ(KIB, g_lobby_kibitzers[0]);
    EXPECT_EQ(STAFF, g_lobby_kibitzers[1]);
    EXPECT_EQ(HOST, g_lobby_kibitzers[2]);
    EXPECT_EQ(0, g_lobby_invisible_count) << "staff see him by name";

    g_lobby_view = 0;
    lobby_collect_kibitzers();
    EXPECT_EQ(0, g_lobby_kibitzer_count);
    g_srv_player_status[ME] = 0;
    g_srv_player_invisible[STAFF] = 0;
}

// Faults caught: robot names told by more or fewer than the "~~R"/"~~M"
// prefix, case kept, player 0 read as a robot; a robot's shown name with
// another seat letter, or rewritten for seats outside 1-4.
TEST_F(Preds, RobotsAndTheirShownNames)
{
    const struct {
        const char *name;
        int robot;
    } names[] = {{"~~rob", 1}, {"~~Mia", 1}, {"~Rob", 0}, {"~~X1", 0}, {"Robin", 0}};
    for (const auto &n : names) {
        name(OTHER, "");
        memset(g_srv_player_names[OTHER], 0, SRV_NAME_SIZE);
        name(OTHER, n.name);
        EXPECT_EQ(n.robot, plr_is_robot(OTHER)) << n.name;
    }
    EXPECT_EQ(0, plr_is_robot(0));
    EXPECT_EQ(0, plr_is_robot(-3));

    const struct {
        int seat;
        const char *shown;
    } seats[] = {{1, "TOVO S"}, {2, "TOVO W"}, {3, "TOVO N"}, {4, "TOVO E"},
                 {0, "~~Robot12"}, {5, "~~Robot12"}};
    for (const auto &c : seats) {
        char buffer[SRV_NAME_SIZE] = "~~Robot12";
        plr_show_robot_name(buffer, c.seat);
        EXPECT_STREQ(c.shown, buffer) << c.seat;
    }
    char human[SRV_NAME_SIZE] = "~Rob";
    plr_show_robot_name(human, 3);
    EXPECT_STREQ("~Rob", human);

    EXPECT_EQ(1, plr_seat_is_robot(4));
    EXPECT_EQ(0, plr_seat_is_robot(3));
    g_lobby_view = 0;
    EXPECT_EQ(0, plr_seat_is_robot(4));
}

// Faults caught: kibitzers cut off from each other, a kibitzer reaching a
// seated player without the table's flag / staff / operator, the partner
// reachable during a running deal (or not after it), the teaching host's
// exception missing, robots and myself addressable.
TEST_F(Preds, PrivateChat)
{
    EXPECT_EQ(0, plr_can_chat_privately(ME));
    EXPECT_EQ(0, plr_can_chat_privately(-1));
    EXPECT_EQ(0, plr_can_chat_privately(ROBOT));
    EXPECT_EQ(1, plr_can_chat_privately(OTHER)); // another table
    g_srv_deal_running = 1;
    EXPECT_EQ(0, plr_can_chat_privately(PARTNER));
    EXPECT_EQ(1, plr_can_chat_privately(HOST));
    EXPECT_EQ(1, plr_can_chat_privately(KIB));
    g_net_table_kind = 100;
    EXPECT_EQ(1, plr_can_chat_privately(PARTNER));
    g_net_table_kind = 1;
    g_srv_deal_running = 0;
    EXPECT_EQ(1, plr_can_chat_privately(PARTNER));

    // The teaching host (seat 2) with a partner in seat 4 during the deal.
    g_srv_deal_running = 1;
    g_net_own_player = HOST;
    g_net_own_seat = 2;
    mine_.type = 4;
    seat(&mine_, 4, OTHER + 1);
    g_srv_player_table[OTHER + 1] = &mine_;
    EXPECT_EQ(1, plr_can_chat_privately(OTHER + 1));
    mine_.type = 1;
    EXPECT_EQ(0, plr_can_chat_privately(OTHER + 1));

    SetUp();
    make_me_kibitzer();
    EXPECT_EQ(1, plr_can_chat_privately(KIB));
    EXPECT_EQ(0, plr_can_chat_privately(PARTNER));
    g_setup_kibitzer_chat = 1;
    EXPECT_EQ(1, plr_can_chat_privately(PARTNER));
    g_setup_kibitzer_chat = 0;
    g_net_broadcast_operator = 1;
    EXPECT_EQ(1, plr_can_chat_privately(PARTNER));
    g_net_broadcast_operator = 0;
    seat(&mine_, 3, STAFF);
    g_srv_player_table[STAFF] = &mine_;
    EXPECT_EQ(1, plr_can_chat_privately(STAFF));
}

// Faults caught: a seated user sent to another table, the own table
// offered, a fee table open to non-staff, money rooms not following the
// access flag, a kibitzer-free table closed to the user it reserves a seat
// for, a hidden broadcast channel joinable, an invisible table open to
// anybody or closed to its reserved names.
TEST_F(Preds, JoinTable)
{
    EXPECT_EQ(0, plr_can_join_table(OTHER)); // I am seated
    make_me_kibitzer();
    EXPECT_EQ(1, plr_can_join_table(OTHER));
    EXPECT_EQ(0, plr_can_join_table(HOST)); // my own table
    EXPECT_EQ(0, plr_can_join_table(KIB + 100)); // at no table

    other_.stake = 150;
    EXPECT_EQ(0, plr_can_join_table(OTHER));
    g_srv_player_status[ME] = 2;
    EXPECT_EQ(1, plr_can_join_table(OTHER));
    g_srv_player_status[ME] = 0;
    other_.stake = 0;

    other_.room = 90;
    EXPECT_EQ(0, plr_can_join_table(OTHER));
    g_lobby_money_access = 1;
    EXPECT_EQ(1, plr_can_join_table(OTHER));
    other_.room = 5;

    other_.kibitzing = 0;
    EXPECT_EQ(0, plr_can_join_table(OTHER));
    reserve(&other_, 2, "Me");
    EXPECT_EQ(1, plr_can_join_table(OTHER));
    other_.kibitzing = 1;
    other_.reserved[2][0] = '\0';

    other_.room = 210;
    other_.channel = 7;
    g_lobby_channel_shown[7] = 0;
    EXPECT_EQ(0, plr_can_join_table(OTHER));
    g_lobby_channel_shown[7] = 1;
    EXPECT_EQ(1, plr_can_join_table(OTHER));
    g_lobby_channel_shown[7] = 0;
    other_.room = 5;

    other_.invisible = 1;
    EXPECT_EQ(0, plr_can_join_table(OTHER));
    reserve(&other_, 4, "ME");
    EXPECT_EQ(1, plr_can_join_table(OTHER));
}

// Faults caught: a robot allowed into the fourth seat of a Matchpoints or
// IMP Pairs table, robots kept out where any seat may take one, a taken
// seat or a guest's request accepted, staff not lifting the rule.
TEST_F(Preds, RobotMayTakeSeat)
{
    g_net_own_player = HOST;
    seat(&mine_, 1, 0); // South empty; W host, N partner, E robot
    EXPECT_EQ(1, plr_can_take_seat(1));
    EXPECT_EQ(0, plr_can_take_seat(2));
    g_net_table_kind = 7;
    EXPECT_EQ(1, plr_can_take_seat(1)); // humans in W and N
    name(HOST, "~~Mhost");
    name(PARTNER, "~~Rpard");
    EXPECT_EQ(0, plr_can_take_seat(1)); // would be the fourth robot
    g_net_table_kind = 8;
    EXPECT_EQ(0, plr_can_take_seat(1));
    g_srv_player_status[HOST] = 2;
    EXPECT_EQ(1, plr_can_take_seat(1));
    g_srv_player_status[HOST] = 0;
    seat(&mine_, 3, 0); // an empty seat is not a robot seat
    EXPECT_EQ(1, plr_can_take_seat(1));
    g_net_table_kind = 1;
    g_net_own_player = ME;
    EXPECT_EQ(0, plr_can_take_seat(1));
}

// Faults caught: each condition of a claim against two robots dropped: a
// teaching table, a claim by dummy's player, the play over, a tournament,
// the turn at an opponent, a trick under way, one opponent human, the
// left and right opponents miscounted at the wrap.
TEST_F(Preds, ClaimAgainstRobots)
{
    // I declare from East (4): LHO South (1), RHO North (3) are robots.
    name(LHO, "~~Rl");
    name(PARTNER, "~~Rr");
    seat(&mine_, 4, ME);
    seat(&mine_, 1, LHO);
    seat(&mine_, 2, HOST);
    g_net_own_seat = 4;
    g_res_declarer = 4;
    g_prob_trick_number = 5;
    g_prob_seat_on_turn = 2; // dummy (West) leads
    g_prob_trick_position = 1;
    EXPECT_EQ(1, plr_can_claim_against_robots());
    const struct {
        const char *what;
        int *field;
        int value;
    } breaks[] = {
        {"teaching", &g_net_table_kind, 4},      {"declarer elsewhere", &g_res_declarer, 2},
        {"play over", &g_prob_trick_number, 14}, {"opponent on turn", &g_prob_seat_on_turn, 1},
        {"inside a trick", &g_prob_trick_position, 3}, {"not at a table", &g_lobby_view, 0},
    };
    for (const auto &b : breaks) {
        const int kept = *b.field;
        *b.field = b.value;
        EXPECT_EQ(0, plr_can_claim_against_robots()) << b.what;
        *b.field = kept;
    }
    g_prob_trick_position = 5;
    EXPECT_EQ(1, plr_can_claim_against_robots());
    name(LHO, "Lefty");
    EXPECT_EQ(0, plr_can_claim_against_robots());
}

// Every declarer seat of mine, with both opponents robots, then one of them
// human, at the start of a trick with dummy on turn. Faults caught: the
// opponents found as the seats before and after mine without the wrap at
// South or East, dummy taken for an opponent.
TEST_F(Preds, ClaimAgainstRobotsFromEveryDeclarerSeat)
{
    for (int declarer = 1; declarer <= 4; declarer++)
        for (int human = 0; human <= 2; human++) {   // 0 none, 1 the left opponent, 2 the right
            SCOPED_TRACE(::testing::Message() << "declarer " << declarer << ", human opponent " << human);
            const int left = declarer % 4 + 1, dummy = (declarer + 1) % 4 + 1, right = (declarer + 2) % 4 + 1;
            name(LHO, human == 1 ? "Lefty" : "~~Rl");
            name(PARTNER, human == 2 ? "Righty" : "~~Rr");
            seat(&mine_, declarer, ME);
            seat(&mine_, dummy, HOST);
            seat(&mine_, left, LHO);
            seat(&mine_, right, PARTNER);
            g_net_own_seat = declarer;
            g_res_declarer = declarer;
            g_prob_trick_number = 5;
            g_prob_seat_on_turn = dummy;
            g_prob_trick_position = 1;
            EXPECT_EQ(human == 0 ? 1 : 0, plr_can_claim_against_robots());
        }
}

// Faults caught: a call fed while the engine's own call comes back (skip
// count above 0), the skip count not lowered, a card not resetting it, an
// undecodable tag lowering it or resetting it.
TEST_F(Preds, RobotSkipCount)
{
    g_robot_feed_skip = 2;
    plr_pass_action_to_robot_engine("mb|P|");
    EXPECT_EQ(1, g_robot_feed_skip);
    plr_pass_action_to_robot_engine("mb|1n|");
    EXPECT_EQ(0, g_robot_feed_skip);
    plr_pass_action_to_robot_engine("mb|P|");
    EXPECT_EQ(0, g_robot_feed_skip);
    g_robot_feed_skip = 3;
    plr_pass_action_to_robot_engine("an|x|");
    EXPECT_EQ(3, g_robot_feed_skip);
    plr_pass_action_to_robot_engine("pc|SA|");
    EXPECT_EQ(0, g_robot_feed_skip);
    g_robot_feed_skip = 0;
}

// A window of the test's own class stands for the main window; the robot
// turn's command is read back from its queue.
class RobotTurn : public Preds {
protected:
    HWND window_ = nullptr;
    HWND kept_ = nullptr;
    void SetUp() override
    {
        Preds::SetUp();
        window_ = CreateWindowExA(0, "STATIC", "robot turn", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        kept_ = g_tbl_main_window;
        g_tbl_main_window = window_;
        g_net_own_player = HOST; // I host from West
        g_net_own_seat = 2;
        g_robot_local_play = 1;
        g_setup_opps_bidding = 0;
        g_deal_phase = 5;
        g_res_declarer = 3;
        g_prob_seat_on_turn = 0;
    }
    void TearDown() override
    {
        g_tbl_main_window = kept_;
        DestroyWindow(window_);
        g_robot_local_play = 0;
    }
    // The number of robot-turn commands posted since the last call.
    int posted()
    {
        int n = 0;
        MSG m;
        while (PeekMessageA(&m, window_, 0, 0, PM_REMOVE))
            if (m.message == WM_COMMAND && m.wParam == 1156)
                n++;
        return n;
    }
};

// Faults caught: a robot turn started for a table I do not host, for a
// human's seat, without the server's local-play word, for the robot
// declarer's dummy at special tables, for the bidding table's own side or
// after its auction; one of the three starting cases missing.
TEST_F(RobotTurn, PostsTheCommandInTheThreeCasesOnly)
{
    // Case 3: East, a robot, is on turn.
    g_prob_seat_on_turn = 4;
    plr_trigger_robot_turn();
    EXPECT_EQ(1, posted());
    g_robot_local_play = 0;
    plr_trigger_robot_turn();
    EXPECT_EQ(0, posted());
    g_robot_local_play = 1;
    g_prob_seat_on_turn = 3; // my partner, a human
    plr_trigger_robot_turn();
    EXPECT_EQ(0, posted());
    g_net_table_kind = 98;
    g_prob_seat_on_turn = 4;
    plr_trigger_robot_turn();
    EXPECT_EQ(0, posted());
    g_net_table_kind = 1;

    // Case 2: the robot declares from East, dummy West is on turn.
    g_res_declarer = 4;
    g_prob_seat_on_turn = 2;
    plr_trigger_robot_turn();
    EXPECT_EQ(1, posted());
    g_net_table_kind = 98;
    plr_trigger_robot_turn();
    EXPECT_EQ(0, posted());

    // Case 1: partnership bidding, the robot bids for West/East.
    g_net_table_kind = 100;
    g_robot_local_play = 0;
    g_setup_opps_bidding = 3;
    g_deal_phase = 2;
    g_prob_seat_on_turn = 4;
    plr_trigger_robot_turn();
    EXPECT_EQ(1, posted());
    g_prob_seat_on_turn = 3;
    plr_trigger_robot_turn();
    EXPECT_EQ(0, posted());
    g_prob_seat_on_turn = 4;
    g_deal_phase = 3;
    plr_trigger_robot_turn();
    EXPECT_EQ(0, posted());
    g_deal_phase = 2;
    g_net_own_player = ME; // not the host
    plr_trigger_robot_turn();
    EXPECT_EQ(0, posted());
}

// The catalogue of the status tests: texts that show every argument.
const char k_status_catalogue[] =
    "AG005\tP {1} at {2}\nAG006\tW {1} at {2}\nAG007\tin {1}\nAG008\tTP {1} {2}\n"
    "AG009\tTW {1} {2}\nAG010\tT {1}\nAG011\tM {1}\nAG019\tC {1} {2}\nAG020\tbidding\n"
    "AG021\tB {1}\nAG022\tL {1}\nAG031\tI {1}\nAP009\t$ {1}\nAC010\tmain\n"
    "AD021\tclosed\nAD022\topen\n";

class Status : public Preds {
protected:
    char status_[LOBBY_STATUS_TEXT_SIZE], detail_[LOBBY_STATUS_TEXT_SIZE];
    void SetUp() override
    {
        Preds::SetUp();
        lang_free_table(&g_lang_english_table);
        ASSERT_EQ(0, lang_load_table_text("09", &g_lang_english_table, k_status_catalogue));
    }
    void TearDown() override { lang_free_table(&g_lang_english_table); }
    void run(int player, int show_idle = 0)
    {
        strcpy(status_, "old status");
        strcpy(detail_, "old detail");
        lobby_format_user_status(player, status_, detail_, show_idle);
    }
};

// Faults caught: seated and watching swapped, the room word from the wrong
// list, the bidding table's detail without its blank, the chat room's
// status without its blank, an invisible table shown (or a money-room one
// hidden), a listed player's money seat shown to ordinary users, lines
// written that a case leaves alone.
TEST_F(Status, OrdinaryRoomsBiddingAndChatRooms)
{
    mine_.room = 3;
    strcpy(g_lobby_club_titles[0][3], "Garden");
    run(PARTNER);
    EXPECT_STREQ("P Pard at Host", status_);
    EXPECT_STREQ("in Garden", detail_);
    run(KIB);
    EXPECT_STREQ("W Watcher at Host", status_);
    mine_.room = 104;
    strcpy(g_lobby_club_titles[1][4], "Club Four");
    run(KIB);
    EXPECT_STREQ("in Club Four", detail_);
    mine_.room = -1;
    run(KIB);
    EXPECT_STREQ("in main", detail_);

    mine_.type = 100;
    run(KIB);
    EXPECT_STREQ("W Watcher at Host", status_);
    EXPECT_STREQ("bidding ", detail_);
    mine_.type = 98;
    run(KIB);
    EXPECT_STREQ("C Watcher Host ", status_);
    EXPECT_STREQ("old detail", detail_);

    mine_.type = 1;
    mine_.invisible = 1;
    run(PARTNER);
    EXPECT_STREQ("", status_);
    EXPECT_STREQ("old detail", detail_);
    run(PARTNER, 1);
    EXPECT_STREQ("I Pard", status_);
    mine_.room = 92;
    run(PARTNER);
    EXPECT_STREQ("$ Pard", status_);
    run(KIB); // money room, watching: nothing written
    EXPECT_STREQ("old status", status_);
    g_srv_player_invisible[PARTNER] = 1;
    run(PARTNER);
    EXPECT_STREQ("old status", status_);
    g_srv_player_status[ME] = 2;
    run(PARTNER);
    EXPECT_STREQ("$ Pard", status_);
    g_srv_player_status[ME] = 0;
    g_srv_player_invisible[PARTNER] = 0;

    run(-2);
    EXPECT_STREQ("old status", status_);
    EXPECT_STREQ("old detail", detail_);
    run(OTHER + 5); // no table, in the lecture
    EXPECT_STREQ("", status_);
    g_srv_player_in_lecture[OTHER + 5] = 1;
    name(OTHER + 5, "Pupil");
    run(OTHER + 5);
    EXPECT_STREQ("L Pupil", status_);
    g_srv_player_in_lecture[OTHER + 5] = 0;
}

// Faults caught: a staff-only broadcast shown to ordinary users, or hidden
// from staff; the room suffix given to matches not scored in IMPs or in
// state 'B'; the open and closed rooms swapped.
TEST_F(Status, BroadcastTables)
{
    mine_.room = 210;
    mine_.channel = 5;
    strcpy(g_lobby_channel_titles[5], "Final");
    strcpy(g_lobby_channel_subtitles[5], "Seg 2");
    g_lobby_channel_form[5] = 'I';
    g_lobby_channel_state[5] = 'O';
    g_lobby_channel_shown[5] = 0;
    run(KIB);
    EXPECT_STREQ("", status_);
    g_srv_player_status[ME] = 2;
    run(KIB);
    EXPECT_STREQ("B Watcher", status_);
    EXPECT_STREQ("Final - Seg 2 - open", detail_);
    g_srv_player_status[ME] = 0;
    g_lobby_channel_shown[5] = 1;
    g_lobby_channel_state[5] = 'C';
    run(KIB);
    EXPECT_STREQ("Final - Seg 2 - closed", detail_);
    g_lobby_channel_state[5] = 'B';
    run(KIB);
    EXPECT_STREQ("Final - Seg 2", detail_);
    g_lobby_channel_state[5] = 'O';
    g_lobby_channel_form[5] = 'B';
    run(KIB);
    EXPECT_STREQ("Final - Seg 2", detail_);
    g_lobby_channel_shown[5] = 0;
}

// Faults caught: a tournament-room table whose tournament is not known given a
// detail line; a team match's detail text swapped with an event's; the
// event's name left out of it.
TEST_F(Status, TournamentTables)
{
    mine_.room = 211;
    mine_.tourney_id = 77;
    run(PARTNER);
    EXPECT_EQ(0, strncmp(status_, "TP Pard", 7)) << status_;
    EXPECT_STREQ("old detail", detail_);
    run(KIB);
    EXPECT_EQ(0, strncmp(status_, "TW Watcher", 10)) << status_;

    TourneyRecord event{};
    event.id = 77;
    event.kind = 2;
    strcpy(event.name, "Evening Pairs");
    g_trn_first = g_trn_last = &event;
    run(KIB);
    EXPECT_STREQ("M Evening Pairs", detail_) << "the event's name missing";
    event.kind = 1;
    run(KIB);
    EXPECT_STREQ("T Evening Pairs", detail_);
    g_trn_first = g_trn_last = nullptr;
}

} // namespace
