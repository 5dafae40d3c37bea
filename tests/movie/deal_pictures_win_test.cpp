// The picture loader on real files under Wine: the deal archive of the
// picture's folder before a loose file, the slots' colour tables, the
// header check emptying a slot, and the players' pictures by a plain name.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "movie/bitmap_header.h"
#include "movie/book_header.h"
#include "movie/deal_open.h"
#include "movie/deal_pictures.h"
#include "tests/app/app_test_util.h"
#include "tests/support/test_bitmap_file.h"

namespace {

// An 8-bit picture of one colour whose colour table has entries entries
// (entry 0 the colour, every pixel index 0).
std::string picture(int width, int height, COLORREF colour, int entries)
{
    std::string b = test_bitmap_file(width, height, colour);
    const uint32_t stride = ((uint32_t)width + 3) / 4 * 4;
    const uint32_t offset = 54 + 4 * (uint32_t)entries;
    std::string out = b.substr(0, 54) + b.substr(54, 8) + std::string(4 * (size_t)entries - 8, '\0') +
                      std::string((size_t)stride * height, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            out[at + i] = (char)(v >> (8 * i));
    };
    put32(2, (uint32_t)out.size());
    put32(10, offset);
    put32(46, (uint32_t)entries);
    return out;
}

COLORREF corner(HBITMAP bitmap)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF c = GetPixel(dc, 0, 0);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

int width_of(HBITMAP bitmap)
{
    BITMAP bm = {};
    return GetObjectA(bitmap, sizeof bm, &bm) == (int)sizeof bm ? bm.bmWidth : -1;
}

// An INDEX of one member, name at offset 0 of DATA.
std::string index_of(const char *name)
{
    return std::string(name) + std::string(1, '\0') + std::string(3, '\0');
}

const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

class DealPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_folder_ = g_app_folder;
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
        g_lobby_problem_active = 0;
        g_book_code[0] = 0;
        g_deal_picture_colours = 0;
    }
    void TearDown() override
    {
        for (int slot : {0, 1, 2, 3, 150, 151, 2003, 10000, 10001})
            deal_free_picture_slot(slot);
        DeleteObject(g_deal_deck_picture.bitmap);
        g_deal_deck_picture = {};
        g_lobby_problem_active = 0;
        g_book_code[0] = 0;
        g_tbl_caption_text[0] = 0;
        g_deal_picture_slot = 0;
        snprintf(g_app_folder, sizeof g_app_folder, "%s", saved_folder_.c_str());
    }
    void load(int slot, const std::string &path)
    {
        snprintf(g_lesson_item_path, sizeof g_lesson_item_path, "%s", path.c_str());
        g_deal_picture_slot = slot;
        deal_load_bitmap(nullptr);
        g_deal_picture_slot = 0;
    }
    TempFolder folder;
    std::string saved_folder_;
};

} // namespace

// Catches: the loose file read although the folder's INDEX lists the
// picture (the archive's copy is the one meant), or the member read from the
// wrong offset; the card decks
// looking into an archive at all.
TEST_F(DealPictures, ArchiveMemberBeforeTheLooseFileButNeverForDecks)
{
    write_file(folder / "INDEX", index_of("PIC.BMP"));
    write_file(folder / "DATA", picture(8, 6, kRed, 16));
    write_file(folder / "pic.bmp", picture(10, 4, kGreen, 16));
    load(DEAL_MAIN_PICTURE_SLOT, folder / "pic.bmp");
    ASSERT_NE(nullptr, g_deal_picture);
    EXPECT_EQ(8, g_book_picture_width);
    EXPECT_EQ(6, g_book_picture_height);
    EXPECT_EQ(kRed, corner(g_deal_picture));

    load(DEAL_DECK_PICTURE_SLOT, folder / "pic.bmp");
    ASSERT_NE(nullptr, g_deal_deck_picture.bitmap);
    EXPECT_EQ(10, g_deal_deck_picture.width);
    EXPECT_EQ(kGreen, corner(g_deal_deck_picture.bitmap));
}

