// The score sheet's prompts under Wine, answered in the program's real text
// prompt: a new match's board range, scoring and carry-overs, and a typed
// result, refused or stored and saved with the match.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/main_window.h"
#include "paint/kit/paint_fonts.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/deal_match_open.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/match_scores.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/app/prompt_answerer.h"
#include "tests/table/table_fixture.h"
#include "tourney/match_sheet_rules.h"
#include "tourney/trn_services.h"
#include "tourney/win/match_sheet_win.h"

namespace {

class MatchSheetPrompts : public ::testing::Test {
protected:
    TempFolder folder;
    char old_app_folder[APP_FOLDER_SIZE] = {};
    void SetUp() override
    {
        load_english_catalogue();
        memcpy(old_app_folder, g_app_folder, sizeof old_app_folder);
        util_copy_text(g_app_folder, sizeof g_app_folder, folder.path().c_str());
        g_net_online = 0;
        g_lin_movie_text[0] = 0;
        g_fake.boxes.clear();
    }
    void TearDown() override
    {
        g_deal_match_building[0] = 0;
        g_deal_pairs_scoring = 0;
        g_deal_bam_scoring = 0;
        g_match_score_sheet_shown = 0;
        g_tbl_current_file[0] = 0;
        memcpy(g_app_folder, old_app_folder, sizeof old_app_folder);
    }
};

// Catches: the prompts not asked in order (range, then scoring), a range
// of boards not taken, the scoring letter not switching to the pairs
// layout (matchpoints go with one room), carry-overs asked for a match
// that is not scored in IMPs.
TEST_F(MatchSheetPrompts, NewMatchTakesItsRangeAndScoring)
{
    PromptAnswerer prompt;
    for (const char *a : {"5", "20", "m"})
        prompt.answer(a);
    deal_reset_match();
    ASSERT_EQ(3u, prompt.shown.size());
    EXPECT_EQ("First board", prompt.shown[0].caption);
    EXPECT_EQ("1", prompt.shown[0].proposal);
    EXPECT_EQ("Last board", prompt.shown[1].caption);
    EXPECT_EQ("64", prompt.shown[1].proposal);
    EXPECT_EQ("IMPs, BAM or MPs", prompt.shown[2].caption);
    EXPECT_EQ("IMPs", prompt.shown[2].proposal);
    EXPECT_EQ(5, g_deal_first_board);
    EXPECT_EQ(20, g_deal_last_board);
    EXPECT_EQ(5, g_match_sheet.top_board);
    EXPECT_EQ(2, g_deal_bam_scoring);
    EXPECT_EQ(1, g_deal_pairs_scoring);
    EXPECT_EQ(1, g_match_score_sheet_shown);
}

// Catches: a range of 65 boards taken; the current scoring's letter
// changing anything; the carry-overs not asked under IMPs, or a negative
// one stored.
TEST_F(MatchSheetPrompts, BadRangeKeepsTheMatchAndCarryOversAreAsked)
{
    {
        PromptAnswerer prompt;
        for (const char *a : {"1", "65", "I", "3", "2"})
            prompt.answer(a);
        deal_reset_match();
        ASSERT_EQ(5u, prompt.shown.size());
        EXPECT_EQ("Carryover Team 1", prompt.shown[3].caption);
        EXPECT_EQ("Carryover Team 2", prompt.shown[4].caption);
        EXPECT_EQ(1, g_deal_first_board);
        EXPECT_EQ(64, g_deal_last_board);
        EXPECT_EQ(0, g_deal_bam_scoring);
        EXPECT_EQ(3, g_lin_team1_carry);
        EXPECT_EQ(2, g_lin_team2_carry);
        EXPECT_EQ(3, g_match_team1_total);
        EXPECT_EQ(2, g_match_team2_total);
    }
    PromptAnswerer prompt;
    for (const char *a : {"i", "-1", "4"})
        prompt.answer(a);
    match_edit_scoring();
    EXPECT_EQ(3, g_lin_team1_carry) << "a negative carry-over changes nothing";
    EXPECT_EQ(2, g_lin_team2_carry);
}

// Catches: a result no deal can give stored or saved, refused without a
// word; a good one not stored, not rescored, or not written to the match
// file beside the document.
TEST_F(MatchSheetPrompts, TypedResultIsRefusedOrSaved)
{
    {
        PromptAnswerer prompt;
        for (const char *a : {"1", "2", "I", "", ""})
            prompt.answer(a);
        deal_reset_match();
    }
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, (folder / "club.lin").c_str());
    const std::string saved = folder / "club.linx";
    g_deal_board = 1;
    g_tbl_closed_room = 1;
    PromptAnswerer prompt;
    prompt.answer("7NE+1");
    match_edit_result();
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("\"7NE+1\" is not a result")) << g_fake.boxes[0].text;
    EXPECT_EQ(-1, g_deal_result_tricks[1][0]);
    EXPECT_FALSE(file_exists(saved));

    g_fake.boxes.clear();
    prompt.answer("3nw+1");
    match_edit_result();
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_EQ(9, g_deal_result_tricks_needed[1][0]);
    EXPECT_EQ(0, g_deal_result_strain[1][0]);
    EXPECT_EQ(2, g_deal_result_declarer[1][0]);
    EXPECT_EQ(10, g_deal_result_tricks[1][0]);
    ASSERT_TRUE(file_exists(saved));
    EXPECT_NE(std::string::npos, read_file(saved).find("rs|,3NW+1,")) << read_file(saved);
    EXPECT_EQ(1, g_match_score_sheet_shown);
}

