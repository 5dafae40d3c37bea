// The options sheet's LOBBY, TABLES and FRIENDS pages as real windows: the
// filter lists and their select boxes, the greyed lists, the own country
// and level buttons, the painted show labels (their colours and clicks),
// the columns list, the table order, the mirrored font boxes and the
// friends page's buttons and notice boxes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "community/plr_frenemies.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tests/options/options_driver.h"
#include "tests/table/table_fixture.h"
#include "tourney/records/trn_records.h"

namespace {

const int kCountries = 5; // the list below; the list file's final copy is not offered
const char *const kCountryNames[kCountries + 1] = {"Argentina", "Brazil", "Chile", "Denmark",
                                                   "United Kingdom of Great Britain", "United Kingdom"};
const int kMe = 77;

class OptionsFilterPages : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(true));
        memcpy(saved_names_, g_cfg_country_names, sizeof saved_names_);
        saved_count_ = g_cfg_country_count;
        for (int i = 0; i <= kCountries; ++i)
            snprintf(g_cfg_country_names[i], sizeof g_cfg_country_names[i], "%s", kCountryNames[i]);
        g_cfg_country_count = kCountries + 1;
        saved_own_ = g_net_own_player;
        g_net_own_player = kMe;
        g_srv_player_country[kMe] = -1;
        g_srv_player_level[kMe] = -1;
        g_lobby_view = 0;
        g_fake.boxes.clear();
    }
    void TearDown() override
    {
        memcpy(g_cfg_country_names, saved_names_, sizeof saved_names_);
        g_cfg_country_count = saved_count_;
        g_net_own_player = saved_own_;
        g_lobby_view = 0;
        g_trn_host_rights = 0;
        destroy_test_main_window();
    }

private:
    char saved_names_[CFG_COUNTRY_MAX][CFG_COUNTRY_NAME_SIZE];
    int saved_count_ = 0, saved_own_ = 0;
};

std::vector<bool> selections(HWND page, int list)
{
    return cfg_options_list_selections(GetDlgItem(page, list));
}

std::string text_of(HWND page, int id)
{
    char text[256] = "";
    GetDlgItemTextA(page, id, text, sizeof text);
    return text;
}

bool enabled(HWND page, int id)
{
    return IsWindowEnabled(GetDlgItem(page, id)) != FALSE;
}