// Catches: a flag slot taking a picture of more colours than its 16-entry
// table (drawn with a table cut short) or refusing a 16-colour one; a "bs"
// slot refusing a 256-colour picture; the two book codes not cutting every
// slot to 16 entries while their problem is played.
TEST_F(DealPictures, EachSlotTakesItsOwnTableSize)
{
    write_file(folder / "flag.bmp", test_flag_bitmap_file(8, 6, kBlue, kBlue));
    write_file(folder / "full.bmp", picture(9, 5, kRed, 256));
    load(150, folder / "flag.bmp");
    ASSERT_NE(nullptr, g_deal_flag_pictures[50].bitmap);
    EXPECT_EQ(kBlue, corner(g_deal_flag_pictures[50].bitmap));
    load(151, folder / "full.bmp");
    EXPECT_EQ(nullptr, g_deal_flag_pictures[51].bitmap);
    EXPECT_EQ(BITMAP_TOO_MANY_COLOURS, g_deal_picture_fault);
    load(2003, folder / "full.bmp");
    ASSERT_NE(nullptr, g_lin_slot_pictures[3].bitmap);
    EXPECT_EQ(9, g_lin_slot_pictures[3].width);
    EXPECT_EQ(kRed, corner(g_lin_slot_pictures[3].bitmap));

    g_lobby_problem_active = 1;
    snprintf(g_book_code, sizeof g_book_code, "%s", "wndk");
    load(2003, folder / "full.bmp");
    EXPECT_EQ(nullptr, g_lin_slot_pictures[3].bitmap);
    load(2003, folder / "flag.bmp");
    EXPECT_NE(nullptr, g_lin_slot_pictures[3].bitmap);
}

// Catches: a damaged picture kept (or the previous one left in its place,
// so the user sees a picture the file does not hold), a missing file
// emptying the main picture, and a missing team flag or book picture
// leaving the old one.
TEST_F(DealPictures, DamagedFileEmptiesTheSlotAndMissingFileKeepsIt)
{
    const std::string good = picture(8, 6, kRed, 16);
    write_file(folder / "good.bmp", good);
    write_file(folder / "cut.bmp", good.substr(0, good.size() - 1));
    load(DEAL_MAIN_PICTURE_SLOT, folder / "good.bmp");
    ASSERT_NE(nullptr, g_deal_picture);
    load(DEAL_MAIN_PICTURE_SLOT, folder / "missing.bmp");
    EXPECT_NE(nullptr, g_deal_picture);
    load(DEAL_MAIN_PICTURE_SLOT, folder / "cut.bmp");
    EXPECT_EQ(nullptr, g_deal_picture);
    EXPECT_EQ(0, g_book_picture_width);
    EXPECT_EQ(BITMAP_PIXELS_PAST_END, g_deal_picture_fault);

    for (int slot : {DEAL_TEAM_FLAG_SLOT_FIRST, DEAL_BOOK_HEADER_FIRST}) {
        SCOPED_TRACE(slot);
        load(slot, folder / "good.bmp");
        const HBITMAP had = slot == DEAL_TEAM_FLAG_SLOT_FIRST ? g_deal_flag_picture1.bitmap
                                                              : g_deal_book_header_pictures[0].bitmap;
        ASSERT_NE(nullptr, had);
        load(slot, folder / "missing.bmp");
        EXPECT_EQ(nullptr, slot == DEAL_TEAM_FLAG_SLOT_FIRST ? g_deal_flag_picture1.bitmap
                                                             : g_deal_book_header_pictures[0].bitmap);
    }
}

// Catches: the players' picture not read from "players" of the program
// folder by the verdict word's first 8 characters, or a word that is no
// plain file name (a way out of the folder) reaching a file.
TEST_F(DealPictures, PlayerPictureOnlyByAPlainName)
{
    CreateDirectoryA((folder / "players").c_str(), nullptr);
    write_file(folder / "players\\Incomple.bmp", picture(7, 3, kGreen, 16));
    write_file(folder / "outside.bmp", picture(5, 5, kRed, 16));
    snprintf(g_tbl_caption_text, sizeof g_tbl_caption_text, "%s", "Incomplete");
    load(DEAL_PLAYER_PICTURE_SLOT, "ignored.bmp");
    ASSERT_NE(nullptr, g_deal_picture);
    EXPECT_EQ(7, width_of(g_deal_picture));
    EXPECT_EQ(7, g_book_picture_width);
    deal_free_picture_slot(DEAL_MAIN_PICTURE_SLOT);
    for (const char *word : {"..\\outsi", "../outsi", "..", "a:b", "CON"}) {
        SCOPED_TRACE(word);
        snprintf(g_tbl_caption_text, sizeof g_tbl_caption_text, "%s", word);
        load(DEAL_PLAYER_PICTURE_SLOT, folder / "outside.bmp");
        EXPECT_EQ(nullptr, g_deal_picture);
    }
}
