// The client's side of the line protocol with the local robot program:
// the lines it writes and the answers it reads, byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bidding/robot_engine_rules.h"

namespace {

// South AK3.QJT98.72.765 and the other three hands of one deal.
void deal(RobotTableView &v)
{
    const char *hands[5] = {"", "AK3.QJT98.72.765", "QJT2.A2.KQJ3.AK2", "987.K7.AT98.QJT9", "654.6543.654.843"};
    for (int seat = 1; seat <= 4; seat++) {
        int suit = 1;
        for (const char *p = hands[seat]; *p; p++) {
            if (*p == '.') {
                suit++;
                continue;
            }
            const int rank = (int)(strchr("  23456789TJQKA", *p) - "  23456789TJQKA");
            v.owners[suit][rank] = seat;
        }
    }
}

} // namespace

// Hand lines from the owner table, ace down, the ten as T, played cards
// (negative owners) still counted, a void empty. Catches a ten written
// "10", the played cards dropped, suits out of order.
TEST(RobotLink, HandLines)
{
    RobotTableView v;
    deal(v);
    v.owners[2][10] = -1; // South's heart ten played
    EXPECT_EQ("AK3.QJT98.72.765", robot_hand_line(v.owners, 1));
    int empty[5][15] = {};
    empty[1][14] = 2;
    EXPECT_EQ("A...", robot_hand_line(empty, 2));
}

