// The window-free arithmetic of the card pictures and the hands: deck cells,
// deck-file choice and header checks, the row step, suit orders, the dummy's
// columns, the backs of hidden hands, double-dummy labels and rank texts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "paint/kit/paint_card_cells.h"
#include "paint/kit/paint_hand_layout.h"

TEST(DeckCells, ColumnsAreUnevenAndRowsFollowTheSuits)
{
    const int lefts[15] = {0, 0, 1, 74, 148, 222, 295, 369, 444, 517, 590, 663, 736, 809, 882};
    for (int rank = 2; rank <= 14; rank++) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(lefts[rank], paint_card_x(1, rank));
        EXPECT_EQ(lefts[rank], paint_card_x(4, rank)); // the suit plays no part
        EXPECT_LE(lefts[rank] + PAINT_DECK_CELL_WIDTH, PAINT_WDECK_WIDTH);
        EXPECT_EQ(rank, paint_cell_rank(lefts[rank]));
    }
    // Gaps between cells: 2, 3 and 2 pixels at the uneven places.
    EXPECT_EQ(2, paint_card_x(1, 3) - paint_card_x(1, 2) - PAINT_DECK_CELL_WIDTH);
    EXPECT_EQ(3, paint_card_x(1, 4) - paint_card_x(1, 3) - PAINT_DECK_CELL_WIDTH);
    EXPECT_EQ(4, paint_card_x(1, 8) - paint_card_x(1, 7) - PAINT_DECK_CELL_WIDTH);
    // Rows: clubs 0, diamonds 1, spades 2, hearts 3, backs 4.
    const int tops[5] = {393, 197, 295, 99, 1};
    for (int suit = 0; suit <= 4; suit++) {
        SCOPED_TRACE(suit);
        EXPECT_EQ(tops[suit], paint_card_y(suit, 7));
        EXPECT_EQ(tops[suit], paint_card_y(suit, 14)); // the rank plays no part
        if (suit) {
            EXPECT_EQ(suit, paint_cell_suit(tops[suit]));
        }
    }
    EXPECT_LE(paint_card_y(2, 2) + PAINT_DECK_CELL_HEIGHT, PAINT_DECK2_HEIGHT);
    EXPECT_LE(paint_card_y(0, 2) + PAINT_DECK_CELL_HEIGHT, PAINT_WDECK_HEIGHT);
    // Big-card middle pieces: 14 for the spot cards, 12 for the court, 15 for the ace.
    EXPECT_EQ(14, paint_big_inset(paint_card_x(1, 10)));
    EXPECT_EQ(12, paint_big_inset(paint_card_x(1, 11)));
    EXPECT_EQ(12, paint_big_inset(paint_card_x(1, 13)));
    EXPECT_EQ(15, paint_big_inset(paint_card_x(1, 14)));
}

TEST(DeckCells, DeckFileChoiceByLanguage)
{
    struct Case {
        int ui;
        const char *code;
        int use_file;
        const char *name;
    } cases[] = {
        {3, "0C", 1, "decks\\WDECKFR.bmp"}, {3, "0c", 1, "decks\\WDECKFR.bmp"},
        {5, "07", 1, "decks\\WDECKEN.bmp"}, {3, "09", 0, "decks\\WDECKEN.bmp"},
        {4, "0C", 1, "decks\\WDECKFR.bmp"}, {3, "", 0, "decks\\WDECKEN.bmp"},
        {3, "0CX", 0, "decks\\WDECKEN.bmp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        char name[40];
        EXPECT_EQ(c.use_file, paint_deck_file_name("WDECK", c.ui, c.code, name, sizeof name));
        EXPECT_STREQ(c.name, name);
    }
    char tiny[8];
    EXPECT_EQ(0, paint_deck_file_name("DECK2", 5, "07", tiny, sizeof tiny));
    EXPECT_STREQ("", tiny);
}

static std::vector<unsigned char> bmp_file(int width, int height, int bits, int colours, int compression)
{
    int stride = ((width * bits / 8) + 3) & ~3;
    int table = 4 * (colours ? colours : 256);
    int offset = 14 + 40 + table;
    std::vector<unsigned char> f(offset + (size_t)stride * (height < 0 ? -height : height), 0);
    auto put32 = [&](size_t at, unsigned v) { for (int i = 0; i < 4; i++) f[at + i] = (unsigned char)(v >> (8 * i)); };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, (unsigned)f.size());
    put32(10, (unsigned)offset);
    put32(14, 40);
    put32(18, (unsigned)width);
    put32(22, (unsigned)height);
    f[26] = 1;
    f[28] = (unsigned char)bits;
    put32(30, (unsigned)compression);
    put32(46, (unsigned)colours);
    return f;
}

