// The program's dialogs in the real Corvane.exe, driven with the user's own
// mouse (SendInput): each is owned by the main window and centred on it, a
// click anywhere leaves it above the table, and the LOGIN dialog's Open
// leads to the file dialog through which a deal is opened.
#include <gtest/gtest.h>

#include "tests/app/corvane_exe.h"

namespace {

// A left click at a point of the screen, as the mouse gives it.
void user_click(POINT screen)
{
    const int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT in[3] = {};
    const DWORD flags[3] = {MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 3; i++) {
        in[i].type = INPUT_MOUSE;
        in[i].mi.dx = MulDiv(screen.x, 65535, w);
        in[i].mi.dy = MulDiv(screen.y, 65535, h);
        in[i].mi.dwFlags = flags[i] | MOUSEEVENTF_ABSOLUTE;
    }
    SendInput(3, in, sizeof(INPUT));
}

POINT centre_of(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Whether a stands above b in the order of the top-level windows.
bool above(HWND a, HWND b)
{
    for (HWND w = GetWindow(b, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
        if (w == a)
            return true;
    return false;
}

// "" when the dialog is owned by main and centred on it (within two pixels;
// where the centred place leaves the work area, inside it at its edge).
std::string placement_faults(HWND dialog, HWND main)
{
    std::string faults;
    if (GetWindow(dialog, GW_OWNER) != main)
        faults += "not owned by the main window; ";
    RECT m = {}, d = {}, work = {};
    GetWindowRect(main, &m);
    GetWindowRect(dialog, &d);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const LONG w = d.right - d.left, h = d.bottom - d.top;
    LONG x = (m.left + m.right) / 2 - w / 2, y = (m.top + m.bottom) / 2 - h / 2;
    x = x + w > work.right ? work.right - w : x;
    y = y + h > work.bottom ? work.bottom - h : y;
    x = x < work.left ? work.left : x;
    y = y < work.top ? work.top : y;
    if (labs(d.left - x) > 2 || labs(d.top - y) > 2) {
        char line[160];
        snprintf(line, sizeof line, "at %ld,%ld, not centred on the main window (%ld,%ld-%ld,%ld) at %ld,%ld; ",
                 (long)d.left, (long)d.top, (long)m.left, (long)m.top, (long)m.right, (long)m.bottom,
                 (long)x, (long)y);
        faults += line;
    }
    return faults;
}

// Polls (every 50 ms, 5 s at most) until the check box's tick is not was.
bool wait_toggled(HWND box, LRESULT was)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(50))
        if (SendMessageA(box, BM_GETCHECK, 0, 0) != was)
            return true;
    return false;
}

// A point of the main window's client area that the dialog does not cover.
POINT table_point_beside(HWND main, HWND dialog)
{
    RECT m = {}, d = {};
    GetWindowRect(main, &m);
    GetWindowRect(dialog, &d);
    POINT p = {m.left + 40, m.top + 150};
    if (p.x >= d.left && p.x < d.right && p.y >= d.top && p.y < d.bottom)
        p = {m.right - 40, m.top + 150};
    return p;
}

// The click on the table then the click on the dialog's check box: the
// box's tick changing says both were taken, and the dialog must still be on top.
std::string clicks_keep_dialog_above(HWND dialog, HWND main, int check_box)
{
    HWND box = GetDlgItem(dialog, check_box);
    if (!box)
        return "no check box";
    // Where the windows stand once they hold still: the dialog is placed on
    // the table after the table has taken its size, and a click aimed by an
    // earlier place may land on the dialog's own buttons.
    RECT last_main = {}, last_dialog = {};
    for (DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(100)) {
        RECT m = {}, d = {};
        GetWindowRect(main, &m);
        GetWindowRect(dialog, &d);
        if (EqualRect(&m, &last_main) && EqualRect(&d, &last_dialog))
            break;
        last_main = m;
        last_dialog = d;
    }
    // The table is clicked once; then the box, which a window just shown or
    // a busy machine may not take at the first click: up to three clicks,
    // each after the one before has been looked for. A dialog the table
    // covered would never take them.
    user_click(table_point_beside(main, dialog));
    bool toggled = false;
    for (int attempt = 0; attempt < 3 && !toggled; attempt++) {
        const LRESULT was = SendMessageA(box, BM_GETCHECK, 0, 0);
        RECT b = {};
        GetWindowRect(box, &b);
        user_click({b.left + 6, (b.top + b.bottom) / 2});
        toggled = wait_toggled(box, was);
    }
    if (!toggled) {
        RECT b = {};
        GetWindowRect(box, &b);
        HWND at = WindowFromPoint({b.left + 6, (b.top + b.bottom) / 2});
        char cls[64] = "", text[64] = "";
        GetClassNameA(at, cls, sizeof cls);
        GetWindowTextA(at, text, sizeof text);
        POINT cursor = {};
        GetCursorPos(&cursor);
        char where[256];
        snprintf(where, sizeof where, " (at the box: %s \"%s\"; the pointer at %ld,%ld; the box at %ld,%ld)", cls,
                 text, (long)cursor.x, (long)cursor.y, (long)b.left, (long)b.top);
        return std::string("the click on the dialog's check box did not reach it (the table covers it)") + where;
    }
    return above(dialog, main) ? "" : "the main window stands above the dialog";
}

BOOL CALLBACK first_visible_edit(HWND child, LPARAM out)
{
    char cls[16] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Edit") != 0 || !IsWindowVisible(child))
        return TRUE;
    *reinterpret_cast<HWND *>(out) = child;
    return FALSE;
}

// The file name field of the file dialog: the first edit control in it.
HWND file_name_edit(HWND files)
{
    HWND found = nullptr;
    EnumChildWindows(files, first_visible_edit, reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

// Faults: the LOGIN dialog without an owner (a click on the table puts the
// table over it and the dialog is lost behind), or centred on the screen
// instead of the table; its Open not reaching the file dialog, so that a
// program started without a file can never open one.
TEST_F(CorvaneExe, LoginDialogStandsOnTheTableAndItsOpenOpensAFile)
{
    ASSERT_TRUE(copy_fixture("sample.lin"));
    ScreenLock screen_lock;
    HWND main = start("");
    ASSERT_NE(nullptr, main);
    HWND login = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770", nullptr, 300);
    ASSERT_NE(nullptr, login) << "no LOGIN dialog";
    EXPECT_EQ("", placement_faults(login, main));
    EXPECT_EQ("", clicks_keep_dialog_above(login, main, 1132)); // "Remember password"

    HWND open = GetDlgItem(login, 1382);
    ASSERT_NE(nullptr, open);
    user_click(centre_of(open));
    HWND files = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770",
                                         "Open Bridge Movie", 100);
    ASSERT_NE(nullptr, files) << "Open brought no file dialog";
    EXPECT_EQ(main, GetWindow(files, GW_OWNER));
    // The user names the deal and confirms: the table opens it.
    HWND edit = file_name_edit(files);
    ASSERT_NE(nullptr, edit);
    SendMessageA(edit, WM_SETTEXT, 0, (LPARAM)(folder_ / "sample.lin").c_str());
    PostMessageA(files, WM_COMMAND, IDOK, 0);
    std::string log;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(50)) {
        log = read_file(folder_ / "debug.log");
        if (log.find("Movie ") != std::string::npos && log.find("sample.lin: 1 boards") != std::string::npos)
            break;
    }
    EXPECT_NE(std::string::npos, log.find("sample.lin: 1 boards")) << log;
    EXPECT_EQ(0u, close_and_wait(main));
}

// Faults: the OPTIONS dialog standing at the table's corner instead of its
// middle; a message box centred on the screen rather than on the table it
// speaks for, or left behind the table by a click.
TEST_F(CorvaneExe, OptionsAndMessageBoxesStandOnTheTable)
{
    std::string text;
    ScreenLock screen_lock;
    HWND main = start("");
    ASSERT_NE(nullptr, main);
    HWND login = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770", nullptr, 300);
    ASSERT_NE(nullptr, login);
    // Cancel: the program ends. Open: offline at the table, where the
    // options are reached from the toolbar; the file dialog is left. The
    // user clicks once the dialog stands in front, as a user sees it; a
    // click that another test's window took is made again.
    HWND files = nullptr;
    for (int attempt = 0; attempt < 3 && !files; attempt++) {
        for (DWORD start = GetTickCount(); GetForegroundWindow() != login && GetTickCount() - start < 5000;) {
            SetForegroundWindow(login);
            Sleep(50);
        }
        user_click(centre_of(GetDlgItem(login, 1382)));
        files = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770", "Open Bridge Movie", 100);
    }
    ASSERT_NE(nullptr, files);
    HWND edit = file_name_edit(files);
    ASSERT_NE(nullptr, edit);
    // A deal file that does not exist: the file dialog refuses it itself,
    // so the name is one that exists but is no deal: the program's box.
    write_file(folder_ / "nodeal.lin", "xx|nothing|");
    SendMessageA(edit, WM_SETTEXT, 0, (LPARAM)(folder_ / "nodeal.lin").c_str());
    PostMessageA(files, WM_COMMAND, IDOK, 0);
    // The file dialog goes first; the box that follows is the program's.
    for (DWORD start = GetTickCount(); IsWindow(files) && IsWindowVisible(files) && GetTickCount() - start < 10000;)
        Sleep(50);
    HWND box = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770", nullptr, 100);
    ASSERT_NE(nullptr, box) << "no message box for a file with no deal";
    EnumChildWindows(box, collect_static_text, reinterpret_cast<LPARAM>(&text));
    EXPECT_NE(std::string::npos, text.find("nodeal.lin")) << text;
    EXPECT_EQ("", placement_faults(box, main)) << text;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    for (DWORD start = GetTickCount(); IsWindow(box) && GetTickCount() - start < 5000;)
        Sleep(50);

    PostMessageA(main, WM_COMMAND, 1142, 0);
    HWND options = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770", "Options", 100);
    ASSERT_NE(nullptr, options) << "no OPTIONS dialog";
    EXPECT_EQ("", placement_faults(options, main));
    EXPECT_EQ("", clicks_keep_dialog_above(options, main, 1046)); // "Sound"
    PostMessageA(options, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(0u, close_and_wait(main));
}

// A deal file whose deal cannot be dealt: the user is told, in the
// program's box, which file and what is wrong, and the table shows none of
// its cards. Faults: a file cut inside md showing short hands; hands too
// long or cut short shown, or refused without a word.
TEST_F(CorvaneExe, AnImpossibleDealIsRefusedNamingItsFile)
{
    remember_narrow_user();
    const std::string south = "SAK74HA5DKQJ3C862", west = "SQT8HKJ973D95CQT4",
                      north = "SJ652HQ84DAT7CAK5", east = "S93HT62D8642CJ973";
    struct Case {
        const char *file;
        std::string text, fault;
    } cases[] = {
        {"long.lin", "pn|A,B,C,D|md|1" + south + "," + west + "S93," + north + "," + east.substr(3) +
                         "|rh||ah|Board 1|sv|o|pg||mb|1N|pg||",
         "West holds 15 cards"},
        {"twice.lin", "md|1" + south + "," + west + ",SA" + north.substr(1) + "," + east + "|pg||",
         "the spade ace is dealt twice"},
        {"short.lin", "md|4" + south + "," + west + "," + north.substr(0, 15) + "," + east.substr(0, 15) + "|pg||",
         "North holds 11 cards"},
        {"cut.lin", "pn|A,B,C,D|md|1" + south + "," + west + "," + north.substr(0, 9), "deal 1 is cut short"},
    };
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels felt = art.picture("FELT"), deck = art.picture("DECK2");
    ASSERT_LT(0, felt.width());
    ASSERT_EQ(956, deck.width());
    // The first file on the command line, the others by File > Open in the
    // same program.
    ScreenLock screen_lock;
    HWND main = nullptr;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        write_file(folder_ / c.file, c.text);
        std::string box;
        if (!main) {
            main = start_through_box(c.file, &box);
            ASSERT_NE(nullptr, main) << "no message box";
        } else {
            PostMessageA(main, WM_COMMAND, 1025, 0);
            HWND files = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770",
                                                 "Open Bridge Movie", 100);
            ASSERT_NE(nullptr, files);
            HWND edit = file_name_edit(files);
            ASSERT_NE(nullptr, edit);
            SendMessageA(edit, WM_SETTEXT, 0, (LPARAM)(folder_ / c.file).c_str());
            PostMessageA(files, WM_COMMAND, IDOK, 0);
            for (DWORD start = GetTickCount(); IsWindow(files) && GetTickCount() - start < 5000;)
                Sleep(20);
            HWND shown = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770", nullptr, 100);
            ASSERT_NE(nullptr, shown) << "no message box";
            EnumChildWindows(shown, collect_static_text, reinterpret_cast<LPARAM>(&box));
            PostMessageA(shown, WM_COMMAND, IDOK, 0);
            for (DWORD start = GetTickCount(); IsWindow(shown) && GetTickCount() - start < 5000;)
                Sleep(20);
        }
        EXPECT_NE(std::string::npos, box.find(c.file)) << box;
        EXPECT_NE(std::string::npos, box.find("impossible deal")) << box;
        EXPECT_NE(std::string::npos, box.find(c.fault)) << box;
        // The table is painted (the felt where the hands stand) and neither
        // South's heart ace nor West's heart king is on it.
        EXPECT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                      std::string faults = felt_faults(shot, felt, {{5, 140}, {160, 300}, {420, 300}});
                      for (POINT card : {POINT{2, 14}, POINT{2, 13}})
                          if (!find_cards(shot, deck, card.x, card.y).empty())
                              faults += "a card of the deal is shown; ";
                      return faults;
                  }));
    }
    EXPECT_EQ(0u, close_and_wait(main));
}

