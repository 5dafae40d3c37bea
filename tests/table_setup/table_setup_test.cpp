// The user's own table through the real lobby-table messages: each message
// goes into the receive queue and through the real dispatcher, its type-9
// handler and the main window; the test then reads the state the set-up
// and clean-up runs leave (lobby view, table kind, room, movie text, seats,
// requests, list position) and the boxes the dispatch showed.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app_tables.h"
#include "community/chat_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_link_table.h"
#include "paint/paint_frame.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/table/table_fixture.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

namespace {

using Bytes = std::vector<unsigned char>;

const int kAlice = 7, kZed = 20, kBob = 21;

const char kOperatorStart[] = "bt||md||cr|1224|cb|132|cg|1224|cr|224|cg|2171|cb|224|cr|30|cb|30|"
                              "cg|3176|cr|4204|cb|464|cg|464|nt||";
const char kLeaveEnd[] = "nt||bt||kt||tu||ht|f|cr|1255|cb|164|cg|164|";
const char kCloseEnd[] = "nt||bt||tu||ht|f|cr|1255|cb|164|cg|164|kt||";

void put_number(Bytes &m, int n)
{
    m.push_back((unsigned char)(n / 253 + 1));
    m.push_back((unsigned char)(n % 253 + 1));
}
// A player of the server's table message (type 9), in its one-based reading:
// the bytes of n - 1.
void put_table_number(Bytes &m, int n)
{
    put_number(m, n - 1);
}

// Type 9, sub-code 1: the table of host, its type and room (sent as the
// room plus 2), channel 1 and the tournament id's digits.
Bytes create(int host, int type, int room, int tourney = 0)
{
    Bytes m{9, 1};
    put_table_number(m, host);
    m.push_back((unsigned char)type);
    m.push_back((unsigned char)(room + 2));
    m.push_back(2);
    if (tourney)
        for (char c : std::to_string(tourney))
            m.push_back((unsigned char)c);
    return m;
}
Bytes close_table(int host)
{
    Bytes m{9, 2};
    put_table_number(m, host);
    return m;
}
Bytes join(int host, int user)
{
    Bytes m{9, 3};
    put_table_number(m, host);
    put_table_number(m, user);
    return m;
}
Bytes leave(int host, int user)
{
    Bytes m{9, 4};
    put_table_number(m, host);
    put_table_number(m, user);
    return m;
}

// The state a run leaves, as the runs define it.
struct Snapshot {
    int view, kind, room;
    std::string movie;
    int seats[4];
    int link_count, claim, undo, redeal, pending_view, top_row;
};

Snapshot snapshot()
{
    return {g_lobby_view,
            g_net_table_kind,
            g_lobby_current_room,
            std::string(g_lin_movie_text, strnlen(g_lin_movie_text, APP_MOVIE_TEXT_SIZE)),
            {g_srv_table_seats[1], g_srv_table_seats[2], g_srv_table_seats[3], g_srv_table_seats[4]},
            g_paint_link_count,
            g_net_claim_state,
            g_net_undo_state,
            g_net_redeal_state,
            g_net_pending_view,
            g_lobby_list_top_row};
}

void expect_snapshot(const Snapshot &want)
{
    const Snapshot got = snapshot();
    EXPECT_EQ(want.view, got.view) << "lobby view";
    EXPECT_EQ(want.kind, got.kind) << "table kind";
    EXPECT_EQ(want.room, got.room) << "current room";
    EXPECT_EQ(want.movie, got.movie) << "movie text";
    EXPECT_EQ((int)want.movie.size(), g_app_text_length) << "movie text length";
    for (int s = 0; s < 4; s++)
        EXPECT_EQ(want.seats[s], got.seats[s]) << "seat " << s + 1;
    EXPECT_EQ(want.link_count, got.link_count) << "diagram link count";
    EXPECT_EQ(want.claim, got.claim) << "claim state";
    EXPECT_EQ(want.undo, got.undo) << "undo state";
    EXPECT_EQ(want.redeal, got.redeal) << "redeal state";
    EXPECT_EQ(want.pending_view, got.pending_view) << "pending view";
    EXPECT_EQ(want.top_row, got.top_row) << "list top row";
}

std::string catalogue(const char *key)
{
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text(key, text, sizeof text);
    return text;
}

// The main window's leave command (40122) counted; what it does to the
// lobby view is the test's choice.
WNDPROC g_main_proc;
int g_leave_commands;
int (*g_leave_effect)(int view);
LRESULT CALLBACK counting_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_COMMAND && LOWORD(wp) == 40122) {
        g_leave_commands++;
        if (g_leave_effect)
            g_lobby_view = g_leave_effect(g_lobby_view);
        return 0;
    }
    return CallWindowProcA(g_main_proc, w, m, wp, lp);
}

