// The server-state, link-status, notice, club and picture messages through
// the real dispatcher and its real handler chain: crafted messages go into
// the receive queue, srv_dispatch_message takes them, and each case checks
// the state the message leaves and the box the user is shown (the platform
// stand-in records boxes).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/srv_dispatch.h"
#include "core/srv_pictures.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/net/wire_test_util.h"
#include "tourney/trn_services.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::vector<WPARAM> g_commands;
std::vector<std::string> g_later_blocks; // a probe at the chain's end

LRESULT CALLBACK main_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_COMMAND)
        g_commands.push_back(wp);
    return DefWindowProcA(w, m, wp, lp);
}

bool match_any(const SrvFrame &)
{
    return true;
}
SrvStep record_later(SrvFrame &f)
{
    g_later_blocks.push_back(std::to_string(f.kind));
    return SRV_NEXT;
}

std::string lang(const char *key)
{
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text(key, text, sizeof text);
    return text;
}

class Notices : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
        WNDCLASSA wc = {};
        wc.lpfnWndProc = main_proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "NoticesTestMain";
        RegisterClassA(&wc);
    }
    void SetUp() override
    {
        g_tbl_main_window = CreateWindowA("NoticesTestMain", "main", WS_OVERLAPPEDWINDOW, 0, 0,
                                          600, 400, nullptr, nullptr, GetModuleHandleA(nullptr),
                                          nullptr);
        ASSERT_TRUE(g_tbl_main_window);
        // The last entry of the chain also sees every message that was not
        // ended earlier.
        last_ = g_srv_chain[g_srv_chain_length - 1];
        g_srv_chain[g_srv_chain_length - 1] = {"probe", match_any, record_later};
        g_later_blocks.clear();
        g_commands.clear();
        g_fake.boxes.clear();
        g_net_online = 1;
        g_lobby_view = 0;
        g_net_wait_kind = 0;
        g_srv_message_source = 0;
        g_srv_initial_load = 0;
        g_cfg_classic_view = 0;
        srv_reset_collectors();
        net_queue_clear();
        lobby_reset_clubs();
        srv_clear_pictures();
        for (int &count : g_lobby_club_count)
            count = 0;
        g_lobby_service_club_count = 0;
        g_lobby_own_club = -1;
        g_lobby_own_club_member = 0;
        g_lobby_current_room = -1;
        g_net_own_player = 0;
        g_net_table_kind = -1;
    }
    void TearDown() override
    {
        g_srv_chain[g_srv_chain_length - 1] = last_;
        if (g_net_wait_window)
            DestroyWindow(g_net_wait_window);
        g_net_wait_window = nullptr;
        DestroyWindow(g_tbl_main_window);
        g_tbl_main_window = nullptr;
        net_queue_clear();
        g_net_online = 0;
        g_net_wait_kind = 0;
        lobby_reset_clubs();
        srv_clear_pictures();
    }
    static int feed(const Bytes &m)
    {
        net_queue_message((int)m.size(), m.data());
        return srv_dispatch_message();
    }
    static void name_player(int player, const char *name)
    {
        strcpy(g_srv_player_names[player], name);
    }

private:
    SrvChainEntry last_;
};

// One message of a table: what to set before, the message, what to check.
struct Case {
    const char *what;
    std::function<void()> before;
    Bytes message;
    std::function<void()> check;
};

void run_cases(const std::vector<Case> &cases, int (*feed)(const Bytes &))
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before)
            c.before();
        feed(c.message);
        c.check();
    }
}

