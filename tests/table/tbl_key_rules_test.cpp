// The spoken text of a hand for F7 and F8 (window-free).
#include <gtest/gtest.h>

#include <cstring>

#include "table/tbl_key_rules.h"

namespace {

const char k_english[] = " 123456789TJQKA";

// Catches: suits out of spades-hearts-diamonds-clubs order, ranks not from
// the ace down, the ten read as "T", a suit without cards still named,
// another seat's or a played (negated) card spoken.
TEST(TblKeyRules, HandSpeechListsHeldSuitsFromTheAceDown)
{
    int owners[5][15] = {};
    owners[1][14] = owners[1][10] = owners[1][2] = 3; // spades A 10 2
    owners[3][13] = 3;                                // diamonds K
    owners[3][12] = -3;                               // diamonds Q already played
    owners[2][14] = 1;                                // hearts A of another seat
    owners[4][11] = owners[4][5] = 3;                 // clubs J 5
    EXPECT_EQ("You hold...... !sA102... !dK... !cJ5",
              tbl_hand_speech("You hold...", owners, 3, k_english));
}

// Catches: an empty hand speaking more than the intro, a null or short rank
// table read past its end.
TEST(TblKeyRules, HandSpeechEdgeCases)
{
    int owners[5][15] = {};
    EXPECT_EQ("You hold...", tbl_hand_speech("You hold...", owners, 2, k_english));
    owners[2][14] = owners[2][9] = 2;
    EXPECT_EQ("... !h??", tbl_hand_speech("", owners, 2, "abc"));
    EXPECT_EQ("... !h??", tbl_hand_speech(nullptr, owners, 2, nullptr));
    EXPECT_EQ("", tbl_hand_speech("", owners, 0, k_english)) << "no seat holds nothing";
}

} // namespace
