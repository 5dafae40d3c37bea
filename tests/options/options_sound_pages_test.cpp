// The options sheet's SOUND and COLORS pages as real windows under Wine: the
// sound switches and their greyed lists, the felt background at apply, the
// colour choosers (through the platform stand-in's colour chooser), the
// colour file, the restores, the preview box and the colour-item list's life.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <cstdio>
#include <string>

#include "community/chat_services.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "settings/cfg_color_dialogs.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_profile.h"
#include "settings/cfg_settings.h"
#include "tests/options/options_driver.h"
#include "tests/table/table_fixture.h"

namespace {

bool enabled(HWND page, int id)
{
    return IsWindowEnabled(GetDlgItem(page, id)) != FALSE;
}

bool selected(HWND page, int list, int item)
{
    return SendDlgItemMessageA(page, list, LB_GETSEL, static_cast<WPARAM>(item), 0) > 0;
}

// Selects the colour item of that name in the COLORS page's list, as a click.
void select_item(HWND page, const char *name)
{
    const LRESULT row = SendDlgItemMessageA(page, 1521, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(name));
    ASSERT_GE(row, 0) << name;
    options_select(page, 1521, static_cast<int>(row));
}

COLORREF brush_colour(HBRUSH brush)
{
    LOGBRUSH lb = {};
    if (!brush || GetObjectA(brush, sizeof lb, &lb) != sizeof lb)
        return CLR_INVALID;
    return lb.lbColor;
}

class OptionsSoundPages : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(true));
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.path().c_str());
        CreateDirectoryA((folder_ / "profiles").c_str(), nullptr);
        g_fake.color_answer = CLR_INVALID;
        g_fake.color_custom = CLR_INVALID;
        g_fake.color_dialogs.clear();
        g_fake.file_answer.clear();
        g_fake.file_dialogs.clear();
        g_chat_voice_ready = 1;
        g_lobby_money_bridge_enabled = 0;
        g_cfg_classic_view = 0;
        g_cfg_read_override[0] = '\0';
        g_cfg_felt_table = 0;
        cfg_reset_colors(2);
        g_cfg_colors_changed = 0;
    }
    void TearDown() override
    {
        g_chat_voice_ready = 0;
        g_net_own_player = 0;
        g_srv_player_names[7][0] = '\0';
        g_fake.color_answer = CLR_INVALID;
        g_fake.file_answer.clear();
        g_app_folder[0] = '\0';
        cfg_reset_colors(2);
        g_cfg_colors_changed = 0;
        destroy_test_main_window();
    }
    // Runs the sheet on the page and drive(page) inside it; Cancel after.
    void on_page(int index, const std::function<void(HWND sheet, HWND page)> &drive)
    {
        run_options_sheet(0, 0, [&](HWND sheet) {
            options_show_page(sheet, index);
            drive(sheet, options_page(sheet, index));
        });
    }
    TempFolder folder_;
};

// Catches: the event list left enabled while Sound is off, Voice offered
// without speech, the voice list or Purge enabled while Voice is off or
// speech is missing, and a click not refreshing the greyed states at once.
TEST_F(OptionsSoundPages, SoundListsFollowTheirSwitches)
{
    struct Case {
        int speech, sound, voice;
        bool sound_list, voice_box, voice_list;
    } cases[] = {
        {1, 1, 1, true, true, true},
        {1, 0, 0, false, true, false},
        {1, 1, 0, true, true, false},
        {-1, 1, 1, true, false, false}, // no speech: Voice stays greyed though it is on
        {0, 0, 1, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.speech << c.sound << c.voice);
        g_chat_voice_ready = c.speech;
        g_cfg_sound = c.sound;
        g_cfg_voice = c.voice;
        on_page(CFG_PAGE_SOUND, [&](HWND sheet, HWND page) {
            EXPECT_EQ(c.sound_list, enabled(page, 1242));
            EXPECT_EQ(c.voice_box, enabled(page, 1062));
            EXPECT_EQ(c.voice_list, enabled(page, 1505));
            EXPECT_EQ(c.voice_list, enabled(page, 1507));
            EXPECT_EQ(c.voice == 1, cfg_options_checked(page, 1062));
            options_click(page, 1531);
            EXPECT_EQ(!c.sound_list, enabled(page, 1242));
            EXPECT_TRUE(options_apply_enabled(sheet));
            if (c.speech == 1) {
                options_click(page, 1062);
                EXPECT_EQ(!c.voice_list, enabled(page, 1505));
                EXPECT_EQ(!c.voice_list, enabled(page, 1507));
            }
        });
    }
}