TEST_F(Notices, ServerStateSubCodes)
{
    // Catches each sub-code's effect going to the wrong field, a long text
    // overflowing its field, and the switches taking the wrong byte.
    const std::string long_text(150, 'm');
    const std::vector<Case> cases = {
        {"10 '1' turns the play page option on", [] { g_lobby_play_page_option = 0; },
         with({15, 'v', 10, '1'}, ""), [] { EXPECT_EQ(1, g_lobby_play_page_option); }},
        {"10 other turns it off", nullptr, with({15, 'v', 10, '2'}, ""),
         [] { EXPECT_EQ(0, g_lobby_play_page_option); }},
        {"13 three information lines", nullptr,
         with({15, 'v', 13}, "First\x08Se\tcond\x08Third"),
         [] {
             EXPECT_STREQ("First", g_lobby_info_lines[0]);
             EXPECT_STREQ("Se cond", g_lobby_info_lines[1]);
             EXPECT_STREQ("Third", g_lobby_info_lines[2]);
         }},
        {"13 one line leaves the others", nullptr, with({15, 'v', 13}, "New"),
         [] {
             EXPECT_STREQ("New", g_lobby_info_lines[0]);
             EXPECT_STREQ("Se cond", g_lobby_info_lines[1]);
         }},
        {"14 2 turns the robots on", [] { g_srv_robots_enabled = 0; },
         with({15, 'v', 14, 2}, ""), [] { EXPECT_EQ(1, g_srv_robots_enabled); }},
        {"14 3 turns them off and stops the engine",
         [] {
             g_app_robot_stop = 0;
             g_robot_advice_mode = 0;
         },
         with({15, 'v', 14, 3}, ""),
         [] {
             EXPECT_EQ(0, g_srv_robots_enabled);
             EXPECT_EQ(1, g_app_robot_stop);
         }},
        {"14 3 in advice mode leaves the engine running",
         [] {
             g_app_robot_stop = 0;
             g_robot_advice_mode = 1;
             g_srv_robots_enabled = 1;
         },
         with({15, 'v', 14, 3}, ""),
         [] {
             EXPECT_EQ(0, g_srv_robots_enabled);
             EXPECT_EQ(0, g_app_robot_stop);
             g_robot_advice_mode = 0;
         }},
        {"18 1 and 18 2 money texts, cut to 99", nullptr,
         with({15, 'v', 18, 1}, long_text),
         [] { EXPECT_EQ(std::string(99, 'm'), g_lobby_money_text_a); }},
        {"18 2", nullptr, with({15, 'v', 18, 2}, "Stakes 5"),
         [] {
             EXPECT_STREQ("Stakes 5", g_lobby_money_text_b);
             EXPECT_EQ(std::string(99, 'm'), g_lobby_money_text_a);
         }},
        {"22 3 web cards on", [] { g_conv_web_cards_offered = 0; }, with({15, 'v', 22, 3}, ""),
         [] { EXPECT_EQ(1, g_conv_web_cards_offered); }},
        {"22 1 slot 2", nullptr, with({15, 'v', 22, 1, '2', '.'}, "Acol\tWeak twos"),
         [] {
             EXPECT_STREQ("Acol", g_conv_side_web_card_id[1]);
             EXPECT_STREQ("Weak twos", g_conv_side_web_card_name[1]);
         }},
        {"22 1 slot 3 is ignored", nullptr, with({15, 'v', 22, 1, '3', '.'}, "X\tY"),
         [] {
             EXPECT_STREQ("Acol", g_conv_side_web_card_id[1]);
             EXPECT_STREQ("", g_conv_side_web_card_id[0]);
         }},
        {"3 news address with a browser",
         [] {
             g_app_browser_ready = 1;
             g_srv_news_url[0] = 0;
         },
         with({15, 'v', 3}, "https://news.example/"),
         [] { EXPECT_STREQ("https://news.example/", g_srv_news_url); }},
        {"3 too long an address is refused", nullptr,
         with({15, 'v', 3}, "https://" + std::string(600, 'a')),
         [] { EXPECT_STREQ("https://news.example/", g_srv_news_url); }},
        // Catches an address that is only checked for length: its line
        // breaks plant sections in the profile when it is saved there, and
        // a link other than http or https reaches the browser.
        {"3 address with a line break is refused", nullptr,
         with({15, 'v', 3}, "https://x.example/\r\n[INTERFACE]\r\nWIDE_CLIENT=7"),
         [] { EXPECT_STREQ("https://news.example/", g_srv_news_url); }},
        {"3 a file link is refused", nullptr, with({15, 'v', 3}, "file:///C:/x.exe"),
         [] { EXPECT_STREQ("https://news.example/", g_srv_news_url); }},
        {"3 without a browser", [] { g_app_browser_ready = 0; },
         with({15, 'v', 3}, "https://other/"),
         [] { EXPECT_STREQ("https://news.example/", g_srv_news_url); }},
        {"15 'p' 1 seat link states", nullptr, with({15, 'p', 1}, "1203"),
         [] {
             EXPECT_EQ(1, g_srv_seat_link_state[1]);
             EXPECT_EQ(2, g_srv_seat_link_state[2]);
             EXPECT_EQ(0, g_srv_seat_link_state[3]);
             EXPECT_EQ(3, g_srv_seat_link_state[4]);
         }},
        {"15 'p' 1 short leaves the missing seats", nullptr, with({15, 'p', 1}, "4"),
         [] {
             EXPECT_EQ(4, g_srv_seat_link_state[1]);
             EXPECT_EQ(2, g_srv_seat_link_state[2]);
         }},
    };
    run_cases(cases, feed);
    g_app_browser_ready = 0;
}