// Shown on its page (the page itself may be hidden behind another tab).
bool visible(HWND page, int id)
{
    HWND control = GetDlgItem(page, id);
    return control && (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

// A painted label's box by the page's rule: beside its check box, 160
// pixels wide, 5 pixels above and 1 below the box; the wrapped one
// (position 5) reaches 5 pixels short of the page's right side.
RECT label_box(HWND page, int box, bool wrapped)
{
    RECT w, c;
    GetWindowRect(page, &w);
    GetWindowRect(GetDlgItem(page, box), &c);
    RECT r;
    r.left = c.right - w.left + 3;
    r.right = wrapped ? (w.right - w.left) - 5 : r.left + 160;
    r.top = c.top - w.top - 5;
    r.bottom = c.bottom - w.top + 1;
    return r;
}

// Messages waiting for the sheet, handled now.
void pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// The page as the screen shows it once at (x, y) it shows colour (the
// window's picture reaches the screen a little after it was painted);
// within 5 seconds, else the last picture read.
TestPixels page_on_screen(HWND sheet, HWND page, int x, int y, COLORREF colour)
{
    TestPixels shot;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(30)) {
        SetWindowPos(sheet, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RedrawWindow(sheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        pump();
        shot = test_client_pixels(page);
        if (shot.at(x, y) == colour)
            break;
    }
    return shot;
}

// Waits (5 seconds at most) until two reads of the page agree: what the
// screen shows has stopped changing.
void settle_on_screen(HWND sheet, HWND page)
{
    RedrawWindow(sheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    TestPixels before = test_client_pixels(page);
    for (DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(30)) {
        pump();
        TestPixels now = test_client_pixels(page);
        if (same_picture(before, now))
            return;
        before = now;
    }
}

void click_page(HWND page, UINT message, int x, int y)
{
    SendMessageA(page, message, MK_LBUTTON, MAKELPARAM(x, y));
}

} // namespace

// Catches: the all-selected rule missing (a select setting left 1 that
// filters nothing, its box still checked), one unselected item not kept as
// 0, and an empty country list not counting as all selected (or writing
// settings it has no item for).
TEST_F(OptionsFilterPages, EverythingSelectedStoresNoFilter)
{
    struct Case {
        const char *name;
        int page, select_box, list, select_all;
        int *select_setting, *shows;
        int items;
    } cases[] = {
        {"lobby countries", CFG_PAGE_LOBBY, 1563, 1552, 1565, &g_cfg_lobby_select_countries, g_cfg_lobby_show, kCountries},
        {"lobby levels", CFG_PAGE_LOBBY, 1564, 1553, 1569, &g_cfg_lobby_select_levels, g_cfg_lobby_show_level, 7},
        {"table countries", CFG_PAGE_TABLES, 1563, 1552, 1565, &g_cfg_table_select_countries, g_cfg_tables_show, kCountries},
        {"table levels", CFG_PAGE_TABLES, 1564, 1553, 1569, &g_cfg_table_select_levels, g_cfg_table_show_level, 7},
        {"table scoring", CFG_PAGE_TABLES, 1533, 1391, 1393, &g_cfg_table_select_scoring, g_cfg_table_show_scoring, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every item selected: the filter goes.
        *c.select_setting = 1;
        for (int i = 0; i < c.items; ++i)
            c.shows[i] = i % 2;
        bool box_after = true;
        run_options_sheet(1, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, c.page);
            EXPECT_EQ(c.items, static_cast<int>(selections(page, c.list).size()));
            options_click(page, c.select_all);
            options_apply(sheet);
            box_after = cfg_options_checked(page, c.select_box);
            options_cancel(sheet);
        });
        EXPECT_EQ(0, *c.select_setting);
        EXPECT_FALSE(box_after);
        for (int i = 0; i < c.items; ++i)
            EXPECT_EQ(1, c.shows[i]) << i;

        // One item left out: the filter stays, that item stored 0.
        *c.select_setting = 1;
        run_options_sheet(1, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, c.page);
            options_click(page, c.select_all);
            options_select(page, c.list, 1, false);
            options_ok(sheet);
        });
        EXPECT_EQ(1, *c.select_setting);
        EXPECT_EQ(0, c.shows[1]);
        EXPECT_EQ(1, c.shows[0]);
    }

    // No countries file: nothing to select, nothing filtered, no switch
    // written.
    g_cfg_country_count = 0;
    g_cfg_lobby_select_countries = 1;
    g_cfg_lobby_show[0] = 0;
    run_options_sheet(1, 0, [&](HWND sheet) { options_ok(sheet); });
    EXPECT_EQ(0, g_cfg_lobby_select_countries);
    EXPECT_EQ(0, g_cfg_lobby_show[0]);
}

// Catches: the enabled states refreshed only at Apply (a list left usable
// after its select box was unchecked), a setting assigned before Apply,
// and the spare box 1254 left visible.
TEST_F(OptionsFilterPages, UncheckingASelectBoxGreysItsListAtOnce)
{
    struct Case {
        int page, select_box;
        int *setting;
        std::vector<int> controls;
    } cases[] = {
        {CFG_PAGE_LOBBY, 1564, &g_cfg_lobby_select_levels, {1553, 1569, 1570, 1571, 1572}},
        {CFG_PAGE_LOBBY, 1563, &g_cfg_lobby_select_countries, {1552, 1565, 1566, 1567, 1568}},
        {CFG_PAGE_TABLES, 1533, &g_cfg_table_select_scoring, {1391, 1393, 1394, 1395}},
        {CFG_PAGE_TABLES, 1564, &g_cfg_table_select_levels, {1553, 1569, 1570, 1571, 1572}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.select_box);
        *c.setting = 1;
        run_options_sheet(1, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, c.page);
            for (int id : c.controls)
                EXPECT_TRUE(enabled(page, id)) << id;
            options_click(page, c.select_box);
            for (int id : c.controls)
                EXPECT_FALSE(enabled(page, id)) << id;
            EXPECT_EQ(1, *c.setting);
            options_click(page, c.select_box);
            for (int id : c.controls)
                EXPECT_TRUE(enabled(page, id)) << id;
            EXPECT_TRUE(options_apply_enabled(sheet));
            if (c.page == CFG_PAGE_LOBBY) {
                EXPECT_FALSE(visible(page, 1254));
            }
            options_cancel(sheet);
        });
    }
}

