// The file opener and the "lastfile" record under Wine, on real files in a
// fresh folder: the dispatch by name and first byte, the bounded movie read,
// the in-memory record, the scratch handle closed on every path, and the
// reopening of the command-line file and of the match and book records; the
// open and save dialogs answered by the platform stand-in, the online upload.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/win/deal_dialogs.h"
#include "paint/kit/paint_cards.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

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
    tbl_set_all_hands_visible(1);
    open("board.li");
    EXPECT_STREQ("hand record", g_deal_open_result);
    EXPECT_EQ(2, g_trainer_document_mode);
    EXPECT_EQ(1, g_prob_deal_list_open);
    EXPECT_EQ(1, g_prob_card_owners[1][14]);
    // Fault: a hand record opening with its hands hidden. Without a
    // viewpoint seat every hand is face up.
    for (int seat = 1; seat <= 4; seat++)
        EXPECT_EQ(-1, tbl_hand_visible(seat)) << seat;

    write_file(folder / "bad.li", binary_hand(7)); // an owner outside 0-4
    open("bad.li");
    EXPECT_STREQ("bad hand record", g_deal_open_result);

    // Fault: a file that shows nothing tells the user nothing. Each one
    // brings one box naming the file and why.
    struct Case {
        const char *name, *content, *result, *told;
    } cases[] = {
        {"deal.pbn", "[Board \"1\"]", "import refused", "could not be imported: the file holds no deal"},
        {"x.DRK", "", "not available", "is a contest problem file"},
        {"xdrk", "", "not available", "is a contest problem file"},
        {"a.dup", "x", "import refused", "could not be imported: the file holds no deal"},
        {"a.dge", "x", "import refused", "could not be imported: its name gives no first board"},
        {"a.rec", "x", "import refused", "could not be imported: the file holds no board"},
        {"a.log", "x", "import refused", "could not be imported: line 1: no board number"},
        {"b.bok", "\xde", "bad book", "cannot be opened: the book is cut short"},
        {"p.SA3", "prob", "not available", "is not a deal file"},
        {"notes.txt", "\x01\x02garbage", "not available", "is not a deal file"},
        // A problem for play (it holds the tree's end marker) whose contract is 192 tricks.
        {"p.S01", "ampt\xde\x1f", "bad problem", "cannot be played: its contract is not a contract"},
        {"missing.pbn", nullptr, "cannot open", "could not be opened"},
        {"missing.lin", nullptr, "cannot open", "could not be opened"},
        {"empty.lin", "", "movie", "is empty"},
        {"noise.lin", "\x7f\x03garbage|x|", "movie", "holds no deal to show"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content)
            write_file(folder / c.name, c.content);
        g_fake.boxes.clear();
        EXPECT_EQ(0, open(c.name));
        EXPECT_STREQ(c.result, g_deal_open_result);
        EXPECT_EQ(strcmp(c.result, "movie") == 0 ? 2 : 0, g_trainer_document_mode);
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find(c.name)) << g_fake.boxes[0].text;
        EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find(c.told)) << g_fake.boxes[0].text;
        EXPECT_EQ((UINT)MB_ICONEXCLAMATION, g_fake.boxes[0].type & MB_ICONMASK);
    }
    // A movie with a deal, a record from memory: no box.
    g_fake.boxes.clear();
    open("board.LIN");
    strcpy(g_lin_movie_text, "xx|");
    g_lin_text_in_memory = 1;
    movie_open_file();
    g_lin_text_in_memory = 0;
    EXPECT_TRUE(g_fake.boxes.empty());
    open("p.SA3");
    EXPECT_EQ(103, g_prob_number);
    EXPECT_EQ('S', g_lobby_problem_set_letter);
}

