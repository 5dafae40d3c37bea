// The "Bridge Movie" window's board-set editor under Wine: its buttons'
// commands on the real window. "Annotate" enables the notes and shows the
// titles' edits; "Open" reads a board-set file chosen in the file dialog
// into the set and shows its first board; "Add" and "Delete" keep the set
// between one and 64 boards; a 70-board file tells the user what it left.
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_set.h"
#include "movie/movie_lobby_actions.h"
#include "movie/win/movie_window_parts.h"
#include "movie/win/movie_window_win.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"

namespace {

std::string board(int n, const char *hands)
{
    return "qx|o" + std::to_string(n) + "|md|3" + hands + "|sv|o|ah|Board " + std::to_string(n) + "|";
}

const char kHandsA[] = "SAKQJH432D432C432,ST987H765D765C765,S6543HT98DT98CT98,";
const char kHandsB[] = "S2H2D2C2AKQJT9876,,,";

class MovieEditor : public ::testing::Test {
protected:
    TempFolder folder;

    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        g_net_online = 0;
        g_lobby_view = -1;
        g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
        g_fake.boxes.clear();
        g_fake.file_dialogs.clear();
        g_fake.file_answer.clear();
        g_movie_window_x = 10;
        g_movie_window_y = 10;
        g_movie_window_minimized = 0;
        movie_open_window();
        ASSERT_TRUE(g_movie_window);
        ShowWindow(g_movie_window, SW_SHOW);
    }
    void TearDown() override
    {
        if (g_movie_window)
            DestroyWindow(g_movie_window);
        movie_clear_results(0, MOVIE_SET_BOARDS);
        destroy_test_main_window();
    }

    HWND item(int id) { return GetDlgItem(g_movie_window, id); }
    bool enabled(int id) { return item(id) && IsWindowEnabled(item(id)); }
    void press(int id)
    {
        ASSERT_TRUE(item(id)) << "no control " << id;
        ASSERT_TRUE(IsWindowVisible(item(id))) << "control " << id << " hidden";
        ASSERT_TRUE(IsWindowEnabled(item(id))) << "control " << id << " disabled";
        SendMessageA(item(id), BM_CLICK, 0, 0);
        pump_messages(20);
    }
    std::string text_of(int id)
    {
        char text[600] = "";
        GetWindowTextA(item(id), text, sizeof text);
        return text;
    }
    void open_file(const std::string &text)
    {
        const std::string path = folder / "set.lin";
        write_file(path, text);
        g_fake.file_answer = path;
        press(1025);
    }
};

// Catches: "Annotate" not turning annotation on and off, its caption not
// following ("Done" while on); the notes edit not enabled or the event and
// segment edits not shown while on (or left so when off); the titles typed
// in the edits not stored without their commas and bars.
TEST_F(MovieEditor, AnnotateShowsAndEnablesTheEdits)
{
    EXPECT_FALSE(enabled(3024)) << "notes are read-only until annotating";
    EXPECT_FALSE(IsWindowVisible(item(3029)));
    press(3028);
    EXPECT_EQ(1, g_movie_annotating);
    EXPECT_EQ("Done", text_of(3028));
    EXPECT_TRUE(enabled(3024));
    EXPECT_TRUE(IsWindowVisible(item(3029)));
    EXPECT_TRUE(IsWindowVisible(item(3030)));
    SetWindowTextA(item(3029), "Spring, Teams|Final");
    SetWindowTextA(item(3030), "Round 1");
    SetWindowTextA(item(3024), "a note on the first call");
    press(3028);
    EXPECT_EQ(0, g_movie_annotating);
    EXPECT_EQ("Annotate", text_of(3028));
    EXPECT_FALSE(enabled(3024));
    EXPECT_FALSE(IsWindowVisible(item(3029)));
    EXPECT_STREQ("Spring  Teams Final", g_movie_set_event);
    EXPECT_STREQ("Round 1", g_movie_set_segment);
    const int row = g_movie_note_cell / 10, col = g_movie_note_cell % 10;
    ASSERT_GE(row, 1);
    EXPECT_STREQ("a note on the first call", g_movie_call_notes[row][col]);
}

// Catches: the window's Help pasting the language straight onto the help
// site ("...example5/moviebut.html") instead of its help folder.
TEST_F(MovieEditor, HelpOpensTheMoviePageInTheHelpFolder)
{
    const int language = g_app_help_language;
    const std::string site = g_cfg_help_site;
    util_copy_text(g_cfg_help_site, CFG_HELP_SITE_SIZE, "https://help.corvane.example");
    g_app_help_language = 5;
    g_fake.shell_files.clear();
    press(MOVIE_ID_HELP);
    g_app_help_language = language;
    util_copy_text(g_cfg_help_site, CFG_HELP_SITE_SIZE, site.c_str());
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("https://help.corvane.example/help/5/moviebut.html", g_fake.shell_files[0]);
}