// Catches: "Only my country" / "Only my level" adding to the selection
// instead of replacing it, reading another player's entry, and an own
// level above World Class or an unknown country selecting some item (or
// reading past the list).
TEST_F(OptionsFilterPages, OnlyMineSelectsTheOwnItemOrNothing)
{
    struct Case {
        int country, level;
        std::vector<bool> countries, levels;
    } cases[] = {
        {2, 3, {false, false, true, false, false}, {false, false, false, true, false, false, false}},
        {4, 6, {false, false, false, false, true}, {false, false, false, false, false, false, true}},
        {-1, 7, {false, false, false, false, false}, {false, false, false, false, false, false, false}},
        {kCountries, 8, {false, false, false, false, false}, {false, false, false, false, false, false, false}},
    };
    g_cfg_lobby_select_countries = g_cfg_lobby_select_levels = 1;
    g_cfg_table_select_countries = g_cfg_table_select_levels = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.country);
        g_srv_player_country[kMe] = c.country;
        g_srv_player_level[kMe] = c.level;
        g_srv_player_country[kMe + 1] = 1; // someone else's entries
        g_srv_player_level[kMe + 1] = 1;
        run_options_sheet(1, 0, [&](HWND sheet) {
            for (int index : {CFG_PAGE_LOBBY, CFG_PAGE_TABLES}) {
                HWND page = options_page(sheet, index);
                options_click(page, 1565);
                options_click(page, 1569);
                options_click(page, 1568);
                options_click(page, 1572);
                EXPECT_EQ(c.countries, selections(page, 1552)) << index;
                EXPECT_EQ(c.levels, selections(page, 1553)) << index;
            }
            EXPECT_TRUE(options_apply_enabled(sheet));
            options_cancel(sheet);
        });
    }
}

// Catches: Select none or Invert selection acting on the wrong list or
// not flipping every item.
TEST_F(OptionsFilterPages, NoneAndInvertActOnTheirOwnList)
{
    for (int i = 0; i < 8; ++i)
        g_cfg_table_show_scoring[i] = i < 3;
    for (int i = 0; i < 7; ++i)
        g_cfg_table_show_level[i] = 1;
    g_cfg_table_select_scoring = g_cfg_table_select_levels = 1;
    run_options_sheet(0, 0, [&](HWND sheet) {
        HWND page = options_page(sheet, CFG_PAGE_TABLES);
        options_click(page, 1395);
        EXPECT_EQ(std::vector<bool>({false, false, false, true, true, true, true, true}), selections(page, 1391));
        EXPECT_EQ(std::vector<bool>(7, true), selections(page, 1553));
        options_click(page, 1394);
        EXPECT_EQ(std::vector<bool>(8, false), selections(page, 1391));
        options_cancel(sheet);
    });
}

// Catches: the page's label clicks missing (only a click on the 10 x 10
// box toggling), the hit test using the wrong rectangle (a click on the
// "Show friends" text toggling another box or none), a double click not
// counting, and the wrapped label's wide box not being hit near the right.
TEST_F(OptionsFilterPages, ClickOnAPaintedLabelTogglesItsBox)
{
    g_cfg_lobby_show_friends = 1;
    g_cfg_lobby_show_neutrals = 1;
    g_cfg_lobby_show_seekers = 0;
    run_options_sheet(1, 0, [&](HWND sheet) {
        HWND page = options_page(sheet, CFG_PAGE_LOBBY);
        UpdateWindow(page);
        const RECT friends = label_box(page, 1247, false);
        const int y = (friends.top + friends.bottom) / 2;
        EXPECT_FALSE(options_apply_enabled(sheet));
        click_page(page, WM_LBUTTONDOWN, friends.left + 20, y);
        EXPECT_FALSE(cfg_options_checked(page, 1247));
        EXPECT_TRUE(cfg_options_checked(page, 1248));
        EXPECT_TRUE(options_apply_enabled(sheet));
        click_page(page, WM_LBUTTONDBLCLK, friends.left + 20, y);
        EXPECT_TRUE(cfg_options_checked(page, 1247));
        // Outside every label: nothing.
        click_page(page, WM_LBUTTONDOWN, friends.right + 4, y);
        EXPECT_TRUE(cfg_options_checked(page, 1247));

        const RECT seekers = label_box(page, 1253, true);
        click_page(page, WM_LBUTTONDOWN, seekers.right - 4, seekers.top + 6);
        EXPECT_TRUE(cfg_options_checked(page, 1253));
        click_page(page, WM_LBUTTONDOWN, friends.left + 20, y);
        options_ok(sheet);
    });
    EXPECT_EQ(0, g_cfg_lobby_show_friends);
    EXPECT_EQ(1, g_cfg_lobby_show_seekers);
}

