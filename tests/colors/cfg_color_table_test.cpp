// The colour item table against the lists of the colour scheme: the items,
// the orders in which the keys are saved and the items listed, a stored
// component's reading and the legacy colour file's decoding. Window-free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/cfg_color_table.h"
#include "tests/colors/color_lists.h"

namespace {

using namespace color_lists;

std::vector<std::string> names_of(const int *rows, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; i++)
        names.push_back(g_cfg_color_rows[rows[i]].name);
    return names;
}

const CfgColorRow *row_named(const std::string &name)
{
    for (const CfgColorRow &row : g_cfg_color_rows)
        if (name == row.name)
            return &row;
    return nullptr;
}

} // namespace

// Faults: an item missing, doubled or out of row order; a background or
// foreground given to an item that has none (its keys would be written);
// a brush too many or too few.
TEST(ColorTable, ItemsColoursAndBrushesOfTheScheme)
{
    int background = 0, foreground = 0, brushes = 0;
    std::vector<std::string> all;
    for (const CfgColorRow &row : g_cfg_color_rows) {
        all.push_back(row.name);
        background += row.has_background;
        foreground += row.has_foreground;
        brushes += row.brush;
    }
    EXPECT_EQ(65u, all.size());
    EXPECT_EQ(57, background);
    EXPECT_EQ(63, foreground);
    EXPECT_EQ(36, brushes);
    // The rows with a background are the table's rows in order; the eight
    // without one (the seven chat colours and BRB) follow them.
    std::vector<std::string> backgrounds(all.begin(), all.begin() + 57);
    EXPECT_EQ(k_background_order, backgrounds);
    for (const char *name : {"CHAT_MOUSE_OVER", "CHAT_MOUSE_DOWN", "CHAT_FRIEND", "CHAT_PRIVATE",
                             "CHAT_PUBLIC", "CHAT_LOGOFF", "CHAT_URL", "BRB"}) {
        ASSERT_NE(nullptr, row_named(name)) << name;
        EXPECT_FALSE(row_named(name)->has_background) << name;
    }
    for (const char *name : {"BORDER", "BUTTON_OUTER"})
        EXPECT_FALSE(row_named(name)->has_foreground) << name;
    // Items painted with their colour values, not a brush.
    for (const char *name : {"BORDER", "PLAYED_CARDS", "DIALOG_BOX", "LOBBY", "MONEY_BRIDGE", "BRB"})
        EXPECT_FALSE(row_named(name)->brush) << name;
    for (const char *name : {"DEAL", "TEAM2", "BUTTON_OUTER", "CHAT", "TOURNEY_LIST_LATER"})
        EXPECT_TRUE(row_named(name)->brush) << name;
}

// Faults: the components put in the wrong bytes (red and blue swapped), a
// default copied from the wrong row. Defaults from the item table.
TEST(ColorTable, DefaultsAreTheSchemesColours)
{
    struct Case {
        const char *name;
        uint32_t background, foreground;
    } cases[] = {
        {"DEAL", 162u << 8, 0},
        {"CURRENT_TRICK", 0 | 128u << 8 | 255u << 16, 0},
        {"WHOSE_TURN", 160u << 16, 224 | 224u << 8 | 32u << 16},
        {"ENEMY", 0, 255 | 255u << 8 | 255u << 16},
        {"LOBBY", 48 | 48u << 8 | 157u << 16, 192 | 192u << 8 | 32u << 16},
        {"DIALOG_BOX", 248 | 231u << 8 | 189u << 16, 0},
        {"TOURNEY_LIST_PLAYING", 64 | 200u << 8 | 62u << 16, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CfgColorRow *row = row_named(c.name);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.background, row->background);
        EXPECT_EQ(c.foreground, row->foreground);
    }
    const CfgColorRow *brb = row_named("BRB"), *url = row_named("CHAT_URL");
    EXPECT_EQ(160 | 160u << 8 | 160u << 16, brb->foreground);
    EXPECT_EQ(24 | 24u << 8 | 160u << 16, url->foreground);
}

// Fault: an area row indexing the wrong entry of the area tables (the lobby
// painters index them by area).
TEST(ColorTable, AreasInTheLobbysOrder)
{
    const std::vector<std::string> areas = {
        "LOBBY", "BRIDGE_CLUB", "BRIDGE_LIBRARY", "VUGRAPH_THEATRE", "LECTURE_HALL",
        "TRAINING_ROOMS", "CHAT_ROOM_LIST", "PARTNERSHIP_BIDDING", "CHAT_ROOM", "DOUBLE_DUMMY",
        "BRIDGE_CLUB_LIST", "TOURNAMENT", "TOURNEY_LIST", "SHOP_BRIDGE", "PLAY_BRIDGE",
        "EXPLORE_BRIDGE", "VRX_TOOLS", "MONEY_BRIDGE"};
    for (int area = 0; area < CFG_AREA_COUNT; area++) {
        const CfgColorRow *row = row_named(areas[area]);
        ASSERT_NE(nullptr, row) << areas[area];
        EXPECT_EQ(area, row->area) << areas[area];
    }
    int count = 0;
    for (const CfgColorRow &row : g_cfg_color_rows)
        count += row.area >= 0;
    EXPECT_EQ(CFG_AREA_COUNT, count);
}

