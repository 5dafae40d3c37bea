// The user's forced card at an online table: the server's record of the
// board so far is run again in fast replay, where no card may be played for
// the user; once the record has been run, a card that is forced (his only
// card of the suit led) goes to the server by itself, and nothing goes when
// he has a choice or has switched the autoplay off.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/app_tables.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_settings.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"
#include "trainer/prob_play.h"

namespace {

// North deals. South (the user): S AKQ7 H 52 D 864 C 9763. North passes,
// East opens 1H, South 1S, West 4H, all pass: East declares, South leads.
const char k_board[] = "pn|alice,erin,bob,dave|md|3SAKQ7H52D864C9763,S864HKQ98DKQ5CA84,"
                       "SJ932H74DJT93CQJT,ST5HAJT63DA72CK52|"
                       "mb|p|mb|1H|mb|1S|mb|4H|mb|p|mb|p|mb|p|";
// Three spade tricks; East ruffs the third and leads the HA.
const char k_to_ace[] = "pc|SA|pc|S4|pc|S2|pc|S5|pc|SK|pc|S6|pc|S3|pc|ST|"
                        "pc|SQ|pc|S8|pc|S9|pc|H3|pc|HA|";

std::string replace(const std::string &record)
{
    return "7c7c" + hex_text(record);
}
std::string append(const std::string &text)
{
    return "7c" + hex_text(text);
}

// MSG_PLAY_CARD as the rules code it: 7, 2, suit + 1, rank + 1, the empty
// explanation and its NUL (suits 1 spades .. 4 clubs).
std::string card_message(int suit, int rank)
{
    return std::string{7, 2, (char)(suit + 1), (char)(rank + 1), 0};
}

class RecordAutoplay : public OnlineSessionTest {
public:
    void SetUp() override
    {
        open_stage("autoplay", "autoplay.checked", "pw 1");
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.c_str());
        start_adapter();
        g_lin_movie_text[0] = 0;
        g_app_text_length = 0;
        saved_option_ = g_cfg_autoplay_singletons;
    }
    void TearDown() override
    {
        g_cfg_autoplay_singletons = saved_option_;
        g_net_own_seat = -1;
        g_net_table_kind = -1;
        g_srv_deal_state = 0;
        g_srv_deal_running = 0;
        g_lin_movie_text[0] = 0;
        g_app_text_length = 0;
        close_stage();
        DeleteFileA("seated");
    }
    // Logs in, sits the user South at a running deal, lets the server send
    // the messages and waits until every one of them has been handled.
    void play(const char *name, const std::string &messages)
    {
        int port = free_loopback_port();
        server_ = std::make_unique<WireServer>(name);
        ASSERT_TRUE(server_->start("listen " + std::to_string(port) + "\naccept\nsend 01" +
                                   number(7) + " " + user(3, 20, "bob") + " 1f01\n" +
                                   "wait_file seated 30000\nsend " + messages +
                                   "\nsend 0f70024100\n" + hold_then_close()));
        connect(port);
        ASSERT_TRUE(pump_until([] { return g_net_online == 1 && g_net_wait_kind == 0; }, 10000));
        g_lobby_view = -4;
        g_lobby_current_room = -1;
        g_net_own_seat = 1;
        g_net_table_kind = 1;
        g_srv_deal_state = 4333;
        g_srv_deal_running = 1;
        std::ofstream("seated") << "1";
        ASSERT_TRUE(until_ping_answered(*server_));
    }
    bool sent(const std::string &bytes) const
    {
        std::vector<uint8_t> r = server_->recorded();
        return std::string(r.begin(), r.end()).find(bytes) != std::string::npos;
    }
    std::string finish() { return release(*server_); }
    void run_case(const char *name, const char *after_ace, int option, bool plays);

private:
    std::unique_ptr<WireServer> server_;
    int saved_option_ = 0;
};

// Catches: the forced card refused because the check runs only inside the
// fast replay (never on the user's turn online), so the table waits for a
// click on a card that has no choice; a card played for the user when he
// still has two of the suit led or switched the option off; the card sent
// in another form than MSG_PLAY_CARD {7, 2, suit + 1, rank + 1}.
// after_ace: the text appended after the record up to East's HA lead.
void RecordAutoplay::run_case(const char *name, const char *after_ace, int option, bool plays)
{
    g_cfg_autoplay_singletons = option;
    const std::string record = std::string(k_board) + k_to_ace;
    play(name, replace(record) + (after_ace[0] ? " " + append(after_ace) : std::string()));
    EXPECT_EQ(plays, sent(card_message(2, 5))) << "the H5";
    EXPECT_FALSE(sent(card_message(2, 2))) << "the H2 is never forced";
    if (plays) {
        EXPECT_EQ(5, g_prob_trick_number);
        EXPECT_EQ(3, g_prob_trick_position) << "the H5 is the trick's second card";
        EXPECT_EQ(2, g_prob_seat_on_turn) << "West (dummy) plays next";
    } else {
        EXPECT_EQ(1, g_prob_seat_on_turn) << "the user still to play";
    }
    EXPECT_EQ("ok", finish());
}

// Trick 5: East leads the HJ after the user's H2 fell under the ace; his H5
// is his only heart.
const char k_to_jack[] = "pc|H2|pc|H8|pc|H4|pc|HJ|";

TEST_F(RecordAutoplay, TheOnlyCardOfTheSuitLedPlaysItself)
{
    run_case("autoplay_forced", k_to_jack, 1, true);
}

TEST_F(RecordAutoplay, TwoCardsOfTheSuitLedWaitForTheUser)
{
    // Trick 4: the HA led, the user holds H5 and H2.
    run_case("autoplay_choice", "", 1, false);
}

TEST_F(RecordAutoplay, NothingPlaysItselfWithTheOptionOff)
{
    run_case("autoplay_off", k_to_jack, 0, false);
}

} // namespace
