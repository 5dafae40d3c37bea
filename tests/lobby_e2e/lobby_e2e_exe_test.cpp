// The lobby scenario through the real Corvane.exe against the scripted
// server: the caption read from outside (GetWindowText) in the home view
// after 1,000 players and 200 tables came in, and after the user joins a
// table without a room; screenshots of both go to the bin folder's
// "screenshots".
#include <winsock2.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/lang_table.h"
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

std::string catalogue(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    return text;
}

struct NoRoomTable {
    int host = 0;
};

// A table of an ordinary type without a room from the scenario's facts.
NoRoomTable no_room_table()
{
    std::istringstream in(read_text(LOBBY_SCENARIO ".expect"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string what;
        int host, type, room;
        f >> what >> host >> type >> room;
        if (what == "table" && room == -1 && type >= 1 && type <= 9 && type != 4 && type != 5)
            return NoRoomTable{host};
    }
    return {};
}

// The host's name as the scenario announced it (its user message).
std::string name_of(int player)
{
    const std::string load = read_text(LOBBY_SCENARIO ".load");
    const std::string head = " 03" + number(player);
    size_t at = load.find(head);
    if (at == std::string::npos)
        return "";
    std::string hex = load.substr(at + head.size(), load.find(' ', at + 1) - at - head.size());
    std::string name;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        char c = (char)std::stoi(hex.substr(i, 2), nullptr, 16);
        if (!c)
            break;
        name += c;
    }
    return name;
}

std::string caption_of(HWND w)
{
    char text[400] = "";
    GetWindowTextA(w, text, sizeof text);
    return text;
}

bool echoed(const WireServer &server, char payload, int times)
{
    Bytes r = server.recorded();
    std::string s(r.begin(), r.end()), echo = std::string("\x0f" "p\x03", 3) + payload;
    int n = 0;
    for (size_t at = s.find(echo); at != std::string::npos; at = s.find(echo, at + 1))
        n++;
    return n >= times;
}

void shoot(HWND w, const std::string &name)
{
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_TRUE(test_capture_png(r, screenshot_folder() + "\\" + name));
}

} // namespace

// Catches: the table or user messages breaking the program (a crash or a
// hang while 1,000 players and 200 tables come in), the home caption lost
// on the way, and the caption at a table of no room missing the room word,
// the host word or the host's name.
TEST(CorvaneLobby, ScenarioKeepsTheHomeCaptionThenTitlesTheJoinedTable)
{
    ASSERT_GE(lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/",
                              "c"),
              0);
    const NoRoomTable table = no_room_table();
    ASSERT_NE(0, table.host) << "the scenario has a table without a room";
    const std::string host_name = name_of(table.host);
    ASSERT_FALSE(host_name.empty());

    TempFolder folder;
    ASSERT_TRUE(copy_program_into(folder.path()));
    const int port = free_loopback_port();
    write_file(folder / "vrxver.ini", "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" +
                                          std::to_string(port) + "\r\n");
    CreateDirectoryA((folder / "db").c_str(), nullptr); // no record cache
    std::string here(MAX_PATH, 0);
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    const std::string join_file = here + "\\lobby_exe.join", done_file = here + "\\lobby_exe.go";
    DeleteFileA(join_file.c_str());
    DeleteFileA(done_file.c_str());

    WireServer server("lobby_exe");
    ASSERT_TRUE(server.start(
        "listen " + std::to_string(port) + "\naccept 30000\nexpect " + kNotesRequest + " 20000\n" +
            read_text(LOBBY_SCENARIO ".load") + "expect 0f7a0800 20000\nexpect 190100 20000\n" +
            read_text(LOBBY_SCENARIO ".session") + "send 0f70024100\nexpect 0f70034100 30000\n" +
            // The server moves the user to watch the table (15,'v',12,'0'),
            // then joins him.
            "wait_file lobby_exe.join 60000\nsend 0f760c30 0903" + table_number(table.host) + table_number(7) +
            " 0f70024200\nexpect 0f70034200 30000\nwait_file lobby_exe.go 60000\nclose\n",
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
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'A', 1); }, 60000)) << "scenario handled";
    EXPECT_EQ("Corvane - Version 5.2. ", caption_of(main)) << "the home view's caption";
    shoot(main, "lobby_home.png");

    write_file(join_file, "1");
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'B', 1); }, 30000)) << "join handled";
    const std::string at_table = catalogue("A0000") + " - " + catalogue("AC010") + " - " +
                                 catalogue("AC025") + " " + host_name;
    EXPECT_TRUE(pump_until([&] { return caption_of(main) == at_table; }, 10000))
        << "caption at the table: " << caption_of(main) << "\nexpected: " << at_table;
    shoot(main, "lobby_at_table.png");

    PostMessageA(main, WM_CLOSE, 0, 0);
    HWND box = wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770", "Message", 300);
    if (box)
        PostMessageA(box, WM_COMMAND, IDYES, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 20000)) << "Corvane.exe did not end";
    write_file(done_file, "1");
    EXPECT_EQ("ok", server.result(30000));
    DeleteFileA(join_file.c_str());
    DeleteFileA(done_file.c_str());
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
}
