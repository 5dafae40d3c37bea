// The lobby's pop-up menus on the real main window under Wine: the menus
// are tracked with the real TrackPopupMenu, read back while open with
// GetMenuItemInfo from the menu window ("#32768") and chosen with the keys
// a user presses; the right click with real WM_RBUTTONDOWN / WM_RBUTTONUP;
// find player's answers as the boxes and the chat dialog show them; the
// view options and their list dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "community/chat_prompt.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "paint/kit/paint_link_table.h"
#include "paint/kit/paint_marks.h"
#include "table/tbl_links.h"
#include "table/tbl_main.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_menu_model.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_menus_win.h"
#include "lobby/lobby_right_click.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_view_options.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

namespace {

std::string catalogue(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    return text;
}

// One item of an open menu as GetMenuItemInfo gives it back.
struct ReadItem {
    UINT id;
    bool separator, bitmap, checked, column_break;
    HMENU submenu;
    HBITMAP picture;
    std::string text;
};

std::vector<ReadItem> read_menu(HMENU menu)
{
    std::vector<ReadItem> out;
    const int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; i++) {
        char text[200] = "";
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_BITMAP | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text - 1;
        if (!GetMenuItemInfoA(menu, i, TRUE, &info))
            continue;
        ReadItem r{};
        r.id = info.wID;
        r.separator = (info.fType & MFT_SEPARATOR) != 0;
        r.bitmap = (info.fType & MFT_BITMAP) != 0 || info.hbmpItem != nullptr;
        r.checked = (info.fState & MFS_CHECKED) != 0;
        r.column_break = (info.fType & (MFT_MENUBARBREAK | MFT_MENUBREAK)) != 0;
        r.submenu = info.hSubMenu;
        r.picture = info.hbmpItem;
        if (!r.picture && (info.fType & MFT_BITMAP))
            r.picture = reinterpret_cast<HBITMAP>(info.dwTypeData);
        if (!r.bitmap)
            r.text = text;
        out.push_back(r);
    }
    return out;
}

// What the test does once the menu is open: reads it and says which id to
// choose (0: close it without a choice).
std::function<UINT(const std::vector<ReadItem> &)> g_on_open;
std::vector<ReadItem> g_seen;
int g_alive_while_open;
bool g_opened;

void choose(HWND menu_window, const std::vector<ReadItem> &items, UINT id)
{
    int downs = 0;
    bool found = false;
    for (const ReadItem &r : items) {
        if (r.separator)
            continue;
        downs++;
        if (r.id == id && !r.submenu) {
            found = true;
            break;
        }
    }
    if (!found) {
        EndMenu();
        return;
    }
    for (int i = 0; i < downs; i++) {
        PostMessageA(menu_window, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageA(menu_window, WM_KEYUP, VK_DOWN, 0);
    }
    PostMessageA(menu_window, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(menu_window, WM_KEYUP, VK_RETURN, 0);
}

void CALLBACK menu_timer(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND menu_window = FindWindowA("#32768", nullptr);
    if (!menu_window || !IsWindowVisible(menu_window))
        return;
    KillTimer(nullptr, timer);
    g_opened = true;
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menu_window, MN_GETHMENU, 0, 0));
    g_seen = read_menu(menu);
    g_alive_while_open = g_lobby_menu_bitmaps_alive;
    const UINT id = g_on_open ? g_on_open(g_seen) : 0;
    choose(menu_window, g_seen, id);
}

// Arms the timer that acts inside the next menu's own message loop.
void when_open(std::function<UINT(const std::vector<ReadItem> &)> act)
{
    g_on_open = act;
    g_seen.clear();
    g_opened = false;
    g_alive_while_open = -1;
    SetTimer(nullptr, 0, 30, menu_timer);
}

std::string ids(const std::vector<ReadItem> &items)
{
    std::string s;
    for (const ReadItem &r : items) {
        if (!s.empty())
            s += ' ';
        s += r.separator ? std::string("-") : r.submenu ? "[" + r.text : std::to_string(r.id);
        if (r.checked)
            s += '*';
    }
    return s;
}

