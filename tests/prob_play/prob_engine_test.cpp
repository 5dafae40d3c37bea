// The card play engine without windows: trick winners in trump and
// notrump, the void marks, the made and beaten flags and the verdict, the
// keyboard entry suit, the program's turn in a problem deal along its play
// tree, and the undo of calls and cards (the state after an undo is the
// state reached by playing up to that point).
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/deal_open.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "table/rules/tbl_bidbox.h"
#include "tests/prob_play/prob_tree_builder.h"
#include "tests/support/trick_cases.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_defence.h"
#include "trainer/prob_play.h"
#include "trainer/prob_tree.h"
#include "trainer/trainer_services.h"

namespace {

enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };
enum { S = 1, H = 2, D = 3, C = 4 };

struct Card {
    int suit, rank;
};

// The host's calls, counted.
int g_decided_calls, g_computer_calls;

// Everything a card or its undo changes, up to the current play position.
struct PlayState {
    int trick, pos, on_turn, current;
    int owners[5][15];
    int lengths[5][5];
    int ns, ew;
    int winners[13];
    int led[15], leaders[15];
    int voids[5][5];
    int made, failed;
    int defence, branch, saved_branch;
    const PlayNode *cursor;
    int plans[2][14];
    int visible[5];
    PlayedCard record[14][5];

    static PlayState now()
    {
        PlayState s;
        memset(&s, 0, sizeof s);
        s.trick = g_prob_trick_number;
        s.pos = g_prob_trick_position;
        s.on_turn = g_prob_seat_on_turn;
        s.current = g_prob_current_player;
        memcpy(s.owners, g_prob_card_owners, sizeof s.owners);
        memcpy(s.lengths, g_tbl_suit_length, sizeof s.lengths);
        s.ns = g_res_ns_tricks;
        s.ew = g_prob_ew_tricks;
        memcpy(s.winners, g_prob_trick_winners, sizeof s.winners);
        memcpy(s.led, g_prob_suit_led, sizeof s.led);
        memcpy(s.leaders, g_prob_trick_leaders, sizeof s.leaders);
        memcpy(s.voids, g_prob_void_marks, sizeof s.voids);
        s.made = g_prob_contract_made;
        s.failed = g_prob_line_failed;
        s.defence = g_prob_defence_state;
        s.branch = g_prob_branch_depth;
        s.saved_branch = g_prob_saved_branch_depth;
        s.cursor = g_prob_tree_cursor;
        memcpy(s.plans, g_prob_plan_lists, sizeof s.plans);
        for (int seat = 1; seat <= 4; seat++)
            s.visible[seat] = tbl_hand_visible(seat);
        // The cards played so far; the slots after them are scratch.
        for (int t = 1; t <= 13; t++)
            for (int p = 1; p <= 4; p++)
                if (t < s.trick || (t == s.trick && p < s.pos))
                    s.record[t][p] = g_deal_play_record[t][p];
        return s;
    }
};

::testing::AssertionResult same(const PlayState &a, const PlayState &b)
{
    std::string what;
    auto diff = [&](const char *name, bool differs) {
        if (differs)
            what += std::string(" ") + name;
    };
    diff("trick/pos", a.trick != b.trick || a.pos != b.pos);
    diff("turn", a.on_turn != b.on_turn || a.current != b.current);
    diff("owners", memcmp(a.owners, b.owners, sizeof a.owners) != 0);
    diff("lengths", memcmp(a.lengths, b.lengths, sizeof a.lengths) != 0);
    diff("counts", a.ns != b.ns || a.ew != b.ew);
    diff("winners", memcmp(a.winners, b.winners, sizeof a.winners) != 0);
    diff("led/leaders", memcmp(a.led, b.led, sizeof a.led) != 0 || memcmp(a.leaders, b.leaders, sizeof a.leaders) != 0);
    diff("voids", memcmp(a.voids, b.voids, sizeof a.voids) != 0);
    diff("flags", a.made != b.made || a.failed != b.failed);
    diff("defence", a.defence != b.defence || a.branch != b.branch || a.saved_branch != b.saved_branch);
    diff("cursor", a.cursor != b.cursor);
    diff("plans", memcmp(a.plans, b.plans, sizeof a.plans) != 0);
    diff("visible", memcmp(a.visible, b.visible, sizeof a.visible) != 0);
    diff("record", memcmp(a.record, b.record, sizeof a.record) != 0);
    if (what.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs in" << what;
}

class Engine : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const ProbPlayHost host = {nullptr, nullptr, nullptr, nullptr,
                                          [] { g_computer_calls++; }, [] { g_decided_calls++; }, nullptr, nullptr, nullptr};
        prob_set_host(&host);
        g_decided_calls = g_computer_calls = 0;
        g_trainer_document_mode = 0;
        g_prob_deal_list_open = 0;
        g_tbl_auction_entry_on = 0;
        lin_reset_deal_state(1);
        memset(g_deal_play_record, 0, sizeof g_deal_play_record);
        prob_clear_card_owners();
        g_prob_play_tree = g_prob_tree_cursor = nullptr;
        g_res_declarer = SOUTH;
        g_prob_dummy_seat = NORTH;
        for (int seat = 1; seat <= 4; seat++)
            tbl_set_hand_visible(seat, -1);
        g_deal_contract_tricks = 10;
        g_res_contract_strain = S;
    }
    void TearDown() override
    {
        prob_set_host(nullptr);
        prob_free_play_tree(g_prob_play_tree);
        g_prob_play_tree = g_prob_tree_cursor = nullptr;
        g_trainer_document_mode = 0;
    }
    // Deals by a rule: owner(suit, rank) gives the seat.
    void deal(int (*owner)(int, int))
    {
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                g_prob_card_owners[suit][rank] = owner(suit, rank);
        prob_reset_play();
    }
    void play(Card c)
    {
        g_tbl_card_suit = c.suit;
        g_tbl_card_rank = c.rank;
        prob_play_card();
    }
    // A problem deal: South and North face up, the program's West and East
    // face down.
    void problem()
    {
        g_trainer_document_mode = 1;
        tbl_set_hand_visible(SOUTH, -1);
        tbl_set_hand_visible(WEST, 1);
        tbl_set_hand_visible(NORTH, -1);
        tbl_set_hand_visible(EAST, 1);
        prob_reset_play();
    }
    // The program answers as the table's message would let it.
    void answer()
    {
        for (int guard = 0; guard < 4 && g_computer_calls > 0; guard++) {
            g_computer_calls = 0;
            prob_computer_play();
        }
    }
};

