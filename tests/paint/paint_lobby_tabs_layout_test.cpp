// The lobby tabs beside the table without windows: when they are shown,
// the tab rectangles of the one-column and the right-panel layouts, the
// background, the looks, the tool-tip texts and boxes and the count the
// tables tab shows.
#include <gtest/gtest.h>

#include <cstring>

#include "lobby/records/lobby_tables.h"
#include "paint/paint_lobby_tabs_layout.h"

namespace {

void expect_rect(const LobbyRect &want, const LobbyRect &got)
{
    EXPECT_EQ(want.left, got.left);
    EXPECT_EQ(want.top, got.top);
    EXPECT_EQ(want.right, got.right);
    EXPECT_EQ(want.bottom, got.bottom);
}

// A normal window: 800 x 525 client with a 25-pixel toolbar, board to 406.
LobbyTabsState normal()
{
    LobbyTabsState s;
    s.client_right = 800;
    s.client_bottom = 525;
    s.toolbar_height = 25;
    s.board_height = 380;
    s.board_bottom = 406;
    s.list_right_edge = 800 - 16 - 82;
    return s;
}

// Catches: tabs painted away from the table or in the small big-deal
// layout, or missing in a maximised or wide window.
TEST(PaintLobbyTabs, ShownOnlyAtATableWithRoomForThem)
{
    struct Case {
        int view, maximized, wide, big_deal, question, shown;
    } cases[] = {
        {-4, 0, 0, -1, 0, 1}, // normal window, big deal off
        {-4, 0, 0, 1, 0, 0},  // small big-deal layout
        {-4, 0, 0, -1, 1, 0}, // a lesson question takes the pane
        {-4, 1, 0, 1, 1, 1},  // maximised: always
        {-4, 0, 1, 1, 0, 1},  // wide client: always
        {0, 1, 1, -1, 0, 0},  // the lobby itself
        {-5, 0, 0, -1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view * 1000 + c.maximized * 100 + c.wide * 10 + c.big_deal);
        LobbyTabsState s = normal();
        s.view = c.view;
        s.maximized = c.maximized;
        s.wide = c.wide;
        s.big_deal = c.big_deal;
        s.question_shown = c.question;
        EXPECT_EQ(c.shown, paint_lobby_tabs_shown(s));
    }
}

// Catches: the column not at client right - 81, the people and tables tabs
// not 10 pixels taller than the other two (room for their count), the tabs
// not stacked edge to edge from the board's bottom, h not a quarter of the
// lower pane.
TEST(PaintLobbyTabs, OneColumnAtTheRight)
{
    const LobbyTabsState s = normal();
    // h = (525 - 25 - 406) / 4 = 23.
    expect_rect({719, 406, 800, 406 + 23 + 1 - 5}, paint_lobby_tab_rect(s, 0));
    expect_rect({719, 424, 800, 424 + 23 + 1 + 5}, paint_lobby_tab_rect(s, 1));
    expect_rect({719, 452, 800, 452 + 23 + 1 + 5}, paint_lobby_tab_rect(s, 2));
    expect_rect({719, 480, 800, 480 + 23 + 1 - 5}, paint_lobby_tab_rect(s, 3));
    for (int t = 0; t < 4; t++)
        EXPECT_EQ(t, paint_lobby_tab_order(s, t));
    // Background: the whole column under the board down to the toolbar.
    const LobbyTabsBackground b = paint_lobby_tabs_background(s);
    expect_rect({719, 406, 800, 500}, b.fill);
    EXPECT_LT(b.line_bottom, b.line_top);
}

// Catches: a maximised or wide window sizing the tabs by its real client
// height instead of 519 pixels; the column starting at the board's bottom
// when BIG_DEAL puts it at the board's height.
TEST(PaintLobbyTabs, MaximisedSizesForA519PixelClient)
{
    LobbyTabsState s = normal();
    s.maximized = 1;
    s.client_bottom = 900;
    s.client_right = 1200;
    // h = (519 - 406) / 4 = 28, whatever the window's height.
    expect_rect({1119, 406, 1200, 406 + 28 + 1 - 5}, paint_lobby_tab_rect(s, 0));
    EXPECT_EQ(406 + 4 * 28 + 1, paint_lobby_tab_rect(s, 3).bottom);
    s.big_deal = 1;
    EXPECT_EQ(380, paint_lobby_tab_rect(s, 0).top);
}

// The wide layout's board ends below 519 pixels. Catches: its tabs sized for
// the 519-pixel client anyway, squeezed to nothing (a sliver of "Tourneys"
// at the board's bottom and the people and tables tabs out of reach);
// instead they share the window's lower pane.
TEST(PaintLobbyTabs, WideLayoutBelowA519PixelBoardUsesItsLowerPane)
{
    LobbyTabsState s = normal();
    s.wide = 1;
    s.maximized = 1;
    s.board_bottom = 540;
    s.client_bottom = 960;
    s.client_right = 1000;
    const int h = (960 - s.toolbar_height - 540) / 4;
    ASSERT_GT(h, 21);
    const LobbyRect first = paint_lobby_tab_rect(s, 0), last = paint_lobby_tab_rect(s, 3);
    expect_rect({919, 540, 1000, 540 + h + 1 - 5}, first);
    EXPECT_EQ(540 + 4 * h + 1, last.bottom);
    EXPECT_LE(last.bottom, 960 - s.toolbar_height + 1) << "the last tab passes the toolbar";
}

// Catches: a window shorter than the board giving upside-down tabs that the
// mouse code would still hit.
TEST(PaintLobbyTabs, NoRoomGivesNoNegativeHeight)
{
    LobbyTabsState s = normal();
    s.client_bottom = 300;
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        const LobbyRect r = paint_lobby_tab_rect(s, k);
        EXPECT_LE(r.bottom - r.top, 6);
    }
    EXPECT_EQ(-1, paint_lobby_tab_rect(s, 4).top);
    EXPECT_EQ(-1, paint_lobby_tab_rect(s, -1).top);
}

