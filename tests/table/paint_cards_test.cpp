// The card decks under Wine: both decks load from the resources with their
// masks, palette and yellow and grey copies; cards drawn into a memory DC over
// a coloured background keep it around the corners; big cards; deck files
// from the program folder pass their checks or fall back; custom backs come
// both or neither.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "movie/deal_files.h"
#include "paint/kit/paint_cards.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"

namespace {

const COLORREF k_back = RGB(200, 0, 200); // the "table" under the cards

// A 32-bit memory DC filled with k_back.
class Canvas {
public:
    Canvas(int w, int h) : dc_(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void *bits = nullptr;
        bmp_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old_ = SelectObject(dc_, bmp_);
        RECT r = {0, 0, w, h};
        HBRUSH b = CreateSolidBrush(k_back);
        FillRect(dc_, &r, b);
        DeleteObject(b);
    }
    ~Canvas()
    {
        SelectObject(dc_, old_);
        DeleteObject(bmp_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HDC dc_;
    HBITMAP bmp_;
    HGDIOBJ old_;
};

// The plain deck d and its mask, loaded at their first use.
HBITMAP plain(int d)
{
    return paint_deck_picture(PAINT_DECK_PLAIN, d, nullptr);
}

HBITMAP plain_mask(int d)
{
    HBITMAP mask = nullptr;
    paint_deck_picture(PAINT_DECK_PLAIN, d, &mask);
    return mask;
}

COLORREF deck_pixel(HBITMAP deck, int x, int y)
{
    return test_bitmap_pixel(deck, x, y);
}

// An 8-bit bitmap file of w x h whose every pixel has colour index 7 = colour.
std::string indexed_bmp(int w, int h, COLORREF colour)
{
    int stride = (w + 3) & ~3;
    std::string f(14 + 40 + 1024 + (size_t)stride * h, '\0');
    auto put32 = [&](size_t at, unsigned v) { memcpy(&f[at], &v, 4); };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, (unsigned)f.size());
    put32(10, 14 + 40 + 1024);
    put32(14, 40);
    put32(18, (unsigned)w);
    put32(22, (unsigned)h);
    f[26] = 1;
    f[28] = 8;
    put32(46, 256);
    unsigned char *table = (unsigned char *)&f[54];
    table[7 * 4 + 0] = GetBValue(colour);
    table[7 * 4 + 1] = GetGValue(colour);
    table[7 * 4 + 2] = GetRValue(colour);
    memset(&f[14 + 40 + 1024], 7, (size_t)stride * h);
    return f;
}

// A 24-bit bitmap file of one colour.
std::string plain_bmp(int w, int h, COLORREF colour)
{
    int stride = (w * 3 + 3) & ~3;
    std::string f(54 + (size_t)stride * h, '\0');
    auto put32 = [&](size_t at, unsigned v) { memcpy(&f[at], &v, 4); };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, (unsigned)f.size());
    put32(10, 54);
    put32(14, 40);
    put32(18, (unsigned)w);
    put32(22, (unsigned)h);
    f[26] = 1;
    f[28] = 24;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            size_t at = 54 + (size_t)y * stride + 3 * x;
            f[at] = (char)GetBValue(colour);
            f[at + 1] = (char)GetGValue(colour);
            f[at + 2] = (char)GetRValue(colour);
        }
    return f;
}

class CardDecks : public ::testing::Test {
protected:
    TempFolder folder;
    char saved_folder[APP_FOLDER_SIZE] = {};
    int saved_ui = 0;
    char saved_code[3] = {};
    void SetUp() override
    {
        memcpy(saved_folder, g_app_folder, sizeof saved_folder);
        saved_ui = g_cfg_ui_language;
        memcpy(saved_code, g_cfg_language, sizeof saved_code);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
        g_cfg_ui_language = 3;
        strcpy(g_cfg_language, "09");
        paint_load_card_decks();
    }
    void TearDown() override
    {
        memcpy(g_app_folder, saved_folder, sizeof saved_folder);
        g_cfg_ui_language = saved_ui;
        memcpy(g_cfg_language, saved_code, sizeof saved_code);
        g_cfg_big_cards_active = 0;
        deal_set_card_size();
        paint_free_custom_pictures();
        paint_load_card_decks();
    }
};

