// The movie's main picture, the problem title box and the boxes' shadows in
// the text panel of the real "New Deal Window" under Wine: a deal file in a
// folder of its own names a picture of ours, the table's own paint draws it
// into the off-screen picture, and the tests read the pixels back.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_bitmap_file.h"
#include "tests/table/table_fixture.h"
#include "trainer/trainer_services.h"

namespace {

// A colour nothing else on the table has.
const COLORREF k_picture = RGB(37, 181, 121);
const COLORREF k_shadow = RGB(224, 224, 224), k_black = RGB(0, 0, 0), k_white = RGB(255, 255, 255);
const int k_width = 48, k_height = 36;
const char *const k_deal = "pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|";

struct Found {
    int count = 0;
    RECT box = {10000, 10000, -1, -1}; // bounding box of the pixels found
};

class PanelPictures : public ::testing::Test {
protected:
    HWND window = nullptr;
    TempFolder folder;
    TestPixels shot;
    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        window = g_tbl_main_window;
        paint_create_fonts();
        write_file(folder / "pictures.bmp", test_bitmap_file(k_width, k_height, k_picture));
    }
    void TearDown() override
    {
        destroy_test_main_window();
        deal_free_picture_slot(DEAL_MAIN_PICTURE_SLOT);
        g_app_bubble_prompt = 0;
        g_lobby_problem_layout = 0;
    }
    // Opens a deal record of ours from dir (a folder under the test's
    // folder, or the folder itself) as the opener does, and paints.
    void open(const std::string &record, const std::string &dir = "")
    {
        std::string at = folder.path();
        if (!dir.empty()) {
            at = folder / dir;
            CreateDirectoryA(at.c_str(), nullptr);
        }
        write_file(at + "\\movie.lin", std::string(k_deal) + record);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s\\movie.lin", at.c_str());
        movie_open_file();
        paint();
    }
    void paint()
    {
        paint_offscreen(window);
        shot = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    }
    Found find(COLORREF c, RECT r = {0, 0, 100000, 100000}) const
    {
        Found f;
        for (int y = r.top < 0 ? 0 : r.top; y < r.bottom && y < shot.height(); y++)
            for (int x = r.left < 0 ? 0 : r.left; x < r.right && x < shot.width(); x++)
                if (shot.at(x, y) == c) {
                    f.count++;
                    f.box.left = x < f.box.left ? x : f.box.left;
                    f.box.top = y < f.box.top ? y : f.box.top;
                    f.box.right = x + 1 > f.box.right ? x + 1 : f.box.right;
                    f.box.bottom = y + 1 > f.box.bottom ? y + 1 : f.box.bottom;
                }
        return f;
    }
};

// The panel under the board: x = right / 26 x column (wb), y = top +
// (bottom - top) / 26 x row (hb), an x of 0 becoming 1, bottom-aligned
// when the row would push the picture past the panel's bottom; drawn at
// its own size.
// Catches: the movie's picture never drawn; drawn at a place of its own
// (not the movie's row and column), stretched, or hanging past the panel.
TEST_F(PanelPictures, MainPictureAtTheMoviesRowAndColumn)
{
    struct Case {
        const char *tags;
        int column, row;
    } cases[] = {
        {"", 0, 0},
        {"hb|C|wb|D|", 3, 2},
        {"hb|Z|wb|T|", 19, 25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tags);
        open(std::string(c.tags) + "bm|pictures.bmp|nt|a|pg||");
        ASSERT_NE(nullptr, g_deal_picture) << "the picture did not load";
        ASSERT_TRUE(paint_split_layout());
        const int right = shot.width(), top = g_tbl_board_bottom, bottom = shot.height();
        int x = right / 26 * c.column, y = top + (bottom - top) / 26 * c.row;
        if (y + k_height > bottom)
            y = bottom - k_height;
        if (x == 0)
            x = 1;
        // Its first rows may lie under the board's lower edge, the word "a"
        // over its left part: its right part shows the picture, and nothing
        // of its colour is outside its place.
        const RECT place = {x, y, x + k_width, y + k_height};
        const RECT seen = {x + k_width / 2, y + 3, x + k_width, y + k_height};
        EXPECT_EQ((seen.right - seen.left) * (seen.bottom - seen.top), find(k_picture, seen).count);
        const Found all = find(k_picture);
        EXPECT_GE(all.box.left, place.left);
        EXPECT_GE(all.box.top, place.top);
        EXPECT_LE(all.box.right, place.right);
        EXPECT_LE(all.box.bottom, place.bottom);
    }
    save_offscreen_png("panel_picture.png");
}

