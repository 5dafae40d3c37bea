// The end-of-trick pause in the real Corvane.exe with a new user's defaults
// (the wide layout with big cards on this screen): the user plays our sample
// problem with the keyboard, as a user types, and the completed trick stays
// on the table with the panel naming its winner until the user goes on, or,
// with CONFIRM_TRICK_END off, until the pause runs out by itself.
#include "tests/app/corvane_exe.h"

#include <commctrl.h>

#include <string>

namespace {

INPUT key_input(WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

// A real key press and release, delivered by Windows to the window in front.
void press(WORD vk)
{
    INPUT keys[2] = {key_input(vk, false), key_input(vk, true)};
    SendInput(2, keys, sizeof(INPUT));
}

INPUT mouse_input(DWORD flags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return in;
}

// The main window's toolbar that shows the button of command.
HWND toolbar_with(HWND main, int command)
{
    for (HWND w = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr); w;
         w = FindWindowExA(main, w, TOOLBARCLASSNAMEA, nullptr))
        if (IsWindowVisible(w) && SendMessageA(w, TB_COMMANDTOINDEX, (WPARAM)command, 0) >= 0
            && !SendMessageA(w, TB_ISBUTTONHIDDEN, (WPARAM)command, 0))
            return w;
    return nullptr;
}

bool toolbar_enabled(HWND main, int command)
{
    HWND bar = toolbar_with(main, command);
    return bar && SendMessageA(bar, TB_ISBUTTONENABLED, (WPARAM)command, 0) != 0;
}

// A real click at the middle of the toolbar button, where the toolbar
// itself says the button is (the rectangle is written into the program's
// memory and read back from there).
bool click_toolbar(HWND main, DWORD pid, int command)
{
    HWND bar = toolbar_with(main, command);
    if (!bar)
        return false;
    const LRESULT index = SendMessageA(bar, TB_COMMANDTOINDEX, (WPARAM)command, 0);
    RECT r = {};
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process)
        return false;
    if (void *remote = VirtualAllocEx(process, nullptr, sizeof r, MEM_COMMIT, PAGE_READWRITE)) {
        SIZE_T got = 0;
        if (!SendMessageA(bar, TB_GETITEMRECT, (WPARAM)index, (LPARAM)remote)
            || !ReadProcessMemory(process, remote, &r, sizeof r, &got) || got != sizeof r)
            r = RECT{};
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    if (r.right <= r.left)
        return false;
    POINT at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(bar, &at);
    SetCursorPos(at.x, at.y);
    INPUT clicks[2] = {mouse_input(MOUSEEVENTF_LEFTDOWN), mouse_input(MOUSEEVENTF_LEFTUP)};
    SendInput(2, clicks, sizeof(INPUT));
    return true;
}

int count_in(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

// Brings the program's window in front, as a user's click on its caption
// does, so that typed keys reach it.
bool bring_forward(HWND window)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(50)) {
        SetForegroundWindow(window);
        if (GetForegroundWindow() == window)
            return true;
    }
    return false;
}

// Polls the program's log every 50 ms until it holds what, for 15 s at most.
bool log_shows(const std::string &path, const std::string &what)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < 15000; Sleep(50))
        if (read_file(path).find(what) != std::string::npos)
            return true;
    return false;
}

// The middle of the table, where the trick's cards lie: between West's and
// East's hands, below dummy's columns and above South's hand.
RECT trick_area(const TestPixels &shot)
{
    const int cx = shot.width() / 2;
    return RECT{cx - 170, 240, cx + 170, 395};
}

int colour_in(const TestPixels &shot, RECT r, COLORREF c)
{
    int n = 0;
    for (int y = r.top; y < r.bottom && y < shot.height(); y++)
        for (int x = r.left; x < r.right && x < shot.width(); x++)
            n += shot.at(x, y) == c;
    return n;
}

// The information panel's grey frame (the stock grey brush).
const COLORREF k_panel_grey = RGB(128, 128, 128);
const COLORREF k_card_white = RGB(255, 255, 255);

class TrickPauseExe : public CorvaneExe {
protected:
    // Starts the sample problem; the program's lead (West's club king) is in.
    HWND start_problem()
    {
        EXPECT_TRUE(copy_sample("corvane_problem.P01"));
        HWND window = start("samples\\corvane_problem.P01");
        EXPECT_NE(nullptr, window);
        if (!window)
            return nullptr;
        EXPECT_TRUE(log_shows(log_path(), "Problem card 1: W CK"));
        EXPECT_TRUE(bring_forward(window));
        return window;
    }
    // Trick 1 as the user types it: dummy's club ace (following suit the
    // rank alone selects it, Enter plays it), East's answer, South's club
    // two.
    void play_first_trick()
    {
        press('A');
        press(VK_RETURN);
        ASSERT_TRUE(log_shows(log_path(), "Problem card 2: N CA"));
        ASSERT_TRUE(log_shows(log_path(), "Problem card 3: E C"));
        press('2');
        press(VK_RETURN);
        ASSERT_TRUE(log_shows(log_path(), "Problem card 4: S C2"));
    }
    // The four cards of trick 1 lie in the middle, the panel says who won.
    static std::string trick_in_sight(const TestPixels &shot, int grey_before)
    {
        std::string faults;
        const int white = colour_in(shot, trick_area(shot), k_card_white);
        if (white < 15000) // four big cards overlap: more than two cards' white
            faults += "the trick's four cards are not on the table (" + std::to_string(white) + " white); ";
        RECT all = {0, 0, shot.width(), shot.height()};
        const int grey = colour_in(shot, all, k_panel_grey);
        if (grey < grey_before + 2000)
            faults += "no panel (" + std::to_string(grey) + " grey against " + std::to_string(grey_before) + "); ";
        return faults;
    }
    static std::string trick_gathered(const TestPixels &shot, int grey_before)
    {
        std::string faults;
        const int white = colour_in(shot, trick_area(shot), k_card_white);
        if (white > 2000)
            faults += "cards still in the middle (" + std::to_string(white) + " white); ";
        RECT all = {0, 0, shot.width(), shot.height()};
        const int grey = colour_in(shot, all, k_panel_grey);
        if (grey > grey_before + 500)
            faults += "the panel stays; ";
        return faults;
    }
    int grey_now(HWND window)
    {
        int grey = -1;
        wait_until_shown(window, [&](const TestPixels &shot) {
            RECT all = {0, 0, shot.width(), shot.height()};
            grey = colour_in(shot, all, k_panel_grey);
            return std::string();
        });
        return grey;
    }
    std::string log_path() const { return folder_ / "debug.log"; }
};

