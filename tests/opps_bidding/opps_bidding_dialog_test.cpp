// The real "OPPSBIDDING" dialog under Wine: opened as the table's host, as a
// guest at the table and while a table is being set up; clicks sent to its
// shown controls; what OK stores read back from the globals and the new
// deal it asks of the main window counted on a probe window.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "bidding/setup_opps_bidding.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"

namespace {

const int kOwn = 7, kBob = 21;
const int kLists[SETUP_OPPS_LISTS] = {SETUP_OPPS_OPENING, SETUP_OPPS_POSITIONS,
                                      SETUP_OPPS_RESPONDER, SETUP_OPPS_OVERCALLER,
                                      SETUP_OPPS_ADVANCER};
const int kModeRadios[4] = {SETUP_OPPS_PASS, SETUP_OPPS_HOST, SETUP_OPPS_PROGRAMMED,
                            SETUP_OPPS_ROBOT};

int g_new_deals;

LRESULT CALLBACK probe_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND && LOWORD(wparam) == CMD_REDEAL)
        g_new_deals++;
    return DefWindowProcA(window, message, wparam, lparam);
}

// Where the user is when the dialog opens.
enum Place { SETTING_UP, HOST, GUEST };

class OppsBidding : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(1, load_english_catalogue()); }
    void SetUp() override
    {
        WNDCLASSA c = {};
        c.lpfnWndProc = probe_proc;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "OppsBiddingProbe";
        RegisterClassA(&c);
        probe_ = CreateWindowA("OppsBiddingProbe", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               c.hInstance, nullptr);
        g_tbl_main_window = probe_;
        g_new_deals = 0;
        g_lang_ui_language = 3;
        g_app_help_language = 3;
        g_setup_opps_bidding = 0;
        g_setup_opps_dealer = 0;
        g_srv_robots_enabled = 1;
        // The login's defaults: every position may open, "Pass" alone elsewhere.
        for (int row = 0; row < SETUP_OPPS_LISTS; row++)
            for (int i = 0; i < 30; i++)
                g_setup_programmed_bidding[row][i] = row == 1 || i == 0;
        place(SETTING_UP);
        g_fake.shell_files.clear();
        g_fake.dialogs.clear();
    }
    void TearDown() override
    {
        if (dialog_)
            DestroyWindow(dialog_);
        g_srv_player_table[kOwn] = nullptr;
        g_net_online = 0;
        g_lobby_view = 0;
        g_tbl_main_window = nullptr;
        DestroyWindow(probe_);
    }
    void place(Place p)
    {
        table_ = TableRecord{};
        table_.type = 100;
        table_.host = p == GUEST ? kBob : kOwn;
        g_net_own_player = kOwn;
        g_net_online = p == SETTING_UP ? 0 : 1;
        g_lobby_view = p == SETTING_UP ? 7 : -4;
        g_srv_player_table[kOwn] = p == SETTING_UP ? nullptr : &table_;
    }
    // The dialog as the table options open it, shown (clicks reach only
    // the controls of a shown window).
    HWND open()
    {
        if (dialog_)
            DestroyWindow(dialog_);
        dialog_ = CreateDialogParamA(GetModuleHandleA(nullptr), "OPPSBIDDING", nullptr,
                                     setup_opps_dlgproc, 0);
        EXPECT_TRUE(dialog_);
        ShowWindow(dialog_, SW_SHOWNOACTIVATE);
        return dialog_;
    }
    void click(int control) { SendDlgItemMessageA(dialog_, control, BM_CLICK, 0, 0); }
    bool enabled(int control) const { return IsWindowEnabled(GetDlgItem(dialog_, control)) != 0; }
    bool checked(int control) const { return IsDlgButtonChecked(dialog_, control) == BST_CHECKED; }
    bool selected(int list, int i) const
    {
        return SendDlgItemMessageA(dialog_, list, LB_GETSEL, i, 0) > 0;
    }
    std::string item(int list, int i) const
    {
        char text[128] = "";
        if (SendDlgItemMessageA(dialog_, list, LB_GETTEXTLEN, i, 0) < (LRESULT)sizeof text)
            SendDlgItemMessageA(dialog_, list, LB_GETTEXT, i, (LPARAM)text);
        return text;
    }
    // The main window's queue as the message loop would run it.
    void pump()
    {
        MSG msg;
        for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); i++)
            DispatchMessageA(&msg);
    }
    HWND probe_ = nullptr;
    HWND dialog_ = nullptr;
    TableRecord table_{};
};

