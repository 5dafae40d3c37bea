// The seat message balloons and the chat pane on the real "New Deal Window"
// under Wine, painted off screen at an online table: a seat's line in the
// CHAT colours at its seat, a private line in the KIBITZER_LIST colours, the
// hover colours, the reply label, one seat text for the received line and
// the movie's bubble tag; the chat pane with three lines, the newest lowest
// and the names in bold, and the line starts the dispatcher cuts at.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "app/app_main.h"
#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_link_table.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_balloon.h"
#include "paint/paint_balloon_geometry.h"
#include "paint/paint_chat_pane.h"
#include "paint/paint_frame.h"
#include "paint/paint_name_blocks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"

namespace {

// Text colours no other part of the table uses, so that their pixels can
// only come from the balloon's or the pane's text.
const COLORREF k_chat_text = RGB(200, 0, 120), k_private_text = RGB(0, 0, 210),
               k_public_name = RGB(0, 150, 40);

class TableBalloons : public ::testing::Test {
protected:
    HWND window = nullptr;
    char *chat = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window());
        window = g_tbl_main_window;
        open_sample_deal_face_up();
        paint_create_fonts(); // the text fonts start-up makes
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = 1;
        g_net_own_seat = 1;
        g_net_own_player = 5;
        for (int seat = 1; seat <= 4; seat++) {
            g_srv_table_seats[seat] = 4 + seat;
            snprintf(g_srv_player_names[4 + seat], SRV_NAME_SIZE, "player%d", seat);
        }
        g_cfg_fg_chat = k_chat_text;
        g_cfg_fg_kibitzer_list = k_private_text;
        g_cfg_fg_chat_public = k_public_name;
        chat = (char *)calloc(APP_TEXT_BUFFER_SIZE, 1);
        g_app_chat_text = chat;
    }
    void TearDown() override
    {
        for (int slot = 0; slot < LOBBY_BUBBLE_SLOTS; slot++)
            chat_empty_bubble_slot(slot);
        lobby_reset_records();
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = 0;
        g_net_own_seat = 0;
        g_net_own_player = 0;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        for (int p = 5; p <= 8; p++)
            g_srv_player_names[p][0] = 0;
        g_app_chat_text = nullptr;
        free(chat);
        paint_delete_fonts();
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
    }
    void paint() { paint_offscreen(window); }
    // Pixels of colour c inside r (of the last paint).
    int count(const LobbyRect &r, COLORREF c)
    {
        TestPixels px = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += px.at(x, y) == c;
        return n;
    }
    static int area(const LobbyRect &r) { return (r.right - r.left) * (r.bottom - r.top); }
};

// Catches: a received seat line never painted (no balloon, no hit
// rectangle for the mouse), a balloon drawn away from its seat's name band,
// the fill or the text not in the CHAT colours, the reply label missing
// under another player's line.
TEST_F(TableBalloons, SeatLineInTheChatColoursAtItsSeat)
{
    const int seat = 2, slot = seat + 2;
    chat_show_bubble(slot, "Good luck partner", g_srv_table_seats[seat], 0, 0, -1);
    paint();
    const LobbyRect hit = g_lobby_bubble_rects[slot];
    ASSERT_GT(hit.bottom, hit.top);
    ASSERT_GT(hit.right, hit.left);

    // The pointer's tip at the seat's name band: shape A (slots 2 and 4)
    // points up from under the band, shape B (slots 1 and 3) points right
    // at its left edge.
    const int screen = tbl_seat_to_slot(seat);
    const RECT band = g_paint_name_rects_drawn[screen];
    if (screen == 2 || screen == 4) {
        EXPECT_EQ(g_cfg_pictures_of_cards == 1 ? band.bottom - 1 : band.top + 5 * (band.bottom - band.top) - 1,
                  hit.top);
    } else {
        EXPECT_EQ(band.left + 1, hit.right);
    }
    EXPECT_GT(count(hit, g_cfg_bg_chat), area(hit) / 3);
    EXPECT_GT(count(hit, k_chat_text), 0);
    EXPECT_EQ(0, count(hit, k_private_text));

    const LobbyRect label = g_lobby_bubble_close_rects[slot];
    EXPECT_GT(label.bottom, label.top);
    EXPECT_GE(label.top, hit.top);
    EXPECT_LE(label.bottom, hit.bottom);
}

