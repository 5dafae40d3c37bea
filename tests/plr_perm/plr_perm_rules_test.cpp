// The host's request list and the robot options' decisions, window-free:
// reading the request message, replacement order and links, the answer
// bytes, the list line, the seat boxes and the robot requests of OK/Apply.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "community/plr_permissions.h"
#include "community/plr_tovo.h"
#include "core/lang_table.h"

namespace {

std::string message(int sub, int seat, int player)
{
    return std::string{21, (char)sub, (char)(seat + 1), (char)(player / 253 + 1),
                       (char)(player % 253 + 1)};
}

PermissionRequest *add(int player, int seat, const char *name)
{
    const std::string m = message(1, seat, player);
    return plr_perm_append(player, seat, name, (const unsigned char *)m.c_str(), (int)m.size() + 1);
}

std::string names()
{
    std::string s;
    for (PermissionRequest *r = g_plr_perm_first; r; r = r->next)
        s += std::string(s.empty() ? "" : " ") + r->name;
    std::string back;
    for (PermissionRequest *r = g_plr_perm_last; r; r = r->previous)
        back = std::string(r->name) + (back.empty() ? "" : " ") + back;
    EXPECT_EQ(s, back) << "forward and backward links disagree";
    return s;
}

struct PermList : ::testing::Test {
    void TearDown() override { plr_perm_free_all(); }
};

// Catches: the player read with the wrong base (253) or offset, the seat
// not taken back by one, a short message read past its end.
TEST_F(PermList, ReadsTheAskedMessage)
{
    const std::string m = message(1, 2, 300); // bytes 21 1 3 2 48
    ASSERT_EQ(48, (unsigned char)m[4]);
    int player = -1, seat = -1;
    ASSERT_TRUE(plr_perm_read_asked((const unsigned char *)m.data(), 5, &player, &seat));
    EXPECT_EQ(300, player);
    EXPECT_EQ(2, seat);
    EXPECT_FALSE(plr_perm_read_asked((const unsigned char *)m.data(), 4, &player, &seat));
}

// Catches: arrival order lost, a broken link when the first, a middle or
// the last request goes, first/last not moved.
TEST_F(PermList, UnlinkKeepsOrderAndLinks)
{
    add(10, 1, "amy");
    PermissionRequest *bob = add(11, 2, "bob");
    add(12, 0, "cid");
    PermissionRequest *dan = add(13, 3, "dan");
    EXPECT_EQ("amy bob cid dan", names());
    EXPECT_EQ(bob, plr_perm_find(11));
    EXPECT_EQ(nullptr, plr_perm_find(14));
    plr_perm_unlink(bob);
    EXPECT_EQ("amy cid dan", names());
    plr_perm_unlink(g_plr_perm_first);
    EXPECT_EQ("cid dan", names());
    plr_perm_unlink(dan);
    EXPECT_EQ("cid", names());
    plr_perm_unlink(g_plr_perm_first);
    EXPECT_EQ(nullptr, g_plr_perm_first);
    EXPECT_EQ(nullptr, g_plr_perm_last);
}

// Catches: the code written into the wrong byte, the length without its
// NUL, a long request message copied past the record's 12 bytes or a long
// name past its 12.
TEST_F(PermList, AnswerIsTheRequestWithItsSecondByteChanged)
{
    PermissionRequest *r = add(300, 2, "bob");
    char out[PLR_PERM_ANSWER_SIZE] = {};
    ASSERT_EQ(6, plr_perm_answer(r, PLR_PERM_ACCEPTED, out, sizeof out));
    EXPECT_EQ(std::string("\x15\x02\x03\x02\x30", 5), std::string(out, 5));
    EXPECT_EQ(0, out[5]);
    ASSERT_EQ(6, plr_perm_answer(r, PLR_PERM_REJECTED, out, sizeof out));
    EXPECT_EQ(3, out[1]);
    EXPECT_EQ(0, plr_perm_answer(r, PLR_PERM_REJECTED, out, 5)) << "no room for the NUL";

    const std::string longer = message(1, 0, 20) + "a request text far too long";
    PermissionRequest *l = plr_perm_append(20, 0, "a_name_longer_than_eleven",
                                           (const unsigned char *)longer.c_str(),
                                           (int)longer.size() + 1);
    ASSERT_TRUE(l);
    EXPECT_EQ(11u, strlen(l->answer));
    EXPECT_EQ(11u, strlen(l->name));
}

// Catches: the wrong key by view and seat, the seat name not filled in,
// the name or the ": " missing, the built-in text not kept without a
// catalogue.
TEST_F(PermList, LineTextByViewAndSeat)
{
    PermissionRequest *seat = add(5, 3, "kim");
    PermissionRequest *watch = add(6, 0, "lou");
    char line[PLR_PERM_LINE_SIZE];
    lang_free_table(&g_lang_current_table);
    lang_free_table(&g_lang_english_table);
    plr_perm_line_text(seat, 1, "North", line, sizeof line);
    EXPECT_STREQ("To kibitz: kim", line);
    // The user's language holds the texts (found there, not in English).
    ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table,
                                      "AF045\tWatch\nAF046\tRoom\nAF047\tSit {1}\n"));
    struct Case {
        PermissionRequest *request;
        int view;
        const char *expected;
    } cases[] = {
        {seat, 1, "Sit North: kim"},
        {watch, 1, "Watch: lou"},
        {seat, 8, "Room: kim"},
        {watch, 8, "Room: lou"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        plr_perm_line_text(c.request, c.view, "North", line, sizeof line);
        EXPECT_STREQ(c.expected, line);
    }
    plr_perm_line_text(seat, 1, "North", line, 8);
    EXPECT_STREQ("Sit Nor", line) << "cut at the buffer";
    lang_free_table(&g_lang_current_table);
}