// Catches: the labels not painted, or painted in another item's colours
// (friends in the neutral colour), their box outline missing; and the
// page's look at both dialog fonts (docs: the screenshots).
TEST_F(OptionsFilterPages, LabelsArePaintedInTheirPlayersColours)
{
    struct Label {
        int box;
        bool wrapped;
        COLORREF *background;
    } labels[] = {
        {1247, false, &g_cfg_bg_friend}, {1248, false, &g_cfg_bg_neutral}, {1249, false, &g_cfg_bg_enemy},
        {1250, false, &g_cfg_bg_host},   {1252, false, &g_cfg_bg_neutral}, {1253, true, &g_cfg_bg_seeker},
    };
    ASSERT_NE(g_cfg_bg_friend, g_cfg_bg_neutral);
    // The pictures show a greyed and a usable list side by side.
    g_cfg_lobby_select_countries = 1;
    g_cfg_lobby_select_levels = 0;
    g_cfg_table_select_levels = 1;
    g_trn_host_rights = 1; // the list-file buttons in the picture
    HFONT default_font = g_cfg_dialog_font;
    HFONT small_font = CreateFontA(12, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                                   CLIP_STROKE_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial");
    struct Look {
        HFONT font;
        const char *suffix;
    } looks[] = {{default_font, ""}, {small_font, "_font12"}};
    for (const Look &look : looks) {
        SCOPED_TRACE(look.suffix);
        g_cfg_dialog_font = look.font;
        run_options_sheet(1, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, CFG_PAGE_LOBBY);
            // All of it on the screen (the main window lies low).
            SetWindowPos(sheet, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            const RECT first = label_box(page, 1247, false);
            const TestPixels shot = page_on_screen(sheet, page, first.left + 2, first.top + 2, g_cfg_bg_friend);
            for (const Label &l : labels) {
                const RECT r = label_box(page, l.box, l.wrapped);
                EXPECT_EQ(*l.background, shot.at(r.left + 2, r.top + 2)) << l.box;
                EXPECT_EQ(*l.background, shot.at(r.left + 60, r.top + 2)) << l.box;
                EXPECT_EQ(RGB(0, 0, 0), shot.at(r.left, (r.top + r.bottom) / 2)) << l.box;
            }
            RECT window;
            GetWindowRect(sheet, &window);
            const std::string folder = screenshot_folder();
            for (int index : {CFG_PAGE_LOBBY, CFG_PAGE_TABLES, CFG_PAGE_FRIENDS}) {
                options_show_page(sheet, index);
                settle_on_screen(sheet, options_page(sheet, index));
                char name[64];
                snprintf(name, sizeof name, "\\options_page%d%s.png", index, look.suffix);
                test_capture_png(window, folder + name);
            }
            options_cancel(sheet);
        });
    }
    g_cfg_dialog_font = default_font;
    DeleteObject(small_font);
}

// Catches: a show box stored in another show setting (neutrals and
// enemies swapped, say), or a setting not filled back into its box.
TEST_F(OptionsFilterPages, EachShowBoxHasItsOwnSetting)
{
    int *settings[] = {&g_cfg_lobby_show_friends, &g_cfg_lobby_show_neutrals, &g_cfg_lobby_show_enemies,
                       &g_cfg_lobby_show_hosts,   &g_cfg_lobby_show_stars,    &g_cfg_lobby_show_seekers};
    const int boxes[] = {1247, 1248, 1249, 1250, 1252, 1253};
    for (int on = 0; on < 6; ++on) {
        SCOPED_TRACE(boxes[on]);
        for (int i = 0; i < 6; ++i)
            *settings[i] = i == (on + 1) % 6; // filled from one, stored from another
        run_options_sheet(1, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, CFG_PAGE_LOBBY);
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(i == (on + 1) % 6, cfg_options_checked(page, boxes[i])) << boxes[i];
                cfg_options_check(page, boxes[i], i == on);
            }
            options_ok(sheet);
        });
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(i == on ? 1 : 0, *settings[i]) << boxes[i];
    }
}