// Catches: a private line drawn in the public CHAT colours, the hover
// state not changing the balloon's colours.
TEST_F(TableBalloons, PrivateLineAndHoverColours)
{
    const int slot = 3 + 2;
    chat_show_bubble(slot, "psst", g_srv_table_seats[3], 1, 0, -1);
    paint();
    LobbyRect hit = g_lobby_bubble_rects[slot];
    ASSERT_GT(hit.bottom, hit.top);
    EXPECT_GT(count(hit, g_cfg_bg_kibitzer_list), area(hit) / 3);
    EXPECT_GT(count(hit, k_private_text), 0);
    EXPECT_EQ(0, count(hit, g_cfg_bg_chat));

    g_lobby_bubble_hover = slot;
    paint();
    hit = g_lobby_bubble_rects[slot];
    EXPECT_GT(count(hit, g_cfg_bg_mouse_over), area(hit) / 3);
    EXPECT_EQ(0, count(hit, g_cfg_bg_kibitzer_list));
}

// Catches: the received line and the movie's bubble tag keeping two texts
// for one seat (a tag's text never painted, or a received line invisible
// to the movie's state).
TEST_F(TableBalloons, OneSeatTextForReceivedLinesAndTheMovieTag)
{
    chat_show_bubble(4 + 2, "hello", g_srv_table_seats[4], 0, 0, -1);
    EXPECT_STREQ("hello", g_lin_seat_bubbles[3]);
    chat_empty_bubble_slot(4 + 2);
    EXPECT_STREQ("", g_lin_seat_bubbles[3]);

    strcpy(g_lin_seat_bubbles[0], "from the movie");
    EXPECT_STREQ("from the movie", chat_bubble_text(1 + 2));
    paint();
    EXPECT_GT(g_lobby_bubble_rects[1 + 2].bottom, g_lobby_bubble_rects[1 + 2].top);
    g_lin_seat_bubbles[0][0] = 0;
}

std::string chat_line(const char *name, const char *text)
{
    return std::string("`^\x07^*H") + name + ":^*N `^\x0f" + text + "\r ";
}

// The drawn word whose text, without its trailing blank, is want.
const FlowOp *piece(const std::vector<FlowOp> &pieces, const std::string &want)
{
    for (const FlowOp &p : pieces) {
        std::string t = p.text;
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        if (t == want)
            return &p;
    }
    return nullptr;
}

int extent(HDC dc, HFONT font, const char *text)
{
    HGDIOBJ old = SelectObject(dc, font);
    SIZE s = {0, 0};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &s);
    SelectObject(dc, old);
    return s.cx;
}