// Catches: the right-panel layout not two rows of two (21 then 34 high),
// tabs 1 and 3 not swapped, odd tabs not in the right-hand 90-pixel column,
// the panel's fill not stopping above its picture.
TEST(PaintLobbyTabs, RightPanelTwoRowsOfTwo)
{
    LobbyTabsState s = normal();
    s.wide = 1;
    s.client_right = 1000;
    s.right_panel = 1;
    s.panel_picture = 1;
    s.list_right_edge = 1000 - 16 - 182;
    const int xl = s.list_right_edge + 16 + 2;
    EXPECT_EQ(3, paint_lobby_tab_order(s, 1));
    EXPECT_EQ(1, paint_lobby_tab_order(s, 3));
    expect_rect({xl - 1, 406, 910, 428}, paint_lobby_tab_rect(s, 0));
    expect_rect({910, 406, 1000, 428}, paint_lobby_tab_rect(s, 3));
    expect_rect({xl - 1, 427, 910, 462}, paint_lobby_tab_rect(s, 2));
    expect_rect({910, 427, 1000, 462}, paint_lobby_tab_rect(s, 1));

    const LobbyTabsBackground b = paint_lobby_tabs_background(s);
    expect_rect({xl - 1, 406, 1000, 500 - 150 + 1}, b.fill);
    EXPECT_EQ(xl, b.picture_x);
    EXPECT_EQ(350, b.picture_y);
    EXPECT_EQ(xl - 1, b.line_x);
    EXPECT_EQ(406, b.line_top);
    EXPECT_EQ(500, b.line_bottom);
    s.panel_picture = 0;
    EXPECT_EQ(500, paint_lobby_tabs_background(s).fill.bottom);
    s.right_panel = 2; // the web banner: only the line
    EXPECT_LT(paint_lobby_tabs_background(s).fill.bottom, paint_lobby_tabs_background(s).fill.top);
}