// Each seat holds one suit: South spades, West hearts, North diamonds, East
// clubs.
int one_suit_each(int suit, int)
{
    return suit == S ? SOUTH : suit == H ? WEST : suit == D ? NORTH : EAST;
}

// Catches: a discard winning in notrump, a ruff not winning, an overruff
// losing, a higher card of another suit beating the suit led.
TEST_F(Engine, TrickWinnersInTrumpAndNotrump)
{
    struct Case {
        const char *what;
        int trump;
        Card cards[4];   // West leads; North, East, South follow
        int winner;
    } cases[] = {
        {"notrump: the ace of another suit is a discard", 0, {{S, 5}, {S, 9}, {H, 14}, {S, 2}}, NORTH},
        {"notrump: the lead holds", 0, {{C, 13}, {C, 2}, {D, 14}, {C, 3}}, WEST},
        {"hearts: a ruff, then an overruff", H, {{D, 13}, {D, 14}, {H, 2}, {H, 3}}, SOUTH},
        {"hearts: trumps led, all follow", H, {{H, 4}, {H, 2}, {H, 13}, {H, 12}}, EAST},
        {"clubs: a ruff beats a higher card of the suit led", C, {{H, 13}, {H, 14}, {C, 2}, {H, 3}}, EAST},
        {"spades: the trump ace ruffs", S, {{D, 4}, {D, 2}, {S, 14}, {D, 3}}, EAST},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_res_contract_strain = c.trump;
        static const int seats[4] = {WEST, NORTH, EAST, SOUTH};
        for (int i = 0; i < 4; i++)
            g_prob_card_owners[c.cards[i].suit][c.cards[i].rank] = seats[i];
        prob_reset_play();
        for (const Card &card : c.cards)
            play(card);
        EXPECT_EQ(c.winner, g_prob_trick_winners[0]);
        EXPECT_EQ(2, g_prob_trick_number);
        EXPECT_EQ(1, g_prob_trick_position);
        EXPECT_EQ(c.winner, g_prob_seat_on_turn) << "the winner leads";
        const bool ns = c.winner == SOUTH || c.winner == NORTH;
        EXPECT_EQ(ns ? 1 : 0, g_res_ns_tricks);
        EXPECT_EQ(ns ? 0 : 1, g_prob_ew_tricks);
        EXPECT_EQ(c.winner, g_deal_play_record[1][4].win_seat);
    }
}

std::vector<Card> g_told_robot;

