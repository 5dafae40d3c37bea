// The claim's counts, texts and message, the claimer's seat, the broadcast
// operator's next-board answer, the walk to the user's own call and the
// robot menu and start rules, window-free. Texts are the English
// catalogue's, read from the source tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang_table.h"
#include "core/srv_request_rules.h"
#include "table/tbl_claim_rules.h"

namespace {

#ifdef _WIN32
const char kLanguages[] = "Z:" CORVANE_SOURCE_DIR "/languages/";
#else
const char kLanguages[] = CORVANE_SOURCE_DIR "/languages/";
#endif

std::string text_of(const char *key)
{
    char out[LANG_SCRATCH_SIZE] = "";
    lang_text(key, out, sizeof out);
    return out;
}

std::string filled(const char *key, const std::string &a, const std::string &b = "")
{
    char out[LANG_SCRATCH_SIZE] = "";
    lang_format2(text_of(key).c_str(), out, sizeof out, a.c_str(), b.c_str());
    return out;
}

class ClaimRules : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_GE(lang_load_table("09", &g_lang_english_table, kLanguages, "c"), 0);
    }
};

// Catches: the trick in progress not counted (or a finished trick counted
// twice), and a count past the deal's end going negative.
TEST_F(ClaimRules, TricksLeftCountTheTrickInProgress)
{
    const struct {
        int trick, position, left;
    } cases[] = {{1, 1, 13}, {9, 1, 5}, {9, 3, 5}, {9, 5, 4}, {13, 4, 1}, {13, 5, 0}, {14, 5, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.trick << "/" << c.position);
        EXPECT_EQ(c.left, net_claim_tricks_left(c.trick, c.position));
    }
}

// Catches: the last-trick texts not used, the all/none texts mixed up, the
// {1}/{2} placeholders of AF018 swapped, and a count above the tricks left
// described as it stands.
TEST_F(ClaimRules, ProposalLine)
{
    const struct {
        int left, claimed;
        std::string expected;
    } cases[] = {
        {1, 1, text_of("AF016")},
        {1, 0, text_of("AF017")},
        {5, 5, filled("AF019", "5")},
        {5, 0, filled("AF020", "5")},
        {5, 3, filled("AF018", "3", "5")},
        {5, 9, filled("AF019", "5")}, // lowered to the tricks left
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << " " << c.claimed);
        ClaimTextState s;
        s.left = s.remaining = c.left;
        s.claimed = c.claimed;
        char out[50] = "x";
        EXPECT_EQ(1, tbl_claim_text(s, 0, out, sizeof out, nullptr, 0, nullptr));
        EXPECT_EQ(c.expected, out);
    }
    ClaimTextState none;
    none.left = 5;
    none.claimed = -1;
    char out[50] = "kept";
    EXPECT_EQ(0, tbl_claim_text(none, 0, out, sizeof out, nullptr, 0, nullptr));
    EXPECT_STREQ("kept", out);
}

