// The trick-count box on the real "New Deal Window" under Wine, painted off
// screen from movies opened through the program's opener: where the box lies,
// its fill, the counts beside their separator, the trump sign's colour, and no
// box while the auction runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/res_state.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "paint/kit/paint_cards.h"
#include "paint/paint_frame.h"
#include "paint/paint_score.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"

namespace {

// Our sample deal: South deals and plays four spades; West leads the heart
// king to South's ace, South cashes two spades and loses a heart to West, who
// leads the club queen to the fifth trick.
const char k_mid_play[] =
    "pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,"
    "S93HT62D8642CJ973|mb|1S|mb|P|mb|3S|mb|P|mb|4S|mb|P|mb|P|mb|P|"
    "pc|HK|pc|H4|pc|H2|pc|HA|pc|SA|pc|S8|pc|S2|pc|S3|pc|SK|pc|ST|pc|S5|pc|S9|"
    "pc|H5|pc|HJ|pc|H8|pc|H6|pc|CQ|";

class ScoreBox : public ::testing::Test {
protected:
    HWND window = nullptr;
    TempFolder folder;
    HBRUSH old_brush = nullptr;
    COLORREF old_colour = 0;
    const COLORREF k_auction = RGB(200, 220, 255); // the AUCTION colour of these tests
    void SetUp() override
    {
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        old_brush = g_cfg_brush_auction;
        old_colour = g_cfg_bg_auction;
        g_cfg_bg_auction = k_auction;
        g_cfg_brush_auction = CreateSolidBrush(k_auction);
        g_cfg_felt_table = 0;
        ASSERT_EQ(1, tbl_create_main_window());
        window = g_tbl_main_window; // never shown: painted into a memory DC
    }
    void TearDown() override
    {
        destroy_test_main_window();
        DeleteObject(g_cfg_brush_auction);
        g_cfg_brush_auction = old_brush;
        g_cfg_bg_auction = old_colour;
    }
    void open(const std::string &movie)
    {
        const std::string path = folder / "score.lin";
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(movie.data(), 1, movie.size(), f);
        fclose(f);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
        movie_open_file();
    }
    void paint() { paint_offscreen(window); }
    // Pixels of the colour in the rectangle.
    static int count(const TestPixels &p, int left, int top, int right, int bottom, COLORREF colour)
    {
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                n += p.at(x, y) == colour;
        return n;
    }
    // x of the first column strictly inside the box that is drawn in the
    // frame's colour from the top edge to the bottom edge: the separator.
    static int separator(const TestPixels &p, const RECT &box, COLORREF frame)
    {
        for (int x = box.left + 2; x < box.right - 2; x++) {
            bool full = true;
            for (int y = box.top + 1; y < box.bottom - 1 && full; y++)
                full = p.at(x, y) == frame;
            if (full)
                return x;
        }
        return -1;
    }
};

// Faults: the box not drawn after the auction, drawn anywhere but along the
// bottom of the board area (22 pixels high with standard cards, to the
// window's right edge), not filled with the auction colour, the counts or
// the separator left out, the counts drawn left of the separator, or the
// spade sign drawn red.
TEST_F(ScoreBox, MidPlayBoxHoldsContractAndCounts)
{
    open(k_mid_play);
    ASSERT_EQ(10, g_deal_contract_tricks);
    EXPECT_EQ(3, g_res_ns_tricks);
    EXPECT_EQ(1, g_prob_ew_tricks);
    paint();
    RECT client;
    GetClientRect(window, &client);
    const RECT box = g_tbl_trick_count_rect;
    EXPECT_EQ(g_tbl_board_bottom + 1, box.bottom);
    EXPECT_EQ(box.bottom - (g_deal_card_height - 74), box.top);
    EXPECT_EQ(client.right, box.right);

    TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    const COLORREF frame = p.at(box.left, (box.top + box.bottom) / 2);
    EXPECT_EQ(g_cfg_bg_auction, p.at(box.left + 2, box.top + 2)) << "box not filled in the auction colour";
    int x = separator(p, box, frame);
    ASSERT_GT(x, box.left + 2) << "no separator between contract and counts";
    const COLORREF black = RGB(0, 0, 0), red = RGB(255, 0, 0);
    EXPECT_GT(count(p, x + 1, box.top + 1, box.right - 1, box.bottom - 1, black), 20) << "no counts";
    EXPECT_GT(count(p, box.left + 1, box.top + 1, x, box.bottom - 1, black), 20) << "no contract line";
    EXPECT_EQ(0, count(p, box.left + 1, box.top - 10, box.right - 1, box.bottom - 1, red))
        << "a spade contract has no red sign";
}

// Faults: the heart sign of a heart contract not drawn red, or red spilling
// into the counts.
TEST_F(ScoreBox, HeartContractSignIsRed)
{
    open("md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|"
         "mb|1H|mb|P|mb|4H|mb|P|mb|P|mb|P|");
    ASSERT_EQ(10, g_deal_contract_tricks);
    ASSERT_EQ(2, g_res_contract_strain);
    paint();
    const RECT box = g_tbl_trick_count_rect;
    TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    int x = separator(p, box, p.at(box.left, (box.top + box.bottom) / 2));
    ASSERT_GT(x, box.left + 2);
    const COLORREF red = RGB(255, 0, 0);
    EXPECT_GT(count(p, box.left + 1, box.top - 10, x, box.bottom - 1, red), 5) << "heart sign not red";
    EXPECT_EQ(0, count(p, x + 1, box.top + 1, box.right - 1, box.bottom - 1, red));
}

// Fault: the box drawn while the auction still runs, before any contract
// (neither the auction's end nor a contract asked for).
TEST_F(ScoreBox, NoBoxDuringTheAuction)
{
    open("md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|mb|1H|mb|P|mb|4H|mb|P|mb|P|");
    paint();
    EXPECT_EQ(-1, g_tbl_trick_count_rect.top);
    TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_NE(g_cfg_bg_auction, p.at(client.right - 10, g_tbl_board_bottom - 5));
}

// The box's left part: the extent of the pixels of a colour between the
// box's left edge and x (right edge exclusive), -1 wide when none.
struct Ink {
    int left = 1 << 20, right = -1, count = 0;
    int width() const { return right - left; }
};
// Red signs may stand higher than the box's top.
Ink ink(const TestPixels &p, const RECT &box, int x, COLORREF colour)
{
    Ink k;
    for (int y = colour == RGB(255, 0, 0) ? box.top - 10 : box.top + 1; y < box.bottom - 1; y++)
        for (int i = box.left + 1; i < x; i++)
            if (p.at(i, y) == colour) {
                k.left = i < k.left ? i : k.left;
                k.right = i + 1 > k.right ? i + 1 : k.right;
                k.count++;
            }
    return k;
}

int text_extent(const char *text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_font_text);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

// Catches: the deal record's second mode of "tc" ignored (W: the tricks-won
// label, T: the trump word with the red heart sign, or the notrump word, in
// place of the contract line), the separator drawn between a notrump
// label and the counts, the contract line not coming back with D, and a
// mode kept from one movie into the next one opened.
TEST_F(ScoreBox, SecondModeChoosesTheLeftPart)
{
    const std::string deal = "md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|";
    const std::string hearts = "mb|1H|mb|P|mb|4H|mb|P|mb|P|mb|P|";
    const std::string notrump = "mb|1N|mb|P|mb|3N|mb|P|mb|P|mb|P|";
    enum { CONTRACT, LABEL, TRUMP, NOTRUMP };
    struct Case {
        const char *name;
        std::string movie;
        int left_part;
        bool separator;
    } cases[] = {
        {"W, hearts", "tc|W|" + deal + hearts, LABEL, true},
        {"no tc after a movie with W", deal + hearts, CONTRACT, true},
        {"W, notrump", "tc|W|" + deal + notrump, LABEL, false},
        {"T, hearts", "tc|T|" + deal + hearts, TRUMP, true},
        {"T, notrump", "tc|T|" + deal + notrump, NOTRUMP, true},
        {"W then D", "tc|W|" + deal + "tc|D|" + hearts, CONTRACT, true},
    };
    const COLORREF black = RGB(0, 0, 0), red = RGB(255, 0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.movie);
        ASSERT_GT(g_deal_contract_tricks, 6);
        paint();
        const RECT box = g_tbl_trick_count_rect;
        TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        const COLORREF frame = p.at(box.left, (box.top + box.bottom) / 2);
        const int sep = separator(p, box, frame);
        if (c.separator)
            ASSERT_GT(sep, box.left + 2) << "no separator";
        else
            EXPECT_EQ(-1, sep) << "a separator after a notrump label";
        // Where the counts begin: the separator, or the counts' own first ink.
        int x = sep;
        if (x < 0) {
            x = box.right;
            const Ink counts = ink(p, RECT{box.right - 120, box.top, box.right, box.bottom}, box.right - 1, black);
            ASSERT_GT(counts.count, 20);
            x = counts.left - 1;
        }
        const Ink letters = ink(p, box, x, black), sign = ink(p, box, x, red);
        ASSERT_GT(letters.count, 20) << "nothing in the left part";
        switch (c.left_part) {
        case LABEL:
            EXPECT_NEAR(text_extent("Tricks won"), letters.width(), 3);
            EXPECT_EQ(0, sign.count) << "the heart sign of the contract line";
            break;
        case TRUMP:
            EXPECT_NEAR(text_extent("Trump:"), letters.width(), 3);
            EXPECT_GT(sign.count, 5) << "the heart sign is red";
            EXPECT_GT(sign.left, letters.right) << "the sign follows the word";
            break;
        case NOTRUMP:
            EXPECT_NEAR(text_extent("Notrump"), letters.width(), 3);
            EXPECT_EQ(0, sign.count);
            break;
        default:
            EXPECT_GT(sign.count, 5) << "the contract's heart sign";
            EXPECT_GT(letters.width(), text_extent("4 South")) << "the level and the declarer";
            break;
        }
    }
}

} // namespace