// A picture that cannot be shown is no picture: damaged, over-sized or
// outside the deal file's folder; a deal file that names none shows none
// (not the last file's); and a later "bm" without a name takes the shown
// one away. Each case first shows the good picture, so a case that
// passes only because nothing is ever drawn fails.
// Catches: a damaged or lying file read past its end or shown as garbage;
// a name that leaves the deal's folder followed; the old picture staying
// when the movie or the next deal file names none.
TEST_F(PanelPictures, DamagedForeignOrWithdrawnPictureShowsNothing)
{
    const std::string good = test_bitmap_file(k_width, k_height, k_picture);
    std::string wide = good;
    wide[18] = (char)0xa0, wide[19] = (char)0x86, wide[20] = 0x01; // 100000 pixels wide
    std::string tall = good;
    tall[25] = (char)0x7f;                                          // 2^31 - 1 rows
    std::string packed = good;
    packed[30] = 1;                                                 // run-length packed
    struct Case {
        const char *name;
        std::string bytes; // what pictures.bmp holds ("" none)
        std::string record;
        const char *dir;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "bm|pictures.bmp|nt|a|pg||", ""},
        {"header only", good.substr(0, 54), "bm|pictures.bmp|nt|a|pg||", ""},
        {"too wide", wide, "bm|pictures.bmp|nt|a|pg||", ""},
        {"too tall", tall, "bm|pictures.bmp|nt|a|pg||", ""},
        {"packed", packed, "bm|pictures.bmp|nt|a|pg||", ""},
        {"missing", "", "bm|pictures.bmp|nt|a|pg||", ""},
        {"parent folder", good, "bm|..\\pictures.bmp|nt|a|pg||", "deal"},
        {"whole path", good, "bm|" + (folder / "pictures.bmp") + "|nt|a|pg||", "deal"},
        {"none named", good, "nt|a|pg||", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write_file(folder / "pictures.bmp", good);
        open("bm|pictures.bmp|nt|a|pg||");
        ASSERT_GT(find(k_picture).count, 0) << "the good picture does not show";
        DeleteFileA((folder / "pictures.bmp").c_str());
        if (!c.bytes.empty())
            write_file(folder / "pictures.bmp", c.bytes);
        open(c.record, c.dir);
        EXPECT_EQ(nullptr, g_deal_picture);
        EXPECT_EQ(0, find(k_picture).count);
    }

    // The movie's next step names no picture: the shown one goes.
    write_file(folder / "pictures.bmp", good);
    open("bm|pictures.bmp|nt|a|pg||bm||nt|b|pg||");
    ASSERT_GT(find(k_picture).count, 0);
    SendMessageA(window, WM_COMMAND, 1064, 0); // step forward
    paint();
    EXPECT_EQ(nullptr, g_deal_picture);
    EXPECT_EQ(0, find(k_picture).count) << "the withdrawn picture still shows";
}

