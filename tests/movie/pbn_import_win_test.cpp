// The PBN importer through the file opener under Wine, on real files in a
// fresh folder: the movie written beside the file and shown, a movie of the
// same name kept, refusals told with nothing left behind, a 500-board file
// stepped to its last board.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <chrono>
#include <string>

#include "core/app_globals.h"
#include "core/tbl_state.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/win/deal_opener.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"

namespace {

// North AKT QJ9 8765 432, East QJ9 AKT 432 8765, South 8765 432 AKT QJ9,
// West 432 8765 QJ9 AKT.
const char k_deal[] = "N:AK10.QJ9.8765.432 QJ9.AKT.432.8765 8765.432.AK10.QJ9 432.8765.QJ9.AKT";

std::string board(int n)
{
    return "[Event \"Club\"]\r\n[Board \"" + std::to_string(n) + "\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
           "[Deal \"" + std::string(k_deal) + "\"]\r\n[Contract \"Pass\"]\r\n[Auction \"N\"]\r\nPass Pass Pass Pass\r\n\r\n";
}

class PbnOpen : public ::testing::Test {
protected:
    TempFolder folder;
    char old_dir[MAX_PATH] = {};
    std::string old_app_folder;
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof old_dir, old_dir);
        ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
        old_app_folder = g_app_folder;
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
        g_lin_text_in_memory = 0;
        g_deal_board_reload = 0;
        g_deal_archive_member_pos = -1;
        g_fake.boxes.clear();
    }
    void TearDown() override
    {
        snprintf(g_app_folder, sizeof g_app_folder, "%s", old_app_folder.c_str());
        SetCurrentDirectoryA(old_dir);
    }
    int open(const std::string &name)
    {
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", name.c_str());
        const int r = movie_open_file();
        EXPECT_EQ(nullptr, g_deal_file) << name;
        return r;
    }
    // Files of the folder whose names end in end.
    int count_files(const char *end)
    {
        int n = 0;
        WIN32_FIND_DATAA found;
        HANDLE h = FindFirstFileA((folder / "*").c_str(), &found);
        if (h == INVALID_HANDLE_VALUE)
            return 0;
        do {
            const size_t len = strlen(found.cFileName), end_len = strlen(end);
            n += len >= end_len && _stricmp(found.cFileName + len - end_len, end) == 0;
        } while (FindNextFileA(h, &found));
        FindClose(h);
        return n;
    }
};

} // namespace

// Catches: the PBN kind still answered "not available"; the movie not
// written beside the file, or not opened (the table not showing the first
// deal: North's spade ace, South's club queen, West's club ace); a
// temporary file left behind.
TEST_F(PbnOpen, TheMovieIsWrittenBesideTheFileAndShown)
{
    write_file(folder / "club.pbn", board(1));
    EXPECT_EQ(0, open("club.pbn"));
    EXPECT_STREQ("movie", g_deal_open_result);
    EXPECT_EQ(folder / "club.lin", std::string(g_tbl_current_file));
    EXPECT_NE(std::string::npos, read_file(folder / "club.lin").find("md|3S8765H432DAKTCQJ9,"));
    EXPECT_EQ(3, prob_card_owner(1, 14));
    EXPECT_EQ(1, prob_card_owner(4, 12));
    EXPECT_EQ(2, prob_card_owner(4, 14));
    EXPECT_EQ(4, prob_card_owner(1, 12));
    EXPECT_EQ(0, count_files(".part"));
    EXPECT_TRUE(g_fake.boxes.empty());
}

// Catches: a movie of the same name written over; the user not told where
// the deals went.
TEST_F(PbnOpen, AMovieOfTheSameNameIsKept)
{
    write_file(folder / "club.pbn", board(1));
    write_file(folder / "club.lin", "mine");
    EXPECT_EQ(0, open("club.pbn"));
    EXPECT_EQ("mine", read_file(folder / "club.lin"));
    EXPECT_EQ(folder / "club_2.lin", std::string(g_tbl_current_file));
    EXPECT_STREQ("movie", g_deal_open_result);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("club_2.lin")) << g_fake.boxes[0].text;
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("exists already")) << g_fake.boxes[0].text;
}

// Catches: an impossible deal, binary bytes or a huge file imported (or
// crashing, or hanging) in place of one message naming the file and the
// fault; a movie or a temporary file left behind.
TEST_F(PbnOpen, RefusalsAreToldAndLeaveNothing)
{
    std::string big(50u * 1024 * 1024, ' ');
    struct Case {
        const char *name;
        std::string text;
        const char *told;
    } cases[] = {
        {"hand14.pbn", "[Event \"E\"]\r\n[Deal \"N:AK102.QJ9.8765.432 QJ9.AKT.432.8765 8765.432.AK10.QJ9 43.8765.QJ9.AKT\"]\r\n",
         "could not be imported: line 2: North's hand holds 14 cards"},
        {"binary.pbn", std::string("MZ\x90\x00\x03\x00", 6), "line 1: the byte 0x00 is not text"},
        {"empty.pbn", "", "could not be imported: the file is empty"},
        {"big.pbn", big, "larger than 16 MB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write_file(folder / c.name, c.text);
        g_fake.boxes.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(0, open(c.name));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 20.0);
        EXPECT_STREQ("import refused", g_deal_open_result);
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find(c.name)) << g_fake.boxes[0].text;
        EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find(c.told)) << g_fake.boxes[0].text;
    }
    EXPECT_EQ(0, count_files(".lin"));
    EXPECT_EQ(0, count_files(".part"));
}

// Catches: a file past a match's 64 boards losing its later boards or
// numbering them all as board 64, so that stepping never reaches board 500.
TEST_F(PbnOpen, FiveHundredBoardsStepToTheLast)
{
    std::string text;
    for (int n = 1; n <= 500; n++)
        text += board(n);
    write_file(folder / "big.pbn", text);
    EXPECT_EQ(0, open("big.pbn"));
    EXPECT_STREQ("movie", g_deal_open_result);
    EXPECT_STREQ("Board 1", g_lin_header_lines[0]);
    for (int step = 0; step < 2000 && strcmp(g_lin_header_lines[0], "Board 500") != 0; step++)
        movie_continue();
    EXPECT_STREQ("Board 500", g_lin_header_lines[0]);
    EXPECT_EQ(3, prob_card_owner(1, 14));
}
