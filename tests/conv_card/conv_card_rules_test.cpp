// The convention card's text form: the writer's lines and order, the
// reader's keys, line ends, bounds and menus, the key of a response cell,
// the card-use message and the card file names and bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bidding/conv_card_rules.h"

namespace {

ConventionCard cleared()
{
    ConventionCard card;
    memset(&card, 0x5a, sizeof card); // garbage that clearing must replace
    conv_clear_card_record(card);
    return card;
}

int field_index(const char *key)
{
    for (int f = 0; f < CONV_TEXT_FIELDS; f++)
        if (strcmp(g_conv_text_fields[f].key, key) == 0)
            return f;
    return -1;
}

std::string field(const ConventionCard &card, const char *key)
{
    return conv_text_field(card, field_index(key));
}

// Catches: a field left out or put in the wrong place, the menu lines
// before the texts, a line ended by LF alone, cleared cells written, and a
// clear that leaves a menu at anything but 0.
TEST(ConvCardText, ClearedCardIsTwentyThreeEmptyFieldsAndNineteenZeroMenus)
{
    std::string expected;
    for (const char *key : {"APPROACH", "1NTMIN", "1NTMAX", "2NTMIN", "2NTMAX", "3NTMIN",
                            "3NTMAX", "1NT", "2NT", "3NT", "2C", "2D", "2H", "2S", "TAKEOUT",
                            "NEGATIVE", "DOUBLES", "JUMPOVERCALL", "CUEBID", "VSSTRONG1NT",
                            "VSWEAK1NT", "IMPORTANT", "CARDING"})
        expected += std::string("^") + key + "=\r\n";
    for (const char *key : {"1C_MENU", "1D_MENU", "1H_MENU", "1S_MENU", "1N_MENU", "2C_MENU",
                            "2D_MENU", "2H_MENU", "2S_MENU", "JUMPOVERCALL_MENU", "CUEBID_MENU",
                            "SUITSPOT_MENU", "NTSPOT_MENU", "SUITHONOR_MENU", "NTHONOR_MENU",
                            "SUITAK_MENU", "NTAK_MENU", "SIGNALS_MENU", "PRIORITY_MENU"})
        expected += std::string("^") + key + "=0\r\n";
    EXPECT_EQ(expected, conv_write_card_text(cleared()));
}

// Catches: a cell key built one bid off (the step past NT to the next
// level's clubs), NT written as N, and keys past the grid's end.
TEST(ConvCardText, ResponseCellKeys)
{
    const struct {
        int opening, response;
        const char *key;
    } cases[] = {
        {0, 0, "1C-1D"},   {0, 3, "1C-1NT"},  {0, 4, "1C-2C"},   {0, 18, "1C-4NT"},
        {3, 0, "1S-1NT"},  {4, 0, "1NT-2C"},  {4, 18, "1NT-5S"}, {5, 0, "2C-2D"},
        {9, 0, "2NT-3C"},  {10, 0, "3NT-4C"}, {10, 18, "3NT-7S"}, {11, 0, ""},
        {0, 19, ""},       {-1, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        char key[16] = "junk";
        conv_response_key(c.opening, c.response, key, sizeof key);
        EXPECT_STREQ(c.key, key);
    }
}

// A card with every kind of value filled.
ConventionCard sample()
{
    ConventionCard card = cleared();
    strcpy(card.approach, "Standard American");
    strcpy(card.nt1_min, "15");
    strcpy(card.nt1_max, "17");
    strcpy(card.important, "Line one\r\nline two, with = and spaces ");
    strcpy(card.carding, std::string(50, 'c').c_str());
    strcpy(card.response[0][0], "forcing");
    strcpy(card.response[10][18], "grand slam try");
    strcpy(card.response[4][0], "Stayman");
    card.menu[0] = 3;
    card.menu[4] = 2;
    card.menu[18] = -1;
    return card;
}

// Catches: any field, cell or menu lost or changed on the way through the
// text (a cell key mismatch, a multi-line note cut at its inner line end,
// -1 read back as 0).
TEST(ConvCardText, WrittenCardReadsBackFieldForField)
{
    const ConventionCard card = sample();
    ConventionCard back = cleared();
    conv_read_card_text(conv_write_card_text(card).c_str(), back);
    EXPECT_EQ(0, memcmp(&card, &back, sizeof card));
    EXPECT_STREQ("Line one\r\nline two, with = and spaces ", back.important);
    EXPECT_EQ(-1, back.menu[18]);
}

// Catches: a reader that always drops two characters (an LF-only file loses
// a real letter, a short value underwrites), or that keeps the CR of CR LF.
TEST(ConvCardText, OnlyTheLineEndIsTakenOffAValue)
{
    const struct {
        const char *text, *approach;
    } cases[] = {
        {"^APPROACH=Acol\r\n", "Acol"},
        {"^APPROACH=Acol\n", "Acol"},
        {"^APPROACH=Acol\r", "Acol"},
        {"^APPROACH=Acol", "Acol"},
        {"^APPROACH=a", "a"},
        {"^APPROACH=\n", ""},
        {"^APPROACH=", ""},
        {"^APPROACH=two  \r\n", "two  "},
        {"^APPROACH=Acol\n^1NT=weak\n", "Acol"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ConventionCard card = cleared();
        strcpy(card.approach, "before");
        conv_read_card_text(c.text, card);
        EXPECT_STREQ(c.approach, card.approach);
    }
    ConventionCard card = cleared();
    conv_read_card_text("^IMPORTANT=abc", card);
    EXPECT_STREQ("abc", card.important);
    conv_read_card_text("^1NT=weak\n^2C=strong\n", card);
    EXPECT_STREQ("weak", card.nt1);
    EXPECT_STREQ("strong", card.two_clubs);
}

// Catches: an overlong value written past its field (the next field or the
// menus overwritten), CARDING given its 51st character, a cell over 20.
TEST(ConvCardText, LongValuesAreCutToWhatTheFieldHolds)
{
    const std::string longer(300, 'x');
    const struct {
        const char *key;
        size_t holds;
    } cases[] = {{"1NTMIN", 3},  {"APPROACH", 20}, {"DOUBLES", 30},  {"VSWEAK1NT", 40},
                 {"CARDING", 50}, {"IMPORTANT", 100}, {"1C-1D", 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        ConventionCard card = cleared();
        card.menu[0] = 4;
        conv_read_card_text(("^" + std::string(c.key) + "=" + longer + "\r\n").c_str(), card);
        const std::string got = field_index(c.key) >= 0 ? field(card, c.key) : card.response[0][0];
        EXPECT_EQ(std::string(c.holds, 'x'), got);
        EXPECT_EQ(4, card.menu[0]);
    }
    ConventionCard card = cleared();
    conv_read_card_text("^1NTMIN=12345\r\n^1NTMAX=17\r\n", card);
    EXPECT_STREQ("123", card.nt1_min);
    EXPECT_STREQ("17", card.nt1_max);
}

// Catches: keys compared with their case, menus read with atoi's leniency
// or overflow, text before the first '^' or an unknown key stored, and a
// line without '=' swallowing the line after it.
TEST(ConvCardText, KeysMenusAndMalformedLines)
{
    ConventionCard card = cleared();
    card.menu[3] = 2;
    conv_read_card_text("junk=1\r\n^approach=Standard\r\n^FOO=bar\r\n^1c-1d=Forcing\r\n"
                        "^NOEQUALS\r\n^1NTMAX=17\r\n^1C_MENU=x\r\n^1D_MENU=-1\r\n"
                        "^2C_MENU=3 strong\r\n^1N_MENU=99999999999999\r\n^2D_MENU= 2\r\n",
                        card);
    EXPECT_STREQ("Standard", card.approach);
    EXPECT_STREQ("Forcing", card.response[0][0]);
    EXPECT_STREQ("17", card.nt1_max);
    EXPECT_EQ(0, card.menu[0]);
    EXPECT_EQ(-1, card.menu[1]);
    EXPECT_EQ(2, card.menu[3]); // not named: kept
    EXPECT_EQ(3, card.menu[5]);
    EXPECT_EQ(999999999, card.menu[4]);
    EXPECT_EQ(0, card.menu[6]);
    // A text that names nothing, or ends inside a key, changes nothing.
    const ConventionCard before = card;
    for (const char *text : {"", "no caret here", "^FOO=1\r\n", "^APPROACH", "^^^"}) {
        conv_read_card_text(text, card);
        EXPECT_EQ(0, memcmp(&before, &card, sizeof card)) << text;
    }
}

// Catches: a '^' the user typed written as it stands, which would cut the
// value there and start a key of its own on reading.
TEST(ConvCardText, CaretInAValueDoesNotStartAKey)
{
    ConventionCard card = cleared();
    strcpy(card.approach, "a^APPROACH=b");
    ConventionCard back = cleared();
    conv_read_card_text(conv_write_card_text(card).c_str(), back);
    EXPECT_STREQ("a APPROACH=b", back.approach);
}

// Catches: the side byte off by one (0 for NS would end the message), the
// closing lone 22 missing its NUL.
TEST(ConvCardUse, MessageIsSideTextThenLoneTwentyTwo)
{
    const std::string ew = conv_build_use_message(1, "^APPROACH=x\r\n");
    EXPECT_EQ(std::string("\x16\x02^APPROACH=x\r\n\0\x16\0", 18), ew);
    const std::string ns = conv_build_use_message(0, "");
    EXPECT_EQ(std::string("\x16\x01\0\x16\0", 5), ns);
}

// Catches: ".txt" added twice or compared with its case, an empty answer
// saved as ".txt", and a name longer than the path room.
TEST(ConvCardFiles, SavedNameEndsInTxt)
{
    EXPECT_EQ("mycard.txt", conv_card_file_name("mycard", 260));
    EXPECT_EQ("MYCARD.TXT", conv_card_file_name("MYCARD.TXT", 260));
    EXPECT_EQ("a.Txt", conv_card_file_name("a.Txt", 260));
    EXPECT_EQ("card.txt.bak.txt", conv_card_file_name("card.txt.bak", 260));
    EXPECT_EQ("", conv_card_file_name("", 260));
    EXPECT_EQ("", conv_card_file_name("abcdef", 10));
}

// Catches: a file read past 5,499 bytes, a NUL byte not ending the text,
// and accented (high) bytes dropped or ending it.
TEST(ConvCardFiles, FileBytesBoundedAndEndedByNul)
{
    const std::string big(6000, 'a');
    EXPECT_EQ(5499u, conv_card_file_text(big.data(), big.size()).size());
    const char with_nul[] = {'^', 'A', '=', 'b', 0, 'c'};
    EXPECT_EQ("^A=b", conv_card_file_text(with_nul, sizeof with_nul));
    const std::string accented = "^APPROACH=Pr\xe9" "cision\r\n";
    const std::string text = conv_card_file_text(accented.data(), accented.size());
    EXPECT_EQ(accented, text);
    ConventionCard card = cleared();
    conv_read_card_text(text.c_str(), card);
    EXPECT_STREQ("Pr\xe9" "cision", card.approach);
}

// Catches: any of the 209 cells given a key that another cell also has or
// that the reader files under another cell (a step past NT that skips or
// repeats a bid, 3NT's responses running past 7S). The keys come from the
// bids in rank order, 1C up to 7NT.
TEST(ConvCardText, EveryResponseCellHasItsOwnKey)
{
    std::vector<std::string> bids;
    for (int level = 1; level <= 7; level++)
        for (const char *strain : {"C", "D", "H", "S", "NT"})
            bids.push_back(std::to_string(level) + strain);
    const char *openings[] = {"1C", "1D", "1H", "1S", "1NT", "2C", "2D", "2H", "2S", "2NT", "3NT"};
    std::set<std::string> seen;
    for (int o = 0; o < 11; o++) {
        const size_t at = std::find(bids.begin(), bids.end(), openings[o]) - bids.begin();
        for (int r = 0; r < 19; r++) {
            const std::string want = std::string(openings[o]) + "-" + bids[at + 1 + r];
            char key[16] = "";
            conv_response_key(o, r, key, sizeof key);
            EXPECT_EQ(want, key);
            seen.insert(key);
            ConventionCard card = cleared();
            conv_read_card_text(("^" + want + "=m\r\n").c_str(), card);
            EXPECT_STREQ("m", card.response[o][r]) << want;
        }
    }
    EXPECT_EQ(209u, seen.size());
}

} // namespace