TEST_F(DealOpener, LongMovieIsCutAndInMemoryRecordEmptiesThePath)
{
    write_file(folder / "big.lin", std::string(600 * 1024, 'x'));
    g_match_score_sheet_shown = 1; // the previous document's score sheet goes
    g_prob_has_text = 1;
    open("big.lin");
    EXPECT_EQ(0, g_match_score_sheet_shown);
    EXPECT_EQ(0, g_prob_has_text);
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

// An importer opens the movie it wrote from inside the open that read its
// input; the program folder is the test's folder, where the movie goes.
class DealOpenerImport : public DealOpener {
protected:
    std::string old_app_folder;
    void SetUp() override
    {
        DealOpener::SetUp();
        old_app_folder = g_app_folder;
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
        g_fake.boxes.clear();
    }
    void TearDown() override
    {
        snprintf(g_app_folder, sizeof g_app_folder, "%s", old_app_folder.c_str());
        g_deal_archive_member_pos = -1;
        DealOpener::TearDown();
    }
};

// Catches: the written movie's refusal told twice for one open (once by the
// open of the movie, again by the open of the PBN file, whose path is by then
// the movie's), or told as the PBN file's. The PBN file deals North 13 cards
// and South 5, which PBN allows and no table holds; and the refused movie
// left beside the user's file.
TEST_F(DealOpenerImport, WrittenMovieRefusedIsToldOnce)
{
    write_file(folder / "part.pbn", "[Board \"1\"]\n[Dealer \"N\"]\n[Deal \"N:AKQJT98765432... - .AKQJT.. -\"]\n");
    EXPECT_EQ(0, open("part.pbn"));
    EXPECT_STREQ("impossible deal", g_deal_open_result);
    EXPECT_EQ(0, g_trainer_document_mode);
    ASSERT_EQ(1u, g_fake.boxes.size());
    const std::string &told = g_fake.boxes[0].text;
    EXPECT_NE(std::string::npos, told.find("part.lin holds an impossible deal (deal 1: South holds 5 cards)")) << told;
    EXPECT_EQ((UINT)MB_ICONEXCLAMATION, g_fake.boxes[0].type & MB_ICONMASK);
    // The refused movie is not left beside the user's file.
    EXPECT_FALSE(file_exists(folder / "part.lin"));
    EXPECT_FALSE(file_exists(folder / "part.lin.part"));
}

// Catches: the movie written from a PBN file found in the folder's archive
// read again from the archive (the PBN text taken for the movie, "holds no
// deal to show") instead of from the movie's own file.
TEST_F(DealOpenerImport, MovieFromAnArchivedInputIsReadFromItsFile)
{
    const std::string pbn = "[Board \"1\"]\n[Dealer \"N\"]\n"
                            "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\n";
    write_file(folder / "DATA", "xx" + pbn + "yy");
    g_deal_archive_member_pos = 2;
    g_deal_archive_member_end = 2 + (long)pbn.size();
    EXPECT_EQ(0, open("arch.pbn")); // no loose file: the archive's member is read
    EXPECT_STREQ("movie", g_deal_open_result);
    EXPECT_EQ(2, g_trainer_document_mode);
    EXPECT_EQ(1, g_lin_board_count);
    EXPECT_EQ(3, abs(g_prob_card_owners[1][14])); // North's spades
    for (const auto &box : g_fake.boxes)
        ADD_FAILURE() << box.text;
}

TEST_F(DealOpener, CardMetricsNormalAndBig)
{
    const int saved = g_cfg_big_cards_active;
    struct Case {
        int big, width, height, step;
    } cases[] = {{0, 71, 96, 74}, {1, 87, 120, 91}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.big);
        g_cfg_big_cards_active = c.big;
        deal_set_card_size();
        EXPECT_EQ(c.width, g_deal_card_width);
        EXPECT_EQ(c.height, g_deal_card_height);
        EXPECT_EQ(c.step, g_deal_card_step);
    }
    g_cfg_big_cards_active = saved;
    deal_set_card_size();
}

// The dialogs as the program fills them, answered by the stand-in.
class DealDialogs : public DealOpener {
protected:
    void SetUp() override
    {
        DealOpener::SetUp();
        g_fake.file_dialogs.clear();
        g_fake.file_answer.clear();
        g_net_online = 0;
        g_lobby_view = -1;
    }
    void TearDown() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_deal_match_building[0] = 0;
        DealOpener::TearDown();
    }
};

