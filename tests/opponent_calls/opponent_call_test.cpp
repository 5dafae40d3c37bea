// The calls West and East make at a partnership-bidding table when the host
// programmed them: which list applies (opener, responder, overcaller,
// advancer), which call a marked line makes over the auction, and when the
// answer is a pass. Expected calls come from the auction as a bridge player
// reads it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/rules_opponent_call.h"

namespace {

enum { S = 1, W = 2, N = 3, E = 4 };

// The picks the routine's random source returns, in turn; counted.
std::vector<int> g_picks;
size_t g_next_pick;
int g_random_calls;
int scripted_random()
{
    g_random_calls++;
    if (g_picks.empty())
        return 0;
    const int v = g_picks[g_next_pick % g_picks.size()];
    g_next_pick++;
    return v;
}

// "1S P 2NT X XX": calls from the dealer on; strains in the auction's own
// numbering (NT 0, S 1, H 2, D 3, C 4).
OpponentCallInput position(int seat, int dealer, const std::string &calls)
{
    OpponentCallInput in;
    in.mode = 2;
    in.seat = seat;
    in.dealer = dealer;
    for (int line = 0; line < 4; line++)
        in.marks[OPP_ROW_POSITIONS][line] = 1;
    for (int row : {0, 2, 3, 4})
        in.marks[row][0] = 1;
    std::istringstream words(calls);
    std::string w;
    while (words >> w) {
        int level = 0, kind = 0;
        if (w == "P")
            kind = 1;
        else if (w == "X")
            kind = 2;
        else if (w == "XX")
            kind = 3;
        else {
            level = w[0] - '0';
            kind = std::string("NSHDC").find(w[1]);
        }
        in.call_level[in.call_count] = level;
        in.call_kind[in.call_count] = kind;
        in.call_count++;
    }
    for (int suit = 1; suit <= 4; suit++)
        in.ns_length[suit] = 6;
    return in;
}

// Only the given lines of the row marked.
void mark_only(OpponentCallInput &in, int row, std::vector<int> lines)
{
    for (int &m : in.marks[row])
        m = 0;
    for (int line : lines)
        in.marks[row][line] = 1;
}

int pick(const OpponentCallInput &in, std::vector<int> picks = {})
{
    g_picks = picks;
    g_next_pick = 0;
    g_random_calls = 0;
    return rules_pick_opponent_call(in, scripted_random);
}

} // namespace

// Catches: a mode answered with the programmed rules; the robot's mode
// sending a pass over the robot's own call; the host's mode calling.
TEST(OpponentCall, ModesOtherThanProgrammed)
{
    for (int seat : {W, E}) {
        OpponentCallInput in = position(seat, seat, "");
        mark_only(in, OPP_ROW_OPENING, {4});
        in.mode = 0;
        EXPECT_EQ(1, pick(in)) << "pass throughout, the opening included";
        in = position(seat, S, "1S X 2S");
        in.mode = 0;
        EXPECT_EQ(1, pick(in));
        in.mode = 3;
        EXPECT_EQ(0, pick(in)) << "the robot engine bids";
        in.mode = 1;
        EXPECT_EQ(0, pick(in)) << "the host calls";
    }
}

// Catches: opening lines mapped to the wrong level or strain (notrump as
// strain 5, the 4-level spades as 5 clubs), the position list not read by
// the caller's position, defaults bidding something.
TEST(OpponentCall, OpeningLinesAndPositions)
{
    const struct {
        int line, code;
    } lines[] = {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 10}, {6, 21}, {10, 20}, {15, 30}, {16, 41}, {19, 44}};
    for (int seat = 1; seat <= 4; seat++) {
        EXPECT_EQ(1, pick(position(seat, seat, ""))) << "the defaults open nothing, seat " << seat;
        for (const auto &c : lines) {
            OpponentCallInput in = position(seat, seat, "");
            mark_only(in, OPP_ROW_OPENING, {c.line});
            EXPECT_EQ(c.code, pick(in)) << "seat " << seat << " line " << c.line;
        }
        // Fourth in hand: three passes before, the fourth position unmarked.
        const int dealer = seat % 4 + 1;
        OpponentCallInput fourth = position(seat, dealer, "P P P");
        mark_only(fourth, OPP_ROW_OPENING, {1, 2, 3, 4, 5});
        mark_only(fourth, OPP_ROW_POSITIONS, {0, 1, 2});
        EXPECT_EQ(1, pick(fourth, {0, 1, 2, 3, 4})) << "fourth position unmarked, seat " << seat;
        mark_only(fourth, OPP_ROW_POSITIONS, {3});
        EXPECT_EQ(11, pick(fourth, {0})) << "fourth position marked, seat " << seat;
        // Second in hand, only the second position marked.
        OpponentCallInput second = position(seat, (seat + 2) % 4 + 1, "P");
        mark_only(second, OPP_ROW_OPENING, {5});
        mark_only(second, OPP_ROW_POSITIONS, {1});
        EXPECT_EQ(10, pick(second)) << "seat " << seat;
        mark_only(second, OPP_ROW_POSITIONS, {0, 2, 3});
        EXPECT_EQ(1, pick(second)) << "seat " << seat;
    }
    // A random pick among several marked openings: the n-th marked line.
    OpponentCallInput in = position(W, W, "");
    mark_only(in, OPP_ROW_OPENING, {0, 4, 5});
    EXPECT_EQ(1, pick(in, {0}));
    EXPECT_EQ(14, pick(in, {1}));
    EXPECT_EQ(10, pick(in, {5}));
}

