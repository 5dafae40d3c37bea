// The lobby's table list: free seats, creation with its room decoding and
// tournament move, the display order (insertion, one move, full sort),
// removal and the session end, and the broadcast room's channels with
// timer 33 and the operator's start, with the window effects recorded.
// Expected values follow the lobby's rules: seats 1-4, a reserved seat is
// taken, chat rooms (98) and bidding tables (100) are never joinable (5),
// money rooms arrive one below their code, names compare over their first
// 11 characters without regard to case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"

namespace {

// What the table list asked of the program.
struct Recorder {
    std::vector<std::string> calls;
    std::vector<std::string> sent;
    std::string upload;
    std::vector<int> service_clubs;        // club indices with the service prefix
    std::vector<int> money_rooms;          // rooms the money bridge knows
    std::vector<int> filtered_out_players; // fail the people filter
    int list_scrollbar = 0;
};
Recorder *g_rec;

void rec(const std::string &call)
{
    g_rec->calls.push_back(call);
}

LobbyTableEffects recording_effects()
{
    LobbyTableEffects e{};
    e.refresh = [] { rec("refresh"); };
    e.start_blink_timer = [](int ms) { rec("start " + std::to_string(ms)); };
    e.stop_blink_timer = [] { rec("stop"); };
    e.repaint_now = [] { rec("repaint"); };
    e.list_has_scrollbar = [] { return g_rec->list_scrollbar; };
    e.send = [](const char *m, int n) { g_rec->sent.emplace_back(m, (size_t)n); };
    e.upload_text = [](size_t *size) -> const char * {
        *size = g_rec->upload.size();
        return g_rec->upload.data();
    };
    e.warn = [](const char *key) { rec(std::string("warn ") + key); };
    e.user_passes_filter = [](int player) {
        for (int p : g_rec->filtered_out_players)
            if (p == player)
                return 0;
        return 1;
    };
    e.shown_users_changed = [](int delta) { rec("users " + std::to_string(delta)); };
    e.is_service_club = [](int index) {
        for (int i : g_rec->service_clubs)
            if (i == index)
                return 1;
        return 0;
    };
    e.money_room_table = [](int room, int delta) {
        for (int r : g_rec->money_rooms)
            if (r == room) {
                rec("money " + std::to_string(room) + " " + std::to_string(delta));
                return 1;
            }
        return 0;
    };
    e.page_item_counts = [](TourneyRecord *t, const char *change) {
        rec("page " + std::to_string(t->id) + " " + change);
    };
    return e;
}

// Every counter of the table list, to compare before and after.
std::vector<int> all_counters()
{
    std::vector<int> v = {
        g_lobby_table_count, g_lobby_bidding_table_count, g_lobby_chat_room_count,
        g_lobby_rooms_tables_total, g_lobby_rooms_people_total, g_lobby_service_club_tables,
        g_lobby_service_club_people, g_lobby_other_club_tables, g_lobby_other_club_people,
        g_lobby_noroom_tables, g_lobby_noroom_people, g_lobby_bidding_tables,
        g_lobby_bidding_people, g_lobby_money_tables, g_lobby_tourney_tables,
        g_lobby_team_match_tables, g_lobby_broadcast_room_people, g_lobby_shown_table_count,
        g_lobby_broadcast_table_count, (int)g_lobby_table_order.size()};
    v.insert(v.end(), g_lobby_room_tables, g_lobby_room_tables + LOBBY_ROOM_CODES);
    v.insert(v.end(), g_lobby_room_people, g_lobby_room_people + LOBBY_ROOM_CODES);
    return v;
}

class LobbyTables : public ::testing::Test {
protected:
    Recorder recorder;
    TourneyRecord tourneys[2] = {};

