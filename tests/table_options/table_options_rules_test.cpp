// The table options without windows: the values the dialogs store and the
// messages after OK, byte for byte against the message layouts of the
// create, options, description, robot, fetch and entry-fee requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/setup_options_rules.h"
#include "core/net_table_senders.h"

namespace {

std::string b(std::vector<int> list)
{
    std::string s;
    for (int v : list)
        s.push_back((char)(unsigned char)v);
    return s;
}

const char kNames[5][11] = {"", "ann", "", "bob", ""};

SetupSendFacts new_room_table()
{
    SetupSendFacts f;
    f.dialog = SETUP_DIALOG_TABLE;
    f.new_table = 1;
    f.own_room = 3;
    f.own_player = 300; // 299 = 1 * 253 + 46: the one-based field 2, 47
    f.type = 1;
    f.allow_kibitzers = 1;
    f.names = kNames;
    f.description = "friendly";
    return f;
}

// Catches: a trimmed name that keeps a blank (the server would reserve
// " ann" for nobody), a long name not cut to 10, the minimum points not
// limited to 0..40 (55 and -3 from the edge cases), a long digit run
// overflowing.
TEST(TableOptionsRules, StoredValuesAreTrimmedAndLimited)
{
    const struct {
        const char *typed, *stored;
    } names[] = {{"  ann  ", "ann"}, {"\tbob", "bob"}, {"", ""}, {"   ", ""},
                 {"abcdefghijklmn", "abcdefghij"}, {"abcdefghi  x", "abcdefghi"}};
    for (const auto &n : names)
        EXPECT_EQ(n.stored, setup_trim_name(n.typed)) << "'" << n.typed << "'";
    const struct {
        const char *typed;
        int stored;
    } points[] = {{"55", 40}, {"-3", 0}, {"40", 40}, {"0", 0}, {"17", 17}, {"", 0},
                  {"x", 0},   {"99999999999", 40}, {" 12", 12}};
    for (const auto &p : points)
        EXPECT_EQ(p.stored, setup_clamp_min_points(p.typed)) << "'" << p.typed << "'";
}

// Catches: the radios read in another order, lesson deals not turned into
// type 5 with 1000 + the set, the later types not moved down by one, a
// list without a selection giving a negative (or 999) source.
TEST(TableOptionsRules, TypeAndSourceFromTheRadios)
{
    const struct {
        int radio, match, lesson;
        int type, source;
    } cases[] = {
        {1, 4, 4, 1, 77},  {2, 4, 4, 2, 77},    {4, 4, 4, 4, 77},   {5, 4, 0, 5, 4},
        {5, -1, 0, 5, 0},  {6, 4, 2, 5, 1002},  {6, 0, -1, 5, 1000}, {7, 0, 0, 6, 77},
        {8, 0, 0, 7, 77},  {9, 0, 0, 8, 77},    {10, 0, 0, 9, 77},  {0, 0, 0, 3, 77},
    };
    for (const auto &c : cases) {
        const SetupTypeChoice got = setup_type_from_radio(c.radio, c.match, c.lesson, 3, 77);
        EXPECT_EQ(c.type, got.type) << c.radio;
        EXPECT_EQ(c.source, got.source) << c.radio;
    }
}

// Catches: a wrong create code or room byte, the kibitzing and permission
// bytes mixed up (kibitzers without chat and only the players' permission
// must give 2 and 11), the names out of seat order, the description's
// player field in the plain reading instead of the one-based one, a
// message sent for a table that is not new.
TEST(TableOptionsRules, NewRoomTableSendsCreateOptionsAndDescription)
{
    SetupSendFacts f = new_room_table();
    f.perm_players = 1;
    const std::vector<std::string> want = {
        b({9, 1, 1, 5}),
        b({16, 2, 1, 2, 11}) + "ann,,bob,",
        b({15, 45, 2, 47}) + "friendly",
    };
    EXPECT_EQ(want, setup_messages_after_ok(f));
    f.new_table = 0;
    f.own_room = -1;
    EXPECT_EQ(std::vector<std::string>(want.begin() + 1, want.end()), setup_messages_after_ok(f));
    SetupSendFacts main_room = new_room_table();
    main_room.own_room = -1;
    EXPECT_EQ(b({9, 1, 1, 1}), setup_messages_after_ok(main_room)[0]);
}

// Catches: the prepared lesson deals of the third set not sent as type byte
// 6 and entry 1002 (11, 11, 3, 1), a fetch sent again for the source the
// table already has, robots asked for a prepared-deal table.
TEST(TableOptionsRules, LessonDealsFetchTheirSet)
{
    SetupSendFacts f = new_room_table();
    f.allow_kibitzers = 0;
    f.robots_allowed = 1;
    f.robot_seats[2] = 1;
    const SetupTypeChoice choice = setup_type_from_radio(6, 0, 2, 1, -1);
    f.type = choice.type;
    f.deal_source = choice.source;
    const std::vector<std::string> sent = setup_messages_after_ok(f);
    ASSERT_EQ(4u, sent.size());
    EXPECT_EQ(b({16, 6, 1, 1, 1}) + "ann,,bob,", sent[1]);
    EXPECT_EQ(b({11, 11, 3, 1}), sent[3]);
    f.remembered_source = 1002;
    EXPECT_EQ(3u, setup_messages_after_ok(f).size());
}

// Catches: a fourth robot at a new duplicate table for a user who is not
// staff, the rule applied to staff or to other table types, robots asked
// for while the server does not allow them or for a table already open.
TEST(TableOptionsRules, AtMostThreeRobotsAtANewDuplicateTable)
{
    const struct {
        int type, staff, robots_allowed, new_table;
        std::vector<int> seats;
    } cases[] = {
        {7, 0, 1, 1, {1, 2, 3}}, {8, 0, 1, 1, {1, 2, 3}},    {7, 1, 1, 1, {1, 2, 3, 4}},
        {1, 0, 1, 1, {1, 2, 3, 4}}, {7, 0, 0, 1, {}},         {7, 0, 1, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type * 100 + c.staff * 10 + c.robots_allowed);
        SetupSendFacts f = new_room_table();
        f.type = c.type;
        f.staff = c.staff;
        f.robots_allowed = c.robots_allowed;
        f.new_table = c.new_table;
        for (int seat = 1; seat <= 4; seat++)
            f.robot_seats[seat] = 1;
        std::vector<int> asked;
        for (const std::string &m : setup_messages_after_ok(f))
            if (m.size() == 5 && m.compare(0, 4, b({15, 122, 12, 1})) == 0)
                asked.push_back(m[4]);
        EXPECT_EQ(c.seats, asked);
        EXPECT_EQ(c.seats.size() == 4 || !c.robots_allowed || !c.new_table ? 1 : 0,
                  f.robot_seats[4]);
    }
}

// Catches: the chat room's subject and players not split by 31 (or a 31
// typed into the subject ending it early), the permission byte not x 10,
// a description sent for a chat room, the create code of a chat room.
TEST(TableOptionsRules, ChatRoomOptions)
{
    SetupSendFacts f;
    f.dialog = SETUP_DIALOG_CHAT;
    f.new_table = 1;
    f.invisible = 1;
    f.perm_players = 1;
    const std::string subject = "sys\x1ftems";
    f.subject = subject.c_str();
    f.invited = "ann,bob";
    const std::vector<std::string> want = {b({9, 1, 98}),
                                           b({16, 99, 2, 11}) + "sys tems" + b({31}) + "ann,bob"};
    EXPECT_EQ(want, setup_messages_after_ok(f));
}

// Catches: the partnership-bidding bytes out of order, Switcheroo not
// added as 10, a constraint text sent for a seat that uses a list entry,
// the user-defined marker able to reach a byte of 255 (or 0) with a long
// "constraints.txt"; a choice outside the byte range wrapping instead of
// being refused.
TEST(TableOptionsRules, BiddingTableOptionsAndTheChoiceCap)
{
    SetupSendFacts f;
    f.dialog = SETUP_DIALOG_BIDDING;
    f.new_table = 1;
    f.type = 100;
    f.allow_kibitzers = 1;
    f.kibitzer_chat = 1;
    f.perm_kibitzers = 1;
    f.deal_mode = 2;
    f.switcheroo = 1;
    f.marker = setup_user_defined_marker(500);
    f.north_choice = 4;
    f.south_choice = f.marker;
    f.min_points = 22;
    f.dealer = 3;
    f.names = kNames;
    f.south_text = "(0-13,0-13,0-13,0-13,12-37)";
    f.north_text = "(never sent)";
    std::vector<std::string> want = {
        b({9, 1, 100}),
        b({16, 101, 1, 3, 2, 13, 5, f.marker + 1, 23, 4}) + "ann,bob,(0-13,0-13,0-13,0-13,12-37)|"};
    EXPECT_EQ(want, setup_messages_after_ok(f));
    EXPECT_EQ(SETUP_CONSTRAINT_CHOICES, setup_constraint_entries(500));
    EXPECT_EQ(254, setup_user_defined_marker(500) + 1);
    EXPECT_EQ(11, setup_user_defined_marker(10));
    EXPECT_EQ(1, setup_user_defined_marker(0));
    // A choice past the byte's range drops the message rather than wrap.
    f.north_choice = 254;
    EXPECT_EQ(1u, setup_messages_after_ok(f).size());
    for (int choice = 0; choice < SETUP_CONSTRAINT_CHOICES; choice++) {
        f.north_choice = choice;
        const std::vector<std::string> sent = setup_messages_after_ok(f);
        ASSERT_EQ(2u, sent.size());
        EXPECT_EQ(std::string::npos, sent[1].find('\0'));
    }
}

// Catches: a fee sent while the user is at a table (the fee dialog sends
// it itself there), the fee's fields not TAB-separated, remove-player and
// broadcast reset bytes wrong, a board index past the 64 slots wrapping.
TEST(TableOptionsRules, OtherRequestsByteExact)
{
    SetupSendFacts f = new_room_table();
    f.entry_fee = 150;
    f.fee_first = "EV1";
    f.fee_second = "ORG";
    EXPECT_EQ(b({15, 'y', 7}) + "150\tEV1\tORG", setup_messages_after_ok(f).back());
    f.at_table = 1;
    EXPECT_EQ(3u, setup_messages_after_ok(f).size());
    EXPECT_EQ(b({27, 2, 48}), net_msg_host_player_action(300));
    EXPECT_EQ(b({15, 40, 2, 64}), net_msg_board_result_cleared(1, 63));
    EXPECT_EQ(b({15, 44, 1, 1}), net_msg_broadcast_lin_cleared(0, 0));
    EXPECT_EQ("", net_msg_board_result_cleared(0, 64));
    EXPECT_EQ("", net_msg_broadcast_lin_cleared(2, 0));
    // A description longer than the 494 characters kept.
    const std::string longer(600, 'd');
    EXPECT_EQ(4u + 494u, net_msg_table_description(7, longer.c_str()).size());
}

} // namespace
