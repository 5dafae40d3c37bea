// The real Corvane.exe in a fresh program folder, driven from outside: the
// fixture that starts it, and the screen helpers that find what it painted.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/screenshot.h"
#include "tests/app/app_test_util.h"

// Copies the window's screen area into a 24-bit PNG file.
inline bool capture_png(HWND window, const std::string &path)
{
    RECT r;
    GetWindowRect(window, &r);
    return test_capture_png(r, path);
}

// Waits until the window is visible and check, given its client area read
// from the screen, finds nothing wrong (returns ""). Other tests show windows
// on the same display: the window is raised above them and repainted before
// each read. Reads every 50 ms for a minute at most (a loaded machine may
// take long to paint); returns the last faults.
template <class Check>
inline std::string wait_until_shown(HWND window, Check check, DWORD timeout_ms = 60000)
{
    std::string faults;
    DWORD start = GetTickCount();
    for (;;) {
        if (!IsWindow(window)) {
            return "the window is gone";
        } else if (!IsWindowVisible(window)) {
            faults = "the window is not visible";
        } else {
            SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            faults = check(test_client_pixels(window));
            if (faults.empty())
                return faults;
        }
        if (GetTickCount() - start > timeout_ms)
            return faults + " (after " + std::to_string(timeout_ms / 1000) + " seconds)";
        Sleep(50); // the poll interval
    }
}

// A picture of the program's own resources (FELT, WDECK, DECK2).
class ExeArt {
public:
    explicit ExeArt(const std::string &exe)
        : module_(LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
    }
    ~ExeArt()
    {
        if (module_)
            FreeLibrary(module_);
    }
    ExeArt(const ExeArt &) = delete;
    ExeArt &operator=(const ExeArt &) = delete;
    TestPixels picture(const char *name) const { return module_ ? test_load_deck(module_, name) : TestPixels(); }

private:
    HMODULE module_;
};

// "" when the client area shows the felt pattern (laid from the client's
// origin) at every point, else the points that do not.
inline std::string felt_faults(const TestPixels &shot, const TestPixels &felt,
                               std::initializer_list<POINT> points)
{
    std::string faults;
    for (POINT p : points) {
        COLORREF want = felt.at(p.x % felt.width(), p.y % felt.height()), got = shot.at(p.x, p.y);
        if (want != got) {
            char line[80];
            snprintf(line, sizeof line, "client %ld,%ld: %06lx not the felt's %06lx; ", (long)p.x, (long)p.y,
                     (unsigned long)got, (unsigned long)want);
            faults += line;
        }
    }
    return faults;
}

// Rows of a 74-high card in a hand that stay in sight: the seat's name
// block reaches one row up into the cards.
constexpr int k_card_rows_shown = 73;

// Where the w x h top left of the card's deck cell shows in shot, as the
// deck has it (its corners transparent); {-1, -1} when nowhere.
inline POINT find_card(const TestPixels &shot, const TestPixels &deck, POINT cell, int w, int h)
{
    struct Pixel {
        int u, v;
        COLORREF colour;
    };
    std::vector<Pixel> face;
    for (int v = 0; v < h; v++)
        for (int u = 0; u < w; u++) {
            COLORREF c = deck.at(cell.x + u, cell.y + v);
            if (c != TEST_DECK_KEY && c != CLR_INVALID)
                face.push_back({u, v, c});
        }
    if (face.empty())
        return {-1, -1};
    for (int y = 0; y + h <= shot.height(); y++)
        for (int x = 0; x + w <= shot.width(); x++) {
            size_t i = 0;
            while (i < face.size() && shot.at(x + face[i].u, y + face[i].v) == face[i].colour)
                i++;
            if (i == face.size())
                return {x, y};
        }
    return {-1, -1};
}

// Every place the top left w x h of the card's deck cell shows in shot.
inline std::vector<POINT> find_cards(const TestPixels &shot, const TestPixels &deck, int suit, int rank)
{
    const int w = 14, h = k_card_rows_shown;
    POINT cell = test_deck_cell(suit, rank);
    std::vector<POINT> found;
    for (int y = 0; y + h <= shot.height(); y++)
        for (int x = 0; x + w <= shot.width(); x++)
            if (test_face_mismatches(shot, x, y, deck, cell, w, h) == 0)
                found.push_back({x, y});
    return found;
}

// Rows of a card in dummy's suit columns that stay in sight under the next
// card (the column steps by a sixth of the card's height at least).
constexpr int k_column_rows_shown = 15;

