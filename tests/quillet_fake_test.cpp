// Quillet.dll against the recording stand-in solver: the exact order of the
// twenty calls, their modes, thread index and arguments, and what a failing
// call leaves in the table.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "fake_dds/fake_dds.h"
#include "quillet_load.h"

namespace {

deal sample_deal()
{
    deal d{};
    d.trump = 77; // ignored: the driver sets trump and first itself
    d.first = -3;
    for (int i = 0; i < 3; i++) {
        d.currentTrickSuit[i] = i + 1;
        d.currentTrickRank[i] = 10 + i;
    }
    for (int h = 0; h < 4; h++)
        for (int s = 0; s < 4; s++)
            d.remainCards[h][s] = 0x1000u * (h + 1) + s;
    return d;
}

} // namespace

TEST(QuilletWithStandIn, CallsInTheDriversOrder)
{
    SolveBoardAllFn solve = quillet_load();
    ASSERT_NE(solve, nullptr);
    deal d = sample_deal();
    futureTricks table[20];
    memset(table, 0, sizeof table);

    fake_solver_reset(0, 1);
    ASSERT_EQ(solve(&d, -1, 3, 99, table), 1);

    const FakeSolverCall *calls;
    ASSERT_EQ(fake_solver_calls(&calls), 20);
    for (int i = 0; i < 20; i++) {
        SCOPED_TRACE(i);
        const FakeSolverCall &c = calls[i];
        EXPECT_EQ(c.dl.trump, i / 4);        // strain outer
        EXPECT_EQ(c.dl.first, i % 4);        // leader inner
        EXPECT_EQ(c.mode, i % 4 == 0 ? 1 : 2);
        EXPECT_EQ(c.thread_index, 0);
        EXPECT_EQ(c.target, -1);
        EXPECT_EQ(c.solutions, 3);
        EXPECT_EQ(c.futp, &table[i]);
        EXPECT_EQ(memcmp(c.dl.currentTrickSuit, d.currentTrickSuit, sizeof d.currentTrickSuit), 0);
        EXPECT_EQ(memcmp(c.dl.currentTrickRank, d.currentTrickRank, sizeof d.currentTrickRank), 0);
        EXPECT_EQ(memcmp(c.dl.remainCards, d.remainCards, sizeof d.remainCards), 0);
        EXPECT_EQ(table[i].nodes, 1001 + i);
    }
    // The caller's deal is read, never written.
    EXPECT_EQ(d.trump, 77);
    EXPECT_EQ(d.first, -3);
}

TEST(QuilletWithStandIn, StopsAtTheFirstFailure)
{
    SolveBoardAllFn solve = quillet_load();
    ASSERT_NE(solve, nullptr);
    deal d = sample_deal();
    futureTricks table[20];
    memset(table, 0xAB, sizeof table);
    unsigned char untouched[sizeof(futureTricks)];
    memset(untouched, 0xAB, sizeof untouched);

    // The third call is spades with South on lead.
    fake_solver_reset(3, RETURN_DUPLICATE_CARDS);
    EXPECT_EQ(solve(&d, 5, 1, 0, table), RETURN_DUPLICATE_CARDS);

    const FakeSolverCall *calls;
    ASSERT_EQ(fake_solver_calls(&calls), 3);
    EXPECT_EQ(calls[2].dl.trump, 0);
    EXPECT_EQ(calls[2].dl.first, 2);
    EXPECT_EQ(table[0].nodes, 1001);
    EXPECT_EQ(table[1].nodes, 1002);
    EXPECT_EQ(table[2].nodes, 1003); // as the failing call left it
    for (int i = 3; i < 20; i++)
        EXPECT_EQ(memcmp(&table[i], untouched, sizeof untouched), 0) << "entry " << i;
}
