// The stand-in editor's side of the link: it must read the client's block
// as the client writes it and answer in the layout the client reads.
#include <gtest/gtest.h>

#include <string>

#include "bid_editor_rules.h"

// Catches: a quit command (byte 1) taken for a separator, commands past the
// first NUL read, and a block without NUL read past its end.
TEST(BidEditorBlock, CommandsInTheClientsOrder)
{
    const char raw[] = "\x05N\x01\x0a" "a\tb\x01\x01\x01\x08NS Convention Card\0\x02stale";
    const std::string block(raw, sizeof raw - 1);
    const std::vector<EditorCommand> c = editor_read_block(block.data(), block.size());
    ASSERT_EQ(4u, c.size());
    EXPECT_EQ(5, c[0].command);
    EXPECT_EQ("N", c[0].text);
    EXPECT_EQ(10, c[1].command);
    EXPECT_EQ("a\tb", c[1].text);
    EXPECT_EQ(1, c[2].command);
    EXPECT_EQ("", c[2].text);
    EXPECT_EQ(8, c[3].command);
    EXPECT_EQ("NS Convention Card", c[3].text);
    const char unended[3] = {2, 'Y', 'Y'};
    const std::vector<EditorCommand> u = editor_read_block(unended, sizeof unended);
    ASSERT_EQ(1u, u.size());
    EXPECT_EQ("YY", u[0].text);
}

// Catches: the answer not repeating the call's two bytes (after a "*"), the
// key taken with the header's digits, and a saved card not read back.
TEST(BidEditorAnswers, MeaningOfTheAuction)
{
    EditorCard card = editor_sample_card();
    const std::string ew = std::string("\x02\x04") + "11" + "1H";
    EXPECT_EQ("1H", editor_auction_key(ew));
    EXPECT_EQ(std::string("\x02\x04") + card.meanings["1H"], editor_answer(card, ew));
    const std::string ns = std::string("*\x02\x05") + "21" + "1H1S";
    EXPECT_EQ("*1H1S", editor_auction_key(ns));
    EXPECT_EQ(std::string("\x02\x05") + card.meanings["*1H1S"], editor_answer(card, ns));
    const std::string unknown = std::string("\x03\x02") + "11" + "7N";
    EXPECT_EQ("\x03\x02", editor_answer(card, unknown));
    EXPECT_EQ("", editor_answer(card, "*"));

    // The list shows the text alone, signs as letters, the note after a dash.
    EXPECT_EQ("Overcall: five or more S, 8-16 points", editor_record_text(card.meanings["*1H1S"]));
    EXPECT_EQ("15-17 balanced - strong", editor_record_text(card.meanings["1N"]));

    const std::string file = editor_write_card(card);
    EXPECT_EQ(std::string("BSS\0", 4), file.substr(0, 4)) << "the card file's signature";
    EXPECT_GT(file.size(), 20000u) << "the sample card fits one upload piece";
    const EditorCard back = editor_parse_card(file);
    EXPECT_EQ(card.name, back.name);
    EXPECT_EQ(card.description, back.description);
    EXPECT_EQ(card.notes, back.notes);
    EXPECT_EQ(card.meanings, back.meanings);
}

// Catches: a command handled twice or skipped when the client's count went
// down after an answer (the count names no position), and the stale rest of
// the block read after the client started again at its start.
TEST(BidEditorBlock, EachCommandHandledOnceWhateverTheCount)
{
    std::string block(64, '\0');
    auto put = [&](const std::string &bytes) { block.replace(0, bytes.size(), bytes); };
    size_t handled = 0;
    put(std::string("\x05N\0", 3));
    std::vector<EditorCommand> c = editor_new_commands(block.data(), block.size(), 1, &handled);
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(5, c[0].command);
    // Two requests appended; an answer lowered the count, so the second
    // notification carries 2 again.
    put(std::string("\x05N\x01\x06" "ab\x01\x06" "cd\0", 11));
    c = editor_new_commands(block.data(), block.size(), 2, &handled);
    ASSERT_EQ(2u, c.size());
    EXPECT_EQ("ab", c[0].text);
    EXPECT_EQ("cd", c[1].text);
    EXPECT_TRUE(editor_new_commands(block.data(), block.size(), 2, &handled).empty()) << "handled twice";
    // The client starts again at the start: only its first command counts.
    put(std::string("\x0bN\0", 3));
    c = editor_new_commands(block.data(), block.size(), 1, &handled);
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(11, c[0].command);
    EXPECT_EQ(2u, handled);
}

