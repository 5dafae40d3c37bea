// Training books on the program's path under Wine, on real files in a fresh
// program folder: a book opened by the file opener, its contents page, its
// chapters stepped with the chapter commands, the resume record written at
// close and read back at start; damaged books refused with a message.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <string>

#include "core/app_globals.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_contents.h"
#include "movie/deal_files.h"
#include "movie/deal_open.h"
#include "tests/table/table_fixture.h"
#include "trainer/book_file.h"
#include "trainer/book_state.h"
#include "trainer/trainer_services.h"

namespace {

class BookWin : public ::testing::Test {
protected:
    TempFolder folder;
    char old_dir[MAX_PATH] = {};
    char old_app_folder[APP_FOLDER_SIZE] = {};
    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        GetCurrentDirectoryA(sizeof old_dir, old_dir);
        ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
        memcpy(old_app_folder, g_app_folder, sizeof old_app_folder);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
        g_app_command_file[0] = 0;
        g_lin_text_in_memory = 0;
        CreateDirectoryA((folder / "BOOKS").c_str(), nullptr);
        CreateDirectoryA((folder / "HANDS").c_str(), nullptr);
        CreateDirectoryA((folder / "HANDS\\TESTBOOK").c_str(), nullptr);
        const char *movie = "md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|ah|%s|pg||nt|one|pg||nt|two|pg||";
        for (const char *name : {"A.LIN", "B.LIN", "C.LIN"}) {
            char text[300];
            snprintf(text, sizeof text, movie, name);
            write_file(folder / (std::string("HANDS\\TESTBOOK\\") + name), text);
        }
    }
    void TearDown() override
    {
        g_lobby_problem_active = 0;
        memcpy(g_app_folder, old_app_folder, sizeof old_app_folder);
        SetCurrentDirectoryA(old_dir);
    }
    static BookFile book()
    {
        BookFile b;
        b.title = "Test Book";
        b.code = "TESTBOOK";
        b.chapters = {{"", "A.LIN"}, {"First", "A.LIN"}, {"Second", "B.LIN"}, {"", "C.LIN"}, {"Third", "C.LIN"}};
        return b;
    }
    void write_book(const std::string &name, const std::string &bytes)
    {
        write_file(folder / ("BOOKS\\" + name), bytes);
    }
    int open_book(const std::string &name)
    {
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", (folder / ("BOOKS\\" + name)).c_str());
        g_fake.boxes.clear();
        return movie_open_file();
    }
    static std::string caption()
    {
        char text[200] = "";
        GetWindowTextA(g_tbl_main_window, text, sizeof text);
        return text;
    }
};

