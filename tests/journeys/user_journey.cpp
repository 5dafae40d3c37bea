// The user-journey harness (user_journey.h): a fresh installation, the
// program started from it, and real pointer and key input checked against
// what is on the screen before it is sent.
#include "tests/journeys/user_journey.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"

namespace {

// The files of an installation, as the build lays them beside Corvane.exe.
const char *const kProgramFiles[] = {"Corvane.exe", "Dispamo.dll", "Quillet.dll", "dds.dll", "HTYPES", "demo.lin", "tabrisk.exe"};
const char *const kProgramFolders[] = {"languages", "flags", "netsounds", "samples", "BOOKS", "HANDS", "robots"};

struct TopWindowSearch {
    DWORD pid;
    const char *cls;
    const char *title;
    HWND found;
};

BOOL CALLBACK find_top_window(HWND window, LPARAM param)
{
    TopWindowSearch *s = reinterpret_cast<TopWindowSearch *>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != s->pid || !IsWindowVisible(window))
        return TRUE;
    char cls[80] = "", title[300] = "";
    GetClassNameA(window, cls, sizeof cls);
    GetWindowTextA(window, title, sizeof title);
    if (lstrcmpiA(cls, s->cls) != 0)
        return TRUE;
    if (s->title && !strstr(title, s->title))
        return TRUE;
    s->found = window;
    return FALSE;
}

void send_inputs(std::vector<INPUT> inputs)
{
    SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
}

INPUT key_input(WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, 0);
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    if (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN || vk == VK_HOME || vk == VK_END ||
        vk == VK_PRIOR || vk == VK_NEXT || vk == VK_INSERT || vk == VK_DELETE)
        in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    return in;
}

INPUT mouse_input(DWORD flags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return in;
}