// Catches: a SOUND of -1 (switched off by the main window's command) shown
// as on or stored back as -1, an event switch of -1 shown off or stored as
// -1, a switch not taken from its list item at apply (off by one between
// item and switch, the two lists swapped), the folder label not naming
// the program's sound folder, and a new language's relabelling losing the
// items' selections.
TEST_F(OptionsSoundPages, SwitchesShowAndApplyFromTheirItems)
{
    g_cfg_sound = -1;
    g_cfg_voice = 1;
    g_cfg_voice_purge = 0;
    for (int i = 0; i < 20; ++i)
        g_cfg_sound_effect[i] = i % 3 == 0 ? 1 : 0;
    g_cfg_sound_effect[4] = -1;
    for (int i = 0; i < 16; ++i)
        g_cfg_voice_effect[i] = i % 2;
    g_cfg_voice_effect[0] = -1;
    int expect_sound[20], expect_voice[16];
    on_page(CFG_PAGE_SOUND, [&](HWND sheet, HWND page) {
        char text[64] = "";
        GetDlgItemTextA(page, 1531, text, sizeof text);
        EXPECT_STREQ("Sound", text);
        EXPECT_FALSE(cfg_options_checked(page, 1531));
        EXPECT_FALSE(enabled(page, 1242));
        EXPECT_EQ(20, SendDlgItemMessageA(page, 1242, LB_GETCOUNT, 0, 0));
        EXPECT_EQ(16, SendDlgItemMessageA(page, 1505, LB_GETCOUNT, 0, 0));
        EXPECT_TRUE(selected(page, 1242, 4));
        EXPECT_TRUE(selected(page, 1505, 0));
        char folder[MAX_PATH] = "";
        GetDlgItemTextA(page, 1536, folder, sizeof folder);
        EXPECT_EQ(folder_.path() + "\\Netsounds", folder);
        // A new language relabels both lists: each item keeps its selection.
        cfg_options_relocalise_all();
        EXPECT_EQ(20, SendDlgItemMessageA(page, 1242, LB_GETCOUNT, 0, 0));
        EXPECT_TRUE(selected(page, 1242, 4));
        EXPECT_FALSE(selected(page, 1242, 5));
        EXPECT_TRUE(selected(page, 1505, 0));
        options_ok(sheet);
    });
    EXPECT_EQ(0, g_cfg_sound);
    EXPECT_EQ(1, g_cfg_sound_effect[4]);
    EXPECT_EQ(1, g_cfg_voice_effect[0]);

    // Every switch from its item: flip a few items of each list and the boxes.
    for (int i = 0; i < 20; ++i)
        expect_sound[i] = g_cfg_sound_effect[i];
    for (int i = 0; i < 16; ++i)
        expect_voice[i] = g_cfg_voice_effect[i];
    expect_sound[0] = 0, expect_sound[1] = 1, expect_sound[19] = 1;
    expect_voice[1] = 0, expect_voice[2] = 1, expect_voice[15] = 0;
    on_page(CFG_PAGE_SOUND, [&](HWND sheet, HWND page) {
        options_click(page, 1531);
        options_click(page, 1507);
        options_click(page, 1062);
        options_select(page, 1242, 0, false);
        options_select(page, 1242, 1, true);
        options_select(page, 1242, 19, true);
        options_select(page, 1505, 1, false);
        options_select(page, 1505, 2, true);
        options_select(page, 1505, 15, false);
        options_apply(sheet);
    });
    EXPECT_EQ(1, g_cfg_sound);
    EXPECT_EQ(0, g_cfg_voice);
    EXPECT_EQ(1, g_cfg_voice_purge);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(expect_sound[i], g_cfg_sound_effect[i]) << "sound " << i;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(expect_voice[i], g_cfg_voice_effect[i]) << "voice " << i;
}