TovoState table(int kind, int host = 1)
{
    TovoState s;
    s.at_table = 1;
    s.lobby_view = -4;
    s.hosts_table = host;
    s.table_kind = kind;
    return s;
}

void seat(TovoState &s, int seat, int player, int robot)
{
    s.seat_player[seat] = player;
    s.seat_robot[seat] = robot;
}

std::string requests(const TovoApply &a)
{
    std::string s;
    for (int i = 0; i < a.count; i++)
        s += std::to_string(a.action[i]) + "/" + std::to_string(a.seat[i]) + " ";
    return s;
}

// Catches: a request for an unchanged seat, the put and remove actions
// swapped, a request over a human's seat, requests sent away from a table,
// to a table not hosted, or to the kinds that take none (5, 6, 98, 99).
TEST(Tovo, RequestsOfOkAndApply)
{
    TovoState s = table(0);
    seat(s, 1, 0, 0);   // South empty
    seat(s, 2, 40, 0);  // West a human
    seat(s, 3, 41, 1);  // North a robot
    seat(s, 4, 7, 0);   // East the user
    const int south_on_north_off[5] = {0, 1, 0, 0, 0};
    TovoApply a = plr_tovo_apply(s, south_on_north_off);
    EXPECT_EQ("1/1 2/3 ", requests(a));
    EXPECT_EQ(1, a.seat_changed);
    const int human_marked[5] = {0, 0, 1, 1, 0};
    a = plr_tovo_apply(s, human_marked);
    EXPECT_EQ("", requests(a)) << "West holds a human, North kept";
    EXPECT_EQ(0, a.seat_changed);

    struct Case {
        TovoState state;
        const char *expected;
    } cases[] = {
        {table(0, 0), ""},
        {table(5), ""},
        {table(6), ""},
        {table(98), ""},
        {table(99), ""},
        {table(100), "1/1 "},
        {table(97), "1/1 "},
        {TovoState{}, ""},
    };
    const int south[5] = {0, 1, 0, 0, 0};
    for (Case &c : cases) {
        SCOPED_TRACE(c.state.table_kind);
        EXPECT_EQ(c.expected, requests(plr_tovo_apply(c.state, south)));
    }

    char bytes[PLR_ROBOT_ACTION_SIZE];
    ASSERT_EQ(6, plr_robot_action_bytes(PLR_ROBOT_ACTION_REMOVE, 3, bytes));
    EXPECT_EQ(std::string("\x0f" "z\x0c\x02\x03", 6), std::string(bytes, 6));
}

// Catches: the refusal missing at kinds 7 and 8, refusing staff, refusing
// three robots, refusing at other kinds.
TEST(Tovo, TeamMatchRefusesFourRobots)
{
    const int all[5] = {0, 1, 1, 1, 1};
    const int three[5] = {0, 1, 1, 1, 0};
    for (int kind : {7, 8}) {
        TovoState s = table(kind);
        EXPECT_EQ(1, plr_tovo_apply(s, all).refused);
        EXPECT_EQ(0, plr_tovo_apply(s, all).count);
        EXPECT_EQ(0, plr_tovo_apply(s, three).refused);
        EXPECT_EQ(3, plr_tovo_apply(s, three).count);
        s.staff = 1;
        EXPECT_EQ(0, plr_tovo_apply(s, all).refused);
        EXPECT_EQ(4, plr_tovo_apply(s, all).count);
    }
    EXPECT_EQ(0, plr_tovo_apply(table(0), all).refused);
}

// Catches: a human's seat left usable or its choice kept, an empty or robot
// seat greyed, West/East/replace not greyed at partnership bidding (kind
// 100 or lobby view 7), greying away from a table.
TEST(Tovo, SeatBoxes)
{
    TovoState s = table(0);
    seat(s, 1, 0, 0);
    seat(s, 2, 40, 0);
    seat(s, 3, 41, 1);
    seat(s, 4, 7, 0);
    TovoBoxes b = plr_tovo_boxes(s);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), (std::vector<int>{b.enabled[1], b.enabled[2],
                                                                 b.enabled[3], b.enabled[4]}));
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), (std::vector<int>{b.cleared[1], b.cleared[2],
                                                                 b.cleared[3], b.cleared[4]}));
    EXPECT_EQ(1, b.replace_enabled);

    TovoState bidding = table(100);
    b = plr_tovo_boxes(bidding);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0, 0}),
              (std::vector<int>{b.enabled[1], b.enabled[2], b.enabled[3], b.enabled[4],
                                b.replace_enabled}));
    TovoState lobby7;
    lobby7.lobby_view = 7;
    b = plr_tovo_boxes(lobby7);
    EXPECT_EQ(0, b.enabled[2]);
    EXPECT_EQ(0, b.enabled[4]);
    EXPECT_EQ(0, b.replace_enabled);
    TovoState away;
    away.lobby_view = 1;
    away.seat_player[2] = 40;
    b = plr_tovo_boxes(away);
    EXPECT_EQ(1, b.enabled[2]) << "away from a table the choices are the user's";
    EXPECT_EQ(0, b.cleared[2]);
}

} // namespace
