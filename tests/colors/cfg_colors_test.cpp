// The colour scheme on real ini files under Wine: the save's keys and order,
// the load rules, the three reset modes and the colour-defaults file, the
// legacy colour file, the colour-item list, and the brushes and pens, which
// must follow every change and never outlive it.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/app_globals.h"
#include "core/tbl_commands.h"
#include "lobby/lobby_services.h"
#include "movie/lin_deal_state.h"
#include "paint/paint_board_box.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_login.h"
#include "settings/cfg_profile.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tests/app/app_test_util.h"
#include "tests/colors/color_lists.h"
#include "tests/support/screenshot.h"

namespace {

using namespace color_lists;

COLORREF brush_colour(HBRUSH brush)
{
    LOGBRUSH lb = {};
    if (!brush || GetObjectA(brush, sizeof lb, &lb) != sizeof lb)
        return CLR_INVALID;
    return lb.lbColor;
}

// The colour scheme's brushes and pens as the painters name them, with the
// colour each must have.
struct Drawn {
    const char *name;
    HGDIOBJ handle;
    COLORREF colour;
    int width; // pens only
};

std::vector<Drawn> scheme_objects()
{
    return {
        {"deal", g_cfg_brush_deal, g_cfg_bg_deal, 0},
        {"auction", g_cfg_brush_auction, g_cfg_bg_auction, 0},
        {"names", g_cfg_brush_names, g_cfg_bg_names, 0},
        {"current trick", g_cfg_brush_current_trick, g_cfg_bg_current_trick, 0},
        {"players", g_cfg_brush_players, g_cfg_bg_players, 0},
        {"dummy", g_cfg_brush_dummy, g_cfg_bg_dummy, 0},
        {"whose turn", g_cfg_brush_whose_turn, g_cfg_bg_whose_turn, 0},
        {"team2", g_cfg_brush_team2, g_cfg_bg_team2, 0},
        {"friend", g_cfg_brush_friend, g_cfg_bg_friend, 0},
        {"enemy", g_cfg_brush_enemy, g_cfg_bg_enemy, 0},
        {"neutral", g_cfg_brush_neutral, g_cfg_bg_neutral, 0},
        {"host", g_cfg_brush_host, g_cfg_bg_host, 0},
        {"seeker", g_cfg_brush_seeker, g_cfg_bg_seeker, 0},
        {"invisible", g_cfg_brush_invisible, g_cfg_bg_invisible, 0},
        {"me", g_cfg_brush_me, g_cfg_bg_me, 0},
        {"reserved no", g_cfg_brush_reserved_no, g_cfg_bg_reserved_no, 0},
        {"reserved yes", g_cfg_brush_reserved_yes, g_cfg_bg_reserved_yes, 0},
        {"mouse over", g_cfg_brush_mouse_over, g_cfg_bg_mouse_over, 0},
        {"mouse down", g_cfg_brush_mouse_down, g_cfg_bg_mouse_down, 0},
        {"tooltip", g_cfg_brush_tooltip, g_cfg_bg_tooltip, 0},
        {"button", g_cfg_brush_button, g_cfg_bg_button, 0},
        {"button outer", g_cfg_brush_button_outer, g_cfg_bg_button_outer, 0},
        {"chat", g_cfg_brush_chat, g_cfg_bg_chat, 0},
        {"space", g_cfg_brush_space, g_cfg_bg_space, 0},
        {"profile", g_cfg_brush_profile, g_cfg_bg_profile, 0},
        {"waiting", g_cfg_brush_waiting, g_cfg_bg_waiting, 0},
        {"vul", g_cfg_brush_vul, g_cfg_bg_vul, 0},
        {"not vul", g_cfg_brush_not_vul, g_cfg_bg_not_vul, 0},
        {"kibitzer list", g_cfg_brush_kibitzer_list, g_cfg_bg_kibitzer_list, 0},
        {"list heading", g_cfg_brush_list_heading, g_cfg_bg_list_heading, 0},
        {"list item", g_cfg_brush_list_item, g_cfg_bg_list_item, 0},
        {"tourney list heading", g_cfg_brush_tourney_list_heading, g_cfg_bg_tourney_list_heading, 0},
        {"tourney list playing", g_cfg_brush_tourney_list_playing, g_cfg_bg_tourney_list_playing, 0},
        {"tourney list complete", g_cfg_brush_tourney_list_complete, g_cfg_bg_tourney_list_complete, 0},
        {"tourney list soon", g_cfg_brush_tourney_list_soon, g_cfg_bg_tourney_list_soon, 0},
        {"tourney list later", g_cfg_brush_tourney_list_later, g_cfg_bg_tourney_list_later, 0},
        {"frame", g_cfg_brush_frame, g_cfg_bg_frame, 0},
        {"border pen", g_cfg_pen_border, g_cfg_bg_border, 1},
        {"wide border pen", g_cfg_pen_border_wide, g_cfg_bg_border, 2},
    };
}

// "" when every brush and pen of the scheme exists in its item's colour.
std::string scheme_faults()
{
    std::string faults;
    for (const Drawn &d : scheme_objects()) {
        if (d.width) {
            LOGPEN lp = {};
            if (!d.handle || GetObjectA(d.handle, sizeof lp, &lp) != sizeof lp)
                faults += std::string(d.name) + " missing; ";
            else if (lp.lopnColor != d.colour || lp.lopnWidth.x != d.width)
                faults += std::string(d.name) + " wrong; ";
        } else if (brush_colour((HBRUSH)d.handle) != d.colour) {
            faults += std::string(d.name) + " not in its colour; ";
        }
    }
    return faults;
}

class ColorScheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.path().c_str());
        CreateDirectoryA((folder_ / "profiles").c_str(), nullptr);
        g_cfg_login_name[0] = '\0';
        g_cfg_read_override[0] = '\0';
        g_cfg_classic_view = 0;
        g_lobby_money_bridge_enabled = 1;
        cfg_reset_colors(2); // no defaults file yet: the built-in colours
        g_cfg_colors_changed = 0;
    }
    void TearDown() override
    {
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
        g_app_shutdown_done = 0;
        g_cfg_login_name[0] = '\0';
        g_cfg_read_override[0] = '\0';
        g_cfg_classic_view = 0;
        cfg_free_color_items();
        cfg_reset_colors(2);
    }
    std::string profile(const std::string &name = "Default_Settings") const
    {
        return folder_ / ("profiles\\VRX_" + name + ".ini");
    }
    // Loads a colour file of the given text as the colour files are loaded.
    void load_file(const std::string &text)
    {
        write_file(folder_ / "colours.ini", text);
        snprintf(g_cfg_read_override, sizeof g_cfg_read_override, "%s", (folder_ / "colours.ini").c_str());
        cfg_load_colors();
        g_cfg_read_override[0] = '\0';
    }
    // The main window, shown low on the screen (screenshot tests beside
    // these look at the upper middle), painted once, with nothing waiting to
    // be painted.
    HWND window()
    {
        EXPECT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        g_cfg_window_left = 0;
        g_cfg_window_top = 620;
        EXPECT_EQ(1, tbl_create_main_window());
        HWND w = g_tbl_main_window;
        if (w) {
            ShowWindow(w, SW_SHOWNOACTIVATE);
            UpdateWindow(w);
            ValidateRect(w, nullptr);
        }
        return w;
    }
    static bool waits_for_paint(HWND w)
    {
        RECT r;
        return GetUpdateRect(w, &r, FALSE) && r.right > r.left;
    }
    TempFolder folder_;
};

} // namespace