    void SetUp() override
    {
        g_rec = &recorder;
        g_lobby_table_effects = recording_effects();
        lobby_free_table_list();
        recorder.calls.clear();
        g_lobby_view = 5;
        g_lobby_current_room = -1;
        g_lobby_sort_by_free_seats = 0;
        g_lobby_lecture_live = 0;
        g_lobby_partner_channel = -1;
        g_net_own_player = 1;
        g_srv_current_tourney = nullptr;
        g_srv_initial_load = 0;
        g_cfg_lobby_show_seekers = 0;
        g_srv_lowest_player = 1;
        g_srv_max_player = 200;
        for (int p = 0; p <= 200; p++) {
            snprintf(g_srv_player_names[p], SRV_NAME_SIZE, "p%03d", p);
            g_srv_player_status[p] = 1;
            g_srv_player_invisible[p] = 0;
        }
        tourneys[0] = TourneyRecord{};
        tourneys[0].id = 7;
        tourneys[0].next = &tourneys[1];
        tourneys[1] = TourneyRecord{};
        tourneys[1].id = 8;
        tourneys[1].kind = 2;
        g_trn_first = &tourneys[0];
        g_trn_last = &tourneys[1];
    }
    void TearDown() override
    {
        lobby_free_table_list();
        g_trn_first = g_trn_last = nullptr;
        g_lobby_table_effects = LobbyTableEffects{};
        g_rec = nullptr;
    }
    static void name(int player, const char *text)
    {
        snprintf(g_srv_player_names[player], SRV_NAME_SIZE, "%s", text);
    }
    static std::vector<std::string> order_names()
    {
        std::vector<std::string> names;
        for (TableRecord *t : g_lobby_table_order)
            names.push_back(g_srv_player_names[t->host]);
        return names;
    }
    // A plain table of host in room 0 with the given players seated.
    static TableRecord *seated(int host, std::vector<int> seats)
    {
        TableRecord *t = lobby_add_table(1, host, 0, 0, 0);
        for (size_t i = 0; i < seats.size() && i < 4; i++)
            t->seat[i + 1] = seats[i];
        lobby_resort_table(t); // as the seat messages do
        return t;
    }
};

TableRecord make_table(int type, int seat1, int seat2, int seat3, int seat4)
{
    TableRecord t{};
    t.type = type;
    t.seat[1] = seat1;
    t.seat[2] = seat2;
    t.seat[3] = seat3;
    t.seat[4] = seat4;
    return t;
}

// Catches: a reserved seat counted as free, a seat 0 slot counted, types
// above 97 counted by their seats instead of 5.
TEST(LobbyTableSeats, FreeSeatsCountEmptyUnreservedSeats)
{
    struct Case {
        const char *name;
        TableRecord table;
        const char *reserved_seat3;
        int free;
    } cases[] = {
        {"empty table", make_table(1, 0, 0, 0, 0), "", 4},
        {"two seated", make_table(3, 7, 0, 9, 0), "", 2},
        {"full", make_table(7, 1, 2, 3, 4), "", 0},
        {"reserved seat is not free", make_table(1, 0, 0, 0, 0), "Ann", 3},
        {"chat room", make_table(98, 0, 0, 0, 0), "", 5},
        {"bidding table", make_table(100, 5, 0, 0, 0), "", 5},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.table.seat[0] = 99; // seat 0 is not a seat
        strcpy(c.table.reserved[3], c.reserved_seat3);
        lobby_count_free_seats(&c.table);
        EXPECT_EQ(c.free, c.table.free_seats);
    }
    lobby_count_free_seats(nullptr); // ignored
}

// Every set of taken seats, a seat taken either by a player or by a
// reservation: the free count is 4 less the taken seats, down to 0 when all
// four are. Catches: a seat of one partnership or one position skipped
// (seat 4 left out of the loop, a reservation read for seat 3 only).
TEST(LobbyTableSeats, EverySetOfTakenSeats)
{
    for (int mask = 0; mask < 16; mask++)
        for (int by_reservation = 0; by_reservation <= 1; by_reservation++) {
            SCOPED_TRACE(::testing::Message() << "seats mask " << mask << (by_reservation ? " reserved" : " seated"));
            TableRecord t = make_table(1, 0, 0, 0, 0);
            int taken = 0;
            for (int seat = 1; seat <= 4; seat++)
                if (mask & (1 << (seat - 1))) {
                    taken++;
                    if (by_reservation)
                        strcpy(t.reserved[seat], "Ann");
                    else
                        t.seat[seat] = 10 + seat;
                }
            lobby_count_free_seats(&t);
            EXPECT_EQ(4 - taken, t.free_seats);
        }
}

// Catches: the room byte read signed (bytes 129-255 giving negative rooms),
// money rooms left one below their code, a room counted in the wrong pair.
TEST_F(LobbyTables, RoomValueDecodesToRoomAndCounters)
{
    recorder.service_clubs = {3};
    recorder.money_rooms = {89, 220};
    struct Case {
        int room_byte; // byte 5 of the create message
        int room;
        int *tables;   // the pair that counts it, null none
        int *people;
    } cases[] = {
        {2, 0, &g_lobby_rooms_tables_total, &g_lobby_rooms_people_total},
        {90, 88 + 1, &g_lobby_money_tables, nullptr}, // money room 89 arrives as 88
        {91, 90, nullptr, nullptr},                  // money room 90, not known to money bridge
        {1, -1, &g_lobby_noroom_tables, &g_lobby_noroom_people},
        {0, 254, nullptr, nullptr},
        {129, 127, &g_lobby_other_club_tables, &g_lobby_other_club_people}, // club 27
        {255, 253, nullptr, nullptr},
        {221, 220, &g_lobby_money_tables, nullptr},  // 219 + 1 is money room 220
        {102, 100, &g_lobby_other_club_tables, &g_lobby_other_club_people},
        {105, 103, &g_lobby_service_club_tables, &g_lobby_service_club_people},
        {213, 211, nullptr, nullptr}, // tournament room without a known tournament
    };
    int host = 10;
    for (auto &c : cases) {
        SCOPED_TRACE(c.room_byte);
        std::vector<int> before = all_counters();
        int pair_tables = c.tables ? *c.tables : 0, pair_people = c.people ? *c.people : 0;
        TableRecord *t = lobby_add_table(1, host, c.room_byte - 2, 0, 0);
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(c.room, t->room);
        EXPECT_EQ(t, g_srv_player_table[host]);
        if (c.tables) {
            EXPECT_EQ(pair_tables + 1, *c.tables);
        }
        if (c.people) {
            EXPECT_EQ(pair_people + 1, *c.people);
        }
        if (c.room >= 0 && c.room < LOBBY_ROOM_CODES && !lobby_is_money_room(c.room)) {
            EXPECT_EQ(1, g_lobby_room_tables[c.room]);
            EXPECT_EQ(1, g_lobby_room_people[c.room]);
        }
        lobby_remove_table(t);
        EXPECT_EQ(before, all_counters()) << "removal brings every counter back";
        EXPECT_EQ(nullptr, g_srv_player_table[host]);
        host++;
    }
    EXPECT_EQ((std::vector<std::string>{"money 89 1", "money 89 -1", "money 220 1", "money 220 -1"}),
              recorder.calls);
}

// Catches: a known tournament's table left in its room byte's room, the
// tournament's table count or team slots not kept, team-match tables
// counted as tournament tables, the page counts not told, a moved
// broadcast table's channel slot left pointing at the freed record.
TEST_F(LobbyTables, KnownTournamentTablesMoveToTournamentRoom)
{
    TableRecord *a = lobby_add_table(7, 10, 3, 0, 7);
    TableRecord *b = lobby_add_table(7, 11, 120, 0, 7);
    TableRecord *c = lobby_add_table(7, 12, -1, 0, 7);
    TableRecord *unknown = lobby_add_table(7, 13, 3, 0, 99);
    TableRecord *team = lobby_add_table(9, 14, 3, 0, 8);
    for (TableRecord *t : {a, b, c, team})
        EXPECT_EQ(LOBBY_ROOM_TOURNEY, t->room);
    EXPECT_EQ(3, unknown->room);
    EXPECT_EQ(3, tourneys[0].table_count);
    EXPECT_EQ(a, tourneys[0].team_tables[0]);
    EXPECT_EQ(b, tourneys[0].team_tables[1]);
    EXPECT_EQ(3, g_lobby_tourney_tables);
    EXPECT_EQ(1, g_lobby_team_match_tables);
    EXPECT_EQ(1, g_lobby_room_tables[3]) << "only the unknown tournament's table is in room 3";
    EXPECT_EQ((std::vector<std::string>{"page 7 t+", "page 7 t+", "page 7 t+"}), recorder.calls);

    recorder.calls.clear();
    lobby_remove_table(a);
    lobby_remove_table(team);
    EXPECT_EQ(2, tourneys[0].table_count);
    EXPECT_EQ(nullptr, tourneys[0].team_tables[0]);
    EXPECT_EQ(b, tourneys[0].team_tables[1]);
    EXPECT_EQ(0, tourneys[1].table_count);
    EXPECT_EQ(2, g_lobby_tourney_tables);
    EXPECT_EQ(0, g_lobby_team_match_tables);
    EXPECT_EQ((std::vector<std::string>{"page 7 t-"}), recorder.calls);

    // A broadcast of a known tournament moves to its room and still holds,
    // then frees, its channel.
    TableRecord *broadcast = lobby_add_table(5, 15, LOBBY_ROOM_BROADCAST, 12, 7);
    EXPECT_EQ(LOBBY_ROOM_TOURNEY, broadcast->room);
    EXPECT_EQ(broadcast, g_lobby_channel_tables[12]);
    EXPECT_EQ(1, g_lobby_broadcast_table_count);
    lobby_remove_table(broadcast);
    EXPECT_EQ(nullptr, g_lobby_channel_tables[12]);
    EXPECT_EQ(0, g_lobby_broadcast_table_count);
    EXPECT_EQ(0, g_lobby_broadcast_room_people);
}

// Catches: insertion by creation order, names compared with case, the
// free-seat order ignored on insertion or its ties not ordered by name, a
// chat room (5) inserted before joinable tables.
TEST_F(LobbyTables, InsertionKeepsTheDisplayOrder)
{
    name(20, "delta");
    name(21, "Bravo");
    name(22, "charlie");
    name(23, "Echo");
    name(24, "alpha");
    name(25, "Foxtrot");
    name(26, "golf");

    // Order off: by name only.
    lobby_add_table(1, 20, 0, 0, 0);
    lobby_add_table(1, 21, 0, 0, 0);
    lobby_add_table(98, 22, 0, 0, 0);
    lobby_add_table(1, 24, 0, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"alpha", "Bravo", "charlie", "delta"}), order_names());
    lobby_free_table_list();

    // Order on: fewer free seats first, ties by name.
    g_lobby_sort_by_free_seats = 1;
    seated(23, {1, 2, 3});     // Echo: 1 free
    seated(20, {});            // delta: 4 free
    seated(25, {4, 5});        // Foxtrot: 2 free
    lobby_add_table(98, 26, 0, 0, 0); // golf: chat room, 5
    EXPECT_EQ((std::vector<std::string>{"Echo", "Foxtrot", "delta", "golf"}), order_names());
    lobby_add_table(1, 24, 0, 0, 0);  // alpha: 4 free, before delta by name
    lobby_add_table(1, 21, 0, 0, 0);  // Bravo: 4 free
    lobby_add_table(100, 22, 0, 0, 0); // charlie: bidding, 5, before golf
    EXPECT_EQ((std::vector<std::string>{"Echo", "Foxtrot", "alpha", "Bravo", "delta", "charlie",
                                        "golf"}),
              order_names());
    EXPECT_EQ(g_lobby_table_count + g_lobby_bidding_table_count + g_lobby_chat_room_count,
              (int)g_lobby_table_order.size());
}

