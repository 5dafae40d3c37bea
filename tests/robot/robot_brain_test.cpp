// The practice robot: its line protocol byte for byte, its bidding (legal
// calls on every seat as dealer) and its card play (legal, and the best
// card of small endings), with an exact solver of our own for the endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "robot_brain.h"
#include "robot_session.h"

using namespace robo;

namespace {

// Exact search of a small ending: the tricks that the side of `seat`, on
// turn, takes from here (the trick under way included).
int tricks_left(const Position &p)
{
    int cards = p.trick_count;
    for (int s = 1; s <= 4; s++)
        cards += p.hands[s].count();
    return cards / 4;
}

int trick_winner(const Position &p, const Card &last)
{
    const Card all[4] = {p.trick[0], p.trick[1], p.trick[2], last};
    int w = 0;
    for (int i = 1; i < 4; i++)
        if ((all[i].suit == all[w].suit && all[i].rank > all[w].rank) ||
            (p.trump <= 4 && all[i].suit == p.trump && all[w].suit != p.trump))
            w = i;
    int winner = p.leader;
    for (int i = 0; i < w; i++)
        winner = next_seat(winner);
    return winner;
}

int after_card(const Position &p, int seat, const Card &c);

int search(const Position &p, int seat)
{
    if (tricks_left(p) == 0)
        return 0;
    Play view;
    view.trick_count = p.trick_count;
    for (int i = 0; i < p.trick_count; i++)
        view.trick[i] = p.trick[i];
    int best = 0;
    for (const Card &c : legal_cards(view, p.hands[seat]))
        best = std::max(best, after_card(p, seat, c));
    return best;
}

int after_card(const Position &p, int seat, const Card &c)
{
    const int total = tricks_left(p);
    Position q = p;
    q.hands[seat].remove(c.suit, c.rank);
    if (p.trick_count == 3) {
        const int winner = trick_winner(p, c);
        q.trick_count = 0;
        q.leader = winner;
        const int rest = search(q, winner);
        return winner % 2 == seat % 2 ? 1 + rest : total - 1 - rest;
    }
    q.trick[q.trick_count++] = c;
    return total - search(q, next_seat(seat));
}

bool exact_solver(const Position &pos, const std::vector<Card> &cards, std::vector<int> &tricks)
{
    if (tricks_left(pos) > 4)
        return false;
    int seat = pos.leader;
    for (int i = 0; i < pos.trick_count; i++)
        seat = next_seat(seat);
    tricks.clear();
    for (const Card &c : cards)
        tricks.push_back(after_card(pos, seat, c));
    return true;
}

// Every card worth the same: legality alone decides.
bool flat_solver(const Position &, const std::vector<Card> &cards, std::vector<int> &tricks)
{
    tricks.assign(cards.size(), 0);
    return true;
}

Hand hand(const char *text)
{
    Hand h;
    EXPECT_TRUE(parse_hand(text, h)) << text;
    return h;
}

// An independent legality check, from the laws: a bid outranks the last
// bid; a double needs an opponents' undoubled bid; a redouble the own
// side's doubled bid.
bool legal_by_the_laws(int dealer, const std::vector<Call> &calls, const Call &c)
{
    int last = -1, state = 0;
    for (size_t i = 0; i < calls.size(); i++) {
        if (calls[i].is_bid()) {
            last = (int)i;
            state = 0;
        } else if (calls[i].kind == 2) {
            state = 1;
        } else if (calls[i].kind == 3) {
            state = 2;
        }
    }
    const int caller = (dealer - 1 + (int)calls.size()) % 4 + 1;
    if (c.is_bid()) {
        if (c.level < 1 || c.level > 7 || c.strain < 1 || c.strain > 5)
            return false;
        if (last < 0)
            return true;
        const Call &b = calls[(size_t)last];
        const int rank_c = c.strain == 5 ? 5 : 5 - c.strain, rank_b = b.strain == 5 ? 5 : 5 - b.strain;
        return c.level > b.level || (c.level == b.level && rank_c > rank_b);
    }
    if (c.kind == 1)
        return true;
    if (last < 0)
        return false;
    const int bidder = (dealer - 1 + last) % 4 + 1;
    const bool opponents = bidder % 2 != caller % 2;
    return c.kind == 2 ? opponents && state == 0 : !opponents && state == 1;
}

std::vector<Hand> random_deal(uint32_t &rng)
{
    int cards[52];
    for (int i = 0; i < 52; i++)
        cards[i] = i;
    for (int i = 51; i > 0; i--) {
        rng = rng * 1103515245u + 12345u;
        std::swap(cards[i], cards[(rng >> 8) % (uint32_t)(i + 1)]);
    }
    std::vector<Hand> h(5);
    for (int i = 0; i < 52; i++)
        h[(size_t)(i / 13 + 1)].add(cards[i] / 13 + 1, cards[i] % 13 + 2);
    return h;
}

} // namespace

