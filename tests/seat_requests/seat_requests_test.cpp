// Room entry and the seat requests of the user's own table with the real
// main window and a real connection to the scripted server: what the client
// sent is read from what the server received, byte for byte; a refused seat
// shows its box and sends nothing.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_tables.h"
#include "movie/win/deal_seat_requests_win.h"
#include "settings/cfg_settings.h"
#include "tests/srv/srv_online_session.h"

namespace {

const int kMe = 7, kHost = 300;

class SeatRequests : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("seatreq", "seatreq.go", server_, port_);
        if (HasFatalFailure())
            return;
        g_net_online = 1;
        g_net_own_player = kMe;
        strcpy(g_srv_player_names[kMe], "alice");
        strcpy(g_srv_player_names[kHost], "bob");
        g_lobby_current_room = 0;
        g_lobby_view = 1;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_net_own_seat = -1;
        g_net_permission_host = g_net_permission_seat = -1;
        memset(g_chat_sounds_played, 0, sizeof g_chat_sounds_played);
        g_fake.boxes.clear();
    }
    void TearDown() override
    {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        g_srv_player_names[kMe][0] = g_srv_player_names[kHost][0] = 0;
        g_net_permission_host = 0;
        g_net_permission_seat = 0;
        end_wait();
        std::ofstream("seatreq.stop") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    // The user's table, hosted by kHost.
    TableRecord *own_table(int type, int permission)
    {
        TableRecord *t = lobby_add_table(type, kHost, 0, 0, 0);
        EXPECT_NE(t, nullptr);
        if (!t)
            return nullptr;
        t->permission = permission;
        g_srv_player_table[kHost] = g_srv_player_table[kMe] = t;
        return t;
    }
    // The server's answer, as the dispatcher ends a wait.
    void end_wait()
    {
        if (g_net_wait_window)
            DestroyWindow(g_net_wait_window);
        g_net_wait_window = nullptr;
        g_net_wait_kind = 0;
        if (w)
            EnableWindow(w, TRUE);
    }
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }
    WireServer server_{"seatreq"};
    int port_ = 0;
    int markers_ = 0;
};

std::string bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int c : b)
        s += (char)c;
    return s;
}

} // namespace

// Catches: a wrong byte in the permission request (seat not plus one, the
// host's number not base 253 plus one: 300 travels as 2, 48), its NUL
// missing, the wrong wait, the sound missing or the pending request not
// remembered for the host's answer; every seat.
TEST_F(SeatRequests, PermissionTableAsksTheHostForEachSeat)
{
    own_table(0, 10);
    for (int seat = 1; seat <= 4; seat++) {
        SCOPED_TRACE(seat);
        g_chat_sounds_played[SOUND_PERMISSION] = 0;
        deal_request_seat(seat);
        EXPECT_EQ((std::vector<std::string>{bytes({21, 1, seat + 1, 2, 48, 0})}), sent());
        EXPECT_EQ(21, g_net_wait_kind);
        EXPECT_EQ(kHost, g_net_permission_host);
        EXPECT_EQ(seat, g_net_permission_seat);
        EXPECT_EQ(1, g_chat_sounds_played[SOUND_PERMISSION]);
        end_wait();
    }
    EXPECT_TRUE(g_fake.boxes.empty());
}

// Catches: the seat not taken with 5, seat and NUL (or the wrong wait) at a
// free table, at a permission table for the host himself, for a seat
// someone sits in, or for a seat reserved for the user.
TEST_F(SeatRequests, FreeSeatTakenDirectly)
{
    TableRecord *t = own_table(0, 0);
    for (int seat = 1; seat <= 4; seat++) {
        SCOPED_TRACE(seat);
        deal_request_seat(seat);
        EXPECT_EQ((std::vector<std::string>{bytes({5, seat, 0})}), sent());
        EXPECT_EQ(-5, g_net_wait_kind);
        end_wait();
    }
    t->permission = 10;
    strcpy(t->reserved[3], "ALICE");
    deal_request_seat(3);
    EXPECT_EQ((std::vector<std::string>{bytes({5, 3, 0})}), sent());
    end_wait();
    t->reserved[3][0] = 0;
    g_srv_table_seats[2] = 55;
    deal_request_seat(2);
    EXPECT_EQ((std::vector<std::string>{bytes({5, 2, 0})}), sent());
    end_wait();
    EXPECT_EQ(-1, g_net_permission_seat);   // no host's answer awaited
}

