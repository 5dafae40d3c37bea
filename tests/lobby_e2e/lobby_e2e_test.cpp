// The lobby end to end in one process: the scripted server plays the
// generated scenario (1,000 players and 200 tables during the login, then a
// table closed, one handed to a new host, users coming and going, a teaching
// table ended) over a real connection to the real main window, whose receive
// notification runs the real dispatcher. The expected state comes from the
// generator's own model of the lobby's rules, not from the client's code.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "app/app_tables.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/table/table_fixture.h"

namespace {

std::string read_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the generator's model says the client holds after the scenario.
struct Expected {
    struct Table {
        int host, type, room, tourney, channel, people;
    };
    std::vector<Table> tables;
    std::map<int, int> at;        // player -> host of his table
    std::vector<int> free;        // players with no table
    std::vector<int> order;       // hosts in display order
    std::map<std::string, int> count;
    struct Room {
        int room, tables, people;
    };
    std::vector<Room> rooms;
    int closed = 0, old_host = 0, new_host = 0, ended = 0, players = 0;

    static Expected read(const std::string &path)
    {
        Expected e;
        std::istringstream in(read_text(path));
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream f(line);
            std::string what;
            f >> what;
            if (what == "table") {
                Table t;
                f >> t.host >> t.type >> t.room >> t.tourney >> t.channel >> t.people;
                e.tables.push_back(t);
            } else if (what == "at") {
                int p, h;
                f >> p >> h;
                e.at[p] = h;
            } else if (what == "free") {
                int p;
                f >> p;
                e.free.push_back(p);
            } else if (what == "order") {
                for (int h; f >> h;)
                    e.order.push_back(h);
            } else if (what == "count") {
                std::string name;
                int v;
                f >> name >> v;
                e.count[name] = v;
            } else if (what == "room") {
                Room r;
                f >> r.room >> r.tables >> r.people;
                e.rooms.push_back(r);
            } else if (what == "closed") {
                f >> e.closed;
            } else if (what == "handed") {
                f >> e.old_host >> e.new_host;
            } else if (what == "ended") {
                f >> e.ended;
            } else if (what == "players") {
                f >> e.players;
            }
        }
        return e;
    }
};

class LobbyEndToEnd : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_stage("lobby", "lobby.checked", "pw");
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.c_str());
        g_lobby_sort_by_free_seats = 1;
        // A clock far from the last re-sort: the first request is due.
        g_fake.clock_ms = 1000000;
        g_tbl_resort_time = 0;
        g_tbl_resort_pending = 0;
        start_adapter();
    }
    void TearDown() override { close_stage(); }
    // The generated scenario between the connection and the hold.
    std::string scenario(int port, const std::string &after) const
    {
        return "listen " + std::to_string(port) + "\naccept\n" +
               read_text(LOBBY_SCENARIO ".load") +
               "expect 0f7a0800 20000\nexpect 190100 20000\n" +
               read_text(LOBBY_SCENARIO ".session") + after + hold_then_close(20000, 60000);
    }
};

} // namespace

namespace {

// The lobby counters by the names the generator uses.
int *counter(const std::string &name)
{
    static const std::map<std::string, int *> counters = {
        {"tables", &g_lobby_table_count},
        {"chat_rooms", &g_lobby_chat_room_count},
        {"bidding_tables", &g_lobby_bidding_table_count},
        {"bidding_tables_lobby", &g_lobby_bidding_tables},
        {"bidding_people", &g_lobby_bidding_people},
        {"rooms_tables_total", &g_lobby_rooms_tables_total},
        {"rooms_people_total", &g_lobby_rooms_people_total},
        {"noroom_tables", &g_lobby_noroom_tables},
        {"noroom_people", &g_lobby_noroom_people},
        {"member_club_tables", &g_lobby_other_club_tables},
        {"member_club_people", &g_lobby_other_club_people},
        {"broadcast_room_people", &g_lobby_broadcast_room_people},
        {"broadcast_shown", &g_lobby_broadcast_table_count},
    };
    auto it = counters.find(name);
    return it == counters.end() ? nullptr : it->second;
}

} // namespace

