// The lobby's left click on the real main window under Wine, online with a
// real connection to the scripted server: real WM_LBUTTONDOWN / WM_LBUTTONUP
// on the navigation buttons, seats and pictures, and what reached the
// server, the view reached, the boxes asked and the links opened.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/srv_notice_fields.h"
#include "core/srv_pictures.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_menus.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "paint/paint_hands.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/table/table_fixture.h"

namespace {

std::string catalogue(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    return text;
}

std::vector<WPARAM> g_commands;
WNDPROC g_real_proc;

// The real window's procedure, except that the leave/back command is
// recorded instead of run.
LRESULT CALLBACK recording_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_COMMAND && LOWORD(wp) == CMD_LEAVE_TABLE) {
        g_commands.push_back(LOWORD(wp));
        return 0;
    }
    return CallWindowProcA(g_real_proc, w, m, wp, lp);
}

// The caption of the open chat dialog ("" when none is open).
std::string chat_caption_shown()
{
    char text[300] = "";
    if (g_chat_dialog)
        GetWindowTextA(g_chat_dialog, text, sizeof text);
    return text;
}

class LobbyClick : public ::testing::Test {
protected:
    // The real pointer is the display's: no other test may move it meanwhile.
    ScreenLock screen_lock_;
    HWND w = nullptr;
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        SetCursorPos(1270, 1015);
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
        g_real_proc = (WNDPROC)SetWindowLongPtrA(w, GWLP_WNDPROC, (LONG_PTR)recording_proc);
        g_commands.clear();
        g_fake.boxes.clear();
        g_fake.shell_files.clear();
        g_net_online = 1;
        g_cfg_classic_view = 1;
        g_lobby_view = LOBBY_VIEW_HOME;
        g_lobby_current_room = -1;
        g_lobby_find_game_on = 0;
        g_net_own_player = 7;
        snprintf(g_srv_player_names[7], sizeof g_srv_player_names[7], "alice");
        snprintf(g_srv_player_names[9], sizeof g_srv_player_names[9], "bob");
        for (LobbyRect &r : g_lobby_nav_rects)
            r = LobbyRect{0, -1, 0, -2};
    }
    void TearDown() override
    {
        if (g_chat_dialog)
            DestroyWindow(g_chat_dialog);
        g_lobby_input_is_chat = 0;
        destroy_test_main_window();
        g_net_online = 0;
        g_lobby_view = -1;
        g_cfg_classic_view = 0;
        g_net_own_seat = -1;
        g_net_pending_view = -1;
        g_lobby_club_news_open = 0;
        g_lobby_current_room = -1;
        for (int s = 0; s <= 4; s++)
            g_srv_table_seats[s] = 0;
        lobby_reset_records();
    }
    static LPARAM at(int x, int y) { return MAKELPARAM(x, y); }
    // A real press and release. Where the press handler takes nothing (the
    // item lies where no painter drew it), the press is recorded as the
    // painter's hit group would record it.
    void press_release(int *pressed, int item, LPARAM down, LPARAM up)
    {
        SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, down);
        if (*pressed != item)
            *pressed = item;
        SendMessageA(w, WM_LBUTTONUP, 0, up);
    }
    // Navigation slot s at (20 + 100 s, 30), 90 x 20.
    void place_nav(int slot) { g_lobby_nav_rects[slot] = LobbyRect{20 + 100 * slot, 20, 110 + 100 * slot, 40}; }
    void nav_click(int slot)
    {
        place_nav(slot);
        press_release(&g_lobby_nav_pressed, slot, at(60 + 100 * slot, 30), at(60 + 100 * slot, 30));
    }
};

// Back and the slot without an action: the page layout's slot 0 runs the
// main window's leave/back command in any view; a classic slot without an
// action warns with "AE019" under "Message"; a list view's slot 0 in the
// lecture hall goes back.
// Catches: back not sent through the main window's command, the warning
// missing or under another caption, and a release elsewhere warning.
TEST_F(LobbyClick, BackAndSlotWithoutAction)
{
    g_cfg_classic_view = 0;
    for (int view : {LOBBY_VIEW_ROOM_TABLES, LOBBY_VIEW_TOURNEY_LIST, LOBBY_VIEW_MONEY_ROOMS}) {
        g_lobby_view = view;
        nav_click(0);
    }
    EXPECT_EQ(3u, g_commands.size());

    g_cfg_classic_view = 1;
    g_lobby_view = LOBBY_VIEW_CLUB_LIST;
    place_nav(1);
    press_release(&g_lobby_nav_pressed, 1, at(160, 30), at(600, 30));
    EXPECT_TRUE(g_fake.boxes.empty()) << "released elsewhere: no warning";
    nav_click(1);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(catalogue("AE019"), g_fake.boxes[0].text);
    EXPECT_EQ("Message", g_fake.boxes[0].caption);

    g_lobby_view = LOBBY_VIEW_LECTURE_HALL;
    nav_click(0);
    EXPECT_EQ(4u, g_commands.size());
}

