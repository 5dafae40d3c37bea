// The user list's order, the profile and seat-profile texts, the recent
// partners, the restyling of a leaver's chat lines and the scroll limit.
// Expected orders follow the lobby's rule: the user first, then staff by
// name, then friends by name, then the others by name, names compared
// without regard to case.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/srv_players.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"

namespace {

struct Tables {
    std::vector<char> name_bytes = std::vector<char>((size_t)SRV_PLAYER_COUNT * SRV_NAME_SIZE);
    std::vector<int> status = std::vector<int>(SRV_PLAYER_COUNT);
    std::vector<int> friends = std::vector<int>(SRV_PLAYER_COUNT);
    std::vector<int> sorted = std::vector<int>(SRV_PLAYER_COUNT);
    SrvUserList list{};
    Tables()
    {
        list.names = reinterpret_cast<const char(*)[SRV_NAME_SIZE]>(name_bytes.data());
        list.status = status.data();
        list.friend_flag = friends.data();
        list.sorted = sorted.data();
        list.count = 1;
        list.capacity = SRV_PLAYER_COUNT;
        sorted[0] = 1; // the user
        name(1, "me");
    }
    void name(int player, const char *text)
    {
        snprintf(&name_bytes[(size_t)player * SRV_NAME_SIZE], SRV_NAME_SIZE, "%s", text);
    }
    // A join as the handler makes it: the count includes the newcomer.
    bool join(int player, const char *text, int is_friend = 0)
    {
        name(player, text);
        friends[(size_t)player] = is_friend;
        list.count++;
        if (srv_insert_sorted_player(list, player))
            return true;
        list.count--;
        return false;
    }
    std::string order() const
    {
        std::string s;
        for (int i = 0; i < list.count; i++)
            s += std::string(i ? " " : "") + &name_bytes[(size_t)sorted[(size_t)i] * SRV_NAME_SIZE];
        return s;
    }
};

// Catches: names compared with case, friends not grouped, a newcomer
// placed after a greater name, the user's entry 0 moved.
TEST(SrvUsers, JoinsKeepUserThenFriendsThenOthersByName)
{
    Tables t;
    t.join(10, "zed");
    t.join(11, "Bob");
    t.join(12, "carl", 1);
    t.join(13, "adam");
    t.join(14, "Anna", 1);
    t.join(15, "bea");
    EXPECT_EQ("me Anna carl adam bea Bob zed", t.order());
}

// Names compare as upper-cased text over their first 11 characters, byte
// values unsigned. Catches: a compare that folds to lower case ('_' sorts
// between the upper and the lower letters), one that reads past the 11
// characters a name slot holds, a signed compare of characters above 127,
// a null name not read as empty.
TEST(SrvUsers, NamesCompareUpperCasedOverElevenCharacters)
{
    const struct {
        const char *a, *b;
        int sign;
    } cases[] = {
        {"bob", "BOB", 0},
        {"Anna", "bea", -1},
        {"a_", "aa", 1},            // '_' (0x5F) above 'A' (0x41)
        {"abcdefghijkX", "ABCDEFGHIJKy", 0}, // the 12th character is not read
        {"abcdefghijk", "abcdefghij", 1},
        {"zed", "\xe9ric", -1},      // 0xE9 above 'Z'
        {"", "a", -1},
        {nullptr, "", 0},
        {"a", nullptr, 1},
    };
    for (const auto &c : cases) {
        const int r = srv_compare_names(c.a, c.b);
        EXPECT_EQ(c.sign, (r > 0) - (r < 0)) << (c.a ? c.a : "(null)") << " vs " << (c.b ? c.b : "(null)");
    }
}

// Catches: a second join of a listed name (any case) or number inserted
// twice, and the count not put back.
TEST(SrvUsers, DuplicateNameOrNumberIsNotListedTwice)
{
    Tables t;
    t.join(10, "bob");
    t.join(11, "carl");
    EXPECT_FALSE(t.join(12, "BOB"));
    EXPECT_FALSE(t.join(11, "carl"));
    EXPECT_EQ("me bob carl", t.order());
    EXPECT_EQ(3, t.list.count);
}

// Catches: staff not moved to the head, staff not sorted among
// themselves, the user's own entry moved, the count changed.
TEST(SrvUsers, StaffProfileMovesPlayerIntoStaffGroupByName)
{
    Tables t;
    t.join(10, "adam");
    t.join(11, "zoe");
    t.join(12, "kim");
    t.join(13, "Max", 1);
    t.status[11] = 2;
    srv_move_staff_player(t.list, 11);
    EXPECT_EQ("me zoe Max adam kim", t.order());
    t.status[12] = 2;
    srv_move_staff_player(t.list, 12);
    EXPECT_EQ("me kim zoe Max adam", t.order());
    EXPECT_EQ(5, t.list.count);
    // A newcomer passes the staff entries over.
    t.join(14, "abe");
    EXPECT_EQ("me kim zoe Max abe adam", t.order());
    // A staff newcomer from the end of the list sorts before the others.
    t.status[14] = 2;
    srv_move_staff_player(t.list, 14);
    EXPECT_EQ("me abe kim zoe Max adam", t.order());
    // A number not in the list changes nothing.
    srv_move_staff_player(t.list, 99);
    EXPECT_EQ("me abe kim zoe Max adam", t.order());
}

// Catches: removal leaving a gap or removing the wrong entry.
TEST(SrvUsers, LeaverIsTakenOutAndLaterEntriesMoveDown)
{
    Tables t;
    t.join(10, "a");
    t.join(11, "b");
    t.join(12, "c");
    t.join(13, "d");
    EXPECT_EQ(2, srv_remove_sorted_player(t.sorted.data(), t.list.count, 11));
    t.list.count--;
    EXPECT_EQ("me a c d", t.order());
    EXPECT_EQ(-1, srv_remove_sorted_player(t.sorted.data(), t.list.count, 11));
}

struct ProfileCase {
    const char *what;
    std::string text;
    const char *text30, *text40, *country, *info;
    int status, status2, level;
};

// Catches: wrong field order, a field not cut to its width, reading past
// the NUL of a profile without separators, level not limited to 0..8, a
// non-digit status taken as a large number.
TEST(SrvUsers, ProfileFieldsAndDigits)
{
    const std::string long40(45, 'e'), long104(110, 'i');
    const ProfileCase cases[] = {
        {"full", "Ann Lee\x01" "ann@x.org\x01" "France\x01" "hi all\x01" "213", "Ann Lee",
         "ann@x.org", "France", "hi all", 2, 1, 3},
        {"level 9 is 8", "a\x01" "b\x01" "c\x01" "d\x01" "019", "a", "b", "c", "d", 0, 1, 8},
        {"level below '0' is 0", "a\x01" "b\x01" "c\x01" "d\x01" "11/", "a", "b", "c", "d", 1, 1,
         0},
        {"non-digit status", "a\x01" "b\x01" "c\x01" "d\x01" "X#5", "a", "b", "c", "d", 0, 0, 5},
        {"widths", std::string(35, 'n') + "\x01" + long40 + "\x01" + std::string(40, 'c') +
                       "\x01" + long104 + "\x01" "111",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee",
         "ccccccccccccccccccccccccccccc", nullptr, 1, 1, 1},
        {"no separators", std::string("just a name\0" "\x01" "x\x01" "y", 17), "just a name", "", "",
         "", 0, 0, 0},
    };
    for (const auto &c : cases) {
        SrvProfileFields f;
        srv_parse_profile(c.text.data(), c.text.size(), f);
        EXPECT_STREQ(c.text30, f.text30) << c.what;
        EXPECT_STREQ(c.text40, f.text40) << c.what;
        EXPECT_STREQ(c.country, f.country) << c.what;
        if (c.info)
            EXPECT_STREQ(c.info, f.info) << c.what;
        else
            EXPECT_EQ(std::string(104, 'i'), f.info) << c.what;
        EXPECT_EQ(c.status, f.status) << c.what;
        EXPECT_EQ(c.status2, f.status2) << c.what;
        EXPECT_EQ(c.level, f.level) << c.what;
    }
}

// Catches: a rename missing, or made by a partial match.
TEST(SrvUsers, ProfileCountryRenames)
{
    EXPECT_STREQ("Netherlands", srv_profile_country_name("The Netherlands"));
    EXPECT_STREQ("Venezuela", srv_profile_country_name("Venezuala"));
    EXPECT_STREQ("Serbia & Montenegro", srv_profile_country_name("Yugoslavia"));
    EXPECT_STREQ("Yugoslavia ", srv_profile_country_name("Yugoslavia "));
    EXPECT_STREQ("France", srv_profile_country_name("France"));
}

// Catches: seat or room taken unchecked from the bytes, the limit rule
// (a full field keeps one character less and the next starts after it),
// a broadcast renaming more than "The Netherlands".
TEST(SrvUsers, BroadcastSeatProfile)
{
    auto parse = [](const std::string &m, SrvSeatProfile &p) {
        return srv_parse_seat_profile((const unsigned char *)m.data(), m.size(), p);
    };
    SrvSeatProfile p;
    std::string head("\x0f.\x02\x03", 4);
    ASSERT_EQ(1, parse(head + "Ann|a@b|The Netherlands|hello" + std::string(1, '\0'), p));
    EXPECT_EQ(1, p.room);
    EXPECT_EQ(3, p.seat);
    EXPECT_EQ(0, p.cleared);
    EXPECT_STREQ("Ann", p.text30);
    EXPECT_STREQ("a@b", p.text40);
    EXPECT_STREQ("Netherlands", p.country);
    EXPECT_STREQ("hello", p.info);
    ASSERT_EQ(1, parse(head + "x|y|Yugoslavia|" + std::string(1, '\0'), p));
    EXPECT_STREQ("Yugoslavia", p.country);
    // Field 1 of 30 characters without its separator: 29 kept, and field 2
    // begins with the 31st character.
    ASSERT_EQ(1, parse(head + std::string(30, 'a') + "bc|d|e" + std::string(1, '\0'), p));
    EXPECT_EQ(std::string(29, 'a'), p.text30);
    EXPECT_STREQ("bc", p.text40);
    EXPECT_STREQ("d", p.country);
    EXPECT_STREQ("e", p.info);
    // The info keeps at most 99 characters.
    ASSERT_EQ(1, parse(head + "a|b|c|" + std::string(150, 'z') + std::string(1, '\0'), p));
    EXPECT_EQ(std::string(99, 'z'), p.info);
    ASSERT_EQ(1, parse(head + std::string(1, '\0'), p));
    EXPECT_EQ(1, p.cleared);
    EXPECT_EQ(0, parse(std::string("\x0f.\x03\x01" "a", 5), p)) << "room 2 does not exist";
    EXPECT_EQ(0, parse(std::string("\x0f.\x01\x05" "a", 5), p)) << "seat 5";
    EXPECT_EQ(0, parse(std::string("\x0f.\x01\x00" "a", 5), p)) << "seat 0";
    EXPECT_EQ(0, parse(std::string("\x0f.\x00\x01" "a", 5), p)) << "room -1";
}

// Catches: the user noted, a listed partner noted twice, the oldest not
// dropped, a gap left by forgetting.
TEST(SrvUsers, RecentPartners)
{
    int slots[SRV_RECENT_PARTNERS] = {};
    srv_note_partner(slots, 7, 7);
    EXPECT_EQ(0, slots[0]) << "never the user";
    for (int p = 101; p <= 110; p++)
        srv_note_partner(slots, 7, p);
    srv_note_partner(slots, 7, 105);
    EXPECT_EQ(101, slots[0]);
    EXPECT_EQ(110, slots[9]);
    srv_note_partner(slots, 7, 200);
    EXPECT_EQ(200, slots[0]);
    EXPECT_EQ(101, slots[1]);
    EXPECT_EQ(109, slots[9]) << "the tenth is dropped";
    srv_forget_partner(slots, 101);
    EXPECT_EQ(200, slots[0]);
    EXPECT_EQ(102, slots[1]);
    EXPECT_EQ(109, slots[8]);
    EXPECT_EQ(0, slots[9]);
}

// Catches: a case-insensitive or prefix match, the wrong bytes changed,
// each sender ending (':', "->", " (").
TEST(SrvUsers, LeaverChatLinesRestyled)
{
    // marker, class code, two formatting characters, style letter, sender.
    std::string text = std::string("\x01\x09" "ffAbob: hi\r\n") + "\x01\x07" "ffAbob->kim: x\r\n" +
                       "\x01\x0b" "ffAbob (kib): y\r\n" + "\x01\x09" "ffABob: no\r\n" +
                       "\x01\x09" "ffAbobby: no\r\n";
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    EXPECT_EQ(3, srv_restyle_leaver_lines(buffer.data(), buffer.size(), "bob"));
    std::string out(buffer.data());
    EXPECT_EQ(std::string("\x01\x0a" "ffBbob: hi\r\n") + "\x01\x0a" "ffBbob->kim: x\r\n" +
                  "\x01\x0a" "ffBbob (kib): y\r\n" + "\x01\x09" "ffABob: no\r\n" +
                  "\x01\x09" "ffAbobby: no\r\n",
              out);
    // A code at the very end reads nothing past the text.
    char tail[] = "ab\x09" "ff";
    EXPECT_EQ(0, srv_restyle_leaver_lines(tail, sizeof tail, "x"));
}

// Catches: division by zero for a one-row list, and the formula's terms.
TEST(SrvUsers, LobbyScrollLimit)
{
    EXPECT_EQ(100 / 9 - 3 - 4 - 2, srv_lobby_scroll_limit(100, 10, 1, 1));
    EXPECT_EQ(100 / 9 - 3, srv_lobby_scroll_limit(100, 10, 0, 0));
    EXPECT_EQ(50 - 3 - 4, srv_lobby_scroll_limit(50, 1, 1, 0));
    EXPECT_EQ(50 - 3 - 4, srv_lobby_scroll_limit(50, 0, 1, 0));
}

} // namespace