// The whole scenario, then the model read back through the player tables,
// the records, the predicates and the counters.
// Catches: a table message mis-decoded on the wire (host or user numbers
// off by one or wrong past 253, room bytes, money rooms one below their
// code, a channel read from a 6-byte create, a tournament id not parsed or
// read past its NUL), a join or leave not moving the user's table pointer
// or the people counts, a closed or ended table left in the list, the
// order or a user's pointer, a hand-over that keeps the old host or does
// not re-sort, a broadcast table of an invisibly logged-in host counted
// for a non-staff user, counters that drift over hundreds of messages, the
// order's length invariant, records unreachable from their host.
TEST_F(LobbyEndToEnd, ServerAnnouncesPlayersAndTablesAndTheModelHoldsThem)
{
    const Expected e = Expected::read(LOBBY_SCENARIO ".expect");
    ASSERT_EQ(1000, e.players);
    ASSERT_GE(e.tables.size(), 190u);
    int port = free_loopback_port();
    WireServer server("lobby_main");
    ASSERT_TRUE(server.start(scenario(port, "send 0f70024100\n"), 120));
    connect(port);
    ASSERT_TRUE(until_ping_answered(server, 60000));
    ASSERT_TRUE(pump_until([] { return g_srv_initial_load == 0 && g_net_wait_kind == 0; }, 10000));

    EXPECT_EQ(1001, g_srv_sorted_player_count) << "the user and 1,000 players";
    EXPECT_EQ(1001, g_srv_user_count);

    // Every live table through its host, with the values of its create.
    for (const auto &t : e.tables) {
        SCOPED_TRACE("host " + std::to_string(t.host));
        const TableRecord *r = g_srv_player_table[t.host];
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(t.host, lobby_table_host(r));
        EXPECT_EQ(t.type, r->type);
        EXPECT_EQ(t.room, r->room);
        EXPECT_EQ(t.tourney, r->tourney_id);
        EXPECT_EQ(t.channel, r->channel);
        EXPECT_EQ(t.people, r->people);
        EXPECT_EQ(t.type > 97 ? 5 : 4, r->free_seats) << "nobody sits, nothing is reserved";
    }
    // Every player at a table points at his host's record; the predicate of
    // pairs tables agrees; the players of removed tables point nowhere.
    std::map<int, int> type_of;
    for (const auto &t : e.tables)
        type_of[t.host] = t.type;
    for (const auto &a : e.at) {
        SCOPED_TRACE("player " + std::to_string(a.first));
        ASSERT_NE(nullptr, g_srv_player_table[a.first]);
        EXPECT_EQ(a.second, lobby_table_host(g_srv_player_table[a.first]));
        const int type = type_of[a.second];
        EXPECT_EQ(type == 7 || type == 8 ? 1 : 0, lobby_user_at_duplicate_table(a.first));
    }
    for (int p : e.free) {
        EXPECT_EQ(nullptr, g_srv_player_table[p]) << "player " << p;
        EXPECT_EQ(0, lobby_user_at_duplicate_table(p)) << "player " << p;
    }
    EXPECT_EQ(nullptr, g_srv_player_table[e.closed]);
    EXPECT_EQ(nullptr, g_srv_player_table[e.ended]);
    EXPECT_EQ(nullptr, g_srv_player_table[e.old_host]);
    ASSERT_NE(nullptr, g_srv_player_table[e.new_host]);
    EXPECT_EQ(e.new_host, g_srv_player_table[e.new_host]->host) << "the table was handed over";

    // The display order: its length invariant, then host by host.
    ASSERT_EQ((size_t)(g_lobby_table_count + g_lobby_bidding_table_count + g_lobby_chat_room_count),
              g_lobby_table_order.size());
    std::vector<int> order;
    for (const TableRecord *r : g_lobby_table_order)
        order.push_back(r ? r->host : 0);
    EXPECT_EQ(e.order, order) << "free seats first, then host names on upper-cased copies";
    // The list holds the same records, each reachable from its host.
    size_t listed = 0;
    for (const TableRecord *r = g_lobby_tables_first; r && listed <= e.tables.size(); r = r->next) {
        listed++;
        EXPECT_EQ(r, g_srv_player_table[r->host]) << "host " << r->host;
    }
    EXPECT_EQ(e.tables.size(), listed);

    for (const auto &c : e.count) {
        int *v = counter(c.first);
        ASSERT_NE(nullptr, v) << c.first;
        EXPECT_EQ(c.second, *v) << c.first;
    }
    int room_tables[LOBBY_ROOM_CODES] = {}, room_people[LOBBY_ROOM_CODES] = {};
    for (const auto &r : e.rooms) {
        room_tables[r.room] = r.tables;
        room_people[r.room] = r.people;
    }
    for (int room = 0; room < LOBBY_ROOM_CODES; room++) {
        EXPECT_EQ(room_tables[room], g_lobby_room_tables[room]) << "tables in room " << room;
        EXPECT_EQ(room_people[room], g_lobby_room_people[room]) << "people in room " << room;
    }
    EXPECT_TRUE(g_fake.boxes.empty()) << "no box: " << (g_fake.boxes.empty() ? "" : g_fake.boxes[0].text);
    EXPECT_EQ("ok", release(server));
}