namespace {

// A key pressed and released on the keyboard.
void user_key(WORD key)
{
    INPUT in[2] = {};
    for (INPUT &i : in) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = key;
    }
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

// Presses the key in the window until check finds nothing wrong: the window
// is brought to the front first (tests beside this one may take the
// keyboard), and a press that went elsewhere is made again, four times at
// most. Each press may step once more; the checks allow for that.
template <class Check>
std::string press_until(HWND window, WORD key, Check check)
{
    std::string faults = "no key pressed";
    for (int attempt = 0; attempt < 4 && !faults.empty(); attempt++) {
        SetForegroundWindow(window);
        for (DWORD start = GetTickCount(); GetForegroundWindow() != window && GetTickCount() - start < 2000;)
            Sleep(20);
        user_key(key);
        faults = wait_until_shown(window, check, 3000);
    }
    return faults;
}

// Where the card's strip shows in a hand (exactly one place), or {-1, -1}.
POINT card_in_hand(const TestPixels &shot, const TestPixels &deck, int suit, int rank)
{
    std::vector<POINT> at = find_cards(shot, deck, suit, rank);
    return at.size() == 1 ? at[0] : POINT{-1, -1};
}

} // namespace

// A team match as the writers emit it: the header (vg, rs, pn) on a page of
// its own, then each board and room after its qx. Faults: the match opening
// on its empty header page with every step greyed, so that no board can be
// seen; a step from the header page not entering the first board.
TEST_F(CorvaneExe, ATeamMatchOpensOnItsFirstBoardAndSteps)
{
    remember_narrow_user();
    const std::string b1 = "SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973";
    const std::string b2 = "S93HT62D8642CJ973,SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5";
    write_file(folder_ / "match.lin",
               "vg|Practice Final,Set 1,I,1,2,Lions,0,Tigers,0|\r\nrs|3NN=,3NN-1,4SW=,4SW=|\r\n"
               "pn|ann,bea,cal,dot,eve,fay,gus,hal|pg||\r\n"
               "qx|o1|md|3" + b1 + "|sv|o|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||\r\n"
               "pc|D2|pc|D3|pc|D5|pc|DA|pg||\r\n"
               "qx|c1|md|3" + b1 + "|sv|o|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||\r\n"
               "qx|o2|md|4" + b2 + "|sv|n|mb|p|mb|p|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\n"
               "qx|c2|md|4" + b2 + "|sv|n|mb|p|mb|p|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\n");
    ScreenLock screen_lock;
    HWND main = start("match.lin");
    ASSERT_NE(nullptr, main);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");
    ASSERT_EQ(956, deck.width());
    HWND bar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);
    ASSERT_NE(nullptr, bar);

    // Board 1 of the open room: South's heart ace and North's diamond ace
    // in their hands, the step forward offered.
    POINT ace = {-1, -1};
    EXPECT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                  ace = card_in_hand(shot, deck, 3, 14);
                  if (card_in_hand(shot, deck, 2, 14).x < 0 || ace.x < 0)
                      return "the hands of board 1 are not shown";
                  return "";
              }));
    EXPECT_TRUE(capture_png(main, screenshot_folder() + "\\match_open.png"));
    EXPECT_EQ(TBSTATE_ENABLED, SendMessageA(bar, TB_GETSTATE, 1064, 0) & TBSTATE_ENABLED);

    // Right steps to the first trick: North's diamond ace leaves the hand.
    EXPECT_EQ("", press_until(main, VK_RIGHT, [&](const TestPixels &shot) {
                  for (POINT p : find_cards(shot, deck, 3, 14))
                      if (p.x == ace.x && p.y == ace.y)
                          return "the diamond ace is still in North's hand";
                  return "";
              }));
    EXPECT_TRUE(capture_png(main, screenshot_folder() + "\\match_stepped.png"));

    // The start of the file is the header page again; a step from it goes
    // into board 1.
    PostMessageA(main, WM_COMMAND, 1143, 0);
    EXPECT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                  return card_in_hand(shot, deck, 2, 14).x < 0 ? "" : "hands shown on the header page";
              }));
    EXPECT_TRUE(capture_png(main, screenshot_folder() + "\\match_header.png"));
    EXPECT_EQ(TBSTATE_ENABLED, SendMessageA(bar, TB_GETSTATE, 1064, 0) & TBSTATE_ENABLED);
    EXPECT_EQ("", press_until(main, VK_RIGHT, [&](const TestPixels &shot) {
                  return card_in_hand(shot, deck, 2, 14).x >= 0 ? "" : "the step did not enter board 1";
              }));
    EXPECT_EQ(0u, close_and_wait(main));
}