// Catches: a moved table put back at its old place or by its old free
// seats, the others' free seats not recomputed, a move with the order off
// placed by seats.
TEST_F(LobbyTables, ResortMovesOneTableToItsPlace)
{
    name(30, "anna");
    name(31, "Bert");
    name(32, "cora");
    g_lobby_sort_by_free_seats = 1;
    TableRecord *anna = seated(30, {});
    TableRecord *bert = seated(31, {});
    TableRecord *cora = seated(32, {});
    EXPECT_EQ((std::vector<std::string>{"anna", "Bert", "cora"}), order_names());

    cora->seat[2] = 40;
    cora->seat[4] = 41; // cora: 2 free
    lobby_resort_table(cora);
    EXPECT_EQ((std::vector<std::string>{"cora", "anna", "Bert"}), order_names());
    EXPECT_EQ(2, cora->free_seats);

    strcpy(anna->reserved[1], "Zed"); // anna: 3 free, written without a resort
    bert->seat[1] = 42;
    bert->seat[3] = 43; // bert: 2 free, ties with cora; Bert sorts before cora
    lobby_resort_table(bert);
    EXPECT_EQ((std::vector<std::string>{"Bert", "cora", "anna"}), order_names());
    EXPECT_EQ(3, anna->free_seats) << "the others' free seats are recomputed";

    g_lobby_sort_by_free_seats = 0;
    lobby_resort_table(anna);
    EXPECT_EQ((std::vector<std::string>{"anna", "Bert", "cora"}), order_names());
    lobby_resort_table(nullptr);
}

