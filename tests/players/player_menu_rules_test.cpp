// The player menu without windows: the server's menu records, which
// entries a menu holds for the own name, another user, an offline name and
// the line-up, the server entries' conditions, the request bytes and web
// addresses of the server's entries and the copied chat line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "community/plr_player_menu_rules.h"

namespace {

// A record as the server writes it: eight fields, each ended by TAB.
std::string record(int id, int target, int condition, int action, const std::string &label,
                   const std::string &command, int level, int parent, char end = '\t')
{
    std::string r;
    for (const std::string &f : {std::to_string(id), std::to_string(target), std::to_string(condition),
                                 std::to_string(action), label, command, std::to_string(level),
                                 std::to_string(parent)})
        r += f + end;
    return r;
}

std::vector<const PlayerMenuItem *> items()
{
    std::vector<const PlayerMenuItem *> out;
    for (const PlayerMenuItem *it = g_plr_menu_items_first; it; it = it->next)
        out.push_back(it);
    return out;
}

// The menu as one line: commands, "-" separators, "[" "]" around a
// sub-menu, "*" after a marked entry.
std::string layout(const PlayerMenuView &view)
{
    std::string s;
    for (const PlayerMenuEntry &e : plr_build_player_menu(view)) {
        if (!s.empty())
            s += ' ';
        switch (e.kind) {
        case PLR_ME_SEPARATOR: s += '-'; break;
        case PLR_ME_SUBMENU: s += '['; break;
        case PLR_ME_END: s += ']'; break;
        default: s += std::to_string(e.command) + (e.checked ? "*" : "");
        }
    }
    return s;
}

struct MenuItems : testing::Test {
    void SetUp() override { plr_free_menu_items(); }
    void TearDown() override { plr_free_menu_items(); }
};

const int kMe = 7, kBob = 12;

PlayerMenuView own_view()
{
    PlayerMenuView v;
    v.player = v.own_player = kMe;
    v.own_name = "me";
    return v;
}

PlayerMenuView other_view()
{
    PlayerMenuView v;
    v.player = kBob;
    v.own_player = kMe;
    v.own_name = "me";
    return v;
}

} // namespace

// Catches: fields taken in the wrong order, the byte 8 end not accepted,
// records lost or reordered, the list's back links broken, a record cut
// off by the text's end kept (or the whole message refused for it).
TEST_F(MenuItems, RecordsParsedInOrderACutRecordDropped)
{
    std::string text = record(5, 0, 1, 1, "Gag {1}", "gag ", 1, 0) + record(6, 3, 0, 2, "Web", "https://x.example/?u=", 1, 9, '\b');
    EXPECT_EQ(2, plr_parse_menu_items((text + "7\t0\t0\t1\tCut").c_str()));
    std::vector<const PlayerMenuItem *> got = items();
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(5, got[0]->id);
    EXPECT_EQ(0, got[0]->target);
    EXPECT_EQ(1, got[0]->condition);
    EXPECT_EQ(1, got[0]->action);
    EXPECT_STREQ("Gag {1}", got[0]->label);
    EXPECT_STREQ("gag ", got[0]->command);
    EXPECT_EQ(1, got[0]->level);
    EXPECT_EQ(0, got[0]->parent);
    EXPECT_EQ(6, got[1]->id);
    EXPECT_EQ(3, got[1]->target);
    EXPECT_EQ(2, got[1]->action);
    EXPECT_EQ(9, got[1]->parent);
    EXPECT_EQ(got[0], got[1]->previous);
    EXPECT_EQ(g_plr_menu_items_last, got[1]);
    // A second message appends; freeing empties the list.
    EXPECT_EQ(1, plr_parse_menu_items(record(8, 0, 0, 1, "More", "m", 1, 0).c_str()));
    EXPECT_EQ(3u, items().size());
    plr_free_menu_items();
    EXPECT_EQ(nullptr, g_plr_menu_items_first);
    EXPECT_EQ(nullptr, g_plr_menu_items_last);
    EXPECT_EQ(0, plr_parse_menu_items(nullptr));
}

// Catches: a 10 KB label or command written past its 500-byte field, or
// its tail read as the next fields (the record after it lost or garbled).
TEST_F(MenuItems, LongFieldsKeepTheirFirst499Characters)
{
    const std::string huge(10000, 'L');
    const std::string text = record(1, 0, 0, 1, huge, std::string(10000, 'C'), 1, 0) + record(2, 0, 0, 1, "next", "n", 1, 0);
    EXPECT_EQ(2, plr_parse_menu_items(text.c_str()));
    std::vector<const PlayerMenuItem *> got = items();
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(std::string(499, 'L'), got[0]->label);
    EXPECT_EQ(std::string(499, 'C'), got[0]->command);
    EXPECT_EQ(1, got[0]->level);
    EXPECT_STREQ("next", got[1]->label);
}