// Faults: keys written out of order or left out, the foreground section in
// the background order, the MONEY_BRIDGE keys written while money bridge is
// off or the ones in the file disturbed, values not the components, the
// lobby content colours not following the LOBBY area.
TEST_F(ColorScheme, SaveWritesEveryKeyInOrderAndMoneyBridgeOnlyWhenOffered)
{
    g_cfg_bg_deal = RGB(1, 2, 3);
    g_cfg_fg_chat_url = RGB(250, 128, 7);
    g_cfg_area_bg[0] = RGB(11, 12, 13);
    g_cfg_area_fg[0] = RGB(21, 22, 23);
    cfg_save_colors();
    std::string text = read_file(profile());
    EXPECT_EQ(keys_of_items(k_background_order), keys_of_section(text, "BACKGROUND_COLORS"));
    EXPECT_EQ(keys_of_items(k_foreground_order), keys_of_section(text, "FOREGROUND_COLORS"));
    EXPECT_EQ(360u, keys_of_section(text, "BACKGROUND_COLORS").size() +
                        keys_of_section(text, "FOREGROUND_COLORS").size());
    char value[32];
    struct Key {
        const char *section, *key;
        int value;
    } keys[] = {
        {"BACKGROUND_COLORS", "DEAL_RED", 1},        {"BACKGROUND_COLORS", "DEAL_GREEN", 2},
        {"BACKGROUND_COLORS", "DEAL_BLUE", 3},       {"FOREGROUND_COLORS", "CHAT_URL_RED", 250},
        {"FOREGROUND_COLORS", "CHAT_URL_GREEN", 128}, {"FOREGROUND_COLORS", "CHAT_URL_BLUE", 7},
        {"BACKGROUND_COLORS", "AUCTION_GREEN", 225}, {"BACKGROUND_COLORS", "LOBBY_BLUE", 13},
        {"FOREGROUND_COLORS", "LOBBY_RED", 21},      {"FOREGROUND_COLORS", "WHOSE_TURN_BLUE", 32},
    };
    for (const Key &k : keys) {
        GetPrivateProfileStringA(k.section, k.key, "", value, sizeof value, profile().c_str());
        EXPECT_EQ(std::to_string(k.value), value) << k.section << " " << k.key;
    }
    EXPECT_EQ(RGB(11, 12, 13), g_lobby_content_bg);
    EXPECT_EQ(RGB(21, 22, 23), g_lobby_content_fg);

    // Money bridge off: 168 + 186 keys; a MONEY_BRIDGE key already in the
    // file stays as it was (it stands first in its section).
    DeleteFileA(profile().c_str());
    WritePrivateProfileStringA("BACKGROUND_COLORS", "MONEY_BRIDGE_RED", "99", profile().c_str());
    g_lobby_money_bridge_enabled = 0;
    g_cfg_area_bg[17] = RGB(1, 1, 1);
    cfg_save_colors();
    text = read_file(profile());
    std::vector<std::string> background = keys_of_section(text, "BACKGROUND_COLORS");
    ASSERT_FALSE(background.empty());
    EXPECT_EQ("MONEY_BRIDGE_RED", background[0]);
    background.erase(background.begin());
    EXPECT_EQ(keys_of_items(without(k_background_order, "MONEY_BRIDGE")), background);
    EXPECT_EQ(keys_of_items(without(k_foreground_order, "MONEY_BRIDGE")), keys_of_section(text, "FOREGROUND_COLORS"));
    EXPECT_EQ(168u, background.size());
    EXPECT_EQ(186u, keys_of_section(text, "FOREGROUND_COLORS").size());
    GetPrivateProfileStringA("BACKGROUND_COLORS", "MONEY_BRIDGE_RED", "", value, sizeof value, profile().c_str());
    EXPECT_STREQ("99", value);
    EXPECT_EQ(0, g_cfg_colors_changed) << "a save leaves the flag";
}