// Catches: the people tab shown selected while its list is open; the tables
// tab selected outside broadcasts, money rooms and tournaments; the pointer
// looks mixed up (down needs hover and press, over either).
TEST(PaintLobbyTabs, Looks)
{
    struct Case {
        int k, subtab, hover, pressed, broadcast, money, tourney;
        LobbyTabLook look;
    } cases[] = {
        {0, 0, -1, -1, 0, 0, 0, LOBBY_TAB_LOOK_SELECTED}, // no list: the lobby tab
        {1, 1, -1, -1, 0, 0, 0, LOBBY_TAB_LOOK_BUTTON},   // people list open
        {1, 1, 3, -1, 0, 0, 0, LOBBY_TAB_LOOK_OVER},
        {1, 1, 3, 3, 0, 0, 0, LOBBY_TAB_LOOK_DOWN},
        {2, 2, -1, -1, 0, 0, 0, LOBBY_TAB_LOOK_BUTTON},   // plain room
        {2, 2, -1, -1, 1, 0, 0, LOBBY_TAB_LOOK_SELECTED}, // broadcast operator
        {2, 2, -1, -1, 0, 1, 0, LOBBY_TAB_LOOK_SELECTED}, // money room
        {2, 2, -1, -1, 0, 0, 1, LOBBY_TAB_LOOK_SELECTED}, // in a tournament
        {3, 3, -1, -1, 0, 0, 0, LOBBY_TAB_LOOK_SELECTED},
        {3, 0, -1, 5, 0, 0, 0, LOBBY_TAB_LOOK_OVER},      // pressed, pointer gone
        {3, 0, 4, -1, 0, 0, 0, LOBBY_TAB_LOOK_BUTTON},    // another tab hovered
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.k * 10 + c.subtab);
        LobbyTabsState s = normal();
        s.subtab = c.subtab;
        s.hover = c.hover;
        s.pressed = c.pressed;
        s.broadcast_operator = c.broadcast;
        s.money_room = c.money;
        s.in_tourney = c.tourney;
        EXPECT_EQ(c.look, paint_lobby_tab_look(s, c.k));
    }
}

// Catches: the chosen tab's caption shifted while it rests (it only shifts
// when pressed in), a pressed tab not shifted, a shift in the classic view.
TEST(PaintLobbyTabs, PressedCaptionShiftsOutsideTheClassicView)
{
    LobbyTabsState s = normal();
    s.subtab = 3;
    EXPECT_EQ(0, paint_lobby_tab_text_shifted(s, 3)); // chosen, resting
    s.hover = s.pressed = 4;                           // tables tab pressed in
    EXPECT_EQ(1, paint_lobby_tab_text_shifted(s, 2));
    EXPECT_EQ(0, paint_lobby_tab_text_shifted(s, 1));
    s.classic_view = 1;
    EXPECT_EQ(0, paint_lobby_tab_text_shifted(s, 2));
}