class LobbyMenusWindow : public ::testing::Test {
protected:
    ScreenLock screen_lock_;
    HWND w = nullptr;
    static void SetUpTestSuite() { load_english_catalogue(); }
    void SetUp() override
    {
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
        g_fake.boxes.clear();
        g_fake.dialogs.clear();
        g_fake.dialog_answer = nullptr;
        g_net_online = 1;
        g_lobby_view = LOBBY_VIEW_ROOM_TABLES;
        g_cfg_classic_view = 1;
        g_net_own_player = 7;
        g_srv_max_player = 20;
        for (int p = 1; p <= 20; p++) {
            g_srv_player_names[p][0] = 0;
            g_srv_player_status[p] = 1;
            g_srv_player_invisible[p] = 0;
            g_srv_player_table[p] = nullptr;
        }
        snprintf(g_srv_player_names[7], SRV_NAME_SIZE, "alice");
        snprintf(g_srv_player_names[9], SRV_NAME_SIZE, "bob");
        snprintf(g_srv_player_names[11], SRV_NAME_SIZE, "~~Robot");
        g_cfg_table_show_full = g_cfg_table_show_empty = 1;
        g_cfg_table_show_friends = g_cfg_table_show_stars = 1;
        g_cfg_table_select_countries = g_cfg_table_select_levels = g_cfg_table_select_scoring = 0;
        g_cfg_table_hide_permplay = g_cfg_table_hide_permkib = g_cfg_table_hide_nokib = 0;
        g_lobby_sort_by_free_seats = 0;
        g_cfg_table_view = g_cfg_small_table_font = 0;
        g_lobby_menu_player_last = 0;
        for (LobbyRect &r : g_lobby_nav_rects)
            r = LobbyRect{0, -1, 0, -2};
        g_lobby_nav_rects[2] = LobbyRect{200, 300, 290, 320};
        g_lobby_nav_rects[3] = LobbyRect{300, 300, 390, 320};
    }
    void TearDown() override
    {
        if (g_chat_dialog)
            DestroyWindow(g_chat_dialog);
        g_chat_dialog = nullptr;
        g_lobby_input_is_chat = 0;
        destroy_test_main_window();
        g_net_online = 0;
        g_lobby_view = -1;
        g_cfg_classic_view = 0;
        g_srv_max_player = 0;
        g_fake.dialog_answer = nullptr;
        g_fake.box_answer = IDOK;
        lobby_reset_records();
    }
};

// The table filter menu through the real TrackPopupMenu: read back while
// open (owner-made bitmap entries for the filters, ticks that follow the
// switches, no show-all while everything shows, the display entries as
// text), then "full tables" chosen with Down and Enter: full tables are
// hidden and the list sorts by free seats; the entry bitmaps exist while
// the menu is open and are deleted once it has closed.
// Catches: the menu never tracked (or tracked without returning the
// command), a choice not applied, the bitmaps leaked after the menu (or
// deleted before it showed them), ticks not set.
TEST_F(LobbyMenusWindow, TableFilterMenuReadBackAndChosen)
{
    when_open([](const std::vector<ReadItem> &) { return (UINT)LOBBY_MENU_TABLES_FULL; });
    lobby_table_filter_menu();
    ASSERT_TRUE(g_opened) << "no menu window showed";
    EXPECT_EQ("3001 - 3002* 3003* 3004* 3005* - 105 104 101", ids(g_seen));
    ASSERT_GE(g_seen.size(), 10u);
    EXPECT_TRUE(g_seen[0].bitmap);
    EXPECT_TRUE(g_seen[2].bitmap);
    EXPECT_FALSE(g_seen[9].bitmap);
    EXPECT_EQ(catalogue("C0004"), g_seen[9].text);
    EXPECT_EQ(5, g_alive_while_open) << "one bitmap per filter entry while open";
    EXPECT_EQ(0, g_lobby_menu_bitmaps_alive) << "the bitmaps outlived the menu";
    BITMAP b{};
    EXPECT_EQ(0, GetObjectA(g_seen[2].picture, sizeof b, &b)) << "a bitmap is still a live object";
    EXPECT_EQ(0, g_cfg_table_show_full);
    EXPECT_EQ(1, g_lobby_sort_by_free_seats);

    // Closed without a choice: nothing changes, nothing leaks.
    when_open([](const std::vector<ReadItem> &) { return 0u; });
    lobby_table_filter_menu();
    EXPECT_TRUE(g_opened);
    EXPECT_EQ("3000 3001 - 3002* 3003 3004* 3005* - 105 104 101", ids(g_seen));
    EXPECT_EQ(0, g_cfg_table_show_full);
    EXPECT_EQ(0, g_lobby_menu_bitmaps_alive);
}