// Faults: a colour taken over from two of its three keys; values not
// clamped or read as numbers the C way; an empty value taken as 0; areas,
// text colours or MONEY_BRIDGE not read; SHADED_HEADINGS not clamped or
// changed when missing; the brushes not remade, so the table paints in the
// old colour.
TEST_F(ColorScheme, LoadRulesAndTheBrushesFollow)
{
    g_lobby_money_bridge_enabled = 0;
    g_cfg_shaded_headings = 0;
    const COLORREF deal = g_cfg_bg_deal, trick = g_cfg_bg_current_trick;
    load_file("[BACKGROUND_COLORS]\r\n"
              "DEAL_RED=10\r\nDEAL_GREEN=20\r\n"                          // no blue
              "AUCTION_RED=300\r\nAUCTION_GREEN=-7\r\nAUCTION_BLUE=12abc\r\n"
              "NAMES_RED=abc\r\nNAMES_GREEN= 1\r\nNAMES_BLUE=+2\r\n"
              "CURRENT_TRICK_RED=\r\nCURRENT_TRICK_GREEN=5\r\nCURRENT_TRICK_BLUE=5\r\n" // empty
              "PLAYERS_RED=40\r\nPLAYERS_GREEN=50\r\nPLAYERS_BLUE=60\r\n"
              "LOBBY_RED=1\r\nLOBBY_GREEN=2\r\nLOBBY_BLUE=3\r\n"
              "MONEY_BRIDGE_RED=7\r\nMONEY_BRIDGE_GREEN=8\r\nMONEY_BRIDGE_BLUE=9\r\n"
              "[FOREGROUND_COLORS]\r\n"
              "CHAT_URL_RED=200\r\nCHAT_URL_GREEN=100\r\nCHAT_URL_BLUE=0\r\n"
              "VRX_TOOLS_RED=4\r\nVRX_TOOLS_GREEN=5\r\nVRX_TOOLS_BLUE=6\r\n"
              "[INTERFACE]\r\nSHADED_HEADINGS=5\r\n");
    EXPECT_EQ(deal, g_cfg_bg_deal);
    EXPECT_EQ(RGB(255, 0, 12), g_cfg_bg_auction);
    EXPECT_EQ(RGB(0, 1, 2), g_cfg_bg_names);
    EXPECT_EQ(trick, g_cfg_bg_current_trick);
    EXPECT_EQ(RGB(40, 50, 60), g_cfg_bg_players);
    EXPECT_EQ(RGB(1, 2, 3), g_cfg_area_bg[0]);
    EXPECT_EQ(RGB(7, 8, 9), g_cfg_area_bg[17]);
    EXPECT_EQ(RGB(200, 100, 0), g_cfg_fg_chat_url);
    EXPECT_EQ(RGB(4, 5, 6), g_cfg_area_fg[16]);
    EXPECT_EQ(1, g_cfg_shaded_headings);
    EXPECT_EQ("", scheme_faults());
    EXPECT_EQ(0, g_cfg_colors_changed) << "a load marks no change";

    load_file("[INTERFACE]\r\nSHADED_HEADINGS=0\r\n");
    EXPECT_EQ(0, g_cfg_shaded_headings);
    load_file("[INTERFACE]\r\nSHADED_HEADINGS=\r\n");
    EXPECT_EQ(0, g_cfg_shaded_headings) << "an empty value is missing";

    // Without the override the load reads the profile of the login name.
    snprintf(g_cfg_login_name, sizeof g_cfg_login_name, "%s", "tester");
    write_file(profile("tester"), "[BACKGROUND_COLORS]\r\nDEAL_RED=9\r\nDEAL_GREEN=99\r\nDEAL_BLUE=199\r\n");
    cfg_load_colors();
    EXPECT_EQ(RGB(9, 99, 199), g_cfg_bg_deal);
    EXPECT_EQ(RGB(9, 99, 199), brush_colour(g_cfg_brush_deal));
}

