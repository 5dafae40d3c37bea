// The lobby's tournament list on the real main window under Wine, online
// with a real connection to the scripted server: tournament records come
// through the dispatcher as the server sends them (15 'u' 1), the main
// window's own paint draws the list (read back from its picture, saved as
// "tourney_list.png" in the test's stage folder), and a real press and
// release on a tournament row sends the entry request to the server.
// View 12 is set directly: the navigation buttons and the Play Bridge!
// page's rows that lead to it are not painted yet, so no click reaches it.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/lang_table.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/srv/srv_online_session.h"
#include "tests/support/screenshot.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/win/trn_messages_win.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

namespace {

// The record message of one tournament: id, then wire fields 0 to 37.
std::string record(int id, const char *director, const char *title, int minutes, int run_state)
{
    std::vector<std::string> f(38, "");
    f[0] = director;
    f[3] = title;
    f[5] = std::to_string(minutes);
    f[6] = "1"; // pairs
    f[7] = "1"; // matchpoints
    f[8] = std::to_string(run_state);
    std::string m = std::string("\x0fu\x01", 3) + std::to_string(id);
    for (const std::string &field : f)
        m += "\t" + field;
    return m;
}

std::string catalogue(const char *key)
{
    char text[400] = "";
    lang_text(key, text, sizeof text);
    return text;
}

bool dark(COLORREF c)
{
    return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100;
}

class TourneyListOnline : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("tlist", "tlist.go", server_, port_);
        trn_install_record_effects();
        g_net_online = 1;
        g_srv_initial_load = 0;
        g_net_own_player = 7;
        snprintf(g_srv_player_names[7], SRV_NAME_SIZE, "alice");
        g_cfg_classic_view = 0;
        g_cfg_small_list_font = 0;
        g_cfg_tourney_type_showing[0] = 1;
        g_cfg_tourney_type_showing[1] = 0;
        g_cfg_tourney_type_showing[2] = 1;
        g_cfg_tourney_type_showing[3] = 0;
        g_lobby_tourney_list_mode = LOBBY_TOURNEY_LIST_TOURNEYS;
        g_lobby_tourney_list_filter[0] = 0;
        g_lobby_list_top_row = 0;
        lobby_reset_records();
    }
    void TearDown() override
    {
        server_.result(3000); // the idle link only holds the connection
        close_stage();
        trn_free_tourney_records();
        lobby_reset_records();
        g_cfg_tourney_type_showing[0] = 0;
        g_cfg_tourney_type_showing[2] = 1;
    }
    // The main window's frame painted into a picture of its client area.
    TestPixels paint(const char *png = nullptr)
    {
        RECT client;
        GetClientRect(w, &client);
        HDC screen = GetDC(w);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        HGDIOBJ old = SelectObject(dc, bitmap);
        paint_table_to_dc(w, dc);
        GdiFlush();
        TestPixels pixels = TestPixels::of_dc(dc, client);
        if (png) {
            EXPECT_TRUE(test_save_dc_png(dc, client, folder_ + "\\" + png));
        }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(w, screen);
        return pixels;
    }
    int text_width(const char *text)
    {
        HDC dc = GetDC(w);
        HGDIOBJ old = SelectObject(dc, g_tbl_font_list);
        SIZE size{};
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
        SelectObject(dc, old);
        ReleaseDC(w, dc);
        return size.cx;
    }
    WireServer server_{"tlist"};
    int port_ = 0, markers_ = 0;
};