TEST_F(Notices, SecondStatusDigitByName)
{
    // Catches a case-sensitive search, the value 15 not stored as 0, the
    // first match not the only one changed, a byte read as unsigned.
    g_srv_sorted_players[0] = 0;
    g_srv_sorted_players[1] = 7;
    g_srv_sorted_players[2] = 9;
    g_srv_sorted_player_count = 3;
    name_player(7, "Bob");
    name_player(9, "bob");
    g_srv_player_status2[7] = g_srv_player_status2[9] = 1;
    feed(with({15, 'v', 1, 3}, "BOB"));
    EXPECT_EQ(3, g_srv_player_status2[7]);
    EXPECT_EQ(1, g_srv_player_status2[9]);
    feed(with({15, 'v', 1, 15}, "bob"));
    EXPECT_EQ(0, g_srv_player_status2[7]);
    feed(with({15, 'v', 1, 0xfe}, "Bob"));
    EXPECT_EQ(-2, g_srv_player_status2[7]);
    feed(with({15, 'v', 1, 5}, "nobody"));
    EXPECT_EQ(-2, g_srv_player_status2[7]);
    EXPECT_EQ(1, g_srv_player_status2[9]);
    g_srv_sorted_player_count = 1;
    name_player(7, "");
    name_player(9, "");
}

TEST_F(Notices, SeekingPlayerMovesTheShownCount)
{
    // Catches the seeking flag not the number's lowest bit, the count moved
    // without a changed verdict, during the initial load, or with the
    // seekers setting off.
    uint8_t b[2];
    net_player_bytes_encode(300, b);
    const int saved = g_cfg_lobby_show_seekers;
    g_cfg_lobby_show_seekers = 1;
    g_lobby_shown_user_count = 10;
    g_srv_player_seeking[300] = 0;
    util_copy_text(g_srv_player_names[300], SRV_NAME_SIZE, "sam"); // an online player
    feed(with({15, 'v', 19, b[0], b[1]}, "3"));
    EXPECT_EQ(1, g_srv_player_seeking[300]);
    EXPECT_EQ(11, g_lobby_shown_user_count);
    feed(with({15, 'v', 19, b[0], b[1]}, "5")); // still seeking: no change
    EXPECT_EQ(11, g_lobby_shown_user_count);
    feed(with({15, 'v', 19, b[0], b[1]}, "2"));
    EXPECT_EQ(0, g_srv_player_seeking[300]);
    EXPECT_EQ(10, g_lobby_shown_user_count);
    g_srv_initial_load = 1;
    feed(with({15, 'v', 19, b[0], b[1]}, "1"));
    EXPECT_EQ(1, g_srv_player_seeking[300]);
    EXPECT_EQ(10, g_lobby_shown_user_count);
    g_srv_initial_load = 0;
    g_cfg_lobby_show_seekers = 0;
    feed(with({15, 'v', 19, b[0], b[1]}, "0"));
    EXPECT_EQ(0, g_srv_player_seeking[300]);
    EXPECT_EQ(10, g_lobby_shown_user_count);
    g_cfg_lobby_show_seekers = saved;
    g_srv_player_names[300][0] = 0;
}