// Catches: "Felt background" changing FELT_TABLE before Apply, "Deal" not
// greyed at once when the box is checked (or not enabled again), and the
// page filling the box or "Deal" against the setting.
TEST_F(OptionsSoundPages, FeltBackgroundGreysDealAtOnceAndAppliesLater)
{
    on_page(CFG_PAGE_COLORS, [&](HWND sheet, HWND page) {
        EXPECT_FALSE(cfg_options_checked(page, 1273));
        EXPECT_TRUE(enabled(page, 1051));
        options_click(page, 1273);
        EXPECT_FALSE(enabled(page, 1051));
        EXPECT_EQ(0, g_cfg_felt_table);
        EXPECT_TRUE(options_apply_enabled(sheet));
        options_apply(sheet);
        EXPECT_EQ(1, g_cfg_felt_table);
    });
    on_page(CFG_PAGE_COLORS, [&](HWND sheet, HWND page) {
        EXPECT_TRUE(cfg_options_checked(page, 1273));
        EXPECT_FALSE(enabled(page, 1051));
        options_click(page, 1273);
        EXPECT_TRUE(enabled(page, 1051));
        EXPECT_EQ(1, g_cfg_felt_table);
        options_ok(sheet);
    });
    EXPECT_EQ(0, g_cfg_felt_table);
}

// Catches: "Restore my colors" keeping colours changed since (no reset to
// the defaults first), not reading the own profile file, leaving the
// colours-changed mark set (the next save would write the colour keys), and
// an own name with folder parts reading a file outside the profiles folder.
TEST_F(OptionsSoundPages, RestoreMyColorsBringsBackTheProfileFilesColours)
{
    const std::string keys = "[BACKGROUND_COLORS]\r\nDEAL_RED=10\r\nDEAL_GREEN=20\r\nDEAL_BLUE=30\r\n"
                             "[FOREGROUND_COLORS]\r\nCHAT_URL_RED=1\r\nCHAT_URL_GREEN=2\r\nCHAT_URL_BLUE=3\r\n";
    write_file(folder_ / "profiles\\VRX_Alice.ini", keys);
    write_file(folder_ / "B.ini", keys); // what "x\..\..\B" would reach
    struct Case {
        const char *name;
        COLORREF deal, chat_url;
    } cases[] = {
        {"Alice", RGB(10, 20, 30), RGB(1, 2, 3)},
        {"x\\..\\..\\B", RGB(0, 162, 0), RGB(24, 24, 160)},
        {"..", RGB(0, 162, 0), RGB(24, 24, 160)},
        {"", RGB(0, 162, 0), RGB(24, 24, 160)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_net_own_player = 7;
        snprintf(g_srv_player_names[7], sizeof g_srv_player_names[7], "%s", c.name);
        on_page(CFG_PAGE_COLORS, [&](HWND, HWND page) {
            g_cfg_bg_auction = RGB(1, 1, 1); // changed since, not in the file
            g_cfg_bg_deal = RGB(2, 2, 2);
            g_cfg_colors_changed = 1;
            select_item(page, "CHAT_URL");
            options_click(page, 1064);
            EXPECT_EQ(c.deal, g_cfg_bg_deal);
            EXPECT_EQ(c.chat_url, g_cfg_fg_chat_url);
            EXPECT_EQ(RGB(225, 225, 64), g_cfg_bg_auction);
            EXPECT_EQ(0, g_cfg_colors_changed);
            EXPECT_EQ(c.chat_url, g_cfg_color_preview_fg); // the preview follows
            EXPECT_EQ(RGB(225, 225, 64), brush_colour(g_cfg_brush_auction));
        });
    }
}

// Catches: "Restore defaults" not reaching the main window's command 1100
// (the colours stay as changed).
TEST_F(OptionsSoundPages, RestoreDefaultsSetsTheDefaultColours)
{
    on_page(CFG_PAGE_COLORS, [&](HWND, HWND page) {
        g_cfg_bg_deal = RGB(2, 2, 2);
        g_cfg_area_fg[0] = RGB(3, 3, 3);
        options_click(page, 1063);
        EXPECT_EQ(RGB(0, 162, 0), g_cfg_bg_deal);
        EXPECT_EQ(RGB(192, 192, 32), g_cfg_area_fg[0]);
        EXPECT_EQ(RGB(0, 162, 0), brush_colour(g_cfg_brush_deal));
    });
}

// Catches: an edit button enabled for a colour the item does not have
// (BUTTON_OUTER has no foreground, CHAT_URL no background), either enabled
// before an item is chosen, and the preview not taking the item's colours
// (white stays for an item without a background).
TEST_F(OptionsSoundPages, EditButtonsAndPreviewFollowTheSelectedItem)
{
    struct Case {
        const char *name;
        bool background, foreground;
        COLORREF preview_bg, preview_fg;
    } cases[] = {
        {"BUTTON_OUTER", true, false, RGB(255, 255, 255), RGB(0, 0, 0)},
        {"CHAT_URL", false, true, RGB(255, 255, 255), RGB(24, 24, 160)},
        {"LOBBY", true, true, RGB(48, 48, 157), RGB(192, 192, 32)},
        {"ENEMY", true, true, RGB(0, 0, 0), RGB(255, 255, 255)},
    };
    on_page(CFG_PAGE_COLORS, [&](HWND, HWND page) {
        EXPECT_FALSE(enabled(page, 6));
        EXPECT_FALSE(enabled(page, 7));
        EXPECT_EQ(nullptr, g_cfg_color_selected);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            select_item(page, c.name);
            ASSERT_NE(nullptr, g_cfg_color_selected);
            EXPECT_STREQ(c.name, g_cfg_color_selected->name);
            EXPECT_EQ(c.background, enabled(page, 6));
            EXPECT_EQ(c.foreground, enabled(page, 7));
            EXPECT_EQ(c.preview_bg, g_cfg_color_preview_bg);
            EXPECT_EQ(c.preview_fg, g_cfg_color_preview_fg);
        }
    });
}