// Catches: a sort that ignores the free seats, compares with case, or keeps
// stale free-seat counts.
TEST_F(LobbyTables, FullSortOrdersByFreeSeatsThenName)
{
    name(50, "mike");
    name(51, "Lima");
    name(52, "kilo");
    name(53, "JULIET");
    TableRecord *mike = seated(50, {});
    TableRecord *lima = seated(51, {});
    TableRecord *kilo = seated(52, {});
    seated(53, {});
    EXPECT_EQ((std::vector<std::string>{"JULIET", "kilo", "Lima", "mike"}), order_names());

    mike->seat[1] = 60; // 3 free
    lima->seat[1] = 61;
    lima->seat[2] = 62; // 2 free
    kilo->seat[1] = 63; // 3 free
    g_lobby_sort_by_free_seats = 1;
    lobby_sort_tables();
    EXPECT_EQ((std::vector<std::string>{"Lima", "kilo", "mike", "JULIET"}), order_names());

    g_lobby_sort_by_free_seats = 0;
    lobby_sort_tables();
    EXPECT_EQ((std::vector<std::string>{"JULIET", "kilo", "Lima", "mike"}), order_names());
}

// Catches: the order left with a hole or the removed record, a hover mark
// or painted row left on a freed table, joiners' entries left pointing at
// the freed record, the people at a removed table left in the counters.
TEST_F(LobbyTables, RemovalUnlinksUncountsAndForgetsTheTable)
{
    name(70, "a");
    name(71, "b");
    name(72, "c");
    std::vector<int> before = all_counters();
    TableRecord *a = lobby_add_table(1, 70, 0, 0, 0);
    TableRecord *b = lobby_add_table(1, 71, 0, 0, 0);
    TableRecord *c = lobby_add_table(1, 72, 0, 0, 0);
    // Two users join b, as the table messages record them.
    g_srv_player_table[80] = g_srv_player_table[81] = b;
    b->people += 2;
    g_lobby_room_people[0] += 2;
    g_lobby_rooms_people_total += 2;
    g_lobby_hover_table_host = 71;
    g_lobby_hover_table_value = 4;
    g_lobby_row_tables[3] = b;
    g_lobby_row_hosts[3] = 71;
    g_lobby_row_tables[4] = c;
    g_lobby_row_hosts[4] = 72;

    lobby_remove_table(b);
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), order_names());
    EXPECT_EQ(a, g_lobby_tables_first);
    EXPECT_EQ(c, a->next);
    EXPECT_EQ(a, c->prev);
    EXPECT_EQ(c, g_lobby_tables_last);
    EXPECT_EQ(-1, g_lobby_hover_table_host);
    EXPECT_EQ(-1, g_lobby_hover_table_value);
    EXPECT_EQ(nullptr, g_lobby_row_tables[3]);
    EXPECT_EQ(c, g_lobby_row_tables[4]);
    for (int p : {71, 80, 81})
        EXPECT_EQ(nullptr, g_srv_player_table[p]) << p;
    EXPECT_EQ(2, g_lobby_room_people[0]);

    lobby_remove_table(a);
    lobby_remove_table(c);
    lobby_remove_table(nullptr);
    EXPECT_EQ(before, all_counters());
    EXPECT_EQ(nullptr, g_lobby_tables_first);
    EXPECT_EQ(nullptr, g_lobby_tables_last);
}