TEST(DeckCells, DeckFileHeaderChecks)
{
    auto good = bmp_file(956, 489, 8, 256, 0);
    EXPECT_EQ(1, paint_check_deck_file(good.data(), good.size(), 956, 489));
    auto top_down = bmp_file(956, -393, 8, 0, 0);
    EXPECT_EQ(1, paint_check_deck_file(top_down.data(), top_down.size(), 956, 393));
    EXPECT_EQ(0, paint_check_deck_file(good.data(), good.size(), 956, 393)); // wrong deck
    auto truncated = good;
    truncated.resize(truncated.size() - 1);
    EXPECT_EQ(0, paint_check_deck_file(truncated.data(), truncated.size(), 956, 489));
    auto deep = bmp_file(956, 489, 24, 0, 0);
    EXPECT_EQ(0, paint_check_deck_file(deep.data(), deep.size(), 956, 489));
    auto packed = bmp_file(956, 489, 8, 256, 1); // run-length packed
    EXPECT_EQ(0, paint_check_deck_file(packed.data(), packed.size(), 956, 489));
    auto many = bmp_file(956, 489, 8, 257, 0);
    EXPECT_EQ(0, paint_check_deck_file(many.data(), many.size(), 956, 489));
    auto bad_magic = good;
    bad_magic[0] = 'X';
    EXPECT_EQ(0, paint_check_deck_file(bad_magic.data(), bad_magic.size(), 956, 489));
    auto far_offset = good;
    far_offset[13] = 0x7f; // pixels said to start past the end
    EXPECT_EQ(0, paint_check_deck_file(far_offset.data(), far_offset.size(), 956, 489));
    auto huge_info = good;
    huge_info[17] = 0x7f; // an info header longer than the file
    EXPECT_EQ(0, paint_check_deck_file(huge_info.data(), huge_info.size(), 956, 489));
    EXPECT_EQ(0, paint_check_deck_file(good.data(), 20, 956, 489));
    EXPECT_EQ(0, paint_check_deck_file(nullptr, 0, 956, 489));
}

TEST(HandLayout, RowStepAndFullHandWidths)
{
    EXPECT_EQ(14, paint_row_step(71, 0, 800, 0));
    EXPECT_EQ(17, paint_row_step(71, 0, 1024, 1));
    EXPECT_EQ(20, paint_row_step(87, 1, 1024, 1));
    EXPECT_EQ(239, 12 * paint_row_step(71, 0, 800, 0) + 71);
    EXPECT_EQ(327, 12 * paint_row_step(87, 1, 1024, 1) + 87);
}

// Suits as letters for the table below: "HSDC".
static std::string order_text(const PaintSuitOrder &o)
{
    std::string s;
    for (int slot = 1; slot <= 4; slot++)
        if (o.order[slot])
            s += " SHDC"[o.order[slot]];
    return s;
}