// Whom each fixed entry is offered to. Expected entries follow the menu's
// rules: the own name's switches, another user's chat, join, relationship
// and follow entries, an offline name's mail entry, the chat line's copy.
// Catches: an entry offered to the wrong person or state (the relationship
// entries not following the lists, looking-for-game while seated, find a
// game while in a seat, chat offered where private chat is barred, mail
// missing for an offline name), marks not following their switches, a
// menu made for nobody.
TEST_F(MenuItems, FixedEntriesFollowWhoTheMenuIsFor)
{
    struct Case {
        const char *what;
        PlayerMenuView view;
        const char *expected;
    };
    std::vector<Case> cases;
    {
        PlayerMenuView v = own_view();
        v.own_not_seated = 1;
        cases.push_back({"own name, not seated", v, "100 101 106 102 103 - 105"});
        v.brb = v.looking = v.ignore_lobby_chat = v.log_chat = 1;
        cases.push_back({"own name, all switches on", v, "100 101* 106* 102* 103* - 105"});
        v = own_view();
        v.own_in_table_seat = 1;
        cases.push_back({"own name, seated at the own table", v, "100 101 102 103"});
        v = own_view();
        v.own_not_seated = 1;
        v.chat_position = 0;
        cases.push_back({"own name from a chat line", v, "100 101 106 102 103 - 105 - 7 9"});
    }
    {
        PlayerMenuView v = other_view();
        cases.push_back({"another user, no chat, at no table", v, "4 5 2"});
        v.can_chat = 1;
        cases.push_back({"another user, chat allowed", v, "1 - 4 5 2"});
        v.at_table = v.can_join = 1;
        cases.push_back({"another user at a table one may join", v, "1 3 - 4 5 2"});
        v.can_chat = 0;
        cases.push_back({"join without chat", v, "3 - 4 5 2"});
        v.can_join = 0;
        cases.push_back({"at a table one may not join", v, "4 5 2"});
        v = other_view();
        v.friend_flag = 1;
        cases.push_back({"a friend", v, "5 6 2"});
        v = other_view();
        v.enemy_flag = 1;
        cases.push_back({"an enemy", v, "4 6 2"});
        v = other_view();
        v.follow_offered = 1;
        cases.push_back({"a player one may follow", v, "4 5 2 - 8"});
        v.followed = 1;
        v.chat_position = 12;
        cases.push_back({"the followed player from a chat line", v, "4 5 2 - 8* - 7 9"});
    }
    {
        PlayerMenuView v = other_view();
        v.player = -1;
        v.by_name = 1;
        v.hover_name_set = 1;
        v.relation = PLR_RELATION_NEUTRAL;
        v.can_chat = 1;             // not asked for a name without player
        v.follow_offered = 1;       // nor following
        cases.push_back({"an offline name", v, "1 - 4 5 2"});
        v.relation = PLR_RELATION_FRIEND;
        v.chat_position = 3;
        cases.push_back({"an offline friend from a chat line", v, "1 - 5 6 2 - 7 9"});
        v.relation = PLR_RELATION_ENEMY;
        v.chat_position = -1;
        cases.push_back({"an offline enemy", v, "1 - 4 6 2"});
        v.relation = -1;
        cases.push_back({"no name at all", v, ""});
        v = other_view();
        v.player = 0;
        cases.push_back({"player 0", v, ""});
    }
    for (const Case &c : cases)
        EXPECT_EQ(c.expected, layout(c.view)) << c.what;
}

// Catches: the line-up offered without its dialog or for a name without
// player, the seats in another order than North, South, East, West, the
// team 2 commands not 2010..2013, a command written into the wrong field
// (team 2 East is field 1102).
TEST_F(MenuItems, LineUpEntriesAndTheirFields)
{
    PlayerMenuView v = own_view();
    v.own_in_table_seat = 1;
    v.lineup_open = 1;
    EXPECT_EQ("100 101 102 103 - [ 2000 2001 2002 2003 - 2010 2011 2012 2013 ]", layout(v));
    std::vector<int> seats;
    for (const PlayerMenuEntry &e : plr_build_player_menu(v))
        if (e.key == "AK401")
            seats.push_back(e.seat * 10 + e.team);
    EXPECT_EQ((std::vector<int>{31, 11, 41, 21, 32, 12, 42, 22}), seats);
    v = other_view();
    v.player = -1;
    v.relation = PLR_RELATION_NEUTRAL;
    v.lineup_open = 1;
    EXPECT_EQ("1 - 4 5 2", layout(v));
    const int fields[][2] = {{2000, 1285}, {2001, 1287}, {2002, 1288}, {2003, 1286},
                             {2010, 1101}, {2011, 1103}, {2012, 1102}, {2013, 1100},
                             {1999, 0},    {2004, 0},    {2009, 0},    {2014, 0}, {2020, 0}};
    for (const auto &f : fields)
        EXPECT_EQ(f[1], plr_lineup_field(f[0])) << f[0];
}

