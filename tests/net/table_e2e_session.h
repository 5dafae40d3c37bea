// What the end-to-end tests of the real Corvane.exe at Bob's table share:
// the cast of the scripted lobby, the login that seats the user South by a
// click on the painted free seat, the main window as a user sees and
// clicks it, the screenshots for docs/ and the program's close.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/net/online_program.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/support/screenshot.h"

namespace table_e2e {

inline constexpr int kMe = 7;
// Bob hosts the table and sits North; Erin West, Dave East; Carol watches.
// Fred's table is full: watching it and leaving it brings the user to the
// room's table list, where he takes South at Bob's table.
inline constexpr int kBob = 300, kErin = 301, kDave = 302, kCarol = 303;
inline constexpr int kFred = 304, kGina = 305, kHank = 306, kIvy = 307;

// A text message of the scripted server, as hex bytes (its texts may hold
// blanks, which end a message in the script).
inline std::string t(const std::string &text)
{
    return hex_text(text);
}

// A file the service sends under request number n, cut into three chunks
// ({15, 'x', 2}, seven fields, the chunk's bytes).
inline std::string file_in_three_chunks(int n, const std::string &name, const std::string &text)
{
    std::string out;
    const size_t cut[4] = {0, text.size() / 3, 2 * text.size() / 3, text.size()};
    for (int i = 0; i < 3; i++) {
        const std::string part = text.substr(cut[i], cut[i + 1] - cut[i]);
        out += (i ? " " : "") + std::string("0f7802") +
               t(std::to_string(n) + "\tY\t\t" + name + "\t" + (i == 2 ? "1" : "0") + "\t" +
                 std::to_string(part.size()) + "\t" + std::to_string(text.size()) + "\t" + part);
    }
    return out;
}

// The login, the lobby with Bob's table (North, West and East taken) and
// Fred's (full); the user watches Fred's table and leaves it (probes
// lobby, lobby + 1, lobby + 2 answered after each step).
inline std::string login_to_lobby(char lobby)
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred", "gina", "hank", "ivy"};
    for (int i = 0; i < 8; i++)
        load += " " + user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101 0901" + table_number(kFred) + "0101";
    for (int u : {kErin, kDave, kCarol})
        load += " 0903" + table_number(kBob) + table_number(u);
    for (int u : {kGina, kHank, kIvy})
        load += " 0903" + table_number(kFred) + table_number(u);
    load += " 1f01\n";
    const std::string seats = "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " +
                              sit(kDave, 4, kBob) + " " + sit(kFred, 1, kFred) + " " +
                              sit(kGina, 2, kFred) + " " + sit(kHank, 3, kFred) + " " +
                              sit(kIvy, 4, kFred) + " " + probe(lobby) + "\n";
    const std::string to_list = "send 0903" + table_number(kFred) + table_number(kMe) + " " +
                                probe((char)(lobby + 1)) + "\nsend 0904" + table_number(kFred) +
                                table_number(kMe) + " " + probe((char)(lobby + 2)) + "\n";
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats + to_list;
}

// The login and the lobby of login_to_lobby, then the user's click on
// South at Bob's table answered: the join, the seat, and probe
// seated_probe.
inline std::string login_and_seat(char lobby, char seated_probe)
{
    const std::string click = "expect 0903" + number(kBob) + "00 120000\nexpect 050100 20000\n" +
                              "send 0903" + table_number(kBob) + table_number(kMe) + " " + sit(kMe, 1, kBob) +
                              " " + probe(seated_probe) + "\nexpect 0600 20000\n";
    return login_to_lobby(lobby) + click;
}

// The main window as a user sees it and points at it.
class TableWindow {
public:
    explicit TableWindow(HWND main) : main_(main)
    {
        GetClientRect(main_, &client_);
        dc_ = GetDC(main_);
    }
    ~TableWindow() { ReleaseDC(main_, dc_); }
    TableWindow(const TableWindow &) = delete;
    TableWindow &operator=(const TableWindow &) = delete;

    // The window as it is now: the session maximizes it after the login,
    // and the maximized layout puts the bidding box under the board.
    TestPixels shot() const { return TestPixels::of_dc(dc_, client()); }
    bool save(const std::string &name) const
    {
        return test_save_dc_png(dc_, client(), screenshot_folder() + "\\" + name);
    }
    HWND handle() const { return main_; }
    RECT client() const
    {
        RECT r = client_;
        GetClientRect(main_, &r);
        return r;
    }

    // A point as a user points at it: the cursor moves there and the window
    // hears the move, then the press and the release.
    void hover(POINT at) const
    {
        POINT screen = at;
        ClientToScreen(main_, &screen);
        SetCursorPos(screen.x, screen.y);
        PostMessageA(main_, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    }
    void click(POINT at) const
    {
        hover(at);
        pump_until([] { return false; }, 150);
        PostMessageA(main_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        PostMessageA(main_, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }

protected:
    HWND main_;
    RECT client_ = {};
    HDC dc_ = nullptr;
};

// The user takes the free seat at Bob's table as a user does: once the
// lobby shows the room's table list (after the probe lobby + 2), a click on
// the painted free seat.
inline bool take_seat_by_click(const TableWindow &table, const WireServer &server, char lobby)
{
    if (!pump_until([&] { return echoed(server, (char)(lobby + 2)); }, 60000)) {
        ADD_FAILURE() << "the lobby steps not handled";
        return false;
    }
    POINT seat = {};
    if (!pump_until([&] { return inside_first_box(table.shot(), kFreeSeatColour, &seat); }, 20000)) {
        ADD_FAILURE() << "no free seat painted";
        return false;
    }
    table.click(seat);
    return true;
}

inline void copy_to_docs(const std::string &name)
{
    CopyFileA((screenshot_folder() + "\\" + name).c_str(),
              (std::string(CORVANE_SOURCE_DIR) + "/docs/" + name).c_str(), FALSE);
}

inline void close_program(OnlineProgram &exe, HWND main)
{
    PostMessageA(main, WM_CLOSE, 0, 0);
    HWND box = exe.message_box(100);
    if (box)
        PostMessageA(box, WM_COMMAND, IDYES, 0);
    EXPECT_TRUE(exe.ended(20000)) << "Corvane.exe did not end";
}

} // namespace table_e2e
