// The lobby list, table file, lesson deal, lecture and user-store messages
// through the real dispatcher: crafted messages go into the receive queue,
// srv_dispatch_message takes them, and the state and files they leave are
// read back. Files go to a fresh program folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/srv_line_lists.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_queue.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_prelude.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "bidding/robot_services.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/win/deal_opener.h"
#include "settings/cfg_login.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_test_util.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void write_file(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class FileLectureMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        folder_ = std::string(temp) + "corvane_files_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(folder_.c_str(), nullptr);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.c_str());
        g_tbl_main_window = CreateWindowA("STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                          nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(g_tbl_main_window);
        g_fake.boxes.clear();
        g_net_online = 1;
        g_lobby_view = 0;
        g_net_wait_kind = 0;
        g_srv_message_source = 0;
        g_srv_initial_load = 0;
        srv_reset_collectors();
        net_queue_clear();
        g_app_text_buffer_b = (char *)calloc(APP_TEXT_BUFFER_SIZE, 1);
        g_srv_first_list_count = 0;
        g_lobby_line_list_count = 0;
        g_srv_broadcast_line_count = 0;
        srv_clear_title_lists();
        g_net_own_player = 5;
        strcpy(g_srv_player_names[5], "Me");
        strcpy(g_srv_player_names[7], "Prof");
        strcpy(g_srv_player_names[8], "Kib");
        memset(g_srv_player_in_lecture, 0, sizeof g_srv_player_in_lecture);
        g_srv_lecture_audience = 0;
        g_srv_lecture_host[0] = 0;
        g_lobby_lecturer_present = g_lobby_lecture_live = g_lobby_lecturer = 0;
        g_lobby_in_audience = 0;
        strcpy(g_cfg_login_name, "Me");
    }
    void TearDown() override
    {
        deal_close_file();
        free(g_app_text_buffer_b);
        g_app_text_buffer_b = nullptr;
        DestroyWindow(g_tbl_main_window);
        g_tbl_main_window = nullptr;
        net_queue_clear();
        srv_reset_collectors();
        g_net_online = 0;
        g_net_wait_kind = 0;
        g_net_own_player = 0;
        g_lobby_view = 0;
        g_cfg_login_name[0] = 0;
        memset(g_srv_player_names[5], 0, SRV_NAME_SIZE);
        memset(g_srv_player_names[7], 0, SRV_NAME_SIZE);
        memset(g_srv_player_names[8], 0, SRV_NAME_SIZE);
        memset(g_srv_player_in_lecture, 0, sizeof g_srv_player_in_lecture);
        for (const char *name : {"demo.lin", "constraints.txt", "intro.txt", "a1.lin",
                                 "care1.a1", "Me_friends.txt", "Me_enemies.txt",
                                 "Me_notes.txt", "other_friends.txt"})
            DeleteFileA(path(name).c_str());
        RemoveDirectoryA(folder_.c_str());
    }
    std::string path(const char *name) const { return folder_ + "\\" + name; }
    static void feed(const Bytes &m)
    {
        net_queue_message((int)m.size(), m.data());
        srv_dispatch_message();
    }
    std::string folder_;
};

TEST_F(FileLectureMessages, ListsStopAt999AndBarEmptiesTheCommentary)
{
    // Catches: the 1000th line of a list shown or counted (the count must
    // stay 999 with the line parked in the spare slot), a '|' line that
    // adds a list entry or leaves the commentary text, and a list line
    // longer than its 99-character slot running over it.
    struct {
        unsigned char type;
        int (*count)();
        const char *(*line)(int);
    } lists[] = {
        {10, [] { return g_srv_first_list_count; }, [](int i) -> const char * { return g_srv_first_list[i]; }},
        {23, [] { return g_lobby_line_list_count; }, [](int i) -> const char * { return g_srv_second_list[i]; }},
        {11, srv_match_list_count, srv_match_list_line},
    };
    for (auto &l : lists) {
        SCOPED_TRACE(l.type);
        strcpy(g_app_text_buffer_b, "old commentary");
        feed(with({l.type}, "|"));
        EXPECT_STREQ("", g_app_text_buffer_b);
        EXPECT_EQ(0, l.count());
        feed(with({l.type}, std::string(300, 'x')));
        EXPECT_EQ(std::string(99, 'x'), l.line(0));
        for (int i = 1; i < 999; i++)
            feed(with({l.type}, "line " + std::to_string(i)));
        EXPECT_EQ(999, l.count());
        feed(with({l.type}, "the thousandth"));
        EXPECT_EQ(999, l.count());
        EXPECT_STREQ("line 998", l.line(998));
        EXPECT_STREQ("the thousandth", g_srv_spare_list_line);
    }
}