TEST_F(Notices, RefusedRequestEndsTheWaitAndShowsTheReason)
{
    // Catches a wait left running, pending-request state kept, the reason
    // missing from the box, and no box when nothing was pending.
    net_wait_for_reply(9);
    ASSERT_EQ(9, g_net_wait_kind);
    g_lobby_join_flag = 1;
    g_net_permission_host = 4;
    g_net_permission_seat = 2;
    g_net_reconnect_state = 1;
    g_net_join_host = 12;
    g_net_pending_view = -4;
    g_net_tagged_join_count = 3;
    g_net_pending_seat = 2;
    feed(with({15, 'v', 6}, "The table is full"));
    EXPECT_EQ(0, g_net_wait_kind);
    EXPECT_EQ(nullptr, g_net_wait_window);
    EXPECT_TRUE(IsWindowEnabled(g_tbl_main_window));
    EXPECT_EQ(0, g_lobby_join_flag);
    EXPECT_EQ(-1, g_net_permission_host);
    EXPECT_EQ(-1, g_net_permission_seat);
    EXPECT_EQ(0, g_net_reconnect_state);
    EXPECT_EQ(-1, g_net_join_host);
    EXPECT_EQ(-1, g_net_pending_view);
    EXPECT_EQ(0, g_net_tagged_join_count);
    EXPECT_EQ(0, g_net_pending_seat);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(lang("AE159") + " The table is full", g_fake.boxes[0].text);
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_EQ((UINT)MB_ICONWARNING, g_fake.boxes[0].type);

    feed(with({15, 'v', 6}, "No seat"));
    ASSERT_EQ(2u, g_fake.boxes.size());
    EXPECT_EQ(lang("AE159") + " No seat", g_fake.boxes[1].text);
}

TEST_F(Notices, MoveToTableWaitsForTheSeatOrToWatch)
{
    // Catches the wait kind not following the seat digit (3 to watch, 5 to
    // sit), the pending seat and view not set, a bad digit acted on, and the
    // leave command sent in the wrong views.
    const struct {
        int classic, view, digit;
        int wait_kind, seat;
        size_t leave_commands;
    } cases[] = {
        {0, 0, '0', 3, 0, 0},  {0, 0, '3', 5, 3, 0}, {0, -2, '1', 5, 1, 1},
        {0, -4, '4', 5, 4, 0}, {1, 5, '2', 5, 2, 1}, {1, 1, '2', 5, 2, 0},
        {0, 0, '7', 0, 0, 0},  {0, 0, '/', 0, 0, 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.classic) + " view " + std::to_string(c.view) + " seat " +
                     (char)c.digit);
        g_cfg_classic_view = c.classic;
        g_lobby_view = c.view;
        g_lobby_join_stage = 0;
        g_lobby_home_flag = 0;
        g_net_pending_view = -1;
        g_net_pending_seat = 0;
        g_commands.clear();
        feed(with({15, 'v', 12, (unsigned char)c.digit}, ""));
        EXPECT_EQ(c.wait_kind, g_net_wait_kind);
        size_t leaves = 0;
        for (WPARAM w : g_commands)
            leaves += LOWORD(w) == NET_CMD_BACK_TO_LOBBY;
        EXPECT_EQ(c.leave_commands, leaves);
        if (c.wait_kind) {
            EXPECT_EQ(-4, g_net_pending_view);
            EXPECT_EQ(c.seat, g_net_pending_seat);
            EXPECT_EQ(1, g_lobby_home_flag);
            EXPECT_EQ(4, g_lobby_join_stage);
        } else {
            EXPECT_EQ(-1, g_net_pending_view);
            EXPECT_EQ(0, g_lobby_home_flag);
        }
        net_release_wait(g_net_wait_kind);
    }
}

TEST_F(Notices, LinkStatusReleasesTheWaitOrEndsTheSession)
{
    // Catches ' ' not releasing the wait of kind 25, and a code that does
    // not end the dispatch and the session.
    g_lobby_view = 1;
    net_wait_for_reply(25);
    feed(with({25, ' '}, ""));
    EXPECT_EQ(0, g_net_wait_kind);
    EXPECT_EQ(std::vector<std::string>{"25"}, g_later_blocks);
    EXPECT_EQ(1, g_net_online);

    g_later_blocks.clear();
    feed(with({25, 'E'}, ""));
    EXPECT_TRUE(g_later_blocks.empty()) << "the dispatch ends after the reconnect";
    EXPECT_NE(1, g_net_online) << "the session ended for the reconnect";
}

TEST_F(Notices, NoticeBoxByLobbyView)
{
    // Catches the two notice texts swapped, and a notice shown in a view
    // that shows none.
    const struct {
        int view;
        const char *key;
    } cases[] = {{6, "AE105"}, {1, "AE106"}, {0, nullptr}, {-4, nullptr}, {10, nullptr}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.view);
        g_lobby_view = c.view;
        g_fake.boxes.clear();
        feed(with({27}, "notice"));
        if (!c.key) {
            EXPECT_TRUE(g_fake.boxes.empty());
            continue;
        }
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_FALSE(lang(c.key).empty());
        EXPECT_EQ(lang(c.key), g_fake.boxes[0].text);
        EXPECT_EQ("Message", g_fake.boxes[0].caption);
        EXPECT_EQ((UINT)MB_ICONWARNING, g_fake.boxes[0].type);
    }
}