TourneyRecord g_event;

class TableSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(false));
        net_reset_session_state();
        net_queue_clear();
        g_fake.boxes.clear();
        g_net_online = 1;
        g_net_own_player = kAlice;
        strcpy(g_srv_player_names[kAlice], "alice");
        strcpy(g_srv_player_names[kZed], "zed");
        strcpy(g_srv_player_names[kBob], "bob");
        g_lobby_view = 1;
        g_net_table_kind = -1;
        g_cfg_classic_view = 0;
        g_event = TourneyRecord{};
        g_event.id = 4711;
        g_trn_first = g_trn_last = &g_event;
        g_leave_commands = 0;
        g_leave_effect = nullptr;
        g_main_proc = nullptr;
    }
    void TearDown() override
    {
        if (g_main_proc)
            SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC, (LONG_PTR)g_main_proc);
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        g_srv_current_tourney = nullptr;
        g_trn_first = g_trn_last = nullptr;
        g_plr_return_home = 0;
        g_cfg_classic_view = 0;
        net_queue_clear();
        g_net_online = 0;
        g_net_wait_kind = 0;
        destroy_test_main_window();
    }
    static void feed(const Bytes &m)
    {
        net_queue_message((int)m.size(), m.data());
        srv_dispatch_message();
    }
    // The user's own join as it comes after his request: the waiting
    // window waits for the join (kind 3) and the join ends that wait.
    static void feed_own_join(int host)
    {
        g_net_wait_kind = 3;
        feed(join(host, kAlice));
        EXPECT_EQ(0, g_net_wait_kind) << "the join ends the wait";
    }
    static void count_leave_commands(int (*effect)(int))
    {
        g_leave_effect = effect;
        g_main_proc = (WNDPROC)SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC,
                                                 (LONG_PTR)counting_proc);
    }
    // zed's table of the type in the room, with bob in West, joined by the user.
    static void join_zeds_table(int type, int room, int tourney = 0)
    {
        feed(create(kZed, type, room, tourney));
        feed(join(kZed, kBob));
        g_srv_player_table[kZed]->seat[2] = kBob;
        feed_own_join(kZed);
    }
};

TEST_F(TableSetup, OwnTableThenItsJoin)
{
    // Catches: the own-table set-up not starting the table's movie text
    // ("st||wt||") or leaving requests, the link count and the pending view
    // of the last table; the join that follows not taking the table's kind,
    // room and movie text "md||st||wt||" or not moving to the table view.
    g_net_pending_view = 2;
    g_net_claim_state = g_net_undo_state = g_net_redeal_state = 3;
    g_paint_link_count = 5;
    feed(create(kAlice, 7, 5));
    expect_snapshot({1, -1, -1, "st||wt||", {0, 0, 0, 0}, -1, -1, -1, -1, -1, 0});
    feed_own_join(kAlice);
    expect_snapshot({-4, 7, 5, "md||st||wt||", {0, 0, 0, 0}, -1, -1, -1, -1, -1, 0});
    EXPECT_EQ(2, g_lobby_room_list_kind) << "rooms 0-99 list kind 2";
}