// A defender's claim of k gives the declarer's side base + left - k; the
// declarer's or dummy's claim base + k. Declarer South in 4S (10 tricks),
// North-South have 6 tricks, East-West 3, 4 tricks left.
// Catches: the defenders' claim counted for the declarer, the partner not
// seen as the declaring side, the wrong side's tricks taken as base, and
// the made/over/down texts or the short form wrong.
TEST_F(ClaimRules, OutcomeLineAndTotal)
{
    const std::string made = text_of("AF023");
    const struct {
        int declarer, claimer, claimed;
        int total;
        std::string line, short_line;
    } cases[] = {
        {1, 1, 4, 10, made + ".", made},
        {1, 3, 4, 10, made + ".", made},                  // dummy claims for the declarer
        {1, 2, 0, 10, made + ".", made},                  // West concedes all
        {1, 4, 1, 9, text_of("AF026"), filled("AF028", "1")},
        {1, 2, 3, 7, filled("AF027", "3"), filled("AF028", "3")},
        {3, 2, 4, 6, filled("AF027", "4"), filled("AF028", "4")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.declarer << " " << c.claimer << " " << c.claimed);
        ClaimTextState s;
        s.left = s.remaining = 4;
        s.claimed = c.claimed;
        s.declarer = c.declarer;
        s.claimer = c.claimer;
        s.ns_tricks = 6;
        s.ew_tricks = 3;
        s.contract_tricks = 10;
        char out[50] = "", short_out[50] = "";
        int total = -5;
        ASSERT_EQ(1, tbl_claim_text(s, 1, out, sizeof out, short_out, sizeof short_out, &total));
        EXPECT_EQ(c.total, total);
        EXPECT_EQ(c.line, out);
        EXPECT_EQ(c.short_line, short_out);
    }
    // East-West declare 2H (8 tricks) with 7 taken, 3 left, East claims all.
    ClaimTextState over;
    over.left = over.remaining = over.claimed = 3;
    over.declarer = 4;
    over.claimer = 4;
    over.ns_tricks = 3;
    over.ew_tricks = 7;
    over.contract_tricks = 8;
    char out[50] = "", short_out[50] = "";
    int total = 0;
    tbl_claim_text(over, 1, out, sizeof out, short_out, sizeof short_out, &total);
    EXPECT_EQ(10, total);
    EXPECT_EQ(filled("AF025", "2"), out);
    EXPECT_EQ(made + " +2", short_out);
    over.claimed = 2;
    tbl_claim_text(over, 1, out, sizeof out, short_out, sizeof short_out, &total);
    EXPECT_EQ(text_of("AF024"), out);
    EXPECT_EQ(made + " +1", short_out);
}

// Each declarer seat with the claim made by the declarer, dummy and each
// defender. North-South hold 5 tricks, East-West 4, 4 are left and the
// claimer's side claims 3 of them: the declaring side then ends with its
// own count + 3 when it claims, + 1 when a defender does. Catches: the
// declaring side's count or the partner test written for North-South or
// for one declarer seat only (partner not wrapping from East to West).
TEST_F(ClaimRules, TotalForEveryDeclarerAndClaimer)
{
    const char *roles[4] = {"declarer", "left-hand defender", "dummy", "right-hand defender"};
    for (int declarer = 1; declarer <= 4; declarer++)
        for (int role = 0; role < 4; role++) {
            const int claimer = (declarer + role - 1) % 4 + 1;
            SCOPED_TRACE(::testing::Message() << "declarer " << declarer << ", claim by " << roles[role]);
            ClaimTextState s;
            s.left = s.remaining = 4;
            s.claimed = 3;
            s.declarer = declarer;
            s.claimer = claimer;
            s.ns_tricks = 5;
            s.ew_tricks = 4;
            s.contract_tricks = 7;
            const int own = declarer == 1 || declarer == 3 ? 5 : 4;
            const bool declaring_side = role == 0 || role == 2;
            char out[50] = "", short_out[50] = "";
            int total = -1;
            ASSERT_EQ(1, tbl_claim_text(s, 1, out, sizeof out, short_out, sizeof short_out, &total));
            EXPECT_EQ(own + (declaring_side ? 3 : 1), total);
        }
}

// Catches: TABs in the remark sent as field separators, a remark longer
// than the edit's 40 characters sent whole, a count byte that is not
// value + 1 (claiming 8 sends 9, which is not a separator), and an
// out-of-range count written as a 0 byte that cuts the message.
TEST_F(ClaimRules, ClaimMessageBytes)
{
    char out[TBL_CLAIM_MESSAGE_SIZE];
    int n = tbl_build_claim_message(8, "", 10, out, sizeof out);
    EXPECT_EQ(std::string({8, 9, 9, 11, 0}), std::string(out, n));
    n = tbl_build_claim_message(3, "a\tb\tc", 7, out, sizeof out);
    EXPECT_EQ(std::string("\x08\x04" "a b c" "\x09\x08", 9) + std::string(1, 0), std::string(out, n));
    const std::string forty(40, 'r');
    n = tbl_build_claim_message(0, (forty + "EXTRA").c_str(), 13, out, sizeof out);
    EXPECT_EQ(std::string({8, 1}) + forty + std::string({9, 14, 0}), std::string(out, n));
    n = tbl_build_claim_message(-1, "", 99, out, sizeof out);
    EXPECT_EQ(std::string({8, 1, 9, 14, 0}), std::string(out, n));
}