// Faults: keys saved out of order, the foreground section following the
// background order, MONEY_BRIDGE written while money bridge is off.
TEST(ColorTable, SaveOrderOfBothSectionsWithAndWithoutMoneyBridge)
{
    int rows[CFG_COLOR_ITEM_COUNT];
    int n = cfg_color_save_rows(CFG_BACKGROUND_COLORS, 1, rows);
    EXPECT_EQ(k_background_order, names_of(rows, n));
    n = cfg_color_save_rows(CFG_FOREGROUND_COLORS, 1, rows);
    EXPECT_EQ(k_foreground_order, names_of(rows, n));
    // 360 keys with money bridge, 354 (168 + 186) without.
    n = cfg_color_save_rows(CFG_BACKGROUND_COLORS, 0, rows);
    EXPECT_EQ(168, 3 * n);
    EXPECT_EQ(without(k_background_order, "MONEY_BRIDGE"), names_of(rows, n));
    n = cfg_color_save_rows(CFG_FOREGROUND_COLORS, 0, rows);
    EXPECT_EQ(186, 3 * n);
    EXPECT_EQ(without(k_foreground_order, "MONEY_BRIDGE"), names_of(rows, n));
    EXPECT_STREQ("BACKGROUND_COLORS", cfg_color_section_name(CFG_BACKGROUND_COLORS));
    EXPECT_STREQ("FOREGROUND_COLORS", cfg_color_section_name(CFG_FOREGROUND_COLORS));
}

// Faults: the list in row order instead of its own; MONEY_BRIDGE listed
// while money bridge is off; the first ten items (chosen by button) listed.
TEST(ColorTable, ColourItemListOrder)
{
    int rows[CFG_COLOR_ITEM_COUNT];
    int n = cfg_color_list_rows(1, rows);
    EXPECT_EQ(k_list_order, names_of(rows, n));
    n = cfg_color_list_rows(0, rows);
    EXPECT_EQ(54, n);
    EXPECT_EQ(without(k_list_order, "MONEY_BRIDGE"), names_of(rows, n));
}

// Faults: a value above 255 or below 0 kept, a number followed by letters
// read as 0, leading blanks or a sign refused, a long run of digits
// overflowing into a small or negative value.
TEST(ColorTable, StoredComponentReadsLikeANumberClampedToAByte)
{
    struct Case {
        const char *text;
        int value;
    } cases[] = {
        {"162", 162}, {"0", 0},     {"255", 255}, {"256", 255},  {"300", 255}, {"-7", 0},
        {"12abc", 12}, {"abc", 0},  {"  42", 42}, {"\t+17", 17}, {"+-3", 0},   {"- 5", 0},
        {"99999999999999999999", 255}, {"4294967298", 255}, {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.value, cfg_color_component(c.text)) << "\"" << c.text << "\"";
}

// Faults: the nine colours read in the wrong order or with the bytes of a
// colour swapped; a short, long or empty file taken (reading past its end).
TEST(ColorTable, LegacyColourFileOfTwentySevenBytes)
{
    // Colour i is (10i + 1, 10i + 2, 10i + 3): DEAL, AUCTION, NAMES,
    // CURRENT_TRICK, the frame, PLAYERS, DUMMY, PLAYED_CARDS, WHOSE_TURN.
    std::vector<unsigned char> file;
    for (int i = 0; i < 9; i++)
        for (int c = 1; c <= 3; c++)
            file.push_back((unsigned char)(10 * i + c));
    ASSERT_EQ(27u, file.size());
    uint32_t colors[CFG_LEGACY_COLOR_COUNT] = {};
    ASSERT_EQ(1, cfg_decode_legacy_colors(file.data(), file.size(), colors));
    for (int i = 0; i < 9; i++)
        EXPECT_EQ((uint32_t)(10 * i + 1) | (uint32_t)(10 * i + 2) << 8 | (uint32_t)(10 * i + 3) << 16,
                  colors[i])
            << i;
    EXPECT_EQ(4, CFG_LEGACY_FRAME);

    for (size_t size : {size_t(0), size_t(12), size_t(26), size_t(28)}) {
        std::vector<unsigned char> other(size, 0x55);
        uint32_t kept[CFG_LEGACY_COLOR_COUNT] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
        EXPECT_EQ(0, cfg_decode_legacy_colors(other.data(), other.size(), kept)) << size;
        for (uint32_t k : kept)
            EXPECT_EQ(7u, k) << size;
    }
}
