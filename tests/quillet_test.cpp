// Quillet.dll against the real solver: its twenty entries agree with the
// solver's own full-table call on the same deals, and the deal's trump and
// first fields make no difference.
#include <gtest/gtest.h>

#include <cstring>

#include "dd_deals.h"
#include "quillet_load.h"

namespace {

SolveBoardAllFn SolveBoardAll = quillet_load();

void expect_same_solutions(const futureTricks &a, const futureTricks &b)
{
    // Node counts depend on what the solver's tables hold; the answer must not.
    EXPECT_EQ(a.cards, b.cards);
    for (int i = 0; i < a.cards && i < 13; i++) {
        EXPECT_EQ(a.suit[i], b.suit[i]);
        EXPECT_EQ(a.rank[i], b.rank[i]);
        EXPECT_EQ(a.equals[i], b.equals[i]);
        EXPECT_EQ(a.score[i], b.score[i]);
    }
}

} // namespace

TEST(Quillet, AgreesWithTheSolversFullTable)
{
    std::mt19937 rng(20261214);
    for (int n = 0; n < 4; n++) {
        SCOPED_TRACE(n);
        deal d = dd_random_deal(rng);
        futureTricks table[20];
        ASSERT_NE(SolveBoardAll, nullptr);
        ASSERT_EQ(SolveBoardAll(&d, -1, 1, 0, table), 1);

        ddTableResults res;
        ASSERT_EQ(CalcDDtable(dd_table_deal(d), &res), 1);
        for (int trump = 0; trump < 5; trump++) {
            for (int first = 0; first < 4; first++) {
                SCOPED_TRACE(testing::Message() << "strain " << trump << " leader " << first);
                int declarer = (first + 3) % 4; // the leader sits on declarer's left
                EXPECT_EQ(13 - table[trump * 4 + first].score[0], res.resTable[trump][declarer]);
            }
        }
    }
}

TEST(Quillet, IgnoresTheDealsTrumpAndFirst)
{
    std::mt19937 rng(7);
    deal plain = dd_random_deal(rng);
    deal odd = plain;
    odd.trump = 3;
    odd.first = 2;
    futureTricks a[20], b[20];
    ASSERT_EQ(SolveBoardAll(&plain, -1, 3, 0, a), 1);
    ASSERT_EQ(SolveBoardAll(&odd, -1, 3, 12345, b), 1);
    for (int i = 0; i < 20; i++) {
        SCOPED_TRACE(i);
        expect_same_solutions(a[i], b[i]);
    }
}

TEST(Quillet, PassesSolverErrorsThrough)
{
    deal empty{};
    futureTricks table[20];
    memset(table, 0xAB, sizeof table);
    // No cards at all: the solver refuses the first call, nothing later runs.
    EXPECT_EQ(SolveBoardAll(&empty, -1, 1, 0, table), RETURN_ZERO_CARDS);
    unsigned char untouched[sizeof(futureTricks)];
    memset(untouched, 0xAB, sizeof untouched);
    for (int i = 1; i < 20; i++)
        EXPECT_EQ(memcmp(&table[i], untouched, sizeof untouched), 0) << "entry " << i;
}