TEST_F(FileLectureMessages, TableInfoElevenSetsOneTablesDealSource)
{
    // Catches: the {11, 11, ...} form taken as a list line, the source read
    // with the wrong base (hi x 100 + lo - 101), the user's own set-up
    // source and caption not following its own table, and another table's
    // source changing the user's set-up.
    TableRecord own{}, other{};
    own.host = 5;
    other.host = 8;
    g_srv_player_table[5] = &own;
    g_srv_player_table[8] = &other;
    g_setup_deal_source = -1;
    // Player 8 is bytes 1, 9 (0-based reading); source 3 * 100 + 7 - 101.
    feed(with({11, 11, 1, 9, 3, 7}, ""));
    EXPECT_EQ(206, other.channel);
    EXPECT_EQ(-1, g_setup_deal_source);
    feed(with({11, 11, 1, 6, 1, 2}, ""));
    EXPECT_EQ(1, own.channel);
    EXPECT_EQ(1, g_setup_deal_source);
    EXPECT_EQ(0, srv_match_list_count());
    g_srv_player_table[5] = g_srv_player_table[8] = nullptr;
}

TEST_F(FileLectureMessages, LessonSetLinesCutAt99)
{
    // Catches: the lesson-set line read from byte 0 (taking the type and
    // code bytes into the title) and a long line overrunning its slot.
    feed(with({15, 9}, "Lesson one"));
    feed(with({15, 9}, std::string(150, 'L')));
    ASSERT_EQ(2, srv_lesson_set_count());
    EXPECT_STREQ("Lesson one", srv_lesson_set_line(0));
    EXPECT_EQ(std::string(99, 'L'), srv_lesson_set_line(1));
}

TEST_F(FileLectureMessages, TableFilesCaptureRawPiecesUntilTheEnd)
{
    // Catches: a file written anywhere but its fixed name in the program
    // folder, the first piece lost, a captured raw message dispatched
    // instead of written, '%' and other bytes interpreted, and the file left
    // open (unflushed) after the end message.
    struct {
        unsigned char sub;
        const char *name;
    } kinds[] = {{1, "demo.lin"}, {2, "constraints.txt"}};
    for (auto &k : kinds) {
        SCOPED_TRACE(k.name);
        feed(with({18, k.sub}, "first %s %d|"));
        EXPECT_EQ(1, g_srv_capture_on);
        feed(with({10}, "not a list line"));
        feed(with({18, 3}, ""));
        EXPECT_EQ(0, g_srv_capture_on);
        EXPECT_EQ(nullptr, g_deal_file);
        EXPECT_EQ(std::string("first %s %d|\x0anot a list line"), read_file(path(k.name)));
        EXPECT_EQ(0, g_srv_first_list_count);
    }
}

TEST_F(FileLectureMessages, NewFileClosesTheOpenOneFirst)
{
    // Catches: a second opening message replacing the handle without
    // closing the first file, which loses its written pieces. (A file is
    // left open without its capture when the link dropped in the middle of
    // it: the session's reset ends the capture.)
    feed(with({18, 1}, "demo piece"));
    srv_reset_collectors();
    feed(with({18, 2}, "constraint piece"));
    feed(with({18, 3}, ""));
    EXPECT_EQ("demo piece", read_file(path("demo.lin")));
    EXPECT_EQ("constraint piece", read_file(path("constraints.txt")));
}

TEST_F(FileLectureMessages, IntroductionBecomesTheNewsText)
{
    // Catches: a digit-led introduction keeping its prefix up to the first
    // '|', a letter-led one losing its first character, a 100 KB text
    // overrunning the 30,000-byte news text, and intro.txt left behind.
    const struct {
        const char *what;
        std::string text, news;
    } cases[] = {
        {"digit prefix", "12|Welcome to the table", "Welcome to the table"},
        {"letter first", "Hello all", "Hello all"},
        {"100 KB", std::string(100000, 'n'), std::string(LOBBY_NEWS_TEXT_SIZE - 1, 'n')},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        g_lobby_news_text[0] = 0;
        // The first piece with the opening message, the rest raw.
        const size_t first = c.text.size() < 1000 ? c.text.size() : 1000;
        feed(with({18, 4}, c.text.substr(0, first)));
        for (size_t at = first; at < c.text.size(); at += 20000)
            feed(with({'n'}, c.text.substr(at + 1, 19999)));
        feed(with({18, 3}, ""));
        EXPECT_EQ(c.news, std::string(g_lobby_news_text));
        EXPECT_FALSE(exists(path("intro.txt")));
    }
}