// Catches: the fourth card's trick gathered at once, so the user never sees
// who played what to it; the panel never naming the trick's winner mid-deal;
// a pause that a key does not end; the next trick not starting after it
// (North, who won with the ace, leads the spade five).
TEST_F(TrickPauseExe, TheCompleteTrickWaitsForTheUser)
{
    ScreenLock screen_lock;
    HWND window = start_problem();
    ASSERT_NE(nullptr, window);
    const int grey_before = grey_now(window);
    play_first_trick();
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) { return trick_in_sight(shot, grey_before); }));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\trick_pause.png"));
    EXPECT_TRUE(log_shows(log_path(), "Trick caption: Trick 1 won by North"));
    // Shift does nothing else: it only ends the pause.
    ASSERT_TRUE(bring_forward(window));
    press(VK_SHIFT);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) { return trick_gathered(shot, grey_before); }));
    ASSERT_TRUE(bring_forward(window));
    press('S');
    press('5');
    press(VK_RETURN);
    EXPECT_TRUE(log_shows(log_path(), "Problem card 5: N S5"));
    EXPECT_EQ(0u, close_and_wait(window));
}

// Catches: with CONFIRM_TRICK_END off, a trick gathered at once (never in
// sight), or a pause that never runs out by itself and holds the play.
TEST_F(TrickPauseExe, WithoutConfirmationThePauseRunsOutByItself)
{
    CreateDirectoryA((folder_ / "profiles").c_str(), nullptr);
    write_file(folder_ / "profiles\\oprofile.vrx", std::string("CVL1tester\x01"));
    write_file(folder_ / "profiles\\VRX_tester.ini", "[INTERFACE]\r\nCONFIRM_TRICK_END=-1\r\n");
    ScreenLock screen_lock;
    HWND window = start_problem();
    ASSERT_NE(nullptr, window);
    const int grey_before = grey_now(window);
    play_first_trick();
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) { return trick_in_sight(shot, grey_before); }));
    capture_png(window, screenshot_folder() + "\\trick_pause_unconfirmed.png");
    // No key, no click: about four seconds later the trick is gathered.
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) { return trick_gathered(shot, grey_before); },
                                   12000));
    EXPECT_EQ(0u, close_and_wait(window));
}

// After the first trick the user may take his card back and play the
// problem again from its start, with the toolbar as with the keys. Catches:
// the step-back and go-to-start buttons left greyed once cards are played
// (a greyed button takes no click); a step back that does not bring the
// trick's cards back to the table; a go-to-start after which the program
// does not lead again.
TEST_F(TrickPauseExe, AfterTheFirstTrickTheUserStepsBackAndStartsAgain)
{
    ScreenLock screen_lock;
    HWND window = start_problem();
    ASSERT_NE(nullptr, window);
    play_first_trick();
    ASSERT_TRUE(bring_forward(window));
    press(VK_SHIFT);
    const int grey_before = grey_now(window);
    ASSERT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) { return trick_gathered(shot, grey_before); }));
    EXPECT_TRUE(toolbar_enabled(window, 1030)) << "step back is greyed";
    EXPECT_TRUE(toolbar_enabled(window, 1031)) << "go to start is greyed";
    // Step back: South's club two comes back; the trick's first three cards
    // are on the table again.
    ASSERT_TRUE(click_toolbar(window, process_.dwProcessId, 1030));
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  const int white = colour_in(shot, trick_area(shot), k_card_white);
                  return white > 8000 ? std::string() : "the trick is not back (" + std::to_string(white) + " white)";
              }));
    // Go to start: the program leads the club king again.
    ASSERT_TRUE(bring_forward(window));
    ASSERT_TRUE(toolbar_enabled(window, 1031));
    ASSERT_TRUE(click_toolbar(window, process_.dwProcessId, 1031));
    bool led_again = false;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 15000 && !led_again; Sleep(50))
        led_again = count_in(read_file(log_path()), "Problem card 1: W CK") >= 2;
    EXPECT_TRUE(led_again) << "the program did not lead again";
    EXPECT_EQ(0u, close_and_wait(window));
}

} // namespace
