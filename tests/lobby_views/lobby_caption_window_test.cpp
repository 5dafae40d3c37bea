// The real main window's caption under Wine: lobby_update_caption reads the
// program's state (view, room, lists, own table, broadcast) and titles the
// window, read back with GetWindowText; offline it leaves the title alone.
// Expected texts are the English catalogue's texts of the keys each view
// names.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/srv_state.h"
#include "core/upg_version.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "movie/lin_match.h"
#include "settings/cfg_settings.h"
#include "tests/table/table_fixture.h"

namespace {

std::string cat(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    return text;
}

std::string title()
{
    char text[1000] = "";
    GetWindowTextA(g_tbl_main_window, text, sizeof text);
    return text;
}

class CaptionWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(false));
        memset(g_srv_room_names, 0, sizeof g_srv_room_names);
        memset(g_lobby_club_titles, 0, sizeof g_lobby_club_titles);
        strcpy(g_lobby_club_titles[0][5], "Oak");
        strcpy(g_srv_room_names[1][3], "vrx~birch");
        strcpy(g_lobby_club_titles[1][3], "Birch");
        strcpy(g_srv_room_names[1][4], "birch");
        strcpy(g_lobby_club_titles[1][4], "Elm");
        g_net_online = 1;
        reset_view_state();
    }
    void TearDown() override
    {
        reset_view_state();
        g_net_online = 0;
        destroy_test_main_window();
    }
    static void reset_view_state()
    {
        g_lobby_view = -1;
        g_lobby_current_room = -1;
        g_lobby_club_list_mode = 0;
        g_lobby_tourney_list_mode = LOBBY_TOURNEY_LIST_TOURNEYS;
        g_lobby_tourney_list_title[0] = 0;
        g_lobby_club_news_open = 0;
        g_lobby_selected_entry = -1;
        g_tbl_lobby_page_title[0] = 0;
        g_cfg_classic_view = 1;
        g_net_table_kind = -1;
        g_net_broadcast_operator = 0;
        g_lin_event_name[0] = g_lin_segment_name[0] = 0;
        g_lobby_home_caption[0] = 0;
        g_tbl_view_mode = 0;
        g_tbl_chapter = 0;
        g_tbl_tourney_view_letter = 0;
        lobby_first_list_take("|", 1);
        lobby_second_list_take("|", 1);
    }
};

struct WindowCase {
    std::function<void()> set;
    std::string expected;
};

} // namespace

// Offline the caption is never changed, whatever the view.
// Catches: the title set while not online.
TEST_F(CaptionWindow, OfflineLeavesTheTitle)
{
    g_net_online = 0;
    SetWindowTextA(g_tbl_main_window, "Before");
    for (int view : {-4, -1, 0, 1, 14}) {
        g_lobby_view = view;
        EXPECT_EQ(1, lobby_update_caption());
        EXPECT_EQ("Before", title()) << view;
    }
}