TEST_F(FileLectureMessages, LessonDealEndOpensItsChapter)
{
    // Catches: sub-code 12 opening a movie, sub-code 15 not closing the
    // file or opening another chapter than 3, the chapter reset (11)
    // ignored, and the end message that finds no file writing nothing.
    g_tbl_chapter = 7;
    feed(with({14, 11}, ""));
    EXPECT_EQ(0, g_tbl_chapter);
    feed(with({14, 3}, "deal piece"));
    EXPECT_EQ(1, g_srv_capture_on);
    g_tbl_current_file[0] = 0;
    feed(with({14, 12}, ""));
    EXPECT_EQ(nullptr, g_deal_file);
    EXPECT_STREQ("", g_tbl_current_file);
    EXPECT_EQ("deal piece", read_file(path("care1.a1")));

    feed(with({14, 8}, "movie piece"));
    feed(with({14, 15}, ""));
    EXPECT_EQ(nullptr, g_deal_file);
    EXPECT_EQ("movie piece", read_file(path("a1.lin")));
    EXPECT_EQ(path("care1.a1"), std::string(g_tbl_current_file));
    EXPECT_EQ(3, g_tbl_chapter);

    // No file open: sub-code 12 and above opens one itself and writes.
    feed(with({14, 13}, "orphan"));
    EXPECT_NE(nullptr, g_deal_file);
    deal_close_file();
    EXPECT_EQ("orphan", read_file(path("a1.lin")));
}

TEST_F(FileLectureMessages, LectureStateFollowsItsSubCodes)
{
    // Catches: the four texts split at the wrong '|', a player counted
    // twice in the audience, the lecturer counted as audience, the user's
    // entry not switching to view 4 and the audience mark, step commands
    // sent outside view 4, and sub-code 6 leaving the audience mark.
    feed(with({20, 1}, "Prof|Professor X|Slams|Today we bid slams|"));
    EXPECT_STREQ("Prof", g_srv_lecture_host);
    EXPECT_STREQ("Professor X", g_srv_lecture_name);
    EXPECT_STREQ("Slams", g_srv_lecture_title);
    EXPECT_STREQ("Today we bid slams", g_srv_lecture_text);

    const struct {
        const char *what;
        Bytes message;
        int audience, present, lecturer, view, in_audience;
    } steps[] = {
        // Players by the one-based reading: 8 is bytes 1, 8.
        {"audience member", with({20, 2, 1, 8}, ""), 1, 0, 0, 0, 0},
        {"same member again", with({20, 2, 1, 8}, ""), 1, 0, 0, 0, 0},
        {"lecturer", with({20, 2, 1, 7}, ""), 1, 1, 7, 0, 0},
        {"the user", with({20, 2, 1, 5}, ""), 2, 1, 7, 4, 1},
        {"sub-code 6", with({20, 6}, ""), 2, 1, 7, 4, 0},
    };
    for (auto &s : steps) {
        SCOPED_TRACE(s.what);
        feed(s.message);
        EXPECT_EQ(s.audience, g_srv_lecture_audience);
        EXPECT_EQ(s.present, g_lobby_lecturer_present);
        EXPECT_EQ(s.lecturer, g_lobby_lecturer);
        EXPECT_EQ(s.view, g_lobby_view);
        EXPECT_EQ(s.in_audience, g_lobby_in_audience);
    }
    EXPECT_EQ(1, g_srv_player_in_lecture[5]);
    feed(with({20, 5}, "note one|note two"));
    EXPECT_STREQ("note one", g_lobby_lecture_note_a);
    EXPECT_STREQ("note two", g_lobby_lecture_note_b);
}

TEST_F(FileLectureMessages, StoreResetDeletesOnlyTheUsersTwoListFiles)
{
    // Catches: the store's reset answer deleting other files of the
    // program folder or another user's lists, acting without the mark, and
    // a login name with path characters reaching DeleteFile.
    for (const char *name : {"Me_friends.txt", "Me_enemies.txt", "Me_notes.txt",
                             "other_friends.txt"})
        write_file(path(name), "x");
    feed(with({15, 't', 1}, "12344"));
    EXPECT_TRUE(exists(path("Me_friends.txt")));
    feed(with({15, 't', 1}, "12345"));
    EXPECT_FALSE(exists(path("Me_friends.txt")));
    EXPECT_FALSE(exists(path("Me_enemies.txt")));
    EXPECT_TRUE(exists(path("Me_notes.txt")));
    EXPECT_TRUE(exists(path("other_friends.txt")));

    strcpy(g_cfg_login_name, "..\\other");
    write_file(folder_ + "\\..\\other_friends.txt", "x");
    feed(with({15, 't', 1}, "12345"));
    EXPECT_TRUE(exists(folder_ + "\\..\\other_friends.txt"));
    DeleteFileA((folder_ + "\\..\\other_friends.txt").c_str());
}

TEST_F(FileLectureMessages, RoomOf70000MembersIsBounded)
{
    // Catches: a room's member list growing without bound from the
    // server's member messages (memory, and a list box and member update
    // of 70,000 names).
    lobby_free_club_details();
    for (int i = 0; i < 70000; i++)
        feed(with({24, '5', 1, 1}, "m" + std::to_string(i)));
    EXPECT_EQ(LOBBY_CLUB_MEMBERS_KEPT, g_lobby_club_member_count);
    int counted = 0;
    for (ClubMember *m = g_lobby_club_members; m; m = m->next)
        counted++;
    EXPECT_EQ(LOBBY_CLUB_MEMBERS_KEPT, counted);
    lobby_free_club_details();
    EXPECT_EQ(0, g_lobby_club_member_count);
}

} // namespace
