// The "Bridge Movie" window under Wine in its board-set editor (offline,
// from the main window's movie command) and its composer and browser
// layouts: the run-time controls read back against the window's tables,
// keys typed on a focused button, closing at a table, the painted places
// the mouse uses and the played cards' colour.
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"
#include "movie/movie_entry.h"
#include "movie/movie_lobby_actions.h"
#include "movie/win/movie_window_win.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"
#include "tests/table/table_fixture.h"
#include "community/plr_table_services.h"
#include "tourney/trn_services.h"

namespace {

struct Expected {
    int id;
    int x;           // -1: client width - 70 (list buttons), -2: client width - 50 (Help)
    int y;           // -1: the bottom row; -3: the notes edit above it
    int width;
    bool visible, enabled;
    const char *kind;   // "Button" or "Edit"
};

BOOL CALLBACK count_child(HWND, LPARAM counter)
{
    ++*(int *)counter;
    return TRUE;
}

class MovieEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        paint_create_fonts();
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_broadcast_operator = 0;
        g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
        g_movie_window_x = 10;
        g_movie_window_y = 10;
        g_movie_window_minimized = 0;
        g_movie_closed_at_table = 0;
        g_cfg_show_played_cards = 1;
    }
    void TearDown() override
    {
        if (g_movie_window)
            DestroyWindow(g_movie_window);
        destroy_test_main_window();
        g_lobby_view = -1;
        g_net_broadcast_operator = 0;
        g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
    }

    int line() const { return g_paint_line_height > 0 ? g_paint_line_height : 22; }

    // Every child of the window against the table, in any order.
    void check_controls(const Expected *expected, int count)
    {
        RECT client;
        GetClientRect(g_movie_window, &client);
        int children = 0;
        EnumChildWindows(g_movie_window, count_child, (LPARAM)&children);
        EXPECT_EQ(count, children) << "controls made";
        for (int i = 0; i < count; i++) {
            const Expected &e = expected[i];
            SCOPED_TRACE(testing::Message() << "control " << e.id);
            HWND control = GetDlgItem(g_movie_window, e.id);
            ASSERT_TRUE(control) << "missing";
            char cls[32] = "";
            GetClassNameA(control, cls, sizeof cls);
            EXPECT_STRCASEEQ(e.kind, cls);
            RECT r;
            GetWindowRect(control, &r);
            MapWindowPoints(nullptr, g_movie_window, (POINT *)&r, 2);
            const int x = e.x == -1 ? client.right - 70 : e.x == -2 ? client.right - 50 : e.x;
            const int y = e.y == -1 ? client.bottom - line() : e.y == -3 ? client.bottom - line() - 115 : e.y;
            EXPECT_EQ(x, r.left);
            EXPECT_EQ(y, r.top);
            EXPECT_EQ(e.width, r.right - r.left);
            EXPECT_EQ(e.visible, (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0) << "visible";
            EXPECT_EQ(e.enabled, IsWindowEnabled(control) != 0) << "enabled";
        }
    }

    void expect_size(int width, int height)
    {
        RECT r;
        GetWindowRect(g_movie_window, &r);
        EXPECT_EQ(width, r.right - r.left);
        EXPECT_EQ(height, r.bottom - r.top);
    }

    int full_height() const
    {
        return 22 * line() + 2 * GetSystemMetrics(SM_CYFIXEDFRAME) + 2 * GetSystemMetrics(SM_CYBORDER) +
               GetSystemMetrics(SM_CYCAPTION) + 4;
    }

    void open_editor()
    {
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
        ASSERT_TRUE(g_movie_window) << "the movie command opened no window";
    }

    TestPixels shot()
    {
        RedrawWindow(g_movie_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pump_messages(100);
        RECT client;
        GetClientRect(g_movie_window, &client);
        HDC dc = GetDC(g_movie_window);
        TestPixels pixels = TestPixels::of_dc(dc, client);
        ReleaseDC(g_movie_window, dc);
        return pixels;
    }

    int count(const TestPixels &p, const RECT &r, COLORREF colour)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += p.at(x, y) == colour;
        return n;
    }

    void type(const char *text)
    {
        for (const char *c = text; *c; c++)
            SendMessageA(g_movie_window, WM_CHAR, (WPARAM)(unsigned char)*c, 0);
    }
    // The close box: the dialog's default handling posts command 2.
    void close_box()
    {
        SendMessageA(g_movie_window, WM_SYSCOMMAND, SC_CLOSE, 0);
        for (int i = 0; i < 50 && g_movie_window; i++)
            pump_messages(20);
    }
    void key(int vk) { SendMessageA(g_movie_window, WM_KEYDOWN, (WPARAM)vk, 0); }
    void press(int x, int y)
    {
        SendMessageA(g_movie_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(g_movie_window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
};

// The list buttons of every layout away from a table: hidden always.
#define LIST_BUTTONS(lh)                                                                                      \
    {1148, -1, 1, 70, false, true, "Button"}, {1149, -1, 1 + (lh), 70, false, true, "Button"},                \
        {1150, -1, 1 + 2 * (lh), 70, false, false, "Button"}, {1151, -1, 1 + 3 * (lh), 70, false, false, "Button"}, \
        {1105, -1, 1 + 4 * (lh), 70, false, false, "Button"}

// Catches: a control of the editor missing, placed or sized off its table,
// shown or enabled against it (the list buttons visible, Delete enabled
// for a one-board set, Prev./Next enabled with nothing to step to); the
// edits' limits; the offline editor too narrow for its deal; Send made
// for a user who hosts no table.
TEST_F(MovieEditor, EditorLayoutAsItsTable)
{
    open_editor();
    const int lh = line();
    const Expected expected[] = {
        LIST_BUTTONS(lh),
        {3024, 0, -3, 351, true, false, "Edit"},
        {3029, 5, 10, 341, false, true, "Edit"},
        {3030, 5, lh + 15, 191, false, true, "Edit"},
        {3025, 0, -1, 50, true, true, "Button"},
        {1025, 50, -1, 50, true, true, "Button"},
        {1062, 100, -1, 50, true, true, "Button"},
        {3026, 160, -1, 50, true, true, "Button"},
        {3027, 210, -1, 50, true, false, "Button"},
        {3028, 270, -1, 70, true, true, "Button"},
        {1061, 350, -1, 50, true, true, "Button"},
        {1030, 410, -1, 50, true, false, "Button"},
        {1064, 460, -1, 50, true, false, "Button"},
        {1071, -2, -1, 50, true, true, "Button"},
    };
    check_controls(expected, (int)(sizeof expected / sizeof expected[0]));
    EXPECT_EQ(495, (int)SendDlgItemMessageA(g_movie_window, 3024, EM_GETLIMITTEXT, 0, 0));
    EXPECT_EQ(50, (int)SendDlgItemMessageA(g_movie_window, 3029, EM_GETLIMITTEXT, 0, 0));
    EXPECT_EQ(20, (int)SendDlgItemMessageA(g_movie_window, 3030, EM_GETLIMITTEXT, 0, 0));
    EXPECT_EQ(nullptr, GetDlgItem(g_movie_window, 1)) << "no Send without a hosted table";
    expect_size(700 + 2 * GetSystemMetrics(SM_CXFIXEDFRAME), full_height());
    char text[32] = "";
    GetDlgItemTextA(g_movie_window, 3028, text, sizeof text);
    EXPECT_STREQ("Annotate", text);
}

// The composer (send modes 1 and 2) and the browser (here the broadcast
// operator away from his table, so the deal stands at the left).
// Catches: a bottom-row button off its place or enabling (Send disabled in
// a send mode, or enabled for nobody); the height not shortened by the
// send mode; the list panel's room added to a window without the panel.
TEST_F(MovieEditor, ComposerAndBrowserLayouts)
{
    const int lh = line();
    struct Mode {
        int mode, operator_on;
        bool send_enabled;
        int height_less;
    } modes[] = {
        {1, 0, true, 5 * lh + 5},
        {2, 0, true, 15 * lh + 15},
        {0, 1, false, 0},
    };
    for (const Mode &m : modes) {
        SCOPED_TRACE(testing::Message() << "send mode " << m.mode);
        g_lobby_movie_send_mode = m.mode == 1;
        g_lobby_movie_send_mode2 = m.mode == 2;
        g_net_broadcast_operator = m.operator_on;
        movie_open_window();
        ASSERT_TRUE(g_movie_window);
        const Expected expected[] = {
            {1, 0, -1, 50, true, m.send_enabled, "Button"},
            {1061, 50, -1, 50, true, true, "Button"},
            {1025, 100, -1, 50, true, true, "Button"},
            {1062, 150, -1, 50, true, true, "Button"},
            {1064, 200, -1, 50, true, false, "Button"},
            {1030, 250, -1, 50, true, false, "Button"},
            {1071, 300, -1, 50, true, true, "Button"},
            LIST_BUTTONS(lh),
        };
        check_controls(expected, (int)(sizeof expected / sizeof expected[0]));
        expect_size(350 + 2 * GetSystemMetrics(SM_CXFIXEDFRAME), full_height() - m.height_less);
        DestroyWindow(g_movie_window);
    }
}

// Catches: the hand composer (send mode 1, no auction drawn, the window
// shorter by the auction's room) placing its seat boxes as if the auction
// stood under them: North's box above the window's top, an empty band
// over the buttons. Without the auction the boxes stand on the working
// bottom, one line above the client's bottom.
TEST_F(MovieEditor, HandComposerSeatsFitTheShortWindow)
{
    g_lobby_movie_send_mode = 1;
    movie_open_window();
    ASSERT_TRUE(g_movie_window);
    shot();
    RECT client;
    GetClientRect(g_movie_window, &client);
    const int lh = line();
    const RECT *b = g_movie_seat_boxes;
    const int y = client.bottom - lh;
    EXPECT_EQ(y - 5 * lh - 5, b[1].top) << "South";
    EXPECT_EQ(y - 10 * lh - 10, b[2].top) << "West";
    EXPECT_EQ(y - 15 * lh - 15, b[3].top) << "North";
    EXPECT_EQ(y - 10 * lh - 10, b[4].top) << "East";
    for (int seat = 1; seat <= 4; seat++) {
        EXPECT_GE(b[seat].top, 0) << "seat " << seat << " inside the window";
        EXPECT_LE(b[seat].bottom, y) << "seat " << seat << " above the buttons";
    }
    EXPECT_TRUE(IsRectEmpty(&g_movie_auction_area)) << "no auction in the hand composer";
    DestroyWindow(g_movie_window);
}

// Catches: the window keeping its first size when the situation changes
// (the size follows the state at every message): the panel's room while
// online with a history list; without the online test, the room added to
// an offline window whose history list is stale.
TEST_F(MovieEditor, SizeFollowsTheSituation)
{
    g_lobby_movie_send_mode = 1;
    movie_open_window();
    ASSERT_TRUE(g_movie_window);
    const int narrow = 350 + 2 * GetSystemMetrics(SM_CXFIXEDFRAME);
    expect_size(narrow, full_height() - 5 * line() - 5);
    g_lobby_movie_send_mode = 0;
    g_net_broadcast_operator = 1;   // no editor; a history list shown offline
    g_movie_history_kind = 61;
    SendMessageA(g_movie_window, WM_NULL, 0, 0);
    {
        SCOPED_TRACE("offline: no room for a panel");
        expect_size(narrow, full_height());
    }
    g_net_online = 1;
    SendMessageA(g_movie_window, WM_NULL, 0, 0);
    {
        SCOPED_TRACE("online with the history list: the panel's room");
        expect_size(narrow + 350, full_height());
    }
    g_net_online = 0;
    g_movie_history_kind = 0;
}

// Catches: keys typed while a button has the focus not reaching the
// window's entry (a character, Tab and an arrow); the subclass losing the
// button's own handling (its text).
TEST_F(MovieEditor, KeysOnAFocusedButtonReachTheWindow)
{
    open_editor();
    HWND button = GetDlgItem(g_movie_window, 3026);
    ASSERT_TRUE(button);
    SetFocus(button);
    ASSERT_EQ(0, g_movie_edit_stage);
    const int seat = g_movie_turn_seat;
    ASSERT_GE(seat, 1);
    SendMessageA(button, WM_CHAR, 'A', 0);
    EXPECT_EQ(seat, g_movie_owners[1][14]) << "the spade ace typed on the Add button";
    SendMessageA(button, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(2, g_movie_suit_cursor) << "Down on the button moves the suit cursor";
    SendMessageA(button, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(seat % 4 + 1, g_movie_turn_seat) << "Tab passes to the next hand";
    char text[32] = "";
    GetWindowTextA(button, text, sizeof text);
    EXPECT_STREQ("Add", text);
}

// Catches: the close box at a table not marking the window closed there
// (the table would reopen it), or marking it away from a table.
TEST_F(MovieEditor, ClosingAtATableIsRemembered)
{
    g_lobby_movie_send_mode = 1;
    movie_open_window();
    ASSERT_TRUE(g_movie_window);
    close_box();
    EXPECT_EQ(nullptr, g_movie_window);
    EXPECT_EQ(0, g_movie_closed_at_table) << "closed away from a table";
    g_lobby_view = -4;
    movie_open_window();
    ASSERT_TRUE(g_movie_window);
    close_box();
    EXPECT_EQ(nullptr, g_movie_window);
    EXPECT_EQ(1, g_movie_closed_at_table) << "closed with the close box at a table";
    g_movie_closed_at_table = 0;
    movie_open_window();
    ASSERT_TRUE(g_movie_window);
    key(VK_ESCAPE);
    EXPECT_EQ(nullptr, g_movie_window);
    EXPECT_EQ(1, g_movie_closed_at_table) << "closed with Escape at a table";
}

// A deal typed in, an auction entered after a press in the auction area,
// the first cards played by clicks.
// Catches: the painted places off the window's rules (the auction area
// 270 wide and centred right of the panel, the seat boxes' places, the
// board box at West's left and North's top, the tricks box 5 pixels from
// the right edge); a press in the auction area not starting the calls at
// the cell pressed; a click on a card not playing it; a played card drawn
// in black, or drawn at all with the setting off.
TEST_F(MovieEditor, PaintedPlacesAndPlayedCards)
{
    open_editor();
    // The hands suit by suit: Enter steps to the next suit, after clubs to
    // the next hand; East takes the 13 cards left.
    g_movie_turn_seat = 1;
    g_movie_suit_cursor = 1;
    const char *hands[3][4] = {{"AK32", "KQ4", "A76", "852"},
                               {"QJ4", "A32", "KQ5", "KJ94"},
                               {"T98", "JT98", "J98", "AQT"}};
    for (int seat = 1; seat <= 3; seat++) {
        for (int suit = 1; suit <= 4; suit++) {
            ASSERT_EQ(suit, g_movie_suit_cursor);
            type(hands[seat - 1][suit - 1]);
            key(VK_RETURN);
        }
        ASSERT_EQ(seat + 1, g_movie_turn_seat);
    }
    for (int seat = 1; seat <= 4; seat++)
        EXPECT_EQ(13, movie_seat_card_count(seat)) << "seat " << seat;
    EXPECT_EQ(4, g_movie_owners[4][7]) << "East took the clubs left";
    shot();
    RECT client;
    GetClientRect(g_movie_window, &client);
    const int lh = line();
    const RECT area = g_movie_auction_area;
    const int x0 = 351 + (client.right - 351 - 270) / 2;
    EXPECT_EQ(x0, area.left);
    EXPECT_EQ(270, area.right - area.left);
    EXPECT_EQ(client.bottom - lh - 5 + 1, area.bottom);
    const RECT *b = g_movie_seat_boxes;
    // The boxes stand above the auction's header row.
    const int y = area.top - lh;
    EXPECT_EQ(y - 5 * lh - 5, b[1].top) << "South";
    EXPECT_EQ(y - 10 * lh - 10, b[2].top) << "West";
    EXPECT_EQ(356, b[2].left) << "West at the deal's left";
    EXPECT_EQ(y - 15 * lh - 15, b[3].top) << "North";
    EXPECT_EQ(client.right - 5, b[4].right) << "East at the right";
    for (int seat = 1; seat <= 4; seat++)
        EXPECT_EQ(5 * lh, b[seat].bottom - b[seat].top);
    EXPECT_EQ(b[2].left + 1, g_movie_board_box.left);
    EXPECT_EQ(b[3].top, g_movie_board_box.top);
    EXPECT_EQ(50, g_movie_board_box.right - g_movie_board_box.left);

    // Into the auction at row 1 of the dealer's column (board 1: North).
    press(area.left + 270 * 3 / 8, area.top + lh / 2);
    EXPECT_EQ(1, g_movie_edit_stage);
    EXPECT_EQ(2, g_movie_auction_col) << "North's column";
    type("1Sppp");
    ASSERT_EQ(3, g_movie_declarer) << "North declares one spade";
    ASSERT_EQ(2, g_movie_edit_stage);
    ASSERT_EQ(4, g_movie_turn_seat) << "East leads";
    shot();
    const RECT tricks = g_movie_tricks_box;
    EXPECT_EQ(client.right - 5, tricks.right);
    EXPECT_EQ(b[1].bottom, tricks.bottom);
    // East leads the club seven by a click on it.
    RECT ace = g_movie_card_rects[4][7];
    ASSERT_LT(ace.left, ace.right) << "the club seven is drawn";
    press((ace.left + ace.right) / 2, (ace.top + ace.bottom) / 2);
    EXPECT_EQ(-4, g_movie_owners[4][7]) << "the click played it";
    EXPECT_EQ(1, g_movie_turn_seat) << "South to play";
    shot();
    const RECT eight = g_movie_card_rects[4][8];
    press(eight.left + 3, (eight.top + eight.bottom) / 2);
    EXPECT_EQ(-1, g_movie_owners[4][8]) << "South follows with the club eight";
    EXPECT_EQ(2, g_movie_turn_seat) << "West to play";
    TestPixels p = shot();
    // Inside the card's place (the box's frame runs along the last line).
    ace = g_movie_card_rects[4][7];
    InflateRect(&ace, 0, -1);
    EXPECT_GT(count(p, ace, RGB(128, 128, 128)), 3) << "the played seven in grey";
    EXPECT_EQ(0, count(p, ace, RGB(0, 0, 0))) << "not in black";
    RECT six = g_movie_card_rects[4][6];
    InflateRect(&six, 0, -1);
    EXPECT_GT(count(p, six, RGB(0, 0, 0)), 3) << "the six still held, in black";
    g_cfg_show_played_cards = -1;
    p = shot();
    EXPECT_TRUE(IsRectEmpty(&g_movie_card_rects[4][7])) << "the played seven is not drawn";
    EXPECT_EQ(0, count(p, ace, RGB(128, 128, 128))) << "no grey where it stood";
    test_capture_png({0, 0, client.right + 40, client.bottom + 80}, screenshot_folder() + "\\movie_editor_play.png");
}

// The text prompt as a user answers it: OK with the given text.
const char *g_answer = "";
std::string g_prompt_label;
INT_PTR answer_prompt(const char *)
{
    g_prompt_label = g_match_prompt_label;
    g_match_prompt_cancelled = 0;
    snprintf(g_deal_input_text, sizeof g_deal_input_text, "%s", g_answer);
    return IDOK;
}

// Catches: a press on the tricks box not asking for the claim, or a claim
// of more than 13 tricks (or no number) taken; a press on a name line not
// asking for the player's name with the seat's default name in the
// question, or keeping '|' and ',' that would break the board's text; the
// name not given to the board's set row.
TEST_F(MovieEditor, ClaimAndNamesAskedOnTheirBoxes)
{
    open_editor();
    g_fake.dialog_answer = answer_prompt;
    shot();
    press(g_movie_auction_area.left + 100, g_movie_auction_area.top + 2);
    type("3Nppp");
    ASSERT_EQ(9, g_movie_contract_tricks);
    shot();
    const RECT tricks = g_movie_tricks_box;
    ASSERT_LT(tricks.left, tricks.right) << "no tricks box after the auction";
    g_answer = "14";
    press(tricks.left + 3, tricks.top + 3);
    EXPECT_EQ(-1, g_movie_claim) << "14 tricks is no claim";
    EXPECT_EQ("Tricks taken by declarer", g_prompt_label);
    g_answer = "x";
    press(tricks.left + 3, tricks.top + 3);
    EXPECT_EQ(-1, g_movie_claim) << "no number";
    g_answer = "10";
    press(tricks.left + 3, tricks.top + 3);
    EXPECT_EQ(10, g_movie_claim);

    shot();
    const RECT west = g_movie_seat_boxes[2];
    g_answer = "Jo|e,x";
    press(west.left + 10, west.top + 3);
    EXPECT_EQ("Name of the player in seat West", g_prompt_label);
    EXPECT_STREQ("Jo e x", g_movie_seat_names[2]);
    EXPECT_STREQ("Jo e x", g_movie_set_rows[0][0].names[2]) << "the set's row of board 1";
    g_fake.dialog_answer = nullptr;
}

} // namespace