// Catches: a teaching host's claim made for his own seat where he sits as
// dummy, the seats before and after the declarer not wrapping at 1 and 4,
// and an ordinary player's claim not made for his own seat.
TEST_F(ClaimRules, ClaimerSeat)
{
    const int host = 50;
    const struct {
        int hosts, declarer, dummy, host_seat, own_seat, claimer;
    } cases[] = {
        {0, 2, 4, 0, 3, 3},   // an ordinary player claims for his own seat
        {1, 2, 4, 2, -1, 2},  // host in the declarer's seat
        {1, 2, 4, 4, -1, 2},  // host as dummy: the declarer
        {1, 1, 3, 4, -1, 4},  // seat before South is East
        {1, 4, 2, 1, -1, 1},  // seat after East is South
        {1, 2, 4, 0, -1, 2},  // host not seated: the declarer
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.declarer << " host at " << c.host_seat);
        int seats[5] = {0, 11, 12, 13, 14};
        if (c.host_seat)
            seats[c.host_seat] = host;
        EXPECT_EQ(c.claimer, tbl_claim_claimer_seat(c.hosts, c.declarer, c.dummy, seats, host,
                                                    c.own_seat));
    }
}

// Catches: a room letter other than O or C accepted, a room the operator
// does not broadcast accepted, board 0 or a board past the set accepted, a
// long number overflowing into range, and the lower-case letter sent.
TEST_F(ClaimRules, NextBoardAnswer)
{
    const struct {
        const char *answer;
        char operator_room;
        int verdict;
        char room;
        int board;
    } cases[] = {
        {"o12", 'B', TBL_NEXT_BOARD_OK, 'O', 12},
        {"C3", 'C', TBL_NEXT_BOARD_OK, 'C', 3},
        {"b12", 'B', TBL_NEXT_BOARD_BAD_ROOM, 0, 0},
        {"12", 'B', TBL_NEXT_BOARD_BAD_ROOM, 0, 0},
        {"c12", 'O', TBL_NEXT_BOARD_WRONG_ROOM, 0, 0},
        {"o0", 'B', TBL_NEXT_BOARD_RANGE, 0, 0},
        {"o", 'B', TBL_NEXT_BOARD_RANGE, 0, 0},
        {"o17", 'B', TBL_NEXT_BOARD_RANGE, 0, 0},
        {"o4294967297", 'B', TBL_NEXT_BOARD_RANGE, 0, 0},
        {"", 'B', TBL_NEXT_BOARD_EMPTY, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        char room = 0;
        int board = 0;
        EXPECT_EQ(c.verdict, tbl_parse_next_board(c.answer, c.operator_room, 1, 16, &room, &board));
        if (c.verdict == TBL_NEXT_BOARD_OK) {
            EXPECT_EQ(c.room, room);
            EXPECT_EQ(c.board, board);
        }
    }
}

// Right after the room was chosen the proposal is the current board, not
// the next one. Catches: the first board of a broadcast skipped, the closed
// room's letter not proposed, and a proposal past the last board.
TEST_F(ClaimRules, NextBoardProposal)
{
    char out[20];
    tbl_next_board_default(1, 1, 16, 0, out, sizeof out);
    EXPECT_STREQ("o1", out);
    tbl_next_board_default(5, 0, 16, 1, out, sizeof out);
    EXPECT_STREQ("c6", out);
    tbl_next_board_default(16, 0, 16, 0, out, sizeof out);
    EXPECT_STREQ("", out);
}

// The auction grid's positions 1-4 are West, North, East, South (seat 2, 3,
// 4, 1). Catches: the walk starting past the last call, not stepping to the
// previous round from position 1, reading entries before the dealer's first
// call, and finding a call when the user has made none.
TEST_F(ClaimRules, OwnCallWalk)
{
    const int me = 9;
    int seats[5] = {0, 21, 22, me, 24}; // the user sits North (position 2)
    const struct {
        int round, seat, start;
        int found, at_round, at_position;
    } cases[] = {
        {2, 4, 1, 1, 2, 2},  // last call North's in round 2
        {2, 2, 1, 1, 1, 2},  // last call West's: North's call of round 1
        {1, 2, 2, 0, 0, 0},  // dealer North has not called yet
        {2, 1, 3, 0, 0, 0},  // dealer East: only East and South called
        {3, 1, 1, 1, 2, 2},  // position 0 read as position 4 of round 2
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.round << "/" << c.seat << " start " << c.start);
        int round = 0, position = 0;
        EXPECT_EQ(c.found, tbl_find_own_call(c.round, c.seat, c.start, seats, me, &round, &position));
        if (c.found) {
            EXPECT_EQ(c.at_round, round);
            EXPECT_EQ(c.at_position, position);
        }
    }
}