// Three tournaments from the server: one running, one starting in 30
// minutes, one in 200 minutes (its group collapsed). The list shows the
// running group's header and row, the soon group's header and row, and the
// later group's header only; the soon row is in its colour with its title
// drawn where the title column starts, in black; a press and release on it
// sends {15, 'u', 6, "4711", NUL} and nothing else.
// Catches: records from the server not reaching the list (no rows), the
// group order or a collapsed group's members shown, rows recorded without
// their record (the click would find none), the row painted in another
// colour item, the title not drawn or drawn elsewhere, the click doing
// nothing, sending the id as a byte or without its NUL, or sending twice.
TEST_F(TourneyListOnline, RowsPaintedAndAClickEntersTheTournament)
{
    dispatch(record(52, "dirB", "Evening IMPs", 0, 1));
    dispatch(record(4711, "", "Spring Pairs Championship", 30, 0));
    dispatch(record(9, "dirC", "Late Swiss", 200, 0));
    ASSERT_NE(nullptr, trn_find_tourney(4711));
    g_lobby_view = LOBBY_VIEW_TOURNEY_LIST;

    TestPixels pixels = paint("tourney_list.png");
    ASSERT_EQ(5, g_lobby_row_count);
    EXPECT_EQ(nullptr, g_lobby_row_tourneys[0]);
    ASSERT_NE(nullptr, g_lobby_row_tourneys[1]);
    EXPECT_EQ(52, g_lobby_row_tourneys[1]->id);
    ASSERT_NE(nullptr, g_lobby_row_tourneys[3]);
    EXPECT_EQ(4711, g_lobby_row_tourneys[3]->id);
    EXPECT_EQ(nullptr, g_lobby_row_tourneys[4]);
    EXPECT_EQ(0, g_lobby_tourney_group_rows[0]);
    EXPECT_EQ(-1, g_lobby_tourney_group_rows[1]);
    EXPECT_EQ(2, g_lobby_tourney_group_rows[2]);
    EXPECT_EQ(4, g_lobby_tourney_group_rows[3]);

    // The soon row: its colour at the right end of the title column, its
    // title from 5 pixels into that column (14% of the pane) in black.
    const LobbyRect row = g_lobby_row_rects[3];
    const int pane = row.right; // no scroll bar: the pane's right edge
    const int title_left = (int)(14.0 * pane / 100) - 1 + 5;
    const int title_right = title_left + text_width("Spring Pairs Championship");
    const int column_right = (int)(77.0 * pane / 100) - 4;
    ASSERT_LT(title_right + 10, column_right);
    const int mid = (row.top + row.bottom) / 2;
    EXPECT_EQ(g_cfg_bg_tourney_list_soon, pixels.at(column_right - 5, mid));
    EXPECT_EQ(g_cfg_bg_tourney_list_playing, pixels.at(column_right - 5, (g_lobby_row_rects[1].top + g_lobby_row_rects[1].bottom) / 2));
    // A header between its caption and its count.
    EXPECT_EQ(g_cfg_bg_tourney_list_heading, pixels.at(pane / 2, (g_lobby_row_rects[0].top + g_lobby_row_rects[0].bottom) / 2));
    int in_title = 0, past_title = 0;
    for (int y = row.top + 3; y < row.bottom - 3; y++) {
        for (int x = title_left; x < title_right; x++)
            in_title += dark(pixels.at(x, y));
        for (int x = title_right + 6; x < column_right - 2; x++)
            past_title += dark(pixels.at(x, y));
    }
    EXPECT_GT(in_title, 40) << "the title's text";
    EXPECT_EQ(0, past_title) << "nothing beyond the title's measured width";

    // The click on the row, as the user makes it.
    const int x = (title_left + title_right) / 2;
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, mid));
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, mid));
    SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(x, mid));
    const std::vector<std::string> sent = sent_since_marker(server_, markers_);
    EXPECT_EQ(std::vector<std::string>{std::string("\x0fu\x06" "4711\0", 8)}, sent);
    EXPECT_EQ(117, g_net_wait_kind) << "the entry's reply is awaited";
}

// The pointer on a group header lights it and shows the header's hint; a
// press and release on it toggles its group: the later group's collapsed
// header opens and its tournament gets a row; nothing is sent.
// Catches: the hovered header not lit or without its hint, a header click
// entering something or sending, the toggle not reaching the setting, the
// list not repainted with the group's rows.
TEST_F(TourneyListOnline, HeaderClickOpensItsGroup)
{
    dispatch(record(4711, "dirA", "Spring Pairs", 30, 0));
    dispatch(record(9, "dirC", "Late Swiss", 200, 0));
    g_lobby_view = LOBBY_VIEW_TOURNEY_LIST;
    paint();
    ASSERT_EQ(3, g_lobby_row_count);
    ASSERT_EQ(2, g_lobby_tourney_group_rows[3]);
    const LobbyRect header = g_lobby_row_rects[2];
    const int x = header.left + 60, y = (header.top + header.bottom) / 2;
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    // The hovered header shows its hint just above it in the TOOLTIP colour.
    TestPixels hovered = paint("tourney_list_hint.png");
    EXPECT_EQ(2, g_lobby_tourney_hint_row);
    EXPECT_EQ(g_cfg_bg_tooltip, hovered.at(header.left + 9, header.top - 10));
    EXPECT_EQ(g_cfg_bg_mouse_over, hovered.at(header.left + 200, y));
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(1, g_cfg_tourney_type_showing[3]);
    paint("tourney_list_open.png");
    ASSERT_EQ(4, g_lobby_row_count);
    ASSERT_NE(nullptr, g_lobby_row_tourneys[3]);
    EXPECT_EQ(9, g_lobby_row_tourneys[3]->id);
    EXPECT_TRUE(sent_since_marker(server_, markers_).empty());
    g_cfg_tourney_type_showing[3] = 0;
}