TEST_F(CardDecks, BothDecksLoadWithMasksCopiesAndPalette)
{
    const int heights[2] = {489, 393};
    for (int d = 0; d < 2; d++) {
        SCOPED_TRACE(d);
        HBITMAP yellow_mask = nullptr, grey_mask = nullptr;
        HBITMAP yellow = paint_deck_picture(PAINT_DECK_YELLOW, d, &yellow_mask);
        HBITMAP grey = paint_deck_picture(PAINT_DECK_GREY, d, &grey_mask);
        for (HBITMAP b : {plain(d), yellow, grey}) {
            DIBSECTION dib = {};
            ASSERT_EQ((int)sizeof dib, GetObjectA(b, sizeof dib, &dib));
            EXPECT_EQ(956, dib.dsBm.bmWidth);
            EXPECT_EQ(heights[d], dib.dsBm.bmHeight);
            EXPECT_EQ(8, dib.dsBm.bmBitsPixel);
        }
        for (HBITMAP m : {plain_mask(d), yellow_mask, grey_mask}) {
            BITMAP bm = {};
            ASSERT_NE(0, GetObjectA(m, sizeof bm, &bm));
            EXPECT_EQ(1, bm.bmBitsPixel);
        }
        // The mask is white around the corners and in the gaps, black on the
        // face; the picture is black where the mask is white.
        int x = paint_card_x(1, 9), y = paint_card_y(1, 9);
        EXPECT_EQ(RGB(255, 255, 255), deck_pixel(plain_mask(d), x, y));
        EXPECT_EQ(RGB(255, 255, 255), deck_pixel(plain_mask(d), x - 1, y + 40));
        EXPECT_EQ(RGB(0, 0, 0), deck_pixel(plain_mask(d), x + 35, y + 32));
        EXPECT_EQ(RGB(0, 0, 0), deck_pixel(plain(d), x, y));
        EXPECT_EQ(RGB(0, 0, 0), deck_pixel(plain(d), x - 1, y + 40));
        // The white of the faces, and of its copies.
        EXPECT_EQ(RGB(255, 255, 255), deck_pixel(plain(d), x + 35, y + 32));
        EXPECT_EQ(RGB(255, 255, 49), deck_pixel(yellow, x + 35, y + 32));
        EXPECT_EQ(RGB(192, 192, 192), deck_pixel(grey, x + 35, y + 32));
    }
    ASSERT_NE(nullptr, g_paint_deck_palette);
    PALETTEENTRY e[256] = {};
    EXPECT_EQ(256u, GetPaletteEntries(g_paint_deck_palette, 0, 256, e));
    EXPECT_EQ(255, e[118].peRed + 0);
    EXPECT_EQ(49, e[116].peBlue + 0);
    EXPECT_EQ(192, e[121].peGreen + 0);
}

TEST_F(CardDecks, CardsKeepTheTableAroundTheirCorners)
{
    Canvas c(300, 120);
    struct Case {
        int kind;
        COLORREF face;
    } cases[] = {
        {PAINT_DECK_PLAIN, RGB(255, 255, 255)},
        {PAINT_DECK_YELLOW, RGB(255, 255, 49)},
        {PAINT_DECK_GREY, RGB(192, 192, 192)},
    };
    int x = 10;
    for (const Case &k : cases) {
        SCOPED_TRACE(x);
        HBITMAP mask = nullptr;
        HBITMAP deck = paint_deck_picture(k.kind, 1, &mask);
        paint_card(c.dc(), deck, mask, x, 10, 71, 96, paint_card_x(2, 9), paint_card_y(2, 9), 1);
        EXPECT_EQ(k_back, c.at(x, 10));            // the rounded corner
        EXPECT_EQ(k_back, c.at(x + 70, 105));      // and the opposite one
        EXPECT_EQ(k.face, c.at(x + 35, 42));       // the face
        EXPECT_EQ(RGB(70, 70, 70), c.at(x, 50));   // the border
        EXPECT_EQ(k_back, c.at(x + 72, 50));       // nothing beside the card
        x += 90;
    }
    // A partial height draws the upper part only.
    Canvas d(100, 120);
    paint_card(d.dc(), plain(1), plain_mask(1), 0, 0, 71, 80, paint_card_x(3, 5),
               paint_card_y(3, 5), 1);
    EXPECT_EQ(RGB(255, 255, 255), d.at(35, 79));
    EXPECT_EQ(k_back, d.at(35, 81));
    // Backs come from WDECK's fifth row, upright and lying.
    paint_card(d.dc(), plain(0), plain_mask(0), 0, 0, 96, 71, paint_card_x(0, 3),
               paint_card_y(0, 3), 1);
    EXPECT_EQ(k_back, d.at(0, 0));
    EXPECT_EQ(RGB(16, 32, 104), d.at(4, 30)); // the back's dark frame
}

