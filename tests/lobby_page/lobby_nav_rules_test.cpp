// The navigation strip's layout for views and strip widths, with a fake
// text measurer (a fixed width per character in each font) and a catalogue
// whose texts are short English words, so every expected width and place
// below is worked out by hand from the strip's rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/lang_table.h"
#include "lobby/lobby_nav_rules.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_views.h"

static bool operator==(const LobbyRect &a, const LobbyRect &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static std::ostream &operator<<(std::ostream &o, const LobbyRect &r)
{
    return o << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

const char kCatalogue[] = "C0504\tHome\nC0505\tBack\nAC013\tTourneys\nAC264\tSubstitute\n"
                          "AC011\tRooms\nAC012\tClubs\nAA007\tView\nAC206\tNews\nAP001\tMoney\n"
                          "AP021\tAccount\nAP023\tDetails\nC2008\tWatch\nAG323\tOperate\n";

// Pixels per character of the chat font (captions) and of the text font.
struct Measurer {
    int chat, text;
};

int measure(void *context, const std::string &t, LobbyNavFont font)
{
    const Measurer *m = static_cast<Measurer *>(context);
    return (int)t.size() * (font == LOBBY_NAV_FONT_CHAT ? m->chat : m->text);
}

class NavRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
        ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table, kCatalogue));
    }
    void TearDown() override { lang_free_table(&g_lang_current_table); }

    LobbyNavLayout lay(const LobbyNavFacts &f, int rows, Measurer m = {10, 4}, int right = 800)
    {
        m_ = m;
        return lobby_nav_layout(f, 370, rows, LobbyRect{0, 0, right, 500}, measure, &m_);
    }
    Measurer m_{};
};

int shown(const LobbyNavLayout &l)
{
    int n = 0;
    for (const LobbyNavSlot &s : l.slots)
        n += s.shown;
    return n;
}

// The rows the page painter hands over: two in the classic layout for a
// view with more than four buttons (not home), else one.
int painter_rows(const LobbyNavFacts &f)
{
    if (f.page || f.view == 0 || g_lobby_nav_count_classic[f.view] <= 4)
        return 1;
    return 2;
}

} // namespace

// Classic view 1 in a room measures its buttons against "Play Bridge!" and
// never below "Click to open a chat room" (text font); the main room
// measures its own captions.
// Catches: the room's own captions measured, the lower bound missing or
// measured in the caption font, the +20 applied with four columns, the
// equal gaps of the row.
TEST_F(NavRules, ClassicRoomButtonsMeasureAgainstPlayBridge)
{
    LobbyNavFacts f;
    f.view = 1;
    f.room = 5;
    // 12 px a character: "Play Bridge!" 144 wins over "Start New Table" 190
    // and the lower bound 25 x 4 = 100.
    LobbyNavLayout l = lay(f, 1, {12, 4});
    EXPECT_EQ(1, l.L);
    EXPECT_EQ(144, l.K);
    EXPECT_EQ((800 - 4 * 144) / 5, l.O);
    EXPECT_EQ(144, l.slots[1].width);
    EXPECT_EQ("Clubs", l.slots[0].caption) << "room 5 outside club-list mode 2";
    // 5 px a character: "Play Bridge!" is 60, the chat-room text 25 x 6 = 150.
    l = lay(f, 1, {5, 6});
    EXPECT_EQ(150, l.K);
    // The main room: its widest caption, "Start New Table" 15 x 12 + 10.
    f.room = -1;
    l = lay(f, 1, {12, 4});
    EXPECT_EQ(190, l.K);
    EXPECT_EQ("Play Bridge!", l.slots[0].caption);
    EXPECT_EQ(l.O, l.slots[0].x);
    EXPECT_EQ((LobbyRect{l.O - 3, 368 + 1 + 4 + 2, l.O + 190 + 3, 368 + 1 + 4 + 46 + 3}),
              l.slots[0].hit) << "row top T - 2 + 1 + 4 in classic view 1";
    EXPECT_EQ(l.O + 190 + l.O, l.slots[1].x);
}