namespace {

// Where a toolbar button stands on the screen: its rectangle as the toolbar
// of the other process reports it (read through memory of that process), or
// an empty rectangle when the button is not on the toolbar or is hidden.
RECT toolbar_button_on_screen(HANDLE process, HWND bar, int command)
{
    RECT screen = {0, 0, 0, 0};
    const LRESULT index = SendMessageA(bar, TB_COMMANDTOINDEX, (WPARAM)command, 0);
    if (index < 0 || (SendMessageA(bar, TB_GETSTATE, (WPARAM)command, 0) & TBSTATE_HIDDEN))
        return screen;
    void *remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    if (!remote)
        return screen;
    RECT r = {0, 0, 0, 0};
    SIZE_T read = 0;
    if (SendMessageA(bar, TB_GETITEMRECT, (WPARAM)index, (LPARAM)remote) &&
        ReadProcessMemory(process, remote, &r, sizeof r, &read) && read == sizeof r) {
        MapWindowPoints(bar, nullptr, reinterpret_cast<POINT *>(&r), 2);
        screen = r;
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return screen;
}

bool button_enabled(HWND bar, int command)
{
    const LRESULT state = SendMessageA(bar, TB_GETSTATE, (WPARAM)command, 0);
    return state != -1 && (state & TBSTATE_ENABLED) && !(state & TBSTATE_HIDDEN);
}

} // namespace

// A team match opened from disk is seen board by board and room by room
// with the toolbar's match buttons, pressed with the mouse. Catches: the
// room button missing from the toolbar and the board buttons left greyed
// after the match opened, so that the closed room and every board after
// the first could never be seen; a board or room button that does not show
// its board (the hands of the other board or the other room's first stop);
// the board buttons not greyed at the match's first and last board.
TEST_F(CorvaneExe, ATeamMatchGoesToTheOtherRoomAndBoardByTheToolbar)
{
    remember_narrow_user();
    const std::string b1 = "SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973";
    const std::string b2 = "S93HT62D8642CJ973,SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5";
    // The closed room's first stop comes after East's club jack was led;
    // the open room's before any card. On board 2 the heart ace is West's.
    write_file(folder_ / "match.lin",
               "vg|Practice Final,Set 1,I,1,2,Lions,0,Tigers,0|\r\nrs|3NN=,3NN-1,4SW=,4SW=|\r\n"
               "pn|ann,bea,cal,dot,eve,fay,gus,hal|pg||\r\n"
               "qx|o1|md|3" + b1 + "|sv|o|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||\r\n"
               "pc|D2|pc|D3|pc|D5|pc|DA|pg||\r\n"
               "qx|c1|md|3" + b1 + "|sv|o|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pc|CJ|pg||\r\n"
               "qx|o2|md|4" + b2 + "|sv|n|mb|p|mb|p|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\n"
               "qx|c2|md|4" + b2 + "|sv|n|mb|p|mb|p|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\n");
    ScreenLock screen_lock;
    HWND main = start("match.lin");
    ASSERT_NE(nullptr, main);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");
    ASSERT_EQ(956, deck.width());
    HWND bar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);
    ASSERT_NE(nullptr, bar);
    const int switch_room = 1043, next_board = 1044, previous_board = 1140;
    // Other tests' windows may stand over the toolbar: the click is made
    // once the button is the window under the point (five seconds at most).
    auto press = [&](int command) {
        const RECT r = toolbar_button_on_screen(process_.hProcess, bar, command);
        if (r.right <= r.left)
            return false;
        const POINT at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        for (DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(50)) {
            SetWindowPos(main, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
            SetForegroundWindow(main);
            if (WindowFromPoint(at) == bar)
                break;
        }
        user_click(at);
        return true;
    };
    // The board buttons are greyed past the ends, so a second press after
    // a lost one cannot go a board too far: up to three presses, each
    // given 20 seconds to show its board.
    auto press_until_shown = [&](int command, auto check) {
        std::string faults = "the button is not on the toolbar";
        for (int attempt = 0; attempt < 3; attempt++) {
            if (!press(command))
                return faults;
            faults = wait_until_shown(main, check, 20000);
            if (faults.empty())
                break;
        }
        return faults;
    };

    // Board 1 of the open room, before the lead: the heart ace in South's
    // hand, East's club jack in East's.
    POINT ace = {-1, -1}, jack = {-1, -1};
    ASSERT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                  ace = card_in_hand(shot, deck, 2, 14);
                  jack = card_in_hand(shot, deck, 4, 11);
                  return ace.x < 0 || jack.x < 0 ? "the hands of board 1 are not shown" : "";
              }));
    EXPECT_TRUE(button_enabled(bar, switch_room)) << "the room button is not offered";
    EXPECT_TRUE(button_enabled(bar, next_board)) << "the next board is not offered on board 1 of 2";
    EXPECT_FALSE(button_enabled(bar, previous_board)) << "a board before the first is offered";

    // The closed room of board 1: the same hands, the club jack led.
    ASSERT_TRUE(press(switch_room)) << "the room button is not on the toolbar";
    EXPECT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                  POINT now = card_in_hand(shot, deck, 2, 14);
                  if (now.x != ace.x || now.y != ace.y)
                      return "the hands of board 1 are not shown";
                  for (POINT p : find_cards(shot, deck, 4, 11))
                      if (p.x == jack.x && p.y == jack.y)
                          return "the closed room's lead is not shown";
                  return "";
              }));
    EXPECT_TRUE(capture_png(main, screenshot_folder() + "\\match_closed_room.png"));

    // Board 2 (of the closed room): the heart ace in West's hand, left of
    // and above where South held it; the next board greyed at the last.
    EXPECT_EQ("", press_until_shown(next_board, [&](const TestPixels &shot) -> std::string {
                  POINT now = card_in_hand(shot, deck, 2, 14);
                  return now.x >= 0 && now.x < ace.x && now.y < ace.y ? "" : "board 2's hands are not shown";
              }));
    EXPECT_TRUE(capture_png(main, screenshot_folder() + "\\match_board_2.png"));
    EXPECT_FALSE(button_enabled(bar, next_board)) << "a board after the last is offered";
    EXPECT_TRUE(button_enabled(bar, previous_board)) << "the board before is not offered";

    // Back to board 1, and to its open room: the jack in East's hand again.
    EXPECT_EQ("", press_until_shown(previous_board, [&](const TestPixels &shot) -> std::string {
                  POINT now = card_in_hand(shot, deck, 2, 14);
                  return now.x == ace.x && now.y == ace.y ? "" : "board 1's hands are not shown again";
              }));
    EXPECT_FALSE(button_enabled(bar, previous_board)) << "a board before the first is offered";
    ASSERT_TRUE(press(switch_room));
    EXPECT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                  POINT now = card_in_hand(shot, deck, 4, 11);
                  return now.x == jack.x && now.y == jack.y ? "" : "the open room's hands before the lead are not shown";
              }));
    EXPECT_EQ(0u, close_and_wait(main));
}