// Every dealer, every seat of the user and every point of the first two
// rounds: the walk back finds the user's latest call, known here by
// playing the calls forward from the dealer's column. Catches: the walk
// written for a North user or a South dealer (the wrap from position 1 to
// position 4 of the round before, South's column read as position 0), a
// call before the dealer's first one found.
TEST_F(ClaimRules, OwnCallWalkForEveryDealerAndSeat)
{
    for (int dealer = 1; dealer <= 4; dealer++)
        for (int own = 1; own <= 4; own++)
            for (int calls = 0; calls <= 8; calls++) {
                SCOPED_TRACE(::testing::Message() << "dealer " << dealer << ", user " << own << ", " << calls
                                                  << " calls");
                const int seats[5] = {0, 11, 12, 13, 14};
                const int first = dealer == 1 ? 4 : dealer - 1;   // the dealer's grid position
                int want_round = 0, want_position = 0;
                for (int k = 0; k < calls; k++) {
                    const int index = first - 1 + k;
                    if ((dealer - 1 + k) % 4 + 1 == own) {
                        want_round = index / 4 + 1;
                        want_position = index % 4 + 1;
                    }
                }
                const int next = first - 1 + calls;   // the cell the next call fills
                int round = 0, position = 0;
                EXPECT_EQ(want_round ? 1 : 0,
                          tbl_find_own_call(next / 4 + 1, next % 4 + 1, first, seats, 10 + own, &round, &position));
                EXPECT_EQ(want_round, round);
                EXPECT_EQ(want_position, position);
            }
}

std::vector<int> choices(const RobotMenuState &s)
{
    RobotMenuItem items[16];
    const int n = tbl_robot_menu_items(s, items, 16);
    std::vector<int> out;
    for (int i = 0; i < n; i++)
        out.push_back(items[i].choice);
    return out;
}