// What the dialog lets each user change. Catches: a guest at the table able
// to change the host's choices (a radio, a list or Clear enabled); the
// lists usable outside the programmed mode; the robot radio usable while
// the server allows no robots, or a stored robot mode shown checked on a
// radio that cannot be chosen; the mode or dealer not shown.
TEST_F(OppsBidding, WhatEachUserMayChange)
{
    const struct {
        const char *what;
        Place place;
        int mode, robots, dealer;
        int shown;      // the checked mode radio, 0 none
        bool radios;    // the mode and dealer radios usable
        bool robot;     // the robot radio usable
        bool lists;     // the five lists and Clear usable
        int dealer_radio;
    } cases[] = {
        {"setting up, programmed", SETTING_UP, 2, 1, 0, SETUP_OPPS_PROGRAMMED, true, true, true, SETUP_OPPS_DEALER_NS},
        {"host, pass throughout", HOST, 0, 1, 2, SETUP_OPPS_PASS, true, true, false, SETUP_OPPS_DEALER_WEST},
        {"host, by the host", HOST, 1, 1, 4, SETUP_OPPS_HOST, true, true, false, SETUP_OPPS_DEALER_EAST},
        {"host, programmed", HOST, 2, 1, 0, SETUP_OPPS_PROGRAMMED, true, true, true, SETUP_OPPS_DEALER_NS},
        {"guest, programmed", GUEST, 2, 1, 2, SETUP_OPPS_PROGRAMMED, false, false, false, SETUP_OPPS_DEALER_WEST},
        {"guest, robot", GUEST, 3, 1, 0, SETUP_OPPS_ROBOT, false, false, false, SETUP_OPPS_DEALER_NS},
        {"host, robot allowed", HOST, 3, 1, 0, SETUP_OPPS_ROBOT, true, true, false, SETUP_OPPS_DEALER_NS},
        {"host, robot not allowed", HOST, 3, 0, 0, 0, true, false, false, SETUP_OPPS_DEALER_NS},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        place(c.place);
        g_setup_opps_bidding = c.mode;
        g_setup_opps_dealer = c.dealer;
        g_srv_robots_enabled = c.robots;
        open();
        for (int radio : kModeRadios)
            EXPECT_EQ(radio == c.shown, checked(radio)) << radio;
        for (int radio : {SETUP_OPPS_PASS, SETUP_OPPS_HOST, SETUP_OPPS_PROGRAMMED, SETUP_OPPS_DEALER_NS,
                          SETUP_OPPS_DEALER_WEST, SETUP_OPPS_DEALER_EAST})
            EXPECT_EQ(c.radios, enabled(radio)) << radio;
        EXPECT_EQ(c.robot, enabled(SETUP_OPPS_ROBOT));
        for (int list : kLists)
            EXPECT_EQ(c.lists, enabled(list)) << list;
        EXPECT_EQ(c.lists, enabled(SETUP_OPPS_CLEAR));
        EXPECT_TRUE(checked(c.dealer_radio));
        EXPECT_TRUE(enabled(IDOK) && enabled(IDCANCEL) && enabled(SETUP_OPPS_HELP));
    }
}

// Choosing a mode. Catches: the lists and Clear not following the
// "programmed" radio; the radios not one group (two modes checked).
TEST_F(OppsBidding, ProgrammedModeOpensTheLists)
{
    place(HOST);
    open();
    click(SETUP_OPPS_PROGRAMMED);
    EXPECT_FALSE(checked(SETUP_OPPS_PASS));
    for (int list : kLists)
        EXPECT_TRUE(enabled(list)) << list;
    EXPECT_TRUE(enabled(SETUP_OPPS_CLEAR));
    click(SETUP_OPPS_ROBOT);
    EXPECT_FALSE(checked(SETUP_OPPS_PROGRAMMED));
    for (int list : kLists)
        EXPECT_FALSE(enabled(list)) << list;
    EXPECT_FALSE(enabled(SETUP_OPPS_CLEAR));
}

