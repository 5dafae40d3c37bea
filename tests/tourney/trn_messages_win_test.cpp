// The tournament messages as the program receives them: through the
// server-message dispatcher into the records, with the program's window
// side installed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "tests/app/app_platform_fake.h"
#include "tourney/win/trn_messages_win.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

namespace {

class TrnMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        trn_install_record_effects();
        g_net_online = 1;
        g_lobby_view = 0;
        g_srv_message_source = 0;
        srv_reset_collectors();
        net_queue_clear();
    }
    void TearDown() override
    {
        trn_free_tourney_records();
        trn_free_option_items();
        net_queue_clear();
        g_net_online = 0;
        srv_reset_collectors();
    }
    static void feed(int sub_code, const std::string &rest)
    {
        std::string m = "\x0fu";
        m += (char)sub_code;
        m += rest;
        std::vector<unsigned char> bytes(m.begin(), m.end());
        bytes.push_back(0);
        net_queue_message((int)bytes.size(), bytes.data());
        srv_dispatch_message();
    }
};

// Catches the dispatcher's entry for 15 'u' still passing the message by:
// the record is made, its lists kept, and deleted again.
TEST_F(TrnMessages, TheDispatcherHandsTourneyMessagesToTheRecords)
{
    feed(1, "31\tDirector\tt1\tt2\tEvening Pairs\tDesc\t20\t1\t0\t0\tY\tY");
    TourneyRecord *t = trn_find_tourney(31);
    ASSERT_NE(nullptr, t);
    EXPECT_STREQ("Evening Pairs", t->name);
    EXPECT_EQ(1, t->registration_open);
    EXPECT_EQ(1, g_trn_tourneys_waiting);
    feed(111, "31\t4\tBob\tCarol\t");
    EXPECT_EQ(1, t->pair_count);
    feed(3, "31\t1\t");
    EXPECT_EQ(1, g_trn_tourneys_running);
    feed(2, "31");
    EXPECT_EQ(nullptr, trn_find_tourney(31));
    EXPECT_EQ(0, g_trn_tourneys_running + g_trn_tourneys_waiting);
}

} // namespace

namespace {

// Catches: a seated player of a tournament table not recognised (the table
// buttons, chat rules and profile cards treat him as a bystander), a
// kibitzer of it counted as seated, a table of another room counted as a
// tournament table, a player number outside the table read.
TEST(TrnTableRole, SeatedWatchingOrElsewhere)
{
    lobby_free_table_list();
    TableRecord *event = lobby_add_table(7, 300, LOBBY_ROOM_TOURNEY, 0, 4711);
    TableRecord *club = lobby_add_table(1, 310, 1, 0, 0);
    ASSERT_TRUE(event && club);
    event->seat[3] = 300;
    event->seat[1] = 7;
    club->seat[1] = 310;
    g_srv_player_table[7] = event;
    g_srv_player_table[301] = event; // watches
    EXPECT_EQ(2, trn_user_tourney_table_role(7));
    EXPECT_EQ(2, trn_user_tourney_table_role(300));
    EXPECT_EQ(1, trn_user_tourney_table_role(301));
    EXPECT_EQ(0, trn_user_tourney_table_role(310));
    EXPECT_EQ(0, trn_user_tourney_table_role(302)); // at no table
    EXPECT_EQ(0, trn_user_tourney_table_role(0));
    EXPECT_EQ(0, trn_user_tourney_table_role(-5));
    EXPECT_EQ(0, trn_user_tourney_table_role(SRV_PLAYER_COUNT));
    g_srv_player_table[7] = g_srv_player_table[301] = nullptr;
    lobby_free_table_list();
}

} // namespace
