// The table painters' font sizes, window-free: the main set for each FONT
// setting and for Greek and Japanese, the table text fonts scaled to the
// window at start-up and to the toolbar afterwards.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "paint/kit/paint_font_rows.h"

namespace {

// Every case starts from an 800 x 551 client area, a 26 pixel toolbar and the Verdana face, and
// changes only what it checks. Fields not named here, such as frame_height, stay zero.
// make_japanese is set for every language, so the tests also show that this flag alone does not
// add the Japanese row.
PaintFontInputs inputs(int font_setting, int ui_language = 3)
{
    PaintFontInputs in = {};
    in.font_setting = font_setting;
    in.ui_language = ui_language;
    in.client_width = 800;
    in.client_height = 551;
    in.toolbar_height = 26;
    in.chosen_face = "Verdana";
    in.language_face = "";
    in.japanese_face = "MS PGothic";
    in.make_japanese = 1;
    return in;
}

// Rows are found by slot and not by index, so a test does not depend on the order in which the
// maker writes them. A null result is a valid answer: the tests use it to show that a slot got no
// row.
const PaintFontRow *find(const PaintFontRow *rows, int n, int slot)
{
    for (int i = 0; i < n; i++)
        if (rows[i].slot == slot)
            return &rows[i];
    return nullptr;
}

// The constructor runs the maker once and keeps its count in n. Entries of rows from n on are not
// filled, so loops must stop at n and not at PAINT_MAIN_FONT_ROWS.
struct MainRows {
    PaintFontRow rows[PAINT_MAIN_FONT_ROWS];
    int n;
    explicit MainRows(const PaintFontInputs &in) { n = paint_main_font_rows(in, rows); }
    const PaintFontRow &operator[](int slot) const
    {
        // A missing slot is recorded as a failure, but a blank row is still returned, so the
        // remaining checks of the case run instead of reading through null. To test that a slot is
        // absent, call find directly, as this operator would fail the test.
        const PaintFontRow *r = find(rows, n, slot);
        EXPECT_NE(nullptr, r) << "slot " << slot;
        static PaintFontRow none = {};
        return r ? *r : none;
    }
};

TEST(PaintFontRows, MainSetForEachFontSetting)
{
    // Negative heights ask Windows for a character height and positive ones for a cell height, so
    // the signs matter as much as the numbers.
    struct Case {
        int f;
        int text, small, large, suits, weight, bold_weight;
    } cases[] = {
        {-1, -19, -18, 48, -26, 500, 600},
        {0, -20, -19, 48, -26, 400, 600},
        {1, -21, -20, 48, -26, 400, 600},
        {2, -16, -15, 42, -21, 500, 700},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        MainRows m(inputs(c.f));
        EXPECT_EQ(12, m.n); // no Japanese UI font outside Japanese
        EXPECT_EQ(nullptr, find(m.rows, m.n, PAINT_FONT_JAPANESE));
        EXPECT_EQ(c.text, m[PAINT_FONT_TEXT].height);
        EXPECT_EQ(c.weight, m[PAINT_FONT_TEXT].weight);
        EXPECT_EQ(c.small, m[PAINT_FONT_SMALL].height);
        EXPECT_EQ(c.small, m[PAINT_FONT_SMALL_UNDERLINE].height);
        EXPECT_EQ(1, m[PAINT_FONT_SMALL_UNDERLINE].underline);
        EXPECT_EQ(1, m[PAINT_FONT_SMALL_ITALIC].italic);
        // The bold small font follows the weight of the setting: 500 gives 800 for setting -1, and
        // 400 gives 700 for setting 0. The italic weights below stay at 600 and 800 whatever the
        // setting.
        EXPECT_EQ(c.weight + 300, m[PAINT_FONT_SMALL_BOLD].weight);
        EXPECT_EQ(27, m[PAINT_FONT_HEADING].height);
        EXPECT_EQ(21, m[PAINT_FONT_HEADING_SMALL].height);
        EXPECT_EQ(c.text, m[PAINT_FONT_ITALIC_BOLD].height);
        EXPECT_EQ(600, m[PAINT_FONT_ITALIC_BOLD].weight);
        EXPECT_EQ(800, m[PAINT_FONT_ITALIC_HEAVY].weight);
        EXPECT_EQ(1, m[PAINT_FONT_ITALIC_HEAVY].italic);
        EXPECT_EQ(c.bold_weight, m[PAINT_FONT_BOLD].weight);
        EXPECT_EQ(c.large, m[PAINT_FONT_LARGE].height);
        EXPECT_EQ(800, m[PAINT_FONT_LARGE].weight);
        EXPECT_EQ(c.suits, m[PAINT_FONT_SUITS].height);
        EXPECT_STREQ("Symbol", m[PAINT_FONT_SUITS].face);
        for (int i = 0; i < m.n; i++) {
            SCOPED_TRACE(m.rows[i].slot);
            EXPECT_EQ(7, m.rows[i].out_precision);
            EXPECT_EQ(0x30, m.rows[i].clip_precision);
            EXPECT_EQ(2, m.rows[i].quality);
            // Width 0 leaves it to GDI to choose a width that suits the height.
            EXPECT_EQ(0, m.rows[i].width);
            // The suits row is left out because its face is Symbol whatever face is chosen; it was
            // checked by name above.
            if (m.rows[i].slot != PAINT_FONT_SUITS) {
                EXPECT_STREQ("Verdana", m.rows[i].face);
            }
        }
    }
}

// Languages 10 and 12 shrink some fonts by 0.8, and the product is cut toward zero: -19 x 0.8 =
// -15.2 gives -15. Which fonts shrink differs: the suits keep -26 in Greek but drop to -20 in
// Japanese.
TEST(PaintFontRows, GreekAndJapanese)
{
    PaintFontInputs greek = inputs(0, 10);
    greek.charset = 161;
    MainRows g(greek);
    EXPECT_EQ(-16, g[PAINT_FONT_TEXT].height);  // -20 x 0.8
    EXPECT_EQ(-15, g[PAINT_FONT_SMALL].height); // -19 x 0.8
    EXPECT_EQ(-20, g[PAINT_FONT_BOLD].height);  // not reduced
    EXPECT_EQ(-26, g[PAINT_FONT_SUITS].height); // not reduced
    // The charset given in the inputs reaches every row, the Symbol one included.
    for (int i = 0; i < g.n; i++)
        EXPECT_EQ(161, g.rows[i].charset);

    PaintFontInputs jp = inputs(-1, 12);
    jp.charset = 128;
    jp.language_face = "MS PGothic"; // the catalogue's face replaces the chosen one
    MainRows j(jp);
    EXPECT_EQ(13, j.n);
    const PaintFontRow &ui = j[PAINT_FONT_JAPANESE];
    // The Japanese UI font has its own fixed look: a positive height, and quality 0 where the main
    // rows above have 2.
    EXPECT_EQ(16, ui.height);
    EXPECT_EQ(500, ui.weight);
    EXPECT_EQ(128, ui.charset);
    EXPECT_EQ(0, ui.quality);
    EXPECT_STREQ("MS PGothic", ui.face);
    EXPECT_EQ(-17, j[PAINT_FONT_SMALL].height);
    EXPECT_EQ(600, j[PAINT_FONT_SMALL].weight);
    EXPECT_EQ(900, j[PAINT_FONT_SMALL_BOLD].weight);
    EXPECT_EQ(-19, j[PAINT_FONT_TEXT].height);
    EXPECT_EQ(400, j[PAINT_FONT_TEXT].weight); // no default-font step in Japanese
    EXPECT_STREQ("MS PGothic", j[PAINT_FONT_TEXT].face);
    // 48 x 0.8 = 38.4, cut to 38, and negative here although the size it comes from is positive.
    EXPECT_EQ(-38, j[PAINT_FONT_LARGE].height);
    EXPECT_EQ(-20, j[PAINT_FONT_SUITS].height); // -26 x 0.8
    EXPECT_STREQ("Symbol", j[PAINT_FONT_SUITS].face);

    jp.make_japanese = 0; // made once
    // Only the Japanese UI row goes, 13 to 12; the language is still 12.
    MainRows again(jp);
    EXPECT_EQ(12, again.n);
    EXPECT_EQ(nullptr, find(again.rows, again.n, PAINT_FONT_JAPANESE));
}

TEST(PaintFontRows, TableTextAtStartUpFollowsTheWindow)
{
    // The expected heights lie a little under the cut quotient: one less for settings 0 and 2, two
    // less for -1. With a client height of 800 and setting 2, 27 x 800 / 400 = 54 gives 53, and
    // 800 x 30 / 480 = 50 gives 49. A frame_height of 0 makes the underlined font use the client
    // height; 600 gives 37.5, cut to 37, then 36, and leaves the plain font at 36.
    struct Case {
        int f, client_height, frame_height;
        int height, underline;
    } cases[] = {
        {0, 551, 0, 36, 33},    // 27 x 551 / 400 = 37.19; 551 x 30 / 480 = 34
        {-1, 551, 0, 35, 32},
        {0, 400, 0, 26, 24},
        {0, 551, 600, 36, 36},  // the frame's outer height for the underlined font
        {2, 800, 0, 53, 49},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.client_height);
        PaintFontInputs in = inputs(c.f);
        in.client_height = c.client_height;
        in.frame_height = c.frame_height;
        PaintFontRow rows[PAINT_TABLE_FONT_ROWS];
        int text = 0;
        ASSERT_EQ(2, paint_init_table_font_rows(in, rows, &text));
        EXPECT_EQ(c.height, text);
        EXPECT_EQ(PAINT_FONT_TABLE, rows[0].slot);
        EXPECT_EQ(c.height, rows[0].height);
        EXPECT_EQ(400, rows[0].weight);
        EXPECT_EQ(PAINT_FONT_TABLE_UNDERLINE, rows[1].slot);
        EXPECT_EQ(c.underline, rows[1].height);
        EXPECT_EQ(600, rows[1].weight);
        EXPECT_EQ(1, rows[1].underline);
        for (const PaintFontRow &r : {rows[0], rows[1]}) {
            // The table fonts use clip precision 2, not the 0x30 of the main set.
            EXPECT_EQ(2, r.clip_precision);
            EXPECT_EQ(2, r.quality);
            EXPECT_EQ(7, r.out_precision);
        }
    }
}