// OK and the new deal. Catches: a new deal asked for when the mode stayed
// (the table's board thrown away for nothing), none when the host changed
// it, more than one, one while the table is only being set up; the dealer
// or mode stored wrongly.
TEST_F(OppsBidding, OkDealsAgainOnlyWhenTheHostChangedTheMode)
{
    const struct {
        const char *what;
        Place place;
        int click_mode, click_dealer;
        int mode, dealer, deals;
    } cases[] = {
        {"host, nothing changed", HOST, 0, 0, 0, 0, 0},
        {"host, only the dealer", HOST, 0, SETUP_OPPS_DEALER_EAST, 0, 4, 0},
        {"host, by the host", HOST, SETUP_OPPS_HOST, SETUP_OPPS_DEALER_WEST, 1, 2, 1},
        {"host, robot", HOST, SETUP_OPPS_ROBOT, 0, 3, 0, 1},
        {"host, programmed", HOST, SETUP_OPPS_PROGRAMMED, 0, 2, 0, 1},
        {"setting up, by the host", SETTING_UP, SETUP_OPPS_HOST, 0, 1, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        place(c.place);
        g_setup_opps_bidding = 0;
        g_setup_opps_dealer = 0;
        g_new_deals = 0;
        open();
        if (c.click_mode)
            click(c.click_mode);
        if (c.click_dealer)
            click(c.click_dealer);
        click(IDOK);
        pump();
        EXPECT_EQ(c.mode, g_setup_opps_bidding);
        EXPECT_EQ(c.dealer, g_setup_opps_dealer);
        EXPECT_EQ(c.deals, g_new_deals);
    }
}

// A stored robot mode while the server allows no robots shows no mode.
// Catches: OK then reading "no radio" as the programmed calls, which
// changes the opponents' bidding and throws the host's board away with a
// new deal the user never asked for.
TEST_F(OppsBidding, OkKeepsARobotModeTheServerNoLongerAllows)
{
    place(HOST);
    g_setup_opps_bidding = 3;
    g_srv_robots_enabled = 0;
    g_new_deals = 0;
    open();
    click(IDOK);
    pump();
    EXPECT_EQ(3, g_setup_opps_bidding);
    EXPECT_EQ(0, g_new_deals);
}

// Catches: Cancel storing the mode, the dealer or a list's selection, or
// asking for a deal.
TEST_F(OppsBidding, CancelStoresNothing)
{
    place(HOST);
    g_setup_opps_bidding = 2;
    open();
    SendDlgItemMessageA(dialog_, SETUP_OPPS_RESPONDER, LB_SETSEL, TRUE, 5);
    click(SETUP_OPPS_DEALER_WEST);
    click(SETUP_OPPS_PASS);
    click(IDCANCEL);
    pump();
    EXPECT_EQ(2, g_setup_opps_bidding);
    EXPECT_EQ(0, g_setup_opps_dealer);
    EXPECT_EQ(0, g_setup_programmed_bidding[2][5]);
    EXPECT_EQ(0, g_new_deals);
}

// The stored choices come back in the lists, and OK stores what the lists
// show. Catches: a row restored into the wrong list, an item off by one,
// a list's selection not stored or stored into another row.
TEST_F(OppsBidding, ChoicesRestoredAndStored)
{
    auto pattern = [](int row, int i) { return (row + i) % 3 == 0 ? 1 : 0; };
    for (int row = 0; row < SETUP_OPPS_LISTS; row++)
        for (int i = 0; i < 30; i++)
            g_setup_programmed_bidding[row][i] = pattern(row, i);
    g_setup_opps_bidding = 2;
    open();
    for (int row = 0; row < SETUP_OPPS_LISTS; row++)
        for (int i = 0; i < g_setup_opps_list_items[row]; i++)
            EXPECT_EQ(pattern(row, i) == 1, selected(kLists[row], i)) << row << " " << i;
    // One more call allowed to the advancer, one taken from the overcaller.
    SendDlgItemMessageA(dialog_, SETUP_OPPS_ADVANCER, LB_SETSEL, TRUE, 13);
    SendDlgItemMessageA(dialog_, SETUP_OPPS_OVERCALLER, LB_SETSEL, FALSE, 0);
    click(IDOK);
    for (int row = 0; row < SETUP_OPPS_LISTS; row++) {
        for (int i = 0; i < g_setup_opps_list_items[row]; i++) {
            int expected = pattern(row, i);
            if (row == 4 && i == 13)
                expected = 1;
            if (row == 3 && i == 0)
                expected = 0;
            EXPECT_EQ(expected, g_setup_programmed_bidding[row][i]) << row << " " << i;
        }
    }
}

// Clear on a fresh dialog: "Pass" alone as opener, responder, overcaller
// and advancer, every position allowed to open. Catches: Clear leaving an
// earlier choice, clearing the positions list like the others, or stored
// only in the dialog and lost on OK.
TEST_F(OppsBidding, ClearAllowsPassAndEveryPosition)
{
    for (int row = 0; row < SETUP_OPPS_LISTS; row++)
        for (int i = 0; i < 30; i++)
            g_setup_programmed_bidding[row][i] = row == 1 ? 0 : 1;
    g_setup_opps_bidding = 2;
    open();
    click(SETUP_OPPS_CLEAR);
    for (int row = 0; row < SETUP_OPPS_LISTS; row++)
        for (int i = 0; i < g_setup_opps_list_items[row]; i++)
            EXPECT_EQ(row == 1 || i == 0, selected(kLists[row], i)) << row << " " << i;
    click(IDOK);
    for (int row = 0; row < SETUP_OPPS_LISTS; row++)
        for (int i = 0; i < g_setup_opps_list_items[row]; i++)
            EXPECT_EQ(row == 1 || i == 0 ? 1 : 0, g_setup_programmed_bidding[row][i]) << row << " " << i;
}

// The lists' items in the order the opponents' calls are chosen by: twenty
// opening calls (Pass, one club to four spades, no four notrump), the four
// positions, and the calls of responder, overcaller and advancer. The
// opening bids take the suits' initials from the user's language, except
// in Japanese, whose bids read C, D, H, S and NT. Catches: four notrump
// offered, a strain out of order, a strain in small letters ("1c"), the
// initials not taken from the user's catalogue, notrump's second letter
// lost, the Japanese bids spelt from the catalogue, a list of the wrong
// length.
TEST_F(OppsBidding, ListItemsInTheirOrder)
{
    // A catalogue whose suit names are not the English ones, in small
    // letters as words are.
    static const char kOther[] = "A0026\ttreff\nA0024\tkaro\nA0022\tcoeur\nA0020\tpik\nA0019\tsa\n";
    const struct {
        int language;
        bool other_catalogue;
        const char *letters[5];
    } languages[] = {
        // English: the initials of "club", "diamond", "heart", "spade", "NT",
        // in capitals as a bid shows them.
        {3, false, {"C", "D", "H", "S", "NT"}},
        {3, true, {"T", "K", "C", "P", "SA"}},
        // Japanese reads C, D, H, S, NT whatever its catalogue says.
        {12, true, {"C", "D", "H", "S", "NT"}},
    };
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language);
        g_lang_ui_language = l.language;
        if (l.other_catalogue) {
            lang_free_table(&g_lang_current_table);
            ASSERT_EQ(0, lang_load_table_text("99", &g_lang_current_table, kOther));
        }
        open();
        std::vector<std::string> expected = {"Pass"};
        for (int level = 1; level <= 4; level++)
            for (int s = 0; s < 5; s++)
                if (level < 4 || s < 4)
                    expected.push_back("Open " + std::to_string(level) + l.letters[s]);
        ASSERT_EQ(20u, expected.size());
        ASSERT_EQ(20, SendDlgItemMessageA(dialog_, SETUP_OPPS_OPENING, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < 20; i++)
            EXPECT_EQ(expected[i], item(SETUP_OPPS_OPENING, i)) << i;
        if (l.other_catalogue)
            ASSERT_EQ(1, load_english_catalogue());
    }
    const struct {
        int list;
        std::vector<std::string> items;
    } lists[] = {
        {SETUP_OPPS_POSITIONS, {"first seat", "second seat", "third seat", "fourth seat"}},
        {SETUP_OPPS_RESPONDER,
         {"pass", "double", "redouble", "raise", "jump raise", "double jump raise", "new suit",
          "new suit, jump", "new suit, double jump", "new suit, triple jump", "notrump",
          "notrump, jump", "cue bid"}},
        {SETUP_OPPS_OVERCALLER,
         {"pass", "double", "overcall", "jump overcall", "double jump overcall", "triple jump overcall",
          "notrump overcall", "notrump, jump", "cue bid"}},
        {SETUP_OPPS_ADVANCER,
         {"pass", "double", "redouble", "raise", "jump raise", "double jump raise", "new suit",
          "new suit, jump", "new suit, double jump", "new suit, triple jump", "notrump",
          "notrump, jump", "cue bid", "cue bid, jump"}},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list);
        ASSERT_EQ((LRESULT)l.items.size(), SendDlgItemMessageA(dialog_, l.list, LB_GETCOUNT, 0, 0));
        for (size_t i = 0; i < l.items.size(); i++)
            EXPECT_EQ(l.items[i], item(l.list, (int)i)) << i;
    }
    char caption[64] = "";
    GetWindowTextA(dialog_, caption, sizeof caption);
    EXPECT_STREQ("Opponents' Bidding", caption);
    char dealer[64] = "";
    GetDlgItemTextA(dialog_, SETUP_OPPS_DEALER_NS, dealer, sizeof dealer);
    EXPECT_EQ(std::string(g_app_seat_names[3]) + "/" + g_app_seat_names[1], dealer);
}