// Catches: the item chooser not starting from the item's colour or not
// owned by the page, a chosen colour not stored in the item, the preview or
// the brushes, a cancel changing anything, an answer with bits beyond the
// three components stored as it came, and custom colours not kept between
// choosers.
TEST_F(OptionsSoundPages, ItemChooserStoresTheChosenColour)
{
    on_page(CFG_PAGE_COLORS, [&](HWND, HWND page) {
        select_item(page, "FRIEND");
        options_click(page, 6); // cancelled: nothing changes
        ASSERT_EQ(1u, g_fake.color_dialogs.size());
        EXPECT_EQ(RGB(191, 53, 191), g_fake.color_dialogs[0].initial);
        EXPECT_EQ(page, g_fake.color_dialogs[0].owner);
        EXPECT_TRUE(g_fake.color_dialogs[0].flags & CC_RGBINIT);
        EXPECT_EQ(RGB(191, 53, 191), g_cfg_bg_friend);
        EXPECT_EQ(0, g_cfg_colors_changed);

        g_fake.color_answer = RGB(1, 2, 3);
        g_fake.color_custom = RGB(9, 9, 9);
        options_click(page, 6);
        EXPECT_EQ(RGB(1, 2, 3), g_cfg_bg_friend);
        EXPECT_EQ(RGB(1, 2, 3), g_cfg_color_preview_bg);
        EXPECT_EQ(RGB(1, 2, 3), brush_colour(g_cfg_brush_friend));
        EXPECT_EQ(1, g_cfg_colors_changed);

        g_fake.color_custom = CLR_INVALID;
        g_fake.color_answer = 0x01000000 | RGB(4, 5, 6); // not a plain colour
        options_click(page, 7);
        EXPECT_EQ(RGB(4, 5, 6), g_cfg_fg_friend);
        EXPECT_EQ(RGB(4, 5, 6), g_cfg_color_preview_fg);
        ASSERT_EQ(3u, g_fake.color_dialogs.size());
        EXPECT_EQ(g_fake.color_dialogs[1].custom, g_fake.color_dialogs[2].custom);
        ASSERT_NE(nullptr, g_fake.color_dialogs[2].custom);
        EXPECT_EQ(RGB(9, 9, 9), g_fake.color_dialogs[2].custom[0]);
    });
}

