// The real Corvane.exe against the check server (tools/check_server/
// check_server.py), which plays one scenario per test and compares every
// message the client sends with the protocol. This side drives the program as
// a user would (the LOGIN dialog, the message boxes) and reads what the user
// sees; the server says through marks how far the scenario has come.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/net/wire_server.h"

namespace {

const char kLoginTitle[] = "Log in to Corvane";
const char kMainClass[] = "New Deal Window";

// The check server as a host process, watched through files in a folder.
class CheckServer {
public:
    ~CheckServer()
    {
        if (started_ && !file_exists(dir_ / "done")) {
            write_file(dir_ / "stop", "stop");
            pump_until([&] { return file_exists(dir_ / "done"); }, 3000);
        }
    }

    bool start(const std::string &scenario, const std::string &extra = "")
    {
        port_ = free_loopback_port();
        std::ostringstream cmd;
        cmd << CHECK_PYTHON3 << " " << CHECK_SERVER << " --dir " << host_path(dir_.path()) << " --port " << port_
            << " --scenario " << scenario << " --timeout 200 " << extra;
        std::string line = cmd.str();
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            return false;
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
        started_ = true;
        return pump_until([&] { return file_exists(dir_ / "ready") || file_exists(dir_ / "done"); }, 20000) &&
               file_exists(dir_ / "ready");
    }

