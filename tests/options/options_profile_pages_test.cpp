// The options sheet's PROFILE and GENERAL pages as real windows in the
// test's process: the profile checks that keep the sheet open, what the
// pages send as the scripted server receives it (the account update, "Be
// right back", the language request), the tooltip delays, the language
// switch that relabels the open sheet, and the labels' room at both dialog
// fonts.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "community/plr_member_services.h"
#include "core/app_globals.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_login.h"
#include "settings/cfg_profile_messages.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/options/options_driver.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"

namespace {

const int k_own = 300; // two player bytes: 300 / 253 + 1 = 2, 300 % 253 + 1 = 48

std::string text_of(HWND page, int id)
{
    char text[512] = "";
    GetDlgItemTextA(page, id, text, sizeof text);
    return text;
}

std::string key_text(const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    return text;
}

std::string tab_title(HWND sheet, int index)
{
    char text[128] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(PropSheet_GetTabControl(sheet), TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item));
    return text;
}

std::string window_text(HWND window)
{
    char text[128] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The account update as its fields are laid out: 19, the login name, 1, the
// password, then 1 before each profile field, and the NUL.
Bytes account_update(const std::vector<std::string> &fields)
{
    Bytes m = {19};
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            m.push_back(1);
        m.insert(m.end(), fields[i].begin(), fields[i].end());
    }
    m.push_back(0);
    return m;
}

// The user "alice" (player 300) as the server knows him, three countries.
void set_known_profile()
{
    g_net_own_player = k_own;
    util_copy_text(g_cfg_login_name, sizeof g_cfg_login_name, "alice");
    util_copy_text(g_cfg_login_password, sizeof g_cfg_login_password, "secret1");
    util_copy_text(g_srv_player_text30[k_own], SRV_TEXT30_SIZE, "Ann Smith");
    util_copy_text(g_srv_player_text40[k_own], SRV_TEXT40_SIZE, "ann@example.org");
    util_copy_text(g_srv_player_info[k_own], SRV_INFO_SIZE, "Precision");
    g_srv_player_country[k_own] = 1;
    g_srv_player_level[k_own] = 3;
    g_srv_player_status[k_own] = 1;
    g_srv_player_brb[k_own] = 0;
    g_srv_player_seeking[k_own] = 0;
    g_srv_player_table[k_own] = nullptr;
    const char *countries[] = {"Atlantis", "Borduria", "Elbonia", "Elbonia"};
    for (int i = 0; i < 4; ++i)
        util_copy_text(g_cfg_country_names[i], CFG_COUNTRY_NAME_SIZE, countries[i]);
    g_cfg_country_count = 4;
}

class OptionsProfilePages : public testing::Test {
protected:
    void SetUp() override
    {
        // A folder of this test's own: the cases run side by side as
        // programs of their own, and each writes and deletes its saved login.
        GetCurrentDirectoryA(MAX_PATH, base_);
        char own[64];
        snprintf(own, sizeof own, "options_profile_pages_%lu", GetCurrentProcessId());
        CreateDirectoryA(own, nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(own));
        GetCurrentDirectoryA(MAX_PATH, folder_);
        util_copy_text(saved_app_folder_, sizeof saved_app_folder_, g_app_folder);
        util_copy_text(g_app_folder, sizeof g_app_folder, folder_);
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(true));
        set_known_profile();
        g_cfg_remember_login = 0;
        g_lobby_view = 3;
        g_fake.boxes.clear();
        g_fake.box_answer = IDOK;
    }
    void TearDown() override
    {
        if (g_net_connection > 0)
            net_close_connection(g_net_connection);
        g_net_connection = 0;
        g_lobby_view = 0;
        g_cfg_country_count = 0;
        destroy_test_main_window();
        util_copy_text(g_app_folder, sizeof g_app_folder, saved_app_folder_);
        SetCurrentDirectoryA(base_);
    }

    // A connection to the scripted server, which records what the client
    // sends until the end marker arrives. false when it is not up in time.
    bool connect(WireServer &server)
    {
        std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=127.0.0.1\r\n";
        if (net_start_adapter(GetModuleHandleA(nullptr)) != 1)
            return false;
        const int port = free_loopback_port();
        if (!server.start("listen " + std::to_string(port) + "\naccept\nexpect " + hex_of(k_marker) +
                          " 20000\nclose\n"))
            return false;
        g_net_connection = net_open_connection(g_tbl_main_window, TBL_MSG_RECEIVE, "", port);
        return g_net_connection > 0 &&
               pump_until([] { return net_connection_status(g_net_connection) == 0; }, 10000);
    }
    // Ends the recording with the marker: the messages sent before it.
    Bytes sent(WireServer &server)
    {
        net_send(g_net_connection, k_marker.data(), static_cast<int>(k_marker.size()), 0);
        EXPECT_EQ("ok", server.result(20000));
        Bytes stream = without_keepalives(server.recorded());
        const Bytes end = frame_of(k_marker);
        if (stream.size() >= end.size() && std::equal(end.begin(), end.end(), stream.end() - end.size()))
            stream.resize(stream.size() - end.size());
        return stream;
    }

    const Bytes k_marker = bytes_of({15, 'z', 126}, "end");
    char base_[MAX_PATH] = "", folder_[MAX_PATH] = "";
    char saved_app_folder_[MAX_PATH] = "";
};

} // namespace