// Fault: loaded colours not reaching the painted table (no repaint, or the
// painter's brush left in the old colour). Without the felt the table of a
// picture-card deal is painted with the DEAL brush.
TEST_F(ColorScheme, ALoadedDealColourIsWhatTheTableIsPaintedWith)
{
    HWND w = window();
    ASSERT_NE(nullptr, w);
    const int felt = g_cfg_felt_table, pictures = g_cfg_pictures_of_cards;
    g_cfg_felt_table = 0;
    g_cfg_pictures_of_cards = 1;
    load_file("[BACKGROUND_COLORS]\r\nDEAL_RED=123\r\nDEAL_GREEN=45\r\nDEAL_BLUE=67\r\n");
    EXPECT_TRUE(waits_for_paint(w)) << "the load asks for a repaint";
    UpdateWindow(w);
    EXPECT_EQ(RGB(123, 45, 67), test_bitmap_pixel(g_tbl_offscreen_bitmap, 200, 150));
    g_cfg_felt_table = felt;
    g_cfg_pictures_of_cards = pictures;
}

// Faults: the auction header's cells of a vulnerable or not-vulnerable side
// painted in fixed colours instead of the VUL and NOT_VUL items. (The board
// box's edges use the same items; its pixels are left out.)
TEST_F(ColorScheme, TheAuctionHeaderTakesTheVulnerabilityItems)
{
    HWND w = window();
    ASSERT_NE(nullptr, w);
    const int felt = g_cfg_felt_table;
    g_cfg_felt_table = 0;
    g_deal_vul_ns = 1;
    g_deal_vul_ew = 0;
    const COLORREF vul = RGB(250, 10, 200), not_vul = RGB(10, 250, 200);
    load_file("[BACKGROUND_COLORS]\r\nVUL_RED=250\r\nVUL_GREEN=10\r\nVUL_BLUE=200\r\n"
              "NOT_VUL_RED=10\r\nNOT_VUL_GREEN=250\r\nNOT_VUL_BLUE=200\r\n");
    HDC dc = CreateCompatibleDC(nullptr);
    paint_table_to_dc(w, dc);
    DeleteDC(dc);
    TestPixels shot = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    int counts[2] = {0, 0};
    for (int y = 0; y < shot.height(); y++)
        for (int x = 0; x < shot.width(); x++) {
            POINT p = {x, y};
            if (PtInRect(&g_paint_board_box, p))
                continue;
            counts[0] += shot.at(x, y) == vul;
            counts[1] += shot.at(x, y) == not_vul;
        }
    EXPECT_LT(200, counts[0]) << "North-South's header cells";
    EXPECT_LT(200, counts[1]) << "East-West's header cells";
    g_cfg_felt_table = felt;
    g_deal_vul_ns = 0;
}