// Help opens the dialog's page on the help site in the help language, and
// only through the link check. Catches: a wrong page or language, a help
// site that is no web link handed to the shell.
TEST_F(OppsBidding, HelpOpensThePageThroughTheLinkCheck)
{
    char saved[CFG_HELP_SITE_SIZE];
    util_copy_text(saved, sizeof saved, g_cfg_help_site);
    util_copy_text(g_cfg_help_site, sizeof g_cfg_help_site, "https://help.example.org");
    g_app_help_language = 5;
    open();
    click(SETUP_OPPS_HELP);
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("https://help.example.org/help/5/oppsbidding.html", g_fake.shell_files[0]);
    EXPECT_TRUE(IsWindowVisible(dialog_)) << "help leaves the dialog open";
    util_copy_text(g_cfg_help_site, sizeof g_cfg_help_site, "file://C:/windows");
    click(SETUP_OPPS_HELP);
    EXPECT_EQ(1u, g_fake.shell_files.size());
    util_copy_text(g_cfg_help_site, sizeof g_cfg_help_site, saved);
}

// The table options' button opens the dialog modally over them. Catches:
// another template, owner or procedure; the dialog's handle kept after it
// closed.
TEST_F(OppsBidding, OpenedOverTheTableOptions)
{
    HWND owner = probe_;
    setup_open_opps_bidding(owner);
    ASSERT_EQ(1u, g_fake.dialogs.size());
    EXPECT_EQ("OPPSBIDDING", g_fake.dialogs[0]);
    EXPECT_EQ(owner, g_fake.dialog_owner);
    EXPECT_EQ((DLGPROC)setup_opps_dlgproc, g_fake.dialog_proc);
    open();
    EXPECT_EQ(dialog_, g_setup_opps_dialog);
    DestroyWindow(dialog_);
    dialog_ = nullptr;
    EXPECT_EQ(nullptr, g_setup_opps_dialog);
}