// The people menu outside a table with more users than the grid holds: the
// filter submenu, the letter submenu with its 28 entries in columns from
// F, M and T; choosing find player opens the prompt "AE514" (10 characters).
// Catches: the submenus missing or flat, the column breaks lost, find
// player not reached from its entry, its prompt with another label.
TEST_F(LobbyMenusWindow, PeopleMenuSubmenusAndFindPlayer)
{
    g_lobby_view = LOBBY_VIEW_HOME;
    g_lobby_shown_user_count = 5000;
    std::vector<ReadItem> letters, filters;
    when_open([&](const std::vector<ReadItem> &items) {
        for (const ReadItem &r : items)
            if (r.submenu && r.text == catalogue("C0003"))
                letters = read_menu(r.submenu);
            else if (r.submenu && r.text == catalogue("C0511"))
                filters = read_menu(r.submenu);
        return (UINT)LOBBY_MENU_FIND_PLAYER;
    });
    lobby_people_menu();
    ASSERT_TRUE(g_opened);
    ASSERT_EQ(28u, letters.size());
    EXPECT_EQ(catalogue("AK302"), letters[0].text);
    std::string breaks;
    for (const ReadItem &r : letters)
        if (r.column_break)
            breaks += r.text;
    EXPECT_EQ("FMT", breaks);
    EXPECT_GE(filters.size(), 6u);
    ASSERT_EQ(1u, g_fake.dialogs.size()) << "find player opened no prompt";
    EXPECT_EQ("Input", g_fake.dialogs[0]);
    EXPECT_EQ(catalogue("AE514"), std::string(g_match_prompt_label));
    EXPECT_EQ(0, g_lobby_menu_bitmaps_alive);
}

// Find player's answers: one's own name shows the status alone (OK box); a
// name found in another case offers the chat, and Yes opens the private
// chat to him; a name nobody has says so ("AE095") and offers mail, and
// Yes opens the chat box with the name fixed in "Leave mail for:" and the
// "Chat to:" list disabled.
// Catches: a question asked for one's own name, the search case-sensitive,
// the chat offered to an unknown name, the mail box's field left editable
// or its recipient list usable, a No answer opening anything.
TEST_F(LobbyMenusWindow, FindPlayerAnswers)
{
    lobby_report_found_player("ALICE");
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ((UINT)MB_OK, g_fake.boxes[0].type & 0xF);
    EXPECT_EQ("Message", g_fake.boxes[0].caption);

    g_fake.boxes.clear();
    g_fake.box_answer = IDNO;
    lobby_report_found_player("zelda");
    ASSERT_EQ(1u, g_fake.boxes.size());
    char want[300] = "", format[300] = "";
    lang_text("AE095", format, sizeof format);
    lang_format1(format, want, sizeof want, "zelda");
    EXPECT_EQ(0u, g_fake.boxes[0].text.find(want)) << g_fake.boxes[0].text;
    lang_text("C0007", format, sizeof format);
    lang_format1(format, want, sizeof want, "zelda");
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find(std::string("\n\n") + want));
    EXPECT_EQ((UINT)MB_YESNO, g_fake.boxes[0].type & 0xF);
    EXPECT_EQ(nullptr, g_chat_dialog) << "No opened something";

    g_fake.box_answer = IDYES;
    lobby_report_found_player("zelda");
    ASSERT_NE(nullptr, g_chat_dialog);
    char mail[40] = "";
    GetDlgItemTextA(g_chat_dialog, CHAT_ID_MAIL, mail, sizeof mail);
    EXPECT_STREQ("zelda", mail);
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(g_chat_dialog, CHAT_ID_MAIL), GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(g_chat_dialog, CHAT_ID_RECIPIENT)));
    char caption[200] = "";
    GetWindowTextA(g_chat_dialog, caption, sizeof caption);
    lang_text("AE154", format, sizeof format);
    lang_format1(format, want, sizeof want, "zelda");
    EXPECT_STREQ(want, caption);
    DestroyWindow(g_chat_dialog);
    g_chat_dialog = nullptr;

    g_fake.boxes.clear();
    lobby_report_found_player("BOB");
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ((UINT)MB_YESNO, g_fake.boxes[0].type & 0xF);
    ASSERT_NE(nullptr, g_chat_dialog) << "Yes opened no chat";
    EXPECT_EQ(9, g_chat_recipient);
}