// Catches: the chat pane never painted, the newest line not below the
// older ones, the sender's name measured in the normal font (not bold),
// the name not in its class colour, the pane not filled with the CHAT
// brush, the second line's start (where the dispatcher cuts) wrong.
TEST_F(TableBalloons, ChatPaneThreeLinesNewestLowestNamesBold)
{
    const std::string first = chat_line("Ann", "first line");
    const std::string all = first + chat_line("Bob", "second") + chat_line("Cy", "newest");
    strcpy(g_app_chat_text, all.c_str());
    const int small_chat_font = g_cfg_small_chat_font;
    g_cfg_small_chat_font = 0; // the small chat font has no bold face
    RECT client;
    GetClientRect(window, &client);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const std::vector<FlowOp> pieces = paint_chat_pane(dc);

    const FlowOp *ann = piece(pieces, "Ann:"), *bob = piece(pieces, "Bob:"), *cy = piece(pieces, "Cy:"),
                 *newest = piece(pieces, "newest");
    ASSERT_TRUE(ann && bob && cy && newest);
    EXPECT_LT(ann->y, bob->y);
    EXPECT_LT(bob->y, cy->y);
    EXPECT_EQ(cy->y, newest->y);
    EXPECT_EQ(FLOW_FONT_SMALL_BOLD, cy->font);
    EXPECT_EQ(FLOW_FONT_SMALL, newest->font);
    const int bold = extent(dc, g_paint_font_small_bold, "Cy:") + extent(dc, g_paint_font_small, " ");
    EXPECT_NE(extent(dc, g_paint_font_small, "Cy:"), extent(dc, g_paint_font_small_bold, "Cy:"));
    EXPECT_EQ(cy->x + bold, newest->x);

    TestPixels px = TestPixels::of_dc(dc, client);
    int name_ink = 0;
    for (int y = cy->y; y < cy->y + g_paint_line_height; y++)
        for (int x = cy->x; x < cy->x + extent(dc, g_paint_font_small_bold, "Cy:"); x++)
            name_ink += px.at(x, y) == k_public_name;
    EXPECT_GT(name_ink, 0);
    const int bottom = client.bottom - g_tbl_toolbar_height;
    EXPECT_EQ(g_cfg_bg_chat, px.at(2, bottom - 2));
    EXPECT_EQ(g_cfg_bg_chat, px.at(2, lobby_lower_pane_top() + 1));

    EXPECT_EQ(0, g_paint_text_line_starts[0]);
    EXPECT_EQ((int)first.size(), g_paint_text_line_starts[1]);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    g_cfg_small_chat_font = small_chat_font;
}

// A web address typed in the chat is a link in the pane: recorded with its
// text and a rectangle in the pane, drawn in the CHAT_URL colour, and a
// real click on it opens exactly the checked address. The sender's name is
// a link of its own. Catches: chat links not published by the table paint,
// an address drawn in the text colour, a click that opens nothing or the
// text unchecked.
TEST_F(TableBalloons, ChatWebAddressIsALiveLink)
{
    const COLORREF url = RGB(10, 20, 230);
    g_cfg_fg_chat_url = url;
    g_fake.shell_files.clear();
    strcpy(g_app_chat_text, (chat_line("player2", "see www.example.org/raises, then") +
                             std::string("`^\x07^*Bplayer3:^*N `^\x0fthanks\r "))
                                .c_str());
    paint();
    int web = -1, name = -1;
    for (int i = 0; i <= g_paint_link_count && i < PAINT_LINKS; i++) {
        if (g_paint_link_kind[i] == 'W')
            web = i;
        if (g_paint_link_kind[i] == 'B')
            name = i;
    }
    ASSERT_GE(web, 0) << "no web link recorded";
    EXPECT_GE(name, 0) << "the sender's name is no link";
    EXPECT_EQ("www.example.org/raises",
              std::string(g_app_chat_text + g_paint_link_text_start[web],
                          g_paint_link_text_end[web] - g_paint_link_text_start[web] + 1));
    const RECT r = g_paint_link_rect[web];
    EXPECT_GE(r.top, lobby_lower_pane_top());
    LobbyRect lr = {r.left, r.top, r.right, r.bottom};
    EXPECT_GT(count(lr, url), 20) << "the address is not in the URL colour";

    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    EXPECT_EQ(web, g_paint_link_hover);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("http://www.example.org/raises", g_fake.shell_files[0]);
}