// Faults: a reset leaving a changed colour, touching the frame colour,
// ignoring the defaults file or reading it in classic view, keeping the
// defaults file's SHADED_HEADINGS, not marking the change, the brushes not
// following; mode 2 repainting on its own, mode 0 not repainting.
TEST_F(ColorScheme, ResetToDefaultsAndTheDefaultsFile)
{
    HWND w = window();
    ASSERT_NE(nullptr, w);
    g_cfg_bg_frame = RGB(5, 5, 5);
    g_cfg_bg_deal = RGB(1, 1, 1);
    g_cfg_fg_brb = RGB(1, 1, 1);
    g_cfg_area_bg[3] = RGB(1, 1, 1);
    g_cfg_area_fg[14] = RGB(1, 1, 1);
    g_cfg_bg_border = RGB(1, 1, 1);
    write_file(folder_ / "profiles\\VRX_color_defaults.ini",
               "[BACKGROUND_COLORS]\r\nNAMES_RED=10\r\nNAMES_GREEN=20\r\nNAMES_BLUE=30\r\n"
               "[FOREGROUND_COLORS]\r\nBRB_RED=1\r\nBRB_GREEN=2\r\n" // incomplete: the default stays
               "[INTERFACE]\r\nSHADED_HEADINGS=0\r\n");
    g_cfg_shaded_headings = 0;
    cfg_reset_colors(2);
    EXPECT_EQ(RGB(0, 162, 0), g_cfg_bg_deal);
    EXPECT_EQ(RGB(160, 160, 160), g_cfg_fg_brb);
    EXPECT_EQ(RGB(102, 204, 204), g_cfg_area_bg[3]);  // VUGRAPH_THEATRE
    EXPECT_EQ(RGB(224, 224, 32), g_cfg_area_fg[14]);  // PLAY_BRIDGE
    EXPECT_EQ(RGB(0, 0, 0), g_cfg_bg_border);
    EXPECT_EQ(RGB(10, 20, 30), g_cfg_bg_names) << "the defaults file";
    EXPECT_EQ(RGB(5, 5, 5), g_cfg_bg_frame) << "the frame colour is left";
    EXPECT_EQ(1, g_cfg_shaded_headings);
    EXPECT_EQ(1, g_cfg_colors_changed);
    EXPECT_EQ("", scheme_faults());

    // Classic view: the built-in colours only. The defaults file's load
    // repaints as every load does, so without it mode 2 repaints nothing.
    g_cfg_colors_changed = 0;
    g_cfg_classic_view = 1;
    ValidateRect(w, nullptr);
    cfg_reset_colors(2);
    EXPECT_FALSE(waits_for_paint(w)) << "mode 2 has no repaint of its own";
    EXPECT_EQ(RGB(128, 128, 255), g_cfg_bg_names);
    EXPECT_EQ(1, g_cfg_colors_changed);
    EXPECT_EQ("", scheme_faults());
    cfg_reset_colors(0);
    EXPECT_TRUE(waits_for_paint(w)) << "mode 0 repaints";
}

