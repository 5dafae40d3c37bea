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

    const EditorCard back = editor_parse_card(editor_write_card(card));
    EXPECT_EQ(card.name, back.name);
    EXPECT_EQ(card.description, back.description);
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
