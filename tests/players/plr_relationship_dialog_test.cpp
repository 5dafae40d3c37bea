// The RELATIONSHIP dialog under Wine, its real template and procedure, the
// note field edited as typing edits it and the buttons pressed with real
// messages: what reaches the server's store and the tournament, and the
// legend boxes that mark a relationship.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "community/plr_relationship.h"
#include "community/plr_relationship_win.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_colors.h"
#include "tests/support/screenshot.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"
#include "tourney/records/trn_records.h"

namespace {

enum { OWN = 1, BOB = 2 };

std::vector<std::string> g_sent;

std::string set_note(const std::string &name, const std::string &note)
{
    return std::string("\x0f" "t\x01" "0\t\tPN\t") + name + "\t" + note + '\0';
}

int count_colour(const TestPixels &p, RECT r, COLORREF c)
{
    int n = 0;
    for (LONG y = r.top; y < r.bottom; y++)
        for (LONG x = r.left; x < r.right; x++)
            n += x >= 0 && y >= 0 && x < p.width() && y < p.height() && p.at(x, y) == c;
    return n;
}

class RelationshipDialog : public testing::Test {
protected:
    TableRecord table_ = {};
    TourneyRecord tourney_ = {};

    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        g_plr_lists_hooks = PlrListsHooks{};
        g_plr_lists_hooks.send = [](const char *m, int n) { g_sent.emplace_back(m, (size_t)n); };
        plr_free_player_notes();
        strcpy(g_srv_player_names[OWN], "alice");
        strcpy(g_srv_player_names[BOB], "bob");
        g_net_own_player = OWN;
        g_srv_player_status[OWN] = g_srv_player_status[BOB] = 0;
        g_srv_player_friend[BOB] = g_srv_player_enemy[BOB] = 0;
        g_lobby_view = 0;
        g_srv_player_table[OWN] = nullptr;
        g_srv_current_tourney = nullptr;
        g_tbl_followed_player = 0;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        plr_set_player_note(BOB, "plays fast");
        g_sent.clear();
    }
    void TearDown() override
    {
        g_srv_player_table[OWN] = nullptr;
        g_srv_current_tourney = nullptr;
        g_lobby_view = 0;
        plr_free_player_notes();
        g_plr_lists_hooks = PlrListsHooks{};
    }
    static HWND open(int player)
    {
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "RELATIONSHIP", nullptr,
                                         plr_relationship_dlgproc, player);
        if (dialog) {
            ShowWindow(dialog, SW_SHOW);
            UpdateWindow(dialog); // the legend is painted, its boxes kept
        }
        return dialog;
    }
    // The note field's text replaced as typing replaces it.
    static void type_note(HWND dialog, const char *text)
    {
        SendDlgItemMessageA(dialog, 1272, EM_SETSEL, 0, -1);
        SendDlgItemMessageA(dialog, 1272, EM_REPLACESEL, TRUE, (LPARAM)text);
    }
    static void click(HWND dialog, int id)
    {
        SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
        pump_messages(10);
    }
    static std::string note_field(HWND dialog)
    {
        char text[300] = "";
        GetDlgItemTextA(dialog, 1272, text, sizeof text);
        return text;
    }
};

// Catches: OK storing the note although the user did not touch it; a
// changed note not stored, an emptied one not deleted from the store.
TEST_F(RelationshipDialog, NoteStoredOnlyWhenChanged)
{
    HWND dialog = open(BOB);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("plays fast", note_field(dialog));
    click(dialog, IDOK);
    EXPECT_TRUE(g_sent.empty());

    dialog = open(BOB);
    type_note(dialog, "leads trumps");
    click(dialog, IDOK);
    EXPECT_EQ(std::vector<std::string>{set_note("bob", "leads trumps")}, g_sent);
    EXPECT_STREQ("leads trumps", g_plr_note_by_player[BOB]);

    g_sent.clear();
    dialog = open(BOB);
    type_note(dialog, "");
    click(dialog, IDOK);
    EXPECT_EQ(std::vector<std::string>{std::string("\x0f" "t\x02" "0\t\tPN\tbob", 12) + '\0'}, g_sent);
    EXPECT_EQ(nullptr, g_plr_note_by_player[BOB]);
    EXPECT_EQ(-1, g_plr_note_last);

    g_sent.clear();
    dialog = open(BOB);
    type_note(dialog, "never kept");
    click(dialog, IDCANCEL);
    EXPECT_TRUE(g_sent.empty());
}

// Catches: a legend box not filled with its colour item (friend, neutral,
// enemy, host, listed) or the star's box filled instead of framed.
TEST_F(RelationshipDialog, LegendBoxesArePaintedInTheirColours)
{
    cfg_rebuild_brushes();
    HWND dialog = open(BOB);
    ASSERT_NE(nullptr, dialog);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    pump_messages(50);
    HDC dc = GetDC(dialog);
    RECT client;
    GetClientRect(dialog, &client);
    const TestPixels shot = TestPixels::of_dc(dc, client);
    ReleaseDC(dialog, dc);
    const COLORREF fills[] = {g_cfg_bg_friend, g_cfg_bg_neutral, g_cfg_bg_enemy, g_cfg_bg_host,
                              g_cfg_bg_invisible};
    for (int i = 0; i < 6; i++) {
        RECT button;
        GetWindowRect(GetDlgItem(dialog, PLR_RELATION_FRIEND + i), &button);
        MapWindowPoints(nullptr, dialog, (POINT *)&button, 2);
        // A strip along the box's top, inside its frame, above its text.
        const RECT inside = {button.right + 40, button.top - 4, button.right + 100, button.top - 2};
        const int area = (inside.right - inside.left) * (inside.bottom - inside.top);
        if (i < 5)
            EXPECT_EQ(area, count_colour(shot, inside, fills[i])) << "box " << i + 1;
        else
            EXPECT_GT(count_colour(shot, {button.right + 122, button.top, button.right + 123, button.bottom},
                                   RGB(0, 0, 0)), 0) << "the star's box has no black frame";
    }
    DestroyWindow(dialog);
}