// The right click on the user grid with real button messages: down and up
// on bob's entry hand bob to the player menu; down on bob and up on carol
// opens nothing; a robot never gets the menu; a right press and release on
// the grid's forward arrow opens the letter menu, and "C" jumps to carol.
// Catches: the menu opened for the wrong entry (or on a release elsewhere),
// a robot's menu, the arrow's letter menu not tracked or its jump wrong.
TEST_F(LobbyMenusWindow, RightClickOnTheUserGrid)
{
    g_lobby_view = LOBBY_VIEW_HOME;
    snprintf(g_srv_player_names[12], SRV_NAME_SIZE, "carol");
    const int entries[] = {9, 12, 11};
    // The grid as its painter records it (a paint between the messages
    // records it again: this test has no user list to paint from).
    auto grid = [&] {
        for (int e = 0; e < 3; e++) {
            g_lobby_user_entries[e] = entries[e];
            g_lobby_user_rects[e] = LobbyRect{10, 100 + 20 * e, 110, 118 + 20 * e};
        }
        g_lobby_cell_index = 2;
    };
    auto right = [&](int x, int y, int x2, int y2) {
        grid();
        SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
        grid();
        SendMessageA(w, WM_RBUTTONUP, 0, MAKELPARAM(x2, y2));
    };
    // Bob's player menu, read while open and closed without a choice: a
    // private chat (the user is at no table) and the relationship entries
    // of a neutral user.
    when_open([](const std::vector<ReadItem> &) { return 0u; });
    right(50, 105, 50, 105);
    EXPECT_EQ(9, g_lobby_menu_player_last) << "bob's menu";
    ASSERT_TRUE(g_opened) << "no player menu";
    EXPECT_EQ("1 - 4 5 2", ids(g_seen));
    EXPECT_EQ(-1, g_lobby_menu_entry);
    g_lobby_menu_player_last = 0;
    right(50, 105, 50, 125);
    EXPECT_EQ(0, g_lobby_menu_player_last) << "released on another user";
    right(50, 145, 50, 145);
    EXPECT_EQ(0, g_lobby_menu_player_last) << "a robot";

    for (int i = 0; i < 3; i++)
        g_srv_sorted_players[i] = entries[i];
    g_srv_sorted_player_count = 3;
    g_cfg_lobby_show_neutrals = 1;
    g_lobby_user_next_rect = LobbyRect{200, 100, 220, 120};
    g_lobby_user_prev_rect = LobbyRect{0, -1, 0, -2};
    g_lobby_first_user_shown = 7;
    when_open([](const std::vector<ReadItem> &) { return (UINT)(LOBBY_MENU_LETTER_A + 2); });
    SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(210, 110));
    SendMessageA(w, WM_RBUTTONUP, 0, MAKELPARAM(210, 110));
    ASSERT_TRUE(g_opened) << "no letter menu";
    EXPECT_EQ(28u, g_seen.size());
    EXPECT_EQ(12, g_lobby_first_user_shown) << "the jump to C";
    g_srv_sorted_player_count = 0;
}

