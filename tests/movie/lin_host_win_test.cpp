// The movie host of the main window under Wine: the fonts fm, bk and p1 ask
// for are real fonts of the asked height, weight and face, and bg makes the
// text panel brush a solid brush of the record's colour, each replacing
// (and deleting) the one before.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "settings/cfg_colors.h"
#include "tourney/trn_services.h"

namespace {

class MovieHostWin : public ::testing::Test {
protected:
    void SetUp() override { movie_install_window_host(); }
    void TearDown() override
    {
        movie_delete_fonts();
        lin_set_host(nullptr);
    }
    static void run(const std::string &text)
    {
        lin_load_movie(text.data(), text.size(), LIN_SOURCE_LOCAL);
        lin_reset_movie();
        lin_run_movie(-1, LIN_SOURCE_LOCAL);
    }
};

// Faults: the font made at the height value (7) instead of its 46 pixels,
// in the wrong slot, or the slot's earlier font left undeleted.
TEST_F(MovieHostWin, FmMakesAFontOfThePixelHeight)
{
    run("fh|37|fb|37|ff|3Arial|fm|3|");
    HFONT first = g_lin_fonts[3];
    ASSERT_NE(first, nullptr);
    LOGFONTA lf = {};
    ASSERT_EQ(GetObjectA(first, sizeof lf, &lf), (int)sizeof lf);
    EXPECT_EQ(lf.lfHeight, -46);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(g_lin_fonts[2], nullptr);
    run("fh|32|ff|3Arial|fm|3|");
    ASSERT_NE(g_lin_fonts[3], nullptr);
    ASSERT_EQ(GetObjectA(g_lin_fonts[3], sizeof lf, &lf), (int)sizeof lf);
    EXPECT_EQ(lf.lfHeight, -17);
    EXPECT_EQ(GetObjectType(first), 0u);   // the earlier font was deleted
}

// Faults: a brush of another slot's colour, red and blue swapped, or a
// patterned brush.
TEST_F(MovieHostWin, BgMakesASolidPanelBrushOfTheColour)
{
    run("cr|2255|cg|2128|cb|20|bg|2|");
    HBRUSH first = g_res_panel_brush;
    ASSERT_NE(first, nullptr);
    LOGBRUSH lb = {};
    ASSERT_EQ(GetObjectA(first, sizeof lb, &lb), (int)sizeof lb);
    EXPECT_EQ(lb.lbStyle, (UINT)BS_SOLID);
    EXPECT_EQ(lb.lbColor, RGB(255, 128, 0));
    run("bg||");
    ASSERT_EQ(GetObjectA(g_res_panel_brush, sizeof lb, &lb), (int)sizeof lb);
    EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));
    EXPECT_EQ(GetObjectType(first), 0u);
}

} // namespace