// Which server entries apply: target, condition and range rules.
// Catches: an entry shown to the wrong person (own-name entries on others,
// seat-name entries with a player, looking-for-game entries for a seated
// player), staff-only entries such as gag shown to a non-staff user or to
// a service account, director entries shown outside the tournament's
// tables, out-of-range records shown.
TEST_F(MenuItems, ServerEntriesShownByTargetAndCondition)
{
    struct Case {
        const char *what;
        int target, condition, action, level;
        PlayerMenuView view;
        int shown;
    };
    PlayerMenuView own = own_view(), other = other_view();
    PlayerMenuView staff = other;
    staff.own_staff = 1;
    PlayerMenuView service = staff;
    service.own_name = "razazer01";
    PlayerMenuView seat_name = other;
    seat_name.player = -1;
    seat_name.seat_name_set = 1;
    PlayerMenuView hover = other;
    hover.player = -1;
    hover.by_name = 1;
    hover.hover_name_set = 1;
    PlayerMenuView looking = other;
    looking.player_looking = looking.player_not_seated = 1;
    PlayerMenuView looking_seated = looking;
    looking_seated.player_not_seated = 0;
    PlayerMenuView director = other;
    director.in_tourney = director.tourney_director = director.player_at_tourney_table = 1;
    PlayerMenuView director_elsewhere = director;
    director_elsewhere.player_at_tourney_table = 0;
    PlayerMenuView td_by_name = director;
    td_by_name.tourney_director = 0;
    td_by_name.tourney_director_is_me = 1;
    PlayerMenuView staff_no_tourney = staff;
    PlayerMenuView staff_in_tourney = staff;
    staff_in_tourney.in_tourney = staff_in_tourney.player_at_tourney_table = 1;
    const Case cases[] = {
        {"another player: target 0", 0, 0, 1, 1, other, 1},
        {"own name: target 0", 0, 0, 1, 1, own, 0},
        {"own name: target 1", 1, 0, 1, 1, own, 1},
        {"another player: target 1", 1, 0, 1, 1, other, 0},
        {"a reserved seat name: target 2", 2, 0, 1, 1, seat_name, 1},
        {"a player: target 2", 2, 0, 1, 1, other, 0},
        {"a hover name: target 3", 3, 0, 2, 1, hover, 1},
        {"a seat name: target 3", 3, 0, 2, 1, seat_name, 0},
        {"a hover name: target 0", 0, 0, 1, 1, hover, 0},
        {"looking for a game at no table: target 4", 4, 0, 1, 1, looking, 1},
        {"looking for a game but seated: target 4", 4, 0, 1, 1, looking_seated, 0},
        {"not looking: target 4", 4, 0, 1, 1, other, 0},
        {"gag for staff", 0, 1, 1, 1, staff, 1},
        {"gag for a non-staff user", 0, 1, 1, 1, other, 0},
        {"gag for a service account", 0, 1, 1, 1, service, 0},
        {"director of the tournament", 0, 2, 1, 1, director, 1},
        {"director, player off its tables", 0, 2, 1, 1, director_elsewhere, 0},
        {"the tournament's director by name", 0, 2, 1, 1, td_by_name, 1},
        {"staff with no tournament", 0, 2, 1, 1, staff_no_tourney, 0},
        {"staff in the tournament", 0, 2, 1, 1, staff_in_tourney, 1},
        {"a heading passes at once", 1, 1, 1, 0, other, 1},
        {"target 5", 5, 0, 1, 1, other, 0},
        {"condition 3", 0, 3, 1, 1, staff, 0},
        {"action 3", 0, 0, 3, 1, other, 0},
        {"level 3", 0, 0, 1, 3, other, 0},
        {"negative target", -1, 0, 1, 1, other, 0},
    };
    for (const Case &c : cases) {
        PlayerMenuItem it{};
        it.target = c.target;
        it.condition = c.condition;
        it.action = c.action;
        it.level = c.level;
        EXPECT_EQ(c.shown, plr_menu_item_shown(&it, c.view)) << c.what;
    }
}