// Catches: the columns list offering more columns than the grid can show,
// a stored count outside the range selecting some item, Apply storing 0 or
// the stale count when nothing is selected, and the list not greyed in
// classic view.
TEST_F(OptionsFilterPages, ColumnsListRunsFromOneToTheGridsMost)
{
    const int most = lobby_max_user_columns();
    ASSERT_GE(most, 1);
    struct Case {
        int stored, pick, selection_shown, stored_after;
    } cases[] = {
        {most + 1, -1, -1, 1}, {0, -1, -1, 1}, {most, -1, most - 1, most}, {1, most - 1, 0, most},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        g_cfg_lobby_columns = c.stored;
        run_options_sheet(1, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, CFG_PAGE_LOBBY);
            HWND list = GetDlgItem(page, 1554);
            ASSERT_EQ(most, SendMessageA(list, LB_GETCOUNT, 0, 0));
            char first[8] = "", last[8] = "";
            SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(first));
            SendMessageA(list, LB_GETTEXT, most - 1, reinterpret_cast<LPARAM>(last));
            EXPECT_STREQ("1", first);
            EXPECT_EQ(std::to_string(most), last);
            EXPECT_EQ(c.selection_shown, SendMessageA(list, LB_GETCURSEL, 0, 0));
            EXPECT_TRUE(IsWindowEnabled(list));
            if (c.pick >= 0)
                options_select(page, 1554, c.pick);
            options_ok(sheet);
        });
        EXPECT_EQ(c.stored_after, g_cfg_lobby_columns);
    }
    g_cfg_classic_view = 1;
    run_options_sheet(1, 0, [&](HWND sheet) {
        EXPECT_FALSE(enabled(options_page(sheet, CFG_PAGE_LOBBY), 1554));
        options_cancel(sheet);
    });
    g_cfg_classic_view = 0;
}

// Catches: the free-seat order not following the open and full boxes
// (open on, full off sorts by free seats; anything else by host name).
TEST_F(OptionsFilterPages, OpenWithoutFullTablesSortsByFreeSeats)
{
    struct Case {
        bool empty, full;
        int sorted_by_free_seats;
    } cases[] = {{true, false, 1}, {true, true, 0}, {true, false, 1}, {false, false, 0}, {false, true, 0}};
    g_lobby_sort_by_free_seats = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.empty << c.full);
        run_options_sheet(0, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, CFG_PAGE_TABLES);
            cfg_options_check(page, 1545, c.empty);
            cfg_options_check(page, 1546, c.full);
            options_ok(sheet);
        });
        EXPECT_EQ(c.empty, g_cfg_table_show_empty != 0);
        EXPECT_EQ(c.full, g_cfg_table_show_full != 0);
        EXPECT_EQ(c.sorted_by_free_seats, g_lobby_sort_by_free_seats);
    }
}