// What a control's text needs beside it: the radio mark, a push button's
// edges, a group box's caption inset.
int text_room(HWND control)
{
    char cls[32] = "";
    GetClassNameA(control, cls, sizeof cls);
    if (lstrcmpiA(cls, "Button") != 0)
        return 0;
    switch (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) {
    case BS_GROUPBOX: return 12;
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return 6;
    default: return 16;
    }
}

// The widest text the control shows (a list's widest item) does not fit.
bool text_clipped(HWND control)
{
    std::vector<std::string> texts;
    char cls[32] = "";
    GetClassNameA(control, cls, sizeof cls);
    char text[256] = "";
    if (lstrcmpiA(cls, "ListBox") == 0) {
        const int n = (int)SendMessageA(control, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++)
            if (SendMessageA(control, LB_GETTEXTLEN, i, 0) < (LRESULT)sizeof text &&
                SendMessageA(control, LB_GETTEXT, i, (LPARAM)text) > 0)
                texts.push_back(text);
    } else if (GetWindowTextA(control, text, sizeof text) > 0) {
        texts.push_back(text);
    }
    RECT box;
    GetClientRect(control, &box);
    // A list keeps room for its scroll bar.
    const int room = lstrcmpiA(cls, "ListBox") == 0 ? GetSystemMetrics(SM_CXVSCROLL) + 2 : text_room(control);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(control, WM_GETFONT, 0, 0));
    bool clipped = false;
    for (const std::string &t : texts) {
        SIZE size;
        GetTextExtentPoint32A(dc, t.c_str(), (int)t.size(), &size);
        clipped = clipped || size.cx > box.right - room;
    }
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return clipped;
}