// Catches: a diagram button recolouring the wrong colour (the ids of the
// table are not in caption order), its brush not made anew in the new
// colour, "Team 2" not reaching TEAM2 (its id is passed negated), a cancel
// reported as a choice, and the main window's colour commands (1051-1059)
// not reaching the chooser.
TEST_F(OptionsSoundPages, DiagramButtonsRecolourTheirColour)
{
    struct Case {
        int id;
        COLORREF *colour;
        HBRUSH *brush;
    } cases[] = {
        {1051, &g_cfg_bg_deal, &g_cfg_brush_deal},
        {1052, &g_cfg_bg_auction, &g_cfg_brush_auction},
        {1053, &g_cfg_bg_current_trick, &g_cfg_brush_current_trick},
        {1054, &g_cfg_bg_names, &g_cfg_brush_names},
        {1056, &g_cfg_bg_players, &g_cfg_brush_players},
        {1057, &g_cfg_bg_dummy, &g_cfg_brush_dummy},
        {1058, &g_cfg_bg_played_cards, nullptr},
        {1059, &g_cfg_bg_whose_turn, &g_cfg_brush_whose_turn},
        {1503, &g_cfg_bg_team2, &g_cfg_brush_team2},
    };
    on_page(CFG_PAGE_COLORS, [&](HWND, HWND page) {
        int n = 0;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.id);
            const COLORREF before = *c.colour;
            g_fake.color_answer = RGB(10, 20, 30 + n);
            g_cfg_colors_changed = 0;
            options_click(page, c.id);
            ASSERT_EQ(static_cast<size_t>(n + 1), g_fake.color_dialogs.size());
            EXPECT_EQ(before, g_fake.color_dialogs.back().initial);
            EXPECT_EQ(page, g_fake.color_dialogs.back().owner);
            EXPECT_EQ(RGB(10, 20, 30 + n), *c.colour);
            if (c.brush) {
                EXPECT_EQ(RGB(10, 20, 30 + n), brush_colour(*c.brush));
            }
            EXPECT_EQ(1, g_cfg_colors_changed);
            ++n;
        }
    });
    g_fake.color_answer = CLR_INVALID;
    EXPECT_EQ(0, cfg_choose_diagram_color(nullptr, 1051));
    EXPECT_EQ(RGB(10, 20, 30), g_cfg_bg_deal);
    EXPECT_EQ(0, cfg_choose_diagram_color(nullptr, 1055)); // names no colour
    g_fake.color_answer = RGB(7, 8, 9);
    SendMessageA(g_tbl_main_window, WM_COMMAND, 1057, 0);
    EXPECT_EQ(RGB(7, 8, 9), g_cfg_bg_dummy);
    EXPECT_EQ(RGB(7, 8, 9), brush_colour(g_cfg_brush_dummy));
}

// Catches: the colour file dialog not as the file kind needs it (title,
// filter, profiles folder, must-exist flags, owner), a chosen file not
// loaded or not marked changed, an out-of-range or malformed component
// taken raw (300 must read 255, -7 as 0, 12abc as 12), a colour with a key
// missing changed half-way, the preview not following the loaded colours,
// and a cancelled dialog marking the colours changed.
TEST_F(OptionsSoundPages, OpenColourFileLoadsItsColours)
{
    write_file(folder_ / "profiles\\mine.ini",
               "[BACKGROUND_COLORS]\r\nDEAL_RED=300\r\nDEAL_GREEN=-7\r\nDEAL_BLUE=12abc\r\n"
               "AUCTION_RED=1\r\nAUCTION_GREEN=2\r\nLOBBY_RED=5\r\nLOBBY_GREEN=6\r\nLOBBY_BLUE=7\r\n");
    on_page(CFG_PAGE_COLORS, [&](HWND, HWND page) {
        select_item(page, "LOBBY");
        options_click(page, 1073); // cancelled
        EXPECT_EQ(0, g_cfg_colors_changed);
        ASSERT_EQ(1u, g_fake.file_dialogs.size());
        const FakeFileDialog &d = g_fake.file_dialogs[0];
        EXPECT_FALSE(d.save);
        EXPECT_EQ("Open Color File", d.title);
        EXPECT_EQ("VRX Color File|*.ini|", d.filter);
        EXPECT_EQ(folder_ / "profiles", d.folder);
        EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST),
                  d.flags);
        EXPECT_EQ(76u, d.struct_size);
        EXPECT_EQ(256, d.buffer_size);
        EXPECT_EQ(page, d.owner);

        g_fake.file_answer = folder_ / "profiles\\mine.ini";
        options_click(page, 1073);
        EXPECT_EQ(RGB(255, 0, 12), g_cfg_bg_deal);
        EXPECT_EQ(RGB(255, 0, 12), brush_colour(g_cfg_brush_deal));
        EXPECT_EQ(RGB(225, 225, 64), g_cfg_bg_auction);
        EXPECT_EQ(RGB(5, 6, 7), g_cfg_area_bg[0]);
        EXPECT_EQ(RGB(5, 6, 7), g_cfg_color_preview_bg);
        EXPECT_EQ(1, g_cfg_colors_changed);
        EXPECT_EQ('\0', g_cfg_read_override[0]);
    });
}