namespace {

// The text of a record as the client's box shows it (after the coded
// positions, or the plain mark).
std::string text_of(const std::string &record)
{
    if (record.empty())
        return "";
    return record[0] == 1 ? record.substr(1) : record.size() > 12 ? record.substr(12) : "?";
}

} // namespace

// Catches: a possible call of the bidding box left without meaning when
// the card has none (or the card's own meaning overridden by the natural
// one), the natural system answering the auction's calls too, and natural
// meanings that break the rules of bidding: a one-level overcall below the
// opened suit, a jump overcall or a two-level response in a higher suit
// called simple, a raise taken for a new suit.
TEST(BidEditorAnswers, PossibleCallsFromTheCardElseTheNaturalSystem)
{
    EditorCard card = editor_sample_card();
    // South's possible 1S over East's 1H: the card's overcall.
    const std::string on_card = std::string("*\x65\x65") + "11" + "1H1S";
    EXPECT_TRUE(editor_possible_call_request(on_card));
    EXPECT_EQ(std::string("\x65\x65") + card.meanings["*1H1S"], editor_answer(card, on_card));
    card.meanings.erase("*1H1S");
    EXPECT_EQ("Overcall, five or more spades", text_of(editor_answer(card, on_card).substr(2)));
    // A call of the auction the card does not describe stays without meaning.
    const std::string made = std::string("*\x02\x05") + "11" + "1H1S";
    EXPECT_FALSE(editor_possible_call_request(made));
    EXPECT_EQ("\x02\x05", editor_answer(card, made));

    struct Case {
        const char *key, *text;
        int status; // status digit of a coded record, -1 plain, -2 none
    } cases[] = {
        {"1H", "Five or more hearts, 11-21 points", 2},
        {"1S", "Five or more spades, 11-21 points", 2},
        {"1D", "Three or more diamonds, 11-21 points", 2},
        {"1N", "15-17 balanced", -1},
        {"2C", "Strong, 22 or more points", 5},
        {"2S", "Weak, six spades, 5-10 points", 9},
        {"3D", "Preemptive, seven or more diamonds", 9},
        {"P", "Fewer than 12 points", -1},
        {"1CP1H", "Four or more hearts, 6 or more points", 5},
        {"1HP1S", "Four or more spades, 6 or more points", 5},
        {"1HP2C", "Four or more clubs, 10 or more points", 5},
        {"1HP2S", "", -2},            // a jump shift, not described
        {"1HP2H", "Support, 6-9 points", 2},
        {"1HP3H", "Support, 10-12 points", 4},
        {"1HP1N", "6-10 points, no fit", 2},
        {"1HPP", "Fewer than 6 points", -1},
        {"*1H1S", "Overcall, five or more spades", 3},
        {"*1S2H", "Overcall, five or more hearts", 3},
        {"*1S1H", "", -2},            // insufficient
        {"*1H2S", "", -2},            // a jump
        {"*1H2H", "", -2},            // their suit
        {"*1H1N", "15-18 balanced, a stopper", 3},
        {"*1HD", "Takeout, short in their suit", 5},
        {"*1HP", "No suitable call", -1},
        {"1H1S2H", "", -2},           // not a position the system knows
        {"1X", "", -2},
        {"", "", -2},
    };
    for (const Case &c : cases) {
        const std::string r = editor_natural_meaning(c.key);
        EXPECT_EQ(c.text, text_of(r)) << c.key;
        if (c.status >= 0 && r.size() > 12)
            EXPECT_EQ('0' + c.status, r[2]) << c.key;
        if (c.status == -1)
            EXPECT_EQ(1, r.empty() ? 0 : r[0]) << c.key;
    }
}