TEST_F(DealDialogs, OpenDialogOpensTheChosenMovieFromItsFolder)
{
    CreateDirectoryA((folder / "hands").c_str(), nullptr);
    write_file(folder / "hands\\one.lin", "qx|o1|qx|o2|");
    g_fake.file_answer = folder / "hands\\one.lin";
    g_tbl_shown_seat = 3;
    EXPECT_EQ(0, deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE));
    ASSERT_EQ(1u, g_fake.file_dialogs.size());
    const FakeFileDialog &d = g_fake.file_dialogs[0];
    EXPECT_FALSE(d.save);
    EXPECT_EQ("Bridge movie|*.lin*; *.pbn; *.rec; *.log; *.dup|", d.filter);
    EXPECT_EQ("hands", d.folder);
    EXPECT_EQ("Open Bridge Movie", d.title);
    EXPECT_EQ((DWORD)(OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST),
              d.flags);
    EXPECT_EQ((DWORD)OPENFILENAME_SIZE_VERSION_400A, d.struct_size);
    EXPECT_EQ(256, d.buffer_size);
    EXPECT_EQ(g_tbl_main_window, d.owner);
    EXPECT_EQ(0, g_tbl_shown_seat);
    EXPECT_EQ(g_fake.file_answer, g_tbl_current_file);
    EXPECT_STREQ("one.lin", g_deal_archive_item);
    EXPECT_STREQ("movie", g_deal_open_result);
    EXPECT_EQ(2, g_lin_board_count);
    EXPECT_EQ(0, g_deal_open_command); // one-shot, cleared by the opener
    EXPECT_EQ(nullptr, g_deal_file);

    // The next movie dialog starts in the folder of the last choice; a
    // cancelled one changes nothing but the command.
    g_fake.file_answer.clear();
    strcpy(g_tbl_current_file, "kept");
    EXPECT_EQ(-1, deal_open_file_dialog(DEAL_CMD_OPEN_PROBLEM_RULES));
    EXPECT_EQ(folder / "hands", g_fake.file_dialogs[1].folder);
    EXPECT_STREQ("kept", g_tbl_current_file);
    EXPECT_EQ(DEAL_CMD_OPEN_PROBLEM_RULES, g_deal_open_command);
    g_deal_open_command = 0;

    // Any other command opens a book: its own filter and folder.
    EXPECT_EQ(-1, deal_open_file_dialog(1024));
    EXPECT_EQ("Bridge Book|*.bok|", g_fake.file_dialogs[2].filter);
    EXPECT_EQ("books", g_fake.file_dialogs[2].folder);

    // The training-product command shows no dialog.
    EXPECT_EQ(0, deal_open_file_dialog(DEAL_CMD_KESTRUM));
    EXPECT_EQ(3u, g_fake.file_dialogs.size());
    g_deal_open_command = 0;
}

TEST_F(DealDialogs, ArchiveDataFileIsNotOpenedAsADocument)
{
    for (const char *name : {"DATA", "data", "Data"}) {
        SCOPED_TRACE(name);
        write_file(folder / name, "qx|o1|");
        g_fake.file_answer = folder / name;
        g_deal_open_result = "";
        EXPECT_EQ(0, deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE));
        EXPECT_STREQ("", g_deal_open_result);
        EXPECT_EQ(nullptr, g_deal_file);
        g_deal_open_command = 0;
    }
}

TEST_F(DealDialogs, OnlineAtATableTheMovieIsUploadedNotOpened)
{
    std::string movie = "pn|a,b,c,d|qx|o1|";
    movie += std::string(60000, 'x'); // longer than a message may be
    write_file(folder / "up.lin", movie);
    g_fake.file_answer = folder / "up.lin";
    for (int view : {-4, 4}) {
        SCOPED_TRACE(view);
        g_net_online = 1;
        g_lobby_view = view;
        g_deal_open_result = "";
        memset(g_tbl_send_buffer, 0x55, sizeof g_tbl_send_buffer);
        EXPECT_EQ(0, deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE));
        EXPECT_STREQ("", g_deal_open_result); // not opened as a document
        EXPECT_EQ(nullptr, g_deal_file);
        ASSERT_EQ(DEAL_UPLOAD_MAX, g_deal_upload_length);
        EXPECT_EQ(18, g_tbl_send_buffer[0]);
        EXPECT_EQ(2, g_tbl_send_buffer[1]);
        EXPECT_EQ(0, memcmp(g_tbl_send_buffer + 2, movie.data(), DEAL_UPLOAD_MAX - 3));
        EXPECT_EQ(0, g_tbl_send_buffer[DEAL_UPLOAD_MAX - 1]);
        EXPECT_EQ(0x55, (unsigned char)g_tbl_send_buffer[DEAL_UPLOAD_MAX]); // nothing past it
    }
    // A short movie: its bytes and the NUL.
    write_file(folder / "short.lin", "qx|o1|");
    g_fake.file_answer = folder / "short.lin";
    EXPECT_EQ(0, deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE));
    EXPECT_EQ(2 + 6 + 1, g_deal_upload_length);
    EXPECT_STREQ("\x12\x02qx|o1|", g_tbl_send_buffer);
    // Offline the same choice opens the movie.
    g_net_online = 0;
    EXPECT_EQ(0, deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE));
    EXPECT_EQ(0, g_deal_upload_length);
    EXPECT_STREQ("movie", g_deal_open_result);
}