// The view options: in the tables view entry 5 toggles empty tables and
// re-sorts; entry 9 opens "VIEWLIST2", and there "Only my country"
// selects just the user's country and applies it at once; in the people
// view entry 11 opens "VIEWLIST" whose "Select None" turns the level
// selection on.
// Catches: a toggle of the wrong switch, the countries dialog opened from
// the wrong template, "Only my country" not applied until Apply, the
// people's and the tables' switches mixed up.
TEST_F(LobbyMenusWindow, ViewOptionsAndListDialogs)
{
    g_cfg_table_show_full = 0;
    g_cfg_table_show_empty = 0;
    lobby_on_view_option(5);
    EXPECT_EQ(1, g_cfg_table_show_empty);
    EXPECT_EQ(1, g_lobby_sort_by_free_seats);

    g_cfg_country_count = 4;
    snprintf(g_cfg_country_names[0], CFG_COUNTRY_NAME_SIZE, "Aland");
    snprintf(g_cfg_country_names[1], CFG_COUNTRY_NAME_SIZE, "Borduria");
    snprintf(g_cfg_country_names[2], CFG_COUNTRY_NAME_SIZE, "Carpania");
    g_srv_player_country[7] = 1;
    for (int i = 0; i < 3; i++)
        g_cfg_tables_show[i] = g_cfg_lobby_show[i] = 1;
    static std::function<void(HWND)> act;
    g_fake.dialog_answer = [](const char *name) -> INT_PTR {
        HWND d = CreateDialogParamA(GetModuleHandleA(nullptr), name, g_fake.dialog_owner,
                                    g_fake.dialog_proc, g_fake.dialog_param);
        if (!d)
            return IDCANCEL;
        act(d);
        DestroyWindow(d);
        return IDOK;
    };
    act = [](HWND d) {
        EXPECT_EQ(3, (int)SendDlgItemMessageA(d, LOBBY_VIEWLIST_LIST, LB_GETCOUNT, 0, 0));
        SendMessageA(d, WM_COMMAND, LOBBY_VIEWLIST_MY_COUNTRY, 0);
    };
    lobby_on_view_option(9);
    ASSERT_EQ(1u, g_fake.dialogs.size());
    EXPECT_EQ("VIEWLIST2", g_fake.dialogs[0]);
    EXPECT_EQ(1, g_cfg_table_select_countries);
    EXPECT_EQ(0, g_cfg_tables_show[0]);
    EXPECT_EQ(1, g_cfg_tables_show[1]);
    EXPECT_EQ(0, g_cfg_tables_show[2]);
    EXPECT_EQ(1, g_cfg_lobby_show[0]) << "the people's countries untouched";

    g_lobby_view = LOBBY_VIEW_HOME;
    g_cfg_lobby_select_levels = 0;
    act = [](HWND d) { SendMessageA(d, WM_COMMAND, LOBBY_VIEWLIST_NONE, 0); };
    lobby_on_view_option(11);
    ASSERT_EQ(2u, g_fake.dialogs.size());
    EXPECT_EQ("VIEWLIST", g_fake.dialogs[1]);
    EXPECT_EQ(1, g_cfg_lobby_select_levels);
    EXPECT_EQ(0, g_cfg_lobby_show_level[3]);
    for (int i = 0; i < 7; i++)
        g_cfg_lobby_show_level[i] = 1;
    g_cfg_lobby_select_levels = 0;
    g_cfg_country_count = 0;
}

// The tournament row menu: with registration and the desk open both are
// offered in a tracked menu and the desk chosen with the keys; with only
// the desk open it is taken without a menu; a started tournament gets
// nothing. The tournament becomes the viewed one.
// Catches: a menu shown for one entry, the choice lost, a started
// tournament opening its registration.
TEST_F(LobbyMenusWindow, TourneyRowMenu)
{
    TourneyRecord t{};
    t.registration_open = t.desk_open = 1;
    g_trn_viewed_tourney = nullptr;
    when_open([](const std::vector<ReadItem> &) { return 2u; });
    EXPECT_EQ(2, lobby_tourney_popup_menu(&t));
    ASSERT_TRUE(g_opened);
    ASSERT_EQ(2u, g_seen.size());
    EXPECT_EQ(catalogue("AC292"), g_seen[0].text);
    EXPECT_EQ(catalogue("AC294"), g_seen[1].text);
    EXPECT_EQ(&t, g_trn_viewed_tourney);

    t.registration_open = 0;
    g_opened = false;
    EXPECT_EQ(2, lobby_tourney_popup_menu(&t));
    EXPECT_FALSE(FindWindowA("#32768", nullptr) && IsWindowVisible(FindWindowA("#32768", nullptr)));
    t.run_state = 1;
    EXPECT_EQ(0, lobby_tourney_popup_menu(&t));
    EXPECT_EQ(0, lobby_tourney_popup_menu(nullptr));
    g_trn_viewed_tourney = nullptr;
}

