// Money bridge, window-free: the room codes, the room and money lists the
// server sends, what each money message asks of the lobby, the request
// bytes, the joinable counts, the list row's texts, the chat restriction at
// money tables, the dummy's shown cards and the notice line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_tables.h"

namespace {

enum { ME = 1, BOB = 2, ROBOT = 3, CAROL = 4, LAST = 8 };

void name(int player, const char *text)
{
    strncpy(g_srv_player_names[player], text, SRV_NAME_SIZE - 1);
    g_srv_player_names[player][SRV_NAME_SIZE - 1] = 0;
}

std::string bytes(const char *b, int length) { return length > 0 ? std::string(b, length) : ""; }

class MoneyBridge : public ::testing::Test {
protected:
    TableRecord table{};
    void SetUp() override
    {
        lobby_free_money_rooms();
        lobby_free_money_list();
        name(ME, "Me"), name(BOB, "Bob"), name(ROBOT, "~~Rone"), name(CAROL, "Carol");
        table = TableRecord{};
        table.host = BOB;
        table.type = 1;
        table.room = 89;
        g_lobby_money_access = 0;
        g_srv_initial_load = 0;
    }
    void TearDown() override
    {
        for (int p = 0; p <= LAST; p++)
            g_srv_player_table[p] = nullptr;
        g_lobby_tables_first = nullptr;
        g_net_own_player = 0;
        g_lobby_current_room = -1;
        g_lobby_money_access = 0;
        lobby_free_money_rooms();
        lobby_free_money_list();
    }
    void sit(int player, int seat)
    {
        table.seat[seat] = player;
        g_srv_player_table[player] = &table;
    }
    void room_89() { lobby_parse_money_rooms("89\x01Main\x01Play\x01" "E=5.00\x01\x02"); }
};

// Faults: a room range off by one at either end of either block.
TEST_F(MoneyBridge, RoomCodes)
{
    const struct { int code, money; } cases[] = {
        {88, 0}, {89, 1}, {99, 1}, {100, 0}, {219, 0}, {220, 1}, {235, 1}, {236, 0}, {-1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(c.money, lobby_is_money_room(c.code)) << c.code;
}

// Faults: the value taken with the '=' or as the kind; a field without '='
// losing its value; the last record without byte 2 dropped; the list
// replaced instead of appended; a long field overrunning its 100 bytes or
// throwing the record away; a record not ended by byte 2 kept.
TEST_F(MoneyBridge, RoomList)
{
    lobby_parse_money_rooms("89\x01Main\x01Play here\x01" "E=5.00\x01\x02" "220\x01Two\x01t\x01Xyz\x01");
    ASSERT_EQ(2, g_lobby_money_room_count);
    const MoneyRoom *a = lobby_find_money_room(89), *b = lobby_find_money_room(220);
    ASSERT_TRUE(a && b);
    EXPECT_STREQ("Main", a->name);
    EXPECT_STREQ("Play here", a->text);
    EXPECT_EQ('E', a->kind);
    EXPECT_STREQ("5.00", a->value);
    EXPECT_EQ('X', b->kind);
    EXPECT_STREQ("Xyz", b->value);
    EXPECT_EQ(a, g_lobby_money_rooms_first);
    EXPECT_EQ(b, g_lobby_money_rooms_last);
    EXPECT_EQ(a, b->prev);

    const std::string long_name(150, 'n');
    const std::string text = "90\x01" + long_name + "\x01t\x01" "E=123456789012345678901234\x01\x02" +
                             "91\x01short\x01record\x02" + "92\x01" "a\x01" "b\x01" "c\x01" "junk\x02" +
                             "93\x01Last\x01t\x01k\x01";
    lobby_parse_money_rooms(text.c_str());
    EXPECT_EQ(4, g_lobby_money_room_count); // appended: 89, 220, 90, 93
    const MoneyRoom *c = lobby_find_money_room(90);
    ASSERT_TRUE(c);
    EXPECT_EQ(std::string(99, 'n'), c->name);
    EXPECT_STREQ("1234567890123456789", c->value);
    EXPECT_EQ(nullptr, lobby_find_money_room(91));
    EXPECT_EQ(nullptr, lobby_find_money_room(92));
    ASSERT_TRUE(lobby_find_money_room(93));
    EXPECT_STREQ("k", lobby_find_money_room(93)->value);

    g_lobby_current_room = 220;
    lobby_select_money_room();
    EXPECT_EQ(b, g_lobby_money_current_room);
    g_lobby_money_pending_room = lobby_find_money_room(89);
    lobby_free_money_rooms();
    EXPECT_EQ(0, g_lobby_money_room_count);
    EXPECT_EQ(nullptr, g_lobby_money_current_room);
    EXPECT_EQ(nullptr, g_lobby_money_pending_room);
}

// Faults: a separator kept in a field; a field past 24 characters kept or
// spilling into the next; the old list kept; a last entry without its
// line feed lost.
TEST_F(MoneyBridge, MoneyList)
{
    lobby_parse_money_list("old\t1\t2\t3\n");
    lobby_parse_money_list("Bob\t+1.50\t3\t4\nAnn\t" "abcdefghijklmnopqrstuvwxyz0123\t7\t8");
    ASSERT_EQ(2, g_lobby_money_list_count);
    const MoneyListEntry *e = g_lobby_money_list_first;
    EXPECT_STREQ("Bob", e->text[0]);
    EXPECT_STREQ("+1.50", e->text[1]);
    EXPECT_STREQ("4", e->text[3]);
    e = e->next;
    ASSERT_TRUE(e);
    EXPECT_STREQ("Ann", e->text[0]);
    EXPECT_STREQ("abcdefghijklmnopqrstuvwx", e->text[1]);
    EXPECT_STREQ("7", e->text[2]);
    EXPECT_STREQ("8", e->text[3]);
    EXPECT_EQ(nullptr, e->next);
}

// Faults: a sub-code mapped to the wrong action; an answer closing a wait
// it does not belong to; a join answer 'Y' entering a room while the room
// list was asked for; the status index or text read from the wrong place
// or past 19 characters.
TEST_F(MoneyBridge, MessagePlans)
{
    struct Case {
        const char *name, *p;
        int wait;
        MoneyMessagePlan want;
    };
    auto plan = [](auto set) { MoneyMessagePlan p; set(p); return p; };
    const Case cases[] = {
        {"1 rooms", "\x01" "89", 0, plan([](MoneyMessagePlan &p) { p.sub = 1, p.parse_rooms = 1; })},
        {"2 on", "\x02y", 0, plan([](MoneyMessagePlan &p) { p.sub = 2, p.bridge_on = 1; })},
        {"2 off", "\x02N", 0, plan([](MoneyMessagePlan &p) { p.sub = 2, p.bridge_on = 0; })},
        {"3 Y while the list is asked for", "\x03\x01Y", MONEY_WAIT_OPEN,
         plan([](MoneyMessagePlan &p) { p.sub = 3, p.close_wait = 1, p.enter_rooms = 1, p.clear_pending = 1; })},
        {"3 y to a join", "\x03\x01y more", MONEY_WAIT_JOIN,
         plan([](MoneyMessagePlan &p) { p.sub = 3, p.close_wait = 1, p.enter_room = 1, p.clear_pending = 1; })},
        {"3 N to a join", "\x03\x01N sorry", MONEY_WAIT_JOIN,
         plan([](MoneyMessagePlan &p) { p.sub = 3, p.close_wait = 1, p.clear_pending = 1; })},
        {"3 Y, other wait", "\x03\x01Y", MONEY_WAIT_SEAT,
         plan([](MoneyMessagePlan &p) { p.sub = 3, p.enter_room = 1, p.clear_pending = 1; })},
        {"4 n to a start", "\x04\x01n", MONEY_WAIT_START,
         plan([](MoneyMessagePlan &p) { p.sub = 4, p.close_wait = 1; })},
        {"4 N, seat wait", "\x04\x01N", MONEY_WAIT_SEAT, plan([](MoneyMessagePlan &p) { p.sub = 4; })},
        {"4 Y to a start", "\x04\x01Y", MONEY_WAIT_START, plan([](MoneyMessagePlan &p) { p.sub = 4; })},
        {"5 idle", "\x05", 0, plan([](MoneyMessagePlan &p) { p.sub = 5, p.start_wait = 3; })},
        {"5 waiting", "\x05", 25, plan([](MoneyMessagePlan &p) { p.sub = 5; })},
        {"7 N to a seat", "\x07\x01N", MONEY_WAIT_SEAT,
         plan([](MoneyMessagePlan &p) { p.sub = 7, p.close_wait = 1; })},
        {"7 N, start wait", "\x07\x01N", MONEY_WAIT_START, plan([](MoneyMessagePlan &p) { p.sub = 7; })},
        {"9 access", "\x09", 0, plan([](MoneyMessagePlan &p) { p.sub = 9, p.grant_access = 1; })},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const MoneyMessagePlan g = lobby_money_plan(c.p, c.wait);
        EXPECT_EQ(c.want.sub, g.sub);
        EXPECT_EQ(c.want.parse_rooms, g.parse_rooms);
        EXPECT_EQ(c.want.bridge_on, g.bridge_on);
        EXPECT_EQ(c.want.close_wait, g.close_wait);
        EXPECT_EQ(c.want.enter_rooms, g.enter_rooms);
        EXPECT_EQ(c.want.enter_room, g.enter_room);
        EXPECT_EQ(c.want.clear_pending, g.clear_pending);
        EXPECT_EQ(c.want.start_wait, g.start_wait);
        EXPECT_EQ(c.want.grant_access, g.grant_access);
        EXPECT_EQ(-1, g.status_index);
        EXPECT_EQ(0, g.notice);
    }

    MoneyMessagePlan s = lobby_money_plan("\x06pX12\x01" "Balance 12.00 and a lot more", 0);
    EXPECT_EQ(1, s.status_index);
    EXPECT_STREQ("Balance 12.00 and a", s.text);
    s = lobby_money_plan("\x06QX1\x01" "Open", 0);
    EXPECT_EQ(0, s.status_index);
    EXPECT_STREQ("Open", s.text);
    s = lobby_money_plan("\x06P", 0); // cut short: nothing
    EXPECT_EQ(-1, s.status_index);
    s = lobby_money_plan("\x0a" "AX7\x01Stake 1.00", 0);
    EXPECT_EQ(1, s.set_table_text);
    EXPECT_EQ(-1, s.status_index);
    EXPECT_STREQ("Stake 1.00", s.text);
    s = lobby_money_plan("\x08Server is closing", 0);
    EXPECT_EQ(1, s.notice);
    EXPECT_STREQ("Server is closing", s.notice_text);
}

// Faults: the sub-code, the request number or the room in the wrong place
// or encoding; the three letters of a start in another order or mapped to
// other speeds; the host sent as his number instead of one less; a
// request that does not fit sent cut.
TEST_F(MoneyBridge, RequestBytes)
{
    char b[MONEY_REQUEST_SIZE];
    int n = lobby_money_join_bytes(b, sizeof b, 3, 89);
    EXPECT_EQ(std::string("\x0fz\x0f\x01" "3\x01" "89") + '\0', bytes(b, n));
    // MBOPTIONS: chat off, Fast clock, Slow robots.
    n = lobby_money_start_bytes(b, sizeof b, 0, 220, 0, 2, 0, "5.00");
    EXPECT_EQ(std::string("\x0fz\x0f\x02" "0\x01" "220\x01tp\x01n\x01" "f\x01s\x01" "5.00") + '\0',
              bytes(b, n));
    n = lobby_money_start_bytes(b, sizeof b, 12, 89, 1, 1, 2, "");
    EXPECT_EQ(std::string("\x0fz\x0f\x02" "12\x01" "89\x01tp\x01y\x01n\x01" "f\x01") + '\0',
              bytes(b, n));
    n = lobby_money_seat_bytes(b, sizeof b, 4, 99, "Bob", 300);
    EXPECT_EQ(std::string("\x0fz\x0f\x03" "4\x01" "99\x01" "Bob\x01" "299") + '\0', bytes(b, n));
    n = lobby_money_open_bytes(b, sizeof b, 7);
    EXPECT_EQ(std::string("\x0fz\x0f\x05" "7") + '\0', bytes(b, n));
    n = lobby_money_room_code_bytes(b, sizeof b, 0);
    EXPECT_EQ(std::string("\x0fz\x0f\x07" "0") + '\0', bytes(b, n));
    EXPECT_EQ(0, lobby_money_seat_bytes(b, 8, 4, 99, "Bob", 300));
    EXPECT_EQ('\0', b[7]);
}

// Faults: a robot counted as the second human; four reserved names not
// making the table full; two humans counted; counting while the login's
// data load runs; counts not cleared first.
TEST_F(MoneyBridge, JoinableCounts)
{
    room_89();
    MoneyRoom *room = lobby_find_money_room(89);
    g_lobby_tables_first = &table;
    sit(BOB, 1), sit(ROBOT, 3);
    lobby_count_money_tables();
    EXPECT_EQ(1, room->joinable_count);
    lobby_count_money_tables();
    EXPECT_EQ(1, room->joinable_count);

    for (int s = 1; s <= 4; s++)
        strcpy(table.reserved[s], "Zed");
    lobby_count_money_tables();
    EXPECT_EQ(0, room->joinable_count);

    table.reserved[4][0] = 0;
    sit(CAROL, 2);
    lobby_count_money_tables();
    EXPECT_EQ(0, room->joinable_count);

    table.seat[2] = 0;
    room->joinable_count = 7;
    g_srv_initial_load = 1;
    lobby_count_money_tables();
    EXPECT_EQ(7, room->joinable_count);
}

// Faults: with access 1 the columns not moving one to the right; the
// reservation that names the seated player shown as the second; a
// reservation on a seat someone sits in shown; a '~'-reservation shown;
// speeds read from the wrong option; a row drawn without a current room.
TEST_F(MoneyBridge, CellTexts)
{
    room_89();
    g_lobby_current_room = 89;
    sit(BOB, 1), sit(ROBOT, 3);
    strcpy(table.reserved[2], "BOB");   // names the seated player: skipped
    strcpy(table.reserved[3], "Sat");   // a seat someone sits in: skipped
    strcpy(table.reserved[4], "Carol");
    strcpy(table.description, "Fun ~y~S~N");
    struct Cell { int column; const char *text; int key, reserved; };
    auto check = [&](const Cell *cells, int n) {
        for (int i = 0; i < n; i++) {
            SCOPED_TRACE(cells[i].column);
            char out[64] = "x";
            int is_key = -1;
            EXPECT_EQ(cells[i].reserved, lobby_money_cell(cells[i].column, BOB, out, sizeof out, &is_key));
            EXPECT_STREQ(cells[i].text, out);
            EXPECT_EQ(cells[i].key, is_key);
        }
    };
    g_lobby_money_current_room = nullptr;
    char out[8] = "x";
    EXPECT_EQ(0, lobby_money_cell(0, BOB, out, sizeof out, nullptr));
    EXPECT_STREQ("x", out);

    lobby_select_money_room();
    const Cell no_access[] = {{0, "Bob", 0, 0}, {1, "5.00", 0, 0}, {2, "AP005", 1, 0},
                              {3, "AP006", 1, 0}, {4, "AP014", 1, 0}, {5, "", 0, 0}};
    check(no_access, 6);
    g_lobby_money_access = 1;
    const Cell access[] = {{0, "Bob", 0, 0}, {1, "Carol", 0, 1}, {2, "5.00", 0, 0},
                           {3, "AP005", 1, 0}, {4, "AP006", 1, 0}, {5, "AP014", 1, 0}};
    check(access, 6);

    // No human seated: the reservations take both player columns.
    table.seat[1] = 0, g_srv_player_table[BOB] = nullptr;
    g_srv_player_table[ROBOT] = &table;
    table.host = ROBOT;
    strcpy(table.description, "~n~x");
    char text[64];
    EXPECT_EQ(1, lobby_money_cell(0, ROBOT, text, sizeof text, nullptr));
    EXPECT_STREQ("BOB", text);
    EXPECT_EQ(1, lobby_money_cell(1, ROBOT, text, sizeof text, nullptr));
    EXPECT_STREQ("Carol", text);
    int is_key = 0;
    lobby_money_cell(5, ROBOT, text, sizeof text, &is_key);
    EXPECT_STREQ("AC209", text);
    lobby_money_cell(3, ROBOT, text, sizeof text, &is_key);
    EXPECT_STREQ("AP007", text);
}

// Faults: table mates hidden where the table allows chat; players at other
// tables or kibitzers hidden; the option letter compared in one case only.
TEST_F(MoneyBridge, ChatWithTableMates)
{
    g_net_own_player = ME;
    sit(ME, 1), sit(BOB, 3);
    g_srv_player_table[CAROL] = &table; // kibitzing
    const struct { const char *description; int player, visible; } cases[] = {
        {"~N~S~S", BOB, 0}, {"", BOB, 0},     {"~Y~S", BOB, 1},
        {"~y", BOB, 1},     {"~N", CAROL, 1}, {"~N", LAST, 1},
    };
    for (const auto &c : cases) {
        strcpy(table.description, c.description);
        EXPECT_EQ(c.visible, lobby_money_player_visible(c.player)) << c.description << " " << c.player;
    }
    table.room = 5;
    strcpy(table.description, "~N");
    EXPECT_EQ(1, lobby_money_player_visible(BOB));
}

// Faults: the cards taken after the wrong byte 1 or past the field;
// owned cards given away; a lower-case suit letter ignored; rank letters
// mapped off by one.
TEST_F(MoneyBridge, ShownCards)
{
    char cards[MONEY_SHOWN_CARDS_SIZE];
    EXPECT_EQ(0, lobby_money_shown_cards_text("a\x01" "b\x01" "SA", cards, sizeof cards));
    ASSERT_EQ(1, lobby_money_shown_cards_text("a\x01" "b\x01" "c\x01" "SAKQhT2", cards, sizeof cards));
    EXPECT_STREQ("SAKQhT2", cards);
    const std::string long_text = "1\x01" "2\x01" "3\x01" + std::string(80, 'S');
    lobby_money_shown_cards_text(long_text.c_str(), cards, sizeof cards);
    EXPECT_EQ(59u, strlen(cards));

    int owners[5][15] = {};
    owners[1][13] = 4; // the spade king is East's already
    EXPECT_EQ(4, lobby_money_apply_cards_text("SAKQhT2", 3, owners));
    EXPECT_EQ(3, owners[1][14]);
    EXPECT_EQ(4, owners[1][13]);
    EXPECT_EQ(3, owners[1][12]);
    EXPECT_EQ(3, owners[2][10]);
    EXPECT_EQ(3, owners[2][2]);
    EXPECT_EQ(0, owners[1][11]);
    EXPECT_EQ(0, lobby_money_apply_cards_text("SA", 5, owners));
}

// Faults: the line's bytes in another order; a long server text running
// past the chat text's end or the line's limit; a full chat text losing
// its NUL.
TEST_F(MoneyBridge, NoticeLine)
{
    char chat[200] = "old";
    ASSERT_GT(lobby_money_append_notice(chat, sizeof chat, "Money", "Closing soon"), 0u);
    EXPECT_EQ(std::string("old`^\x07^*BMoney:^*N`^\x0f Closing soon \x0d"), chat);

    std::string big(100000, 'a');
    const std::string longtext(2000, 'z');
    big[big.size() - 600] = 0; // 599 bytes free
    const size_t n = lobby_money_append_notice(&big[0], big.size(), "Money", longtext.c_str());
    EXPECT_EQ(5u + 486u + 16u, n); // label and text keep 491 characters
    EXPECT_EQ(std::string(486, 'z'), big.substr(big.size() - 600 + 19, 486));
    EXPECT_EQ(big.size() - 600 + n, strlen(big.c_str()));

    std::fill(big.begin(), big.end(), 'a');
    big[big.size() - 20] = 0; // 19 bytes free: the line does not fit
    EXPECT_EQ(0u, lobby_money_append_notice(&big[0], big.size(), "Money", "x"));
    EXPECT_EQ(big.size() - 20, strlen(big.c_str()));
}

} // namespace