// The protocol as the client reads it: the banner's fifth character is
// 'v', every answer ends with a prompt holding "Enter", the call token
// stands at characters 7 and 8 of "I bid" and the explanation 18 further
// on, the card at characters 8 and 9 of "I play". Catches a banner or a
// prompt the client would not find, and answers out of place.
TEST(RobotProtocol, BannerPromptsAndAnswersByteForByte)
{
    EngineOptions o;
    const char *argv[] = {"bridge", "-H", "-W", "-N", "-E", "-C", "-I", "-T", "70"};
    ASSERT_TRUE(parse_options(9, argv, o));
    EXPECT_TRUE(o.all_hands && o.seat[2] && o.seat[3] && o.seat[4] && !o.seat[1]);
    Session s(o, flat_solver);
    const std::string banner = s.start();
    EXPECT_EQ("Bot v1.0 practice robot\r\nEnter the next line:\r\n", banner);
    EXPECT_EQ('v', banner[4]);
    // South (the user) 17 points balanced; the others as dealt.
    EXPECT_EQ("Enter the next line:\r\n", s.feed("AK3.KQ98.Q72.K65\r\n"));
    s.feed("T98.JT7.T98.T982\r\n");
    s.feed("765.6543.6543.43\r\n");
    s.feed("QJ42.A2.AKJ.AQJ7\r\n");
    EXPECT_EQ("Enter the next line:\r\n", s.feed("s\r\n"));
    // South deals: nothing to answer until his call.
    EXPECT_EQ("Enter the next line:\r\n", s.feed("- \r\n"));
    const std::string out = s.feed("1N\r\n");
    EXPECT_EQ(0u, out.find("That bid shows: 15-17 HCP, balanced\r\nI bid ")) << out;
    const size_t i = out.find("I bid ");
    ASSERT_NE(std::string::npos, i);
    // West passes: token at index 6, explanation at 7 + 18.
    EXPECT_EQ('P', out[i + 6]);
    EXPECT_EQ("That bid shows: ", out.substr(i + 7 + 2, 16));
    EXPECT_NE(std::string::npos, out.rfind("Enter"));
    EXPECT_EQ(out.size() - 22, out.rfind("Enter the next line:\r\n"));
}

// The story so far ('+' lines) is taken in without answers; the live line
// makes the robot act. Catches answers to history, and a robot that waits
// after the vulnerability line when it deals and nothing has been called.
TEST(RobotProtocol, StoryLinesAreNotAnswered)
{
    const char *argv[] = {"bridge", "-W"};
    EngineOptions o;
    ASSERT_TRUE(parse_options(2, argv, o));
    {
        Session s(o, flat_solver);
        s.feed("AKQJ2.KQ2.A32.K2");
        s.feed("w");
        const std::string out = s.feed("b ");
        EXPECT_EQ(0u, out.find("I bid 2C\r\nThat bid shows: 22+ HCP")) << out;
    }
    {
        Session s(o, flat_solver);
        s.feed("AKQJ2.K32.432.32");
        s.feed("s");
        EXPECT_EQ("Enter the next line:\r\n", s.feed("b+"));
        EXPECT_EQ("Enter the next line:\r\n", s.feed("+p"));
        // Now West's turn after South's pass, live: West opens 1S.
        Session t(o, flat_solver);
        t.feed("AKQJ2.K32.432.32");
        t.feed("s");
        t.feed("b+");
        const std::string out = t.feed("p");
        EXPECT_NE(std::string::npos, out.find("I bid 1S\r\n")) << out;
    }
}

