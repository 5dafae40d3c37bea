// The real Corvane.exe: the user's own deal file reopened at start-up (the
// "lastfile" record naming it), then the login (with the news as a web
// page), then a money deal from the scripted server whose text holds the
// quit item. The program must neither ask "Do you really want to leave
// Corvane?" nor end. And a tournament message cut short after its
// sub-code, refused in the session log the user turns on at the login.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>

#include "movie/deal_open.h"
#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

const int kMe = 7;

const char k_deal[] =
    "pn|alice,bob,carol,dave|md|3SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|";

std::string window_text(HWND w)
{
    char text[1000] = "";
    SendMessageTimeoutA(w, WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_NORMAL, 2000, nullptr);
    return text;
}

BOOL CALLBACK collect_static_text(HWND child, LPARAM found)
{
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0)
        *reinterpret_cast<std::string *>(found) += window_text(child);
    return TRUE;
}

} // namespace

// Fault: the money deal run with the trust of the file the user opened, so
// that its quit item closes the program (after asking the user).
TEST(CorvaneServerText, MoneyDealQuitItemDoesNothing)
{
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    // The user's own deal, reopened as the book he left last.
    CreateDirectoryA((exe.folder() / "BOOKS").c_str(), nullptr);
    write_file(exe.folder() / "BOOKS\\mine.lin", std::string(k_deal) + "nt|my own deal|");
    write_file(exe.folder() / "LASTFILE", deal_last_file_book_bytes("mine", 1, -1, -1, 0));

    const std::string go = fresh_go_file("server_text_exe.go");
    // The news is a web page: the lobby runs no news text of the server's,
    // so the text last run is still the user's own deal.
    const std::string news_page = "0f7603" + hex_text("http://127.0.0.1/news.html") + "00";
    const std::string money_deal = "0f761102" + hex_text(std::string("a\x01" "b\x01" "xx") + k_deal +
                                                         "ep||nt|after the quit item|") + "00";
    WireServer server("server_text_exe");
    ASSERT_TRUE(server.start(exe.listen_line() + "accept 30000\nexpect " + kNotesRequestHex + " 20000\n" +
                                 "send " + news_page + " 01" + number(kMe) + " 1f01 " + probe('a') + "\n" +
                                 expect_answer('a') +
                                 "send " + money_deal + " " + probe('b') + "\n" + expect_answer('b') +
                                 "send " + probe('c') + "\n" + expect_answer('c') +
                                 "wait_file server_text_exe.go 60000\nclose\n",
                             120));

    ASSERT_TRUE(exe.start_and_log_in("alice", "secret")) << "no LOGIN dialog";
    // The deal and two probes after it handled: a quit posted while the
    // deal ran has been handled by then.
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'c'); }, 60000)) << "the probes were not answered";

    HWND box = exe.message_box(30);
    std::string text;
    if (box)
        EnumChildWindows(box, collect_static_text, reinterpret_cast<LPARAM>(&text));
    EXPECT_EQ(std::string::npos, text.find("Do you really want to leave Corvane?"))
        << "the server's quit item asked the user";
    EXPECT_EQ(999u, exe.exit_code()) << "Corvane.exe ended";
    EXPECT_TRUE(exe.main_window(50)) << "no main window";

    if (box)
        PostMessageA(box, WM_COMMAND, IDNO, 0);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
    EXPECT_NE(999u, exe.terminate()) << "Corvane.exe did not end";
    DeleteFileA(go.c_str());
}

// Fault: the option-items message (15 'u' 20) with no category byte read the
// byte after the message as its category. The user turns the session log on
// as the LOGIN dialog allows (a name ending in '|'); the refusal is logged,
// and the program goes on answering the server.
TEST(CorvaneServerText, BareTourneyOptionItemsMessageIsRefused)
{
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    const std::string go = fresh_go_file("server_text_bare.go");
    const std::string bare = "0f7514";
    WireServer server("server_text_bare");
    ASSERT_TRUE(server.start(exe.listen_line() + "accept 30000\nexpect " + kNotesRequestHex + " 20000\n" +
                                 "send 01" + number(kMe) + " 1f01 " + probe('a') + "\n" + expect_answer('a') +
                                 "send " + bare + " " + probe('b') + "\n" + expect_answer('b') +
                                 "wait_file server_text_bare.go 60000\nclose\n",
                             120));

    ASSERT_TRUE(exe.start_and_log_in("alice|", "secret")) << "no LOGIN dialog";
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'b'); }, 60000)) << "the probes were not answered";

    const std::string log = read_file(exe.folder() / "vrxlog.txt");
    EXPECT_NE(std::string::npos, log.find("Logging started")) << "the session log was not turned on";
    EXPECT_NE(std::string::npos, log.find("Tourney option items without a category ignored"))
        << "the bare message was not refused";
    EXPECT_EQ(999u, exe.exit_code()) << "Corvane.exe ended";

    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
    exe.terminate();
    DeleteFileA(go.c_str());
}
