// The files of the "Bridge Movie" window and of the movie's links under
// Wine, on real files in a fresh program folder: the window's Save (its
// dialog under the program's hands folder, the ".lin" ending, the file
// written), the messages of a Send with a short hand or a text too long,
// and the linked files of "lf" and "lm" kept inside the document's folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <commdlg.h>

#include <string.h>

#include <string>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_board.h"
#include "movie/movie_board_set.h"
#include "movie/movie_lin_writer.h"
#include "movie/movie_lobby_actions.h"
#include "movie/win/lin_host_win.h"
#include "movie/win/movie_send_win.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"

namespace {

class MovieFiles : public ::testing::Test {
protected:
    TempFolder folder;
    char old_dir[MAX_PATH] = {};
    char old_app_folder[APP_FOLDER_SIZE] = {};
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof old_dir, old_dir);
        ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
        strcpy(old_app_folder, g_app_folder);
        strcpy(g_app_folder, folder.path().c_str());
        CreateDirectoryA((folder / "hands").c_str(), nullptr);
        g_fake.boxes.clear();
        g_fake.file_dialogs.clear();
        g_fake.file_answer.clear();
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = -1;
        g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
        movie_clear_deal(0);
        // The composer's send mode: one deal, not the board-set editor.
        g_lobby_movie_send_mode = 1;
        g_movie_edit_stage = 0;
        g_movie_board_text[0] = 0;
    }
    void TearDown() override
    {
        g_lobby_movie_send_mode = 0;
        strcpy(g_app_folder, old_app_folder);
        SetCurrentDirectoryA(old_dir);
    }
    static void give_south(int cards)
    {
        for (int i = 0; i < cards; i++)
            g_movie_owners[1 + i / 13][2 + i % 13] = 1;
    }
};

// Catches: the save dialog starting in the current folder instead of the
// program's hands folder, or without its title and overwrite prompt; ".lin"
// not added to a name without it (or added to one ending in ".LIN"); the
// file not written, or written with the upload's head bytes.
TEST_F(MovieFiles, SaveAsksUnderTheHandsFolderAndWritesALinFile)
{
    give_south(3);
    struct Case {
        const char *answer, *written;
    } cases[] = {{"board", "board.lin"}, {"KEEP.LIN", "KEEP.LIN"}, {"notes.txt", "notes.txt.lin"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        g_fake.file_dialogs.clear();
        g_fake.file_answer = folder / c.answer;
        EXPECT_EQ(1, movie_build_lin(MOVIE_LIN_SAVE));
        ASSERT_EQ(1u, g_fake.file_dialogs.size());
        const FakeFileDialog &d = g_fake.file_dialogs[0];
        EXPECT_TRUE(d.save);
        EXPECT_EQ(folder / "hands", d.folder);
        EXPECT_EQ("Save Bridge Movie", d.title);
        EXPECT_EQ("Bridge movie|*.lin|", d.filter);
        EXPECT_TRUE(d.flags & OFN_OVERWRITEPROMPT);
        ASSERT_TRUE(file_exists(folder / c.written)) << c.written;
        const std::string text = read_file(folder / c.written);
        EXPECT_EQ(0u, text.find("vg|")) << text;
        EXPECT_NE(std::string::npos, text.find("md|1S432|"));
        EXPECT_TRUE(g_fake.boxes.empty());
    }
    // Cancelled: nothing written, no message.
    g_fake.file_answer.clear();
    EXPECT_EQ(1, movie_build_lin(MOVIE_LIN_SAVE));
    EXPECT_TRUE(g_fake.boxes.empty());
}

// Catches: a Send at a table with a short hand going out without a word,
// or its message naming the wrong seat; a board text too long for the
// window sent (or cut) instead of refused with a message.
TEST_F(MovieFiles, SendTellsOfAShortHandAndATextTooLong)
{
    g_lobby_view = -4;
    g_net_table_kind = 1;
    for (int seat = 1; seat <= 4; seat++)
        for (int rank = 2; rank <= 14; rank++)
            g_movie_owners[seat][rank] = seat;
    g_movie_owners[2][5] = 0; // West holds 12
    strcpy(g_movie_board_text, "kept");
    EXPECT_EQ(0, movie_build_lin(MOVIE_LIN_SEND));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("West does not hold 13 cards")) << g_fake.boxes[0].text;
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_STREQ("kept", g_movie_board_text);

    // Store in the board-set editor: notes on every call of 14 rows.
    g_fake.boxes.clear();
    g_lobby_view = 0;
    g_lobby_movie_send_mode = 0;
    g_movie_auction[1][1] = {1, 1};
    g_movie_auction_rows = 14;
    for (int row = 1; row <= 14; row++)
        for (int col = 1; col <= 4; col++) {
            memset(g_movie_call_notes[row][col], 'n', MOVIE_NOTE_SIZE - 1);
            g_movie_call_notes[row][col][MOVIE_NOTE_SIZE - 1] = 0;
        }
    EXPECT_EQ(1, movie_build_lin(MOVIE_LIN_STORE));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("10,000")) << g_fake.boxes[0].text;
    EXPECT_STREQ("kept", g_movie_board_text);
    memset(g_movie_call_notes, 0, sizeof g_movie_call_notes);
}

// Catches: the chat dialog's "Attach Bridge Movie" sending nothing, or a
// deal without the byte 127 that marks it as an offered deal for the
// other side's client.
TEST_F(MovieFiles, TheAttachedDealIsTheWindowsDealAsChatText)
{
    give_south(13);
    std::string text;
    ASSERT_EQ(1, movie_attached_chat_text(text));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ('\x7f', text[0]);
    EXPECT_NE(std::string::npos, text.find("md|1SAKQJT98765432|")) << text;
    EXPECT_STREQ(text.c_str(), g_movie_board_text);
}

const char kLinkedDeal[] = "pn|a,b,c,d|md|1SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|sv|0|";

// Catches: a linked name with a folder, a drive or ".." opening a file
// outside the document's folder; a plain name not opened from the
// document's folder; a document without a folder resolving the link
// against the drive's root (or the current folder) instead of the hands
// folder.
TEST_F(MovieFiles, LinkedFilesStayInTheDocumentsFolder)
{
    CreateDirectoryA((folder / "docs").c_str(), nullptr);
    write_file(folder / "x.lin", kLinkedDeal);
    write_file(folder / "docs\\next.lin", kLinkedDeal);
    write_file(folder / "hands\\near.lin", kLinkedDeal);
    const std::string doc = folder / "docs\\doc.lin";
    for (const char *name : {"..\\x.lin", "C:\\x.lin", "a/b.lin", "..", "docs\\next.lin"}) {
        SCOPED_TRACE(name);
        strcpy(g_tbl_current_file, doc.c_str());
        strcpy(g_tbl_link_target, name);
        EXPECT_EQ(0, lin_open_linked_file(1));
        EXPECT_EQ(doc, g_tbl_current_file) << "a refused link changed the document";
        EXPECT_STREQ("", g_tbl_link_target);
    }
    strcpy(g_tbl_link_target, "next.lin");
    EXPECT_EQ(1, lin_open_linked_file(1));
    EXPECT_EQ(folder / "docs\\next.lin", g_tbl_current_file);

    // A document known by its name alone: the link is looked for in the
    // program's hands folder.
    strcpy(g_tbl_current_file, "doc.lin");
    strcpy(g_tbl_link_target, "near.lin");
    EXPECT_EQ(1, lin_open_linked_file(1));
    EXPECT_EQ(folder / "hands\\near.lin", g_tbl_current_file);
}

} // namespace
