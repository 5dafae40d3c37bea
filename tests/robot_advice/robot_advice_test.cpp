// The robot asked what the user's possible calls would show: the calls the
// client asks about in turn, the lines that ask, the meaning read from an
// answer, and the practice robot's answers to such a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/robot_advice_rules.h"
#include "bidding/robot_play_advice_rules.h"
#include "robot_brain.h"

namespace {

std::string name(const RobotCandidate &c)
{
    if (c.level >= 1)
        return std::to_string(c.level) + "NSHDC"[c.kind];
    return c.kind == 1 ? "P" : c.kind == 2 ? "X" : "XX";
}

std::vector<std::string> walk(RobotCandidate c, const RobotCallRights &r)
{
    std::vector<std::string> out{name(c)};
    while (robot_next_candidate(c, r) && out.size() < 60)
        out.push_back(name(c));
    return out;
}

// South deals; calls in the view's numbering (strain 1..5 S H D C N).
RobotTableView table(std::vector<std::pair<int, int>> calls)
{
    RobotTableView v;
    v.dealer = 1;
    v.own_seat = 1;
    for (auto [level, kind] : calls) {
        v.call_level[v.call_count] = level;
        v.call_kind[v.call_count] = kind;
        v.call_count++;
    }
    v.seat_on_turn = (v.call_count % 4) + 1;
    return v;
}

} // namespace

// Catches: a strain skipped or repeated, the level not rising after
// notrump, the other calls offered against the auction's rights, a walk
// that does not end.
TEST(RobotMeanings, CandidatesWalkUpFromTheLowestCall)
{
    const std::vector<std::string> all = walk({1, 4}, {});
    ASSERT_EQ(36u, all.size()) << "35 bids and the pass";
    EXPECT_EQ((std::vector<std::string>{"1C", "1D", "1H", "1S", "1N", "2C"}),
              std::vector<std::string>(all.begin(), all.begin() + 6));
    EXPECT_EQ("7N", all[34]);
    EXPECT_EQ("P", all[35]);

    RobotCallRights doubling;
    doubling.can_double = 1;
    EXPECT_EQ((std::vector<std::string>{"7S", "7N", "P", "X"}), walk({7, 1}, doubling));
    RobotCallRights redoubling;
    redoubling.can_redouble = 1;
    EXPECT_EQ((std::vector<std::string>{"7N", "P", "XX"}), walk({7, 0}, redoubling));
    RobotCallRights two_passes;
    two_passes.pass_count_two = 1;
    EXPECT_EQ((std::vector<std::string>{"7N"}), walk({7, 0}, two_passes)) << "no pass, no double: the end";
    two_passes.can_double = 1;
    EXPECT_EQ((std::vector<std::string>{"7N", "X"}), walk({7, 0}, two_passes));
    EXPECT_EQ((std::vector<std::string>{"X"}), walk({0, 2}, doubling)) << "a double is the last";
    EXPECT_EQ((std::vector<std::string>{"XX"}), walk({0, 3}, redoubling));
}

// Catches: a double offered over the own side's bid or over a doubled bid,
// a redouble of the opponents' double missed, the pass count misread.
TEST(RobotMeanings, RightsFromTheAuction)
{
    const struct {
        std::vector<std::pair<int, int>> calls;
        int two, dbl, rdbl;
    } cases[] = {
        {{}, 0, 0, 0},
        {{{1, 1}}, 0, 1, 0},                          // S 1S, West may double
        {{{1, 1}, {0, 1}}, 0, 0, 0},                  // North: own side's bid
        {{{1, 1}, {0, 2}}, 0, 0, 1},                  // North redoubles West's double
        {{{1, 1}, {0, 2}, {0, 3}}, 0, 0, 0},          // East: redoubled, nothing
        {{{1, 1}, {0, 1}, {0, 1}}, 1, 1, 0},          // East after two passes
        {{{0, 1}, {0, 1}}, 0, 0, 0},                  // no bid yet: passes do not count
        {{{1, 5}, {0, 2}, {0, 1}, {0, 1}}, 1, 0, 1},  // South after X P P
    };
    for (const auto &c : cases) {
        const RobotCallRights r = robot_call_rights(table(c.calls));
        EXPECT_EQ(c.two, r.pass_count_two) << c.calls.size();
        EXPECT_EQ(c.dbl, r.can_double) << c.calls.size();
        EXPECT_EQ(c.rdbl, r.can_redouble) << c.calls.size();
    }
}

