// The lobby, layout, viewer and training commands' rules, window-free: the
// shared one-second switch guard, the wide layout's place and style, the
// font commands' faces, the training list's moves across its five levels,
// the dummy's suit count and the navigation controls of an opened deal.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "table/tbl_view_rules.h"

namespace {

// Catches: a guard that lets a repeat through inside the second, blocks a
// switch a full second later, or does not move forward on a blocked press
// (a held key would then switch once a second).
TEST(ViewRules, SwitchGuardBlocksRepeatsAndMovesForward)
{
    double last = 0;
    EXPECT_TRUE(tbl_layout_switch_allowed(1000.0, &last)); // first switch after start
    EXPECT_EQ(1000.0, last);
    EXPECT_FALSE(tbl_layout_switch_allowed(1000.0, &last)); // same second
    EXPECT_FALSE(tbl_layout_switch_allowed(1000.9, &last));
    EXPECT_EQ(1000.9, last);                                // pushed forward
    EXPECT_FALSE(tbl_layout_switch_allowed(1001.5, &last)); // 1.5 s after the switch, 0.6 after the block
    EXPECT_TRUE(tbl_layout_switch_allowed(1002.5, &last));  // a full second of quiet
}

// Catches: a window left hanging past the screen's right edge, the height
// without caption or toolbar, the left edge moved when it need not be, or a
// window wider than the screen pushed off its left edge.
TEST(ViewRules, WideRectKeepsTheWindowOnTheScreen)
{
    struct Case {
        const char *what;
        TblRect old_rect;
        int screen, width, height;
        TblRect expected;
    } cases[] = {
        {"fits: left kept", {100, 50, 900, 650}, 1280, 1024, 693, {100, 50, 1124, 50 + 20 + 693 + 30}},
        {"passes the edge: moved in", {400, 10, 1200, 610}, 1280, 1024, 693, {256, 10, 1280, 10 + 20 + 693 + 30}},
        {"back to narrow", {256, 0, 1280, 743}, 1280, 800, 525, {256, 0, 1056, 575}},
        {"wider than the screen", {10, 0, 800, 600}, 1000, 1024, 693, {0, 0, 1024, 743}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TblRect r = tbl_wide_normal_rect(c.old_rect, c.screen, c.width, c.height, 20, 30);
        EXPECT_EQ(c.expected.left, r.left);
        EXPECT_EQ(c.expected.top, r.top);
        EXPECT_EQ(c.expected.right, r.right);
        EXPECT_EQ(c.expected.bottom, r.bottom);
    }
}

// Catches: the maximize box offered on a screen too low for the layout, or
// refused on one high enough.
TEST(ViewRules, WideLayoutOffersMaximizeOnlyOnHighScreens)
{
    EXPECT_TRUE(tbl_wide_has_maximize_box(601, 0));
    EXPECT_FALSE(tbl_wide_has_maximize_box(600, 0));
    EXPECT_FALSE(tbl_wide_has_maximize_box(768, 1));
    EXPECT_TRUE(tbl_wide_has_maximize_box(769, 1));
}

// Catches: a command given the wrong FONT value or face, or the Japanese
// interface not folding every command into 1112 with its own face.
TEST(ViewRules, FontCommandsChooseTheirFace)
{
    struct Case {
        int command, language;
        int font;
        const char *face;
    } cases[] = {
        {1112, 0, -1, "Arial"},
        {1113, 0, 1, "Times New Roman"},
        {1147, 0, 2, "Verdana"},
        {1113, 12, -1, "MS PGothic"},
        {1147, 12, -1, "MS PGothic"},
        {1112, 12, -1, "MS PGothic"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command * 100 + c.language);
        TblFontChoice f = tbl_font_choice(c.command, c.language, "MS PGothic");
        EXPECT_EQ(c.font, f.font);
        EXPECT_STREQ(c.face, f.face);
    }
}

// The deal counts of the five levels; records the levels built.
struct Lists {
    int count[6];
    std::vector<int> built;
};

int build(int level, void *context)
{
    Lists *l = (Lists *)context;
    l->built.push_back(level);
    return l->count[level];
}

// Catches: a next past the list's end at level 5 that moves on, a previous
// below position 0 at level 1 that moves back, a level step that stops at an
// empty list instead of going on round the five levels, a previous that
// lands on the first deal of the list before instead of its last, and a
// search round empty lists that never ends or ends on position -1.
TEST(ViewRules, TrainingListMovesWrapOverEmptyLevels)
{
    struct Case {
        const char *what;
        bool next;
        int level, position, count;
        int counts[6];
        int level_after, position_after;
        std::vector<int> built;
    } cases[] = {
        {"next inside the list", true, 2, 3, 10, {0, 5, 10, 5, 5, 5}, 2, 4, {}},
        {"next at the last deal of level 5 stays", true, 5, 9, 10, {0, 5, 5, 5, 5, 10}, 5, 9, {}},
        {"next at the last deal of level 3 skips empty 4 and 5", true, 3, 4, 5, {0, 7, 5, 5, 0, 0}, 1, 0, {4, 5, 1}},
        {"next with no deal chosen moves on a level", true, 2, -1, 5, {0, 5, 5, 6, 5, 5}, 3, 0, {3}},
        {"next with every other level empty comes back", true, 2, 4, 5, {0, 0, 5, 0, 0, 0}, 2, 0, {3, 4, 5, 1, 2}},
        {"previous inside the list", false, 2, 3, 10, {0, 5, 10, 5, 5, 5}, 2, 2, {}},
        {"previous at the first deal of level 1 stays", false, 1, 0, 5, {0, 5, 5, 5, 5, 5}, 1, 0, {}},
        {"previous at the first deal goes to the last of the level before", false, 3, 0, 5, {0, 5, 8, 5, 5, 5}, 2, 7, {2}},
        {"previous from level 2 over an empty level 1 to level 5", false, 2, 0, 5, {0, 0, 5, 5, 5, 6}, 5, 5, {1, 5}},
        {"previous round empty lists to an empty start", false, 2, 0, 0, {0, 0, 0, 0, 0, 0}, 2, 0, {1, 5, 4, 3, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Lists l;
        memcpy(l.count, c.counts, sizeof l.count);
        TblTrainingPlace p = tbl_training_move({c.level, c.position}, c.count, c.next, build, &l);
        EXPECT_EQ(c.level_after, p.level);
        EXPECT_EQ(c.position_after, p.position);
        EXPECT_EQ(c.built, l.built);
    }
}

// Catches: played cards (stored negated) left out of the count, another
// seat's cards counted, a suit counted once per card.
TEST(ViewRules, DummySuitCountIncludesPlayedCards)
{
    int owners[5][15] = {};
    const int dummy = 3;
    EXPECT_EQ(0, tbl_dummy_suit_count(owners, dummy));
    owners[1][14] = dummy;  // spade ace
    owners[1][13] = dummy;  // spade king: same suit
    owners[2][5] = -dummy;  // a heart already played
    owners[3][7] = 1;       // South's diamond
    owners[4][2] = -1;      // South's played club
    EXPECT_EQ(2, tbl_dummy_suit_count(owners, dummy));
    owners[4][9] = dummy;
    EXPECT_EQ(3, tbl_dummy_suit_count(owners, dummy));
    EXPECT_EQ(0, tbl_dummy_suit_count(owners, 0));
}

// Catches: start and step back enabled before the second card of trick 1 in
// problem play, or touched in other document modes; end not enabled,
// forward or stop left enabled.
TEST(ViewRules, DealOpenNavFollowsTheProblemPlay)
{
    auto run = [](int mode, int trick, int position) {
        TblNavSetting s[8];
        int n = tbl_deal_open_nav(mode, trick, position, s);
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i < n; i++)
            v.push_back({s[i].slot, s[i].enable});
        return v;
    };
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ((V{{6, 0}, {7, 0}, {0, 0}, {1, 0}, {4, 1}, {3, 0}, {2, 0}}), run(1, 1, 2));
    EXPECT_EQ((V{{6, 0}, {7, 0}, {0, 1}, {1, 1}, {4, 1}, {3, 0}, {2, 0}}), run(1, 1, 3));
    EXPECT_EQ((V{{6, 0}, {7, 0}, {0, 1}, {1, 1}, {4, 1}, {3, 0}, {2, 0}}), run(1, 2, 1));
    EXPECT_EQ((V{{6, 0}, {7, 0}, {4, 1}, {3, 0}, {2, 0}}), run(2, 5, 3));
}

} // namespace
