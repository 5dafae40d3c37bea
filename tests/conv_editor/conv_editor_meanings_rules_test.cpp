// The bidding box's bookkeeping of the meanings it asked the editors for.
#include <gtest/gtest.h>

#include "bidding/conv_editor_meanings_rules.h"

// Catches: a cell outside the box's calls taken (level 0 strain 0, notrump
// index 5, level 8), which would index past the meanings' table.
TEST(ConvMeaningRequests, OnlyTheBoxsCallsAreCells)
{
    struct Case {
        int level, strain;
        bool cell;
    } cases[] = {{0, 1, true}, {0, 2, true}, {0, 3, true}, {0, 0, false}, {0, 4, false}, {1, 0, true},
                 {1, 4, true}, {7, 0, true}, {7, 4, true}, {1, 5, false}, {8, 0, false}, {-1, 1, false},
                 {3, -1, false}};
    for (const Case &c : cases)
        EXPECT_EQ(c.cell, conv_meaning_cell(c.level, c.strain)) << c.level << "/" << c.strain;
}

// Catches: a call asked again at every move of the pointer (the editor's
// block fills with the same request), and a call not asked again once the
// box opens anew at the next turn.
TEST(ConvMeaningRequests, EachCallAskedOncePerBox)
{
    ConvMeaningRequests r{};
    EXPECT_TRUE(conv_meanings_wanted(r, 1, 1));
    conv_meanings_asked(r, 0, 1, 1);
    EXPECT_FALSE(conv_meanings_wanted(r, 1, 1));
    EXPECT_TRUE(conv_meanings_wanted(r, 1, 2)) << "another call of the same box";
    EXPECT_FALSE(conv_meanings_wanted(r, 0, 0));
    conv_meanings_new_box(r);
    EXPECT_TRUE(conv_meanings_wanted(r, 1, 1));
}

// Catches: the meaning of 2H asked at one turn shown at the next, where the
// auction has moved on (the editor answers in order, so the first answer
// for 2H after the box opened again is the old one); the editor's own
// report of a call nobody asked for dropped; an answer of one editor taken
// for another's request; and, after an editor starts again, its unanswered
// requests making the new editor's first answer dropped.
TEST(ConvMeaningRequests, AnswersOfAnEarlierBoxAreDropped)
{
    ConvMeaningRequests r{};
    conv_meanings_asked(r, 0, 2, 2);
    conv_meanings_new_box(r);
    conv_meanings_asked(r, 0, 2, 2);
    EXPECT_FALSE(conv_meanings_answered(r, 0, 2, 2)) << "the earlier box's answer";
    EXPECT_TRUE(conv_meanings_answered(r, 0, 2, 2)) << "this box's answer";
    EXPECT_TRUE(conv_meanings_answered(r, 0, 1, 3)) << "an answer nobody waited for";

    ConvMeaningRequests sides{};
    conv_meanings_asked(sides, 1, 1, 0);
    conv_meanings_new_box(sides);
    EXPECT_TRUE(conv_meanings_answered(sides, 0, 1, 0)) << "the other editor's answer";
    EXPECT_FALSE(conv_meanings_answered(sides, 1, 1, 0));

    ConvMeaningRequests restart{};
    conv_meanings_asked(restart, 2, 3, 4);
    conv_meanings_new_box(restart);
    conv_meanings_forget_slot(restart, 2);
    EXPECT_TRUE(conv_meanings_answered(restart, 2, 3, 4));
    EXPECT_FALSE(conv_meanings_answered(restart, 3, 3, 4)) << "no such slot";
    EXPECT_FALSE(conv_meanings_answered(restart, 0, 8, 1)) << "no such call";
}