// The club messages in a session's order: lists, own club, details,
// members, removals; and the messages that do not fit, ignored.
TEST_F(Notices, ClubListsDetailsMembersAndRemoval)
{
    // Catches: the wrong list or number, the own club's number not the
    // list's count before the entry, service clubs counted with the others,
    // money-bridge rooms stored or not ending the dispatch, unfit messages
    // stored, details on the wrong club or leaking the old copy, members not
    // newest first, a removal that leaves the name or count.
    g_net_own_player = 5;
    name_player(5, "Alice");
    feed(with({24, '3', 1}, "Friday club|Owls"));
    feed(with({24, '3', 5}, "My club|alice"));
    feed(with({24, '4', 3}, "Help desk|vrx~help"));
    EXPECT_STREQ("Owls", g_srv_room_names[0][0]);
    EXPECT_STREQ("Friday club", g_lobby_club_titles[0][0]);
    EXPECT_STREQ("alice", g_srv_room_names[0][4]);
    EXPECT_STREQ("vrx~help", g_srv_room_names[1][2]);
    EXPECT_EQ(1, g_lobby_own_club); // list 0, one club listed before it
    EXPECT_EQ(2, g_lobby_club_count[0]);
    EXPECT_EQ(0, g_lobby_club_count[1]);
    EXPECT_EQ(1, g_lobby_service_club_count);

    g_later_blocks.clear();
    EXPECT_EQ(0, feed(with({24, '3', 90}, "Money|Cash")));
    EXPECT_TRUE(g_later_blocks.empty()) << "a money-bridge room ends the dispatch";
    EXPECT_STREQ("", g_srv_room_names[0][89]);
    feed(with({24, '3', 6}, "Title|ElevenChars"));
    feed(with({24, '3', 7}, "No bar at all"));
    feed(with({24, '4', 101}, "T|Far"));
    EXPECT_STREQ("", g_srv_room_names[0][5]);
    EXPECT_STREQ("", g_srv_room_names[0][6]);
    EXPECT_EQ(2, g_lobby_club_count[0]);
    EXPECT_EQ(0, g_lobby_club_count[1]);

    g_cache_count_c = 7;
    feed(with({24, 'A'}, "OWLS\tWe meet on Fridays\tNew members welcome"));
    EXPECT_STREQ("We meet on Fridays", g_lobby_club_text1[0][0]);
    EXPECT_STREQ("New members welcome", g_lobby_club_text2[0][0]);
    EXPECT_EQ(7, g_lobby_club_cache_key[0][0]);
    feed(with({24, 'A'}, "Owls\tOnly one text"));
    EXPECT_STREQ("Only one text", g_lobby_club_text1[0][0]);
    EXPECT_EQ(nullptr, g_lobby_club_text2[0][0]);
    feed(with({24, 'A'}, "Nobody\tx\ty"));
    feed(with({24, 'A'}, "Owls without tabs"));
    EXPECT_STREQ("Only one text", g_lobby_club_text1[0][0]);

    feed(with({24, '5', 'x', 'x'}, "Carol"));
    feed(with({24, '5', 'x', 'x'}, "ALICE"));
    ASSERT_TRUE(g_lobby_club_members);
    EXPECT_STREQ("ALICE", g_lobby_club_members->name);
    ASSERT_TRUE(g_lobby_club_members->next);
    EXPECT_STREQ("Carol", g_lobby_club_members->next->name);
    EXPECT_EQ(g_lobby_club_members, g_lobby_club_members->next->previous);
    EXPECT_EQ(1, g_lobby_own_club_member);

    // Removing a club the user is not in: counts, names and texts go.
    net_wait_for_reply(248);
    feed(with({24, '8', 1, 1}, ""));
    EXPECT_STREQ("", g_srv_room_names[0][0]);
    EXPECT_STREQ("", g_lobby_club_titles[0][0]);
    EXPECT_EQ(nullptr, g_lobby_club_text1[0][0]);
    EXPECT_EQ(1, g_lobby_club_count[0]);
    EXPECT_EQ(0, g_net_wait_kind) << "the removal answers the wait of kind 248";
    EXPECT_TRUE(g_fake.boxes.empty());
    feed(with({24, '8', 2, 3}, ""));
    EXPECT_EQ(0, g_lobby_service_club_count);
    feed(with({24, '8', 3, 3}, "")); // no such list: nothing changes
    EXPECT_EQ(1, g_lobby_club_count[0]);
}