// Bad lines get a clear refusal and change nothing. Catches a bad hand or
// call taken in, or a robot that stops prompting.
TEST(RobotProtocol, BadLinesAreRefused)
{
    const char *argv[] = {"bridge", "-S"};
    EngineOptions o;
    ASSERT_TRUE(parse_options(2, argv, o));
    const char *bad[] = {"bridge", "-Q"};
    EngineOptions b;
    EXPECT_FALSE(parse_options(2, bad, b));
    Session s(o, flat_solver);
    EXPECT_EQ("Not a hand: AA.K.Q.J\r\nEnter the next line:\r\n", s.feed("AA.K.Q.J"));
    EXPECT_EQ("Not a hand: AKQJT98765432.A.K.Q\r\nEnter the next line:\r\n", s.feed("AKQJT98765432.A.K.Q"));
    s.feed("AK3.QJT98.72.765");
    EXPECT_EQ("Not a dealer: q\r\nEnter the next line:\r\n", s.feed("q"));
    s.feed("n");
    s.feed("-+");
    EXPECT_EQ("Not a call: 8s\r\nEnter the next line:\r\n", s.feed("+8s"));
    EXPECT_EQ("Not a call: x\r\nEnter the next line:\r\n", s.feed("+x")); // nothing to double
}

// Openings of the system on a table of hands. Catches range and shape
// mistakes (a 1NT with a singleton, 1 of a four-card major).
TEST(RobotBidding, OpeningsOfTheSystem)
{
    struct Case {
        const char *hand;
        const char *call;
    } cases[] = {
        {"AK3.KQ98.Q72.K65", "1N"},  // 17 balanced
        {"AK3.KQ98.Q72.765", "1C"},  // 14 balanced: the longer minor, clubs on 3-3
        {"AKJ3.KQ98.7.AJ65", "1C"},  // 18, 4-4-1-4: no five-card major, clubs longer
        {"AKJ3.KQ98.AJ65.7", "1D"},  // diamonds longer
        {"AKJ32.KQ98.7.J65", "1S"},  // five spades
        {"AK32.KQ987.7.J65", "1H"},  // five hearts, four spades
        {"AKQ.KQJ.K32.Q932", "2N"},  // 20 balanced
        {"AKQ.KQJ.KQ2.A932", "2C"},  // 25 balanced
        {"T9.KQJ982.72.765", "2H"},  // weak two
        {"T98.J97.T982.765", "P"},
        {"AK.AKQJ2.AK2.K32", "2C"},
    };
    for (const Case &c : cases) {
        Auction a;
        a.dealer = 1;
        std::string meaning;
        const Call call = choose_call(a, hand(c.hand), false, meaning);
        EXPECT_EQ(c.call, call_text(call)) << c.hand;
    }
}

// Four robots bid 400 random deals, every seat dealing in turn: every call
// is legal by the laws, every auction ends, and contracts stay sensible
// (no slam bid, nothing above the five level). Catches an illegal double,
// a bid that does not outrank, and auctions that run away.
TEST(RobotBidding, LegalCallsOnEveryDeal)
{
    uint32_t rng = 7;
    int contracts = 0;
    for (int n = 0; n < 400; n++) {
        const std::vector<Hand> h = random_deal(rng);
        Auction a;
        a.dealer = n % 4 + 1;
        while (!a.over()) {
            ASSERT_LT(a.calls.size(), 40u);
            std::string meaning;
            const Call c = choose_call(a, h[(size_t)a.seat_to_call()], false, meaning);
            ASSERT_TRUE(legal_by_the_laws(a.dealer, a.calls, c))
                << "deal " << n << " call " << call_text(c) << " after " << a.calls.size();
            a.calls.push_back(c);
        }
        const int b = a.last_bid_index();
        if (b >= 0) {
            contracts++;
            EXPECT_LE(a.calls[(size_t)b].level, 5) << "deal " << n;
        }
    }
    EXPECT_GT(contracts, 300); // most deals are bid, not passed out
}