// A page-layout strip too narrow for its buttons: every button W / M - 5
// wide (back and home too) with 5-pixel gaps.
// Catches: back and home kept at N, the gap left at 10, K from the natural
// widths.
TEST_F(NavRules, NarrowPageStripGivesEqualButtons)
{
    LobbyNavFacts f;
    f.view = 12;
    f.page = 1;
    f.user_grid_left = 150; // strip right 145, W 140
    LobbyNavLayout l = lay(f, 1);
    ASSERT_EQ(4, l.M);
    EXPECT_EQ(5, l.O);
    EXPECT_EQ(30, l.K);
    EXPECT_EQ(30, l.N);
    const int xs[] = {8, 43, 78, 113};
    for (int s = 0; s < 4; s++) {
        EXPECT_TRUE(l.slots[s].shown) << s;
        EXPECT_EQ(30, l.slots[s].width) << s;
        EXPECT_EQ(xs[s], l.slots[s].x) << s;
    }
    EXPECT_EQ("Back", l.slots[0].caption);
    EXPECT_EQ("Home", l.slots[1].caption);
    EXPECT_EQ("Tournament Rules", l.slots[2].caption) << "page slot 2 shows caption 1";
}

// A page-layout strip a little too narrow: the narrow buttons keep their
// natural width and the widest takes what is left.
// Catches: a marked slot drawn at K, fixed not counting a marked slot's gap,
// K not recomputed after the marks.
TEST_F(NavRules, PageStripFitsNaturalWidths)
{
    LobbyNavFacts f;
    f.view = 1;
    f.page = 1;
    f.user_grid_left = 405; // W 395
    // Natural widths: "Start New Table" 160, "View" 50, "Club News" 100; N 50.
    LobbyNavLayout l = lay(f, 1);
    ASSERT_EQ(5, l.M);
    EXPECT_EQ(5, l.O);
    const int widths[] = {50, 50, 115, 50, 100};
    const int xs[] = {8, 63, 118, 238, 293};
    for (int s = 0; s < 5; s++) {
        EXPECT_EQ(widths[s], l.slots[s].width) << s;
        EXPECT_EQ(xs[s], l.slots[s].x) << s;
    }
    EXPECT_EQ("News", l.slots[4].caption) << "page view 1 slot 4 outside a money room";
    // Wide enough: every slot K wide, gaps 10.
    f.user_grid_left = 900;
    l = lay(f, 1);
    EXPECT_EQ(10, l.O);
    EXPECT_EQ(160, l.slots[3].width);
}

// My tournament's page after the start: one button fewer, in one row, with
// its own captions.
// Catches: the slot count or row not reduced, the registration caption kept,
// results shown before the user plays.
TEST_F(NavRules, StartedTournamentShowsOneButtonFewer)
{
    LobbyNavFacts f;
    f.view = 11;
    f.tourney = 1;
    LobbyNavLayout before = lay(f, 1);
    EXPECT_EQ(4, shown(before));
    EXPECT_EQ("Registration", before.slots[1].caption);
    f.run_state = 1;
    EXPECT_EQ(1, lobby_nav_rows(f, 2));
    LobbyNavLayout l = lay(f, 1);
    EXPECT_EQ(0, l.L);
    EXPECT_EQ(3, shown(l));
    EXPECT_EQ("Tourneys", l.slots[0].caption);
    EXPECT_EQ("Substitute", l.slots[1].caption);
    EXPECT_EQ("Tournament Rules", l.slots[2].caption);
    f.my_state = 2;
    EXPECT_EQ("Tournament Results", lobby_nav_caption(f, 1)) << "registered";
    f.my_state = 0;
    f.run_state = 2;
    EXPECT_EQ("Tournament Results", lobby_nav_caption(f, 1)) << "finished";
    EXPECT_EQ("", lobby_nav_caption(f, 3));
}