TEST_F(Notices, RemovedCurrentClubTellsTheUserAndLeavesWhereHeMay)
{
    // Catches: no box, the return mark missing at a table, the user made to
    // leave a team match (kind 9), or not made to leave a club room.
    const struct {
        int view, table_kind;
        int back_mark;
        size_t leaves;
    } cases[] = {{-4, 9, 1, 0}, {-4, 3, 1, 1}, {1, -1, 0, 1}, {10, -1, 0, 0}};
    for (auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + "/" + std::to_string(c.table_kind));
        feed(with({24, '4', 8}, "Team room|Tigers"));
        g_lobby_current_room = 107;
        g_lobby_view = c.view;
        g_net_table_kind = c.table_kind;
        g_lobby_back_to_club_list = 0;
        g_fake.boxes.clear();
        g_commands.clear();
        feed(with({24, '8', 2, 8}, ""));
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_EQ(lang("AE104"), g_fake.boxes[0].text);
        EXPECT_EQ(c.back_mark, g_lobby_back_to_club_list);
        size_t leaves = 0;
        for (WPARAM w : g_commands)
            leaves += LOWORD(w) == NET_CMD_BACK_TO_LOBBY;
        EXPECT_EQ(c.leaves, leaves);
        EXPECT_EQ(0, g_lobby_club_gone_leave);
        EXPECT_STREQ("", g_srv_room_names[1][7]);
    }
}

TEST_F(Notices, ClubDetailsAfterTheLoadReplaceTheCachedRecord)
{
    // Catches details of a cached club stored under a new key (or not at
    // all) after the initial load.
    DeleteFileA("notices_cache.db");
    g_cache_db = gdbm_open("notices_cache.db", 512, GDBM_WRCREAT, 0664, nullptr);
    ASSERT_TRUE(g_cache_db);
    feed(with({24, '3', 1}, "Friday club|Owls"));
    g_lobby_club_cache_key[0][0] = 4;
    g_cache_count_c = 9;
    const std::string details = "\x18" "AOwls\tNew text\tMore";
    feed(with({}, details));
    datum k = {(char *)"C4", 3};
    datum v = gdbm_fetch(g_cache_db, k);
    ASSERT_TRUE(v.dptr);
    EXPECT_EQ(details + '\0', std::string(v.dptr, (size_t)v.dsize));
    free(v.dptr);
    EXPECT_EQ(4, g_lobby_club_cache_key[0][0]);
    EXPECT_STREQ("New text", g_lobby_club_text1[0][0]);
    gdbm_close(g_cache_db);
    g_cache_db = nullptr;
    DeleteFileA("notices_cache.db");
}

TEST_F(Notices, DataVersionMakesTheCacheCurrentOrStoresTheNewVersion)
{
    // Catches: an equal version during the load not marking the cache
    // current, a new version not taken, the version stored during the load
    // (the login result stores it) or not stored after it, a version taken
    // while no cache is open.
    DeleteFileA("notices_version.db");
    g_cache_db = gdbm_open("notices_version.db", 512, GDBM_WRCREAT, 0664, nullptr);
    ASSERT_TRUE(g_cache_db);
    auto stored = [] {
        datum k = {(char *)"version", 8};
        datum v = gdbm_fetch(g_cache_db, k);
        std::string out = v.dptr ? std::string(v.dptr, (size_t)v.dsize) : "<none>";
        free(v.dptr);
        return out;
    };
    strcpy(g_cache_version, "123");
    g_cache_current = 0;
    g_srv_version_received = 0;

    g_srv_initial_load = 1;
    feed(with({15, 'v', 4}, "123"));
    EXPECT_EQ(1, g_srv_version_received);
    EXPECT_EQ(1, g_cache_current);
    EXPECT_EQ("<none>", stored());

    g_cache_current = 0;
    feed(with({15, 'v', 4}, "124"));
    EXPECT_EQ(0, g_cache_current);
    EXPECT_STREQ("124", g_cache_version);
    EXPECT_EQ("<none>", stored()) << "during the load the login result stores it";

    g_srv_initial_load = 0;
    feed(with({15, 'v', 4}, "125"));
    EXPECT_STREQ("125", g_cache_version);
    EXPECT_EQ(std::string("125") + '\0', stored());
    feed(with({15, 'v', 4}, "125")); // equal outside the load: only stored again
    EXPECT_EQ(0, g_cache_current);

    gdbm_close(g_cache_db);
    g_cache_db = nullptr;
    DeleteFileA("notices_version.db");
    feed(with({15, 'v', 4}, "126"));
    EXPECT_STREQ("125", g_cache_version) << "no cache: the version is not kept";
    strcpy(g_cache_version, "000");
}