// Catches: "Open" not asking with the movie filter, title and flags, or
// not from the program's hands folder; the chosen file not read into the
// set (both boards, their titles); the first board not shown; "Delete"
// and "Add" not following the set's size; a cancelled dialog changing
// anything.
TEST_F(MovieEditor, OpenReadsASetFileIntoTheWindow)
{
    open_file("vg|Club Night,Final,I,1,2,Reds,0,Blues,0|" + board(1, kHandsA) + board(2, kHandsB));
    ASSERT_EQ(1u, g_fake.file_dialogs.size());
    const FakeFileDialog &d = g_fake.file_dialogs[0];
    EXPECT_FALSE(d.save);
    EXPECT_EQ("Open Bridge Movie", d.title);
    EXPECT_NE(std::string::npos, d.filter.find("*.lin"));
    EXPECT_EQ(g_app_folder[0] ? std::string(g_app_folder) + "\\hands" : std::string("hands"), d.folder);
    EXPECT_EQ((DWORD)(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY), d.flags);
    EXPECT_EQ(g_movie_window, d.owner);
    EXPECT_EQ(1, g_movie_first_board);
    EXPECT_EQ(2, g_movie_last_board);
    EXPECT_STREQ("Club Night", g_movie_set_event);
    EXPECT_EQ('I', g_movie_set_scoring);
    EXPECT_EQ(1, g_movie_current_board);
    EXPECT_EQ(1, abs(g_movie_owners[1][14])) << "board 1 shown: South holds the spade ace";
    EXPECT_TRUE(enabled(3027)) << "two boards: Delete";
    EXPECT_TRUE(enabled(3026));
    EXPECT_TRUE(g_fake.boxes.empty()) << "nothing to tell";

    g_fake.file_answer.clear();   // cancelled
    press(1025);
    EXPECT_EQ(2, g_movie_last_board);
    EXPECT_EQ(1, abs(g_movie_owners[1][14]));
}

// Catches: a 70-board file's boards past the 64th dropped without a word,
// or stored past the set's rows; "Add" left enabled at 64 boards.
TEST_F(MovieEditor, SeventyBoardFileTellsWhatItLeft)
{
    std::string text;
    for (int n = 1; n <= 70; n++)
        text += board(n, kHandsA);
    open_file(text);
    EXPECT_EQ(64, g_movie_last_board);
    ASSERT_EQ(1u, g_fake.boxes.size()) << "the user is told";
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("6 board texts")) << g_fake.boxes[0].text;
    EXPECT_FALSE(enabled(3026)) << "64 boards: no Add";
    EXPECT_TRUE(enabled(3027));
}

// Catches: "Add" not growing the set by an empty board it shows (or not
// saving the board it leaves); "Delete" enabled with one board, or not
// removing the current board and showing its neighbour; "Add" not enabled
// again below 64 boards.
TEST_F(MovieEditor, AddAndDeleteKeepTheSetBetweenOneAnd64Boards)
{
    EXPECT_FALSE(enabled(3027)) << "one board: no Delete";
    util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, ("md|3" + std::string(kHandsA) + "|").c_str());
    movie_parse_board_text(1);
    press(3026);
    EXPECT_EQ(2, g_movie_last_board);
    EXPECT_EQ(2, g_movie_current_board);
    EXPECT_EQ(2, g_movie_loaded_board);
    EXPECT_EQ(0, g_movie_owners[1][14]) << "the new board is empty";
    ASSERT_TRUE(g_movie_set_rows[0][0].movie_text) << "board 1 was saved on leaving it";
    EXPECT_TRUE(enabled(3027));
    EXPECT_EQ(4, g_movie_turn_seat) << "board 2: East deals";
    press(3027);
    EXPECT_EQ(1, g_movie_last_board);
    EXPECT_EQ(1, g_movie_current_board);
    EXPECT_FALSE(enabled(3027));
    EXPECT_TRUE(enabled(3026));
    EXPECT_EQ(1, abs(g_movie_owners[1][14])) << "board 1 shown again";
}

// Catches: "Next" while annotating not stepping call by call and then
// playing exactly one card per press (the timer would play the trick's
// rest); "Prev." from a completed trick not taking all four cards back
// when no card has a note.
TEST_F(MovieEditor, NextAndPrevStepThroughCallsAndCards)
{
    open_file("qx|o1|md|3" + std::string(kHandsA) + "|sv|o|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|"
              "pc|HA|pc|H2|pc|H5|pc|H8|pc|HK|pc|H3|pc|H6|pc|H9|");
    press(3028);
    ASSERT_EQ(1, g_movie_annotating);
    int presses = 0;
    while (g_movie_note_cell && presses < 20) {
        press(1064);
        presses++;
    }
    EXPECT_EQ(6, presses) << "five more calls after the first, then the play";
    EXPECT_EQ(0, g_movie_trick);
    for (int pos = 2; pos <= 5; pos++) {
        press(1064);
        EXPECT_EQ(1, g_movie_trick);
        EXPECT_EQ(pos, g_movie_trick_pos) << "one card per press";
    }
    EXPECT_EQ(0, g_movie_ns_tricks);
    EXPECT_EQ(1, g_movie_ew_tricks) << "East's heart ace wins";
    press(3028);
    ASSERT_EQ(0, g_movie_annotating);
    press(1030);
    EXPECT_EQ(0, g_movie_trick) << "the whole trick went back";
    EXPECT_EQ(5, g_movie_trick_pos);
    EXPECT_EQ(4, g_movie_owners[2][14]) << "the heart ace back in East's hand";
    EXPECT_EQ(0, g_movie_ew_tricks);
}

} // namespace