TEST_F(TableSetup, JoinSetsTheRoomTheTableIsIn)
{
    // Catches: the current room after a join taken from the wrong source:
    // a broadcast-room table or one of type 98 and above must give no room
    // (-1), a tournament table the tournament room 211, a club its code.
    struct Case {
        const char *what;
        int type, room, tourney, want_room, want_list_kind;
    } cases[] = {
        {"broadcast room", 7, 210, 0, -1, 0},
        {"tournament", 7, 3, 4711, 211, 0},
        {"club", 7, 120, 0, 120, 3},
        {"room", 7, 12, 0, 12, 2},
        {"type 100", 100, 12, 0, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_lobby_current_room = 55;
        g_lobby_room_list_kind = 9;
        join_zeds_table(c.type, c.room, c.tourney);
        EXPECT_EQ(c.want_room, g_lobby_current_room);
        EXPECT_EQ(c.want_list_kind, g_lobby_room_list_kind);
        EXPECT_EQ(c.type, g_net_table_kind);
        EXPECT_EQ(c.tourney ? &g_event : nullptr, g_srv_current_tourney);
        feed(leave(kZed, kAlice));
        feed(close_table(kZed));
        g_srv_current_tourney = nullptr;
    }
}

TEST_F(TableSetup, OperatorJoinAndOrdinaryJoin)
{
    // Catches: a join with the pending view 8 or to a table of type 98 not
    // giving view 8, kind 98 and the broadcast-operator start text; the
    // retyped table left in the ordinary tables' counters (the close then
    // uncounts the wrong list); an ordinary join not taking the table's
    // seat users or its start text.
    // The user asked for an operator's table: his new table becomes a
    // chat room (98) and is counted as one.
    g_net_pending_view = 8;
    const int tables = g_lobby_table_count, rooms = g_lobby_chat_room_count;
    feed(create(kAlice, 7, 5));
    EXPECT_EQ(8, g_lobby_view);
    EXPECT_EQ(98, g_net_table_kind);
    EXPECT_EQ(kOperatorStart, std::string(g_lin_movie_text));
    EXPECT_EQ(tables, g_lobby_table_count);
    EXPECT_EQ(rooms + 1, g_lobby_chat_room_count);
    feed(join(kAlice, kAlice));
    expect_snapshot({8, 98, -1, kOperatorStart, {0, 0, 0, 0}, -1, -1, -1, -1, -1, 0});
    feed(close_table(kAlice));
    EXPECT_EQ(tables, g_lobby_table_count);
    EXPECT_EQ(rooms, g_lobby_chat_room_count);
    EXPECT_EQ(0, g_lobby_room_tables[5]) << "the room's count undone at the close";

    g_lobby_view = 1;
    feed(create(kZed, 98, 5));
    feed(join(kZed, kAlice));
    EXPECT_EQ(8, g_lobby_view);
    EXPECT_EQ(98, g_net_table_kind);
    EXPECT_EQ(kOperatorStart, std::string(g_lin_movie_text));
    feed(leave(kZed, kAlice));
    feed(close_table(kZed));

    g_lobby_view = 1;
    join_zeds_table(7, 5);
    expect_snapshot({-4, 7, 5, "md||st||wt||", {0, kBob, 0, 0}, -1, -1, -1, -1, -1, 0});
}

TEST_F(TableSetup, JoinFromTheBroadcastListMakesTheOperator)
{
    // Catches: a join that completes a join wait from the broadcast list
    // (view 3) not making the user the table's operator, or the segment not
    // the highest channel (from 31 down) whose broadcast table the host has.
    feed(create(kZed, 7, 210));
    TableRecord *table = g_srv_player_table[kZed];
    ASSERT_NE(nullptr, table);
    g_lobby_channel_tables[4] = table;
    g_lobby_channel_tables[9] = table;
    g_lobby_view = 3;
    g_net_wait_kind = 3;
    feed(join(kZed, kAlice));
    EXPECT_EQ(1, g_net_broadcast_operator);
    EXPECT_EQ(9, g_srv_broadcast_segment);
    EXPECT_EQ(-4, g_lobby_view);
    EXPECT_EQ(0, g_net_wait_kind);
    g_lobby_channel_tables[4] = g_lobby_channel_tables[9] = nullptr;
}

TEST_F(TableSetup, LeavingChoosesTheLobbyView)
{
    // Catches: the leave form returning to the wrong lobby view: kind 100
    // to the bidding list (7), kind 98 to the chat rooms (6), a tournament
    // table to the tournament's page (11), others to the tables (1); the
    // table's state (kind, seats, requests, end text) kept after leaving.
    struct Case {
        const char *what;
        int type, room, tourney, want_view;
    } cases[] = {
        {"bidding", 100, 5, 0, 7},
        {"chat room", 98, 5, 0, 6},
        {"tournament", 7, 5, 4711, 11},
        {"ordinary", 7, 5, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_lobby_view = 1;
        join_zeds_table(c.type, c.room, c.tourney);
        g_net_claim_state = g_net_undo_state = g_net_redeal_state = 2;
        g_net_own_seat = 3;
        feed(leave(kZed, kAlice));
        EXPECT_EQ(c.want_view, g_lobby_view);
        EXPECT_EQ(-1, g_net_table_kind);
        EXPECT_EQ(-1, g_net_own_seat);
        EXPECT_EQ(-1, g_net_claim_state);
        EXPECT_EQ(-1, g_net_undo_state);
        EXPECT_EQ(-1, g_net_redeal_state);
        EXPECT_EQ(0, g_srv_table_seats[2]);
        if (c.type != 98) { // a chat room's end empties the movie text
            EXPECT_EQ(kLeaveEnd, std::string(g_lin_movie_text));
        }
        feed(close_table(kZed));
        g_srv_current_tourney = nullptr;
    }
}

TEST_F(TableSetup, CloseFormEndsTheOwnTable)
{
    // Catches: the close of the user's own table not running the close form:
    // its end text (with "kt||" last), the table view left, seats, links and
    // requests kept, a leave wait (9) not released.
    feed(create(kAlice, 7, 5));
    feed(join(kAlice, kAlice));
    g_srv_table_seats[1] = kAlice;
    g_net_claim_state = 1;
    g_net_wait_kind = 9;
    g_net_wait_window = CreateWindowA("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    feed(close_table(kAlice));
    expect_snapshot({1, -1, 5, kCloseEnd, {0, 0, 0, 0}, -1, -1, -1, -1, -1, 0});
    EXPECT_EQ(0, g_net_wait_kind);
    EXPECT_EQ(nullptr, g_net_wait_window);
}

TEST_F(TableSetup, SavedListPositionComesBackOnlyWhenItFits)
{
    // Catches: the saved list position taken back although the list no
    // longer reaches it (rows < position + visible rows), or dropped
    // although it fits; the saved position not cleared afterwards.
    const int visible = lobby_list_visible_rows();
    struct Case {
        const char *what;
        int rows, want_top;
    } cases[] = {
        {"fits exactly", 6 + visible, 6},
        {"one row short", 5 + visible, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_lobby_view = 1;
        join_zeds_table(7, 5);
        g_tbl_saved_list_top = 6;
        const int kept = g_lobby_room_tables[5];
        g_lobby_room_tables[5] = c.rows;
        feed(leave(kZed, kAlice));
        EXPECT_EQ(1, g_lobby_view);
        EXPECT_EQ(c.want_top, g_lobby_list_top_row);
        EXPECT_EQ(0, g_tbl_saved_list_top);
        g_lobby_room_tables[5] = kept;
        feed(close_table(kZed));
    }
}

TEST_F(TableSetup, TeachingTableEndTellsTheOthersNotTheHost)
{
    // Catches: the end of a teaching table (its host left) shown with the
    // wrong text ("AE118" in the broadcast room, "AE119" elsewhere), shown
    // to the host himself, or leaving the user at the table.
    struct Case {
        const char *what;
        int host, room;
        const char *key;
    } cases[] = {
        {"broadcast room", kZed, 210, "AE118"},
        {"other room", kZed, 5, "AE119"},
        {"the user's own", kAlice, 5, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_fake.boxes.clear();
        g_lobby_view = 1;
        feed(create(c.host, 4, c.room));
        if (c.host != kAlice)
            feed(join(c.host, c.host));
        feed_own_join(c.host);
        ASSERT_EQ(-4, g_lobby_view);
        g_fake.boxes.clear();
        feed(leave(c.host, c.host));
        if (c.key) {
            ASSERT_EQ(1u, g_fake.boxes.size());
            EXPECT_EQ(catalogue(c.key), g_fake.boxes[0].text);
            EXPECT_EQ("Message", g_fake.boxes[0].caption);
        } else {
            for (const auto &box : g_fake.boxes) {
                EXPECT_NE(catalogue("AE118"), box.text);
                EXPECT_NE(catalogue("AE119"), box.text);
            }
        }
        EXPECT_EQ(1, g_lobby_view);
        EXPECT_EQ(-1, g_net_table_kind);
        EXPECT_EQ(kLeaveEnd, std::string(g_lin_movie_text));
        EXPECT_EQ(0, g_srv_table_seats[1]);
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
    }
}

TEST_F(TableSetup, ReturnHomeLeaveCommandsAreBounded)
{
    // Catches: the classic view's way home sending the leave command
    // without end when the lobby view never becomes a home view (11, 1,
    // 14, 12 or 0), or going on when the view stops changing; not stopping
    // once a home view is reached.
    struct Case {
        const char *what;
        int (*effect)(int);
        int want_commands;
    } cases[] = {
        {"view keeps changing", [](int v) { return v == 30 ? 31 : 30; }, 8},
        {"view never changes", [](int v) { return v; }, 1},
        {"home after two", [](int v) { return v == 30 ? 12 : 30; }, 2},
    };
    count_leave_commands(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_lobby_view = 1;
        join_zeds_table(100, 5);
        g_cfg_classic_view = 1;
        g_plr_return_home = 1;
        g_leave_commands = 0;
        g_leave_effect = c.effect;
        feed(leave(kZed, kAlice));
        EXPECT_EQ(c.want_commands, g_leave_commands);
        EXPECT_EQ(0, g_plr_return_home);
        g_leave_effect = nullptr;
        g_cfg_classic_view = 0;
        feed(close_table(kZed));
    }
}

} // namespace
