// The claim count's bounds: the tricks still to play, the count proposed
// or kept within them, and which of "More" and "Less" a user may press.
#include <gtest/gtest.h>

#include "table/tbl_claim_rules.h"

namespace {

// Catches: the bound not counting the trick in progress (12 before the
// first card) or a complete trick counted (13 after trick 1's fourth card);
// keep 0 not proposing every trick; a count above the bound or below 0 kept
// as it stands; "More" still offered at the bound or "Less" at 0.
TEST(ClaimBounds, CountKeptWithinTheTricksStillToPlay)
{
    const struct {
        int keep, claimed, trick, position;
        int remaining, count, less_on, more_on;
    } cases[] = {
        {0, 0, 1, 1, 13, 13, 1, 0},   // before the first card: every trick
        {0, 4, 1, 5, 12, 12, 1, 0},   // trick 1 complete, trick 2 not begun
        {1, 13, 1, 5, 12, 12, 1, 0},  // "More" pressed at the bound
        {1, 7, 1, 3, 13, 7, 1, 1},
        {1, 0, 5, 2, 9, 0, 0, 1},     // "Less" pressed down to 0
        {1, -1, 5, 2, 9, 0, 0, 1},    // and once more
        {1, 5, 13, 5, 0, 0, 0, 0},    // the last trick is complete
        {1, 2, 13, 2, 1, 1, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "keep " << c.keep << " claimed " << c.claimed << " trick "
                                          << c.trick << "/" << c.position);
        const ClaimBounds b = tbl_claim_bounds(c.keep, c.claimed, c.trick, c.position);
        EXPECT_EQ(c.remaining, b.remaining);
        EXPECT_EQ(c.count, b.claimed);
        EXPECT_EQ(c.less_on, b.less_on);
        EXPECT_EQ(c.more_on, b.more_on);
    }
}

} // namespace