// Catches: a second call other than pass from the same opponent; a late
// overcall after passing over a bid; the advancer's list not used once the
// partner came in. West with South dealing mirrors East with North dealing.
TEST(OpponentCall, OneActionAndNoLateOvercall)
{
    for (int seat : {W, E}) {
        const int dealer = seat == W ? S : N;
        for (const char *auction : {"1S 2C P P 2S", "1S X P P 2S", "1H X XX 2S P P"}) {
            // The last auction starts one seat earlier: the seat redoubled.
            const bool redoubled = std::string(auction).find("XX") != std::string::npos;
            OpponentCallInput in = position(seat, redoubled ? (dealer + 2) % 4 + 1 : dealer, auction);
            for (int row : {2, 3, 4})
                for (int line = 0; line < 14; line++)
                    in.marks[row][line] = 1;
            EXPECT_EQ(1, pick(in, {3, 1, 2, 6})) << "seat " << seat << " after " << auction;
        }
        // The opponents opened and raised; the seat passed over 1S.
        OpponentCallInput late = position(seat, dealer, "1S P 2S P P");
        mark_only(late, OPP_ROW_OVERCALLER, {1, 2});
        mark_only(late, OPP_ROW_ADVANCER, {1, 6});
        EXPECT_EQ(1, pick(late, {0, 1})) << "no late overcall, seat " << seat;
        // The same seat advances once its partner doubled: the cheapest
        // new suit over 2S, clubs on equal lengths.
        OpponentCallInput adv = position(seat, dealer, "1S P 2S X P");
        mark_only(adv, OPP_ROW_ADVANCER, {6});
        EXPECT_EQ(31, pick(adv)) << "the advancer bids, seat " << seat;
    }
}

// Catches: the raise taking the wrong own strain; the cue bid taking the
// wrong opposing strain; the cheapest level off by one around the last bid.
TEST(OpponentCall, RaiseAndCueBidStrains)
{
    // West opened 1H, later 2NT; East raises notrump: 3NT.
    OpponentCallInput raise = position(E, W, "1H P P 2C 2N P");
    mark_only(raise, OPP_ROW_RESPONDER, {3});
    EXPECT_EQ(30, pick(raise));
    mark_only(raise, OPP_ROW_RESPONDER, {4});
    EXPECT_EQ(40, pick(raise));
    // East opened 1S, West raises: 2S, 3S, 4S (spades are 4 in the result).
    for (int line : {3, 4, 5}) {
        OpponentCallInput r = position(W, E, "1S P");
        mark_only(r, OPP_ROW_RESPONDER, {line});
        EXPECT_EQ((line - 1) * 10 + 4, pick(r)) << line;
    }
    // South 1S, West doubles, North 2C: East cue-bids clubs, 3C and 4C.
    OpponentCallInput cue = position(E, S, "1S X 2C");
    mark_only(cue, OPP_ROW_ADVANCER, {12});
    EXPECT_EQ(31, pick(cue));
    mark_only(cue, OPP_ROW_ADVANCER, {13});
    EXPECT_EQ(41, pick(cue));
    // The overcaller's cue bid of North's 1D: 2D; mirrored for West over
    // South's 1D.
    OpponentCallInput over = position(E, N, "1D");
    mark_only(over, OPP_ROW_OVERCALLER, {8});
    EXPECT_EQ(22, pick(over));
    over = position(W, S, "1D");
    mark_only(over, OPP_ROW_OVERCALLER, {8});
    EXPECT_EQ(22, pick(over));
}