// Catches: the opener not reading a book (first byte 222) into the chapter
// tables; the contents page not shown (caption, view mode 1, a fresh
// layout); the chapter commands opening the wrong chapter file, stepping
// onto untitled chapters or below 0; the resume record not written in the
// program folder with the contents page's step bytes 0, 0; the start-up not
// coming back to the chapter it records.
TEST_F(BookWin, OpenStepChaptersCloseAndResume)
{
    ASSERT_EQ(1, create_low_main_window(false));
    std::string bytes;
    ASSERT_EQ(BOOK_OK, book_build_bytes(book(), &bytes));
    write_book("TESTBOOK.BOK", bytes);
    open_book("TESTBOOK.BOK");
    EXPECT_TRUE(g_fake.boxes.empty());
    ASSERT_EQ(5, g_trainer_document_mode);
    EXPECT_EQ(5, g_lobby_deal_count);
    EXPECT_EQ(-1, g_lobby_deal_index);
    EXPECT_STREQ("Test Book", g_book_title);
    EXPECT_STREQ("TESTBOOK.hlp", g_app_help_file);

    g_lobby_problem_active = 1;
    g_tbl_contents_layout.relayout = 0;
    book_show_contents();
    EXPECT_EQ("Test Book - Table of Contents", caption());
    EXPECT_EQ(1, g_tbl_view_mode);
    EXPECT_EQ(1, g_tbl_contents_layout.relayout);

    // The contents page closed: the record keeps the book and step bytes 0, 0.
    book_write_resume_record();
    EXPECT_EQ(std::string("TESTBOOK.bok") + '\0' + std::string("\0\0\0\x09\0\0", 6),
              read_file(folder / "lastfile"));

    // Next from the contents: the first chapter with its own entry.
    book_next_chapter();
    EXPECT_EQ(1, g_lobby_deal_index);
    EXPECT_EQ(2, g_trainer_document_mode);
    EXPECT_EQ(0, g_tbl_view_mode);
    EXPECT_NE(std::string::npos, std::string(g_tbl_current_file).find("\\hands\\TESTBOOK\\A.LIN"));
    EXPECT_EQ("Test Book - First", caption());
    book_next_chapter();
    EXPECT_EQ("Test Book - Second", caption());
    book_next_chapter(); // past the untitled chapter 3
    EXPECT_EQ(4, g_lobby_deal_index);
    EXPECT_EQ("Test Book - Third", caption());
    book_previous_chapter(); // back past chapter 3
    EXPECT_EQ(2, g_lobby_deal_index);
    book_previous_chapter();
    EXPECT_EQ(1, g_lobby_deal_index);
    book_previous_chapter(); // from the first titled chapter: 0, and there it stays
    EXPECT_EQ(0, g_lobby_deal_index);
    book_previous_chapter();
    EXPECT_EQ(0, g_lobby_deal_index);
    book_next_chapter();
    book_next_chapter();
    ASSERT_EQ(2, g_lobby_deal_index);

    // Closed with saving: chapter 2 on its movie's page.
    const int page = g_lin_step_count;
    book_close(1);
    EXPECT_EQ(0, g_lobby_problem_active);
    const std::string record = read_file(folder / "lastfile");
    BookResumeState state;
    state.chapter = 2;
    state.document_mode = 2;
    state.movie_page = state.movie_position = page;
    EXPECT_EQ(book_resume_bytes("TESTBOOK", state), record);

    // The next start: the book opens on chapter 2.
    g_lobby_deal_index = -1;
    deal_reopen_last_file();
    EXPECT_EQ(2, g_lobby_deal_index);
    EXPECT_EQ("Test Book - Second", caption());
    EXPECT_FALSE(file_exists(folder / "lastfile"));
    destroy_test_main_window();
}

// Catches: a damaged book shown in part (read past its end, chapters lost
// behind its count, a chapter file outside the book's folder opened) or
// refused without saying why; the book open before it must stay.
TEST_F(BookWin, DamagedBooksAreRefusedWithAMessage)
{
    std::string good;
    ASSERT_EQ(BOOK_OK, book_build_bytes(book(), &good));
    write_book("GOOD.BOK", good);
    open_book("GOOD.BOK");
    ASSERT_EQ(5, g_trainer_document_mode);

    BookFile outside = book();
    outside.chapters[2].file = "..\\x";
    std::string outside_bytes;
    BookFile plain = outside;
    plain.chapters[2].file = "X";
    ASSERT_EQ(BOOK_OK, book_build_bytes(plain, &outside_bytes));
    outside_bytes.replace(outside_bytes.find(std::string("X\0", 2)), 1, "..\\x");
    std::string many;
    BookFile full = book();
    full.chapters.resize(255, BookChapter{"More", "A.LIN"});
    ASSERT_EQ(BOOK_OK, book_build_bytes(full, &many));
    for (int i = 255; i < 600; i++)
        many += std::string("More\0A.LIN\0\x1f\x1e\x1e", 14);
    struct Case {
        const char *name;
        std::string bytes;
        const char *told;
    } cases[] = {
        {"CUT.BOK", good.substr(0, good.size() / 2), "cut short"},
        {"MANY.BOK", many, "more chapters than its count"},
        {"OUTSIDE.BOK", outside_bytes, "chapter 3 names a file that is not a plain name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write_book(c.name, c.bytes);
        open_book(c.name);
        EXPECT_EQ(0, g_trainer_document_mode);
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find(c.name)) << g_fake.boxes[0].text;
        EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find(c.told)) << g_fake.boxes[0].text;
        // The book open before stays as it was.
        EXPECT_STREQ("Test Book", g_book_title);
        EXPECT_STREQ("Second", g_book_chapter_titles[2]);
        EXPECT_STREQ("B.LIN", g_book_chapter_files[2]);
    }
}

} // namespace