// Catches: a tool-tip text from the wrong row of the table (the open list
// and the options pop-up change the texts of tabs 0 to 2).
TEST(PaintLobbyTabs, ToolTipTexts)
{
    struct Case {
        int k, subtab, popup;
        const char *key;
    } cases[] = {
        {0, 1, 0, "C2030"}, {0, 2, 0, "C2031"}, {0, 0, 0, "C2032"}, {0, 3, 0, "C2032"},
        {1, 1, 1, "C2050"}, {1, 1, 0, "C2040"}, {1, 2, 0, "C2020"}, {2, 2, 1, "C2051"},
        {2, 2, 0, "C2041"}, {2, 0, 0, "C2021"}, {3, 3, 1, "C2022"}, {4, 0, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        LobbyTabsState s = normal();
        s.subtab = c.subtab;
        s.options_popup_open = c.popup;
        EXPECT_STREQ(c.key, paint_lobby_tab_tip_key(s, c.k));
    }
}

// Catches: a tip shown while the hover delay runs, in the classic view or
// for a tab not under the mouse; the box not left of the list's right edge,
// not 20 high, or the last tab's box not lifted to end 5 below its top.
TEST(PaintLobbyTabs, ToolTipWhenAndWhere)
{
    LobbyTabsState s = normal();
    s.hover = 3;
    EXPECT_EQ(1, paint_lobby_tab_tip_shown(s, 1));
    EXPECT_EQ(0, paint_lobby_tab_tip_shown(s, 2));
    s.hover_delay_running = 1;
    EXPECT_EQ(0, paint_lobby_tab_tip_shown(s, 1));
    s.hover_delay_running = 0;
    s.classic_view = 1;
    EXPECT_EQ(0, paint_lobby_tab_tip_shown(s, 1));

    s = normal();
    const int edge = s.list_right_edge;
    const LobbyRect t1 = paint_lobby_tab_rect(s, 1), t3 = paint_lobby_tab_rect(s, 3);
    expect_rect({edge - 5 - 60 - 10, t1.top, edge - 5, t1.top + 20}, paint_lobby_tab_tip_box(s, 1, 60));
    expect_rect({edge - 5 - 60 - 10, t3.top - 15, edge - 5, t3.top + 5}, paint_lobby_tab_tip_box(s, 3, 60));

    // Right panel: odd tabs put the tip left of themselves.
    s.wide = 1;
    s.right_panel = 1;
    const LobbyRect r1 = paint_lobby_tab_rect(s, 1), r3 = paint_lobby_tab_rect(s, 3);
    expect_rect({r1.left - 5 - 40 - 10, r1.top, r1.left - 5, r1.top + 20}, paint_lobby_tab_tip_box(s, 1, 40));
    expect_rect({r3.left - 5 - 40 - 10, r3.top - 15, r3.left - 5, r3.top + 5}, paint_lobby_tab_tip_box(s, 3, 40));
    EXPECT_EQ(paint_lobby_tab_rect(s, 0).top - 15, paint_lobby_tab_tip_box(s, 0, 40).top);
}

// Catches: the tables count taken from the wrong source (the broadcast
// operator first, then a tournament, then the room), a room without a
// counter (89-99, past the clubs) read out of the counters' range.
TEST(PaintLobbyTabs, TablesCountSource)
{
    struct Case {
        int broadcast, tourney, room, money, record;
        LobbyTabCount kind;
    } cases[] = {
        {1, 1, 5, 1, 1, LOBBY_TAB_COUNT_BROADCAST},
        {0, 1, -1, 0, 0, LOBBY_TAB_COUNT_TOURNEY},
        {0, 0, -1, 0, 0, LOBBY_TAB_COUNT_ROOMLESS},
        {0, 0, 7, 1, 1, LOBBY_TAB_COUNT_MONEY_ROOM},
        {0, 0, 7, 1, 0, LOBBY_TAB_COUNT_ROOM},       // money room not (yet) listed
        {0, 0, 0, 0, 0, LOBBY_TAB_COUNT_ROOM},
        {0, 0, 88, 0, 0, LOBBY_TAB_COUNT_ROOM},
        {0, 0, 89, 0, 0, LOBBY_TAB_COUNT_NONE},
        {0, 0, 99, 0, 0, LOBBY_TAB_COUNT_NONE},
        {0, 0, 100, 0, 0, LOBBY_TAB_COUNT_ROOM},
        {0, 0, 199, 0, 0, LOBBY_TAB_COUNT_ROOM},
        {0, 0, 200, 0, 0, LOBBY_TAB_COUNT_NONE},
        {0, 0, -2, 0, 0, LOBBY_TAB_COUNT_NONE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(c.kind, paint_lobby_tables_count_kind(c.broadcast, c.tourney, c.room, c.money, c.record));
    }
}

} // namespace