// Catches: the candidate not placed after the auction, a line without its
// story mark, the wrong seat named, a next-candidate line that does not
// take the last call back first.
TEST(RobotMeanings, LookUpInputAndLines)
{
    RobotTableView v = table({{1, 2}, {0, 1}});
    v.dealer = 4; // East 1H, South pass; West on turn is the user
    v.own_seat = 2;
    v.seat_on_turn = 2;
    v.vul_ew = 1;
    for (int rank = 2; rank <= 14; rank++)
        v.owners[1][rank] = rank <= 6 ? 2 : 3;
    v.owners[2][14] = 2;
    EXPECT_EQ("65432.A..\r\ne\r\ne+\r\n+1h\r\n+p\r\n+2S\r\n", robot_lookup_input(v, {2, 1}));
    EXPECT_EQ(" -E", robot_lookup_command_tail(v)) << "the partner of West";
    v.seat_on_turn = 1;
    EXPECT_EQ(" -N", robot_lookup_command_tail(v));
    v.seat_on_turn = 0;
    EXPECT_EQ("", robot_lookup_command_tail(v));

    EXPECT_EQ("!\r\n+1C\r\n", robot_candidate_line({1, 4}));
    EXPECT_EQ("!\r\n+3N\r\n", robot_candidate_line({3, 0}));
    EXPECT_EQ("!\r\n+p\r\n", robot_candidate_line({0, 1}));
    EXPECT_EQ("!\r\n+x\r\n", robot_candidate_line({0, 2}));
    EXPECT_EQ("!\r\n+xx\r\n", robot_candidate_line({0, 3}));
    EXPECT_EQ("", robot_candidate_line({8, 0}));
}

// Catches: "No s..." or a short meaning kept, the '!' after the phrase
// kept in the text, the record without its marker, text read past the line.
TEST(RobotMeanings, MeaningRecordFromAnAnswer)
{
    EXPECT_EQ("\x01" "12-21 HCP, 3+ clubs", robot_meaning_record("That bid shows: 12-21 HCP, 3+ clubs\r\nEnter"));
    EXPECT_EQ("\x01" "Stayman", robot_meaning_record("x\r\nThat bid shows:!Stayman\r\n"));
    EXPECT_EQ("", robot_meaning_record("That bid shows: No suitable explanation\r\n"));
    EXPECT_EQ("", robot_meaning_record("That bid shows: 5+\r\n")) << "two characters are no meaning";
    EXPECT_EQ("\x01" "5+S", robot_meaning_record("That bid shows: 5+S"));
    EXPECT_EQ("", robot_meaning_record("Enter the next line:\r\n"));
    EXPECT_EQ("", robot_meaning_record(nullptr));
}

// The practice robot in a look-up explains every call it is told, story
// or not, and "!" takes the last one back. Catches: the candidate
// explained as a reply to the call it replaces, story calls left
// unexplained (the client counts them to find its call), the ordinary
// options taken for a look-up.
TEST(RobotMeanings, PracticeRobotAnswersALookUp)
{
    const char *lookup[] = {"bridge", "-N"};
    const char *ordinary[] = {"bridge", "-N", "-C", "-I", "-T", "70"};
    EXPECT_TRUE(robo::is_meaning_lookup(2, lookup));
    EXPECT_FALSE(robo::is_meaning_lookup(6, ordinary));

    robo::MeaningSession s;
    const std::string prompt = "Enter the next line:\r\n";
    EXPECT_EQ(prompt, s.feed("AK3.QJT98.72.765\r\n"));
    EXPECT_EQ(prompt, s.feed("e\r\n"));
    EXPECT_EQ(prompt, s.feed("-+\r\n"));
    robo::Auction none;
    none.dealer = 4;
    robo::Call one_heart, one_spade, pass;
    ASSERT_TRUE(robo::parse_call("1h", one_heart));
    ASSERT_TRUE(robo::parse_call("1S", one_spade));
    ASSERT_TRUE(robo::parse_call("p", pass));
    const std::string opening = robo::explain_call(none, one_heart);
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ("That bid shows: " + opening + "\r\n" + prompt, s.feed("+1h\r\n"));
    robo::Auction after = none;
    after.calls.push_back(one_heart);
    const std::string overcall = robo::explain_call(after, one_spade);
    EXPECT_EQ("That bid shows: " + (overcall.empty() ? "No suitable explanation" : overcall) + "\r\n" + prompt,
              s.feed("+1S\r\n"));
    EXPECT_EQ(prompt, s.feed("!\r\n"));
    // 1S now stands in the place of the 1S taken back: still an overcall.
    EXPECT_EQ("That bid shows: " + (overcall.empty() ? "No suitable explanation" : overcall) + "\r\n" + prompt,
              s.feed("+1S\r\n"));
    EXPECT_EQ(prompt, s.feed("!\r\n"));
    EXPECT_EQ(prompt, s.feed("!\r\n"));
    EXPECT_EQ("That bid shows: " + robo::explain_call(none, one_spade) + "\r\n" + prompt, s.feed("+1S\r\n"))
        << "both calls taken back: 1S is the opening";
    EXPECT_EQ("Not a call: 1C\r\n" + prompt, s.feed("+1C\r\n")) << "an insufficient bid";
}