// Catches: a failed check that lets the sheet close (or leaves another page
// in front), the checks run in another order (the first failing one must
// speak), a box without the warning icon or the message caption, the typed
// entries thrown away, an over-long password cut to ten characters and
// sent, and the filler's own edits enabling Apply before any change.
TEST_F(OptionsProfilePages, FailedChecksKeepTheSheetOpenOnProfile)
{
    struct Case {
        const char *name;
        const char *password, *confirm, *real_name, *email, *login;
        int country;
        const char *key;
    } cases[] = {
        {"empty password", "", "other", "Ann Smith", "ann@example.org", "alice", 1, "AE042"},
        {"confirmation differs", "newpw", "newpx", "", "", "alice", 1, "AE043"},
        {"no real name", "newpw", "newpw", "", "", "alice", -1, "AE044"},
        {"no e-mail", "newpw", "newpw", "Ann", "", "", -1, "AE045"},
        {"no login name", "newpw", "newpw", "Ann", "a@b", "", -1, "AE039"},
        {"no country", "newpw", "newpw", "Ann", "a@b", "alice", -1, "AE046"},
        {"password of 11", "abcdefghijk", "abcdefghijk", "Ann", "a@b", "alice", 1, "AE290"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        set_known_profile();
        util_copy_text(g_cfg_login_name, sizeof g_cfg_login_name, c.login);
        g_fake.boxes.clear();
        bool apply_before = true, open = false;
        int page_after = -1;
        std::string typed_name;
        run_options_sheet(0, 1, [&](HWND sheet) {
            apply_before = options_apply_enabled(sheet);
            HWND page = options_page(sheet, CFG_PAGE_PROFILE);
            options_type(page, 1198, c.password);
            options_type(page, 1200, c.confirm);
            options_type(page, 1201, c.real_name);
            options_type(page, 1202, c.email);
            options_select(page, 1230, c.country);
            options_show_page(sheet, CFG_PAGE_SOUND);
            options_ok(sheet);
            open = options_sheet_open(sheet);
            page_after = options_current_page(sheet);
            typed_name = text_of(page, 1201);
        });
        EXPECT_FALSE(apply_before) << "nothing was changed yet";
        EXPECT_TRUE(open);
        EXPECT_EQ(CFG_PAGE_PROFILE, page_after);
        EXPECT_EQ(c.real_name, typed_name);
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_EQ(key_text(c.key), g_fake.boxes[0].text);
        EXPECT_EQ("Message", g_fake.boxes[0].caption);
        EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), g_fake.boxes[0].type & MB_ICONMASK);
        EXPECT_STREQ("secret1", g_cfg_login_password) << "a refused apply keeps the password";
    }
    EXPECT_NE(key_text("AE290"), key_text("AE042")) << "the over-long password has a text of its own";
}