// The problem layout's title box: the movie's title in a box (the auction
// brush) in the upper middle of the panel, raised letters in black and
// white; with a shadow of the "3d" depth in grey 224 along its top and
// right sides; none with the depth 0; no box at all with "tu" off. The
// picture shows beside it.
// Catches: the shadow of the wrong depth, colour or none; the title box
// drawn although the movie switched it off; the title or its letters
// missing.
TEST_F(PanelPictures, TitleBoxWithTheMoviesShadowDepth)
{
    ASSERT_NE(k_white, g_cfg_bg_auction) << "the title box would not show on the panel";
    struct Case {
        const char *tags;
        bool box;
        int depth;
    } cases[] = {
        {"tu|y|3d|3|", true, 3},
        {"3d|6|", true, 6},   // the switch not set: the title given by mn
        {"tu|y|3d|0|", true, 0},
        {"tu||3d|3|", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tags);
        open(std::string("bt||mn|Pictures and titles|") + c.tags + "bm|pictures.bmp|nt|a|pg||");
        ASSERT_EQ(1, g_lobby_problem_layout);
        if (c.depth == 3)
            save_offscreen_png("panel_title_box.png");
        EXPECT_GT(find(k_picture).count, k_width * k_height / 2) << "no picture in the problem layout";
        // The box: the auction brush in the panel's upper half.
        const RECT upper = {0, 0, shot.width(), shot.height() / 2};
        const Found box = find(g_cfg_bg_auction, upper);
        const Found grey = find(k_shadow);
        if (!c.box) {
            EXPECT_EQ(0, box.count) << "a title box although the movie switched it off";
            EXPECT_EQ(0, grey.count);
            continue;
        }
        ASSERT_GT(box.count, 400) << "no title box";
        const int mid = (box.box.left + box.box.right) / 2;
        EXPECT_NEAR(shot.width() / 2, mid, shot.width() / 10) << "the box is not centred";
        const RECT inside = {box.box.left, box.box.top, box.box.right, box.box.bottom};
        EXPECT_GT(find(k_white, inside).count, 20) << "no raised white letters";
        EXPECT_GT(find(k_black, {inside.left + 3, inside.top + 3, inside.right - 3, inside.bottom - 3}).count, 20)
            << "no black letters";
        if (c.depth == 0) {
            EXPECT_EQ(0, grey.count) << "a shadow without a depth";
            continue;
        }
        // Above the box's top edge (its outline one row over the fill) the
        // shadow reaches up by the depth, and right of it as far.
        const int top = box.box.top - 1, right = box.box.right + 1;
        EXPECT_GT(grey.count, 0) << "no shadow";
        EXPECT_GE(grey.box.top, top - c.depth - 1);
        EXPECT_LE(grey.box.top, top - c.depth + 1);
        EXPECT_GE(grey.box.right, right + c.depth - 1);
        EXPECT_LE(grey.box.right, right + c.depth + 1);
        EXPECT_GT(find(k_shadow, {box.box.left, top - c.depth, box.box.right, top}).count,
                  (box.box.right - box.box.left) * (c.depth - 1))
            << "the top side has no shadow";
        EXPECT_GT(find(k_shadow, {right, box.box.top, right + c.depth + 1, box.box.bottom}).count,
                  (box.box.bottom - box.box.top) * (c.depth - 1) / 2)
            << "the right side has no shadow";
    }
}

// A box in the commentary ("{...}") casts the movie's shadow too: grey 224
// of the "3d" depth with it, none without.
// Catches: the text's boxes reading a depth the movie never sets.
TEST_F(PanelPictures, TextBoxesCastTheMoviesShadow)
{
    open("3d|4|nt|Look: {boxed words} here.|pg||");
    const Found grey = find(k_shadow, {0, g_tbl_board_bottom + 1, shot.width(), shot.height()});
    EXPECT_GT(grey.count, 40) << "the boxed words cast no shadow";
    EXPECT_LE(grey.box.bottom - grey.box.top, 40);
    open("3d|0|nt|Look: {boxed words} here.|pg||");
    EXPECT_EQ(0, find(k_shadow, {0, g_tbl_board_bottom + 1, shot.width(), shot.height()}).count);
}

} // namespace