RECT rect_in(HWND dialog, HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

bool is_group_box(HWND control)
{
    return (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// The dialog at the template's font and at the dialog font of the
// languages that set it ("11"): no control past the dialog's edge, none
// over another (a control inside a group box wholly), no text or list item
// cut. Catches a template whose words or items outgrow their controls or
// whose parts collide; the pictures are left in the test's folder to look
// at ("opps_bidding_09.png", "opps_bidding_11.png").
TEST_F(OppsBidding, LaidOutWithoutOverlapOrClippedWords)
{
    for (const char *language : {"09", "11"}) {
        SCOPED_TRACE(language);
        char saved[3];
        util_copy_text(saved, sizeof saved, g_cfg_language);
        util_copy_text(g_cfg_language, sizeof g_cfg_language, language);
        cfg_make_language_fonts();
        g_setup_opps_bidding = 2;
        open();
        RECT area;
        GetClientRect(dialog_, &area);
        std::vector<HWND> controls;
        for (HWND c = GetWindow(dialog_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            controls.push_back(c);
        for (HWND c : controls) {
            const int id = GetDlgCtrlID(c);
            const RECT r = rect_in(dialog_, c);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= area.right && r.bottom <= area.bottom) << id;
            EXPECT_FALSE(text_clipped(c)) << id;
            for (HWND d : controls) {
                if (d == c || is_group_box(c))
                    continue;
                const RECT q = rect_in(dialog_, d);
                RECT both;
                if (!IntersectRect(&both, &r, &q))
                    continue;
                const bool inside = r.left >= q.left && r.right <= q.right && r.top >= q.top && r.bottom <= q.bottom;
                EXPECT_TRUE(is_group_box(d) && inside) << id << " and " << GetDlgCtrlID(d);
            }
        }
        test_raise_window(dialog_);
        RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        pump();
        RECT shown;
        GetWindowRect(dialog_, &shown);
        OffsetRect(&shown, -shown.left, -shown.top);
        HDC dc = GetWindowDC(dialog_);
        EXPECT_TRUE(test_save_dc_png(dc, shown, std::string("opps_bidding_") + language + ".png"));
        ReleaseDC(dialog_, dc);
        util_copy_text(g_cfg_language, sizeof g_cfg_language, saved);
        cfg_make_language_fonts();
    }
}

} // namespace
