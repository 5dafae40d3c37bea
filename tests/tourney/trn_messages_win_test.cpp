// The tournament messages as the program receives them: through the
// server-message dispatcher into the records, with the program's window
// side installed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/net_queue.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_state.h"
#include "tests/app/app_platform_fake.h"
#include "tourney/trn_messages_win.h"
#include "tourney/trn_records.h"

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