// The web service. Catches: the auction written in the wrong letters or
// without its separators and end mark, a call after the first empty cell
// sent, keys looked for in upper case, a meaning taken from another call's
// entry, a short or unclosed meaning kept, the success mark misread.
TEST(RobotMeanings, WebRequestAndReply)
{
    EXPECT_EQ("http://m/bm?t=g&s=*", robot_meaning_url("http://m/bm", table({})));
    EXPECT_EQ("http://m/bm?t=g&s=1C-P-1H-*", robot_meaning_url("http://m/bm", table({{1, 4}, {0, 1}, {1, 2}})));
    EXPECT_EQ("u?t=g&s=1N-D-R-2S-P-*", robot_meaning_url("u", table({{1, 5}, {0, 2}, {0, 3}, {2, 1}, {0, 1}})));
    RobotTableView gap = table({{1, 3}, {0, 0}, {1, 1}});
    EXPECT_EQ("u?t=g&s=1D-*", robot_meaning_url("u", gap)) << "up to the first empty cell";

    const std::string reply = "<r err=\"0\"><c b=\"1n\" m=\"15-17 balanced\"/><c b=\"d\" m=\"penalty\"/>"
                              "<c b=\"2c\" m=\"ok\"/><c b=\"r\" m=\"SOS\"/><c b=\"2d\" m=\"no end";
    EXPECT_TRUE(robot_web_reply_ok(reply));
    EXPECT_FALSE(robot_web_reply_ok("<r err=\"1\">"));
    EXPECT_FALSE(robot_web_reply_ok("<r err=0>"));
    EXPECT_EQ("\x01" "15-17 balanced", robot_web_meaning(reply, 1, 0));
    EXPECT_EQ("\x01" "penalty", robot_web_meaning(reply, 0, 2));
    EXPECT_EQ("\x01" "SOS", robot_web_meaning(reply, 0, 3));
    EXPECT_EQ("", robot_web_meaning(reply, 2, 4)) << "a meaning of two characters";
    EXPECT_EQ("", robot_web_meaning(reply, 2, 3)) << "no closing quote";
    EXPECT_EQ("", robot_web_meaning(reply, 1, 1)) << "no entry for 1S";
    EXPECT_EQ("", robot_web_meaning(reply, 0, 1)) << "passes are not asked for";
    EXPECT_EQ("", robot_web_meaning("<c b=\"1N\" m=\"upper case key\"/>", 1, 0));
    const std::string huge = "b=\"3h\" m=\"" + std::string(5000, 'x') + "\"";
    EXPECT_EQ(1u + ROBOT_WEB_MEANING_MAX, robot_web_meaning(huge, 3, 2).size());
}

namespace {

// South holds the spade A K J 9 and the heart 7 6; West the spade Q and
// the heart 8; the spade 10 is played (by North).
struct AdviceDeal {
    int owners[5][15] = {};
    int suit[14][5] = {}, rank[14][5] = {};
    AdviceDeal()
    {
        for (int k : {14, 13, 11, 9})
            owners[1][k] = 1;
        owners[1][12] = 2;
        owners[1][10] = -3;
        owners[2][7] = owners[2][6] = 1;
        owners[2][8] = 2;
        suit[1][1] = 1;
        rank[1][1] = 10;
    }
};

} // namespace