// Mode 1 at start-up without a login name: an existing "Default_Settings"
// profile is left as it is (the reset acts as mode 0).
// Faults: the existing profile overwritten at every start; the change flag
// cleared or the brushes not remade.
TEST_F(ColorScheme, FirstStartResetLeavesAnExistingDefaultProfile)
{
    const std::string kept = "[BACKGROUND_COLORS]\r\nDEAL_RED=1\r\n";
    write_file(profile(), kept);
    g_cfg_bg_deal = RGB(1, 1, 1);
    cfg_reset_colors(1);
    EXPECT_EQ(kept, read_file(profile()));
    EXPECT_EQ(1, g_cfg_colors_changed);
    EXPECT_EQ(RGB(0, 162, 0), brush_colour(g_cfg_brush_deal));
}

// Faults: a profile's colours not loaded with its settings, the change flag
// not cleared by the load, the lobby content colours not following the
// LOBBY area.
TEST_F(ColorScheme, TheProfileLoadTakesItsColours)
{
    snprintf(g_cfg_login_name, sizeof g_cfg_login_name, "%s", "tester");
    write_file(profile("tester"), "[BACKGROUND_COLORS]\r\nLOBBY_RED=7\r\nLOBBY_GREEN=8\r\nLOBBY_BLUE=9\r\n"
                                  "DEAL_RED=10\r\nDEAL_GREEN=20\r\nDEAL_BLUE=30\r\n"
                                  "[FOREGROUND_COLORS]\r\nLOBBY_RED=70\r\nLOBBY_GREEN=80\r\nLOBBY_BLUE=90\r\n");
    g_cfg_colors_changed = 1;
    ASSERT_EQ(1, cfg_load_settings());
    EXPECT_EQ(RGB(10, 20, 30), g_cfg_bg_deal);
    EXPECT_EQ(RGB(10, 20, 30), brush_colour(g_cfg_brush_deal));
    EXPECT_EQ(RGB(7, 8, 9), g_lobby_content_bg);
    EXPECT_EQ(RGB(70, 80, 90), g_lobby_content_fg);
    EXPECT_EQ(0, g_cfg_colors_changed);
}

// Faults: a legacy colour at the wrong item, the frame colour not taken,
// TEAM2 not set, a brush of the file's colours not remade, the import
// marking a change or removing the file; a short or overlong file changing
// anything.
TEST_F(ColorScheme, LegacyColourFile)
{
    // Colour i of the file is (20i + 1, 20i + 2, 20i + 3).
    std::string bytes;
    for (int i = 0; i < 9; i++)
        for (int c = 1; c <= 3; c++)
            bytes += (char)(20 * i + c);
    const std::string path = folder_ / "profiles\\ncolor";
    auto colour = [](int i) { return RGB(20 * i + 1, 20 * i + 2, 20 * i + 3); };

    for (size_t size : {size_t(12), size_t(26), size_t(28)}) {
        SCOPED_TRACE(size);
        std::string other = bytes + "x";
        write_file(path, other.substr(0, size));
        HBRUSH deal_brush = g_cfg_brush_deal;
        cfg_import_legacy_colors();
        EXPECT_EQ(RGB(0, 162, 0), g_cfg_bg_deal);
        EXPECT_EQ(RGB(0, 0, 0), g_cfg_bg_frame);
        EXPECT_EQ(RGB(102, 204, 204), g_cfg_bg_team2);
        EXPECT_EQ(deal_brush, g_cfg_brush_deal) << "nothing remade";
    }

    write_file(path, bytes);
    cfg_import_legacy_colors();
    EXPECT_EQ(colour(0), g_cfg_bg_deal);
    EXPECT_EQ(colour(1), g_cfg_bg_auction);
    EXPECT_EQ(colour(2), g_cfg_bg_names);
    EXPECT_EQ(colour(3), g_cfg_bg_current_trick);
    EXPECT_EQ(colour(4), g_cfg_bg_frame);
    EXPECT_EQ(colour(5), g_cfg_bg_players);
    EXPECT_EQ(colour(6), g_cfg_bg_dummy);
    EXPECT_EQ(colour(7), g_cfg_bg_played_cards);
    EXPECT_EQ(colour(8), g_cfg_bg_whose_turn);
    EXPECT_EQ(RGB(142, 156, 204), g_cfg_bg_team2);
    EXPECT_EQ("", scheme_faults());
    EXPECT_EQ(0, g_cfg_colors_changed);
    EXPECT_TRUE(file_exists(path));

    // "Restore defaults" (command 1100) with the file present: every colour
    // returns to its default except the frame, which keeps the file's fifth.
    HWND w = window();
    ASSERT_NE(nullptr, w);
    SendMessageA(w, WM_COMMAND, CMD_RELOAD_COLORS, 0);
    EXPECT_EQ(RGB(0, 162, 0), g_cfg_bg_deal);
    EXPECT_EQ(RGB(225, 225, 64), g_cfg_bg_auction);
    EXPECT_EQ(RGB(102, 204, 204), g_cfg_bg_team2);
    EXPECT_EQ(RGB(128, 128, 128), g_cfg_bg_played_cards);
    EXPECT_EQ(colour(4), g_cfg_bg_frame);
    EXPECT_EQ("", scheme_faults());
    EXPECT_TRUE(waits_for_paint(w));
    g_cfg_bg_frame = 0;

    // No file: nothing changes and nothing is repainted.
    DeleteFileA(path.c_str());
    g_cfg_bg_deal = RGB(1, 1, 1);
    ValidateRect(w, nullptr);
    cfg_import_legacy_colors();
    EXPECT_EQ(RGB(1, 1, 1), g_cfg_bg_deal);
    EXPECT_FALSE(waits_for_paint(w));
}