// Catches: an untouched profile page read as changed when the server's own
// profile holds values the page cannot show (a status other than 0, 1 or 2,
// a level outside the list, no country) or when it sent none: OK on
// another page's change then refused with "Please enter your real name."
// and the sheet held open.
TEST_F(OptionsProfilePages, UntouchedProfileWithValuesThePageCannotShowIsNotChecked)
{
    struct Case {
        const char *name;
        int status, level, country;
        bool empty_texts;
    } cases[] = {
        {"status 3", 3, 3, 1, false},
        {"level outside the list", 1, 200, 1, false},
        {"level -2", 1, -2, 1, false},
        {"no country", 1, 3, -1, false},
        {"no profile sent", 3, -1, -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        set_known_profile();
        g_srv_player_status[k_own] = c.status;
        g_srv_player_level[k_own] = c.level;
        g_srv_player_country[k_own] = c.country;
        if (c.empty_texts) {
            g_srv_player_text30[k_own][0] = g_srv_player_text40[k_own][0] = g_srv_player_info[k_own][0] = 0;
        }
        g_fake.boxes.clear();
        bool open = true;
        run_options_sheet(0, 1, [&](HWND sheet) {
            options_show_page(sheet, CFG_PAGE_SOUND);
            options_ok(sheet);
            open = options_sheet_open(sheet);
        });
        EXPECT_FALSE(open);
        EXPECT_TRUE(g_fake.boxes.empty()) << (g_fake.boxes.empty() ? "" : g_fake.boxes[0].text);
    }
}

// Catches: an account update sent when nothing changed, or not sent when
// the profile did; its bytes out of the layout (field order, separators,
// the staff visibility 2 whatever the box shows, blanks-only other
// information not sent empty, no level not sent as -1); "Be right back"
// or "Looking for a game" held back by a failed check, "Be right back" sent
// with wrong player bytes; the account
// update sent after a failed check; the saved login not rewritten with the
// new password.
TEST_F(OptionsProfilePages, AccountUpdateAndBeRightBackAsTheServerReceivesThem)
{
    ServerStubLock stub_lock; // the adapter and the scripted server, one test at a time
    WireServer server("options_profile");
    ASSERT_TRUE(connect(server));
    g_srv_player_status[k_own] = 2;
    g_cfg_remember_login = 1;
    char login_file[MAX_PATH + 32];
    snprintf(login_file, sizeof login_file, "%s\\profiles\\oprofile.vrx", folder_);
    DeleteFileA(login_file);
    std::vector<size_t> boxes_after;
    std::vector<bool> file_after;
    run_options_sheet(0, 1, [&](HWND sheet) {
        HWND page = options_page(sheet, CFG_PAGE_PROFILE);
        // Nothing changed: nothing sent, the login saved all the same.
        options_apply(sheet);
        file_after.push_back(GetFileAttributesA(login_file) != INVALID_FILE_ATTRIBUTES);
        DeleteFileA(login_file);
        // "Be right back" and "Looking for a game" on with a confirmation
        // that differs.
        options_click(page, 1240);
        options_click(page, 1241);
        options_type(page, 1200, "other");
        options_apply(sheet);
        boxes_after.push_back(g_fake.boxes.size());
        file_after.push_back(GetFileAttributesA(login_file) != INVALID_FILE_ATTRIBUTES);
        // A new password, blanks only as other information, no level,
        // the visibility box off, another country.
        options_type(page, 1198, "newpw1");
        options_type(page, 1200, "newpw1");
        options_type(page, 1232, "  \r\n \r\n  ");
        options_select(page, 1235, -1);
        options_click(page, 1231);
        options_select(page, 1230, 2);
        options_ok(sheet);
        boxes_after.push_back(g_fake.boxes.size());
    });
    const Bytes stream = sent(server);
    const std::vector<Bytes> expected = {
        {15, 51, 2, 48, 0},
        bytes_of({15, 'z', 17}, "1"),
        account_update({"alice", "newpw1", "Ann Smith", "ann@example.org", "Elbonia", "", "2", "-1"}),
    };
    EXPECT_EQ(hex_of(pack_of(expected)), hex_of(stream));
    EXPECT_EQ((std::vector<size_t>{1, 1}), boxes_after);
    EXPECT_EQ((std::vector<bool>{true, false}), file_after);
    EXPECT_EQ(1, g_srv_player_brb[k_own]);
    EXPECT_EQ(1, g_srv_player_seeking[k_own]);
    EXPECT_STREQ("newpw1", g_cfg_login_password);
    memset(g_cfg_login_password, 0, sizeof g_cfg_login_password);
    cfg_load_login();
    EXPECT_STREQ("newpw1", g_cfg_login_password) << "the saved login holds the new password";
}

// Catches: the free text's trim taking inner blanks or only one end, and
// the delay reading going past its 8 characters, taking signs or wrapping.
TEST(OptionsProfileReadings, TrimAndDelayText)
{
    struct Trim {
        const char *in, *out;
    } trims[] = {{"  word  ", "word"}, {" \r\n \n", ""}, {"\r\nTwo words\r\n", "Two words"},
                 {"a", "a"},         {"", ""}};
    for (const Trim &t : trims) {
        char text[64];
        util_copy_text(text, sizeof text, t.in);
        cfg_trim_profile_info(text);
        EXPECT_STREQ(t.out, text) << t.in;
    }
    struct Delay {
        const char *text;
        int ms;
    } delays[] = {{"25", 2500}, {"250", 10000}, {"", 0},   {"abc", 0},
                  {"-5", 0},    {"100", 10000}, {"000000009", 0}, {"99999999999", 10000}};
    for (const Delay &d : delays)
        EXPECT_EQ(d.ms, cfg_delay_from_text(d.text)) << d.text;
}

// Catches: a delay shown in milliseconds rather than tenths, a typed delay
// stored without the clamp or the times 100, and an edit read into the
// wrong setting.
TEST_F(OptionsProfilePages, TooltipDelaysTypedInTenths)
{
    g_cfg_seat_profile_delay = 1234;
    std::string shown;
    struct Row {
        int edit;
        const char *typed;
        int *setting;
        int ms;
    } rows[] = {
        {1074, "25", &g_cfg_seat_profile_delay, 2500},
        {1590, "250", &g_cfg_lobby_profile_delay, 10000},
        {1069, "", &g_cfg_bridge_club_profile_delay, 0},
        {1071, "abc", &g_cfg_tourney_profile_delay, 0},
        {1073, "7", &g_cfg_other_list_profile_delay, 700},
        {1070, "100", &g_cfg_chat_profile_delay, 10000},
        {1075, "1", &g_cfg_kibitzer_profile_delay, 100},
        {1076, "3", &g_cfg_button_profile_delay, 300},
    };
    run_options_sheet(0, 0, [&](HWND sheet) {
        HWND page = options_page(sheet, CFG_PAGE_GENERAL);
        shown = text_of(page, 1074);
        for (const Row &r : rows)
            options_type(page, r.edit, r.typed);
        options_ok(sheet);
    });
    EXPECT_EQ("12", shown);
    for (const Row &r : rows)
        EXPECT_EQ(r.ms, *r.setting) << r.edit;
}

// Catches: a language switch that leaves the open sheet's tabs, buttons or
// page texts in the old language, forgets to tell the server (or sends the
// wrong code), loses the skill level's selection or the language list; and
// choosing the language already chosen reloading or sending anything.
TEST_F(OptionsProfilePages, LanguageSwitchRelabelsTheOpenSheet)
{
    char exe_folder[MAX_PATH];
    GetModuleFileNameA(nullptr, exe_folder, sizeof exe_folder);
    *strrchr(exe_folder, '\\') = 0;
    CreateDirectoryA("languages", nullptr);
    ASSERT_TRUE(CopyFileA((std::string(exe_folder) + "\\languages\\09c").c_str(), "languages\\09c", FALSE));
    std::ofstream("languages\\languages.txt") << "English|09\nTestish|99\n";
    std::ofstream("languages\\99c") << "C1000\tProfil-T\nC1001\tAllgemein-T\nA0001\tJa-T\nA0002\tNein-T\n"
                                       "A0004\tAnwenden-T\nA0005\tHilfe-T\nAB000\tBenutzer-T\nC0000\tKlassisch-T\n";
    ASSERT_EQ(1, cfg_load_languages_from(folder_, "09"));
    ASSERT_EQ(0, g_cfg_language_choice);
    ServerStubLock stub_lock;
    WireServer server("options_language");
    ASSERT_TRUE(connect(server));
    struct Seen {
        std::string tab0, tab1, ok, cancel, apply, help, user_label, classic;
        int level = -2, languages = 0, chosen = -1;
    } seen;
    int choice_after_same = -1;
    run_options_sheet(0, 0, [&](HWND sheet) {
        HWND general = options_page(sheet, CFG_PAGE_GENERAL);
        HWND profile = options_page(sheet, CFG_PAGE_PROFILE);
        // The same language again: nothing happens.
        options_select(general, 1389, 0);
        options_apply(sheet);
        choice_after_same = g_cfg_language_choice;
        options_select(general, 1389, 1);
        options_apply(sheet);
        seen.tab0 = tab_title(sheet, 0);
        seen.tab1 = tab_title(sheet, 1);
        seen.ok = window_text(GetDlgItem(sheet, IDOK));
        seen.cancel = window_text(GetDlgItem(sheet, IDCANCEL));
        seen.apply = window_text(GetDlgItem(sheet, 12321));
        seen.help = window_text(GetDlgItem(sheet, 9));
        seen.user_label = text_of(profile, 1399);
        seen.classic = text_of(general, 1531);
        seen.level = static_cast<int>(SendDlgItemMessageA(profile, 1235, CB_GETCURSEL, 0, 0));
        seen.languages = static_cast<int>(SendDlgItemMessageA(general, 1389, LB_GETCOUNT, 0, 0));
        seen.chosen = static_cast<int>(SendDlgItemMessageA(general, 1389, LB_GETCURSEL, 0, 0));
        options_cancel(sheet);
    });
    const Bytes stream = sent(server);
    EXPECT_EQ(0, choice_after_same);
    EXPECT_EQ(hex_of(pack_of({bytes_of({15, 'z', 6}, "99")})), hex_of(stream));
    EXPECT_EQ("Profil-T", seen.tab0);
    EXPECT_EQ("Allgemein-T", seen.tab1);
    EXPECT_EQ("Ja-T", seen.ok);
    EXPECT_EQ("Nein-T", seen.cancel);
    EXPECT_EQ("Anwenden-T", seen.apply);
    EXPECT_EQ("Hilfe-T", seen.help);
    EXPECT_EQ("Benutzer-T", seen.user_label);
    EXPECT_EQ("Klassisch-T", seen.classic);
    EXPECT_EQ(3, seen.level) << "the skill level keeps its selection";
    EXPECT_EQ(2, seen.languages);
    EXPECT_EQ(1, seen.chosen);
    EXPECT_STREQ("99", g_cfg_language);
    // Back to English for the tests that follow.
    g_cfg_language_choice = 0;
    SetCurrentDirectoryA(base_);
    ASSERT_EQ(1, load_english_catalogue());
}

namespace {

class OptionsProfileLayout : public OptionsProfilePages {
protected:
    ScreenLock screen_lock_;
};

struct Placed {
    int id;
    RECT r; // in the page's client coordinates
    bool group;
};

// What of a control's text does not fit its width at its own font (pixels;
// 0 when it fits). Check boxes keep room for their box.
int text_overflow(HWND control)
{
    char text[256] = "";
    GetWindowTextA(control, text, sizeof text);
    char cls[32] = "";
    GetClassNameA(control, cls, sizeof cls);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    if (!text[0] || lstrcmpiA(cls, "Edit") == 0 || lstrcmpiA(cls, "ComboBox") == 0)
        return 0;
    const bool group = lstrcmpiA(cls, "Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    RECT r;
    GetClientRect(control, &r);
    const bool box = lstrcmpiA(cls, "Button") == 0 && !group;
    const int room = r.right - (box ? GetSystemMetrics(SM_CXMENUCHECK) + 6 : group ? 16 : 0);
    return size.cx > room ? size.cx - room : 0;
}

} // namespace

// Catches: a label or check box whose words are cut off at the dialog font
// (Arial 14, or 12 for the catalogue "11"), controls that overlap or run
// off the page. Leaves a picture of each page in the test's folder.
TEST_F(OptionsProfileLayout, LabelsFitAtBothDialogFonts)
{
    for (const char *code : {"09", "11"}) {
        SCOPED_TRACE(code);
        util_copy_text(g_cfg_language, sizeof g_cfg_language, code);
        cfg_make_language_fonts();
        run_options_sheet(0, 0, [&](HWND sheet) {
            for (int index : {CFG_PAGE_PROFILE, CFG_PAGE_GENERAL}) {
                SCOPED_TRACE(index);
                options_show_page(sheet, index);
                HWND page = options_page(sheet, index);
                RECT page_rect;
                GetClientRect(page, &page_rect);
                std::vector<Placed> placed;
                for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
                    const int id = GetDlgCtrlID(c);
                    EXPECT_EQ(0, text_overflow(c)) << id;
                    RECT r;
                    GetWindowRect(c, &r);
                    MapWindowPoints(nullptr, page, reinterpret_cast<POINT *>(&r), 2);
                    char cls[32] = "";
                    GetClassNameA(c, cls, sizeof cls);
                    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= page_rect.right &&
                                r.bottom <= page_rect.bottom)
                        << id;
                    const bool group = (GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX &&
                                       lstrcmpiA(cls, "Button") == 0;
                    placed.push_back({id, r, group});
                }
                for (size_t i = 0; i < placed.size(); ++i) {
                    for (size_t j = i + 1; j < placed.size(); ++j) {
                        if (placed[i].group || placed[j].group)
                            continue;
                        RECT both;
                        EXPECT_FALSE(IntersectRect(&both, &placed[i].r, &placed[j].r))
                            << placed[i].id << " and " << placed[j].id;
                    }
                }
                SetWindowPos(sheet, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
                RedrawWindow(sheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                RECT shown;
                GetWindowRect(sheet, &shown);
                // The display shows the sheet once its face colour is on the screen.
                pump_until(
                    [&] {
                        HDC screen = GetDC(nullptr);
                        const COLORREF c = GetPixel(screen, shown.left + 12, shown.bottom - 12);
                        ReleaseDC(nullptr, screen);
                        return c == GetSysColor(COLOR_3DFACE);
                    },
                    5000);
                test_capture_png(shown, std::string(folder_) + "\\options_" +
                                            (index == CFG_PAGE_PROFILE ? "profile_" : "general_") + code + ".png");
            }
        });
    }
    util_copy_text(g_cfg_language, sizeof g_cfg_language, "09");
    cfg_make_language_fonts();
}

// Catches: a new country whose flag waits for the next apply or an
// unrelated repaint (the flag box beside the list is not invalidated).
TEST_F(OptionsProfilePages, NewCountryRepaintsItsFlagAtOnce)
{
    bool pending = false;
    run_options_sheet(0, 1, [&](HWND sheet) {
        HWND page = options_page(sheet, CFG_PAGE_PROFILE);
        UpdateWindow(page);
        options_select(page, 1230, 2);
        const RECT box = plr_country_flag_box(page);
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(page, region, FALSE);
        pending = RectInRegion(region, &box) != 0;
        DeleteObject(region);
    });
    EXPECT_TRUE(pending);
}

// Catches: the wide-screen switch not asked of the main window, asked
// twice, or without the mark that keeps the ATATABLE page's apply from
// undoing it; an unchanged "Classic view" toggled all the same.
TEST_F(OptionsProfilePages, WideScreenSwitchAskedOnce)
{
    const int wide_before = g_cfg_wide_client, classic_before = g_cfg_classic_view;
    run_options_sheet(0, 0, [&](HWND sheet) {
        options_click(options_page(sheet, CFG_PAGE_GENERAL), 1072);
        options_ok(sheet);
    });
    EXPECT_EQ(!wide_before, g_cfg_wide_client != 0);
    EXPECT_EQ(1, g_cfg_wide_switch_pending);
    EXPECT_EQ(classic_before, g_cfg_classic_view);
    if (g_cfg_wide_client != wide_before)
        SendMessageA(g_tbl_main_window, WM_COMMAND, 40153, 0);
}