// Faults: a card drawn from another card's cell (every face the ace of
// spades, a wrong column or row of the deck grid), the marked and played
// copies not recoloured. Each card's face must equal its cell in the deck art
// pixel for pixel, and differ from every other card's cell.
TEST_F(CardDecks, EachCardShowsItsOwnFace)
{
    struct Card {
        int suit, rank;
    } cards[] = {{1, 14}, {2, 13}, {3, 10}, {4, 2}, {1, 12}, {2, 7}, {4, 14}};
    const int n = sizeof cards / sizeof cards[0];
    for (int d = 0; d < 2; d++) {
        SCOPED_TRACE(d);
        TestPixels deck = test_load_deck(GetModuleHandleA(nullptr), d ? "DECK2" : "WDECK");
        ASSERT_EQ(956, deck.width());
        struct Copy {
            HBITMAP deck, mask;
            COLORREF white;
        } copies[] = {
            {plain(d), plain_mask(d), RGB(255, 255, 255)},
            {nullptr, nullptr, RGB(255, 255, 49)},
            {nullptr, nullptr, RGB(192, 192, 192)},
        };
        copies[1].deck = paint_deck_picture(PAINT_DECK_YELLOW, d, &copies[1].mask);
        copies[2].deck = paint_deck_picture(PAINT_DECK_GREY, d, &copies[2].mask);
        for (const Copy &copy : copies) {
            SCOPED_TRACE((int)copy.white);
            Canvas c(80 * n, 100);
            for (int i = 0; i < n; i++)
                paint_card(c.dc(), copy.deck, copy.mask, 80 * i, 2, 71, 96,
                           paint_card_x(cards[i].suit, cards[i].rank),
                           paint_card_y(cards[i].suit, cards[i].rank), 1);
            TestPixels painted = TestPixels::of_dc(c.dc(), RECT{0, 0, 80 * n, 100});
            for (int i = 0; i < n; i++) {
                SCOPED_TRACE(i);
                EXPECT_EQ(0, test_face_mismatches(painted, 80 * i, 2, deck,
                                                  test_deck_cell(cards[i].suit, cards[i].rank), 71, 96,
                                                  copy.white));
                for (int j = 0; j < n; j++) {
                    if (j == i)
                        continue;
                    EXPECT_LT(200, test_face_mismatches(painted, 80 * i, 2, deck,
                                                        test_deck_cell(cards[j].suit, cards[j].rank), 71,
                                                        96, copy.white))
                        << "card " << i << " looks like card " << j;
                }
            }
        }
    }
}

TEST_F(CardDecks, BigCardFaces)
{
    g_cfg_big_cards_active = 1;
    deal_set_card_size();
    ASSERT_EQ(87, g_deal_card_width);
    ASSERT_EQ(120, g_deal_card_height);
    ASSERT_EQ(nullptr, g_paint_decks[0]); // no card drawn from WDECK yet
    Canvas c(400, 200);
    paint_card(c.dc(), plain(1), plain_mask(1), 10, 10, 87, 91 + 6,
               paint_card_x(1, 9), paint_card_y(1, 9), 1);
    EXPECT_EQ(RGB(255, 255, 255), c.at(10 + 80, 10 + 110)); // full big size, not cy
    EXPECT_EQ(k_back, c.at(10 + 88, 10 + 60));
    EXPECT_EQ(k_back, c.at(10, 10));
    // The middle of the face (the nine's pips) comes from WDECK, which no
    // card drawn so far needed: a face painted before WDECK was loaded lost
    // its pips.
    int pips = 0;
    for (int y = 10 + 25; y < 10 + 95; y++)
        for (int x = 10 + 20; x < 10 + 67; x++)
            pips += c.at(x, y) == RGB(0, 0, 0);
    EXPECT_GT(pips, 300);
    // Highlighted and greyed faces are filled in their colours.
    HBITMAP yellow_mask = nullptr, grey_mask = nullptr;
    HBITMAP yellow = paint_deck_picture(PAINT_DECK_YELLOW, 1, &yellow_mask);
    HBITMAP grey = paint_deck_picture(PAINT_DECK_GREY, 1, &grey_mask);
    paint_card(c.dc(), yellow, yellow_mask, 110, 10, 87, 97,
               paint_card_x(1, 9), paint_card_y(1, 9), 1);
    EXPECT_EQ(RGB(255, 255, 0), c.at(110 + 4, 10 + 60));
    paint_card(c.dc(), grey, grey_mask, 210, 10, 87, 97,
               paint_card_x(1, 9), paint_card_y(1, 9), 1);
    EXPECT_EQ(RGB(192, 192, 192), c.at(210 + 4, 10 + 60));
    // A lying back only when cx and cy are exactly height and width.
    Canvas d(300, 200);
    paint_card(d.dc(), plain(0), plain_mask(0), 0, 0, 120, 87, paint_card_x(0, 3),
               paint_card_y(0, 3), 1);
    EXPECT_NE(k_back, d.at(115, 40));
    EXPECT_EQ(k_back, d.at(40, 110));
    // Without big = 1 the card keeps the deck's own size.
    Canvas e(200, 200);
    paint_card(e.dc(), plain(1), plain_mask(1), 0, 0, 71, 96, paint_card_x(1, 9),
               paint_card_y(1, 9), 0);
    EXPECT_EQ(k_back, e.at(80, 50));
}