// Catches: the advice items offered to a seated player or an operator,
// "finish" offered with hidden hands or at a bidding table, the robot
// request and options items swapped, a separator missing before AM017,
// the double-dummy items not checked from their settings, and the
// analysis item offered online, in the auction or without the plug-in.
TEST_F(ClaimRules, RobotMenu)
{
    RobotMenuState spectator;
    spectator.online = 1;
    spectator.view = -4;
    spectator.deal_phase = 3;
    spectator.contract_tricks = 10;
    spectator.all_face_up = 1;
    spectator.robot_assist = 1;
    const struct {
        const char *name;
        RobotMenuState s;
        std::vector<int> expected;
    } cases[] = {
        {"spectator, service on", spectator, {2, 0, 6, 7, 8, 0, 3, 5}},
        {"seated", [&] { auto s = spectator; s.seated = 1; return s; }(), {2, 0, 6, 7, 8}},
        {"operator", [&] { auto s = spectator; s.broadcast_host = 1; return s; }(), {2, 0, 6, 7, 8}},
        {"teaching host, robot seated",
         [&] { auto s = spectator; s.hosts_teaching = s.teaching_robot_seated = 1; return s; }(),
         {2, 0, 6, 7, 8}},
        {"advice running", [&] { auto s = spectator; s.advice_mode = 1; return s; }(),
         {2, 0, 6, 7, 8, 0, 4, 5}},
        {"hidden hand", [&] { auto s = spectator; s.all_face_up = 0; return s; }(),
         {2, 0, 6, 7, 8, 0, 5}},
        {"bidding table", [&] { auto s = spectator; s.table_kind = 100; s.robot_assist = 0; return s; }(),
         {1, 0, 6, 7, 8}},
        {"offline", [&] { auto s = spectator; s.online = 0; s.view = 0; return s; }(),
         {6, 7, 8, 0, 3}},
        {"offline, plug-in", [&] { auto s = spectator; s.online = 0; s.view = 0; s.plugin = 1; return s; }(),
         {6, 7, 8, 0, 3, 9}},
        {"offline, plug-in, hidden hand",
         [&] { auto s = spectator; s.online = 0; s.view = 0; s.plugin = 1; s.all_face_up = 0; return s; }(),
         {6, 7, 8, 0, 9}},
        {"offline, plug-in, auction",
         [&] { auto s = spectator; s.online = 0; s.view = 0; s.plugin = 1; s.deal_phase = 2; return s; }(),
         {6, 7, 8}},
        {"spectator, plug-in", [&] { auto s = spectator; s.plugin = 1; return s; }(), {2, 0, 6, 7, 8, 0, 3, 5}},
        {"lobby", [&] { auto s = spectator; s.view = 1; return s; }(), {2, 0, 6, 7, 8}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, choices(c.s));
    }
    RobotMenuState checks;
    checks.dd_current = 1;
    RobotMenuItem items[16];
    ASSERT_EQ(3, tbl_robot_menu_items(checks, items, 16));
    EXPECT_EQ(0, items[0].checked);
    EXPECT_EQ(1, items[1].checked);
    EXPECT_STREQ("AM013", items[1].key);
}

// Catches: an engine started for a seated player with no robot to act, a
// run after the last card, two runs at once, the bidding table's own
// side handed to the robot, and offline advice refused.
TEST_F(ClaimRules, RobotStart)
{
    RobotStartState base;
    base.online = 1;
    base.view = -4;
    base.seat_on_turn = 2;
    base.trick_number = 5;
    base.trick_position = 2;
    base.robot_assist = 1;
    base.auction_running = 0;
    const struct {
        const char *name;
        RobotStartState s;
        int start;
    } cases[] = {
        {"spectator advice", base, 1},
        {"seated, human to act", [&] { auto s = base; s.seated = 1; return s; }(), 0},
        {"host, robot to act", [&] { auto s = base; s.seated = s.is_host = 1; s.seat_to_act_is_robot = 1; return s; }(), 1},
        {"host, finish", [&] { auto s = base; s.seated = s.is_host = 1; s.finish = 1; return s; }(), 1},
        {"engine running", [&] { auto s = base; s.engine_running = 1; return s; }(), 0},
        {"play over", [&] { auto s = base; s.trick_number = 13; s.trick_position = 5; return s; }(), 0},
        {"service off", [&] { auto s = base; s.robot_assist = 0; return s; }(), 0},
        {"bid look-up", [&] { auto s = base; s.seated = 1; s.robot_assist = 0; s.bid_lookup = 1; return s; }(), 1},
        {"no seat on turn", [&] { auto s = base; s.seat_on_turn = 0; return s; }(), 0},
        {"teaching host, new run", [&] { auto s = base; s.is_host = s.hosts_teaching = 1; s.choice = TBL_ROBOT_NEW_RUN; return s; }(), 1},
        {"bidding table, opponents' robot",
         [&] { auto s = base; s.seated = s.is_host = 1; s.table_kind = 100; s.auction_running = 1; s.opps_bidding = 3; return s; }(), 1},
        {"bidding table, own side",
         [&] { auto s = base; s.seated = s.is_host = 1; s.table_kind = 100; s.auction_running = 1; s.opps_bidding = 3; s.seat_on_turn = 1; return s; }(), 0},
        {"spectator at a bidding table in play", [&] { auto s = base; s.table_kind = 100; return s; }(), 0},
        {"offline", [&] { RobotStartState s; return s; }(), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.start, tbl_robot_may_start(c.s));
    }
}

} // namespace