// The robot engine's input hears of every card taken, in the order played,
// across a trick's end, and of no card refused (one already played, one
// nobody holds). Catches: a card not told (the advice stays on the hand
// that played it), a refused card told (the robot's deal no longer matches
// the table's), the fourth card of a trick lost at its gathering.
TEST_F(Engine, TheRobotIsToldOfEachCardTaken)
{
    g_told_robot.clear();
    prob_set_robot_card_listener([](int suit, int rank) { g_told_robot.push_back({suit, rank}); });
    g_res_contract_strain = 0;
    const Card cards[5] = {{S, 5}, {S, 9}, {S, 14}, {S, 2}, {H, 3}};
    static const int seats[5] = {WEST, NORTH, EAST, SOUTH, EAST};
    for (int i = 0; i < 5; i++)
        g_prob_card_owners[cards[i].suit][cards[i].rank] = seats[i];
    prob_reset_play();
    for (int i = 0; i < 4; i++)
        play(cards[i]);
    play(cards[2]);  // already played
    play({D, 7});    // nobody holds it
    play(cards[4]);  // East won the trick and leads
    prob_set_robot_card_listener(nullptr);
    ASSERT_EQ(5u, g_told_robot.size());
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(cards[i].suit, g_told_robot[(size_t)i].suit) << "card " << i + 1;
        EXPECT_EQ(cards[i].rank, g_told_robot[(size_t)i].rank) << "card " << i + 1;
    }
}

// Every trick case for every leader: the card in each position wins once
// in notrump and once in trumps. Catches: a winner (or a rule of ruffing)
// that only holds for the leader or position the first test happens to
// use; the turn not passing clockwise to second, third and fourth hand; the
// trick counted for the wrong side; the winner not leading next.
TEST_F(Engine, EveryLeaderAndEveryWinningPosition)
{
    using namespace trick_cases;
    for (const TrickCase &c : kCases)
        for (int leader = 1; leader <= 4; leader++) {
            SCOPED_TRACE(testing::Message() << c.what << ", led by seat " << leader);
            SetUp();
            g_res_contract_strain = c.strain;
            for (int pos = 1; pos <= 4; pos++)
                g_prob_card_owners[c.cards[pos - 1].suit][c.cards[pos - 1].rank] = seat_at(leader, pos);
            prob_reset_play();
            g_prob_current_player = g_prob_seat_on_turn = leader;
            for (int pos = 1; pos <= 4; pos++) {
                play({c.cards[pos - 1].suit, c.cards[pos - 1].rank});
                if (pos < 4) {
                    EXPECT_EQ(seat_at(leader, pos + 1), g_prob_seat_on_turn) << "on turn after card " << pos;
                }
            }
            const int winner = seat_at(leader, c.winning_position);
            EXPECT_EQ(winner, g_prob_trick_winners[0]);
            EXPECT_EQ(leader, g_prob_trick_leaders[1]);
            EXPECT_EQ(winner, g_prob_trick_leaders[2]);
            EXPECT_EQ(winner, g_prob_seat_on_turn) << "the winner leads";
            EXPECT_EQ(north_south(winner) ? 1 : 0, g_res_ns_tricks);
            EXPECT_EQ(north_south(winner) ? 0 : 1, g_prob_ew_tricks);
        }
}

// East shows out of hearts at card 3 and again at card 7: the mark keeps
// the first. Catches: a mark overwritten by every discard (the defence
// would then think East could still have held the suit).
TEST_F(Engine, VoidMarksAreSetOnceAtTheFirstDiscard)
{
    deal(one_suit_each);
    g_res_contract_strain = 0;
    play({H, 14});   // West's ace holds: everybody else discards
    play({D, 2});
    play({C, 2});
    play({S, 2});
    EXPECT_EQ(WEST, g_prob_trick_winners[0]);
    EXPECT_EQ(2, g_prob_void_marks[NORTH][H]);
    EXPECT_EQ(3, g_prob_void_marks[EAST][H]);
    EXPECT_EQ(4, g_prob_void_marks[SOUTH][H]);
    EXPECT_EQ(0, g_prob_void_marks[WEST][H]);
    play({H, 13});
    play({D, 3});
    play({C, 3});
    play({S, 3});
    EXPECT_EQ(3, g_prob_void_marks[EAST][H]) << "the first discard stays";
    EXPECT_EQ(0, g_prob_void_marks[EAST][D]);
    EXPECT_EQ(2, g_prob_ew_tricks);
}