// Every place the card shows in a hand: as a strip of a row of cards (the
// top left 14 x 73 of its deck cell) or as the top of a card in dummy's
// columns (the whole width, 15 rows). A card shown whole matches both at
// the same place and is listed once. The top left 14 x 15 of a place is the
// card's own to click.
inline std::vector<POINT> find_hand_cards(const TestPixels &shot, const TestPixels &deck, int suit, int rank)
{
    struct Pixel {
        int u, v;
        COLORREF colour;
    };
    const POINT cell = test_deck_cell(suit, rank);
    std::vector<POINT> found;
    for (POINT size : {POINT{14, k_card_rows_shown}, POINT{71, k_column_rows_shown}}) {
        std::vector<Pixel> face;
        for (int v = 0; v < size.y; v++)
            for (int u = 0; u < size.x; u++) {
                COLORREF c = deck.at(cell.x + u, cell.y + v);
                if (c != TEST_DECK_KEY && c != CLR_INVALID)
                    face.push_back({u, v, c});
            }
        for (int y = 0; y + size.y <= shot.height(); y++)
            for (int x = 0; x + size.x <= shot.width(); x++) {
                size_t i = 0;
                while (i < face.size() && shot.at(x + face[i].u, y + face[i].v) == face[i].colour)
                    i++;
                bool known = false;
                for (POINT p : found)
                    known = known || (p.x == x && p.y == y);
                if (i == face.size() && !known)
                    found.push_back({x, y});
            }
    }
    return found;
}

// Whether the w x h top left of the card's deck cell shows somewhere along
// the row of cards whose top is y.
inline bool row_shows_card(const TestPixels &shot, const TestPixels &deck, POINT cell, int y)
{
    for (int x = 0; x + 14 <= shot.width(); x++)
        if (test_face_mismatches(shot, x, y, deck, cell, 14, k_card_rows_shown) == 0)
            return true;
    return false;
}

// The texts of a message box's static controls.
inline BOOL CALLBACK collect_static_text(HWND child, LPARAM out)
{
    char cls[16] = {}, text[600] = {};
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextA(child, text, sizeof text) > 0)
        *reinterpret_cast<std::string *>(out) += text;
    return TRUE;
}

inline int count_of(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

class CorvaneExe : public ::testing::Test {
protected:
    void SetUp() override
    {
        copy_program_into(folder_.path());
        write_file(folder_ / "DebugConfig.txt",
                   "# test run\r\nLOG_EVERYTHING=TRUE\r\nUSER=tester\r\nLOGFILE=debug.log\r\n");
    }
    void TearDown() override
    {
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }
    // Starts the program and answers the one message box it shows first
    // (its text in box_text), then waits for the main window.
    HWND start_through_box(const std::string &arguments, std::string *box_text)
    {
        if (!launch(arguments))
            return nullptr;
        HWND box = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770", nullptr, 300);
        if (!box)
            return nullptr;
        EnumChildWindows(box, collect_static_text, reinterpret_cast<LPARAM>(box_text));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        return wait_for_process_window(process_.hProcess, process_.dwProcessId, "New Deal Window",
                                       nullptr, 300);
    }
    bool launch(const std::string &arguments)
    {
        std::string line = "\"" + (folder_ / "Corvane.exe") + "\" " + arguments;
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        std::vector<char> cmd(line.begin(), line.end());
        cmd.push_back(0);
        return CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              folder_.path().c_str(), &si, &process_) != FALSE;
    }
    // Copies the test deal file name from tests/fixtures into the program's
    // folder (under as, a path there); false when the fixture is empty.
    bool copy_fixture(const std::string &name, const std::string &as = "")
    {
        std::string text = read_file("Z:" CORVANE_SOURCE_DIR "/tests/fixtures/" + name);
        write_file(folder_ / (as.empty() ? name : as), text);
        return !text.empty();
    }
    // The tests that look at the table know its narrow 800-pixel layout. On
    // a screen 1024 or more wide the default is the wide layout; a user
    // keeps the narrow one in the profile. A saved login (its password
    // block empty) names the profile that start-up loads.
    void remember_narrow_user()
    {
        CreateDirectoryA((folder_ / "profiles").c_str(), nullptr);
        write_file(folder_ / "profiles\\oprofile.vrx", std::string("CVL1tester\x01"));
        write_file(folder_ / "profiles\\VRX_tester.ini", "[INTERFACE]\r\nWIDE_CLIENT=0\r\n");
    }
    // Our sample deal, as the build puts it beside the program, copied into
    // the program folder's "samples".
    bool copy_sample(const std::string &name = "corvane_first_deal.lin")
    {
        CreateDirectoryA((folder_ / "samples").c_str(), nullptr);
        return CopyFileA((bin_folder() + "\\samples\\" + name).c_str(),
                         (folder_ / ("samples\\" + name)).c_str(), FALSE) != FALSE;
    }
    HWND start(const std::string &arguments)
    {
        if (!launch(arguments))
            return nullptr;
        return wait_for_process_window(process_.hProcess, process_.dwProcessId, "New Deal Window",
                                       nullptr, 300);
    }
    DWORD close_and_wait(HWND window)
    {
        PostMessageA(window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0)
            return 999;
        DWORD code = 998;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }
    TempFolder folder_;
    PROCESS_INFORMATION process_ = {};
};