TEST(HandLayout, SuitOrderAlternatesColoursWithTrumpsFirst)
{
    struct Case {
        int count[5];
        int trump, colour_start;
        const char *order;
    } cases[] = {
        {{0, 4, 3, 3, 3}, 0, 0, "HSDC"}, // start black: a red suit first
        {{0, 4, 3, 3, 3}, 0, 1, "SHCD"}, // start red: a black suit first
        {{0, 4, 3, 3, 3}, 2, 0, "HSDC"},
        {{0, 4, 3, 3, 3}, 1, 0, "SHCD"},
        {{0, 7, 0, 0, 6}, 0, 0, "SC"},   // no alternation possible
        {{0, 5, 5, 3, 0}, 0, 0, "HSD"},  // more red suits: red first
        {{0, 5, 0, 3, 5}, 0, 1, "SDC"},  // more black suits: black first
        {{0, 0, 0, 13, 0}, 3, 0, "D"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        PaintSuitOrderInput in = {};
        int held = 0;
        for (int s = 1; s <= 4; s++) {
            in.count[s] = in.dealt[s] = c.count[s];
            held += c.count[s];
        }
        in.trump = c.trump;
        in.cards_held = held;
        PaintSuitOrder kept = {};
        kept.colour_start = c.colour_start;
        paint_make_suit_order(in, kept);
        EXPECT_EQ(c.order, order_text(kept));
    }
}

TEST(HandLayout, SuitOrderStaysFixedDuringThePlay)
{
    PaintSuitOrderInput in = {{0, 1, 4, 4, 4}, {0, 1, 4, 4, 4}, 0, 13};
    PaintSuitOrder kept = {};
    paint_make_suit_order(in, kept);
    ASSERT_EQ("HSDC", order_text(kept));
    // The spade is played: a void now, yet the order does not change.
    in.count[1] = 0;
    in.cards_held = 12;
    paint_make_suit_order(in, kept);
    EXPECT_EQ("HSDC", order_text(kept));
    // An order kept from another deal that lacks a held suit is made anew.
    PaintSuitOrder stale = {{0, 2, 3, 0, 0}, 0, 2};
    PaintSuitOrderInput other = {{0, 3, 3, 3, 3}, {0, 3, 3, 3, 3}, 0, 12};
    paint_make_suit_order(other, stale);
    EXPECT_EQ(4u, order_text(stale).size());
}

TEST(HandLayout, DummyColumnSwaps)
{
    struct Case {
        int cols[5];
        int len[5];
        int trump, compact, big;
        int want[5];
    } cases[] = {
        // Compact: a long second column goes to the fourth place.
        {{0, 2, 1, 3, 4}, {0, 5, 2, 3, 3}, 0, 1, 0, {0, 2, 4, 3, 1}},
        // A long third column changes with the fourth...
        {{0, 1, 2, 4, 3}, {0, 3, 3, 2, 5}, 0, 1, 0, {0, 1, 2, 3, 4}},
        // ...or with the first when the fourth is long too and the first is no trump.
        {{0, 1, 2, 4, 3}, {0, 2, 1, 5, 5}, 0, 1, 0, {0, 4, 2, 1, 3}},
        // Trumps first and a long fourth: the third stays.
        {{0, 1, 2, 4, 3}, {0, 2, 1, 5, 5}, 1, 1, 0, {0, 1, 2, 4, 3}},
        // An empty fourth place takes no suit.
        {{0, 2, 1, 3, 0}, {0, 5, 3, 5, 0}, 0, 1, 0, {0, 2, 1, 3, 0}},
        // Big cards, notrump: the longer suits go outside.
        {{0, 2, 1, 3, 4}, {0, 4, 2, 3, 1}, 0, 0, 1, {0, 3, 4, 2, 1}},
        // Big cards with trumps: only the second and fourth move.
        {{0, 2, 1, 3, 4}, {0, 4, 2, 3, 1}, 2, 0, 1, {0, 2, 4, 3, 1}},
        // Neither compact nor big: nothing moves.
        {{0, 2, 1, 3, 4}, {0, 3, 2, 5, 3}, 0, 0, 0, {0, 2, 1, 3, 4}},
    };
    int n = 0;
    for (Case &c : cases) {
        SCOPED_TRACE(n++);
        paint_swap_dummy_columns(c.cols, c.len, c.trump, c.compact, c.big);
        for (int col = 1; col <= 4; col++)
            EXPECT_EQ(c.want[col], c.cols[col]) << "column " << col;
    }
}

TEST(HandLayout, DummyColumnGeometry)
{
    EXPECT_EQ(3, paint_dummy_gap(71, 0, 0));
    EXPECT_EQ(8, paint_dummy_gap(71, 1, 0));
    EXPECT_EQ(3, paint_dummy_gap(87, 1, 1));
    EXPECT_EQ((800 - 4 * 71 - 3 * 3) / 2, paint_dummy_first_left(800, 4, 71, 3, 0));
    EXPECT_EQ((1024 - 3 * 87 - 2 * 3) / 2 + 1, paint_dummy_first_left(1024, 3, 87, 3, 1));
    EXPECT_EQ(96 / 5, paint_dummy_drop(96, 5, 0, 0, 518));
    EXPECT_EQ(96 / 6 - 1, paint_dummy_drop(96, 6, 0, 0, 518));
    EXPECT_EQ(120 / 5 + 2 - 3, paint_dummy_drop(120, 5, 1, 1, 500));
    EXPECT_EQ(120 / 5 + 2, paint_dummy_drop(120, 5, 1, 1, 518));
}

TEST(HandLayout, HiddenHandBacksAreCountedAndCentred)
{
    EXPECT_EQ(13, paint_hidden_back_count(1, 0));
    EXPECT_EQ(12, paint_hidden_back_count(1, 1));
    EXPECT_EQ(8, paint_hidden_back_count(6, 0));
    EXPECT_EQ(0, paint_hidden_back_count(14, 1)); // never negative
    // 13 backs fill the block; fewer are centred on it.
    EXPECT_EQ(100, paint_hidden_backs_left(100, 14, 71, 13));
    EXPECT_EQ(100 + (239 - (14 * 7 + 71)) / 2, paint_hidden_backs_left(100, 14, 71, 8));
    EXPECT_EQ(100 + 6 * 14, paint_hidden_backs_left(100, 14, 71, 1));
}

TEST(HandLayout, DoubleDummyLabels)
{
    struct Case {
        int value, declarer, tricks, green;
        const char *text;
        int small;
    } cases[] = {
        {9, 1, 9, 1, "=", 0},  {10, 3, 9, 1, "1", 0}, {7, 1, 9, 0, "2", 0},
        {4, 2, 9, 1, "=", 0},  // West declares: 13 - 4 = 9
        {13, 4, 9, 0, "9", 0}, // East declares: 13 - 13 = 0, nine short
        {0, 1, 13, 0, "13", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        PaintDdLabel label = paint_dd_label(c.value, c.declarer, c.tricks);
        EXPECT_EQ(c.green, label.green);
        EXPECT_STREQ(c.text, label.text);
        EXPECT_EQ(c.small, label.small_font);
    }
}

TEST(HandLayout, RankTextsOfTheTextStyle)
{
    char out[3];
    paint_rank_text(10, 3, " 123456789TJQKA", out);
    EXPECT_STREQ("10", out);
    paint_rank_text(10, 4, " 123456789TVDRA", out);
    EXPECT_STREQ("10", out);
    paint_rank_text(11, 9, " 123456789TkDKE", out);
    EXPECT_STREQ("kn", out);
    paint_rank_text(11, 8, " 123456789TkDKE", out);
    EXPECT_STREQ("kn", out);
    paint_rank_text(11, 5, " 123456789ZBDKA", out);
    EXPECT_STREQ("B", out);
    paint_rank_text(14, 3, " 123456789TJQKA", out);
    EXPECT_STREQ("A", out);
    paint_rank_text(15, 3, " 123456789TJQKA", out);
    EXPECT_STREQ("", out);
}