// The page of the user's tournament (view 11) while it waits: the state
// line with the start time as the catalogue words it, in the text colour of
// the page, where the text page starts; under it the tournament's card with
// its title bar in the colour of its state and the director's line.
// Catches: the page left blank (the lines not wired into the paint), the
// start time composed wrongly (its measured width differs), the line drawn
// elsewhere or in another colour, the card missing, its bar in the wrong
// state's colour, its director's line missing or misplaced.
TEST_F(TourneyListOnline, TourneyPageLinesAndCard)
{
    dispatch(record(4711, "dirA", "Spring Pairs", 90, 0));
    g_srv_current_tourney = trn_find_tourney(4711);
    ASSERT_NE(nullptr, g_srv_current_tourney);
    g_lobby_view = LOBBY_VIEW_TOURNEY_PAGE;
    TestPixels pixels = paint("tourney_page.png");
    EXPECT_EQ(-1, g_lobby_row_count);
    // "AE305" and the time: the hour, "and", the minutes.
    std::string line = catalogue("AE305") + " " + catalogue("AE308") + " " + catalogue("AE311") +
                       " ";
    char minutes[100];
    lang_format1(catalogue("AE310").c_str(), minutes, sizeof minutes, "30");
    line += std::string(minutes) + ".";
    HDC dc = GetDC(w);
    HGDIOBJ old = SelectObject(dc, lobby_page_layout_active() ? g_tbl_font_text : g_paint_font_bold);
    SIZE size{};
    GetTextExtentPoint32A(dc, line.c_str(), (int)line.size(), &size);
    SelectObject(dc, old);
    ReleaseDC(w, dc);
    ASSERT_TRUE(lobby_page_layout_active()) << "the page layout's text page is checked here";
    const int top = lobby_user_grid_top() + 2, left = 5;
    const COLORREF ink = g_cfg_fg_space;
    int in_line = 0, past_line = 0;
    for (int y = top; y < top + size.cy; y++) {
        for (int x = left; x < left + size.cx; x++)
            in_line += pixels.at(x, y) == ink;
        for (int x = left + size.cx + 4; x < lobby_user_grid_left() - 5; x++)
            past_line += pixels.at(x, y) == ink;
    }
    EXPECT_GT(in_line, 60);
    EXPECT_EQ(0, past_line);

    // The card under the lines: its title bar in the colour of a tournament
    // starting later, then "AB304": the director, in the card's text colour.
    const int pane = lobby_user_grid_left();
    const int card_width = pane - 10 < 605 ? pane - 10 : 605;
    const int card_x = (pane - card_width) / 2;
    int bar_top = -1;
    for (int y = top + size.cy; y < lobby_user_grid_bottom() && bar_top < 0; y++)
        if (pixels.at(card_x + 3, y) == g_cfg_bg_tourney_list_later &&
            pixels.at(card_x + 3, y + 5) == g_cfg_bg_tourney_list_later)
            bar_top = y - 1;
    ASSERT_GE(bar_top, 0) << "no title bar of the card";
    const std::string director = catalogue("AB304") + ": dirA";
    dc = GetDC(w);
    old = SelectObject(dc, g_tbl_font_text);
    GetTextExtentPoint32A(dc, director.c_str(), (int)director.size(), &size);
    SelectObject(dc, old);
    ReleaseDC(w, dc);
    int in_director = 0, past_director = 0;
    for (int y = bar_top + 22; y < bar_top + 40; y++) {
        for (int x = card_x + 5; x < card_x + 5 + size.cx; x++)
            in_director += pixels.at(x, y) == g_cfg_fg_profile;
        for (int x = card_x + 5 + size.cx + 4; x < card_x + 290; x++)
            past_director += pixels.at(x, y) == g_cfg_fg_profile;
    }
    EXPECT_GT(in_director, 30) << "the director's line";
    EXPECT_EQ(0, past_director);
    g_srv_current_tourney = nullptr;
}

// The tournament requests on the wire: leaving the user's tournament and
// the three pages, each with its NUL; the pages await the reply 'u' with
// their sub-code pending; without a tournament of his own nothing is sent
// for those that name it.
// Catches: a request with the wrong sub-code or id, without its NUL, a
// page's reply not awaited or the wrong request pending, a request naming
// no tournament sent anyway.
TEST_F(TourneyListOnline, RequestsOnTheWire)
{
    using V = std::vector<std::string>;
    trn_send_leave_tourney();
    trn_request_tourney_page();
    trn_request_tourney_final_page();
    EXPECT_EQ(V{}, sent_since_marker(server_, markers_));
    dispatch(record(4711, "dirA", "Spring Pairs", 90, 0));
    g_srv_current_tourney = trn_find_tourney(4711);
    ASSERT_NE(nullptr, g_srv_current_tourney);
    trn_send_leave_tourney();
    EXPECT_EQ(V{std::string("\x0fu\x07" "4711\0", 8)}, sent_since_marker(server_, markers_));
    const struct {
        void (*request)();
        int sub_code;
        std::string bytes;
    } pages[] = {
        {trn_request_tourney_page, 101, std::string("\x0fu\x65" "4711\0", 8)},
        {trn_request_tourney_final_page, 102, std::string("\x0fu\x66" "4711\0", 8)},
        {trn_request_list_page, 100, std::string("\x0fu\x64\0", 4)},
    };
    for (const auto &page : pages) {
        g_trn_pending_request = 0;
        page.request();
        EXPECT_EQ(V{page.bytes}, sent_since_marker(server_, markers_)) << page.sub_code;
        EXPECT_EQ(page.sub_code, g_trn_pending_request);
        EXPECT_EQ(117, g_net_wait_kind);
        net_release_wait(117);
    }
    g_trn_pending_request = 0;
    g_srv_current_tourney = nullptr;
}

} // namespace
