// The window-free rules of claims and undos: tricks left, the claim count
// of the relay byte, the final tricks of an accepted claim, the side totals
// of a claimed deal's score, the "mc|" tag and the teaching host's cut.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/net_table_senders.h"
#include "core/net_wire.h"
#include "core/srv_request_rules.h"

namespace {

// Catches: an incomplete trick not counted as one, a finished deal giving
// a negative count, a trick number past 13 counting backwards.
TEST(RequestRules, TricksLeftCountAnIncompleteTrickAsOne)
{
    const struct {
        int trick, position, left;
    } cases[] = {{1, 1, 13}, {1, 3, 13}, {5, 1, 9}, {5, 5, 8}, {13, 4, 1},
                 {13, 5, 0}, {14, 1, 0}, {14, 5, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.trick << "/" << c.position);
        EXPECT_EQ(net_claim_tricks_left(c.trick, c.position), c.left);
    }
}

// Catches: byte 1 taken as the count (one too many), a count above the
// tricks left kept, byte 0 turned into a claim of -1 tricks, 15..252 taken.
TEST(RequestRules, ClaimCountIsByteMinusOneCutToTheTricksLeft)
{
    const struct {
        int byte1, left, count;
    } cases[] = {{1, 13, 0}, {14, 13, 13}, {6, 8, 5}, {14, 3, 3}, {10, 0, 0},
                 {0, 13, -1}, {15, 13, -1}, {252, 13, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.byte1);
        EXPECT_EQ(net_claim_count(c.byte1, c.left), c.count);
    }
}

// Catches: a defender's claim credited to the declarer, the declaring
// side's won tricks left out, both sides together over 13.
TEST(RequestRules, FinalTricksOfTheDeclaringSide)
{
    const struct {
        int declarer_claims, claimed, left, own, other, final_tricks;
    } cases[] = {
        {1, 5, 5, 6, 2, 11},   // declarer claims the rest: 6 won + 5
        {1, 3, 5, 6, 2, 9},    // declarer concedes two
        {0, 2, 5, 6, 2, 9},    // a defender claims 2 of 5: declarer gets 3
        {0, 5, 5, 6, 2, 6},    // a defender claims all
        {1, 13, 13, 0, 0, 13}, // the whole deal at trick one
        {1, 9, 9, 4, 4, 9},    // inconsistent counts: capped by the other side's 4
        {0, 0, 4, 10, 3, 10},  // capped: 10 + 4 would pass 13 with the other side's 3
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.declarer_claims << " " << c.claimed);
        EXPECT_EQ(net_claim_final_tricks(c.declarer_claims, c.claimed, c.left, c.own, c.other),
                  c.final_tricks);
    }
}

// Catches: the totals' sign rule reversed or a zero score credited to the
// wrong side (0 goes to North-South whoever declares).
TEST(RequestRules, ClaimedScoreGoesToTheSideByItsSign)
{
    const struct {
        int declarer, score, ns, ew;
    } cases[] = {{1, 420, 420, 0}, {3, -100, 0, 100}, {1, 0, 0, 0},
                 {2, 620, 0, 620}, {4, -50, 50, 0},   {2, 0, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.declarer << " " << c.score);
        int ns = 10, ew = 20;
        net_claim_add_score(c.declarer, c.score, &ns, &ew);
        EXPECT_EQ(ns, 10 + c.ns);
        EXPECT_EQ(ew, 20 + c.ew);
    }
}

// Catches: the tag written past the record's buffer, a partial tag left
// when it does not fit.
TEST(RequestRules, ClaimTagIsAppendedOnlyWhenItFits)
{
    char record[16] = "pc|SA|";
    EXPECT_TRUE(net_append_claim_tag(record, sizeof record, 10));
    EXPECT_STREQ(record, "pc|SA|mc|10|");
    char full[12] = "pc|SA|pc|H";
    EXPECT_FALSE(net_append_claim_tag(full, sizeof full, 9));
    EXPECT_STREQ(full, "pc|SA|pc|H");
}

// Catches: the first tag found instead of the last, a case-sensitive search
// missing "MB|", a read before the record's start, a tag without '|'.
TEST(RequestRules, TeachingUndoCutsAtTheLastCallOrCard)
{
    const struct {
        const char *record;
        long at;
    } cases[] = {{"md|1S|mb|1C|mb|p|", 12},
                 {"mb|1C|pc|SA|nt|x|", 6},
                 {"MB|1C|PC|sa|", 6},
                 {"pc|", 0},
                 {"md|1S|mbx", -1},
                 {"pc", -1},
                 {"", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(net_last_action_tag(c.record, strlen(c.record)), c.at);
    }
}

// Catches: the table movie without its "||" head, or a record longer than
// a client message sent whole.
TEST(RequestRules, TableMovieMessageIsBounded)
{
    EXPECT_EQ(net_msg_table_movie("pc|SA|"), std::string("\x0f\x04||pc|SA|"));
    const std::string big((size_t)NET_MAX_MESSAGE * 2, 'x');
    EXPECT_EQ(net_msg_table_movie(big.c_str()).size(), (size_t)NET_MAX_MESSAGE - 1);
}

} // namespace