// An 8-bit bitmap file of 4 x 2 pixels in one colour.
std::string small_bitmap()
{
    const int width = 4, height = 2, colours = 256, stride = 4;
    const int offset = 14 + 40 + 4 * colours;
    std::string b(offset + stride * height, '\0');
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            b[(size_t)(at + i)] = (char)(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, (uint32_t)b.size());
    put32(10, offset);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    b[26] = 1;
    b[28] = 8;
    b[14 + 40 + 4] = (char)0xff; // colour 1: blue
    for (int i = offset; i < (int)b.size(); i++)
        b[(size_t)i] = 1;
    return b;
}

std::vector<std::string> list_folder(const std::string &folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &d);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(d.cFileName);
    while (FindNextFileA(h, &d));
    FindClose(h);
    return names;
}

TEST_F(Notices, ServerPicturesLoadFromTempOnly)
{
    // Catches: a picture not loaded from "temp\<id>_<name>", its fields in
    // the wrong arrays, a message without name not clearing the slot, slots
    // outside 0..29 written, and a name that climbs out of "temp" (or names
    // a drive) loading a file from elsewhere.
    TempFolder program;
    const std::string saved_folder = g_app_folder;
    util_copy_text(g_app_folder, sizeof g_app_folder, program.path().c_str());
    CreateDirectoryA((program / "temp").c_str(), nullptr);
    write_file(program / "temp" + "\\12_logo.bmp", small_bitmap());
    write_file(program / "temp" + "\\3_home.bmp", small_bitmap());
    // Files a climbing name would reach.
    write_file(program / "evil.bmp", small_bitmap());
    write_file(program / "temp" + "\\evil.bmp", small_bitmap());
    const auto outside_before = list_folder(program.path());
    const auto temp_before = list_folder(program / "temp");

    feed(with({15, 'y', 8}, "12\t5\tlogo.bmp\thttp://club\tWelcome to the club"));
    EXPECT_TRUE(g_srv_pictures[5]);
    EXPECT_STREQ("logo.bmp", g_srv_picture_names[5]);
    EXPECT_STREQ("http://club", g_srv_picture_files[5]);
    EXPECT_STREQ("Welcome to the club", g_srv_picture_texts[5]);

    // An empty fourth field leaves the fifth empty; the picture still loads.
    feed(with({15, 'y', 8}, "3\t1\thome.bmp\t\tignored"));
    EXPECT_TRUE(g_srv_pictures[1]);
    EXPECT_STREQ("", g_srv_picture_texts[1]);

    // A name that is no plain file name, or that names a missing file:
    // fields stored, nothing loaded.
    const char *refused[] = {"12\t6\t\\..\\..\\evil.bmp",  "12\t7\t..\\evil.bmp",
                             "12\t8\tC:\\evil.bmp",        "12\t9\tsub\\evil.bmp",
                             "12\t10\t..\\..\\evil.bmp\t", "12\t11\tmissing.bmp"};
    for (const char *text : refused) {
        SCOPED_TRACE(text);
        feed(with({15, 'y', 8}, text));
    }
    for (int slot = 6; slot <= 11; slot++)
        EXPECT_FALSE(g_srv_pictures[slot]) << "slot " << slot;

    // Slots outside 0..29 change nothing.
    feed(with({15, 'y', 8}, "12\t30\tlogo.bmp\tf\tt"));
    feed(with({15, 'y', 8}, "12\t-1\tlogo.bmp\tf\tt"));
    for (int slot = 0; slot < SRV_PICTURE_SLOTS; slot++)
        EXPECT_EQ(slot == 1 || slot == 5, g_srv_pictures[slot] != nullptr) << "slot " << slot;

    // Which slot a view shows.
    const struct {
        int view, kind, expected;
    } views[] = {{5, 0, 5}, {0, 0, 1}, {4, 0, -1}, {-4, 26, -1}, {5, 90, -1}};
    for (auto &v : views) {
        g_lobby_view = v.view;
        EXPECT_EQ(v.expected, srv_picture_slot(v.kind)) << v.view << "/" << v.kind;
    }
    feed(with({15, 'y', 8}, "12\t0\tlogo.bmp"));
    g_lobby_view = 4;
    EXPECT_EQ(0, srv_picture_slot(0)) << "a view without its own picture falls back to slot 0";

    // A message without a name clears the slot.
    feed(with({15, 'y', 8}, "12\t5"));
    EXPECT_FALSE(g_srv_pictures[5]);
    EXPECT_STREQ("", g_srv_picture_names[5]);

    EXPECT_EQ(outside_before, list_folder(program.path()));
    EXPECT_EQ(temp_before, list_folder(program / "temp"));
    util_copy_text(g_app_folder, sizeof g_app_folder, saved_folder.c_str());
}

