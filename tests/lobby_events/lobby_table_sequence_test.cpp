// A long random sequence of lobby-table messages against a simple model of
// who sits where, checked after every message: the display order's length
// and order, every listed table reachable through its host, every player's
// table and every table's people as the model has them, the seats held by
// users of the table, and the people totals by room kind.
// The seed is printed; CORVANE_SEED=n repeats a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/srv_players.h"
#include "tests/lobby_events/table_event_fixture.h"

namespace {

constexpr int kPlayers = 300;
constexpr int kMessages = 10000;

struct ModelTable {
    int host;
    int type;
    int room_byte;
    std::set<int> users; // the host included
};

// Who sits where, by the server's word and the model's own rules: a user
// is at one table at most, a table is keyed by its host, a teaching
// table's host leaving or a close ends the table for all its users.
struct Model {
    std::map<int, ModelTable> tables; // by host
    std::map<int, int> at;            // player -> host of his table

    void remove_table(int host)
    {
        for (int u : tables[host].users)
            at.erase(u);
        tables.erase(host);
    }
    void create(int host, int type, int room_byte)
    {
        auto it = at.find(host);
        if (it != at.end()) {
            if (it->second == host)
                return; // hosts a table already
            tables[it->second].users.erase(host);
            at.erase(it);
        }
        tables[host] = {host, type, room_byte, {host}};
        at[host] = host;
    }
    void join(int host, int user)
    {
        if (!tables.count(host) || at.count(user))
            return;
        tables[host].users.insert(user);
        at[user] = host;
    }
    void leave(int host, int user, int new_host)
    {
        if (!tables.count(host))
            return;
        ModelTable &t = tables[host];
        if (user == host && t.type == 4) {
            remove_table(host);
            return;
        }
        if (!at.count(user) || at[user] != host)
            return;
        if (user == host) {
            if (new_host == host || !at.count(new_host) || at[new_host] != host)
                return;
            ModelTable moved = t;
            tables.erase(host);
            moved.host = new_host;
            moved.users.erase(host);
            at.erase(host);
            for (int u : moved.users)
                at[u] = new_host;
            tables[new_host] = moved;
            return;
        }
        t.users.erase(user);
        at.erase(user);
    }
    void close(int host)
    {
        if (tables.count(host))
            remove_table(host);
    }
};

// Room byte to the room as the lobby keeps it (money rooms are not
// generated, so no room byte is lifted).
int room_of(int room_byte)
{
    return room_byte - 2;
}

class TableSequence : public TableEventFixture,
                      public ::testing::WithParamInterface<int> {};

unsigned seed_for_run()
{
    const char *given = getenv("CORVANE_SEED");
    return given ? (unsigned)strtoul(given, nullptr, 10) : (unsigned)time(nullptr);
}

TEST_P(TableSequence, ModelHoldsAfterEveryMessage)
{
    // Catches: any step that loses a table or a pointer (a freed table
    // still pointed at, a record unreachable through its host), a people
    // count or room total drifting after joins and leaves, seats held by
    // users no longer at the table, the order's length or order broken by
    // creates, removals and host hand-overs (with the dispatcher's caller
    // serving the re-sort request as the program does).
    const unsigned seed = seed_for_run();
    std::cout << "seed " << seed << " (CORVANE_SEED repeats it)\n";
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return (int)(rng() % (unsigned)n); };

    g_lobby_sort_by_free_seats = GetParam();
    g_net_own_player = 1;
    // Names with case-only differences, so that ties and case matter.
    const char *stems[] = {"ann", "Ann", "ANNA", "bob", "Bo", "carl", "Carla", "dee", "zed", "Zoe"};
    for (int p = 1; p <= kPlayers; p++) {
        std::string n = std::string(stems[p % 10]) + std::to_string(p / 37);
        name(p, n.c_str());
    }
    const int types[] = {1, 4, 7, 98, 100};
    const int room_bytes[] = {1, 3, 4, 30, 102, 103, 150};