// Appended lines: calls upper-case with CR LF, notrump N (strain 5 or 0),
// cards from " SHDC", advice "m" before and "p" after, claims "X%i".
// Catches lower-case or missing CR, a ten written "10", a pass written "p".
TEST(RobotLink, AppendedLines)
{
    struct Case {
        std::string got, want;
    } cases[] = {
        {robot_call_line(1, 1), "1S\r\n"},   {robot_call_line(3, 5), "3N\r\n"},
        {robot_call_line(3, 0), "3N\r\n"},   {robot_call_line(0, 1), "P\r\n"},
        {robot_call_line(0, 2), "X\r\n"},    {robot_call_line(0, 3), "XX\r\n"},
        {robot_call_line(0, 4), ""},         {robot_call_line(8, 1), ""},
        {robot_card_line(2, 10, 0), "HT\r\n"}, {robot_card_line(4, 14, 1), "mCA\r\np\r\n"},
        {robot_card_line(5, 2, 0), ""},      {robot_claim_line(9), "X9\r\n"},
        {robot_claim_line(14), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.want, c.got);
}

// The input of a full run: four hand lines, dealer, vulnerability with
// '+' once calls were made, every call but the latest with '+', lower-case
// strains and "NT"; then the play with '+' but for the latest card and the
// dummy's hand after the opening lead when the dummy is not the robot's.
// Catches the latest line marked as history (the robot would never
// answer), a dummy line missing, and seats counted that are not robots.
TEST(RobotLink, ComposedInputOfAFullRun)
{
    RobotTableView v;
    deal(v);
    v.dealer = 3;
    v.vul_ns = 1;
    v.robot_seat[2] = v.robot_seat[3] = v.robot_seat[4] = 1;
    RobotRunPlan plan;
    // Nothing called yet, North (a robot) deals.
    v.seat_on_turn = 3;
    ASSERT_TRUE(robot_compose_input(v, 0, plan));
    EXPECT_EQ("AK3.QJT98.72.765\r\nQJT2.A2.KQJ3.AK2\r\n987.K7.AT98.QJT9\r\n654.6543.654.843\r\nn\r\nn \r\n",
              plan.input);
    EXPECT_EQ(3, plan.counted);
    EXPECT_EQ(0, plan.engine_seats[1]);
    EXPECT_EQ(" -H -W -N -E -C -I -T 70", robot_command_tail(v, 0, plan));

    // North 1NT, East pass, South 3NT, West, North, East pass; West leads
    // the spade queen, North (dummy... here South declares) plays.
    const int levels[] = {1, 0, 3, 0, 0, 0}, kinds[] = {5, 1, 5, 1, 1, 1};
    v.call_count = 6;
    for (int i = 0; i < 6; i++) {
        v.call_level[i] = levels[i];
        v.call_kind[i] = kinds[i];
    }
    v.declarer = 1;
    v.dummy = 3;
    ASSERT_TRUE(robot_compose_input(v, 0, plan));
    EXPECT_NE(std::string::npos, plan.input.find("n+\r\n+1NT\r\n+p\r\n+3NT\r\n+p\r\n+p\r\np\r\n")) << plan.input;
    v.play_suit[1][1] = 1;
    v.play_rank[1][1] = 12;
    v.play_seat[1][1] = 2;
    v.play_suit[1][2] = 1;
    v.play_rank[1][2] = 7;
    v.play_seat[1][2] = 3;
    v.trick_position = 3;
    v.seat_on_turn = 4;
    ASSERT_TRUE(robot_compose_input(v, 0, plan));
    // The last call is history now; North is a robot: no dummy line.
    EXPECT_NE(std::string::npos, plan.input.find("+p\r\n+p\r\n+p\r\n+sQ\r\ns7\r\n")) << plan.input;
    EXPECT_EQ(plan.input.size(), plan.input.find("s7\r\n") + 4);
    // With North a person the dummy line follows the lead.
    v.robot_seat[3] = 0;
    ASSERT_TRUE(robot_compose_input(v, 0, plan));
    EXPECT_NE(std::string::npos, plan.input.find("+sQ\r\n987.K7.AT98.QJT9\r\ns7\r\n")) << plan.input;
}

// A run at a table without robots ends at once; a single-seat run writes
// only the acting seat, the declarer for the dummy after the lead.
// Catches a robot program started with nothing to do, and a hint asked for
// the dummy's own hand.
TEST(RobotLink, NoRobotSeatAndSingleSeatRuns)
{
    RobotTableView v;
    deal(v);
    v.seat_on_turn = 1;
    RobotRunPlan plan;
    EXPECT_FALSE(robot_compose_input(v, 0, plan));
    v.declarer = 2;
    v.dummy = 4;
    v.seat_on_turn = 4;
    v.trick_position = 2;
    v.play_suit[1][1] = 1;
    v.play_rank[1][1] = 2;
    v.play_seat[1][1] = 3;
    v.advice_speed = 100;
    ASSERT_TRUE(robot_compose_input(v, 1, plan));
    EXPECT_EQ(2, plan.acting_seat);
    EXPECT_EQ(0u, plan.input.find("QJT2.A2.KQJ3.AK2\r\ns\r\n"));
    EXPECT_EQ(" -W -C -I -T 160", robot_command_tail(v, 1, plan));
}

// Answers: "I play" characters 8 and 9, "I bid" 7 and 8, the hint texts,
// the ten "10", XX a redouble not a double, 1N read as 1NT, the meaning 18
// characters after the token and dropped when it reads "no suitab...".
TEST(RobotLink, Answers)
{
    RobotAnswer a;
    robot_parse_answer("I play ST\r\nEnter", a);
    EXPECT_EQ(1, a.kind);
    EXPECT_EQ(1, a.suit);
    EXPECT_EQ(10, a.rank);
    EXPECT_EQ("tovo plays the !S10", a.hint);
    EXPECT_EQ("I play ST", a.cut);
    robot_parse_answer("I play h4", a);
    EXPECT_EQ("tovo plays the !H4", a.hint);
    robot_parse_answer("I play Z4", a);
    EXPECT_EQ(0, a.kind);

    robot_parse_answer("I bid 1N\r\nThat bid shows: 15-17 HCP, balanced\r\nEnter", a);
    EXPECT_EQ(2, a.kind);
    EXPECT_EQ(1, a.level);
    EXPECT_EQ(5, a.strain);
    EXPECT_EQ("tovo bids 1NT", a.hint);
    EXPECT_STREQ("15-17 HCP, balanced", a.explanation);
    EXPECT_EQ("I bid 1N", a.cut);
    robot_parse_answer("I bid XX\r\nThat bid shows: !Strength\r\n", a);
    EXPECT_EQ(3, a.call_kind);
    EXPECT_EQ("tovo bids redouble", a.hint);
    EXPECT_STREQ("Strength", a.explanation);
    robot_parse_answer("I bid X\r\nThat bid shows: Take-out\r\n", a);
    EXPECT_EQ(2, a.call_kind);
    EXPECT_STREQ("Take-out", a.explanation);
    robot_parse_answer("I bid P\r\nThat bid shows: NO SUITABLE explanation\r\n", a);
    EXPECT_EQ(1, a.call_kind);
    EXPECT_STREQ("", a.explanation);
    const std::string long_meaning = "I bid 4H\r\nThat bid shows: " + std::string(120, 'y');
    robot_parse_answer(long_meaning.c_str(), a);
    EXPECT_EQ(80u, strlen(a.explanation)); // bounded to 80
    robot_parse_answer("I bid 8S", a);
    EXPECT_EQ(0, a.kind);
    robot_parse_answer("I bid", a); // cut short: nothing read past the end
    EXPECT_EQ(0, a.kind);
}

// Claim verdicts and block explanations.
TEST(RobotLink, ClaimVerdictsAndExplanations)
{
    EXPECT_EQ(1, robot_claim_verdict("Claim accepted\r\n"));
    EXPECT_EQ(0, robot_claim_verdict("Claim declined\r\n"));
    EXPECT_EQ(0, robot_claim_verdict("Claim rejected\r\n"));
    EXPECT_EQ(-1, robot_claim_verdict("Enter"));
    char text[200];
    EXPECT_TRUE(robot_block_explanation("That bid shows: 6-9 HCP\r\nI bid P", text, sizeof text));
    EXPECT_STREQ("6-9 HCP", text);
    EXPECT_FALSE(robot_block_explanation("That bid shows: No suitable explanation\r\n", text, sizeof text));
    EXPECT_FALSE(robot_block_explanation("short", text, sizeof text));
}

// An answer is taken only when it fits the table as it stands: the deal
// above, South declaring (North dummy), West on lead. Catches a pass
// taken in the middle of the play, a card taken for a seat that does not
// hold it (a robot told another deal), a revoke taken, a card taken during
// the auction or with nobody on turn.
TEST(RobotLink, AnswersAreTakenOnlyWhenTheyFitTheTable)
{
    RobotTableView play;
    deal(play);
    play.auction_over = 1;
    play.declarer = 1;
    play.dummy = 3;
    play.seat_on_turn = 2; // West leads
    auto with = [](int suit, int rank) {
        RobotAnswer a;
        a.kind = 1;
        a.suit = suit;
        a.rank = rank;
        return a;
    };
    RobotAnswer pass;
    pass.kind = 2;
    pass.call_kind = 1;

    EXPECT_TRUE(robot_answer_fits(play, with(1, 12)));  // West's SQ
    EXPECT_FALSE(robot_answer_fits(play, with(1, 14))); // South's SA
    EXPECT_FALSE(robot_answer_fits(play, with(2, 6)));  // East's H6
    EXPECT_FALSE(robot_answer_fits(play, pass));        // a call in the play
    EXPECT_FALSE(robot_answer_fits(play, with(0, 12))); // no such card

    // West led the SQ; North (dummy, on turn for the declarer) holds
    // spades and must follow; East, void of nothing, must follow too.
    RobotTableView follow = play;
    follow.owners[1][12] = -2;
    follow.play_suit[1][1] = 1;
    follow.play_rank[1][1] = 12;
    follow.play_seat[1][1] = 2;
    follow.trick_position = 2;
    follow.seat_on_turn = 3;
    EXPECT_TRUE(robot_answer_fits(follow, with(1, 9)));  // North's S9
    EXPECT_FALSE(robot_answer_fits(follow, with(2, 13))); // North's HK: a revoke
    // North void in spades: any card of his.
    for (int rank : {9, 8, 7})
        follow.owners[1][rank] = 4;
    EXPECT_TRUE(robot_answer_fits(follow, with(2, 13)));
    // After the fourth card (position 5) the winner leads what he likes.
    follow.trick_position = 5;
    follow.seat_on_turn = 4;
    EXPECT_TRUE(robot_answer_fits(follow, with(4, 8)));

    RobotTableView auction;
    deal(auction);
    auction.seat_on_turn = 2;
    EXPECT_TRUE(robot_answer_fits(auction, pass));
    EXPECT_FALSE(robot_answer_fits(auction, with(1, 12))); // a card in the auction
    auction.seat_on_turn = 0;
    EXPECT_FALSE(robot_answer_fits(auction, pass)); // nobody on turn
    // Passed out: the auction is over, with no declarer and no play.
    RobotTableView passed = auction;
    passed.auction_over = 1;
    passed.seat_on_turn = 2;
    EXPECT_FALSE(robot_answer_fits(passed, pass));
    EXPECT_FALSE(robot_answer_fits(passed, with(1, 12)));
}