// A sheet painted into a picture of its own: the rectangles the mouse
// code reads are those of that paint.
struct PaintedSheet {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(GetDC(nullptr), 1024, 768);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PaintedSheet() { paint(); }
    ~PaintedSheet()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    void paint() { match_paint_score_sheet(dc); }
};

// Catches: the previous-page arrow missing on a later page or shown on
// the first, the next page running past the last full page, a press on
// one row released on another opening a board, the pressed cell kept.
TEST_F(MatchSheetPrompts, ArrowsPageAndAPressReleasedElsewhereOpensNothing)
{
    {
        PromptAnswerer prompt;
        for (const char *a : {"1", "20", "I", "", ""})
            prompt.answer(a);
        deal_reset_match();
    }
    HWND main = g_tbl_main_window;
    g_tbl_main_window = nullptr;
    const int width = g_tbl_window_width, height = g_tbl_window_height, line = g_paint_line_height;
    g_tbl_window_width = 1024;
    g_tbl_window_height = 768;
    g_paint_line_height = 20;
    g_deal_board = 18;
    match_show_score_sheet();
    EXPECT_EQ(7, g_match_sheet.top_board);   // boards 7-20
    PaintedSheet sheet;
    ASSERT_EQ(1, g_match_sheet.arrow_shown[0]);
    EXPECT_EQ(0, g_match_sheet.arrow_shown[1]);
    const MatchRect up = g_match_sheet.arrow_rect[0];
    match_score_sheet_press(nullptr, 0, up.left + 2, up.bottom - 2, 0);
    match_score_sheet_click(nullptr, up.left + 2, up.bottom - 2, 0);
    EXPECT_EQ(1, g_match_sheet.top_board);
    sheet.paint();
    EXPECT_EQ(0, g_match_sheet.arrow_shown[0]);
    ASSERT_EQ(1, g_match_sheet.arrow_shown[1]);
    const MatchRect down = g_match_sheet.arrow_rect[1];
    match_score_sheet_press(nullptr, 0, down.left + 2, down.bottom - 2, 0);
    match_score_sheet_click(nullptr, down.left + 2, down.bottom - 2, 0);
    EXPECT_EQ(7, g_match_sheet.top_board) << "six boards left: the last full page";

    // Board 7's open room pressed, released over board 8's.
    sheet.paint();
    const int y0 = g_match_sheet.board_header_rect.bottom + 4;
    const int x = g_match_sheet.col_left[1] + 10;
    match_score_sheet_hover(nullptr, x, y0 + 10, 0);
    EXPECT_EQ(7, g_match_sheet.hover_cell);
    match_score_sheet_press(nullptr, 0, x, y0 + 10, 0);
    EXPECT_EQ(7, g_match_sheet.pressed_cell);
    match_score_sheet_hover(nullptr, x, y0 + 30, 0);
    EXPECT_EQ(0, g_match_sheet.hover_cell) << "while a cell is pressed only that cell hovers";
    match_score_sheet_click(nullptr, x, y0 + 30, 0);
    EXPECT_EQ(0, g_match_sheet.pressed_cell);
    EXPECT_EQ(1, g_match_score_sheet_shown) << "nothing was opened";

    g_tbl_window_width = width;
    g_tbl_window_height = height;
    g_paint_line_height = line;
    g_tbl_main_window = main;
}

// Catches: the export written anywhere but the program folder, opened when
// it could not be written (here a folder stands where the file would go),
// or failing without a word.
TEST_F(MatchSheetPrompts, ExportIsWrittenToTheProgramFolderOrRefusedAloud)
{
    {
        PromptAnswerer prompt;
        for (const char *a : {"1", "2", "I", "", ""})
            prompt.answer(a);
        deal_reset_match();
    }
    g_fake.boxes.clear();
    g_fake.shell_files.clear();
    const std::string exported = folder / "match.txt";
    match_export_text();
    EXPECT_TRUE(g_fake.boxes.empty());
    ASSERT_TRUE(file_exists(exported));
    EXPECT_EQ(0u, read_file(exported).find("Bd: 1\r\n")) << read_file(exported);
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ(exported, g_fake.shell_files[0]);

    ASSERT_EQ(0, remove(exported.c_str()));
    ASSERT_TRUE(CreateDirectoryA(exported.c_str(), nullptr));
    g_fake.shell_files.clear();
    match_export_text();
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("could not be written")) << g_fake.boxes[0].text;
    EXPECT_TRUE(g_fake.shell_files.empty()) << "a file that was not written was opened";
    EXPECT_TRUE(GetFileAttributesA(exported.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    RemoveDirectoryA(exported.c_str());
}

} // namespace