// Catches: a table of the current room not counted as shown, or counted
// while filtered out or in another room; the view's refresh not asked.
TEST_F(LobbyTables, TablesOfTheCurrentRoomCountAsShown)
{
    g_lobby_view = 1;
    g_lobby_current_room = 4;
    g_lobby_table_effects.table_passes_filter = [](const TableRecord *t) {
        return t->host == 91 ? 0 : 1;
    };
    TableRecord *shown = lobby_add_table(1, 90, 4, 0, 0);
    lobby_add_table(1, 91, 4, 0, 0);  // filtered out
    lobby_add_table(1, 92, 5, 0, 0);  // other room
    lobby_add_table(98, 93, 4, 0, 0); // chat room
    EXPECT_EQ(1, g_lobby_shown_table_count);
    EXPECT_EQ((std::vector<std::string>{"refresh"}), recorder.calls) << "only the shown table refreshes";
    recorder.calls.clear();
    lobby_remove_table(shown);
    EXPECT_EQ(0, g_lobby_shown_table_count);
    EXPECT_EQ((std::vector<std::string>{"refresh"}), recorder.calls);
}

// Catches: the seeker list's count left unchanged when the host's
// people-filter result changes with his table gone, or changed during the
// initial load.
TEST_F(LobbyTables, SeekerListFollowsTheHostLeavingHisTable)
{
    g_cfg_lobby_show_seekers = 1;
    // The host passes only while he is at no table.
    g_lobby_table_effects.user_passes_filter = [](int player) {
        return g_srv_player_table[player] ? 0 : 1;
    };
    lobby_remove_table(lobby_add_table(1, 95, 0, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"users 1"}), recorder.calls);
    recorder.calls.clear();
    g_srv_initial_load = 1;
    lobby_remove_table(lobby_add_table(1, 95, 0, 0, 0));
    EXPECT_TRUE(recorder.calls.empty());
}

