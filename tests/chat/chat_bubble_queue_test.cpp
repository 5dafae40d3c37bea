// The bubble slots' shown line and queue.
#include "community/chat_bubble_queue.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct ChatBubbles : ::testing::Test {
    ChatBubbleBoard b;
    void SetUp() override { chat_bubbles_reset(b); }
    void add(int slot, int n, int sender = 7)
    {
        chat_bubbles_add(b, slot, ("line " + std::to_string(n)).c_str(), sender, 0, 0);
    }
    std::string shown(int slot) { return chat_bubbles_text(b, slot); }
};

// Catches: a second line replacing the shown one instead of waiting, or a
// queued line shown out of order when the shown one ends.
TEST_F(ChatBubbles, LinesWaitAndFollowInOrder)
{
    for (int i = 1; i <= 3; ++i)
        add(0, i, 10 + i);
    EXPECT_EQ(shown(0), "line 1");
    EXPECT_EQ(chat_bubbles_sender(b, 0), 11);
    EXPECT_EQ(b.slots[0].count, 3);
    chat_bubbles_advance(b, 0);
    EXPECT_EQ(shown(0), "line 2");
    EXPECT_EQ(chat_bubbles_sender(b, 0), 12);
    chat_bubbles_advance(b, 0);
    chat_bubbles_advance(b, 0);
    EXPECT_EQ(shown(0), "");
    EXPECT_EQ(chat_bubbles_sender(b, 0), -1);
    EXPECT_EQ(b.slots[0].count, 0);
}

// Catches: the 11th line written past the 9-line queue, or the count
// leaving 10; the 11th line ends the shown one instead.
TEST_F(ChatBubbles, EleventhLineEndsTheShownOne)
{
    for (int i = 1; i <= 11; ++i)
        add(4, i);
    EXPECT_EQ(b.slots[4].count, 10);
    EXPECT_EQ(shown(4), "line 2");
    EXPECT_STREQ(b.slots[4].queue[8].text, "line 11");
}

// Catches: a notice (sender -1) losing the shown line instead of putting
// it in front of the queue, with its sender, private flag and kind; also
// when the slot is full.
TEST_F(ChatBubbles, NoticeRequeuesTheShownLine)
{
    chat_bubbles_add(b, 1, "alice: hi", 42, 1, 0);
    add(1, 2);
    chat_bubbles_add(b, 1, "claim", -1, 1, 0);
    EXPECT_EQ(shown(1), "claim");
    EXPECT_EQ(b.slots[1].count, 3);
    EXPECT_STREQ(b.slots[1].queue[0].text, "alice: hi");
    EXPECT_EQ(b.slots[1].queue[0].sender, 42);
    EXPECT_EQ(b.slots[1].queue[0].is_private, 1);
    EXPECT_STREQ(b.slots[1].queue[1].text, "line 2");
    chat_bubbles_advance(b, 1);
    EXPECT_EQ(shown(1), "alice: hi");
    EXPECT_EQ(chat_bubbles_sender(b, 1), 42);

    for (int i = 1; i <= 10; ++i)
        add(5, i);
    chat_bubbles_add(b, 5, "notice", -1, 1, 0);
    EXPECT_EQ(b.slots[5].count, 10);
    EXPECT_EQ(shown(5), "notice");
    EXPECT_STREQ(b.slots[5].queue[0].text, "line 2");
    EXPECT_STREQ(b.slots[5].queue[8].text, "line 10");
}

// Catches: removal not moving the later lines up, a bad index touching the
// queue or the count, removal of a player's lines skipping neighbours.
TEST_F(ChatBubbles, RemovalMovesTheRestUp)
{
    add(2, 1, 5);
    add(2, 2, 6);
    add(2, 3, 5);
    add(2, 4, 6);
    chat_bubbles_remove(b, 2, 0);
    EXPECT_EQ(b.slots[2].count, 3);
    EXPECT_STREQ(b.slots[2].queue[0].text, "line 3");
    EXPECT_STREQ(b.slots[2].queue[1].text, "line 4");
    for (int bad : {-1, 2, 9, 100})
        chat_bubbles_remove(b, 2, bad);
    EXPECT_EQ(b.slots[2].count, 3);
    add(2, 5, 6);
    chat_bubbles_remove_of(b, 2, 6);
    EXPECT_EQ(b.slots[2].count, 2);
    EXPECT_STREQ(b.slots[2].queue[0].text, "line 3");
    EXPECT_EQ(shown(2), "line 1");
}

// Catches: ending an idle slot driving the count below 0 (the next line
// would then be queued at a negative index), a bad slot touching memory,
// Catches: a leaver's lobby lines still offering a reply, another player's
// line marked with his, or the mark lost when a queued line comes to be
// shown.
TEST_F(ChatBubbles, ALeaversLinesAreAgedShownAndQueued)
{
    add(0, 1, 11);
    add(0, 2, 12);
    add(0, 3, 11);
    chat_bubbles_age_of(b, 0, 11);
    EXPECT_EQ(1, b.slots[0].sender_logged_off) << "the shown line of the leaver";
    chat_bubbles_advance(b, 0);
    EXPECT_EQ(shown(0), "line 2");
    EXPECT_EQ(0, b.slots[0].sender_logged_off) << "another player's line";
    chat_bubbles_advance(b, 0);
    EXPECT_EQ(shown(0), "line 3");
    EXPECT_EQ(1, b.slots[0].sender_logged_off) << "the leaver's queued line";

    chat_bubbles_age_of(b, 0, 99); // a player with no line
    EXPECT_EQ(1, b.slots[0].sender_logged_off);
    chat_bubbles_age_of(b, 7, 11); // out of range
}

// or slots 1 and 2 not sharing the table's shown line.
TEST_F(ChatBubbles, IdleAndBadSlotsAreSafe)
{
    chat_bubbles_advance(b, 3);
    chat_bubbles_advance(b, 3);
    EXPECT_EQ(b.slots[3].count, 0);
    add(3, 1);
    EXPECT_EQ(shown(3), "line 1");
    chat_bubbles_add(b, 7, "x", 1, 0, 0);
    chat_bubbles_add(b, -1, "x", 1, 0, 0);
    chat_bubbles_advance(b, 99);
    EXPECT_EQ(chat_bubbles_text(b, 7), std::string());
    chat_bubbles_add(b, 1, "table", 3, 0, 0);
    EXPECT_EQ(shown(2), "table");
    EXPECT_EQ(chat_bubbles_sender(b, 3), -1);
}

// Catches: a long formatted line written past the 600-byte text.
TEST_F(ChatBubbles, LongLinesAreBounded)
{
    const std::string big(2000, 'q');
    chat_bubbles_add(b, 0, big.c_str(), 4, 0, 0);
    chat_bubbles_add(b, 0, big.c_str(), 4, 0, 0);
    EXPECT_EQ(shown(0).size(), 599u);
    EXPECT_EQ(std::string(b.slots[0].queue[0].text).size(), 599u);
}

} // namespace