namespace {

// A create of an ordinary table (type 1) in room 0, of 7 bytes.
std::string create(int host)
{
    return "0901" + table_number(host) + "0102" + "01";
}
std::string join(int host, int user)
{
    return "0903" + table_number(host) + table_number(user);
}
std::string hand_over(int host, int new_host)
{
    return "0904" + table_number(host) + table_number(host) + table_number(new_host);
}

std::vector<std::string> order_names()
{
    std::vector<std::string> names;
    for (const TableRecord *r : g_lobby_table_order)
        names.push_back(r ? srv_player_name(r->host) : "-");
    return names;
}

} // namespace

// Two hand-overs inside the re-sort interval: the second request is not
// lost but served once the interval has passed (by the connection timer
// when nothing else arrives), so the table stands under its new host's name.
// Catches: a re-sort request inside the interval dropped, which leaves the
// list in the wrong order until some later change happens to re-sort it.
TEST_F(LobbyEndToEnd, ReSortRequestInsideTheIntervalIsServedLater)
{
    g_fake.clock_ms = 1000000;
    g_tbl_resort_time = 0;
    g_tbl_resort_pending = 0;
    int port = free_loopback_port();
    WireServer server("lobby_resort");
    const std::string users = user(3, 300, "bob") + " " + user(3, 301, "dan") + " " +
                              user(3, 302, "fay") + " " + user(3, 303, "zed") + " " +
                              user(3, 304, "Aaron");
    ASSERT_TRUE(server.start(
        "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7) + " " + users + " " +
            create(300) + " " + create(301) + " " + create(302) + " " + join(300, 303) + " " +
            join(302, 304) + " 1f01\nexpect 0f7a0800 20000\nexpect 190100 20000\n"
            "send " + hand_over(300, 303) + " 0f70024100\nexpect 0f70034100 20000\n"
            "send " + hand_over(302, 304) + " 0f70024200\nexpect 0f70034200 20000\n" +
            "wait_file lobby.checked 60000\nclose\n",
        60));
    connect(port);
    const std::string second_echo("\x0f\x70\x03\x42", 4);
    ASSERT_TRUE(pump_until(
        [&] {
            std::vector<uint8_t> sent = server.recorded();
            return std::string(sent.begin(), sent.end()).find(second_echo) != std::string::npos;
        },
        30000));
    // The first hand-over re-sorted at once; the second came inside the
    // interval (the clock stands still) and waits.
    EXPECT_EQ((std::vector<std::string>{"dan", "Aaron", "zed"}), order_names());
    g_fake.clock_ms += 5001;
    SendMessageA(w, WM_TIMER, TBL_TIMER_CONNECTION, 0);
    EXPECT_EQ((std::vector<std::string>{"Aaron", "dan", "zed"}), order_names());
    EXPECT_EQ(0, g_tbl_resort_pending);
    EXPECT_EQ("ok", release(server));
}

// The server closes a table while a user is still at it.
// Catches: the user's table pointer left on the freed record (a read after
// free at his next leave or at any look-up of his table), and his share of
// the room's people never taken back.
TEST_F(LobbyEndToEnd, ClosedTableLeavesNoUserPointingAtIt)
{
    int port = free_loopback_port();
    WireServer server("lobby_close");
    ASSERT_TRUE(server.start(
        "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7) + " " +
            user(3, 300, "bob") + " " + user(3, 301, "dan") + " " + create(300) + " " +
            join(300, 301) + " 1f01\nexpect 0f7a0800 20000\nexpect 190100 20000\n"
            "send 0902" + table_number(300) + " 0904" + table_number(300) + table_number(301) +
            " 0f70024100\n" + hold_then_close(20000, 60000),
        60));
    connect(port);
    ASSERT_TRUE(until_ping_answered(server, 60000));
    EXPECT_EQ(nullptr, g_srv_player_table[300]);
    EXPECT_EQ(nullptr, g_srv_player_table[301]) << "the user at the closed table";
    EXPECT_EQ(0, g_lobby_table_count);
    EXPECT_EQ(0, g_lobby_room_tables[0]);
    EXPECT_EQ(0, g_lobby_room_people[0]) << "host and user both taken back";
    EXPECT_EQ(0, g_lobby_rooms_people_total);
    EXPECT_EQ("ok", release(server));
}