// Sixty lines, more than the pane holds: the pane keeps its line table
// for its bar, shows the newest page while it follows its end, and the line
// scrolled to once the user pages back, at the next paint too. Catches: no
// line table (the bar has no range and never moves), the bar's range not
// from the table (pane top to total height, in tens of pixels), the oldest
// page shown while the pane follows its end, a scrolled pane jumping back to
// the end.
TEST_F(TableBalloons, ChatPaneKeepsItsLineTableAndTheLineScrolledTo)
{
    std::string all;
    for (int i = 0; i < 60; i++)
        all += chat_line("Ann", ("w" + std::to_string(i)).c_str());
    strcpy(g_app_chat_text, all.c_str());
    HWND bar = CreateWindowA("scrollbar", "", WS_CHILD | SBS_VERT, 0, 0, 16, 100, window, nullptr, nullptr,
                             nullptr);
    ASSERT_TRUE(bar);
    g_lobby_text_scrollbar = bar;
    g_lobby_text_at_end = 1;
    HDC dc = CreateCompatibleDC(nullptr);

    std::vector<FlowOp> shown = paint_chat_pane(dc);
    const LobbyTextLines lines = lobby_text_pane_lines();
    ASSERT_EQ(60, lines.count);
    const int top = lobby_lower_pane_top(), height = lobby_lower_pane_height();
    EXPECT_EQ(top, lines.y[0]);
    EXPECT_LT(top + height, lines.total);
    EXPECT_TRUE(piece(shown, "w59"));
    EXPECT_FALSE(piece(shown, "w0"));
    EXPECT_TRUE(IsWindowEnabled(bar));
    int low = -1, high = -1;
    GetScrollRange(bar, SB_CTL, &low, &high);
    EXPECT_EQ(top / 10, low);
    EXPECT_EQ(lines.total / 10 - height / 10, high);
    // The thumb at the first line shown (the bar keeps it within its range).
    EXPECT_EQ(std::min(lines.y[g_lobby_text_top_line] / 10, high), GetScrollPos(bar, SB_CTL));
    EXPECT_GE(GetScrollPos(bar, SB_CTL), high - 1);

    // The thumb dragged to the top, then a line down.
    lobby_on_list_scroll(window, bar, SB_THUMBPOSITION, low);
    EXPECT_EQ(0, g_lobby_text_at_end);
    shown = paint_chat_pane(dc);
    EXPECT_TRUE(piece(shown, "w0"));
    EXPECT_FALSE(piece(shown, "w59"));
    lobby_on_list_scroll(window, bar, SB_LINEDOWN, 0);
    shown = paint_chat_pane(dc);
    EXPECT_FALSE(piece(shown, "w0"));
    EXPECT_TRUE(piece(shown, "w1"));

    DeleteDC(dc);
    g_lobby_text_scrollbar = nullptr;
    DestroyWindow(bar);
    g_lobby_text_at_end = 1;
    g_lobby_text_top_line = 0;
}

// Catches: a chat of more than 9,900 lines never asking to be cleared
// (the dispatcher's cut then falls behind the text).
TEST_F(TableBalloons, ChatPaneAsksForClearingBeyond9900Lines)
{
    std::string all;
    for (int i = 0; i < 9901; i++)
        all += "`^\x07x\r ";
    strcpy(g_app_chat_text, all.c_str());
    g_chat_clear_pending = 0;
    HDC dc = CreateCompatibleDC(nullptr);
    paint_chat_pane(dc);
    DeleteDC(dc);
    EXPECT_EQ(1, g_chat_clear_pending);
    g_chat_clear_pending = 0;
}

// Catches: the table paint not drawing the chat pane or the balloons (the
// painters work alone but the window never shows them). Also leaves a
// picture of the table with its chat for the eye.
TEST_F(TableBalloons, TablePaintShowsThePaneAndTheBalloons)
{
    strcpy(g_app_chat_text, (chat_line("player2", "Hi all, good luck") +
                             chat_line("player3", "Thanks, you too") +
                             chat_line("player4", "Let us play"))
                                .c_str());
    chat_show_bubble(2 + 2, "Good luck partner", g_srv_table_seats[2], 0, 0, -1);
    chat_show_bubble(3 + 2, "A private word for you", g_srv_table_seats[3], 1, 0, -1);
    paint();
    RECT client;
    GetClientRect(window, &client);
    const int bottom = client.bottom - g_tbl_toolbar_height;
    EXPECT_EQ(g_cfg_bg_chat, test_bitmap_pixel(g_tbl_offscreen_bitmap, 2, bottom - 2));
    EXPECT_GT(count(g_lobby_bubble_rects[4], g_cfg_bg_chat), 0);
    EXPECT_GT(count(g_lobby_bubble_rects[5], g_cfg_bg_kibitzer_list), 0);
    EXPECT_TRUE(save_offscreen_png("table_chat_balloons.png"));
}

} // namespace
