// The lobby painted by the real Corvane.exe: after the login with 1,000
// players and 200 tables, the server seats the user at a table and takes
// him off it again, which brings him back to the room's table list. The
// window is then read at 800 pixels wide (WIDE_CLIENT 0)
// and at 1024 (WIDE_CLIENT 1): the list's header bar and table rows must be
// painted. Screenshots go to the bin folder's "screenshots".
#include <winsock2.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/support/screenshot.h"

namespace {

const char kNotesRequest[] = "0f740431323334370909504e00"; // the login burst's last message

std::string read_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A table of an ordinary type without a room, from the scenario's facts.
int no_room_host()
{
    std::istringstream in(read_text(LOBBY_SCENARIO ".expect"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string what;
        int host, type, room, tourney = -1;
        f >> what >> host >> type >> room >> tourney;
        // Not a tournament's table: joining one takes the lobby to the
        // tournament's room instead of the room list.
        if (what == "table" && room == -1 && tourney == 0 && type >= 1 && type <= 9 && type != 4 &&
            type != 5)
            return host;
    }
    return 0;
}

bool echoed(const WireServer &server, char payload)
{
    Bytes r = server.recorded();
    std::string s(r.begin(), r.end()), echo = std::string("\x0f" "p\x03", 3) + payload;
    return s.find(echo) != std::string::npos;
}

std::string caption_of(HWND w)
{
    char text[400] = "";
    GetWindowTextA(w, text, sizeof text);
    return text;
}

// Pixels of colour c in the rows [top, bottom) of the picture.
int count_colour(const TestPixels &p, COLORREF c, int top, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom && y < p.height(); y++)
        for (int x = 0; x < p.width(); x++)
            if (p.at(x, y) == c)
                n++;
    return n;
}

// The default scheme's colour items (settings/cfg_color_items.inc).
const COLORREF kListHeading = RGB(191, 191, 255);
const COLORREF kMe = RGB(102, 204, 204);       // an empty seat

class LobbyPainted : public ::testing::TestWithParam<int> {};

// Catches: the lobby not painted after the user comes back from a table
// (no header bar in LIST_HEADING, no empty seats in the ME colour), and the
// profile's layout width not taken, at either width.
TEST_P(LobbyPainted, RoomListAfterLeavingTheTable)
{
    ScreenLock screen_lock; // the window is read back from the screen
    const int wide = GetParam();
    const int host = no_room_host();
    ASSERT_NE(0, host) << "the scenario has a table without a room";

    TempFolder folder;
    ASSERT_TRUE(copy_program_into(folder.path()));
    const int port = free_loopback_port();
    write_file(folder / "vrxver.ini", "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" +
                                          std::to_string(port) + "\r\n");
    CreateDirectoryA((folder / "db").c_str(), nullptr); // no record cache
    // The saved login names alice's profile, which start-up loads.
    CreateDirectoryA((folder / "profiles").c_str(), nullptr);
    write_file(folder / "profiles\\oprofile.vrx", std::string("CVL1alice\x01"));
    write_file(folder / "profiles\\VRX_alice.ini",
               "[INTERFACE]\r\nWIDE_CLIENT=" + std::to_string(wide) + "\r\n");
    std::string here(MAX_PATH, 0);
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    const std::string tag = "lobby_paint" + std::to_string(wide);
    const std::string done_file = here + "\\" + tag + ".go";
    DeleteFileA(done_file.c_str());

    // The server moves the user to watch a table (15,'v',12,'0'), joins him
    // (9,3), then his own leave (9,4) of that table; each followed by an
    // echo request so the test knows it was handled.
    WireServer server(tag);
    ASSERT_TRUE(server.start(
        "listen " + std::to_string(port) + "\naccept 30000\nexpect " + kNotesRequest + " 20000\n" +
            read_text(LOBBY_SCENARIO ".load") + "expect 0f7a0800 20000\nexpect 190100 20000\n" +
            read_text(LOBBY_SCENARIO ".session") + "send 0f70024100\nexpect 0f70034100 30000\n" +
            "send 0f760c30 0903" + table_number(host) + table_number(7) + " 0f70024200\nexpect 0f70034200 30000\n" +
            "send 0904" + table_number(host) + table_number(7) + " 0f70024300\nexpect 0f70034300 30000\n" +
            "wait_file " + tag + ".go 120000\nclose\n",
        150));

    PROCESS_INFORMATION pi = {};
    std::string line = "\"" + (folder / "Corvane.exe") + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    std::vector<char> cmd(line.begin(), line.end());
    cmd.push_back(0);
    ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               folder.path().c_str(), &si, &pi));
    HWND dialog = wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770",
                                          "Log in to Corvane", 300);
    ASSERT_TRUE(dialog) << "no LOGIN dialog";
    SendDlgItemMessageA(dialog, 1135, WM_SETTEXT, 0, (LPARAM) "alice");
    SendDlgItemMessageA(dialog, 1128, WM_SETTEXT, 0, (LPARAM) "pw");
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);

    HWND main = wait_for_process_window(pi.hProcess, pi.dwProcessId, "New Deal Window", nullptr, 100);
    ASSERT_TRUE(main);
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 90000)) << "leave handled";
    // Back in the room's list the caption no longer names the table's host.
    EXPECT_TRUE(pump_until([&] { return caption_of(main).find(" - ") != std::string::npos; }, 10000))
        << caption_of(main);

    RECT client;
    GetClientRect(main, &client);
    RECT outer;
    GetWindowRect(main, &outer);
    EXPECT_EQ(wide ? 1024 : 800, outer.right - outer.left) << "the profile's layout width";
    // The repaint after the leave lands within a few pumps; wait on the
    // header bar's colour rather than a fixed time.
    HDC dc = GetDC(main);
    TestPixels pixels;
    pump_until([&] {
        pixels = TestPixels::of_dc(dc, client);
        return count_colour(pixels, kListHeading, 0, pixels.height()) > 500;
    }, 10000);
    ASSERT_GT(pixels.width(), 0);
    EXPECT_GT(count_colour(pixels, kListHeading, 0, pixels.height()), 500) << "the header bar";
    EXPECT_GT(count_colour(pixels, kMe, 0, pixels.height()), 500) << "empty seats";

    // The window's own surface: under Wine a read of the whole screen does
    // not see another process's windows.
    EXPECT_TRUE(test_save_dc_png(dc, client, screenshot_folder() + "\\lobby_room_" +
                                                 std::to_string(wide ? 1024 : 800) + ".png"));
    ReleaseDC(main, dc);

    PostMessageA(main, WM_CLOSE, 0, 0);
    HWND box = wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770", "Message", 300);
    if (box)
        PostMessageA(box, WM_COMMAND, IDYES, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 20000)) << "Corvane.exe did not end";
    write_file(done_file, "1");
    EXPECT_EQ("ok", server.result(30000));
    DeleteFileA(done_file.c_str());
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
}

INSTANTIATE_TEST_SUITE_P(Widths, LobbyPainted, ::testing::Values(0, 1));

} // namespace