TEST_F(CardDecks, DeckFilesComeFromTheProgramFolderWhenSound)
{
    CreateDirectoryA((folder / "decks").c_str(), nullptr);
    write_file(folder / "decks\\DECK2EN.bmp", indexed_bmp(956, 393, RGB(10, 20, 30)));
    write_file(folder / "decks\\WDECKEN.bmp", indexed_bmp(956, 400, RGB(10, 20, 30))); // wrong size
    g_cfg_ui_language = 5; // German interface, not the French catalogue: files
    paint_load_card_decks();
    EXPECT_EQ(nullptr, g_paint_decks[1]); // loaded at its first use, not before
    EXPECT_EQ(RGB(10, 20, 30), deck_pixel(plain(1), 300, 300));
    EXPECT_EQ(RGB(255, 255, 255), deck_pixel(plain(0), paint_card_x(1, 9) + 35, paint_card_y(1, 9) + 32));
    // The copies are made at their first use, from the same file.
    EXPECT_EQ(nullptr, g_paint_decks_grey[1]);
    EXPECT_EQ(RGB(10, 20, 30), deck_pixel(paint_deck_picture(PAINT_DECK_GREY, 1, nullptr), 300, 300));
    // English interface with another catalogue: the resources, and the
    // copies made before the change are not kept.
    g_cfg_ui_language = 3;
    paint_load_card_decks();
    EXPECT_EQ(RGB(255, 255, 255), deck_pixel(plain(1), paint_card_x(1, 9) + 35, paint_card_y(1, 9) + 32));
    EXPECT_EQ(RGB(192, 192, 192), deck_pixel(paint_deck_picture(PAINT_DECK_GREY, 1, nullptr),
                                             paint_card_x(1, 9) + 35, paint_card_y(1, 9) + 32));
    // No deck 2 or -1: no picture and no mask, nothing read out of bounds.
    HBITMAP mask = (HBITMAP)1;
    EXPECT_EQ(nullptr, paint_deck_picture(PAINT_DECK_YELLOW, 2, &mask));
    EXPECT_EQ(nullptr, mask);
    EXPECT_EQ(nullptr, paint_deck_picture(PAINT_DECK_PLAIN, -1, nullptr));
    // A deck file in the current folder is never read.
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    TempFolder other;
    CreateDirectoryA((other / "decks").c_str(), nullptr);
    write_file(other / "decks\\DECK2EN.bmp", indexed_bmp(956, 393, RGB(10, 20, 30)));
    DeleteFileA((folder / "decks\\DECK2EN.bmp").c_str());
    SetCurrentDirectoryA(other.path().c_str());
    g_cfg_ui_language = 5;
    paint_load_card_decks();
    SetCurrentDirectoryA(cwd);
    EXPECT_EQ(RGB(255, 255, 255), deck_pixel(plain(1), paint_card_x(1, 9) + 35, paint_card_y(1, 9) + 32));
}

TEST_F(CardDecks, CustomBacksBothOrNeither)
{
    CreateDirectoryA((folder / "temp").c_str(), nullptr);
    write_file(folder / "temp\\98_98.bmp", plain_bmp(71, 96, RGB(0, 0, 200)));
    paint_load_custom_pictures();
    EXPECT_EQ(nullptr, g_paint_back_picture);
    EXPECT_EQ(nullptr, g_paint_back_mask);
    EXPECT_EQ(nullptr, g_paint_decks[2]);
    write_file(folder / "temp\\99_99.bmp", plain_bmp(96, 71, RGB(0, 200, 0)));
    paint_load_custom_pictures();
    EXPECT_NE(nullptr, g_paint_back_picture);
    EXPECT_NE(nullptr, g_paint_back_mask);
    EXPECT_NE(nullptr, g_paint_decks[2]);
    EXPECT_NE(nullptr, g_paint_lying_back_mask);
    paint_free_custom_pictures();
    EXPECT_EQ(nullptr, g_paint_back_picture);
    EXPECT_EQ(nullptr, g_paint_decks[2]);
}

} // namespace