// Catches: a two-digit rating read as one digit ("SA 10" as 1), a line of
// another suit letter set, equal cards not given the same number or given
// it across another seat's card, old ratings of held cards kept, a card
// played since the advice was asked for not keeping its rating.
TEST(RobotAdvice, RatingsReadAndCarriedToEqualCards)
{
    AdviceDeal d;
    int values[5][15];
    for (auto &row : values)
        for (int &v : row)
            v = 5; // an earlier advice
    RobotAdviceRead read;
    read.owners = d.owners;
    read.play_suit = d.suit;
    read.play_rank = d.rank;
    read.counter = read.current_index = 6;
    robot_apply_advice("SA 10\r\nSJ 9\r\nH7 9\r\nS9 8\r\nX3 4\r\nH6 1\r\n", read, values);
    EXPECT_EQ(10, values[1][14]);
    EXPECT_EQ(10, values[1][13]) << "the king is equal to the ace";
    EXPECT_EQ(9, values[1][11]) << "the jack is rated itself (the queen lies between)";
    EXPECT_EQ(8, values[1][9]) << "the nine: the ten is played, but the line says 8";
    EXPECT_EQ(9, values[2][7]);
    EXPECT_EQ(9, values[2][6]) << "reading stops at the bad line; the six is equal to the seven";
    EXPECT_EQ(-1, values[1][12]) << "West's queen: no advice";
    EXPECT_EQ(5, values[1][10]) << "a played card not read keeps its value";

    // Without the jack's own line the queen between stops the carry.
    robot_apply_advice("SA 13\r\n", read, values);
    EXPECT_EQ(13, values[1][13]);
    EXPECT_EQ(-1, values[1][11]);
    EXPECT_EQ(-1, values[2][7]);

    // Advice for an earlier point of the play: only the card played there.
    read.counter = 5;
    read.current_index = 7;
    values[1][14] = 2;
    robot_apply_advice("ST 4\r\nSA 11\r\n", read, values);
    EXPECT_EQ(4, values[1][10]) << "the card played at play index 5";
    EXPECT_EQ(2, values[1][14]) << "cards still held keep the current advice";
}

// Catches: a seat letter or the leader wrong, the strain letter of another
// numbering, played cards missing or out of order.
TEST(RobotAdvice, AdviceFile)
{
    RobotTableView v;
    for (int k = 2; k <= 14; k++) {
        v.owners[1][k] = 1;
        v.owners[2][k] = 2;
        v.owners[3][k] = 3;
        v.owners[4][k] = 4;
    }
    v.owners[1][14] = -1;
    v.declarer = 4; // East: South leads
    v.play_suit[1][1] = 1;
    v.play_rank[1][1] = 14;
    v.play_suit[1][2] = 1;
    v.play_rank[1][2] = 2;
    EXPECT_EQ("s AKQJT98765432...\r\nw .AKQJT98765432..\r\nn ..AKQJT98765432.\r\n"
              "e ...AKQJT98765432\r\ns h\r\nsA\r\ns2\r\n",
              robot_advice_file(v, 2));
}

namespace {

// Each seat holds one suit: South the spades, West the hearts, North the
// diamonds, East the clubs; South declares, so West leads.
RobotTableView one_suit_each()
{
    RobotTableView v;
    for (int seat = 1; seat <= 4; seat++)
        for (int k = 2; k <= 14; k++)
            v.owners[seat][k] = seat;
    v.declarer = 1;
    v.dummy = 3;
    v.seat_on_turn = 2;
    return v;
}

} // namespace