// Catches: a refused seat sending anything or starting a wait, the box
// showing another key's text, or a caption or icon other than "Message"
// with the exclamation mark.
TEST_F(SeatRequests, RefusedSeatsShowTheirTextAndSendNothing)
{
    struct Case { int type; int reserved_seat; const char *reserved; int seat; const char *text; };
    const Case cases[] = {
        {LOBBY_TYPE_BIDDING, 0, "", 2,
         "At a partnership bidding table only North and South take part: please choose North or South."},
        {LOBBY_TYPE_BIDDING, 0, "", 4,
         "At a partnership bidding table only North and South take part: please choose North or South."},
        {0, 1, "bob", 1, "This seat is reserved for another player."},
        {0, 2, "bob", 2, "This seat is reserved for another player."},
        {0, 3, "bob", 3, "This seat is reserved for another player."},
        {0, 4, "bob", 4, "This seat is reserved for another player."},
        {0, 4, "alice", 1, "A seat at this table is reserved for you: please take that one."},
        {0, 1, "Alice", 3, "A seat at this table is reserved for you: please take that one."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        lobby_free_table_list();
        TableRecord *t = own_table(c.type, 10);
        if (c.reserved_seat)
            strcpy(t->reserved[c.reserved_seat], c.reserved);
        g_fake.boxes.clear();
        deal_request_seat(c.seat);
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_EQ(c.text, g_fake.boxes[0].text);
        EXPECT_EQ("Message", g_fake.boxes[0].caption);
        EXPECT_EQ((UINT)(MB_OK | MB_ICONEXCLAMATION), g_fake.boxes[0].type);
        EXPECT_EQ(0, g_net_wait_kind);
        EXPECT_TRUE(sent().empty());
    }
}

// Catches: a click when the user has no table sending something or showing
// a box.
TEST_F(SeatRequests, NoOwnTableDoesNothing)
{
    deal_request_seat(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_EQ(0, g_net_wait_kind);
}

// Catches: the room entry's message not 24, 'B', the room's name and NUL
// (a room and a club, a name of the full ten characters), the chosen-room
// flag left set, the view not the room's tables, or the table kind kept.
TEST_F(SeatRequests, EnteringRoomSendsItsName)
{
    struct Case { int room; const char *name; };
    const Case cases[] = {{5, "Main Room"}, {105, "Club Ten 1"}, {0, "ABCDEFGHIJ"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        strcpy(g_srv_room_names[c.room / 100][c.room % 100], c.name);
        g_lobby_current_room = c.room;
        g_lobby_enter_room = 1;
        g_lobby_view = 3;
        g_net_table_kind = 7;
        g_lobby_saved_table_type = 2;
        g_setup_table_type = 9;
        deal_leave_table();
        EXPECT_EQ((std::vector<std::string>{std::string("\x18" "B") + c.name + std::string(1, 0)}), sent());
        EXPECT_EQ(0, g_lobby_enter_room);
        EXPECT_EQ(1, g_lobby_view);
        EXPECT_EQ(-1, g_net_table_kind);
        EXPECT_EQ(2, g_setup_table_type);
        EXPECT_EQ(c.room, g_lobby_current_room);
        g_srv_room_names[c.room / 100][c.room % 100][0] = 0;
    }
}

// Catches: leaving a table with no room chosen telling the server anything
// or leaving the user in the old room.
TEST_F(SeatRequests, LeavingWithoutRoomSendsNothing)
{
    g_lobby_enter_room = 0;
    g_lobby_current_room = 5;
    strcpy(g_tbl_lobby_page_title, "Old room");
    deal_leave_table();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(-1, g_lobby_current_room);
    EXPECT_STREQ("", g_tbl_lobby_page_title);
    EXPECT_EQ(-1, g_net_table_kind);
}