// Catches: a listed host's broadcast counted for a user who is not staff,
// timer 33 started outside views 0 and 3, the channel slot kept after
// removal, timer 33 stopped while a live lecture runs.
TEST_F(LobbyTables, BroadcastChannelsAndTimer33)
{
    g_lobby_view = 0;
    g_srv_player_invisible[101] = 1; // announced as a listed user
    TableRecord *listed = lobby_add_table(5, 101, LOBBY_ROOM_BROADCAST, 4, 0);
    ASSERT_NE(nullptr, listed);
    EXPECT_EQ(listed, g_lobby_channel_tables[4]);
    EXPECT_EQ(4, listed->channel);
    EXPECT_EQ('B', g_lobby_channel_state[4]);
    EXPECT_EQ(0, g_lobby_channel_shown[4]);
    EXPECT_EQ(0, g_lobby_broadcast_table_count);
    EXPECT_TRUE(recorder.calls.empty()) << "no timer for a table not shown";

    g_lobby_view = 5;
    strcpy(g_lobby_channel_titles[6], "old title");
    TableRecord *plain = lobby_add_table(5, 102, LOBBY_ROOM_BROADCAST, 6, 0);
    EXPECT_EQ(1, g_lobby_channel_shown[6]);
    EXPECT_STREQ("", g_lobby_channel_titles[6]);
    EXPECT_EQ(1, g_lobby_broadcast_table_count);
    EXPECT_EQ(2, g_lobby_broadcast_room_people);
    EXPECT_EQ((std::vector<std::string>{"stop"}), recorder.calls) << "view 5 does not start it";

    recorder.calls.clear();
    g_lobby_view = 3;
    TableRecord *third = lobby_add_table(5, 103, LOBBY_ROOM_BROADCAST, 31, 0);
    EXPECT_EQ((std::vector<std::string>{"stop", "start 50", "refresh"}), recorder.calls);
    EXPECT_EQ(2, g_lobby_broadcast_table_count);

    recorder.calls.clear();
    lobby_remove_table(third);
    lobby_remove_table(listed);
    EXPECT_EQ(nullptr, g_lobby_channel_tables[31]);
    EXPECT_EQ(nullptr, g_lobby_channel_tables[4]);
    EXPECT_EQ(1, g_lobby_broadcast_table_count);
    g_lobby_lecture_live = 1;
    lobby_remove_table(plain);
    EXPECT_EQ(0, g_lobby_broadcast_table_count);
    EXPECT_EQ(0, g_lobby_broadcast_room_people);
    for (const std::string &call : recorder.calls)
        EXPECT_NE("stop", call) << "a live lecture keeps the timer";
    g_lobby_lecture_live = 0;
    recorder.calls.clear();
    lobby_remove_table(lobby_add_table(5, 104, LOBBY_ROOM_BROADCAST, 1, 0));
    EXPECT_EQ((std::vector<std::string>{"stop", "start 50", "refresh", "stop", "repaint", "refresh"}),
              recorder.calls);

    // A channel outside 1..31 has no slot: no table.
    EXPECT_EQ(nullptr, lobby_add_table(5, 105, LOBBY_ROOM_BROADCAST, 0, 0));
    EXPECT_EQ(nullptr, lobby_add_table(5, 105, LOBBY_ROOM_BROADCAST, 32, 0));
    EXPECT_EQ(0, g_lobby_table_count);
}