// Catches: the table list kept at a row that no longer exists after the
// count of shown tables changed while the list is on the screen, and the
// list's position lost when it is not shown.
TEST_F(OptionsFilterPages, ChangedTableCountPutsTheShownListAtItsTop)
{
    struct Case {
        int view, top_after;
    } cases[] = {{1, 0}, {3, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        g_lobby_view = c.view;
        run_options_sheet(0, 0, [&](HWND sheet) {
            g_lobby_shown_table_count = 4; // the recount over no tables finds none
            g_lobby_list_top_row = 5;
            options_ok(sheet);
        });
        EXPECT_EQ(0, g_lobby_shown_table_count);
        EXPECT_EQ(c.top_after, g_lobby_list_top_row);
    }
}

// Catches: the small-font boxes of LOBBY and TABLES not mirrored on the
// GENERAL page (its 1541 and 1514), and the stored setting not taken from
// the box.
TEST_F(OptionsFilterPages, SmallFontBoxesMirrorTheGeneralPage)
{
    g_cfg_small_lobby_font = 0;
    g_cfg_small_table_font = 0;
    bool general_has_boxes = false;
    run_options_sheet(1, 0, [&](HWND sheet) {
        HWND general = options_page(sheet, CFG_PAGE_GENERAL);
        general_has_boxes = GetDlgItem(general, 1541) && GetDlgItem(general, 1514);
        if (!general_has_boxes)
            return;
        options_click(options_page(sheet, CFG_PAGE_LOBBY), 1514);
        EXPECT_TRUE(cfg_options_checked(general, 1541));
        EXPECT_FALSE(cfg_options_checked(general, 1514));
        options_click(options_page(sheet, CFG_PAGE_TABLES), 1573);
        EXPECT_TRUE(cfg_options_checked(general, 1514));
        options_click(options_page(sheet, CFG_PAGE_LOBBY), 1514);
        EXPECT_FALSE(cfg_options_checked(general, 1541));
        options_ok(sheet);
    });
    if (!general_has_boxes)
        GTEST_SKIP() << "the GENERAL page has no small-font boxes in this build";
    EXPECT_EQ(0, g_cfg_small_lobby_font);
    EXPECT_EQ(1, g_cfg_small_table_font);
}

// Catches: the list-file buttons shown to a user without tournament-host
// rights (or hidden from a host), a name edit taking more than 10
// characters, the list title not following the shown list, and the
// notice boxes' texts not built from their two keys.
TEST_F(OptionsFilterPages, FriendsPageFollowsHostRightsAndTheShownList)
{
    for (int rights : {0, 1}) {
        SCOPED_TRACE(rights);
        g_trn_host_rights = rights;
        g_plr_list_kind = PLR_LIST_ENEMIES; // left from an earlier opening
        run_options_sheet(0, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, CFG_PAGE_FRIENDS);
            for (int id : {1143, 1144, 1145})
                EXPECT_EQ(rights != 0, visible(page, id)) << id;
            EXPECT_EQ(10, SendDlgItemMessageA(page, 1338, EM_GETLIMITTEXT, 0, 0));
            EXPECT_EQ("Friends", text_of(page, 1339));
            EXPECT_EQ("Notify me when a friend logs in (bubble)", text_of(page, 1341));
            EXPECT_EQ("Notify me when a friend logs in (Chat)", text_of(page, 1342));
            EXPECT_FALSE(enabled(page, 1146));
            options_show_page(sheet, CFG_PAGE_FRIENDS);
            options_click(page, 1147);
            EXPECT_EQ("Enemies", text_of(page, 1339));
            EXPECT_TRUE(enabled(page, 1146));
            EXPECT_FALSE(enabled(page, 1147));
            options_click(page, 1146);
            EXPECT_EQ("Friends", text_of(page, 1339));
            options_cancel(sheet);
        });
    }
}

// Catches: NOTIFY_FRIENDS not held as chat + 2 x bubble (both 3, chat
// alone 1, bubble alone 2, none 0), and the boxes not filled from it.
TEST_F(OptionsFilterPages, NotifyFriendsIsChatPlusTwiceBubble)
{
    struct Case {
        bool bubble, chat;
        int stored;
    } cases[] = {{true, true, 3}, {false, true, 1}, {true, false, 2}, {false, false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        g_cfg_notify_friends = 3 - c.stored; // the boxes start the other way round
        run_options_sheet(0, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, CFG_PAGE_FRIENDS);
            EXPECT_EQ(g_cfg_notify_friends > 1, cfg_options_checked(page, 1341));
            EXPECT_EQ((g_cfg_notify_friends & 1) != 0, cfg_options_checked(page, 1342));
            cfg_options_check(page, 1341, c.bubble);
            cfg_options_check(page, 1342, c.chat);
            options_ok(sheet);
        });
        EXPECT_EQ(c.stored, g_cfg_notify_friends);
    }
}

// Catches: a language change emptying the level and scoring lists or
// losing their selections.
TEST_F(OptionsFilterPages, RelocalisingKeepsTheListsSelections)
{
    for (int i = 0; i < 7; ++i)
        g_cfg_lobby_show_level[i] = i == 3;
    for (int i = 0; i < 8; ++i)
        g_cfg_table_show_scoring[i] = i == 6;
    run_options_sheet(1, 0, [&](HWND sheet) {
        cfg_options_relocalise_all();
        std::vector<bool> levels(7, false), scoring(8, false);
        levels[3] = true;
        scoring[6] = true;
        EXPECT_EQ(levels, selections(options_page(sheet, CFG_PAGE_LOBBY), 1553));
        EXPECT_EQ(scoring, selections(options_page(sheet, CFG_PAGE_TABLES), 1391));
        char text[40] = "";
        SendDlgItemMessageA(options_page(sheet, CFG_PAGE_TABLES), 1391, LB_GETTEXT, 6,
                            reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(g_cfg_table_type_names[7], text);
        options_cancel(sheet);
    });
}
