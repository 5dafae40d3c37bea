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
#include "core/main_window.h"
#include "tests/app/app_platform_fake.h"
#include "tests/table/table_fixture.h"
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

// Catches: a page shown without the tournament it belongs to, the view or
// its letter not set (Back goes to the wrong place), the old movie text's
// tail left behind a shorter page, the refusal box missing, an unasked page
// known by the wrong letter.
TEST_F(TrnMessages, TextPagesBecomeTheMovieOrAreRefused)
{
    ASSERT_EQ(1, load_english_catalogue());
    g_fake = FakePlatform();
    g_srv_current_tourney = nullptr;
    g_trn_pending_request = 101;
    feed(101, "nt|Evening Pairs|pg||");
    EXPECT_EQ(0, g_lobby_view);
    EXPECT_EQ(0, g_trn_pending_request);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("not entered"));
    EXPECT_EQ("Message", g_fake.boxes[0].caption);

    // The list needs no tournament; its old text is replaced whole.
    memset(g_app_movie_text, 'z', 4000);
    g_app_movie_text[4000] = 0;
    g_trn_pending_request = 100;
    feed(100, "nt|Tournaments|pg||");
    EXPECT_EQ(-12, g_lobby_view);
    EXPECT_EQ('d', g_tbl_tourney_view_letter);
    EXPECT_STREQ("nt|Tournaments|pg||", g_app_movie_text);
    EXPECT_EQ((int)strlen("nt|Tournaments|pg||"), g_app_text_length);
    EXPECT_EQ(0, g_trn_pending_request);

    feed(1, "31\tDirector\tt1\tt2\tEvening Pairs\tDesc\t20\t1\t0\t0\tY\tY");
    g_srv_current_tourney = trn_find_tourney(31);
    ASSERT_NE(nullptr, g_srv_current_tourney);
    g_trn_pending_request = 102;
    feed(102, "nt|Final|pg||");
    EXPECT_EQ('f', g_tbl_tourney_view_letter);
    g_trn_pending_request = 0;
    feed(109, "nt|More|pg||");
    EXPECT_EQ('m', g_tbl_tourney_view_letter);
    EXPECT_STREQ("nt|More|pg||", g_app_movie_text);
    EXPECT_EQ(1u, g_fake.boxes.size());
    g_srv_current_tourney = nullptr;
    g_lobby_view = 0;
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