// The run's lines and blocks in the order a quick player makes them: the
// advice for the lead, West's ace played, South's two played before the
// robot's advice for it arrives, then the advice for North.
// Catches: the robot's banner taken as advice; ratings read before the
// prompt; a played card losing the rating it had (cleared with the held
// cards, or overwritten by a later advice); an advice for a point the
// table has passed spread over the cards still held; the advice state set
// for a point already passed; the collected text unbounded.
TEST(RobotAdvice, RunLinesAndBlocksKeepEachPlayedCardsRating)
{
    RobotPlayAdvice a;
    robot_advice_begin(a, one_suit_each());
    EXPECT_EQ(5, a.current_index);
    EXPECT_FALSE(robot_advice_block(a, "Bot v1.0 SA 9\r\nEnter the next line:\r\n")) << "not collecting yet";
    EXPECT_EQ(-1, a.values[1][14]);

    EXPECT_TRUE(robot_advice_line_written(a, "p\r\n"));
    EXPECT_EQ(5, a.counter);
    EXPECT_FALSE(robot_advice_block(a, "HA 3\r\nHK 3\r\n")) << "no prompt yet";
    EXPECT_EQ(-1, a.values[2][14]);
    EXPECT_TRUE(robot_advice_block(a, "H2 0\r\nEnter the next line:\r\n"));
    EXPECT_EQ(2, a.advice_state);
    EXPECT_EQ(3, a.values[2][14]);
    EXPECT_EQ(0, a.values[2][2]);
    EXPECT_EQ(-1, a.values[1][14]) << "South is not on turn";

    // West's ace goes; the robot hears of it, then is asked again.
    robot_advice_card_played(a, 2, 14);
    EXPECT_FALSE(robot_advice_line_written(a, "mHA\r\n"));
    EXPECT_TRUE(robot_advice_line_written(a, "p\r\n"));
    EXPECT_EQ(6, a.counter);
    EXPECT_EQ(3, a.values[2][14]) << "the played ace keeps its rating";
    EXPECT_EQ(-1, a.values[2][13]) << "held cards lose the old advice";

    // South plays the two before the advice for his turn arrives.
    robot_advice_card_played(a, 1, 2);
    EXPECT_EQ(7, a.current_index);
    a.advice_state = 0;
    EXPECT_TRUE(robot_advice_block(a, "S2 5\r\nSA 6\r\nEnter the next line:\r\n"));
    EXPECT_EQ(5, a.values[1][2]) << "the card played at that point takes its advice";
    EXPECT_EQ(-1, a.values[1][14]) << "an old advice spread over the cards still held";
    EXPECT_EQ(0, a.advice_state) << "the advice was for a point already passed";

    robot_advice_line_written(a, "mS2\r\n");
    robot_advice_line_written(a, "p\r\n");
    EXPECT_EQ(7, a.counter);
    EXPECT_TRUE(robot_advice_block(a, "D5 4\r\nEnter the next line:\r\n"));
    EXPECT_EQ(4, a.values[3][5]);
    EXPECT_EQ(5, a.values[1][2]);
    EXPECT_EQ(3, a.values[2][14]);
    EXPECT_EQ(2, a.advice_state);

    robot_advice_line_written(a, "p\r\n");
    const std::string flood(30000, 'x');
    robot_advice_block(a, flood.c_str());
    robot_advice_block(a, flood.c_str());
    EXPECT_LE(a.advice_text.size(), (size_t)ROBOT_ADVICE_TEXT_MAX);
}

// The rating lines as the robot writes them. Catches: a two-digit rating
// read as one digit or past 13 ("S2 14" is 1: only 10 to 13 take two
// digits), a line of an unknown suit or rank read on, a line with no
// number taken as a rating.
TEST(RobotAdvice, RatingLines)
{
    struct Case {
        const char *text;
        int suit, rank, rating;
    } cases[] = {
        {"SA 10\r\n", 1, 14, 10}, {"H7 9\r\n", 2, 7, 9},   {"DT 13\r\n", 3, 10, 13}, {"C2 0\r\n", 4, 2, 0},
        {"S2 14\r\n", 1, 2, 1},   {"X3 4\r\nH7 9\r\n", 2, 7, -1}, {"S1 4\r\nH7 9\r\n", 2, 7, -1},
        {"SA 11", 1, 14, 11},
    };
    RobotTableView v = one_suit_each();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        RobotPlayAdvice a;
        robot_advice_begin(a, v);
        robot_advice_line_written(a, "p");
        robot_advice_block(a, c.text);
        robot_advice_block(a, "Enter");
        EXPECT_EQ(c.rating, a.values[c.suit][c.rank]);
    }
}