TEST_F(DealDialogs, SaveDialogStoresThePathAndTheBoardDeal)
{
    g_fake.file_answer = "C:\\deals\\saved.lin";
    EXPECT_EQ(1, deal_save_file_dialog());
    ASSERT_EQ(1u, g_fake.file_dialogs.size());
    const FakeFileDialog &d = g_fake.file_dialogs[0];
    EXPECT_TRUE(d.save);
    EXPECT_EQ("Bridge movie|*.lin|", d.filter);
    EXPECT_EQ("", d.title);
    EXPECT_EQ((DWORD)(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR), d.flags);
    EXPECT_STREQ("C:\\deals\\saved.lin", g_tbl_current_file);

    // A match being built: the match's path, title and folder; the deal
    // goes into both rooms of the current board.
    g_deal_match_building[0] = 1;
    g_deal_first_board = 5;
    g_deal_board = 7;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = rank % 4 + 1;
    g_prob_card_owners[1][14] = -2; // played: still West's
    g_fake.file_answer = "C:\\matches\\final.lin";
    EXPECT_EQ(1, deal_save_file_dialog());
    EXPECT_EQ("Bridge match|*.lin|", g_fake.file_dialogs[1].filter);
    EXPECT_EQ("matches", g_fake.file_dialogs[1].folder);
    EXPECT_STREQ("C:\\matches\\final.lin", g_lin_match_path);
    EXPECT_STREQ("final.lin", g_deal_match_file_title);
    EXPECT_STREQ("C:\\deals\\saved.lin", g_tbl_current_file);
    g_fake.file_answer.clear();
    EXPECT_EQ(0, deal_save_file_dialog());
    EXPECT_EQ("C:\\matches", g_fake.file_dialogs[2].folder);

    ASSERT_EQ(1, deal_store_board_deal());
    for (int room = 0; room < 2; room++) {
        EXPECT_EQ(2, g_deal_match_store[room][2].dealt[1][12]);
        EXPECT_EQ(3 % 4 + 1, g_deal_match_store[room][2].dealt[2][1]);
    }
    // A board outside the match's store writes nothing.
    for (int board : {4, 5 + DEAL_MATCH_BOARDS}) {
        g_deal_board = board;
        EXPECT_EQ(0, deal_store_board_deal());
    }
    g_deal_match_building[0] = 0;
    g_deal_board = 7;
    EXPECT_EQ(0, deal_store_board_deal());
}

// The main window's open command goes through the dialog to the opener.
TEST_F(DealDialogs, MainWindowOpenCommandOpensTheChosenMovie)
{
    ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
    ASSERT_EQ(1, tbl_create_main_window());
    write_file(folder / "cmd.lin", "qx|o1|qx|o2|qx|o3|");
    g_fake.file_answer = folder / "cmd.lin";
    g_deal_open_result = "";
    SendMessageA(g_tbl_main_window, WM_COMMAND, DEAL_CMD_OPEN_MOVIE, 0);
    EXPECT_EQ(1u, g_fake.file_dialogs.size());
    EXPECT_STREQ("movie", g_deal_open_result);
    EXPECT_EQ(3, g_lin_board_count);
    DestroyWindow(g_tbl_main_window);
}

} // namespace