namespace {

// The bidding box as it shows on the screen: its Pass cell (the pass green)
// and, from it, the cell size of the box's grid: Pass is two cells wide with
// Double beside it; the levels offered stand in the row under them from the
// lowest at the left, the strains of a chosen level in the row under those
// (clubs at the left, notrump at the right).
struct ShownBox {
    RECT pass = {0, 0, 0, 0};
    int w = 0, h = 0;
    bool found() const { return w > 0; }
    POINT level_cell(int index) const // 0 for the lowest level offered
    {
        return {pass.left + index * w + w / 2 - 1, pass.top + h + h / 2 - 1};
    }
    POINT strain_cell(int strain) const // 0 notrump .. 4 clubs, clubs leftmost
    {
        return {pass.left + (4 - strain) * w + w / 2 - 1, pass.top + 2 * h + h / 2 - 1};
    }
};

ShownBox shown_box(const TestPixels &shot)
{
    const COLORREF pass_green = RGB(64, 255, 64);
    ShownBox box;
    RECT &r = box.pass;
    r = {shot.width(), shot.height(), -1, -1};
    for (int y = 0; y < shot.height(); y++)
        for (int x = 0; x < shot.width(); x++)
            if (shot.at(x, y) == pass_green) {
                r.left = x < r.left ? x : r.left;
                r.top = y < r.top ? y : r.top;
                r.right = x + 1 > r.right ? x + 1 : r.right;
                r.bottom = y + 1 > r.bottom ? y + 1 : r.bottom;
            }
    if (r.right - r.left > 20 && r.bottom - r.top > 10) {
        box.w = (r.right - r.left + 3) / 2;
        box.h = r.bottom - r.top + 2;
    }
    return box;
}

// Whether the box offers Double: its cell (the double red) stands beside
// Pass, where nothing stands while no double is legal.
bool double_offered(const TestPixels &shot, const ShownBox &box)
{
    const COLORREF double_red = RGB(255, 64, 64);
    int red = 0;
    for (int y = box.pass.top; y < box.pass.bottom; y++)
        for (int x = box.pass.right; x < box.pass.right + 2 * box.w && x < shot.width(); x++)
            red += shot.at(x, y) == double_red;
    return red > 50;
}

} // namespace