// Catches: the new suit chosen by the wrong hands' lengths, by the wrong
// side's suits or with ties going to the higher suit; the notrump level
// wrong over a notrump bid.
TEST(OpponentCall, NewSuitAndNotrump)
{
    for (int seat : {W, E}) {
        const std::string auction = seat == W ? "1S" : "1S P";
        OpponentCallInput in = position(seat, S, auction);
        in.ns_length[1] = 9; // spades
        in.ns_length[2] = 3; // hearts: fewest
        in.ns_length[3] = 5;
        in.ns_length[4] = 5;
        // East after South's 1S and West's pass overcalls too.
        const int row = OPP_ROW_OVERCALLER;
        mark_only(in, row, {2});
        EXPECT_EQ(23, pick(in)) << "two hearts, seat " << seat;
        mark_only(in, row, {3});
        EXPECT_EQ(33, pick(in)) << "seat " << seat;
        mark_only(in, row, {5});
        EXPECT_EQ(53, pick(in)) << "seat " << seat;
        // A tie between clubs and diamonds keeps clubs.
        in.ns_length[2] = 5;
        mark_only(in, row, {2});
        EXPECT_EQ(21, pick(in)) << "tie keeps the lower suit, seat " << seat;
    }
    // Suits bid by either side are not new: after 1C (N) 1D (E) 1H (S) West
    // bids the one suit left, spades, at the one level.
    OpponentCallInput advance = position(W, N, "1C 1D 1H");
    mark_only(advance, OPP_ROW_ADVANCER, {6});
    EXPECT_EQ(14, pick(advance));
    OpponentCallInput none = position(W, N, "1C 1D 1H P 1S P");
    mark_only(none, OPP_ROW_ADVANCER, {6});
    EXPECT_EQ(1, pick(none)) << "no suit left (West already passed: advancing is its list)";

    const struct {
        const char *auction;
        int line, code;
    } nt[] = {{"2N", 6, 30}, {"2S", 6, 20}, {"2S", 7, 30}, {"1C", 6, 10}, {"3N", 7, 50}};
    for (const auto &c : nt) {
        OpponentCallInput in = position(W, S, c.auction);
        mark_only(in, OPP_ROW_OVERCALLER, {c.line});
        EXPECT_EQ(c.code, pick(in)) << c.auction << " line " << c.line;
    }
}

// Catches: a bid at the seven level or above sent; a call that does not
// apply returned instead of trying again; the loop not bounded; a single
// marked line that does not apply not giving a pass at once.
TEST(OpponentCall, CallsThatDoNotApply)
{
    // East opened 1S, South 6H: West's raise two levels higher would be 8S.
    OpponentCallInput high = position(W, E, "1S 6H");
    mark_only(high, OPP_ROW_RESPONDER, {5, 1});
    EXPECT_EQ(2, pick(high, {1, 0})) << "the raise to 8S is skipped, the double tried";
    mark_only(high, OPP_ROW_RESPONDER, {5});
    EXPECT_EQ(1, pick(high, {0}));
    EXPECT_EQ(0, g_random_calls) << "one marked line is taken without a random pick";
    mark_only(high, OPP_ROW_RESPONDER, {4});
    EXPECT_EQ(1, pick(high)) << "7S is not bid either";
    mark_only(high, OPP_ROW_RESPONDER, {3});
    EXPECT_EQ(64, pick(high)) << "the plain raise is 6S";

    // West opened 1H: East has no double, no redouble, no cue bid.
    OpponentCallInput never = position(E, W, "1H P");
    mark_only(never, OPP_ROW_RESPONDER, {1, 2, 12});
    EXPECT_EQ(1, pick(never, {0, 1, 2}));
    EXPECT_EQ(OPP_MAX_TRIES, g_random_calls);

    // Double and redouble: an opposing undoubled bid, an own doubled bid.
    OpponentCallInput dbl = position(W, S, "1S X P");
    mark_only(dbl, OPP_ROW_ADVANCER, {1, 2});
    EXPECT_EQ(1, pick(dbl, {0})) << "1S is doubled already";
    EXPECT_EQ(1, pick(dbl, {1})) << "nothing of ours to redouble";
    OpponentCallInput rdbl = position(E, W, "1H X");
    mark_only(rdbl, OPP_ROW_RESPONDER, {2});
    EXPECT_EQ(3, pick(rdbl));
    mark_only(rdbl, OPP_ROW_RESPONDER, {1});
    EXPECT_EQ(1, pick(rdbl)) << "no double of the own side's bid";

    // A row with nothing marked passes.
    OpponentCallInput empty = position(E, W, "1H P");
    mark_only(empty, OPP_ROW_RESPONDER, {});
    EXPECT_EQ(1, pick(empty));
}