// 3NT needs nine tricks: made as the ninth North-South trick is gathered,
// beaten with East-West's fifth. Catches: the flags set a trick early or
// late, the beaten test off by one, and a verdict other than the word the
// result calls for.
TEST_F(Engine, MadeAndBeatenFlagsAndTheVerdict)
{
    struct Case {
        const char *what;
        int ns_before, ew_before, winner_seat;   // the seat holding the trick's ace
        int made, failed;
    } cases[] = {
        {"eighth NS trick: not yet", 7, 0, SOUTH, 0, 0},
        {"ninth NS trick: made", 8, 0, NORTH, 1, 0},
        {"fourth EW trick: still makeable", 5, 3, WEST, 0, 0},
        {"fifth EW trick: beaten", 4, 4, EAST, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        problem();
        g_deal_contract_tricks = 9;
        g_res_contract_strain = 0;
        // One trick in clubs at trick 10; the winner holds the ace.
        const int others[3] = {2, 3, 4};
        int k = 0;
        for (int seat = 1; seat <= 4; seat++)
            g_prob_card_owners[C][seat == c.winner_seat ? 14 : others[k++]] = seat;
        prob_reset_play();
        g_res_ns_tricks = c.ns_before;
        g_prob_ew_tricks = c.ew_before;
        g_prob_trick_number = 10;
        g_prob_current_player = g_prob_seat_on_turn = SOUTH;
        for (int seat = SOUTH, i = 0; i < 4; i++, seat = seat % 4 + 1) {
            g_decided_calls = g_computer_calls = 0;
            for (int r = 2; r <= 14; r++)
                if (g_prob_card_owners[C][r] == seat)
                    play({C, r});
        }
        EXPECT_EQ(11, g_prob_trick_number);
        EXPECT_EQ(c.made, g_prob_contract_made);
        EXPECT_EQ(c.failed, g_prob_line_failed);
        EXPECT_EQ(c.made || c.failed ? 1 : 0, g_decided_calls) << "the verdict follows at once";
        if (c.made || c.failed) {
            EXPECT_EQ(0, g_computer_calls) << "a decided deal is not played on";
        }
    }
    struct Verdict {
        int made, failed, text_pane, word;
    } verdicts[] = {
        {1, 0, 0, DEAL_VERDICT_CORRECT},
        {0, 1, 0, DEAL_VERDICT_INCORRECT},
        {0, 1, 1, DEAL_VERDICT_INCORRECT},
        {1, 0, 1, DEAL_VERDICT_INCOMPLETE},
        {0, 0, 0, DEAL_VERDICT_INCOMPLETE},
    };
    for (const Verdict &v : verdicts) {
        g_prob_contract_made = v.made;
        g_prob_line_failed = v.failed;
        EXPECT_EQ(v.word, prob_deal_verdict(v.text_pane)) << v.made << v.failed << v.text_pane;
    }
    EXPECT_STREQ("Correct", deal_verdict_word(DEAL_VERDICT_CORRECT, 3));
    EXPECT_STREQ("Incorrect", deal_verdict_word(DEAL_VERDICT_INCORRECT, 3));
}

// Every contract level, a trick won by each seat, with the count one trick
// short of the threshold and at it: made when North-South's tricks reach
// the tricks needed, beaten when East-West's pass 13 less the tricks
// needed. Catches: a threshold one off at some level (a grand slam beaten
// only at the second trick, a one-level contract made a trick early), a
// trick of one seat of a side counted for the other side.
TEST_F(Engine, MadeAndBeatenAtTheThresholdOfEveryLevel)
{
    for (int needed = 7; needed <= 13; needed++)
        for (int winner = 1; winner <= 4; winner++)
            for (int at_threshold = 0; at_threshold <= 1; at_threshold++) {
                const bool ns = winner == SOUTH || winner == NORTH;
                const int before = (ns ? needed : 14 - needed) - (at_threshold ? 1 : 2);
                if (before < 0)
                    continue;   // no trick before the first
                SCOPED_TRACE(testing::Message() << "needed " << needed << ", won by " << winner << ", "
                                                << before << " tricks before");
                SetUp();
                problem();
                g_deal_contract_tricks = needed;
                g_res_contract_strain = 0;
                const int others[3] = {2, 3, 4};
                int k = 0;
                for (int seat = 1; seat <= 4; seat++)
                    g_prob_card_owners[C][seat == winner ? 14 : others[k++]] = seat;
                prob_reset_play();
                g_res_ns_tricks = ns ? before : 0;
                g_prob_ew_tricks = ns ? 0 : before;
                g_prob_trick_number = before + 1;
                g_prob_current_player = g_prob_seat_on_turn = SOUTH;
                for (int seat = SOUTH, i = 0; i < 4; i++, seat = seat % 4 + 1)
                    for (int r = 2; r <= 14; r++)
                        if (g_prob_card_owners[C][r] == seat)
                            play({C, r});
                EXPECT_EQ(ns && at_threshold ? 1 : 0, g_prob_contract_made);
                EXPECT_EQ(!ns && at_threshold ? 1 : 0, g_prob_line_failed);
            }
}

// Catches: the entry suit not the suit led while the player can follow, a
// void player stuck on the suit led, and the cyclic search starting
// anywhere but the player's last suit.
TEST_F(Engine, EntrySuitFollowsTheLeadElseTheLastSuitOn)
{
    // South: spade ace, heart two, diamond two; West: spade two, club two.
    g_prob_card_owners[S][14] = SOUTH;
    g_prob_card_owners[H][2] = SOUTH;
    g_prob_card_owners[D][2] = SOUTH;
    g_prob_card_owners[S][2] = WEST;
    g_prob_card_owners[C][2] = WEST;
    prob_reset_play();
    struct Case {
        const char *what;
        int led, last, suit;
    } cases[] = {
        {"leading from the last suit", 0, H, H},
        {"leading: no clubs, round to spades", 0, C, S},
        {"following suit", S, C, S},
        {"void in the suit led: from the last suit on", C, D, D},
        {"void in the suit led, no clubs: round to spades", C, C, S},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_prob_current_player = SOUTH;
        g_prob_trick_number = 1;
        g_prob_trick_position = c.led ? 2 : 1;
        g_deal_play_record[1][1] = PlayedCard{WEST, 2, c.led, WEST, 2, c.led, 0};
        g_prob_last_entry_suit[SOUTH] = c.last;
        prob_choose_entry_suit();
        EXPECT_EQ(c.suit, g_tbl_card_suit);
        EXPECT_EQ(15, g_tbl_card_rank);
    }
    // The lowest and highest of the entry suit are played.
    g_prob_trick_position = 1;
    g_prob_current_player = g_prob_seat_on_turn = WEST;
    g_tbl_card_suit = S;
    g_tbl_card_rank = 15;
    prob_play_lowest_in_suit();
    EXPECT_EQ(-WEST, g_prob_card_owners[S][2]);
    g_tbl_card_suit = 0;
    g_prob_current_player = SOUTH;
    prob_play_highest_in_suit();   // South follows with the spade ace
    EXPECT_EQ(-SOUTH, g_prob_card_owners[S][14]);
}

// A small problem: South holds the spades (4S), West the hearts, North the
// diamonds, East the clubs. The script: West leads the heart ace, North
// plays a diamond, East the club three, South ruffs with the spade two,
// where the script ends (kind 1) and the program defends alone.
PlayNode *node(PlayNode *parent, int seat, Card c, int kind = 0)
{
    return prob_test_node(parent, seat, c.suit, c.rank, kind);
}

class Problem : public Engine {
protected:
    PlayNode *root = nullptr, *north = nullptr, *east = nullptr, *ruff = nullptr;
    void SetUp() override
    {
        Engine::SetUp();
        root = node(nullptr, WEST, {H, 14});
        north = node(root, NORTH, {D, 2});
        node(root, NORTH, {D, 14});   // a second scripted answer
        east = node(north, EAST, {C, 3});
        ruff = node(east, SOUTH, {S, 2}, 1);
        g_prob_play_tree = root;
        deal(one_suit_each);
        problem();
    }
    // The play beyond the script grows the tree by a node per card when
    // the defence has not added one itself.
    void grow()
    {
        const int number = (g_prob_trick_number - 1) * 4 + g_prob_trick_position - 1;
        PlayNode *cursor = g_prob_tree_cursor;
        if (!cursor || cursor->depth >= number)
            return;
        const PlayedCard &c = g_deal_play_record[(number - 1) / 4 + 1][(number - 1) % 4 + 1];
        PlayNode *n = node(cursor, c.seat, {c.suit, c.rank}, g_prob_defence_state);
        g_prob_tree_cursor = n;
        g_prob_tree_step = -1;
    }
    void user(Card c)
    {
        play(c);
        grow();
        while (g_computer_calls > 0) {
            g_computer_calls = 0;
            prob_computer_play();
            grow();
        }
    }
};

// Catches: the program not asked to lead, the user's card not followed
// along the tree, the script's end not switching the defence to its own
// play, and North played by the program.
TEST_F(Problem, TheProgramLeadsAndAnswersAlongTheScript)
{
    EXPECT_EQ(WEST, g_prob_seat_on_turn);
    prob_computer_play();
    EXPECT_EQ(-WEST, g_prob_card_owners[H][14]) << "the scripted lead";
    EXPECT_EQ(NORTH, g_prob_seat_on_turn);
    EXPECT_EQ(0, g_computer_calls) << "North is the user's";
    EXPECT_EQ(-1, tbl_hand_visible(NORTH));
    prob_computer_play();
    EXPECT_EQ(2, g_prob_trick_position) << "the program never plays North";
    user({D, 2});
    EXPECT_EQ(-EAST, g_prob_card_owners[C][3]) << "East's scripted card";
    EXPECT_EQ(east, g_prob_tree_cursor);
    EXPECT_EQ(SOUTH, g_prob_seat_on_turn);
    EXPECT_EQ(0, g_prob_defence_state);
    user({S, 2});
    EXPECT_EQ(1, g_prob_defence_state) << "the script ended at a kind 1 leaf";
    EXPECT_EQ(4, g_prob_branch_depth);
    EXPECT_EQ(ruff, g_prob_tree_cursor);
    EXPECT_EQ(SOUTH, g_prob_trick_winners[0]);
    EXPECT_EQ(SOUTH, g_prob_seat_on_turn) << "the ruff wins; South leads";
    user({S, 3});
    EXPECT_EQ(NORTH, g_prob_seat_on_turn) << "West discarded on its own";
    EXPECT_EQ(0, g_prob_void_marks[WEST][H]);
    EXPECT_EQ(6, g_prob_void_marks[WEST][S]);
}

// Every position where the user is on turn is recorded; taking back from
// each later one returns to it exactly, the program's cards after the
// user's card going too. Beyond the script the nodes the play added are
// freed (ASan in the native build) and the scripted tree stays.
TEST_F(Problem, UndoReturnsToEveryEarlierPositionOfTheUser)
{
    prob_computer_play();
    std::vector<PlayState> states = {PlayState::now()};
    const Card line[] = {{D, 2}, {S, 2}, {S, 3}, {D, 3}, {S, 4}, {D, 4}, {S, 5}, {D, 5}, {S, 6}, {D, 6}};
    for (const Card &c : line) {
        user(c);
        states.push_back(PlayState::now());
    }
    ASSERT_EQ(6, g_prob_trick_number);   // the ruff, then four spade tricks
    // From trick 2 on the search finds South's spades winning every trick
    // whatever the defence does: the defence is in its rules-and-heuristic
    // state, and with no trick for East-West it never searches again.
    ASSERT_EQ(2, g_prob_defence_state);
    ASSERT_GE(ruff->last_child, 0) << "the play grew the tree";
    ASSERT_TRUE(g_prob_tree_cursor);
    const int last_depth = g_prob_tree_cursor->depth;
    for (size_t i = states.size() - 1; i > 0; i--) {
        SCOPED_TRACE("back to position " + std::to_string(i - 1));
        prob_undo_card();
        EXPECT_TRUE(same(states[i - 1], PlayState::now()));
        EXPECT_EQ(0, g_computer_calls) << "the user is on turn again";
    }
    EXPECT_EQ(-1, ruff->last_child) << "the nodes added beyond the script are freed";
    EXPECT_EQ(1, root->last_child) << "the script is kept";
    EXPECT_EQ(0, east->last_child);
    // Replayed, the program answers as before.
    for (const Card &c : line)
        user(c);
    PlayState replayed = PlayState::now(), first = states.back();
    ASSERT_TRUE(replayed.cursor);
    EXPECT_EQ(last_depth, replayed.cursor->depth);
    first.cursor = replayed.cursor = nullptr;   // the grown nodes are new ones
    EXPECT_TRUE(same(first, replayed));
}

// Taking back a card of a trick the user led takes back the program's
// cards after it as well: the user is on turn with the same cards.
TEST_F(Problem, UndoAfterTheProgramsCardsOfAUserLedTrick)
{
    prob_computer_play();
    user({D, 2});
    user({S, 2});   // South wins and leads
    const PlayState before = PlayState::now();
    user({S, 9});   // West discards; North (dummy) on turn
    user({D, 9});   // East discards; South's trick; South leads
    ASSERT_EQ(3, g_prob_trick_number);
    ASSERT_EQ(SOUTH, g_prob_seat_on_turn);
    const PlayedCard easts = g_deal_play_record[2][4];
    ASSERT_EQ(EAST, easts.seat);
    prob_undo_card();   // East's discard goes, then North's card
    EXPECT_EQ(NORTH, g_prob_seat_on_turn);
    EXPECT_EQ(2, g_prob_trick_number);
    EXPECT_EQ(3, g_prob_trick_position);
    EXPECT_EQ(NORTH, g_prob_card_owners[D][9]);
    EXPECT_EQ(EAST, g_prob_card_owners[easts.suit][easts.rank]) << "East's card is back in its hand";
    prob_undo_card();
    EXPECT_TRUE(same(before, PlayState::now()));
}

// A plan-list entry the defence used for West's discard is free again once
// the card is taken back; entries used for other cards stay used. Catches:
// a discard the defence could never choose again after an undo.
TEST_F(Problem, UndoFreesThePlanListEntryUsedForTheCard)
{
    prob_computer_play();
    user({D, 2});
    user({S, 2});
    user({S, 3});                        // West discards a heart
    const PlayedCard discard = g_deal_play_record[2][2];
    ASSERT_EQ(WEST, discard.seat);
    ASSERT_EQ(H, discard.suit);
    const int two = H * 20 + discard.rank, three = H * 20 + (discard.rank == 3 ? 4 : 3);
    g_prob_plan_lists[0][1] = two + 100;       // used, a fixed card
    g_prob_plan_lists[1][4] = -two - 100;      // used, a card that may move
    g_prob_plan_lists[0][2] = three + 100;     // used for another card
    g_prob_plan_lists[1][5] = -three - 100;
    prob_undo_card();
    EXPECT_EQ(two, g_prob_plan_lists[0][1]);
    EXPECT_EQ(-two, g_prob_plan_lists[1][4]);
    EXPECT_EQ(three + 100, g_prob_plan_lists[0][2]);
    EXPECT_EQ(-three - 100, g_prob_plan_lists[1][5]);
}

// Back at the opening lead with only declarer's side face up, dummy's hand
// is turned down again; the lead made anew turns it up. Catches: dummy left
// face up before the lead, or never shown again.
TEST_F(Engine, TakingBackTheOpeningLeadTurnsDummyDown)
{
    deal(one_suit_each);
    tbl_set_hand_visible(WEST, 1);
    tbl_set_hand_visible(EAST, 1);
    tbl_set_hand_visible(NORTH, 1);
    g_prob_current_player = g_prob_seat_on_turn = WEST;
    play({H, 14});
    ASSERT_EQ(-1, tbl_hand_visible(NORTH));
    prob_undo_card();
    EXPECT_EQ(1, tbl_hand_visible(NORTH));
    EXPECT_EQ(WEST, g_prob_seat_on_turn);
    EXPECT_EQ(WEST, g_prob_card_owners[H][14]);
    play({H, 13});
    EXPECT_EQ(NORTH, g_prob_dummy_seat);
    EXPECT_EQ(-1, tbl_hand_visible(NORTH));
}

// West wins trick 2 with the diamond ace and leads again: two program
// cards in a row along the script. West holds the hearts but the king and
// the diamond ace; North the diamonds but the ace, and the heart king.
int west_wins_trick_two(int suit, int rank)
{
    if (suit == H && rank == 13)
        return NORTH;
    if (suit == D && rank == 14)
        return WEST;
    return one_suit_each(suit, rank);
}

// Catches: the program's second card in a row taken from the node of the
// card it has just played (an already played card, so it plays some other
// card) in place of the script's next card.
TEST_F(Engine, TheScriptGoesOnWhenTheProgramPlaysTwiceInARow)
{
    deal(west_wins_trick_two);
    g_res_contract_strain = 0;
    g_deal_contract_tricks = 7;
    // W H2, N HK, E C2, S S2 | N D2, E C3, S S3, W DA | W HA, N D3 (kind 1).
    PlayNode *root = node(nullptr, WEST, {H, 2});
    PlayNode *at = root;
    const struct {
        int seat;
        Card card;
    } script[] = {{NORTH, {H, 13}}, {EAST, {C, 2}}, {SOUTH, {S, 2}}, {NORTH, {D, 2}},
                  {EAST, {C, 3}},   {SOUTH, {S, 3}}, {WEST, {D, 14}}, {WEST, {H, 14}}};
    for (const auto &step : script)
        at = node(at, step.seat, step.card);
    PlayNode *ace = at;
    node(at, NORTH, {D, 3}, 1);
    for (PlayNode *n = ace; n; n = n->parent)
        prob_copy_west_cards(n);
    prob_copy_west_cards(ace->children[0]);
    g_prob_play_tree = root;
    problem();
    auto user = [&](Card c) {
        play(c);
        answer();
    };
    prob_computer_play();
    ASSERT_EQ(-WEST, g_prob_card_owners[H][2]);
    user({H, 13});
    user({S, 2});
    EXPECT_EQ(NORTH, g_prob_trick_winners[0]);
    user({D, 2});
    user({S, 3});   // West's diamond ace takes the trick; West leads on
    EXPECT_EQ(-WEST, g_prob_card_owners[D][14]);
    EXPECT_EQ(WEST, g_prob_trick_winners[1]);
    EXPECT_EQ(-WEST, g_prob_card_owners[H][14]) << "the script's heart ace";
    EXPECT_EQ(WEST, g_prob_card_owners[H][3]);
    EXPECT_EQ(ace, g_prob_tree_cursor);
    EXPECT_EQ(0, g_prob_defence_state);
    EXPECT_EQ(NORTH, g_prob_seat_on_turn);
}

// The restart takes every card back: the script stays, the nodes the play
// grew beyond it go (ASan), and the program is not asked to play meanwhile.
TEST_F(Problem, TakingBackAllKeepsTheScriptOnly)
{
    prob_computer_play();
    const Card line[] = {{D, 2}, {S, 2}, {S, 3}, {D, 3}, {S, 4}};
    for (const Card &c : line)
        user(c);
    ASSERT_GE(ruff->last_child, 0);
    g_computer_calls = 0;
    prob_take_back_all();
    EXPECT_EQ(1, g_prob_trick_number);
    EXPECT_EQ(1, g_prob_trick_position);
    EXPECT_EQ(0, g_computer_calls);
    EXPECT_EQ(-1, ruff->last_child);
    EXPECT_EQ(1, root->last_child);
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            EXPECT_GT(g_prob_card_owners[suit][rank], 0) << suit << "/" << rank;
    prob_reset_play();
    EXPECT_EQ(root, g_prob_tree_cursor);
    EXPECT_EQ(WEST, g_prob_seat_on_turn);
    prob_computer_play();
    EXPECT_EQ(-WEST, g_prob_card_owners[H][14]) << "the scripted lead again";
}

// ---- undo of calls ----

enum { P = 1, X = 2, XX = 3 };
int bid(int level, char strain)
{
    const char *order = "NSHDC";
    return level * 10 + (int)(strchr(order, strain) - order);
}

struct AuctionState {
    int phase, doubling, last_level, last_strain, last_bidder, round, seat, on_turn;
    AuctionCell cells[DEAL_AUCTION_ROUNDS][5];

    static AuctionState now()
    {
        AuctionState s;
        memset(&s, 0, sizeof s);
        s.phase = g_deal_phase;
        s.doubling = g_res_contract_doubling;
        s.last_level = g_tbl_last_bid_level;
        s.last_strain = g_tbl_last_bid_strain;
        s.last_bidder = g_deal_last_bidder;
        s.round = g_deal_auction_round;
        s.seat = g_deal_auction_seat;
        s.on_turn = g_prob_seat_on_turn;
        memcpy(s.cells, g_deal_auction_grid, sizeof s.cells);
        return s;
    }
    bool operator==(const AuctionState &o) const { return memcmp(this, &o, sizeof o) == 0; }
};

std::ostream &operator<<(std::ostream &out, const AuctionState &s)
{
    out << "phase " << s.phase << " doubling " << s.doubling << " last bid " << s.last_level << "/"
        << s.last_strain << " by " << s.last_bidder << " cursor " << s.round << "/" << s.seat << " turn "
        << s.on_turn << " cells";
    for (int r = 1; r < DEAL_AUCTION_ROUNDS; r++)
        for (int c = 1; c <= 4; c++)
            if (s.cells[r][c].level || s.cells[r][c].kind)
                out << " " << r << "/" << c << "=" << s.cells[r][c].level << "." << s.cells[r][c].kind;
    return out;
}

void enter_calls(const std::vector<int> &calls, int dealer)
{
    lin_reset_deal_state(dealer);
    g_tbl_calls_total = (int)calls.size();
    for (size_t i = 0; i < calls.size(); i++)
        g_tbl_auction_record[i] = calls[i];
    g_tbl_calls_done = 0;
    g_prob_play_count = 1;
    g_deal_played_count = 0;
    for (size_t i = 0; i < calls.size(); i++)
        tbl_play_next_event();
}

// Catches: the phase, doubling, last bid or its bidder left as they were
// after the call taken back (a doubled contract that stays doubled, an
// auction that stays over), and the cursor stepping before the dealer.
TEST(UndoCalls, EachUndoEqualsTheAuctionUpToThatCall)
{
    LinHost host{};
    lin_set_host(&host);
    g_trainer_document_mode = 0;
    g_tbl_auction_rows_shown = 4;
    const std::vector<std::vector<int>> auctions = {
        {P, P, P, P},
        {bid(1, 'C'), X, P, P, XX, P, P, P},
        {bid(2, 'S'), P, bid(4, 'S'), X, P, P, P},
        {P, bid(1, 'N'), P, bid(3, 'N'), P, P, P},
        {bid(1, 'H'), X, bid(2, 'H'), P, P, X, XX, P, P, P},
    };
    for (int dealer = 1; dealer <= 4; dealer++)
        for (const std::vector<int> &calls : auctions) {
            std::string trace = "dealer " + std::to_string(dealer) + ":";
            for (int c : calls)
                trace += " " + std::to_string(c);
            SCOPED_TRACE(trace);
            std::vector<AuctionState> prefix;
            for (size_t n = 0; n <= calls.size(); n++) {
                enter_calls(std::vector<int>(calls.begin(), calls.begin() + n), dealer);
                prefix.push_back(AuctionState::now());
            }
            enter_calls(calls, dealer);
            for (size_t n = calls.size(); n > 0; n--) {
                g_tbl_bidbox_open = 1;
                prob_undo_call();
                EXPECT_EQ(prefix[n - 1], AuctionState::now()) << "after taking back call " << n;
                EXPECT_EQ(0, g_tbl_bidbox_open) << "the box is closed until the next call is asked for";
            }
            // Nothing more to take back: the cursor stays at the dealer's cell.
            const AuctionState start = AuctionState::now();
            prob_undo_call();
            EXPECT_EQ(start, AuctionState::now());
            EXPECT_EQ(1, g_deal_auction_round);
            EXPECT_EQ(g_deal_auction_start_seat, g_deal_auction_seat);
        }
    lin_set_host(nullptr);
}

} // namespace