// The view-options pop-up of the tables view painted over its anchor: the
// entries 26 pixels apart reaching up from the anchor's top, each in its
// legend colour, the ticks of the switches that are on; then a real click
// on "Show empty tables" toggles that switch through the lobby's mouse code.
// Catches: entries recorded where they are not drawn (clicks that miss),
// a tick drawn for a switch that is off, the legend colours swapped, the
// pop-up's entries not reaching the choice.
TEST_F(LobbyMenusWindow, ViewOptionsPopupPaintedAndClicked)
{
    g_cfg_classic_view = 0;
    g_lobby_options_popup_open = 1;
    g_lobby_options_hover = g_lobby_options_pressed = -1;
    g_cfg_table_show_full = 1;
    g_cfg_table_show_empty = 0;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 700);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const LobbyRect anchor{300, 600, 420, 620};
    lobby_paint_view_options_popup(dc, anchor);
    const int visible = GetSystemMetrics(SM_CXSCREEN) < 1024 ? 11 : 12;
    const LobbyRect &full = g_lobby_options_rects[4], &empty = g_lobby_options_rects[5],
                    &friends = g_lobby_options_rects[6];
    EXPECT_EQ(600 - 26 * visible + 3 + 26 * (visible - 8), full.top);
    EXPECT_EQ(26, empty.top - full.top);
    EXPECT_EQ(22, empty.bottom - empty.top);
    EXPECT_EQ(anchor.right - 192 + 3, full.left) << "widened to 192 pixels";
    EXPECT_EQ(g_cfg_bg_friend, GetPixel(dc, friends.right - 30, friends.top + 2));
    EXPECT_EQ(g_cfg_bg_me, GetPixel(dc, empty.left + 2, empty.top + 2));
    // The tick's first stroke starts at (E + 14, T + h / 4).
    EXPECT_EQ(g_cfg_fg_deal, GetPixel(dc, full.left + 14, full.top + 22 / 4)) << "full tables are shown";
    EXPECT_EQ(g_cfg_bg_me, GetPixel(dc, empty.left + 14, empty.top + 22 / 4)) << "empty tables are not";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);

    const LPARAM at = MAKELPARAM((empty.left + empty.right) / 2, (empty.top + empty.bottom) / 2);
    SendMessageA(w, WM_MOUSEMOVE, 0, at);
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(w, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(1, g_cfg_table_show_empty) << "the click did not reach the option";
    EXPECT_EQ(0, g_lobby_sort_by_free_seats) << "full tables still shown: no free-seat order";
    g_lobby_options_popup_open = 0;
}

// A broadcast operator hosting his table right-clicks a seat's name tag:
// the prompt offers the name stored for the seat and takes at most 19
// characters; a new name is kept (and not sent when he answers No); a
// cancelled prompt keeps the old one. A right click on a kibitzer cell
// with its player recorded hands him to the player menu.
// Catches: the rename prompt missing or offering another seat's name, a
// cancelled prompt wiping the name, an over-long name stored unbounded,
// the kibitzer cell's player lost.
TEST_F(LobbyMenusWindow, BroadcastSeatRenameAndKibitzerCell)
{
    static TableRecord own{};
    own = TableRecord{};
    own.host = 7;
    g_srv_player_table[7] = &own;
    g_lobby_view = LOBBY_VIEW_TABLE;
    g_net_broadcast_operator = 1;
    g_srv_broadcast_segment = 3;
    g_tbl_closed_room = 0;
    const int slot = 2;
    const int seat = tbl_slot_to_seat(slot);
    snprintf(g_srv_broadcast_seat_names[3][0][seat], SRV_BROADCAST_NAME_SIZE, "Old Name");
    RECT saved = g_paint_name_rects_drawn[slot];
    g_paint_name_rects_drawn[slot] = RECT{400, 300, 480, 318};
    static std::string offered;
    static const char *typed;
    g_fake.dialog_answer = [](const char *name) -> INT_PTR {
        if (std::string(name) != "Input")
            return IDCANCEL;
        offered = g_lobby_input_text;
        if (!typed) {
            g_match_prompt_cancelled = 1;
            return IDCANCEL;
        }
        snprintf(g_deal_input_text, sizeof g_deal_input_text, "%s", typed);
        g_match_prompt_cancelled = 0;
        return IDOK;
    };
    g_fake.box_answer = IDNO;
    typed = nullptr;
    SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(440, 309));
    SendMessageA(w, WM_RBUTTONUP, 0, MAKELPARAM(440, 309));
    EXPECT_EQ("Old Name", offered);
    EXPECT_STREQ("Old Name", g_srv_broadcast_seat_names[3][0][seat]) << "cancelled: kept";
    typed = "A name far longer than nineteen";
    SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(440, 309));
    SendMessageA(w, WM_RBUTTONUP, 0, MAKELPARAM(440, 309));
    EXPECT_EQ(std::string("A name far longer than nineteen").substr(0, 19),
              std::string(g_srv_broadcast_seat_names[3][0][seat]));
    ASSERT_FALSE(g_fake.boxes.empty());
    EXPECT_EQ((UINT)MB_YESNO, g_fake.boxes.back().type & 0xF);
    g_paint_name_rects_drawn[slot] = saved;
    g_net_broadcast_operator = 0;

    g_lobby_kib_grid_rect = LobbyRect{100, 500, 800, 548};
    g_lobby_kib_first_column = 0;
    // The grid's paint records the player of each cell it drew (row 1,
    // column 1 here).
    g_lobby_kib_cell_codes[0] = 101;
    g_lobby_kib_cell_players[0] = 9;
    g_lobby_kib_cells_kept = 1;
    const LPARAM cell = MAKELPARAM(100 + LOBBY_KIB_COLUMN_WIDTH + 10, 500 + LOBBY_KIB_ROW_HEIGHT + 4);
    SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, cell);
    EXPECT_EQ(101, g_lobby_menu_entry);
    // The repaint after the press draws the table's (empty) kibitzer list;
    // the real grid records its place and its watcher in the cell again.
    g_lobby_kib_grid_rect = LobbyRect{100, 500, 800, 548};
    g_lobby_kib_cell_codes[0] = 101;
    g_lobby_kib_cell_players[0] = 9;
    g_lobby_kib_cells_kept = 1;
    when_open([](const std::vector<ReadItem> &) { return 0u; });
    SendMessageA(w, WM_RBUTTONUP, 0, cell);
    EXPECT_EQ(9, g_lobby_menu_player_last);
    EXPECT_TRUE(g_opened) << "no player menu for the watcher";
    g_lobby_kib_cells_kept = 0;
    g_srv_player_table[7] = nullptr;
    g_srv_broadcast_seat_names[3][0][seat][0] = 0;
}