// Catches: the staff user still missing the listed hosts' broadcasts, or
// the timer not restarted at 62 ms.
TEST_F(LobbyTables, StaffSeesEveryBroadcast)
{
    g_srv_player_invisible[110] = 1;
    lobby_add_table(5, 110, LOBBY_ROOM_BROADCAST, 2, 0);
    lobby_add_table(5, 111, LOBBY_ROOM_BROADCAST, 3, 0);
    recorder.calls.clear();
    lobby_show_broadcast_tables_to_staff();
    EXPECT_EQ(1, g_lobby_channel_shown[2]);
    EXPECT_EQ(2, g_lobby_broadcast_table_count);
    EXPECT_EQ((std::vector<std::string>{"stop", "start 62"}), recorder.calls);

    g_srv_player_status[g_net_own_player] = 2; // staff: a listed host's table is shown at once
    g_srv_player_invisible[112] = 1;
    lobby_add_table(5, 112, LOBBY_ROOM_BROADCAST, 9, 0);
    EXPECT_EQ(1, g_lobby_channel_shown[9]);
    EXPECT_EQ(3, g_lobby_broadcast_table_count);
}

// Catches: the header taken past its '|' or from the tag, a header without
// '|' within 999 bytes accepted, the session ended (or anything sent) on a
// malformed upload text, the partner's room letter inverted.
TEST_F(LobbyTables, OperatorStartsTheBroadcast)
{
    g_net_own_player = 120;
    recorder.upload = std::string("vg|Final, segment 2|Open Room|x");
    recorder.upload.push_back('\0');
    TableRecord *own = lobby_add_table(5, 120, LOBBY_ROOM_BROADCAST, 7, 0);
    ASSERT_NE(nullptr, own);
    const std::string header = std::string("\x0f" "d" "\x08" "Final, segment 2") + '\0';
    const std::string room = std::string("\x0f" "e" "\x08" "O") + '\0';
    EXPECT_EQ((std::vector<std::string>{header, room}), recorder.sent);
    EXPECT_EQ(7, g_srv_broadcast_segment);
    EXPECT_STREQ("South", g_srv_broadcast_seat_names[7][0][1]);
    EXPECT_STREQ("East", g_srv_broadcast_seat_names[7][1][4]);

    struct Bad {
        const char *name;
        std::string text;
    } bad[] = {
        {"no bar at all", std::string("vg|no header here") + '\0'},
        {"bar only after 999 bytes", "vg|" + std::string(996, 'x') + "|rest"},
        {"buffer ends first", "vg|abc"}, // no NUL: the size ends it
        {"text shorter than its tag", std::string("vg") + '\0'},
    };
    for (auto &b : bad) {
        SCOPED_TRACE(b.name);
        lobby_free_table_list();
        recorder.sent.clear();
        recorder.calls.clear();
        g_srv_broadcast_segment = -1;
        recorder.upload = b.text;
        TableRecord *t = lobby_add_table(5, 120, LOBBY_ROOM_BROADCAST, 7, 0);
        ASSERT_NE(nullptr, t) << "the table stays listed; the session goes on";
        EXPECT_EQ(t, g_lobby_channel_tables[7]);
        EXPECT_TRUE(recorder.sent.empty());
        EXPECT_EQ(-1, g_srv_broadcast_segment);
        EXPECT_EQ(1, (int)std::count(recorder.calls.begin(), recorder.calls.end(),
                                     std::string("warn ") + LOBBY_KEY_BAD_UPLOAD));
    }
    // The last byte that may hold the bar is byte 998.
    char out[1000];
    std::string edge = "vg|" + std::string(995, 'y') + "|";
    EXPECT_EQ(1, lobby_match_header(edge.data(), edge.size(), out, sizeof out));
    EXPECT_EQ(995u, strlen(out));

    // Paired with a broadcast whose room is closed: the user opens the other room.
    lobby_free_table_list();
    recorder.sent.clear();
    lobby_add_table(5, 121, LOBBY_ROOM_BROADCAST, 3, 0);
    g_lobby_channel_state[3] = 'C';
    g_lobby_partner_channel = 3;
    lobby_add_table(5, 120, LOBBY_ROOM_BROADCAST, 9, 0);
    EXPECT_EQ((std::vector<std::string>{std::string("\x0f" "e" "\x0a" "O") + '\0'}), recorder.sent);
    g_lobby_channel_state[3] = 'O';
    recorder.sent.clear();
    lobby_add_table(5, 120, LOBBY_ROOM_BROADCAST, 9, 0);
    EXPECT_EQ((std::vector<std::string>{std::string("\x0f" "e" "\x0a" "C") + '\0'}), recorder.sent);
}

