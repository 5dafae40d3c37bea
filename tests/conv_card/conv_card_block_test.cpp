// The server's card blocks as the dispatcher hands them over: the side's
// card replaced by the block's text, the side's flag set by whether there
// was any, the work card only emptied.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "bidding/conv_card.h"
#include "core/srv_dispatch.h"

namespace {

void fill(ConventionCard &card)
{
    conv_clear_card_record(card);
    strcpy(card.approach, "old");
    strcpy(card.nt1, "old note");
    card.menu[2] = 3;
}

// Catches: a side's block read over the old card (old fields kept), the
// flag not set for a text or kept for an empty block, the web card name
// kept, and a work-card block read into the work card.
TEST(ConvCardBlock, SideCardsReplacedAndWorkCardOnlyEmptied)
{
    const struct {
        int slot;
        const char *text;
        const char *approach;
        int has_card;
    } cases[] = {
        {0, "^APPROACH=Acol\r\n", "Acol", 1},
        {1, "^approach=Polish\n", "Polish", 1},
        {0, "", "", 0},
        {2, "^APPROACH=Acol\r\n", "", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "card " << c.slot << " " << c.text);
        ConventionCard *card = conv_card(c.slot);
        fill(*card);
        if (c.slot <= 1) {
            g_conv_side_has_card[c.slot] = 1 - c.has_card;
            strcpy(g_conv_side_web_card_name[c.slot], "web card");
        }
        srv_hand_over_block(c.slot, c.text);
        EXPECT_STREQ(c.approach, card->approach);
        EXPECT_STREQ("", card->nt1);
        EXPECT_EQ(0, card->menu[2]);
        if (c.slot <= 1) {
            EXPECT_EQ(c.has_card, g_conv_side_has_card[c.slot]);
            EXPECT_STREQ("", g_conv_side_web_card_name[c.slot]);
        }
    }
}

// Catches: a block opened with 22,4 or more (or 22,255) read into a card
// past the three, or into one of them.
TEST(ConvCardBlock, BlockForNoCardChangesNothing)
{
    for (int slot = 0; slot <= 2; slot++)
        fill(*conv_card(slot));
    g_conv_side_has_card[0] = g_conv_side_has_card[1] = 1;
    for (int slot : {3, 254, -1})
        srv_hand_over_block(slot, "^APPROACH=Acol\r\n");
    for (int slot = 0; slot <= 2; slot++) {
        EXPECT_STREQ("old", conv_card(slot)->approach) << slot;
        EXPECT_EQ(3, conv_card(slot)->menu[2]) << slot;
    }
    EXPECT_EQ(1, g_conv_side_has_card[0]);
    EXPECT_EQ(1, g_conv_side_has_card[1]);
}

} // namespace