// The buttons each view shows in each layout with its default state.
// Catches: a wrong column count (L), M not capped, a row not ended at the
// first empty caption, the home view's strip not emptied in the page layout.
TEST_F(NavRules, SlotCountsPerView)
{
    const int classic[18] = {4, 4, 2, 2, 1, 6, 3, 3, 3, 6, 1, 4, 3, 2, 2, 1, 2, 3};
    const int page[18] = {0, 5, 2, 3, 2, 3, 3, 3, 4, 2, 2, 5, 4, 2, 3, 2, 2, 4};
    for (int v = 0; v < 18; v++) {
        LobbyNavFacts f;
        f.view = v;
        EXPECT_EQ(classic[v], shown(lay(f, painter_rows(f)))) << "classic view " << v;
        f.page = 1;
        f.classic_view = 0;
        EXPECT_EQ(page[v], shown(lay(f, painter_rows(f)))) << "page view " << v;
    }
    LobbyNavFacts home;
    home.view = 0;
    home.classic_view = 0; // the page layout's home without a content page: no strip
    EXPECT_EQ(0, lobby_nav_rows(home, 1));
    home.web_page_shown = 1;
    EXPECT_EQ(1, lobby_nav_rows(home, 1));
    home.web_page_shown = 0;
    home.classic_view = 1;
    LobbyNavLayout l = lay(home, 1);
    EXPECT_EQ("Play Bridge!", l.slots[0].caption);
    EXPECT_EQ("Explore Bridge!", l.slots[1].caption);
    EXPECT_EQ("Shop Bridge!", l.slots[2].caption);
    EXPECT_EQ("View", l.slots[3].caption);
}

// View 3's broadcast slot: with broadcast tables one more slot, reaching to
// 8 pixels before the right edge; without tables or display the classic
// row ends before it.
// Catches: the slot drawn at K, the row ending at its empty caption, the
// gap not 10.
TEST_F(NavRules, BroadcastSlotStretches)
{
    LobbyNavFacts f;
    f.view = 3;
    LobbyNavLayout l = lay(f, 1);
    EXPECT_FALSE(l.slots[2].shown);
    EXPECT_EQ(-1, l.broadcast_slot);
    f.broadcast_tables = 2;
    l = lay(f, 1);
    ASSERT_TRUE(l.slots[2].shown);
    EXPECT_EQ(2, l.broadcast_slot);
    EXPECT_EQ(10, l.O);
    EXPECT_EQ(800 - 8, l.slots[2].x + l.slots[2].width);
    EXPECT_EQ("Watch", l.slots[1].caption);
    f.page = 1;
    f.user_grid_left = 600;
    l = lay(f, 1);
    ASSERT_EQ(3, l.broadcast_slot);
    EXPECT_EQ(600 - 8, l.slots[3].x + l.slots[3].width);
}

