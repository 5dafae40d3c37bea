// The lobby's model under crafted lobby-table messages, byte for byte:
// creates, joins, leaves, the host handing his table over, a teaching table
// ending for everybody, a lecture's audience leaving, and the counters by
// room and kind. Messages go through the real reader and the real model;
// the steps that reach windows are recorded by the hooks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/srv_table_message.h"
#include "lobby/lobby_table_events.h"
#include "lobby/records/lobby_tables.h"
#include "tests/lobby_events/table_event_fixture.h"
#include "tourney/records/trn_records.h"

namespace {

// Every people counter the join and leave keep, in one comparable record.
struct People {
    std::vector<int> rooms;
    int rooms_total, service_clubs, other_clubs, noroom, bidding, broadcast;
    static People now()
    {
        People p;
        p.rooms.assign(g_lobby_room_people, g_lobby_room_people + LOBBY_ROOM_CODES);
        p.rooms_total = g_lobby_rooms_people_total;
        p.service_clubs = g_lobby_service_club_people;
        p.other_clubs = g_lobby_other_club_people;
        p.noroom = g_lobby_noroom_people;
        p.bidding = g_lobby_bidding_people;
        p.broadcast = g_lobby_broadcast_room_people;
        return p;
    }
    bool operator==(const People &o) const
    {
        return rooms == o.rooms && rooms_total == o.rooms_total &&
               service_clubs == o.service_clubs && other_clubs == o.other_clubs &&
               noroom == o.noroom && bidding == o.bidding && broadcast == o.broadcast;
    }
};

class TableEvents : public TableEventFixture {};

TEST_F(TableEvents, JoinCountsOneUserAndLeaveTakesHimAway)
{
    // Catches: a joiner counted in the wrong counter (or not at all), chat
    // rooms counted in the rooms, a club counted on the wrong side of the
    // service prefix, the table's people or the joiner's table pointer not
    // kept, and a leave that does not bring every counter back.
    const int host = 10, guest = 11;
    const struct {
        const char *what;
        int type, room_byte;
        int People::*counter; // the total that rises; null: only per-room
        int room;             // the per-room entry that rises, -1 none
    } cases[] = {
        {"plain room 5", 7, 7, &People::rooms_total, 5},
        {"room 0", 1, 2, &People::rooms_total, 0},
        {"room 87 (88 arrives as money room 89)", 1, 89, &People::rooms_total, 87},
        {"service club 100", 7, 102, &People::service_clubs, 100},
        {"member club 101", 7, 103, &People::other_clubs, 101},
        {"no room", 2, 1, &People::noroom, -1},
        {"broadcast room", 5, 212, &People::broadcast, -1},
        {"partnership bidding, no room", 100, 1, &People::bidding, -1},
        {"chat room: no room counter", 98, 1, nullptr, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        g_service_clubs = {0}; // club index 0 has the service prefix
        name(host, "Hannah");
        name(guest, "Gus");
        send(msg_create(host, c.type, c.room_byte, 3));
        TableRecord *table = g_srv_player_table[host];
        ASSERT_NE(table, nullptr);
        const People before = People::now();
        send(msg_join(host, guest));
        EXPECT_EQ(g_srv_player_table[guest], table);
        EXPECT_EQ(table->people, 2);
        People expected = before;
        if (c.counter)
            expected.*c.counter += 1;
        if (c.room >= 0)
            expected.rooms[(size_t)c.room] += 1;
        EXPECT_TRUE(People::now() == expected);
        send(msg_leave(host, guest));
        EXPECT_EQ(g_srv_player_table[guest], nullptr);
        EXPECT_EQ(table->people, 1);
        EXPECT_TRUE(People::now() == before);
    }
}

TEST_F(TableEvents, HostHandsTheTableOver)
{
    // Catches: the record not re-keyed to the new host (the old host's
    // entry kept, the new one's lost), the people count or counters wrong
    // after the host left, no re-sort request for the changed host name,
    // the last-joined host left at the old host, no host-change log line.
    const int host = 20, a = 21, b = 22;
    name(host, "Zed");
    name(a, "Amy");
    name(b, "Bob");
    g_net_own_player = 99;
    send(msg_create(host, 7, 7));
    TableRecord *table = g_srv_player_table[host];
    const People empty = People::now();
    send(msg_join(host, a));
    send(msg_join(host, b));
    g_net_join_host = host;
    const int resort = send(msg_leave(host, host, a));
    EXPECT_EQ(resort, 1);
    EXPECT_EQ(table->host, a);
    EXPECT_EQ(g_srv_player_table[a], table);
    EXPECT_EQ(g_srv_player_table[b], table);
    EXPECT_EQ(g_srv_player_table[host], nullptr);
    EXPECT_EQ(table->people, 2);
    EXPECT_EQ(g_net_join_host, a);
    EXPECT_TRUE(logged("Table host change old=Zed (20) new=Amy (21)"));
    // Two users left at the table: the host is counted by the table list,
    // the other one as a joiner; his leave brings the counters back.
    send(msg_leave(a, b));
    EXPECT_TRUE(People::now() == empty);
    EXPECT_EQ(table->people, 1);
    EXPECT_EQ(events("became_host"), 0);
}

TEST_F(TableEvents, UserBecomesHostOnlyWhenNamed)
{
    // Catches: the user told he hosts the table when another user took it
    // over, or not told when the leave names him.
    const int host = 30, other = 31;
    g_net_own_player = 32;
    name(host, "Hal");
    name(other, "Olga");
    name(32, "Me");
    send(msg_create(host, 7, 7));
    send(msg_join(host, other));
    send(msg_join(host, 32));
    send(msg_leave(host, host, other));
    EXPECT_EQ(events("became_host"), 0);
    EXPECT_EQ(events("own_table_host_changed"), 1); // the caption names the new host
    send(msg_leave(other, other, 32));
    EXPECT_EQ(events("became_host"), 1);
    EXPECT_TRUE(recorded("became_host old=31"));
}

TEST_F(TableEvents, TeachingHostLeavingEndsTheTableForEverybody)
{
    // Catches: users other than the host keeping a pointer to the freed
    // table (also users the lobby's list does not hold), the counters not
    // brought back, the table not removed, the user's teaching-table end
    // not run or run for a table he was not at.
    const int host = 40, a = 41, b = 42, unlisted = 43;
    g_net_own_player = a;
    name(host, "Tess");
    name(a, "Me");
    name(b, "Ben");
    const People before = People::now();
    const int tables = g_lobby_table_count;
    send(msg_create(host, 4, 7));
    send(msg_join(host, a));
    send(msg_join(host, b));
    send(msg_join(host, unlisted));
    send(msg_leave(host, host));
    for (int p : {host, a, b, unlisted})
        EXPECT_EQ(g_srv_player_table[p], nullptr) << p;
    EXPECT_TRUE(People::now() == before);
    EXPECT_EQ(g_lobby_table_count, tables);
    EXPECT_EQ(g_lobby_table_order.size(), 0u);
    EXPECT_EQ(events("teaching_table_ended"), 1);
    EXPECT_EQ(events("table_gone"), 1);
    EXPECT_EQ(events("own_teaching_table_closed"), 0); // the user was no host
    // A teaching table the user was not at ends without his own end run.
    send(msg_create(44, 4, 7));
    send(msg_join(44, b));
    send(msg_leave(44, 44));
    EXPECT_EQ(events("teaching_table_ended"), 1);
    EXPECT_EQ(g_srv_player_table[b], nullptr);
}

TEST_F(TableEvents, CloseTakesEveryGuestOff)
{
    // Catches: guests of a closed table keeping a pointer to the freed
    // record, and their counts left in the counters.
    const int host = 50, guest = 51;
    const People before = People::now();
    send(msg_create(host, 7, 7));
    send(msg_join(host, guest));
    send(msg_close(host));
    EXPECT_EQ(g_srv_player_table[guest], nullptr);
    EXPECT_EQ(g_srv_player_table[host], nullptr);
    EXPECT_TRUE(People::now() == before);
    EXPECT_EQ(g_lobby_table_count, 0);
}

TEST_F(TableEvents, LectureAudienceLeavesWithoutATable)
{
    // Catches: a leave for a host without a record dropped before the
    // lecture cases, the lecture flag kept, the user's own case and another
    // member's case mixed up.
    g_net_own_player = 60;
    g_srv_player_in_lecture[60] = 1;
    g_srv_player_in_lecture[61] = 1;
    send(msg_leave(70, 61));
    EXPECT_EQ(g_srv_player_in_lecture[61], 0);
    EXPECT_EQ(events("lecture_member_left"), 1);
    EXPECT_EQ(events("own_lecture_left"), 0);
    send(msg_leave(70, 60));
    EXPECT_EQ(g_srv_player_in_lecture[60], 0);
    EXPECT_EQ(events("own_lecture_left"), 1);
    EXPECT_EQ(events("leaver_permission"), 2); // after every leave
}

TEST_F(TableEvents, LogLinesAndEarlyEnds)
{
    // Catches: a wrong log text or prefix, a join or close for a host
    // without a record changing anything, the "Lecture " prefix missing for
    // the user's own leave.
    g_net_own_player = 81;
    name(80, "Hugo");
    name(81, "Me");
    const struct {
        const char *what;
        std::vector<unsigned char> message;
        const char *line;
    } cases[] = {
        {"join without record", msg_join(80, 81), "ERROR! Table join host=Hugo (80) who=Me (81)"},
        {"close without record", msg_close(80), "ERROR! Table close host=Hugo (80)"},
        {"create", msg_create(80, 3, 7), "Table create host=Hugo (80) type=3"},
        {"join", msg_join(80, 81), "Table join host=Hugo (80) who=Me (81)"},
        {"join of a nameless user", msg_join(80, 82), "ERROR! Table join host=Hugo (80) who= (82)"},
        {"the user's own leave", msg_leave(80, 81), "Lecture Table leave host=Hugo (80) who=Me (81)"},
        {"close", msg_close(80), "Table close host=Hugo (80)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int people = g_lobby_rooms_people_total;
        const size_t tables = g_lobby_table_order.size();
        g_log.clear();
        send(c.message);
        ASSERT_FALSE(g_log.empty());
        EXPECT_EQ(g_log.front(), c.line);
        if (strncmp(c.line, "ERROR!", 6) == 0 && std::string(c.what).find("without") != std::string::npos) {
            EXPECT_EQ(g_lobby_rooms_people_total, people);
            EXPECT_EQ(g_lobby_table_order.size(), tables);
        }
    }
}

TEST_F(TableEvents, InconsistentMessagesChangeNothing)
{
    // Catches: a second join counting the same user twice, a join moving a
    // user who sits at another table (his first table keeping a stale
    // count), a leave from a table the user is not at, a host handing over
    // to a user who is not at his table (two records keyed by one host).
    const int h1 = 90, h2 = 91, u = 92, stranger = 93;
    send(msg_create(h1, 7, 7));
    send(msg_create(h2, 7, 7));
    send(msg_join(h1, u));
    const People after_join = People::now();
    TableRecord *t1 = g_srv_player_table[h1];
    send(msg_join(h1, u));
    send(msg_join(h2, u));
    send(msg_leave(h2, u));
    send(msg_leave(h1, h1, stranger));
    send(msg_leave(h1, h1, h2));
    EXPECT_TRUE(People::now() == after_join);
    EXPECT_EQ(t1->people, 2);
    EXPECT_EQ(t1->host, h1);
    EXPECT_EQ(g_srv_player_table[u], t1);
    EXPECT_EQ(g_srv_player_table[h1], t1);
    EXPECT_EQ(g_srv_player_table[h2]->host, h2);
}

TEST_F(TableEvents, HostJoiningHisOwnTableIsCountedOnce)
{
    // Catches: the join that follows the user's own create counting him a
    // second time (a table of one showing two people, the counters one
    // too high after it closes), and the own join's set-up not run for it.
    g_net_own_player = 100;
    const People before = People::now();
    send(msg_create(100, 7, 7));
    send(msg_join(100, 100));
    EXPECT_EQ(g_srv_player_table[100]->people, 1);
    EXPECT_EQ(events("own_table_created"), 1);
    EXPECT_EQ(events("own_join"), 1);
    send(msg_close(100));
    EXPECT_TRUE(People::now() == before);
    EXPECT_EQ(events("own_left close=1"), 1);
}

TEST_F(TableEvents, SeatOfTheLeaverIsFreed)
{
    // Catches: the leaver's seat left taken in the record (free seats
    // wrong, the lobby showing him seated), the user's table not told of
    // the freed seat, no re-sort request with the free-seat order on.
    g_net_own_player = 110;
    send(msg_create(110, 7, 7));
    send(msg_join(110, 111));
    TableRecord *table = g_srv_player_table[110];
    table->seat[3] = 111;
    lobby_count_free_seats(table);
    ASSERT_EQ(table->free_seats, 3);
    g_lobby_sort_by_free_seats = 1;
    EXPECT_EQ(send(msg_leave(110, 111)), 1);
    EXPECT_EQ(table->seat[3], 0);
    EXPECT_EQ(table->free_seats, 4);
    EXPECT_TRUE(recorded("own_seat_left seat=3 user=111"));
}

TEST_F(TableEvents, ShownTableCountSurvivesJoinAndLeave)
{
    // Catches: a shown table taken out of the shown count and not counted
    // again (the lobby's list losing a table at each join), a table of
    // another room counted, the lobby rebuild asked for when nothing
    // changed.
    g_lobby_view = 1;
    g_lobby_current_room = 5;
    send(msg_create(120, 7, 7)); // room 5
    send(msg_create(121, 7, 8)); // room 6
    const int shown = g_lobby_shown_table_count;
    send(msg_join(120, 122));
    send(msg_join(121, 123));
    send(msg_leave(120, 122));
    EXPECT_EQ(g_lobby_shown_table_count, shown);
    EXPECT_EQ(events("shown_tables_changed"), 0);
    EXPECT_EQ(lobby_table_is_shown(g_srv_player_table[120]), 1);
    EXPECT_EQ(lobby_table_is_shown(g_srv_player_table[121]), 0);
}

std::vector<std::string> g_page_counts;

void record_page_count(TourneyRecord *tourney, const char *change)
{
    g_page_counts.push_back(std::to_string(tourney->id) + change);
}

TEST_F(TableEvents, TournamentTablesCountTheirPlayers)
{
    // Catches: a joiner at a tournament table not counted for the
    // tournament, counted in the other total (team match against pairs),
    // the pairs page counts not told ("p+" / "p-"), and a leave that does
    // not bring them back.
    const struct {
        const char *what;
        int kind;
        int *total;
        std::vector<std::string> pages;
    } cases[] = {
        {"pairs", 1, &g_lobby_pairs_people, {"4711p+", "4711p-"}},
        {"team match", 2, &g_lobby_team_match_people, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        g_page_counts.clear();
        g_lobby_table_effects.page_item_counts = record_page_count;
        TourneyRecord tourney = {};
        tourney.id = 4711;
        tourney.kind = c.kind;
        g_trn_first = g_trn_last = &tourney;
        send(msg_create(130, 7, 7, 0, "4711"));
        ASSERT_NE(g_srv_player_table[130], nullptr);
        EXPECT_EQ(g_srv_player_table[130]->room, 211);
        g_page_counts.clear();
        send(msg_join(130, 131));
        EXPECT_EQ(tourney.server_count, 1);
        EXPECT_EQ(*c.total, 1);
        EXPECT_EQ(g_lobby_rooms_people_total, 0);
        send(msg_leave(130, 131));
        EXPECT_EQ(tourney.server_count, 0);
        EXPECT_EQ(*c.total, 0);
        EXPECT_EQ(g_page_counts, c.pages);
        reset();
        g_trn_first = g_trn_last = nullptr;
    }
}

} // namespace