// Catches: a second create for the same host leaving the first record
// unreachable but counted, the session end leaving records, counters,
// channels or players' table entries behind.
TEST_F(LobbyTables, RecreateAndSessionEndLeaveNothingBehind)
{
    std::vector<int> before = all_counters();
    lobby_add_table(1, 130, 0, 0, 0);
    TableRecord *again = lobby_add_table(3, 130, 5, 0, 0);
    EXPECT_EQ(1, g_lobby_table_count);
    EXPECT_EQ(0, g_lobby_room_tables[0]);
    EXPECT_EQ(again, g_lobby_tables_first);
    EXPECT_EQ(again, g_lobby_tables_last);

    lobby_add_table(98, 131, -1, 0, 0);
    lobby_add_table(100, 132, -1, 0, 0);
    lobby_add_table(5, 133, LOBBY_ROOM_BROADCAST, 5, 7);
    lobby_add_table(1, 134, 101, 0, 7);
    g_srv_player_table[140] = again; // a joiner
    lobby_free_table_list();
    EXPECT_EQ(before, all_counters());
    EXPECT_EQ(nullptr, g_lobby_tables_first);
    EXPECT_EQ(nullptr, g_lobby_channel_tables[5]);
    for (int p : {130, 131, 132, 133, 134, 140})
        EXPECT_EQ(nullptr, g_srv_player_table[p]);
    EXPECT_EQ(0, tourneys[0].table_count);
    EXPECT_EQ(nullptr, tourneys[0].team_tables[0]);
    EXPECT_EQ(nullptr, lobby_add_table(1, 0, 0, 0, 0)) << "player 0 hosts nothing";
    EXPECT_EQ(nullptr, lobby_add_table(1, SRV_PLAYER_COUNT, 0, 0, 0));
}

} // namespace