// Catches: a heading shown with none of its entries visible, a top-level
// command not shown as a plain entry, entries of a heading taken from
// another heading, the separator before the server's entries missing for
// a player or present for a name, level 2 not becoming a separator.
TEST_F(MenuItems, ServerHeadingsCollectTheirVisibleEntries)
{
    std::string text = record(10, 0, 0, 0, "Staff", "", 0, 0) + record(11, 0, 1, 1, "Gag {1}", "gag ", 1, 10) +
                       record(20, 0, 0, 0, "Tools", "", 0, 0) + record(21, 0, 0, 1, "Stats", "st ", 1, 20) +
                       record(22, 0, 0, 1, "", "", 2, 20) + record(23, 0, 0, 2, "Site", "https://a.b/", 1, 20) +
                       record(30, 0, 0, 1, "Ping {1}", "ping ", 1, 0) + record(40, 3, 0, 2, "Look up", "http://a/", 1, 0);
    ASSERT_EQ(8, plr_parse_menu_items(text.c_str()));
    PlayerMenuView v = other_view();
    EXPECT_EQ("4 5 2 - [ 1021 - 1023 ] 1030", layout(v));
    v.own_staff = 1;
    EXPECT_EQ("4 5 2 - [ 1011 ] [ 1021 - 1023 ] 1030", layout(v));
    std::vector<PlayerMenuEntry> menu = plr_build_player_menu(v);
    EXPECT_EQ("Staff", menu[4].label);
    EXPECT_EQ("Gag {1}", menu[5].label);
    PlayerMenuView name = other_view();
    name.player = -1;
    name.by_name = name.hover_name_set = 1;
    name.relation = PLR_RELATION_NEUTRAL;
    EXPECT_EQ("1 - 4 5 2 1040", layout(name));
}

// Catches: a request without its 15, 'z', 9 head or its NUL, the name not
// appended; a web address opened for a non-web command (a program path, a
// file:// address, a relative path, an address with blanks or quotes) or
// with the name unencoded.
TEST(PlayerMenuActions, RequestBytesAndWebAddresses)
{
    EXPECT_EQ(std::string("\x0fz\x09gag bob\0", 11), plr_menu_request_bytes("gag ", "bob"));
    EXPECT_EQ(std::string("\x0fz\x09\0", 4), plr_menu_request_bytes(nullptr, nullptr));
    const char *const refused[] = {
        "C:\\Windows\\notepad.exe ", "file:///c:/x?u=", "ftp://a.example/", "/profile?u=", "profile.htm",
        "https://", "http:///path", "http://a b/", "https://a.example/\"x", "https://a.example/\r\n", "",
        "javascript:alert(1)//http://",
    };
    for (const char *c : refused)
        EXPECT_EQ("", plr_menu_web_address(c, "bob")) << c;
    EXPECT_EQ("", plr_menu_web_address(nullptr, "bob"));
    EXPECT_EQ("https://a.example/p?u=bob", plr_menu_web_address("https://a.example/p?u=", "bob"));
    EXPECT_EQ("HTTP://a.example/u/~Bo_b.1", plr_menu_web_address("HTTP://a.example/u/", "~Bo_b.1"));
    EXPECT_EQ("http://a/?u=a%20b%26c%3Dd%2F%25", plr_menu_web_address("http://a/?u=", "a b&c=d/%"));
    EXPECT_EQ("http://a/?u=%E9", plr_menu_web_address("http://a/?u=", "\xe9"));
}

// Catches: the copy starting at the link instead of past its byte 15, the
// line's end (CR) copied, more than 997 characters copied, a read past
// the buffer when the text has no end.
TEST(PlayerMenuActions, CopiedChatLine)
{
    const std::string chat = std::string("\x01" "bob\x02") + "\x0f" "hello\r" "next line\r";
    EXPECT_EQ("hello", plr_chat_line_after(chat.c_str(), chat.size() + 1, 5));
    EXPECT_EQ("hello", plr_chat_line_after(chat.c_str(), chat.size() + 1, 4));
    EXPECT_EQ("", plr_chat_line_after(chat.c_str(), chat.size() + 1, -1));
    const std::string text = std::string("x\x0f") + std::string(1200, 'a') + "\r";
    EXPECT_EQ(std::string(997, 'a'), plr_chat_line_after(text.c_str(), text.size() + 1, 0));
    // No byte 15 and no NUL within the size: nothing past it is read.
    const char unended[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ("", plr_chat_line_after(unended, sizeof unended, 0));
    const char open_end[4] = {'a', '\x0f', 'c', 'd'};
    EXPECT_EQ("cd", plr_chat_line_after(open_end, sizeof open_end, 0));
    EXPECT_EQ("", plr_chat_line_after(open_end, sizeof open_end, 4));
}