TEST(PaintFontRows, TableTextUpdateFollowsTheToolbarNotTheHeight)
{
    // The base is 519 plus the toolbar, so 26 gives 545. For setting 0, 36.79 is cut to 36 and
    // ends as 35; setting -1 ends one lower and setting 2 two lower. The suits are 7/5 of the text
    // height, cut: 34 gives 47.6, so 47.
    struct Case {
        int f, language, toolbar;
        int text, table, suits;
    } cases[] = {
        {0, 3, 26, 35, 35, 49},   // 27 x 545 / 400 = 36.79
        {-1, 3, 26, 34, 34, 47},
        {2, 3, 26, 33, 33, 46},
        {0, 3, 0, 34, 34, 47},    // 27 x 519 / 400 = 35.03
        {0, 10, 26, 35, 28, 49},  // Greek: the text fonts x 0.8, the suits not
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f * 100 + c.language);
        PaintFontInputs in = inputs(c.f, c.language);
        in.toolbar_height = c.toolbar;
        // Two very different client heights must give the same rows, which proves that the height
        // plays no part in this update.
        for (int height : {300, 900}) {
            in.client_height = height;
            PaintFontRow rows[PAINT_TABLE_FONT_ROWS];
            int text = 0;
            ASSERT_EQ(3, paint_update_table_font_rows(in, rows, &text));
            // The height handed back is the one before the Greek reduction: 35 here, while the two
            // text rows get 28. The suits are sized from the unreduced 35 as well, hence 49.
            EXPECT_EQ(c.text, text);
            EXPECT_EQ(c.table, rows[0].height);
            EXPECT_EQ(PAINT_FONT_TABLE_NARROW, rows[1].slot);
            EXPECT_EQ(c.table, rows[1].height);
            // The narrow font differs from the table font by its explicit width, taken from the
            // client width: 5600 / 600 is 9 in whole numbers.
            EXPECT_EQ(800 * 7 / 600, rows[1].width);
            EXPECT_EQ(PAINT_FONT_TABLE_SUITS, rows[2].slot);
            EXPECT_EQ(c.suits, rows[2].height);
            EXPECT_STREQ("Symbol", rows[2].face);
            EXPECT_EQ(0x30, rows[2].clip_precision);
        }
    }
}

} // namespace