TEST_F(Notices, PictureSlotByViewAndKind)
{
    // Catches the view-to-slot rules applied in the wrong order or to the
    // wrong views.
    for (int slot = 0; slot < SRV_PICTURE_SLOTS; slot++)
        g_srv_pictures[slot] = CreateBitmap(1, 1, 1, 1, nullptr);
    const int saved_btt = g_trn_btt_display_on, saved_kind = g_lobby_room_list_kind;
    const struct {
        int view, kind, room_list, btt, classic, expected;
    } cases[] = {
        {0, 0, 0, 0, 0, 1},    {1, 0, 3, 0, 0, 11},   {1, 0, 2, 0, 0, 1},
        {16, 0, 0, 0, 0, 19},  {17, 0, 0, 0, 0, 22},  {17, 81, 0, 0, 0, 23},
        {14, 81, 0, 0, 0, 16}, {3, 81, 0, 0, 0, 18},  {5, 81, 0, 0, 0, 17},
        {3, 0, 0, 1, 0, 20},   {3, 81, 0, 1, 0, 21},  {5, 25, 0, 0, 0, 25},
        {5, 25, 0, 0, 1, 5},   {-4, 26, 0, 0, 0, 26}, {5, 26, 0, 0, 0, 5},
        {40, 0, 0, 0, 0, 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + "/" + std::to_string(c.kind));
        g_lobby_view = c.view;
        g_lobby_room_list_kind = c.room_list;
        g_trn_btt_display_on = c.btt;
        g_cfg_classic_view = c.classic;
        EXPECT_EQ(c.expected, srv_picture_slot(c.kind));
    }
    srv_clear_pictures();
    EXPECT_EQ(-1, srv_picture_slot(0));
    g_trn_btt_display_on = saved_btt;
    g_lobby_room_list_kind = saved_kind;
}

TEST_F(Notices, TableTagsSwitchesAndPayment)
{
    // Catches tags written for the wrong player (the one-based reading),
    // a player without a table touched, and the two switches not set.
    static TableRecord record;
    record = TableRecord{};
    uint8_t b[2];
    net_player_bytes_encode_one(600, b);
    g_srv_player_table[600] = &record;
    feed(with({15, 'y', 9, b[0], b[1]}, "123456789\tTEAM\tA1"));
    EXPECT_EQ(123456789, record.tag_number);
    EXPECT_STREQ("TEAM", record.tags[0]);
    EXPECT_STREQ("A1", record.tags[1]);
    // Catches: the fee and its codes not reaching the record the list and
    // the entry-fee dialog read.
    EXPECT_EQ(123456789, record.stake);
    EXPECT_STREQ("TEAM", record.code_a);
    EXPECT_STREQ("A1", record.code_b);
    net_player_bytes_encode(600, b); // the zero-based bytes name player 601
    feed(with({15, 'y', 9, b[0], b[1]}, "5\tX\tY"));
    EXPECT_EQ(123456789, record.tag_number);
    g_srv_player_table[600] = nullptr;

    g_setup_entry_fee_on = 0;
    g_trn_desk_plus_allowed = 0;
    feed(with({15, 'y', 10}, ""));
    EXPECT_EQ(1, g_setup_entry_fee_on);
    EXPECT_EQ(0, g_trn_desk_plus_allowed);
    feed(with({15, 'y', 12}, ""));
    EXPECT_EQ(1, g_trn_desk_plus_allowed);
    g_setup_entry_fee_on = 0;
    g_trn_desk_plus_allowed = 0;
}

} // namespace