    Model model;
    for (int step = 0; step < kMessages; step++) {
        SCOPED_TRACE("message " + std::to_string(step) + ", seed " + std::to_string(seed));
        const int kind = pick(100);
        const int player = 1 + pick(kPlayers);
        // Mostly a user who is at a table and his host, so that leaves happen.
        int user = player, host = player;
        if (!model.at.empty() && pick(4) != 0) {
            auto it = model.at.begin();
            std::advance(it, pick((int)model.at.size()));
            user = it->first;
            host = it->second;
        }
        int resort = 0;
        if (kind < 25) {
            const int type = types[pick(5)], room_byte = room_bytes[pick(7)];
            model.create(player, type, room_byte);
            resort = send(msg_create(player, type, room_byte));
        } else if (kind < 55) {
            const int joiner = 1 + pick(kPlayers);
            const int to = pick(10) == 0 ? player : host;
            model.join(to, joiner);
            resort = send(msg_join(to, joiner));
            // Now and then the joiner sits down in a free seat (as a seat
            // message would do it); the caller re-sorts.
            TableRecord *t = g_srv_player_table[joiner];
            if (t && t->type < 98 && pick(3) == 0) {
                for (int s = 1; s <= 4; s++) {
                    if (t->seat[s] == 0) {
                        t->seat[s] = joiner;
                        break;
                    }
                }
                lobby_count_free_seats(t);
                resort = 1;
            }
        } else if (kind < 88) {
            int heir = 0;
            if (user == host && model.tables.count(host)) {
                const std::set<int> &users = model.tables[host].users;
                if (users.size() > 1 && pick(8) != 0) {
                    auto it = users.begin();
                    std::advance(it, pick((int)users.size()));
                    heir = *it;
                } else if (pick(2) == 0) {
                    heir = 1 + pick(kPlayers);
                }
            }
            model.leave(host, user, heir);
            resort = send(msg_leave(host, user, heir));
        } else {
            const int which = pick(4) == 0 ? player : host;
            model.close(which);
            resort = send(msg_close(which));
        }
        if (resort)
            lobby_sort_tables();

        // The order's length and the list.
        ASSERT_EQ((int)g_lobby_table_order.size(),
                  g_lobby_table_count + g_lobby_bidding_table_count + g_lobby_chat_room_count);
        std::set<const TableRecord *> listed;
        for (TableRecord *t = g_lobby_tables_first; t; t = t->next) {
            ASSERT_EQ(g_srv_player_table[t->host], t) << "host " << t->host;
            listed.insert(t);
        }
        ASSERT_EQ(listed.size(), model.tables.size());
        for (const TableRecord *t : g_lobby_table_order)
            ASSERT_TRUE(listed.count(t));
        // Sorted: fewer free seats first when that order is on, then by name.
        for (size_t i = 1; i < g_lobby_table_order.size(); i++) {
            const TableRecord *a = g_lobby_table_order[i - 1], *b = g_lobby_table_order[i];
            if (GetParam() == 1 && a->free_seats != b->free_seats) {
                ASSERT_LT(a->free_seats, b->free_seats) << "at " << i;
                continue;
            }
            ASSERT_LE(srv_compare_names(srv_player_name(a->host), srv_player_name(b->host)), 0)
                << srv_player_name(a->host) << " before " << srv_player_name(b->host);
        }
        // Every table and player as the model has them.
        int rooms_people = 0, club_people = 0, noroom_people = 0, bidding_people = 0;
        for (const auto &[h, mt] : model.tables) {
            const TableRecord *t = g_srv_player_table[h];
            ASSERT_NE(t, nullptr) << "host " << h;
            ASSERT_EQ(t->host, h);
            ASSERT_EQ(t->people, (int)mt.users.size()) << "host " << h;
            for (int s = 1; s <= 4; s++)
                ASSERT_TRUE(t->seat[s] == 0 || mt.users.count(t->seat[s])) << "seat " << s;
            const int room = room_of(mt.room_byte), n = (int)mt.users.size();
            if (mt.type == 100)
                bidding_people += n;
            if (mt.type >= 98)
                continue;
            if (room >= 0 && room <= 88)
                rooms_people += n;
            else if (room >= 100)
                club_people += n;
            else
                noroom_people += n;
        }
        for (int p = 1; p <= kPlayers; p++) {
            auto it = model.at.find(p);
            ASSERT_EQ(g_srv_player_table[p], it == model.at.end() ? nullptr : g_srv_player_table[it->second])
                << "player " << p;
        }
        ASSERT_EQ(g_lobby_rooms_people_total, rooms_people);
        ASSERT_EQ(g_lobby_service_club_people + g_lobby_other_club_people, club_people);
        ASSERT_EQ(g_lobby_noroom_people, noroom_people);
        ASSERT_EQ(g_lobby_bidding_people, bidding_people);
    }
}

INSTANTIATE_TEST_SUITE_P(FreeSeatOrder, TableSequence, ::testing::Values(0, 1));

} // namespace