// A large list font: "Listed user" and "Star player" are wider than their
// boxes in it. Catches: a legend text cut at both ends of its box (the
// centred text runs into the box's right edge) in place of drawn whole in
// a font that fits.
TEST_F(RelationshipDialog, LegendTextsFitTheirBoxesWithALargeListFont)
{
    cfg_rebuild_brushes();
    HFONT large = CreateFontA(-22, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    ASSERT_NE(nullptr, large);
    HFONT saved = g_tbl_font_list;
    g_tbl_font_list = large;
    HWND dialog = open(BOB);
    ASSERT_NE(nullptr, dialog);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    pump_messages(50);
    HDC dc = GetDC(dialog);
    RECT client;
    GetClientRect(dialog, &client);
    const TestPixels shot = TestPixels::of_dc(dc, client);
    ReleaseDC(dialog, dc);
    const COLORREF texts[] = {g_cfg_fg_host, g_cfg_fg_invisible, RGB(0, 0, 0)};
    for (int i = 3; i < 6; i++) {
        RECT button;
        GetWindowRect(GetDlgItem(dialog, PLR_RELATION_FRIEND + i), &button);
        MapWindowPoints(nullptr, dialog, (POINT *)&button, 2);
        // The box reaches 123 pixels right of the button; a band inside
        // its right frame, between its top and bottom frames.
        const RECT band = {button.right + 117, button.top - 3, button.right + 121, button.bottom + 3};
        EXPECT_EQ(0, count_colour(shot, band, texts[i - 3])) << "the text of box " << i + 1 << " is cut";
    }
    DestroyWindow(dialog);
    g_tbl_font_list = saved;
    DeleteObject(large);
}

// Catches: the radio buttons not showing the player's list, a click on the
// NEUTRAL legend box not marking neutral or leaving friend marked, a click
// beside the boxes marking anything.
TEST_F(RelationshipDialog, LegendBoxesMarkTheRelationship)
{
    g_srv_player_friend[BOB] = 1;
    HWND dialog = open(BOB);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, PLR_RELATION_FRIEND));
    RECT neutral;
    GetWindowRect(GetDlgItem(dialog, PLR_RELATION_NEUTRAL), &neutral);
    MapWindowPoints(nullptr, dialog, (POINT *)&neutral, 2);
    const int y = (neutral.top + neutral.bottom) / 2;
    SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(neutral.right + 200, y));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, PLR_RELATION_FRIEND));
    SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(neutral.right + 60, y));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, PLR_RELATION_NEUTRAL));
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, PLR_RELATION_FRIEND));
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, PLR_RELATION_ENEMY));
    DestroyWindow(dialog);
}

// Catches: Gag and Ungag missing for staff at a broadcast table (or shown
// elsewhere), their message's bytes wrong; the follow box missing at a
// tournament table, its change not sent, an unmarked box not clearing the
// followed player.
TEST_F(RelationshipDialog, GagAndFollow)
{
    HWND dialog = open(BOB);
    EXPECT_EQ(nullptr, GetDlgItem(dialog, 1024));
    EXPECT_EQ(nullptr, GetDlgItem(dialog, 1026));
    DestroyWindow(dialog);

    g_srv_player_status[OWN] = 2;
    g_lobby_view = -4;
    table_.room = LOBBY_ROOM_BROADCAST;
    g_srv_player_table[OWN] = &table_;
    dialog = open(BOB);
    ASSERT_NE(nullptr, GetDlgItem(dialog, 1024));
    ASSERT_NE(nullptr, GetDlgItem(dialog, 1025));
    click(dialog, 1024);
    click(dialog, 1025);
    EXPECT_EQ((std::vector<std::string>{std::string("\x0f/Nbob", 6) + '\0', std::string("\x0f/Ybob", 6) + '\0'}),
              g_sent);
    DestroyWindow(dialog);
    for (int player : {-1, 0}) { // the hover name (0: no menu's player here) has neither
        dialog = open(player);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(nullptr, GetDlgItem(dialog, 1024));
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, PLR_RELATION_NEUTRAL));
        DestroyWindow(dialog);
    }

    g_sent.clear();
    g_srv_player_table[OWN] = nullptr;
    tourney_.my_state = 1;
    tourney_.kind = 1;
    g_srv_current_tourney = &tourney_;
    g_srv_table_seats[3] = BOB;
    dialog = open(BOB);
    ASSERT_NE(nullptr, GetDlgItem(dialog, 1026));
    click(dialog, 1026);
    click(dialog, IDOK);
    EXPECT_EQ(BOB, g_tbl_followed_player);
    dialog = open(BOB);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, 1026));
    click(dialog, 1026);
    click(dialog, IDOK);
    EXPECT_EQ(0, g_tbl_followed_player);
    EXPECT_EQ((std::vector<std::string>{std::string("\x0fu\x10" "bob", 6) + '\0', std::string("\x0fu\x10", 3) + '\0'}),
              g_sent);
}

} // namespace