// Fault: the reset between sessions leaves an entry behind, in particular one
// in the last, short page of a table or one far from the table's start (the
// reset writes only the pages that hold something).
TEST(SrvUsers, ClearingThePlayerTablesLeavesNothingBehind)
{
    static const int players[] = {0, 1, 1000, 37449, SRV_PLAYER_COUNT - 1};
    static TableRecord table;
    static char note[] = "note";
    for (int p : players) {
        g_srv_player_friend[p] = g_srv_player_status[p] = g_srv_profile_state[p] = 7;
        g_srv_sorted_players[p] = p + 1;
        g_srv_player_level[p] = g_srv_player_country[p] = 3;
        g_srv_player_table[p] = &table;
        g_plr_note_by_player[p] = note;
        snprintf(g_srv_player_names[p], SRV_NAME_SIZE, "name%d", p);
        snprintf(g_srv_player_text30[p], SRV_TEXT30_SIZE, "city");
        snprintf(g_srv_player_text40[p], SRV_TEXT40_SIZE, "mail");
        memset(g_srv_player_info[p], 'x', SRV_INFO_SIZE - 1);
    }
    srv_clear_player_tables();
    for (int p : players) {
        SCOPED_TRACE(p);
        EXPECT_EQ(g_srv_player_friend[p], 0);
        EXPECT_EQ(g_srv_player_status[p], 0);
        EXPECT_EQ(g_srv_profile_state[p], 0);
        EXPECT_EQ(g_srv_sorted_players[p], 0);
        EXPECT_EQ(g_srv_player_level[p], -1);
        EXPECT_EQ(g_srv_player_country[p], -1);
        EXPECT_EQ(g_srv_player_table[p], nullptr);
        EXPECT_EQ(g_plr_note_by_player[p], nullptr);
        EXPECT_STREQ(g_srv_player_names[p], "");
        EXPECT_STREQ(g_srv_player_text30[p], "");
        EXPECT_STREQ(g_srv_player_text40[p], "");
        EXPECT_EQ(std::string(g_srv_player_info[p], SRV_INFO_SIZE), std::string(SRV_INFO_SIZE, '\0'));
    }
}