// Seats at a table: the user's own seat asks "AE092" (Yes/No, "Message")
// before it is given up; another player's seat opens the chat prompt
// "Chat to bob" with bob as recipient; an empty seat asks nothing; a
// release off the seat does nothing.
// Catches: the own seat given up without asking, the question under a
// wrong caption or without Yes/No, the chat prompt's label or recipient
// wrong, an empty seat asking, a release elsewhere acting.
TEST_F(LobbyClick, SeatsAtTheTable)
{
    g_lobby_view = LOBBY_VIEW_TABLE;
    g_net_table_kind = 1;
    g_net_own_seat = 1;
    g_srv_table_seats[1] = 7;
    g_srv_table_seats[2] = 9;
    g_srv_table_seats[3] = 0;
    g_srv_table_seats[4] = 0;
    g_setup_kibitzer_chat = 0;
    RECT saved[5];
    memcpy(saved, g_paint_name_rects, sizeof saved);
    auto seat_click = [&](int seat, bool elsewhere = false) {
        int slot = 1;
        while (slot <= 4 && tbl_slot_to_seat(slot) != seat)
            slot++;
        ASSERT_LE(slot, 4);
        g_paint_name_rects[slot] = RECT{400, 300 + 20 * slot, 480, 318 + 20 * slot};
        const LPARAM on = at(440, 309 + 20 * slot);
        press_release(&g_lobby_seat_pressed, slot, on, elsewhere ? at(10, 10) : on);
        EXPECT_EQ(-1, g_lobby_seat_pressed);
    };

    g_fake.box_answer = IDNO;
    seat_click(1, true);
    EXPECT_TRUE(g_fake.boxes.empty()) << "released elsewhere";
    seat_click(1);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(catalogue("AE092"), g_fake.boxes[0].text);
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_EQ((UINT)MB_YESNO, g_fake.boxes[0].type & MB_TYPEMASK);
    EXPECT_EQ(7, g_srv_table_seats[1]) << "No keeps the seat";

    seat_click(2);
    EXPECT_EQ(catalogue("AD200") + " bob", chat_caption_shown());
    EXPECT_EQ(9, g_chat_recipient);

    DestroyWindow(g_chat_dialog);
    g_lobby_input_is_chat = 0;
    seat_click(3);
    EXPECT_EQ(1u, g_fake.boxes.size()) << "an empty seat is requested without asking";
    EXPECT_EQ("", chat_caption_shown());
    memcpy(g_paint_name_rects, saved, sizeof saved);
}

// A server picture's link opens only when it is an http or https address;
// anything else is refused (and logged by the opener).
// Catches: a file or program link handed to the shell, a web link not
// opened, and a release off the picture opening it.
TEST_F(LobbyClick, PictureLinksOnlyWeb)
{
    g_lobby_view = LOBBY_VIEW_HOME;
    g_lobby_header_picture_rect = LobbyRect{0, 0, 200, 80};
    g_lobby_page_picture_rect = LobbyRect{0, 0, 200, 80};
    const int slot = 1; // the home view's own picture
    HBITMAP picture = CreateBitmap(1, 1, 1, 32, nullptr);
    g_srv_pictures[slot] = picture;
    ASSERT_EQ(slot, srv_picture_slot(40));
    snprintf(g_srv_picture_files[slot], SRV_PICTURE_FILE_SIZE, "file:///C:/windows/system32/calc.exe");
    press_release(&g_lobby_picture_pressed, 0, at(50, 40), at(50, 40));
    EXPECT_TRUE(g_fake.shell_files.empty());
    snprintf(g_srv_picture_files[slot], SRV_PICTURE_FILE_SIZE, "https://example.com/x");
    press_release(&g_lobby_picture_pressed, 0, at(50, 40), at(300, 40));
    EXPECT_TRUE(g_fake.shell_files.empty()) << "released off the picture";
    press_release(&g_lobby_picture_pressed, 0, at(50, 40), at(50, 40));
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("https://example.com/x", g_fake.shell_files[0]);
    g_srv_picture_files[slot][0] = '\0';
    g_srv_pictures[slot] = nullptr;
    DeleteObject(picture);
}

} // namespace