// A hand record (a deal without an auction) opened in the viewer is bid by
// the user with the bidding box: South deals, bids 1NT by two clicks, the
// others pass by clicks and the auction ends. Faults: the auction entry
// never restarted for the hand record, so that no bidding box shows and the
// deal cannot be bid; a call clicked but not entered, or the box not asking
// the next seat (Double offered to the wrong side).
TEST_F(CorvaneExe, AHandRecordIsBidWithTheBiddingBox)
{
    // The binary hand record: first byte 201, the marker 128 and two bytes,
    // then the owner (1 South .. 4 East) of every card, suit by suit from
    // the ace down. South S AK74 H A5 D KQJ3 C 862, West S QT8 H KJ973 D 95
    // C QT4, North S J652 H Q84 D AT7 C AK5, East the rest.
    const char *hands[4] = {"SAK74HA5DKQJ3C862", "SQT8HKJ973D95CQT4", "SJ652HQ84DAT7CAK5",
                            "S93HT62D8642CJ973"};
    int owner[5][15] = {};
    for (int seat = 1; seat <= 4; seat++) {
        int suit = 0;
        for (const char *p = hands[seat - 1]; *p; p++) {
            const char *s = strchr(" SHDC", *p);
            if (s && *p != ' ') {
                suit = (int)(s - " SHDC");
                continue;
            }
            const char *r = strchr("  23456789TJQKA", *p);
            owner[suit][r - "  23456789TJQKA"] = seat;
        }
    }
    std::string record = {'\xc9', '\0', '\0', '\x80', '\0', '\0'};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 14; rank >= 2; rank--)
            record += (char)owner[suit][rank];
    write_file(folder_ / "hand.dat", record);

    remember_narrow_user();
    ScreenLock screen_lock;
    HWND main = start("hand.dat");
    ASSERT_NE(nullptr, main);
    // South deals: the box offers no double.
    ShownBox box;
    const std::string opened = wait_until_shown(main, [&](const TestPixels &shot) {
        box = shown_box(shot);
        if (!box.found())
            return "no bidding box";
        return double_offered(shot, box) ? "Double offered to the dealer" : "";
    });
    EXPECT_TRUE(capture_png(main, screenshot_folder() + "\\hand_record_bidding.png"));
    ASSERT_EQ("", opened);
    auto click = [&](POINT client) {
        ClientToScreen(main, &client);
        user_click(client);
    };
    // Rests the pointer on the felt, off the box (a hovered cell turns grey).
    auto rest = [&] {
        POINT p = {5, 5};
        ClientToScreen(main, &p);
        SetCursorPos(p.x, p.y);
    };
    // South's 1NT: level 1, then notrump. West, an opponent, may double it;
    // North, the partner, may not; East may.
    // The strains come in the row under the levels once a level is chosen:
    // the notrump cell is clicked only when it shows (on a busy machine the
    // program may take a while to paint the row).
    const POINT notrump = box.strain_cell(0);
    const COLORREF before_level = test_client_pixels(main).at(notrump.x, notrump.y);
    click(box.level_cell(0));
    rest();
    ASSERT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                  return shot.at(notrump.x, notrump.y) != before_level ? "" : "no strains under the chosen level";
              }, 30000));
    click(notrump);
    rest();
    const bool doubles[3] = {true, false, true};
    for (int pass = 0; pass < 3; pass++) {
        SCOPED_TRACE(pass);
        ShownBox now;
        ASSERT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                      now = shown_box(shot);
                      if (!now.found())
                          return "no bidding box for the next call";
                      return double_offered(shot, now) == doubles[pass] ? "" : "Double wrongly offered or not";
                  }, 30000));
        click({(now.pass.left + now.pass.right) / 2, (now.pass.top + now.pass.bottom) / 2});
        rest();
    }
    // Three passes after 1NT end the auction: the box goes.
    EXPECT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                  return shown_box(shot).found() ? "the bidding box stays after the auction" : "";
              }));
    EXPECT_TRUE(capture_png(main, screenshot_folder() + "\\hand_record_bid.png"));

    // Fault: the bidding practice of the hand record left on, so that the
    // next deal file opened cannot be stepped. The sample movie opened by
    // File > Open steps forward from its first stop.
    ASSERT_TRUE(copy_fixture("stepping.lin"));
    PostMessageA(main, WM_COMMAND, 1025, 0);
    HWND files = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770",
                                         "Open Bridge Movie", 100);
    ASSERT_NE(nullptr, files);
    HWND edit = file_name_edit(files);
    ASSERT_NE(nullptr, edit);
    SendMessageA(edit, WM_SETTEXT, 0, (LPARAM)(folder_ / "stepping.lin").c_str());
    PostMessageA(files, WM_COMMAND, IDOK, 0);
    HWND bar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);
    ASSERT_NE(nullptr, bar);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");
    ASSERT_EQ(956, deck.width());
    POINT jack = {-1, -1};
    ASSERT_EQ("", wait_until_shown(main, [&](const TestPixels &shot) {
                  jack = card_in_hand(shot, deck, 4, 11);
                  return jack.x >= 0 ? "" : "East's club jack not in the hand";
              }));
    // The auction, then the first trick: the club jack leaves East's hand.
    EXPECT_EQ("", press_until(main, VK_RIGHT, [&](const TestPixels &shot) {
                  for (POINT p : find_cards(shot, deck, 4, 11))
                      if (p.x == jack.x && p.y == jack.y)
                          return "the movie did not step to its first trick";
                  return "";
              }));
    EXPECT_EQ(0u, close_and_wait(main));
}