// The window that holds a child window; null for a top-level window (whose
// GetParent is its owner, which a click on it does not touch).
HWND container_of(HWND w)
{
    return (GetWindowLongA(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr;
}

// target is w or holds it.
bool belongs_to(HWND w, HWND target)
{
    for (; w; w = container_of(w))
        if (w == target)
            return true;
    return false;
}

std::string describe(HWND w)
{
    char cls[80] = "", text[120] = "";
    GetClassNameA(w, cls, sizeof cls);
    GetWindowTextA(w, text, sizeof text);
    return std::string(cls) + " \"" + text + "\"";
}

struct ControlSearch {
    int id;
    const char *cls, *text;
    HWND found;
};

BOOL CALLBACK find_control(HWND child, LPARAM param)
{
    ControlSearch *s = reinterpret_cast<ControlSearch *>(param);
    char cls[64] = "", text[128] = "";
    GetClassNameA(child, cls, sizeof cls);
    GetWindowTextA(child, text, sizeof text);
    const bool match = s->id ? GetDlgCtrlID(child) == s->id
                             : (!s->cls || lstrcmpiA(cls, s->cls) == 0) && (!s->text || strcmp(text, s->text) == 0);
    if (match && IsWindowVisible(child)) {
        s->found = child;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND dialog_control(HWND dialog, int id, const char *cls, const char *text)
{
    ControlSearch s = {id, cls, text, nullptr};
    EnumChildWindows(dialog, find_control, (LPARAM)&s);
    return s.found;
}

struct WindowList {
    DWORD pid;
    std::string text;
};

// One line for each top-level window of the program: shown, enabled, class,
// caption, place and whether it has the foreground.
static BOOL CALLBACK list_window(HWND w, LPARAM to)
{
    auto *list = reinterpret_cast<WindowList *>(to);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != list->pid)
        return TRUE;
    char cls[64] = {}, text[128] = {};
    GetClassNameA(w, cls, sizeof cls);
    GetWindowTextA(w, text, sizeof text);
    RECT r = {};
    GetWindowRect(w, &r);
    list->text += std::string(IsWindowVisible(w) ? "shown " : "hidden ") + (IsWindowEnabled(w) ? "enabled " : "disabled ") +
                  cls + " \"" + text + "\" " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                  std::to_string(r.right) + "," + std::to_string(r.bottom) +
                  (w == GetForegroundWindow() ? " foreground" : "") + "\r\n";
    return TRUE;
}

UserJourney::UserJourney(const std::string &name) : name_(name)
{
    const std::string bin = bin_folder();
    installed_ = true;
    for (const char *f : kProgramFiles)
        if (!CopyFileA((bin + "\\" + f).c_str(), (folder_ / f).c_str(), FALSE) && strcmp(f, "Corvane.exe") == 0)
            installed_ = false;
    for (const char *d : kProgramFolders) {
        CreateDirectoryA((folder_ / d).c_str(), nullptr);
        copy_folder(bin + "\\" + d, folder_ / d);
    }
    // The debug log is how a support desk sees a user's session: on, so
    // that a failing journey leaves its trace.
    write_file(folder_ / "DebugConfig.txt", "LOG_EVERYTHING=TRUE\r\nUSER=journey\r\nLOGFILE=debug.log\r\n");
}

UserJourney::~UserJourney()
{
    // A failed journey also leaves what was on the screen and the program's
    // top-level windows as they stood, taken before the program is ended.
    if (testing::Test::HasFailure() && process_.hProcess) {
        RECT all = {0, 0, screen_width(), screen_height()};
        test_capture_png(all, name_ + ".failure.png");
        WindowList list = {process_.dwProcessId, {}};
        EnumWindows(list_window, (LPARAM)&list);
        write_file(name_ + ".failure.txt", list.text);
    }
    if (process_.hProcess) {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    // A failed journey leaves the program's debug log beside its server's
    // record (the program folder goes with the journey).
    if (testing::Test::HasFailure())
        CopyFileA((folder_ / "debug.log").c_str(), (name_ + ".debug.log").c_str(), FALSE);
}

bool UserJourney::add_fixture(const std::string &name, const std::string &as)
{
    std::string text = read_file("Z:" CORVANE_SOURCE_DIR "/tests/fixtures/" + name);
    write_file(folder_ / (as.empty() ? name : as), text);
    return !text.empty();
}

HWND UserJourney::start(const std::string &arguments)
{
    std::string line = "\"" + (folder_ / "Corvane.exe") + "\" " + arguments;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    std::vector<char> cmd(line.begin(), line.end());
    cmd.push_back(0);
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.path().c_str(), &si,
                        &process_))
        return nullptr;
    WaitForInputIdle(process_.hProcess, 10000);
    main_ = wait_window("New Deal Window", nullptr, 30000);
    return main_;
}

HWND UserJourney::refresh_main(DWORD ms)
{
    HWND found = nullptr;
    wait_until([&] {
        found = wait_window("New Deal Window", nullptr, 0);
        return found != nullptr;
    }, ms);
    if (found)
        main_ = found;
    return found;
}

HWND UserJourney::wait_window(const char *cls, const char *title, DWORD ms) const
{
    TopWindowSearch s = {process_.dwProcessId, cls, title, nullptr};
    wait_until([&] {
        EnumWindows(find_top_window, (LPARAM)&s);
        return s.found != nullptr || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
    }, ms);
    return s.found;
}

std::string UserJourney::ended() const
{
    DWORD code = STILL_ACTIVE;
    if (!process_.hProcess || WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process_.hProcess, &code))
        return "";
    char text[64];
    snprintf(text, sizeof text, " (Corvane.exe ended, exit code 0x%lx)", (unsigned long)code);
    return text;
}

std::string UserJourney::windows() const
{
    struct Listing {
        DWORD pid;
        std::string text;
    } listing = {process_.dwProcessId, ""};
    EnumWindows(
        [](HWND w, LPARAM param) CALLBACK -> BOOL {
            Listing *l = reinterpret_cast<Listing *>(param);
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            if (pid == l->pid)
                l->text += describe(w) + (IsWindowVisible(w) ? " shown; " : " hidden; ");
            return TRUE;
        },
        (LPARAM)&listing);
    return listing.text.empty() ? "none" : listing.text;
}

DWORD UserJourney::close()
{
    if (!process_.hProcess)
        return 999;
    // A user whose Alt+F4 went nowhere (the window not yet in front, a key
    // lost on a busy machine) presses it again.
    for (int attempt = 0; attempt < 3; attempt++) {
        if (main_ && IsWindow(main_)) {
            // A click on the caption brings the window in front, as a user
            // does before Alt+F4.
            RECT r;
            GetWindowRect(main_, &r);
            POINT caption = {(r.left + r.right) / 2, r.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 1};
            if (caption.y >= 0) {
                move_to(caption);
                send_inputs({mouse_input(MOUSEEVENTF_LEFTDOWN), mouse_input(MOUSEEVENTF_LEFTUP)});
                wait_until([&] { return GetForegroundWindow() == main_; }, 3000);
            }
            send_inputs({key_input(VK_MENU, false), key_input(VK_F4, false), key_input(VK_F4, true),
                         key_input(VK_MENU, true)});
        }
        if (WaitForSingleObject(process_.hProcess, 15000) == WAIT_OBJECT_0)
            break;
    }
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0)
        return 999;
    DWORD code = 998;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

std::string UserJourney::screen_name() const
{
    return std::to_string(screen_width()) + "x" + std::to_string(screen_height());
}

testing::AssertionResult UserJourney::reachable(HWND window, POINT screen) const
{
    if (!IsWindow(window))
        return testing::AssertionFailure() << "the target window is gone";
    for (HWND w = window; w; w = container_of(w)) {
        if (!IsWindowVisible(w))
            return testing::AssertionFailure() << describe(w) << " is not visible";
        if (!IsWindowEnabled(w))
            return testing::AssertionFailure() << describe(w) << " is disabled";
    }
    if (screen.x < 0 || screen.y < 0 || screen.x >= screen_width() || screen.y >= screen_height())
        return testing::AssertionFailure() << "the point " << screen.x << "," << screen.y << " of "
                                           << describe(window) << " is outside the " << screen_name()
                                           << " screen";
    HWND there = WindowFromPoint(screen);
    // A group box is a frame the pointer passes through (it answers
    // HTTRANSPARENT to hit-testing, which does not cross processes here):
    // what lies under it in its dialog is what the click reaches.
    char cls[16] = "";
    GetClassNameA(there, cls, sizeof cls);
    RECT target_rect;
    GetWindowRect(window, &target_rect);
    if (lstrcmpiA(cls, "Button") == 0 && (GetWindowLongA(there, GWL_STYLE) & 0x0f) == BS_GROUPBOX &&
        GetParent(there) == GetParent(window) && PtInRect(&target_rect, screen))
        there = window;
    if (!belongs_to(there, window) && !belongs_to(window, there))
        return testing::AssertionFailure() << "at " << screen.x << "," << screen.y << " the screen shows "
                                           << describe(there) << ", not " << describe(window);
    if (there != window && belongs_to(there, window) && !IsWindowEnabled(there))
        return testing::AssertionFailure() << describe(there) << " over the target is disabled";
    return testing::AssertionSuccess();
}

void UserJourney::move_to(POINT screen) const
{
    const int w = screen_width(), h = screen_height();
    INPUT in = mouse_input(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    in.mi.dx = (LONG)(((LONGLONG)screen.x * 65536 + w - 1) / w);
    in.mi.dy = (LONG)(((LONGLONG)screen.y * 65536 + h - 1) / h);
    send_inputs({in});
    wait_until([&] {
        POINT now;
        GetCursorPos(&now);
        return now.x == screen.x && now.y == screen.y;
    }, 2000);
}

testing::AssertionResult UserJourney::rest(HWND window, POINT client)
{
    if (!IsWindow(window) || !IsWindowVisible(window))
        return testing::AssertionFailure() << "the window to rest the pointer on is not shown";
    POINT screen = client;
    ClientToScreen(window, &screen);
    if (screen.x < 0 || screen.y < 0 || screen.x >= screen_width() || screen.y >= screen_height())
        return testing::AssertionFailure() << "the point " << screen.x << "," << screen.y << " is off the screen";
    move_to({screen.x - 1, screen.y});
    move_to(screen);
    return testing::AssertionSuccess();
}

testing::AssertionResult UserJourney::hover(HWND window, POINT client)
{
    POINT screen = client;
    ClientToScreen(window, &screen);
    testing::AssertionResult ok = reachable(window, screen);
    if (!ok)
        return ok;
    // The pointer comes in from one pixel away, as a hand moves it.
    move_to({screen.x - 1, screen.y});
    move_to(screen);
    return testing::AssertionSuccess();
}

testing::AssertionResult UserJourney::click(HWND window, POINT client)
{
    testing::AssertionResult ok = hover(window, client);
    if (!ok)
        return ok;
    send_inputs({mouse_input(MOUSEEVENTF_LEFTDOWN), mouse_input(MOUSEEVENTF_LEFTUP)});
    // The click is in the program's queue; give it the chance to run it.
    WaitForInputIdle(process_.hProcess, 2000);
    return testing::AssertionSuccess();
}

testing::AssertionResult UserJourney::click_control(HWND control)
{
    RECT r;
    if (!GetClientRect(control, &r))
        return testing::AssertionFailure() << "no such control";
    return click(control, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void UserJourney::use_loopback_service(int port)
{
    write_file(folder_ / "vrxver.ini",
               "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" + std::to_string(port) + "\r\n");
    CreateDirectoryA((folder_ / "db").c_str(), nullptr); // no record cache
}

testing::AssertionResult UserJourney::fill_field(HWND edit, const std::string &text, bool check)
{
    testing::AssertionResult ok = testing::AssertionSuccess();
    for (int attempt = 0; attempt < (check ? 3 : 1); attempt++) {
        ok = click_control(edit);
        if (ok)
            ok = key(VK_HOME);
        if (ok)
            ok = key(VK_END, true);
        if (ok)
            ok = type(text);
        if (!ok || !check)
            return ok;
        if (wait_until([&] { return journey_window_text(edit) == text; }, 5000))
            return ok;
    }
    return testing::AssertionFailure() << "the field holds \"" << journey_window_text(edit) << "\", not \"" << text
                                       << "\"";
}

testing::AssertionResult UserJourney::log_in(const std::string &name, const std::string &password,
                                             const char *before_press)
{
    HWND login = wait_window("#32770", "Log in to Corvane", 20000);
    if (!login)
        return testing::AssertionFailure() << "no LOGIN dialog";
    HWND name_box = dialog_control(login, 1135, nullptr, nullptr);
    HWND password_box = dialog_control(login, 1128, nullptr, nullptr);
    HWND press = dialog_control(login, 0, "Button", "Log in");
    if (!name_box || !password_box || !press)
        return testing::AssertionFailure() << "the LOGIN dialog's fields";
    testing::AssertionResult step = fill_field(name_box, name, false);
    if (step)
        step = fill_field(password_box, password, false);
    if (!step)
        return step;
    if (before_press && !save(before_press))
        ADD_FAILURE() << "no picture of the LOGIN dialog"; // the login goes on
    // Under Wine on a loaded machine the dialog can lose the activation for
    // a moment (the focus then goes back to the name box): a press or the
    // keys typed then are lost. The user sees the dialog still there, or
    // its "enter your name / password" box, answers it, fills the fields
    // again and presses again. A press that was taken closes the dialog.
    for (int attempt = 0; attempt < 3; attempt++) {
        step = click_control(press);
        if (!step)
            return step;
        HWND box = nullptr;
        const bool taken = wait_until(
            [&] {
                if (!IsWindow(login) || !IsWindowVisible(login))
                    return true;
                for (HWND w = GetWindow(login, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT))
                    if (w != login && GetWindow(w, GW_OWNER) == login && IsWindowVisible(w)) {
                        box = w;
                        return true;
                    }
                return false;
            },
            10000);
        if (taken && !box)
            return testing::AssertionSuccess();
        if (box) {
            if (HWND ok = dialog_control(box, IDOK, nullptr, nullptr))
                click_control(ok);
            wait_until([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 10000);
            wait_until([&] { return IsWindowEnabled(login) != 0; }, 10000);
        }
        step = fill_field(name_box, name, false);
        if (step)
            step = fill_field(password_box, password, false);
        if (!step)
            return step;
    }
    return testing::AssertionFailure() << "the LOGIN dialog's press was not taken";
}

HWND UserJourney::toolbar_with(int command) const
{
    for (HWND w = FindWindowExA(main_, nullptr, TOOLBARCLASSNAMEA, nullptr); w;
         w = FindWindowExA(main_, w, TOOLBARCLASSNAMEA, nullptr))
        if (IsWindowVisible(w) && SendMessageA(w, TB_COMMANDTOINDEX, (WPARAM)command, 0) >= 0 &&
            !SendMessageA(w, TB_ISBUTTONHIDDEN, (WPARAM)command, 0))
            return w;
    return nullptr;
}

bool UserJourney::toolbar_enabled(int command) const
{
    HWND bar = toolbar_with(command);
    return bar && SendMessageA(bar, TB_ISBUTTONENABLED, (WPARAM)command, 0) != 0;
}

RECT UserJourney::toolbar_button_rect(HWND bar, int command) const
{
    RECT r = {};
    const LRESULT index = SendMessageA(bar, TB_COMMANDTOINDEX, (WPARAM)command, 0);
    if (index < 0)
        return r;
    // The toolbar writes the rectangle into its own process's memory: a
    // block there, read back.
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid());
    if (!process)
        return r;
    void *remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    if (remote) {
        if (SendMessageA(bar, TB_GETITEMRECT, (WPARAM)index, (LPARAM)remote)) {
            SIZE_T got = 0;
            if (!ReadProcessMemory(process, remote, &r, sizeof r, &got) || got != sizeof r)
                r = RECT{};
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return r;
}

testing::AssertionResult UserJourney::click_toolbar(int command)
{
    HWND bar = toolbar_with(command);
    if (!bar)
        return testing::AssertionFailure() << "no toolbar shows the button of command " << command;
    if (!SendMessageA(bar, TB_ISBUTTONENABLED, (WPARAM)command, 0))
        return testing::AssertionFailure() << "the toolbar button of command " << command << " is greyed";
    RECT r = toolbar_button_rect(bar, command);
    if (r.right <= r.left)
        return testing::AssertionFailure() << "the toolbar reports no rectangle for command " << command;
    return click(bar, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

testing::AssertionResult UserJourney::bring_forward()
{
    HWND front = GetForegroundWindow();
    DWORD pid = 0;
    GetWindowThreadProcessId(front, &pid);
    if (pid == process_.dwProcessId)
        return testing::AssertionSuccess();
    // A user clicks the window's caption first.
    RECT r;
    GetWindowRect(main_, &r);
    POINT caption = {(r.left + r.right) / 2, r.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 1};
    testing::AssertionResult ok = reachable(main_, caption);
    if (!ok)
        return ok;
    move_to(caption);
    send_inputs({mouse_input(MOUSEEVENTF_LEFTDOWN), mouse_input(MOUSEEVENTF_LEFTUP)});
    if (!wait_until([&] {
            GetWindowThreadProcessId(GetForegroundWindow(), &pid);
            return pid == process_.dwProcessId;
        }, 3000))
        return testing::AssertionFailure() << "the program's window does not come in front";
    return testing::AssertionSuccess();
}

testing::AssertionResult UserJourney::key(WORD vk, bool shift, bool ctrl, bool alt)
{
    testing::AssertionResult ok = bring_forward();
    if (!ok)
        return ok;
    std::vector<INPUT> in;
    if (shift)
        in.push_back(key_input(VK_SHIFT, false));
    if (ctrl)
        in.push_back(key_input(VK_CONTROL, false));
    if (alt)
        in.push_back(key_input(VK_MENU, false));
    in.push_back(key_input(vk, false));
    in.push_back(key_input(vk, true));
    if (alt)
        in.push_back(key_input(VK_MENU, true));
    if (ctrl)
        in.push_back(key_input(VK_CONTROL, true));
    if (shift)
        in.push_back(key_input(VK_SHIFT, true));
    send_inputs(in);
    WaitForInputIdle(process_.hProcess, 2000);
    return testing::AssertionSuccess();
}

testing::AssertionResult UserJourney::type(const std::string &text)
{
    for (char c : text) {
        const SHORT code = VkKeyScanA(c);
        if (code == -1)
            return testing::AssertionFailure() << "no key types '" << c << "'";
        testing::AssertionResult ok = key((WORD)(code & 0xff), (code & 0x100) != 0, (code & 0x200) != 0,
                                          (code & 0x400) != 0);
        if (!ok)
            return ok;
    }
    return testing::AssertionSuccess();
}

TestPixels UserJourney::shot() const
{
    // The program paints in its own process: let it finish what it has
    // queued before the screen is read.
    WaitForInputIdle(process_.hProcess, 2000);
    return test_client_pixels(main_);
}

bool UserJourney::save(const std::string &what) const
{
    std::string folder = screenshot_folder() + "\\journeys";
    CreateDirectoryA(folder.c_str(), nullptr);
    folder += "\\" + screen_name();
    CreateDirectoryA(folder.c_str(), nullptr);
    WaitForInputIdle(process_.hProcess, 2000);
    RECT all = {0, 0, screen_width(), screen_height()};
    return test_capture_png(all, folder + "\\" + name_ + "_" + what + ".png");
}

bool UserJourney::wait_settled(DWORD ms) const
{
    TestPixels last = shot();
    return wait_until([&] {
        // A repaint asked for and not yet made: the picture on the screen
        // is the old one, however still it stands.
        if (GetUpdateRect(main_, nullptr, FALSE))
            return false;
        TestPixels now = shot();
        const bool same = same_picture(now, last);
        last = now;
        return same;
    }, ms);
}

int UserJourney::toolbar_top() const
{
    RECT client = {};
    GetClientRect(main_, &client);
    int top = client.bottom;
    for (HWND w = FindWindowExA(main_, nullptr, TOOLBARCLASSNAMEA, nullptr); w;
         w = FindWindowExA(main_, w, TOOLBARCLASSNAMEA, nullptr)) {
        if (!IsWindowVisible(w))
            continue;
        RECT r;
        GetWindowRect(w, &r);
        POINT corner = {r.left, r.top};
        ScreenToClient(main_, &corner);
        if (corner.y < top)
            top = corner.y;
    }
    return top;
}

std::string UserJourney::caption() const
{
    char text[300] = "";
    GetWindowTextA(main_, text, sizeof text);
    return text;
}

std::string UserJourney::debug_log() const
{
    return read_file(folder_ / "debug.log");
}

bool UserJourney::wait_until(const std::function<bool()> &pred, DWORD ms)
{
    // The bounds the journeys name are what the step takes at most on a
    // quiet machine; a fully loaded one gets three times as long. A step
    // that comes returns at once, so only a failing step waits longer.
    const DWORD bound = ms * 3;
    const DWORD start = GetTickCount();
    for (;;) {
        if (pred())
            return true;
        if (GetTickCount() - start > bound)
            return false;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(50); // the poll interval
    }
}

// The bidding box's cell colours of the default scheme.
const COLORREF kPassGreen = RGB(64, 255, 64);
const COLORREF kBidTeal = RGB(102, 204, 204);
const COLORREF kDoubleRed = RGB(255, 64, 64);

BiddingBoxCells shown_bidding_box(const UserJourney &user)
{
    BiddingBoxCells box;
    const TestPixels p = user.shot();
    auto small = [](std::vector<TestBox> boxes) {
        std::vector<TestBox> kept;
        for (const TestBox &b : boxes)
            if (b.right - b.left < 120)
                kept.push_back(b);
        return kept;
    };
    box.pass = small(test_colour_boxes(p, kPassGreen, 0, 20, 12));
    if (box.pass.empty())
        return box;
    box.doubles = small(test_colour_boxes(p, kDoubleRed, box.pass[0].top - 2, 20, 12));
    for (const TestBox &b : small(test_colour_boxes(p, kBidTeal, box.pass[0].bottom - 2, 16, 12))) {
        // The box's rows only: two rows of cells as tall as Pass under it.
        const int row = box.pass[0].bottom - box.pass[0].top;
        if (b.left < box.pass[0].left - 4 || b.top > box.pass[0].bottom + 2 * row + 8 ||
            b.bottom - b.top > row + 4)
            continue;
        (box.levels.empty() || std::abs(b.top - box.levels[0].top) <= 4 ? box.levels : box.strains).push_back(b);
    }
    return box;
}

std::vector<std::string> problem_cards(const std::string &log)
{
    std::vector<std::string> cards;
    const std::string head = "Problem card ";
    for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
        const size_t colon = log.find(": ", at);
        if (colon == std::string::npos || colon + 6 > log.size())
            break;
        const size_t number = (size_t)atoi(log.c_str() + at + head.size());
        if (number < 1 || number > cards.size() + 1)
            continue;
        cards.resize(number - 1); // a card taken back is played anew
        cards.push_back(log.substr(colon + 2, 4));
    }
    return cards;
}

int count_colour(const TestPixels &p, RECT r, COLORREF c)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            n += p.at(x, y) == c;
    return n;
}

int count_other_than(const TestPixels &p, RECT r, COLORREF c)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++) {
            const COLORREF got = p.at(x, y);
            n += got != c && got != CLR_INVALID;
        }
    return n;
}

int table_bottom_edge(const TestPixels &p, int below)
{
    // The first row from a third of the way down that is black across most
    // of the width: the board box lies above, name blocks and hands are
    // narrower, the panel's own frame lies below.
    for (int y = below / 3; y < below; y++) {
        int black = 0;
        for (int x = 0; x < p.width(); x += 2)
            black += p.at(x, y) == RGB(0, 0, 0);
        if (black * 2 * 10 >= p.width() * 9)
            return y;
    }
    return -1;
}

bool settled_box(const UserJourney &user, COLORREF c, POINT *at, DWORD ms)
{
    const bool found = UserJourney::wait_until(
        [&] {
            if (!inside_first_box(user.shot(), c, at))
                return false;
            user.wait_settled(1000);
            return inside_first_box(user.shot(), c, at);
        },
        ms);
    if (!found)
        user.save("no_box_in_its_colour");
    return found;
}

std::string journey_window_text(HWND window)
{
    char text[2048] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

std::string journey_box_text(HWND box)
{
    std::string all;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[32] = "";
        GetClassNameA(c, cls, sizeof cls);
        if (!lstrcmpiA(cls, "Static"))
            all += journey_window_text(c);
    }
    return all;
}

testing::AssertionResult journey_open_from_login(UserJourney &user, const std::string &path)
{
    HWND login = user.wait_window("#32770", "Log in to Corvane", 20000);
    if (!login)
        return testing::AssertionFailure() << "no LOGIN dialog";
    HWND open = dialog_control(login, 0, "Button", "Open");
    if (!open)
        return testing::AssertionFailure() << "the LOGIN dialog has no Open button";
    if (!user.click_control(open))
        return testing::AssertionFailure() << "Open could not be clicked";
    if (!user.wait_window("#32770", "Open", 10000))
        return testing::AssertionFailure() << "Open brought no file dialog";
    // The file name box has the keyboard: the name, then Enter.
    if (!user.type(path) || !user.key(VK_RETURN))
        return testing::AssertionFailure() << "the name could not be typed";
    return testing::AssertionSuccess();
}

std::string journey_answer_box(UserJourney &user)
{
    HWND box = user.wait_window("#32770", "Message", 20000);
    if (!box)
        return "(no message box)";
    const std::string text = journey_box_text(box);
    // Its owner, asked while the box still exists: a destroyed box has none.
    HWND owner = GetWindow(box, GW_OWNER);
    HWND ok = dialog_control(box, IDOK, nullptr, nullptr);
    // A click the loaded machine lost leaves the box up: the user clicks
    // OK again.
    for (int attempt = 0; ok && attempt < 3 && IsWindow(box) && IsWindowVisible(box); attempt++) {
        user.click_control(ok);
        UserJourney::wait_until([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 5000);
    }
    // The window under it takes clicks again once the box has gone.
    UserJourney::wait_until([&] { return !owner || IsWindowEnabled(owner); }, 10000);
    return text;
}
