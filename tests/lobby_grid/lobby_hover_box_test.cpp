// The user hover box: its lines for every kind of place a user can be, its
// size, where the painter puts it and where it goes next to the entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/lang_table.h"
#include "lobby/lobby_hover_box.h"
#include "lobby/records/lobby_tables.h"

namespace {

// A catalogue whose texts show which key and which arguments were taken.
const char kCatalogue[] = "AG000\tthat is you\n"
                          "AG001\tclick to talk\n"
                          "AG012\tno talking now\n"
                          "AG034\tright-click\n"
                          "AG004\t{1} is away\n"
                          "AG005\t{1} plays with {2}\n"
                          "AG006\t{1} watches {2}\n"
                          "AG007\tin {1}\n"
                          "AG008\t{1} plays at {2}\n"
                          "AG009\t{1} watches at {2}\n"
                          "AG010\ttourney {1}\n"
                          "AG011\tteams {1}\n"
                          "AG019\t{1} chats with {2}\n"
                          "AG020\tbidding\n"
                          "AG021\t{1} watches a broadcast\n"
                          "AG022\t{1} at the lecture\n"
                          "AP009\t{1} plays for money\n"
                          "AD021\tclosed\n"
                          "AD022\topen\n";

class LobbyHoverText : public ::testing::Test {
protected:
    void SetUp() override
    {
        lang_free_table(&g_lang_current_table);
        ASSERT_EQ(0, lang_load_table_text("0c", &g_lang_current_table, kCatalogue));
    }
    void TearDown() override { lang_free_table(&g_lang_current_table); }
    std::vector<std::string> lines(const LobbyHoverFacts &f)
    {
        ::LobbyHoverText t;
        lobby_hover_box_text(f, &t);
        return std::vector<std::string>(t.lines, t.lines + t.count);
    }
};

using Lines = std::vector<std::string>;

// Catches: a place kind given the wrong key (seated and watching swapped,
// the bidding word or the chat room's blank lost, the tournament's team
// match word wrong, the broadcast's room word on a board-a-match channel,
// the money room's line for a watcher), the action line missing or the
// user's own box getting one.
TEST_F(LobbyHoverText, EveryKindOfPlace)
{
    TableRecord t{};
    t.host = 9;
    strcpy(g_lobby_channel_titles[3], "Final");
    strcpy(g_lobby_channel_subtitles[3], "Board 4");
    g_lobby_channel_form[3] = 'I';
    g_lobby_channel_state[3] = 'O';
    g_lobby_channel_form[4] = 'B';
    g_lobby_channel_state[4] = 'O';
    struct Case {
        const char *what;
        int type, room, seated, channel;
        const char *title;
        int team;
        Lines want;
    } cases[] = {
        {"seated at a main-room table", 1, -1, 1, -1, nullptr, 0,
         {"Ann plays with Hal", "in Main", "click to talk right-click"}},
        {"watching in a club", 1, 105, 0, -1, nullptr, 0,
         {"Ann watches Hal", "in Main", "click to talk right-click"}},
        {"partnership bidding", LOBBY_TYPE_BIDDING, -1, 1, -1, nullptr, 0,
         {"Ann plays with Hal", "bidding ", "click to talk right-click"}},
        {"chat room", LOBBY_TYPE_CHAT_ROOM, -1, 0, -1, nullptr, 0,
         {"Ann chats with Hal ", "click to talk right-click"}},
        {"tournament pairs", 7, LOBBY_ROOM_TOURNEY, 1, -1, "Cup", 0,
         {"Ann plays at T5", "tourney Cup", "click to talk right-click"}},
        {"team match watcher", 7, LOBBY_ROOM_TOURNEY, 0, -1, "Cup", 1,
         {"Ann watches at T5", "teams Cup", "click to talk right-click"}},
        {"tournament without record", 7, LOBBY_ROOM_TOURNEY, 1, -1, nullptr, 0,
         {"Ann plays at T5", "click to talk right-click"}},
        {"broadcast, open room", 1, LOBBY_ROOM_BROADCAST, 0, 3, nullptr, 0,
         {"Ann watches a broadcast", "Final - Board 4 - open", "click to talk right-click"}},
        {"broadcast, board-a-match channel", 1, LOBBY_ROOM_BROADCAST, 0, 4, nullptr, 0,
         {"Ann watches a broadcast", " - ", "click to talk right-click"}},
        {"money room, seated", 1, 90, 1, -1, nullptr, 0,
         {"Ann plays for money", "click to talk right-click"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        t.type = c.type;
        t.room = c.room;
        t.channel = c.channel;
        LobbyHoverFacts f;
        f.name = "Ann";
        f.table = &t;
        f.seated = c.seated;
        f.host_name = "Hal";
        f.tourney_label = "T5";
        f.tourney_title = c.title;
        f.team_match = c.team;
        f.room_title = "Main";
        EXPECT_EQ(lines(f), c.want);
    }
    LobbyHoverFacts self;
    self.self = 1;
    self.name = "Me";
    self.table = &t;
    EXPECT_EQ(lines(self), (Lines{"that is you", "right-click"}));
}

// Catches: a user at no table, a hidden money-bridge place or an invisible
// table told where he is; the lecture ignored; "may not talk" not said; the
// "Be right back" line lost.
TEST_F(LobbyHoverText, NowhereHiddenAwayAndSilent)
{
    LobbyHoverFacts f;
    f.name = "Bob";
    EXPECT_EQ(lines(f), (Lines{"Bob", "click to talk right-click"}));
    f.in_lecture = 1;
    f.brb = 1;
    f.may_talk = 0;
    EXPECT_EQ(lines(f), (Lines{"Bob at the lecture", "no talking now right-click", "Bob is away"}));
    TableRecord t{};
    t.type = 1;
    t.room = -1;
    f.table = &t;
    f.hidden = 1;
    f.in_lecture = 0;
    f.brb = 0;
    EXPECT_EQ(lines(f).front(), "Bob") << "a hidden place is not told";
}

// Catches: a table in a room code outside every known range (250) or a
// broadcast channel past the table of channels being read; overlong names
// overflowing a line.
TEST_F(LobbyHoverText, UnknownRoomsAndLongTextsStayBounded)
{
    TableRecord t{};
    t.type = 1;
    t.room = 250;
    LobbyHoverFacts f;
    f.name = "Cy";
    f.table = &t;
    f.room_title = nullptr;
    EXPECT_EQ(lines(f), (Lines{"Cy", "click to talk right-click"}));
    EXPECT_EQ(lobby_hover_room_known(250), 0);
    EXPECT_EQ(lobby_hover_room_known(-2), 0);
    EXPECT_EQ(lobby_hover_room_known(200), 0);
    for (int room : {-1, 0, 88, 99, 100, 199, 210, 211, 220, 235})
        EXPECT_EQ(lobby_hover_room_known(room), 1) << room;

    t.room = LOBBY_ROOM_BROADCAST;
    for (int channel : {0, LOBBY_CHANNELS + 1, 100000, -5}) {
        t.channel = channel;
        EXPECT_EQ(lines(f).size(), 2u) << "channel " << channel << " has no title line";
    }
    const std::string long_name(300, 'n');
    t.room = -1;
    f.name = long_name.c_str();
    f.host_name = long_name.c_str();
    f.room_title = long_name.c_str();
    f.brb = 1;
    ::LobbyHoverText text;
    lobby_hover_box_text(f, &text);
    ASSERT_EQ(text.count, 4);
    for (int i = 0; i < text.count; i++)
        EXPECT_LT(strlen(text.lines[i]), (size_t)LOBBY_HOVER_LINE_SIZE);
}

// Catches: any table the wire can describe (every room code, channel and
// type in and around their ranges) reading past the channel tables or
// writing past a line (the sanitizers of the native build see both).
TEST_F(LobbyHoverText, AnyTableStaysBounded)
{
    TableRecord t{};
    LobbyHoverFacts f;
    f.name = "Dee";
    f.table = &t;
    f.host_name = "Hal";
    for (int room = -300; room <= 300; room += 7)
        for (int channel : {-1, 0, 1, (int)LOBBY_CHANNELS, (int)LOBBY_CHANNELS + 1, 1 << 30})
            for (int type : {0, 1, 9, 98, 100, 255}) {
                t.room = room;
                t.channel = channel;
                t.type = type;
                f.seated = room & 1;
                ::LobbyHoverText text;
                lobby_hover_box_text(f, &text);
                ASSERT_GE(text.count, 2);
                ASSERT_LE(text.count, LOBBY_HOVER_LINES);
                for (int i = 0; i < text.count; i++)
                    ASSERT_LT(strnlen(text.lines[i], LOBBY_HOVER_LINE_SIZE), (size_t)LOBBY_HOVER_LINE_SIZE);
            }
}

// Catches: the width cap missing or applied at a table, the height not 16
// a line; the painter's place passing the window's middle, the right edge
// or the left edge; the box not above the entry (10 higher far below the
// board at a table).
TEST(LobbyHoverGeometry, SizeAndThePaintersPlace)
{
    LobbyHoverGeo g;
    g.client_width = 1000;
    EXPECT_EQ(lobby_hover_box_width(g, 100), 112);
    EXPECT_EQ(lobby_hover_box_width(g, 900), 440);
    g.wide = 1;
    EXPECT_EQ(lobby_hover_box_width(g, 900), 640);
    g.view = -4;
    EXPECT_EQ(lobby_hover_box_width(g, 900), 912);
    EXPECT_EQ(lobby_hover_box_height(3) - lobby_hover_box_height(2), 16);

    g = LobbyHoverGeo{};
    g.client_width = 1000;
    g.classic_view = 1;
    g.entry = {450, 200, 550, 225};
    LobbyRect r = lobby_hover_box_rect(g, 200, 52);
    EXPECT_EQ(r.right, 500) << "kept inside the left half";
    EXPECT_EQ(r.bottom, 199);
    EXPECT_EQ(r.top, 147);
    g.classic_view = 0;
    r = lobby_hover_box_rect(g, 200, 52);
    EXPECT_EQ(r.left, 500) << "at the middle outside the classic layout";
    r = lobby_hover_box_rect(g, 600, 52);
    EXPECT_EQ(r.right, 995) << "5 pixels inside the right edge";

    g.view = -4;
    g.board_bottom = 400;
    g.entry = {450, 520, 530, 545};
    r = lobby_hover_box_rect(g, 200, 52);
    EXPECT_EQ(r.right, 450) << "left of the entry at a table";
    EXPECT_EQ(r.bottom, 509) << "10 higher for an entry 114 below the board";
}

class LobbyHoverPlace : public ::testing::Test {
protected:
    LobbyRect rects[6] = {{100, 100, 200, 125}, {100, 124, 200, 149}, {199, 100, 299, 125},
                          {199, 124, 299, 149}, {0, -1, 0, -2},       {600, 100, 700, 125}};
    LobbyHoverPlaceState s;
    LobbyRect box{0, 0, 150, 40};
    void SetUp() override
    {
        s.rects = rects;
        s.count = 6;
        s.client_width = 800;
        s.grid_top = 90;
    }
};

// Catches: the entry not the largest of the three, the menu entry used
// while no menu is open, a list-row or kibitzer code (row x 100 + seat) or
// an entry that was not painted taken as an entry and read past the
// records.
TEST_F(LobbyHoverPlace, EntryIsTheLargestPaintedOne)
{
    s.hover = 1;
    s.pressed = 3;
    EXPECT_EQ(lobby_hover_box_entry(s), 3);
    s.menu_entry = 5;
    EXPECT_EQ(lobby_hover_box_entry(s), 3) << "menu state 0: no menu entry";
    s.menu_state = 1;
    EXPECT_EQ(lobby_hover_box_entry(s), 5);
    s.menu_entry = 302; // row 3, seat 2 of a list
    EXPECT_EQ(lobby_hover_box_entry(s), 3);
    s.pressed = 4; // a slot with nothing painted
    EXPECT_EQ(lobby_hover_box_entry(s), 1);
    s.hover = s.pressed = -1;
    EXPECT_EQ(lobby_hover_box_entry(s), -1);
    EXPECT_EQ(lobby_hover_box_place(s, &box), 0);
    s.hover = 100000;
    EXPECT_EQ(lobby_hover_box_entry(s), -1);
}

// Catches: the box not 5 pixels above the entry, not below it under a web
// banner when it would reach above the grid, placed on the wrong side of
// the entry for the pointer's half, not pulled inside the window; placed
// at all in the classic layout or at a table.
TEST_F(LobbyHoverPlace, NextToTheEntry)
{
    s.hover = 3; // {199, 124, 299, 149}
    s.cursor_x = 250; // left half: the box ends at the entry's right
    ASSERT_EQ(lobby_hover_box_place(s, &box), 1);
    EXPECT_EQ(box.right, 299);
    EXPECT_EQ(box.left, 149);
    EXPECT_EQ(box.bottom, 119);
    EXPECT_EQ(box.bottom - box.top, 40) << "the size is kept";

    s.hover = 0; // {100, 100, 200, 125}: a 250-wide box would start left of x 5
    box = {0, 0, 250, 40};
    lobby_hover_box_place(s, &box);
    EXPECT_EQ(box.left, 5);

    s.hover = 5; // {600, 100, 700, 125}
    s.cursor_x = 650; // right half: from the entry's left, pulled inside
    box = {0, 0, 250, 40};
    lobby_hover_box_place(s, &box);
    EXPECT_EQ(box.right, 795);

    s.hover = 3;
    s.page_layout = 1;
    s.banner_shown = 1; // 124 - 5 - 40 = 79 is above the grid's top + 5
    box = {0, 0, 150, 40};
    lobby_hover_box_place(s, &box);
    EXPECT_EQ(box.top, 154) << "5 pixels below the entry";
    s.banner_shown = 0;
    box = {0, 0, 150, 40};
    lobby_hover_box_place(s, &box);
    EXPECT_EQ(box.top, 79);

    for (int classic : {0, 1}) {
        s.classic_view = classic;
        s.view = classic ? 0 : -4;
        LobbyRect keep{1, 2, 3, 4};
        EXPECT_EQ(lobby_hover_box_place(s, &keep), 0);
        EXPECT_EQ(keep.left, 1);
    }
    s.classic_view = 0;
    s.view = 0;
    EXPECT_EQ(lobby_hover_box_place(s, nullptr), 0);
}

} // namespace