// Each lobby page and room titles the window by its keys.
// Catches: a view's or room's key, a format piece, the home caption's copy,
// the layout setting not read for the service's clubs.
TEST_F(CaptionWindow, EachViewAndRoom)
{
    const std::string s = cat("A0000");
    char version[300] = "";
    lang_format1(cat("AA000").c_str(), version, sizeof version, upg_version_text());
    const WindowCase cases[] = {
        {[] { g_lobby_view = 0; }, s + " - " + version + " " + upg_progress_text()},
        {[] { g_lobby_view = 14; }, s + " - " + cat("AA004")},
        {[] { g_lobby_view = 15; }, s + " - " + cat("AA005")},
        {[] { g_lobby_view = 17; }, s + " - " + cat("AC028")},
        {[] { g_lobby_view = 12; }, s + " - " + cat("AC013")},
        {[] { g_lobby_view = 12; g_lobby_tourney_list_mode = 2; }, s + " - " + cat("AC014")},
        {[] { g_lobby_view = 12; strcpy(g_lobby_tourney_list_title, "Spring"); }, s + " - Spring"},
        {[] { g_lobby_view = -12; g_tbl_tourney_view_letter = 'd'; }, s + " - " + cat("AE251")},
        {[] { g_lobby_view = 10; g_lobby_club_list_mode = 2; }, s + " - " + cat("AC214")},
        {[] { g_lobby_view = 10; g_lobby_club_list_mode = 3; }, s + " - " + cat("AC215")},
        {[] { g_lobby_view = 3; }, s + " - " + cat("AC103")},
        {[] { g_lobby_view = 16; }, s + " - " + cat("AA007")},
        {[] { g_lobby_view = 13; }, s + " - " + cat("AA006")},
        {[] { g_lobby_view = 5; }, s + " - Training Rooms"},
        {[] { g_lobby_view = 6; }, s + " - " + cat("AC105")},
        {[] { g_lobby_view = -9; }, s + " - " + cat("AC108")},
        {[] { g_lobby_view = -5; g_tbl_chapter = 2; },
         s + " - Kestrum " + [] { char t[100] = ""; lang_format1(cat("AG357").c_str(), t, sizeof t, "2"); return std::string(t); }()},
        {[] { g_lobby_view = 1; }, s + " - " + cat("AC010")},
        {[] { g_lobby_view = 1; g_lobby_current_room = 5; }, s + " - Oak " + cat("AE255")},
        {[] { g_lobby_view = 1; g_lobby_current_room = 103; strcpy(g_tbl_lobby_page_title, "Page"); },
         s + " - Birch"},
        {[] { g_lobby_view = 1; g_lobby_current_room = 103; g_cfg_classic_view = 0;
              strcpy(g_tbl_lobby_page_title, "Page"); },
         s + " - Page"},
        {[] { g_lobby_view = 1; g_lobby_current_room = 104; g_cfg_classic_view = 0;
              strcpy(g_tbl_lobby_page_title, "Page"); },
         s + " - Elm " + cat("AE254")},
        {[] { g_lobby_view = -2; g_lobby_current_room = 5; g_lobby_club_news_open = 1; },
         s + " - Oak " + cat("AE255") + " - " + cat("AC206")},
    };
    for (const WindowCase &c : cases) {
        reset_view_state();
        c.set();
        EXPECT_EQ(1, lobby_update_caption());
        EXPECT_EQ(c.expected, title()) << "view " << g_lobby_view << " room " << g_lobby_current_room;
    }
    // Only the home view writes its caption for the home page's pane; the
    // other views leave it as it was.
    reset_view_state();
    g_lobby_view = 0;
    lobby_update_caption();
    const std::string home = title();
    EXPECT_EQ(home, g_lobby_home_caption);
    g_lobby_view = 14;
    lobby_update_caption();
    EXPECT_EQ(home, g_lobby_home_caption);
}

// An opened entry of the article or double-dummy list as the server sent
// it: its title ends at the first '|'.
// Catches: the whole line shown, the wrong list or line read.
TEST_F(CaptionWindow, EntryTitleEndsAtTheBar)
{
    const std::string s = cat("A0000");
    const char first[] = "Endplay|Smith|B2";
    const char squeeze[] = "Squeeze|Jones|A3";
    const char deal[] = "Deal 7|x|y";
    lobby_first_list_take(first, (int)sizeof first);
    lobby_first_list_take(squeeze, (int)sizeof squeeze);
    lobby_second_list_take(deal, (int)sizeof deal);
    g_lobby_view = -2;
    g_lobby_selected_entry = 1;
    lobby_update_caption();
    EXPECT_EQ(s + " - " + cat("AA005") + " - Squeeze", title());
    g_lobby_view = -9;
    g_lobby_selected_entry = 0;
    lobby_update_caption();
    EXPECT_EQ(s + " - " + cat("AC108") + " - Deal 7", title());
}

// At a table: the own table's record says where it is and who hosts it.
// Catches: the own table not found through the player table, the host's
// name not read, the table's room not used.
TEST_F(CaptionWindow, OwnTableNamesRoomAndHost)
{
    const std::string s = cat("A0000");
    TableRecord table{};
    table.host = 21;
    table.type = 1;
    table.room = 5;
    strcpy(g_srv_player_names[21], "zed");
    g_net_own_player = 7;
    g_srv_player_table[7] = &table;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    g_lobby_current_room = -1;
    lobby_update_caption();
    EXPECT_EQ(s + " - Oak - " + cat("AC025") + " zed", title());
    table.room = -1;
    lobby_update_caption();
    EXPECT_EQ(s + " - " + cat("AC010") + " - " + cat("AC025") + " zed", title());
    g_net_table_kind = 100;
    lobby_update_caption();
    EXPECT_EQ(s + " - " + cat("AC106") + " - " + cat("AC025") + " zed", title());
    g_srv_player_table[7] = nullptr;
    g_net_table_kind = 1;
    lobby_update_caption();
    EXPECT_EQ(s, title()) << "no own table: nothing about it";
    g_net_own_player = 0;
}

// While the user operates a broadcast the view is ignored.
// Catches: the view's part kept, the event and segment missing.
TEST_F(CaptionWindow, BroadcastOperatorIgnoresTheView)
{
    const std::string s = cat("A0000");
    g_net_broadcast_operator = 1;
    strcpy(g_lin_event_name, "Final");
    strcpy(g_lin_segment_name, "Seg 2");
    for (int view : {1, 14, -2}) {
        g_lobby_view = view;
        lobby_update_caption();
        EXPECT_EQ(s + " - " + cat("AE256") + " - Final - Seg 2", title()) << view;
    }
}