// Game is bid with the values: a 1NT opener facing 10 points. Catches a
// system that stops short of game or fails to find the major fit.
TEST(RobotBidding, GamesAreReached)
{
    {
        Auction a;
        a.dealer = 1;
        std::string m;
        a.calls.push_back(choose_call(a, hand("AK3.KQ98.Q72.K65"), false, m)); // S 1NT
        a.calls.push_back(Call{});                                             // W pass
        a.calls.push_back(choose_call(a, hand("QJ2.A32.K983.932"), false, m)); // N 10
        EXPECT_EQ("3N", call_text(a.calls.back()));
    }
    {
        Auction a;
        a.dealer = 1;
        std::string m;
        a.calls.push_back(choose_call(a, hand("AKJ32.K98.Q72.76"), false, m)); // 1S
        a.calls.push_back(Call{});
        a.calls.push_back(choose_call(a, hand("Q54.A32.K98.KJ92"), false, m)); // 14 with three spades
        EXPECT_EQ("4S", call_text(a.calls.back()));
    }
}

// The robot follows suit on a table of positions, and its card is one it
// holds. Catches a discard while holding the suit led, and cards played
// twice.
TEST(RobotPlay, FollowsSuit)
{
    struct Case {
        const char *own;
        int led_suit, led_rank;
        int expect_suit; // 0: any suit (void in the suit led)
    } cases[] = {
        {"AK3.QJ2.72.7654", 2, 14, 2},
        {"AK3..7265.76543", 2, 14, 0},
        {"3.2.2.AKQJT9876", 4, 2, 4},
        {"AKQJT9876543.A..", 1, 2, 1},
    };
    for (const Case &c : cases) {
        Play p;
        p.trump = 5;
        p.declarer = 3; // North declares, East leads, South (robot) second
        p.leader = 4;
        p.known[1] = true;
        p.remaining[1] = hand(c.own);
        ASSERT_TRUE(p.play(4, {c.led_suit, c.led_rank}));
        const Card card = choose_card(p, 1, p.remaining[1], flat_solver, 4, 11);
        EXPECT_TRUE(p.remaining[1].has(card.suit, card.rank)) << c.own;
        if (c.expect_suit) {
            EXPECT_EQ(c.expect_suit, card.suit) << c.own;
        }
        Play q = p;
        EXPECT_TRUE(q.play(1, card));
    }
}

// Endings where only one card keeps the tricks (all hands known, as the
// robot's view is once only two cards are left unseen by anyone): the
// robot picks the solver's best card. Catches a play chooser that takes
// the first or lowest card, or scores for the wrong side.
TEST(RobotPlay, BestCardOfAnEnding)
{
    // South on lead in notrump: AK in spades, North has the heart ace.
    // Spade ace then king wins both; a heart to North's ace also wins, but
    // leading the small heart... South holds AK of spades only.
    Play p;
    p.trump = 5;
    p.declarer = 1;
    p.leader = 1;
    p.tricks_done = 11;
    for (int s = 1; s <= 4; s++) {
        p.known[s] = true;
        p.played[s] = Hand{};
    }
    // Two cards each; the rest counted as played.
    p.remaining[1] = hand("A2...");   // S: SA, S2
    p.remaining[2] = hand("KQ...");   // W: SK, SQ
    p.remaining[3] = hand(".A..2");   // N: HA, C2
    p.remaining[4] = hand("..KQ.");   // E: DK, DQ
    // Mark every other card as played so that none is unseen.
    for (int su = 1; su <= 4; su++)
        for (int r = 2; r <= 14; r++) {
            bool held = false;
            for (int s = 1; s <= 4; s++)
                held = held || p.remaining[s].has(su, r);
            if (!held)
                p.played[1 + (su + r) % 4].add(su, r);
        }
    const Card c = choose_card(p, 1, p.remaining[1], exact_solver, 2, 3);
    // The spade ace wins a trick; the deuce loses both.
    EXPECT_EQ(1, c.suit);
    EXPECT_EQ(14, c.rank);
}

// A claim is judged double dummy: accepted when the declarer's side takes
// the tricks claimed of those left (the count the table's claim sends),
// declined otherwise. Catches a judge that counts for the wrong side, or
// adds the tricks already won and so accepts a claim that fails.
TEST(RobotPlay, ClaimsAreJudgedDoubleDummy)
{
    Play p;
    p.trump = 5;
    p.declarer = 1;
    p.leader = 1;
    p.tricks_done = 11;
    p.tricks_won[1] = 6;
    p.tricks_won[3] = 3;
    for (int s = 1; s <= 4; s++)
        p.known[s] = true;
    p.remaining[1] = hand("AK...");
    p.remaining[2] = hand("QJ...");
    p.remaining[3] = hand("..32.");
    p.remaining[4] = hand("...32");
    // The claim counts the tricks left that the declarer's side takes (9
    // won already count for nothing here): both of the last two with the
    // top spades, none with the small ones.
    EXPECT_TRUE(judge_claim(p, 2, exact_solver));
    EXPECT_FALSE(judge_claim(p, 3, exact_solver));
    p.remaining[1] = hand("32...");
    EXPECT_TRUE(judge_claim(p, 0, exact_solver));
    EXPECT_FALSE(judge_claim(p, 1, exact_solver));
}