// A right click on a player's name in the chat text: pressed and released
// on the hovered name link, the player goes to the player menu; released
// off the link, nobody does; a web link never counts.
// Catches: a name link ignored, a release elsewhere opening the menu, the
// press state left behind (the next click on a user taken for the link).
TEST_F(LobbyMenusWindow, RightClickOnAChatName)
{
    g_lobby_view = LOBBY_VIEW_HOME;
    const int saved_count = g_paint_link_count, saved_table = g_paint_table_link_count;
    g_paint_table_link_count = 0;
    g_paint_link_count = 2;
    g_paint_link_kind[1] = 'W';
    g_paint_link_kind[2] = 'B';
    g_paint_link_rect[1] = RECT{10, 600, 60, 614};
    g_paint_link_rect[2] = RECT{100, 600, 160, 614};
    auto hovered = [](int link) {
        g_paint_link_hover = link;
        g_tbl_hover_player = 9;
    };
    hovered(2);
    SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(120, 605));
    hovered(2);
    when_open([](const std::vector<ReadItem> &) { return 0u; });
    SendMessageA(w, WM_RBUTTONUP, 0, MAKELPARAM(120, 605));
    EXPECT_EQ(9, g_lobby_menu_player_last);
    ASSERT_TRUE(g_opened) << "no player menu for the chat name";
    // Opened from a chat line: copying the line and clearing the input too.
    EXPECT_EQ("1 - 4 5 2 - 7 9", ids(g_seen));
    EXPECT_EQ(-1, g_lobby_link_right_pressed);

    g_lobby_menu_player_last = 0;
    hovered(2);
    SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(120, 605));
    hovered(-1);
    SendMessageA(w, WM_RBUTTONUP, 0, MAKELPARAM(300, 605));
    EXPECT_EQ(0, g_lobby_menu_player_last) << "released off the name";
    hovered(1);
    SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 605));
    EXPECT_EQ(-1, g_lobby_link_right_pressed) << "a web link";
    SendMessageA(w, WM_RBUTTONUP, 0, MAKELPARAM(20, 605));
    EXPECT_EQ(0, g_lobby_menu_player_last);
    g_paint_link_count = saved_count;
    g_paint_table_link_count = saved_table;
    g_paint_link_hover = -1;
    g_tbl_hover_player = -1;
}

} // namespace