// Faults: a brush or pen left behind by a change (every rebuild leaks 39
// objects), a brush deleted but its global kept. GetGuiResources counts
// nothing under Wine, so the old handles themselves are asked.
TEST_F(ColorScheme, AHundredChangesLeaveNoOldBrushOrPen)
{
    std::vector<HGDIOBJ> before;
    for (int change = 0; change < 100; change++) {
        for (const Drawn &d : scheme_objects())
            before.push_back(d.handle);
        const int v = change % 2 ? 200 : 100;
        load_file("[BACKGROUND_COLORS]\r\nDEAL_RED=" + std::to_string(v) +
                  "\r\nDEAL_GREEN=0\r\nDEAL_BLUE=0\r\nBORDER_RED=" + std::to_string(v) +
                  "\r\nBORDER_GREEN=1\r\nBORDER_BLUE=2\r\n");
        ASSERT_EQ(RGB(v, 0, 0), brush_colour(g_cfg_brush_deal)) << "change " << change;
    }
    EXPECT_EQ("", scheme_faults());
    std::set<HGDIOBJ> now;
    for (const Drawn &d : scheme_objects())
        now.insert(d.handle);
    int alive = 0;
    for (HGDIOBJ h : before)
        if (!now.count(h) && GetObjectType(h) != 0)
            alive++;
    EXPECT_EQ(0, alive) << "of " << before.size() << " brushes and pens made before";
}

// Faults: the list in another order, MONEY_BRIDGE listed while money bridge
// is off, an item pointing at another item's colours or given a colour it
// does not have; nodes left after the list is freed.
TEST_F(ColorScheme, ColourItemList)
{
    cfg_build_color_items();
    std::vector<std::string> names;
    for (ColorItem *i = g_cfg_color_items; i; i = i->next)
        names.push_back(i->name);
    EXPECT_EQ(k_list_order, names);
    ASSERT_NE(nullptr, g_cfg_color_items);
    EXPECT_EQ(&g_cfg_area_bg[0], g_cfg_color_items->background);
    EXPECT_EQ(&g_cfg_area_fg[0], g_cfg_color_items->foreground);
    for (ColorItem *i = g_cfg_color_items; i; i = i->next) {
        std::string n = i->name;
        if (n == "BUTTON_OUTER") {
            EXPECT_EQ(&g_cfg_bg_button_outer, i->background);
            EXPECT_EQ(nullptr, i->foreground);
        } else if (n == "BRB") {
            EXPECT_EQ(nullptr, i->background);
            EXPECT_EQ(&g_cfg_fg_brb, i->foreground);
        } else if (n == "PLAY_BRIDGE") {
            EXPECT_EQ(&g_cfg_area_bg[14], i->background);
        } else if (n == "CHAT") {
            EXPECT_EQ(&g_cfg_bg_chat, i->background);
            EXPECT_EQ(&g_cfg_fg_chat, i->foreground);
        }
    }
    cfg_free_color_items();
    EXPECT_EQ(nullptr, g_cfg_color_items);

    g_lobby_money_bridge_enabled = 0;
    cfg_build_color_items();
    int count = 0;
    for (ColorItem *i = g_cfg_color_items; i; i = i->next)
        count++;
    EXPECT_EQ(54, count);
    cfg_free_color_items();
}