// Faces by state, first match wins.
// Catches: a disabled button lit by the hover, the current sort column not
// shown pressed, the home buttons' area colours swapped.
TEST_F(NavRules, FacesByState)
{
    struct Case {
        const char *what;
        LobbyNavFacts f;
        int slot;
        LobbyNavFaceKind kind;
        int area;
    };
    auto facts = [](int view, int page) {
        LobbyNavFacts f;
        f.view = view;
        f.page = page;
        return f;
    };
    LobbyNavFacts reg = facts(11, 1);
    reg.tourney = 1;
    reg.hover = reg.pressed = 2;
    LobbyNavFacts desk = facts(11, 0);
    desk.tourney = 1;
    desk.registration_open = 1;
    LobbyNavFacts sort = facts(9, 0);
    sort.line_list_sort = 2;
    LobbyNavFacts pressed = facts(0, 0);
    pressed.hover = pressed.pressed = 1;
    LobbyNavFacts hovered = facts(0, 0);
    hovered.pressed = 1;
    LobbyNavFacts money = facts(1, 0);
    money.money_room = 1;
    money.room = 90;
    const Case cases[] = {
        {"registration closed before the start, though pressed", reg, 2, LOBBY_NAV_FACE_DISABLED, 0},
        {"partnership desk closed", desk, 2, LOBBY_NAV_FACE_DISABLED, 0},
        {"registration open", desk, 1, LOBBY_NAV_FACE_BUTTON, 0},
        {"sort column 2 is slot 3", sort, 3, LOBBY_NAV_FACE_PRESSED, 0},
        {"hovered and pressed", pressed, 1, LOBBY_NAV_FACE_PRESSED, 0},
        {"pressed only", hovered, 1, LOBBY_NAV_FACE_HOVERED, 0},
        {"home: play bridge", facts(0, 0), 0, LOBBY_NAV_FACE_AREA, 14},
        {"home: explore", facts(0, 0), 1, LOBBY_NAV_FACE_AREA, 15},
        {"home: shop", facts(0, 0), 2, LOBBY_NAV_FACE_AREA, 13},
        {"home: view", facts(0, 0), 3, LOBBY_NAV_FACE_BUTTON, 0},
        {"page home button", facts(12, 1), 1, LOBBY_NAV_FACE_AREA, 0},
        {"money room up", money, 0, LOBBY_NAV_FACE_AREA, 17},
        {"tournament list up", facts(12, 0), 0, LOBBY_NAV_FACE_AREA, 14},
        {"create tournament without host rights", facts(12, 0), 2, LOBBY_NAV_FACE_DISABLED, 0},
        {"find a game off", facts(14, 0), 1, LOBBY_NAV_FACE_DISABLED, 0},
    };
    for (const Case &c : cases) {
        LobbyNavFace face = lobby_nav_face(c.f, c.slot);
        EXPECT_EQ(c.kind, face.kind) << c.what;
        if (c.kind == LOBBY_NAV_FACE_AREA) {
            EXPECT_EQ(c.area, face.area) << c.what;
        }
    }
}

// The page layout's tooltip box: under the user grid, moved left to end 5
// inside the client, off the list's scroll bar, never left of 5.
// Catches: a tooltip running off the window or covering the scroll bar.
TEST_F(NavRules, TooltipBoxStaysInside)
{
    LobbyNavFacts f;
    f.view = 1;
    f.page = 1;
    f.user_grid_left = 600;
    f.user_grid_bottom = 200;
    f.client_right = 800;
    LobbyRect b = lobby_nav_tooltip_box(f, LobbyRect{747, 0, 800, 0}, 90);
    EXPECT_EQ((LobbyRect{695, 175, 795, 195}), b);
    f.list_scrollbar = 1;
    f.vscroll_width = 16;
    b = lobby_nav_tooltip_box(f, LobbyRect{587, 0, 650, 0}, 40);
    EXPECT_EQ(605, b.left) << "a box starting on the scroll bar moves past it";
    b = lobby_nav_tooltip_box(f, LobbyRect{537, 0, 600, 0}, 40);
    EXPECT_EQ(579, b.right) << "a box ending on the scroll bar ends 5 before it";
    b = lobby_nav_tooltip_box(f, LobbyRect{-20, 0, 50, 0}, 40);
    EXPECT_EQ(5, b.left);
    f.view = 4;
    b = lobby_nav_tooltip_box(f, LobbyRect{100, 380, 150, 420}, 40);
    EXPECT_EQ(350, b.top) << "views 4 and 8: 30 above the button";
    f.hover = 3;
    int slot = -1;
    EXPECT_TRUE(lobby_nav_tooltip_slot(f, &slot));
    EXPECT_EQ(3, slot);
    f.tip_pending = 1;
    EXPECT_FALSE(lobby_nav_tooltip_slot(f, &slot));
}