// Catches: the colour-item list not built for the page (or with the money
// bridge row while money bridge is off), rows out of step with the list's
// nodes, and the list or the selection left behind when the sheet closes.
TEST_F(OptionsSoundPages, ColourItemListLivesWithTheSheet)
{
    int nodes = 0;
    on_page(CFG_PAGE_COLORS, [&](HWND, HWND page) {
        for (const ColorItem *item = g_cfg_color_items; item; item = item->next)
            ++nodes;
        EXPECT_EQ(54, SendDlgItemMessageA(page, 1521, LB_GETCOUNT, 0, 0));
        EXPECT_EQ(-1, SendDlgItemMessageA(page, 1521, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>("MONEY_BRIDGE")));
        options_select(page, 1521, 53);
        ASSERT_NE(nullptr, g_cfg_color_selected);
        EXPECT_STREQ("CHAT_URL", g_cfg_color_selected->name);
    });
    EXPECT_EQ(54, nodes);
    EXPECT_EQ(nullptr, g_cfg_color_items);
    EXPECT_EQ(nullptr, g_cfg_color_selected);
}

// Where the preview box must be: 120 x 50 pixels, its left edge at the
// list's, its top 10 pixels below the list's bottom (page coordinates).
RECT expected_box(HWND page)
{
    RECT r;
    GetWindowRect(GetDlgItem(page, 1521), &r);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT *>(&r), 2);
    return RECT{r.left, r.bottom + 10, r.left + 120, r.bottom + 60};
}

// The pixels of the box's inside (its outline left out) in colour, and of
// its outline in black.
void count_box(const TestPixels &shot, RECT box, COLORREF colour, int *inside, int *outline)
{
    *inside = *outline = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const bool edge = x == box.left || x == box.right - 1 || y == box.top || y == box.bottom - 1;
            const COLORREF p = shot.at(x, y);
            if (edge)
                *outline += p == RGB(0, 0, 0);
            else
                *inside += p == colour;
        }
}

// Catches: the preview box not painted, painted elsewhere than below the
// list, in other than the selected item's background, without its outline,
// or not repainted when the selection changes.
TEST_F(OptionsSoundPages, PreviewBoxPaintedInTheSelectedItemsColours)
{
    g_cfg_voice = 1; // the pictures show the voice part enabled
    on_page(CFG_PAGE_COLORS, [&](HWND sheet, HWND page) {
        SetWindowPos(sheet, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        test_raise_window(sheet);
        UpdateWindow(sheet);
        const RECT box = expected_box(page);
        int inside = 0, outline = 0;
        count_box(test_client_pixels(page), box, RGB(255, 255, 255), &inside, &outline);
        EXPECT_EQ(118 * 48, inside);
        EXPECT_EQ(2 * 120 + 2 * 48, outline);

        select_item(page, "LOBBY");
        UpdateWindow(page);
        const TestPixels shot = test_client_pixels(page);
        count_box(shot, box, RGB(48, 48, 157), &inside, &outline);
        EXPECT_GT(inside, 118 * 48 / 2); // the sample text and the name cover the rest
        EXPECT_EQ(2 * 120 + 2 * 48, outline);
        int outside = 0; // nothing of the box's colour just below it
        for (int x = box.left; x < box.right; ++x)
            outside += shot.at(x, box.bottom + 2) == RGB(48, 48, 157);
        EXPECT_EQ(0, outside);
        // Pictures of both pages at both dialog fonts, for a person to look at.
        const std::string shots = screenshot_folder() + "\\options_";
        RECT r;
        GetWindowRect(sheet, &r);
        test_capture_png(r, shots + "colors_page.png");
        options_show_page(sheet, CFG_PAGE_SOUND);
        UpdateWindow(sheet);
        test_capture_png(r, shots + "sound_page.png");
        // The smaller dialog font of the catalogue "11".
        char language[sizeof g_cfg_language];
        snprintf(language, sizeof language, "%s", g_cfg_language);
        snprintf(g_cfg_language, sizeof g_cfg_language, "%s", "11");
        cfg_make_language_fonts();
        cfg_options_relocalise_all();
        UpdateWindow(sheet);
        test_capture_png(r, shots + "sound_page_11.png");
        options_show_page(sheet, CFG_PAGE_COLORS);
        UpdateWindow(sheet);
        test_capture_png(r, shots + "colors_page_11.png");
        snprintf(g_cfg_language, sizeof g_cfg_language, "%s", language);
        cfg_make_language_fonts();
    });
}

} // namespace