// Four robots play a whole board through the protocol: every "I play" is
// a legal card and the board ends after 52 cards. Catches a robot that
// stalls, revokes or plays a card twice.
TEST(RobotPlay, WholeBoardThroughTheProtocol)
{
    uint32_t rng = 99;
    for (int n = 0; n < 20; n++) {
        const std::vector<Hand> h = random_deal(rng);
        const char *argv[] = {"bridge", "-H", "-S", "-W", "-N", "-E"};
        EngineOptions o;
        ASSERT_TRUE(parse_options(6, argv, o));
        Session s(o, flat_solver);
        s.start();
        for (int seat = 1; seat <= 4; seat++)
            s.feed(hand_text(h[(size_t)seat]));
        s.feed(std::string(1, " swne"[n % 4 + 1]));
        const std::string out = s.feed("- ");
        size_t plays = 0;
        for (size_t at = out.find("I play "); at != std::string::npos; at = out.find("I play ", at + 1))
            plays++;
        if (out.find("I bid P\r\nThat bid shows") != std::string::npos && plays == 0) {
            EXPECT_TRUE(s.deal_over()) << "deal " << n;
            continue;
        }
        EXPECT_EQ(52u, plays) << "deal " << n << ": " << out;
        EXPECT_TRUE(s.deal_over());
    }
}

namespace {

std::string g_written;
std::vector<std::string> g_written_at_pause;

void record_pause(int) { g_written_at_pause.push_back(g_written); }

} // namespace

// The user (South) is dummy: after his pass the robot makes West's pass
// and then plays the whole hand for West, North (with the dummy) and East. Each answer must reach
// the client as soon as it is made, before the robot thinks about the next
// one; a robot that keeps its answers until the last card leaves the
// table waiting for West's call while it plays all 52 cards.
TEST(RobotProtocol, EachAnswerIsWrittenBeforeTheNextIsWorkedOut)
{
    const char *argv[] = {"bridge", "-H", "-W", "-N", "-E", "-C", "-I", "-T", "70"};
    EngineOptions o;
    ASSERT_TRUE(parse_options(9, argv, o));
    Session s(o, flat_solver, record_pause);
    g_written.clear();
    g_written_at_pause.clear();
    s.set_writer([](const std::string &text) { g_written += text; });
    for (const char *hand : {"8764.J32.543.432", "T95.T54.A86.AT97", "AK3.KQ98.Q72.K65", "QJ2.A76.KJT9.QJ8"})
        s.feed(hand);
    s.feed("n");
    // North opens 1NT and East passes, each written before the next pause.
    std::string rest = s.feed("- ");
    ASSERT_EQ(2u, g_written_at_pause.size());
    EXPECT_EQ("", g_written_at_pause[0]);
    EXPECT_EQ(0u, g_written_at_pause[1].find("I bid 1N\r\nThat bid shows: 15-17 HCP")) << g_written_at_pause[1];
    EXPECT_EQ("Enter the next line:\r\n", rest);
    // The user passes: West's pass is out before the robot leads for East.
    g_written.clear();
    g_written_at_pause.clear();
    rest = s.feed("P");
    ASSERT_EQ(53u, g_written_at_pause.size()) << "West's call and the 52 cards (North plays the dummy's)";
    EXPECT_EQ(std::string::npos, g_written_at_pause[0].find("I bid"));
    EXPECT_NE(std::string::npos, g_written_at_pause[1].find("I bid P\r\n")) << g_written_at_pause[1];
    EXPECT_EQ(std::string::npos, g_written_at_pause[1].find("I play"));
    EXPECT_EQ("Enter the next line:\r\n", rest);
    EXPECT_TRUE(s.deal_over());
}