    int port() const { return port_; }
    bool reached(const std::string &mark) const
    {
        return ("\n" + read_file(dir_ / "marks")).find("\n" + mark + "\n") != std::string::npos;
    }
    bool finished() const { return file_exists(dir_ / "done"); }
    // Waits for a mark; also stops when the server has ended (a failure).
    bool wait_mark(const std::string &mark, DWORD ms, const std::function<void()> &watch = nullptr)
    {
        pump_until(
            [&] {
                if (watch)
                    watch();
                return reached(mark) || finished();
            },
            ms);
        if (!reached(mark) && !log_shown_++)
            fprintf(stderr, "mark %s not reached; the server's log:\n%s\n", mark.c_str(), log().c_str());
        return reached(mark);
    }
    void go(const std::string &name) { write_file(dir_ / ("go_" + name), "go"); }
    // "ok", or the server's failure with its notes.
    std::string result(DWORD ms = 20000)
    {
        if (!pump_until([&] { return finished(); }, ms))
            return "no result in time";
        std::string text = read_file(dir_ / "done");
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }
    std::string file(const std::string &name) const { return dir_ / name; }
    std::string log() const { return read_file(dir_ / "log"); }

private:
    TempFolder dir_;
    int port_ = 0;
    bool started_ = false;
    int log_shown_ = 0;
};

struct BoxFinder {
    DWORD pid;
    const char *title;
    HWND found;
};

BOOL CALLBACK find_box(HWND w, LPARAM p)
{
    BoxFinder *f = reinterpret_cast<BoxFinder *>(p);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    char cls[64] = "", title[256] = "";
    GetClassNameA(w, cls, sizeof cls);
    GetWindowTextA(w, title, sizeof title);
    if (pid == f->pid && IsWindowVisible(w) && !strcmp(cls, "#32770") && !strcmp(title, f->title)) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK longest_static(HWND w, LPARAM p)
{
    std::string *best = reinterpret_cast<std::string *>(p);
    char cls[32] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (!_stricmp(cls, "Static")) {
        char text[2048] = "";
        GetWindowTextA(w, text, sizeof text);
        if (strlen(text) > best->size())
            *best = text;
    }
    return TRUE;
}

// The program under test, in a program folder of its own.
class Corvane {
public:
    explicit Corvane(int port, const std::string &extra_ini = "")
    {
        copy_program_into(folder_.path());
        write_file(folder_ / "vrxver.ini", "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" +
                                               std::to_string(port) + "\r\n" + extra_ini);
    }
    ~Corvane()
    {
        if (pi_.hProcess) {
            TerminateProcess(pi_.hProcess, 0);
            WaitForSingleObject(pi_.hProcess, 10000);
            CloseHandle(pi_.hProcess);
            CloseHandle(pi_.hThread);
        }
    }
    const TempFolder &folder() const { return folder_; }

    bool start()
    {
        std::string line = "\"" + (folder_ / "Corvane.exe") + "\"";
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        return CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder_.path().c_str(),
                              &si, &pi_) != FALSE;
    }
    // The visible top-level dialog of that title, or null (one look).
    HWND dialog(const char *title) const
    {
        BoxFinder f = {pi_.dwProcessId, title, nullptr};
        EnumWindows(find_box, reinterpret_cast<LPARAM>(&f));
        return f.found;
    }
    HWND wait_dialog(const char *title, DWORD ms) const
    {
        HWND found = nullptr;
        pump_until([&] { return (found = dialog(title)) != nullptr || ended(); }, ms);
        return found;
    }
    HWND main_window(DWORD ms) const
    {
        return wait_for_process_window(pi_.hProcess, pi_.dwProcessId, kMainClass, nullptr, (int)(ms / 100));
    }
    bool ended() const { return WaitForSingleObject(pi_.hProcess, 0) == WAIT_OBJECT_0; }
    bool wait_end(DWORD ms) const
    {
        return pump_until([&] { return ended(); }, ms);
    }
    // Fills the LOGIN dialog as a user types and presses OK.
    bool log_in(const char *name, const char *password)
    {
        HWND d = wait_dialog(kLoginTitle, 30000);
        if (!d)
            return false;
        SendDlgItemMessageA(d, 1135, WM_SETTEXT, 0, (LPARAM)name);
        SendDlgItemMessageA(d, 1128, WM_SETTEXT, 0, (LPARAM)password);
        PostMessageA(GetDlgItem(d, IDOK), BM_CLICK, 0, 0);
        return true;
    }

private:
    TempFolder folder_;
    PROCESS_INFORMATION pi_ = {};
};

std::string box_text(HWND box)
{
    std::string text;
    EnumChildWindows(box, longest_static, reinterpret_cast<LPARAM>(&text));
    return text;
}

// Presses a box's button (the first of the ids it has).
void press(HWND box, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (HWND b = GetDlgItem(box, id)) {
            PostMessageA(b, BM_CLICK, 0, 0);
            return;
        }
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
}

// The English catalogue the program ships: key TAB text, one a line.
std::map<std::string, std::string> catalogue()
{
    std::map<std::string, std::string> texts;
    std::istringstream in(read_file(source_languages_folder() + "\\09c"));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t tab = line.find('\t');
        if (tab != std::string::npos && line[0] != '#')
            texts[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return texts;
}

std::string replace_all(std::string s, const std::string &from, const std::string &to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Watches for a "Message" box that must not come; keeps its text.
struct NoBox {
    const Corvane &exe;
    std::string seen;
    void operator()()
    {
        if (HWND b = exe.dialog("Message"))
            if (seen.empty())
                seen = box_text(b) + " ";
    }
};

// A server that ended early says why; this keeps its log with the failure.
// Notes (lines after the first) are observations that do not fail a run.
#define EXPECT_SERVER_OK(server)                                                                      \
    do {                                                                                              \
        std::string all = (server).result();                                                          \
        EXPECT_EQ("ok", all.substr(0, all.find('\n'))) << all << "\n" << (server).log();          \
        if (all.find("NOTE") != std::string::npos)                                                    \
            fprintf(stderr, "server notes:\n%s\n", all.c_str());                                        \
    } while (0)

} // namespace

// A login that the server accepts with a user list: the client answers the
// result with one profile request listing the others in display order
// (staff first, then by name without case; not the user, not a hidden user,
// not a second entry of a name already listed), then link-ready, and later
// asks for a newcomer's profile by itself. Catches: a wrong sort or no staff
// re-sort, a duplicate inserted, '~' users requested, the one-based player
// bytes, a missing link-ready, no periodic request.
TEST(CheckServer, LoginListsUsersAndAsksForTheirProfiles)
{
    CheckServer server;
    ASSERT_TRUE(server.start("users"));
    Corvane exe(server.port());
    ASSERT_TRUE(exe.start());
    ASSERT_TRUE(exe.log_in("alice", "secret")) << "no LOGIN dialog";
    EXPECT_TRUE(server.wait_mark("accepted", 40000)) << server.result(1000);
    EXPECT_TRUE(server.wait_mark("listed", 20000)) << server.result(1000);
    HWND main = exe.main_window(5000);
    ASSERT_TRUE(main);
    EXPECT_TRUE(pump_until([&] { return IsWindowEnabled(main) != FALSE; }, 10000))
        << "the main window stays disabled after the accepted login";
    EXPECT_TRUE(server.wait_mark("requested", 30000)) << server.result(1000);
    server.go("end");
    EXPECT_SERVER_OK(server);
}

// While another copy holds a connection (its socket window exists) the login
// works without the record cache: version "000", and one request without
// numbers asks for every profile. Catches a cache opened anyway, a version
// other than "000", a request that lists players.
TEST(CheckServer, WithoutRecordCacheTheLoginAsksForAllProfiles)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VRX_Server_Stub";
    RegisterClassA(&wc);
    // Under a full machine Wine has refused the first window of a fresh
    // process now and then (its desktop not answering yet): a few tries,
    // each error said.
    HWND other = nullptr;
    std::string errors;
    for (int attempt = 0; attempt < 5 && !other; ++attempt) {
        other = CreateWindowA("VRX_Server_Stub", "VRX Server Stub", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                              wc.hInstance, nullptr);
        if (!other) {
            errors += " " + std::to_string(GetLastError());
            Sleep(500);
        }
    }
    if (!errors.empty())
        fprintf(stderr, "CreateWindowA failed first, error codes:%s\n", errors.c_str());
    ASSERT_TRUE(other) << "the stand-in socket window was not created";
    CheckServer server;
    ASSERT_TRUE(server.start("users", "--variant nocache"));
    Corvane exe(server.port());
    ASSERT_TRUE(exe.start());
    ASSERT_TRUE(exe.log_in("alice", "secret"));
    EXPECT_TRUE(server.wait_mark("listed", 40000)) << server.result(1000);
    EXPECT_SERVER_OK(server);
    DestroyWindow(other);
}

// Each refusal code: the session ends (the client closes the connection while
// its box is still up), the box "Message" shows the code's text from the
// catalogue (code 6 the server's own text, over a hidden main window), and
// OK brings the LOGIN dialog back; cancelling it ends the program.
// Catches a wrong key per code, a box without the session's end, a client
// that stays connected or does not return to the LOGIN dialog.
TEST(CheckServer, EachRefusalShowsItsBoxAndReturnsToTheLoginDialog)
{
    const std::string reason = "Your account is closed.";
    CheckServer server;
    ASSERT_TRUE(server.start("refuse", "--codes 2,4,5,6,9 --text \"" + reason + "\""));
    Corvane exe(server.port());
    ASSERT_TRUE(exe.start());
    auto cat = catalogue();
    struct Case {
        int code;
        std::vector<std::string> keys; // joined by blank lines
    };
    const Case cases[] = {{2, {"AE108"}}, {4, {"AE158"}}, {5, {"AE109", "AE110", "AE111"}}, {6, {}}, {9, {"AE112"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE("refusal " + std::to_string(c.code));
        ASSERT_TRUE(exe.log_in("alice", "secret")) << "no LOGIN dialog";
        ASSERT_TRUE(server.wait_mark("refused_" + std::to_string(c.code), 40000)) << server.result(1000);
        HWND box = exe.wait_dialog("Message", 20000);
        ASSERT_TRUE(box) << "no box \"Message\"";
        std::string want = reason;
        bool known = true;
        if (c.code != 6) {
            want.clear();
            for (const std::string &k : c.keys) {
                known = known && cat.count(k);
                want += (want.empty() ? "" : "\n\n") + (cat.count(k) ? cat[k] : "");
            }
        }
        std::string shown = box_text(box);
        if (known)
            EXPECT_EQ(want, replace_all(shown, "\r\n", "\n"));
        else
            ADD_FAILURE() << "the catalogue lacks a key of refusal " << c.code << "; the box shows \"" << shown << "\"";
        if (c.code == 6) {
            HWND main = exe.main_window(100);
            EXPECT_FALSE(main && IsWindowVisible(main)) << "code 6 hides the main window before its box";
        }
        EXPECT_TRUE(server.wait_mark("closed_" + std::to_string(c.code), 10000))
            << "the session did not end while the box was up";
        press(box, {IDOK, IDCANCEL});
        if (c.code == 4) {
            // An unregistered name: the LOGIN dialog comes back with the
            // new member's profile over it, which the user cancels.
            HWND profile = exe.wait_dialog("New member", 20000);
            ASSERT_TRUE(profile) << "refusal 4 did not open the registration";
            press(profile, {IDCANCEL});
        }
    }
    HWND login = exe.wait_dialog(kLoginTitle, 20000);
    ASSERT_TRUE(login) << "the LOGIN dialog did not come back";
    PostMessageA(GetDlgItem(login, IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(exe.wait_end(20000)) << "cancelling the LOGIN dialog does not end the program";
    EXPECT_SERVER_OK(server);
}

namespace {

std::string ini(const std::string &path, const char *section, const char *key)
{
    char v[1024] = "";
    GetPrivateProfileStringA(section, key, "0", v, sizeof v, path.c_str());
    return v;
}

// The download left behind in the program's version ini and its temp file.
void expect_download_complete(const Corvane &exe, CheckServer &server)
{
    std::string vi = exe.folder() / "vrxver.ini";
    EXPECT_EQ("Y", ini(vi, "UPGRADE", "Run"));
    EXPECT_EQ("5", ini(vi, "DOWNLOAD", "Major"));
    EXPECT_EQ("3", ini(vi, "DOWNLOAD", "Minor"));
    EXPECT_EQ("0", ini(vi, "DOWNLOAD", "Patch"));
    EXPECT_EQ("KEY7", ini(vi, "DOWNLOAD", "ServerKey"));
    EXPECT_EQ("3000", ini(vi, "DOWNLOAD", "Size"));
    std::string crc = read_file(server.file("upgrade.crc"));
    EXPECT_EQ(crc.substr(0, crc.find('\n')), ini(vi, "DOWNLOAD", "CRC"));
    std::string temp = ini(vi, "DOWNLOAD", "CurrentFileTempFileName");
    EXPECT_EQ(read_file(server.file("upgrade.bin")), read_file(temp)) << "the installer on disk: " << temp;
    DeleteFileA(temp.c_str());
}

} // namespace

// The version check: the same version asks for nothing; another one gets the
// request with the client's own version text (5.2. and the robot engine's
// VERSION); the offer is fetched in chunks, each request from the file's
// size, data with NUL bytes appended whole. Catches a fixed version text, a
// request on equal versions, wrong offsets, chunks cut at a NUL or kept with
// their final byte, ini keys not written.
TEST(CheckServer, VersionCheckAsksForTheUpgradeAndFetchesIt)
{
    CheckServer server;
    ASSERT_TRUE(server.start("upgrade", "--version 5.2.41"));
    Corvane exe(server.port());
    CreateDirectoryA((exe.folder() / "robots").c_str(), nullptr);
    CreateDirectoryA((exe.folder() / "robots\\tovo").c_str(), nullptr);
    write_file(exe.folder() / "robots\\tovo\\tovo.ini", "[SYSTEM]\r\nVERSION=41\r\n");
    ASSERT_TRUE(exe.start());
    ASSERT_TRUE(exe.log_in("alice", "secret"));
    EXPECT_TRUE(server.wait_mark("complete", 60000)) << server.result(1000);
    if (server.reached("complete"))
        expect_download_complete(exe, server);
    server.go("end");
    EXPECT_SERVER_OK(server);
}

// A download interrupted by a lost link resumes after the silent re-login:
// the version check then asks for the chunk from the file's size.
TEST(CheckServer, DownloadResumesAfterALostLink)
{
    CheckServer server;
    ASSERT_TRUE(server.start("upgrade", "--variant resume"));
    Corvane exe(server.port());
    ASSERT_TRUE(exe.start());
    ASSERT_TRUE(exe.log_in("alice", "secret"));
    EXPECT_TRUE(server.wait_mark("complete", 90000)) << server.result(1000);
    if (server.reached("complete"))
        expect_download_complete(exe, server);
    server.go("end");
    EXPECT_SERVER_OK(server);
}

namespace {

// The server cuts the link once; the client must log in again by itself
// (the server checks name and password) with no box and no LOGIN dialog.
void expect_silent_reconnect(const char *variant)
{
    CheckServer server;
    ASSERT_TRUE(server.start("cut", std::string("--variant ") + variant));
    Corvane exe(server.port());
    ASSERT_TRUE(exe.start());
    ASSERT_TRUE(exe.log_in("alice", "secret"));
    ASSERT_TRUE(server.wait_mark("online", 40000)) << server.result(1000);
    NoBox box{exe, ""};
    bool login_shown = false;
    EXPECT_TRUE(server.wait_mark("relogged", 40000, [&] {
        box();
        login_shown = login_shown || exe.dialog(kLoginTitle);
    })) << server.result(1000);
    EXPECT_EQ("", box.seen) << "a box came during the silent reconnect";
    EXPECT_FALSE(login_shown) << "the LOGIN dialog came during the silent reconnect";
    // The reconnect hides the main window; the welcome of the new session
    // shows it again.
    EXPECT_TRUE(exe.main_window(10000)) << "the main window stays hidden after the re-login";
    server.go("end");
    EXPECT_SERVER_OK(server);
}

// The warning "AE101" with {1} the program's name and {2} the code.
void expect_loss_warning(const Corvane &exe, const std::string &code)
{
    HWND box = exe.wait_dialog("Message", 20000);
    ASSERT_TRUE(box) << "no warning box after the loss";
    std::string shown = box_text(box);
    auto cat = catalogue();
    if (cat.count("AE101") && cat.count("A0000")) {
        std::string want = replace_all(cat["AE101"], "{1}", cat["A0000"]);
        if (!code.empty()) {
            EXPECT_EQ(replace_all(want, "{2}", code), shown);
        } else {
            size_t at = want.find("{2}");
            EXPECT_EQ(want.substr(0, at), shown.substr(0, at)) << shown;
        }
    } else {
        ADD_FAILURE() << "the catalogue lacks AE101; the box shows \"" << shown << "\"";
    }
    press(box, {IDOK, IDCANCEL});
    HWND login = exe.wait_dialog(kLoginTitle, 20000);
    ASSERT_TRUE(login) << "after the warning the LOGIN dialog does not come";
    PostMessageA(GetDlgItem(login, IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(exe.wait_end(20000)) << "cancelling the LOGIN dialog does not end the program";
}

} // namespace

// An orderly close by the server: silent reconnect with the stored login.
// Catches a wiped password, a LOGIN dialog or "AE101" box on the first loss.
TEST(CheckServer, ClosedLinkReconnectsSilentlyWithTheStoredLogin)
{
    expect_silent_reconnect("fin");
}

// A reset (WSAECONNRESET) is silent as well.
TEST(CheckServer, ResetLinkReconnectsSilentlyWithTheStoredLogin)
{
    expect_silent_reconnect("reset");
}

// The login after a reset reports it in its last-close fact (client fact 3):
// "WSAECONNRESET", a blank and the operation, not "Normal_Shutdown".
// Catches a status file that misses the error that closed the link.
// Disabled under Wine: Wine reports the server's reset to the socket window
// as an orderly close (no error), so the status file says "Normal_Shutdown";
// run it on Windows with --gtest_also_run_disabled_tests.
TEST(CheckServer, DISABLED_ResetIsReportedByTheNextLogin)
{
    expect_silent_reconnect("reset --strict-close");
}

// A second loss within ten seconds of the silent reconnect warns with
// "AE101" and leaves the user at the LOGIN dialog. Catches a missing
// ten-second rule (endless silent reconnects).
TEST(CheckServer, SecondLossWithinTenSecondsWarns)
{
    CheckServer server;
    ASSERT_TRUE(server.start("cut", "--variant twice"));
    Corvane exe(server.port());
    ASSERT_TRUE(exe.start());
    ASSERT_TRUE(exe.log_in("alice", "secret"));
    ASSERT_TRUE(server.wait_mark("cut2", 60000)) << server.result(1000);
    expect_loss_warning(exe, "");
    server.go("end");
    EXPECT_SERVER_OK(server);
}

// The link status with a code byte other than ' ' ends the session and warns
// with that code (88 for 'X'), then asks for the login again.
// Disabled until it has run against a build that handles the link status:
// the one it ran against ignored the message (no close, no box).
TEST(CheckServer, LinkStatusWithACodeWarnsWithThatCode)
{
    CheckServer server;
    ASSERT_TRUE(server.start("cut", "--variant status"));
    Corvane exe(server.port());
    ASSERT_TRUE(exe.start());
    ASSERT_TRUE(exe.log_in("alice", "secret"));
    ASSERT_TRUE(server.wait_mark("dropped", 40000)) << server.result(1000);
    expect_loss_warning(exe, "88");
    server.go("end");
    EXPECT_SERVER_OK(server);
}
