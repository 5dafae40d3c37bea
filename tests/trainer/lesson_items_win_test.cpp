// A lesson's linked items on the program's own path under Wine: movie tags
// run through the main window's movie host reach the media, shell and
// document calls (recorded by the seam instead of launching anything) with
// the resolved path, or reach nothing; videos close the previous alias; a
// picture item is loaded; a question item reopens the question.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "movie/win/deal_opener.h"
#include "movie/deal_pictures.h"
#include "movie/lin_host.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "table/tbl_services.h"
#include "tests/app/app_test_util.h"
#include "trainer/book_state.h"
#include "trainer/lesson_items_win.h"
#include "trainer/lesson_question.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

namespace {

const char k_deal[] = "md|1SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,CAKQJT98765432|";

struct Calls {
    std::vector<std::string> list;
    int document_mode = 2;      // what the document stand-in leaves as the document mode
    int document_found = 1;
};

// A 4 x 2 picture of 8 bits per pixel with two colours.
std::string small_bitmap()
{
    std::string b = "BM";
    auto put32 = [&b](unsigned v) {
        for (int i = 0; i < 4; i++)
            b += (char)((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&b](unsigned v) {
        b += (char)(v & 0xFF);
        b += (char)((v >> 8) & 0xFF);
    };
    const unsigned offset = 14 + 40 + 2 * 4;
    put32(offset + 8);
    put32(0);
    put32(offset);
    put32(40);
    put32(4);
    put32(2);
    put16(1);
    put16(8);
    put32(0);
    put32(8);
    put32(0);
    put32(0);
    put32(2);
    put32(0);
    put32(0x000000FF);  // red
    put32(0x00FFFFFF);  // white
    b += std::string("\x00\x01\x00\x01\x01\x00\x01\x00", 8);
    return b;
}

class LessonItemsWin : public ::testing::Test {
protected:
    TempFolder folder;
    Calls calls;
    LessonItemSeam seam{};
    LessonHost question_host{};
    std::vector<std::string> host_calls;

    void SetUp() override
    {
        seam.ctx = &calls;
        seam.mci_send = [](void *c, const char *command, HWND) {
            static_cast<Calls *>(c)->list.push_back(std::string("mci:") + command);
        };
        seam.shell_open = [](void *c, HWND, const char *path) {
            static_cast<Calls *>(c)->list.push_back(std::string("shell:") + path);
        };
        seam.open_document = [](void *c, const char *path, const char *member) {
            Calls *k = static_cast<Calls *>(c);
            k->list.push_back(std::string("document:") + path + ":" + member);
            if (k->document_found)
                g_trainer_document_mode = k->document_mode;
            return k->document_found;
        };
        seam.beep = [](void *c) { static_cast<Calls *>(c)->list.push_back("beep"); };
        lesson_set_item_seam(&seam);

        question_host.ctx = &host_calls;
        question_host.create_question_box = [](void *c) { log(c, "create-box"); };
        question_host.destroy_question_box = [](void *c) { log(c, "destroy-box"); };
        question_host.open_bidding_box = [](void *c) { log(c, "bidding-box"); };
        lesson_set_host(&question_host);

        movie_install_window_host();
        g_tbl_main_window = nullptr;
        g_net_online = 0;
        g_lobby_view = -1;
        g_lobby_problem_active = 0;
        g_tbl_replaying = 0;
        g_tbl_replay_mode = 0;
        g_lin_variation_mode = 0;
        g_lesson_mci_alias = 0;
        g_lesson_item_play_mode = 0;
        g_lesson_return_file[0] = 0;
        g_trainer_document_mode = 2;
        set_current("lesson.lin");
    }
    void TearDown() override
    {
        lesson_set_item_seam(nullptr);
        lesson_set_host(nullptr);
        lin_set_host(nullptr);
        movie_delete_fonts();
        deal_free_picture_slot(DEAL_MAIN_PICTURE_SLOT);
        g_lesson_question_hwnd = nullptr;
    }
    static void log(void *c, const char *what) { static_cast<std::vector<std::string> *>(c)->push_back(what); }
    void set_current(const std::string &name)
    {
        util_set(g_tbl_current_file, sizeof g_tbl_current_file, folder / name);
    }
    static void util_set(char *out, size_t size, const std::string &text)
    {
        snprintf(out, size, "%s", text.c_str());
    }
    void run(const std::string &tag, int source = LIN_SOURCE_LOCAL)
    {
        const std::string text = std::string(k_deal) + tag + "nt|x|";
        lin_load_movie(text.data(), text.size(), source);
        lin_reset_movie();
        lin_run_movie(-1, source);
    }
    void open_item(const char *name, int mode)
    {
        util_set(g_lesson_item_path, sizeof g_lesson_item_path, name);
        g_lesson_item_play_mode = mode;
        lesson_open_linked_item(LESSON_ITEM_COMMAND);
    }
};

using Strings = std::vector<std::string>;

// Faults: pv or se opening nothing, the wrong call (the shell for a video),
// the item not resolved against the lesson's folder, the play mode left set;
// server text reaching the shell or the media player.
TEST_F(LessonItemsWin, MovieTagsReachTheSeamOnlyFromLocalText)
{
    run("pv|notes.txt|");
    EXPECT_EQ((Strings{"shell:" + folder / "notes.txt"}), calls.list);
    EXPECT_EQ(0, g_lesson_item_play_mode);
    EXPECT_STREQ((folder / "notes.txt").c_str(), g_lesson_item_path);   // kept resolved

    calls.list.clear();
    run("se|clip.avi|");
    EXPECT_EQ((Strings{"mci:open \"" + folder / "clip.avi" + "\" type mpegvideo alias mpeg1",
                       "mci:play mpeg1 from 0 notify"}),
              calls.list);
    EXPECT_EQ(1, g_lesson_mci_alias);

    calls.list.clear();
    for (const char *tag : {"pv|notes.txt|", "se|clip.avi|", "lb|chapter2.lin|", "db|notes.lin|"}) {
        SCOPED_TRACE(tag);
        run(tag, LIN_SOURCE_NETWORK);
        EXPECT_TRUE(calls.list.empty());
    }
    // An answer clip named by server text (the movie now running is one).
    lesson_open_clip("wrong.avi");
    EXPECT_TRUE(calls.list.empty());
    EXPECT_EQ(LESSON_ITEM_REFUSED_NETWORK, g_lesson_item_verdict);
}

// Faults: a movie the user opened from disk not counted as local text (its
// items refused), or its items resolved against another folder.
TEST_F(LessonItemsWin, MovieOpenedFromDiskOpensItsItems)
{
    write_file(folder / "lesson.lin", std::string(k_deal) + "pv|notes.txt|nt|x|");
    lin_load_movie("nt|x|", 5, LIN_SOURCE_NETWORK);
    set_current("lesson.lin");
    movie_open_file();
    EXPECT_STREQ("movie", g_deal_open_result);
    EXPECT_EQ((Strings{"shell:" + folder / "notes.txt"}), calls.list);
}

// Faults: a path, UNC or ".." name joined to the folder and opened; an
// executable or script handed to the shell; a '"' reaching the media
// command; the given name not put back after a refusal.
TEST_F(LessonItemsWin, RefusedNamesReachNothing)
{
    lin_load_movie("nt|x|", 5, LIN_SOURCE_LOCAL);
    const struct {
        const char *name;
        int mode;
    } cases[] = {
        {"..\\notes.txt", LESSON_PLAY_SHELL},  {"C:\\x.txt", LESSON_PLAY_SHELL},
        {"\\\\server\\share\\x.pdf", LESSON_PLAY_SHELL}, {"/x.pdf", LESSON_PLAY_SHELL},
        {"setup.exe", LESSON_PLAY_SHELL},      {"run.bat", LESSON_PLAY_SHELL},
        {"x.lnk", LESSON_PLAY_SHELL},          {"a\"b.avi", LESSON_PLAY_VIDEO},
        {"setup.exe", LESSON_PLAY_VIDEO},      {"..\\..\\x.lin", LESSON_PLAY_BY_EXTENSION},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open_item(c.name, c.mode);
        EXPECT_TRUE(calls.list.empty());
        EXPECT_STREQ(c.name, g_lesson_item_path);
        EXPECT_EQ(0, g_lesson_item_play_mode);
        EXPECT_NE(LESSON_ITEM_OK, g_lesson_item_verdict);
    }
    EXPECT_EQ(0, g_lesson_mci_alias);
}

// Faults: a document without a folder resolving items to the drive root
// ("\notes.txt"); the book's folder not used in a book's deal, nor "temp"
// online on the account page.
TEST_F(LessonItemsWin, FolderOfTheCurrentDocument)
{
    lin_load_movie("nt|x|", 5, LIN_SOURCE_LOCAL);
    snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "lesson.lin");
    open_item("notes.txt", LESSON_PLAY_SHELL);
    g_lobby_problem_active = 1;
    snprintf(g_book_code, sizeof g_book_code, "BASICS");
    open_item("notes.txt", LESSON_PLAY_SHELL);
    g_lobby_problem_active = 0;
    g_net_online = 1;
    g_lobby_view = 4;
    open_item("notes.txt", LESSON_PLAY_SHELL);
    g_net_online = 0;
    g_lobby_view = -1;
    EXPECT_EQ((Strings{"shell:notes.txt", "shell:hands\\BASICS\\notes.txt", "shell:temp\\notes.txt"}), calls.list);
}

// Faults: the first video's device only stopped, never closed (each video
// leaks one); the second opened under the first alias.
TEST_F(LessonItemsWin, SecondVideoClosesTheFirstAlias)
{
    lin_load_movie("nt|x|", 5, LIN_SOURCE_LOCAL);
    lesson_open_clip("a.avi");
    lesson_open_clip("b.wmv");
    const std::string a = folder / "a.avi", b = folder / "b.wmv";
    EXPECT_EQ((Strings{"mci:open \"" + a + "\" type mpegvideo alias mpeg1", "mci:play mpeg1 from 0 notify",
                       "mci:stop mpeg1", "mci:close mpeg1",
                       "mci:open \"" + b + "\" type mpegvideo alias mpeg2", "mci:play mpeg2 from 0 notify"}),
              calls.list);
    EXPECT_EQ(0, g_lesson_item_play_mode);
}

// Faults: an upper-case .BMP not taken as a picture (opened as a document),
// the picture not loaded into the main picture, the name not put back.
TEST_F(LessonItemsWin, PictureItemIsLoaded)
{
    write_file(folder / "hand.BMP", small_bitmap());
    run("lb|hand.BMP|");
    EXPECT_TRUE(calls.list.empty());
    ASSERT_NE(nullptr, g_deal_picture);
    BITMAP bm = {};
    ASSERT_EQ((int)sizeof bm, GetObjectA(g_deal_picture, sizeof bm, &bm));
    EXPECT_EQ(4, bm.bmWidth);
    EXPECT_EQ(2, bm.bmHeight);
    EXPECT_STREQ("hand.BMP", g_lesson_item_path);
    EXPECT_STREQ("hand.BMP", g_deal_file_name);
}

// Faults: a linked problem not recorded for the return to the chapter, a
// movie recorded as one; a missing item opened or not signalled.
TEST_F(LessonItemsWin, LinkedDocumentsAndTheReturnToTheChapter)
{
    lin_load_movie("nt|x|", 5, LIN_SOURCE_LOCAL);
    g_prob_current_text_step = 4;
    calls.document_mode = 2;
    open_item("movie2.lin", 0);
    EXPECT_EQ((Strings{"document:" + folder / "movie2.lin" + ":movie2.lin"}), calls.list);
    EXPECT_STREQ("", g_lesson_return_file);

    calls.list.clear();
    calls.document_mode = 1;
    open_item("deal7.pbl", 0);
    EXPECT_STREQ("deal7.pbl", g_lesson_return_file);
    EXPECT_EQ(4, g_book_return_step);
    EXPECT_STREQ("deal7.pbl", g_lesson_item_path);

    calls.list.clear();
    calls.document_found = 0;
    g_lesson_return_file[0] = 0;
    open_item("missing.lin", 0);
    EXPECT_EQ((Strings{"document:" + folder / "missing.lin" + ":missing.lin", "beep"}), calls.list);
    EXPECT_STREQ("", g_lesson_return_file);
}

// Faults: a document named by lb opened in the middle of the run (the
// opener replaces the movie being read); the queued item lost or opened
// twice.
TEST_F(LessonItemsWin, DocumentFromAMovieTagOpensAfterTheRun)
{
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    lin_load_movie("nt|x|", 5, LIN_SOURCE_LOCAL);
    g_tbl_main_window = window;
    lesson_queue_linked_item("chapter2.lin");
    g_tbl_main_window = nullptr;
    EXPECT_TRUE(calls.list.empty());
    MSG msg = {};
    ASSERT_TRUE(PeekMessageA(&msg, window, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ((WPARAM)CMD_OPEN_LINKED_ITEM, msg.wParam);
    lesson_open_queued_item();
    lesson_open_queued_item();
    EXPECT_EQ((Strings{"document:" + folder / "chapter2.lin" + ":chapter2.lin"}), calls.list);
    DestroyWindow(window);
}

// Faults: a pending question of the same kind reset by its .BOX item (the
// user's answer lost); a question not raised again (box, bidding box, answer
// state); a box made during a replay; a box left open without a question.
TEST_F(LessonItemsWin, QuestionItemReopensTheQuestion)
{
    lin_load_movie("nt|x|", 5, LIN_SOURCE_LOCAL);
    ASSERT_EQ(LESSON_KIND_BID, lesson_fill_question("*BYour call?^^1H", 0));
    host_calls.clear();
    g_lesson_given_answer = 3;
    g_lesson_question_seat = 0;
    lesson_set_answer_state(-1);
    g_tbl_question_shown = 0;
    run("lb|q1.box|");
    ASSERT_NE(0, g_prob_seat_on_turn);
    EXPECT_EQ((Strings{"destroy-box", "bidding-box", "create-box"}), host_calls);
    EXPECT_EQ(1, g_tbl_question_shown);
    EXPECT_EQ(0, lesson_answer_state());
    EXPECT_EQ(-1, g_lesson_given_answer);
    EXPECT_EQ(g_prob_seat_on_turn, g_lesson_question_seat);
    EXPECT_STREQ("q1.box", g_lesson_item_path);

    // The box is open on the same kind: kept with its state.
    g_lesson_question_hwnd = (HWND)1;
    host_calls.clear();
    g_lesson_given_answer = 3;
    open_item("q1.BOX", 0);
    EXPECT_TRUE(host_calls.empty());
    EXPECT_EQ(3, g_lesson_given_answer);
    g_lesson_question_hwnd = nullptr;

    // Replaying to a target: nothing is raised.
    g_tbl_replaying = 1;
    open_item("q1.box", 0);
    g_tbl_replaying = 0;
    EXPECT_TRUE(host_calls.empty());

    // No question in use: an open box closes.
    lesson_reset_question_slots();
    g_lesson_question_hwnd = (HWND)1;
    host_calls.clear();
    open_item("q1.box", 0);
    g_lesson_question_hwnd = nullptr;
    EXPECT_EQ((Strings{"destroy-box"}), host_calls);
    EXPECT_TRUE(calls.list.empty());
}

} // namespace
