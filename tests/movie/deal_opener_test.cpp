// The file opener and the "lastfile" record under Wine, on real files in a
// fresh folder: the dispatch by name and first byte, the bounded movie read,
// the in-memory record, the scratch handle closed on every path, and the
// reopening of the command-line file and of the match and book records.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <string>

#include "core/app_main.h"
#include "movie/deal_files.h"
#include "movie/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "core/app_state.h"
#include "table/tbl_services.h"
#include "trainer/trainer_services.h"
#include "tests/app/app_test_util.h"

namespace {

class DealOpener : public ::testing::Test {
protected:
    TempFolder folder;
    char old_dir[MAX_PATH] = {};
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof old_dir, old_dir);
        ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
        g_app_command_file[0] = 0;
        g_lin_text_in_memory = 0;
        g_deal_board_reload = 0;
        g_deal_archive_member_pos = -1;
        g_lin_match_path[0] = 0;
        g_deal_match_building[0] = 0;
    }
    void TearDown() override { SetCurrentDirectoryA(old_dir); }
    int open(const std::string &name)
    {
        strcpy(g_tbl_current_file, name.c_str());
        int r = movie_open_file();
        EXPECT_EQ(nullptr, g_deal_file) << name; // closed on every path
        return r;
    }
};

std::string binary_hand(char owner_at_25)
{
    std::string file("\xc9\x05\x80\x01\x02", 5); // first byte 201: hand record
    for (int i = 0; i < 52; i++)
        file += (char)(i == 25 ? owner_at_25 : i % 4 + 1);
    return file + "abc";
}

TEST_F(DealOpener, DispatchByNameAndFirstByte)
{
    const std::string movie = "pn|a,b,c,d|qx|o1|md|1SAKQHAKQDAKQCAKQJ,,,|QX|o2|Qx|o3|";
    for (const char *name : {"board.LIN", "board.lin2"}) {
        SCOPED_TRACE(name);
        write_file(folder / name, movie);
        EXPECT_EQ(0, open(name));
        EXPECT_STREQ("movie", g_deal_open_result);
        EXPECT_EQ(2, g_trainer_document_mode);
        EXPECT_EQ(3, g_lin_board_count);
        EXPECT_EQ((int)movie.size(), g_app_text_length);
    }
    // Not a movie by name: its first byte decides.
    write_file(folder / "board.li", binary_hand(1));
    memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
    open("board.li");
    EXPECT_STREQ("hand record", g_deal_open_result);
    EXPECT_EQ(2, g_trainer_document_mode);
    EXPECT_EQ(1, g_prob_deal_list_open);
    EXPECT_EQ(1, g_prob_card_owners[1][14]);

    write_file(folder / "bad.li", binary_hand(7)); // an owner outside 0-4
    open("bad.li");
    EXPECT_STREQ("bad hand record", g_deal_open_result);

    struct Case {
        const char *name, *content, *result;
    } cases[] = {
        {"deal.pbn", "[Board \"1\"]", "not available"}, {"x.DRK", "", "not available"},
        {"xdrk", "", "not available"},                 {"a.dup", "x", "not available"},
        {"a.dge", "x", "not available"},               {"a.rec", "x", "not available"},
        {"a.log", "x", "not available"},               {"b.bok", "\xde", "not available"},
        {"p.SA3", "prob", "not available"},            {"missing.pbn", nullptr, "cannot open"},
        {"missing.lin", nullptr, "cannot open"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content)
            write_file(folder / c.name, c.content);
        EXPECT_EQ(0, open(c.name));
        EXPECT_STREQ(c.result, g_deal_open_result);
        EXPECT_EQ(0, g_trainer_document_mode);
    }
    open("p.SA3");
    EXPECT_EQ(103, g_prob_number);
    EXPECT_EQ('S', g_lobby_problem_set_letter);
}

TEST_F(DealOpener, LongMovieIsCutAndInMemoryRecordEmptiesThePath)
{
    write_file(folder / "big.lin", std::string(600 * 1024, 'x'));
    open("big.lin");
    EXPECT_EQ(LIN_MOVIE_TEXT_SIZE - 1, g_app_text_length);
    EXPECT_EQ(LIN_MOVIE_TEXT_SIZE - 1, (int)strlen(g_lin_movie_text));

    strcpy(g_lin_movie_text, "qx|o1|pn|a,b,c,d|");
    g_lin_text_in_memory = 1;
    strcpy(g_tbl_current_file, "whatever.txt");
    movie_open_file();
    g_lin_text_in_memory = 0;
    EXPECT_STREQ("movie", g_deal_open_result);
    EXPECT_STREQ("", g_tbl_current_file);
    EXPECT_EQ(1, g_lin_board_count);
}

TEST_F(DealOpener, ReopenCommandLineAndLastFile)
{
    write_file(folder / "c.lin", "qx|o1|");
    write_file(folder / "m.lin", "qx|o1|qx|o2|");
    write_file(folder / "lastfile", deal_last_file_match_bytes("m.lin", 3, 17));
    strcpy(g_app_command_file, "c.lin"); // the command line wins
    deal_reopen_last_file();
    EXPECT_STREQ("c.lin", g_tbl_current_file);
    EXPECT_TRUE(file_exists(folder / "lastfile"));

    g_app_command_file[0] = 0;
    deal_reopen_last_file(); // read and deleted as "LASTFILE"
    EXPECT_STREQ("m.lin", g_tbl_current_file);
    EXPECT_EQ(2, g_lin_board_count);
    EXPECT_FALSE(file_exists(folder / "lastfile"));

    // Written at exit only with a match loaded; then read back the same.
    strcpy(g_tbl_current_file, "m.lin");
    g_deal_first_board = 9;
    g_deal_board = 17;
    deal_write_last_file();
    EXPECT_FALSE(file_exists(folder / "lastfile"));
    strcpy(g_lin_match_path, "m.lin");
    g_deal_match_building[0] = 1;
    deal_write_last_file();
    EXPECT_EQ(0, g_deal_match_building[0]);
    ASSERT_TRUE(file_exists(folder / "LASTFILE"));
    g_lin_match_path[0] = 0;
    strcpy(g_tbl_current_file, "x");
    deal_reopen_last_file();
    EXPECT_STREQ("m.lin", g_tbl_current_file);

    // A book whose .bok is gone opens the movie of the same name.
    CreateDirectoryA((folder / "BOOKS").c_str(), nullptr);
    write_file(folder / "BOOKS\\intro.lin", "qx|o1|");
    write_file(folder / "lastfile", deal_last_file_book_bytes("intro", 2, 5, -1, 40));
    deal_reopen_last_file();
    EXPECT_STREQ("BOOKS\\intro.lin", g_tbl_current_file);
    EXPECT_STREQ("movie", g_deal_open_result);
    EXPECT_FALSE(file_exists(folder / "lastfile"));

    // Neither book nor movie: nothing is opened.
    write_file(folder / "lastfile", deal_last_file_book_bytes("gone", 2, 5, -1, 40));
    strcpy(g_tbl_current_file, "x");
    deal_reopen_last_file();
    EXPECT_STREQ("x", g_tbl_current_file);
}

} // namespace
