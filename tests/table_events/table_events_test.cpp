// The table-event messages fed through the receive queue into the real
// dispatcher and handler chain: explanations rebuilt into the table's movie
// text, the alert sound, the teaching table's quiz, permission answers, and
// the bounds on every byte that indexes a table or sizes a copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/res_field_rules.h"
#include "tests/app/app_platform_fake.h"

namespace {

typedef std::vector<unsigned char> Bytes;

Bytes msg(std::initializer_list<int> head, const std::string &tail = "")
{
    Bytes m;
    for (int b : head)
        m.push_back((unsigned char)b);
    m.insert(m.end(), tail.begin(), tail.end());
    m.push_back(0);
    return m;
}

class TableEventsChain : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        g_fake.boxes.clear();
        g_net_online = 1;
        g_lobby_view = 0;
        g_net_wait_kind = 0;
        g_srv_message_source = 0;
        srv_reset_collectors();
        net_queue_clear();
        g_lin_movie_text[0] = 0;
        g_app_text_length = 0;
        memset(g_lin_call_pos, 0, sizeof g_lin_call_pos);
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        memset(g_net_quiz_state, 0, sizeof g_net_quiz_state);
        g_net_own_player = 7;
        g_net_own_seat = -1;
        g_net_table_kind = 1;
        g_rules_ns_total = g_rules_ew_total = 0;
    }
    void TearDown() override
    {
        net_queue_clear();
        g_net_online = 0;
        g_net_wait_kind = 0;
        g_net_table_kind = -1;
        srv_reset_collectors();
    }
    static void feed(const Bytes &m)
    {
        net_queue_message((int)m.size(), m.data());
        srv_dispatch_message();
    }
    static void set_movie(const char *text)
    {
        strcpy(g_lin_movie_text, text);
        g_app_text_length = (int)strlen(text);
    }
};

TEST_F(TableEventsChain, ExplanationReplacesOldTagAndShiftsLaterCalls)
{
    // Round 1: columns 1 (1C, explained "old"), 2 (pass), 3 (2H).
    set_movie("mb|1C|an|old|mb|p|mb|2H|");
    g_lin_call_pos[1][1] = 0;
    g_lin_call_pos[1][2] = 13;
    g_lin_call_pos[1][3] = 18;
    // Round 1, bidder's seat - 1 = 1 (column 1).
    feed(msg({15, 5, 1, 1}, "an|forcing|"));
    // Catches: a second tag added after the old one, a stale text length.
    EXPECT_STREQ(g_lin_movie_text, "mb|1C|an|forcing|mb|p|mb|2H|");
    EXPECT_EQ(g_app_text_length, (int)strlen(g_lin_movie_text));
    // Catches: later calls left at their old places (off by the growth, 4).
    EXPECT_EQ(g_lin_call_pos[1][2], 17);
    EXPECT_EQ(g_lin_call_pos[1][3], 22);
    EXPECT_EQ(g_lin_call_pos[1][1], 0);
    EXPECT_STREQ(tbl_call_explanation(1, 1), "forcing");
}

TEST_F(TableEventsChain, ExplanationBoundedAndBadSeatIgnored)
{
    set_movie("mb|1C|mb|p|");
    g_lin_call_pos[1][1] = 0;
    g_lin_call_pos[1][2] = 6;
    // Catches: a 1000-character explanation copied into the 200-byte slot.
    feed(msg({15, 5, 1, 1}, "an|" + std::string(1000, 'e') + "|"));
    EXPECT_EQ(strlen(tbl_call_explanation(1, 1)), 199u);
    EXPECT_EQ(g_app_text_length, 6 + 199 + 4 + 5);
    // Catches: a seat byte past the table indexing the explanations; a round
    // past 20.
    const std::string before = g_lin_movie_text;
    feed(msg({15, 5, 1, 9}, "an|x|"));
    feed(msg({15, 5, 200, 1}, "an|x|"));
    EXPECT_EQ(before, g_lin_movie_text);
}

TEST_F(TableEventsChain, AlertSoundNotForBiddersPartner)
{
    // Column 1 holds seat 2 (West); West's partner is seat 4 (East).
    const struct {
        int east_player, kind;
        bool sound;
        const char *why;
    } cases[] = {
        {7, 1, false, "the user is the bidder's partner"},
        {7, 100, true, "partnership bidding table: always"},
        {20, 1, true, "the user is an opponent"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        g_srv_table_seats[4] = c.east_player;
        g_net_table_kind = c.kind;
        const int before = g_chat_sounds_played[SOUND_ALERT];
        feed(msg({15, 5, 1, 1}, "an|x|"));
        // Catches: the alert heard by the partner, who must not learn it.
        EXPECT_EQ(g_chat_sounds_played[SOUND_ALERT] - before, c.sound ? 1 : 0);
    }
}

TEST_F(TableEventsChain, QuizScoresAndPromptsOnlyAfterLastAnswer)
{
    g_net_own_seat = 3;
    g_net_quiz_declarer = 3;
    g_lin_tag_arg[0] = 0;
    feed(msg({15, 20, 1, 1, 1, 1}));
    // South right: 10 to North-South; West wrong (result 0 -> 2): nothing.
    feed(msg({15, 21, 1, 3}));
    feed(msg({15, 21, 2, 2}));
    feed(msg({15, 21, 4, 3}));
    // Catches: points to the wrong side or for a wrong answer.
    EXPECT_EQ(g_rules_ns_total, 10);
    EXPECT_EQ(g_rules_ew_total, 10);
    // Catches: the declarer asked before the last pending seat answered.
    EXPECT_STREQ(g_lin_tag_arg, "");
    feed(msg({15, 21, 3, 2}));
    EXPECT_STREQ(g_lin_tag_arg, "*BSelect the contract that you would like to declare:^^3n");
    // Catches: a seat byte outside 1..4 writing past the quiz states.
    feed(msg({15, 21, 9, 3}));
    EXPECT_EQ(g_rules_ns_total + g_rules_ew_total, 20);
}

TEST_F(TableEventsChain, RefusedPermissionToWaitingUserShowsAE126)
{
    char want[SRV_BOX_TEXT_SIZE] = "";
    lang_text("AE126", want, sizeof want);
    g_net_wait_kind = 21;
    uint8_t player[2];
    net_player_bytes_encode(20, player);
    feed(msg({21, 3, 2, player[0], player[1]}, "no"));
    // Catches: a refusal to the waiting user passed over silently.
    ASSERT_EQ(g_fake.boxes.size(), 1u);
    EXPECT_EQ(g_fake.boxes[0].text, want);
    EXPECT_EQ(g_net_wait_kind, 0);
    // Not waiting and not hosting: ignored.
    g_fake.boxes.clear();
    feed(msg({21, 3, 2, player[0], player[1]}, "no"));
    EXPECT_TRUE(g_fake.boxes.empty());
}

TEST_F(TableEventsChain, PlayerBytesReadTheirOwnWay)
{
    // '2'/'3' use the plain reading: player 300 through the plain writer.
    uint8_t plain[2];
    net_player_bytes_encode(300, plain);
    g_srv_player_brb[300] = 0;
    feed(msg({15, '3', plain[0], plain[1]}));
    // Catches: the one-based reading (player 301) used for the state.
    EXPECT_EQ(g_srv_player_brb[300], 1);
    feed(msg({15, '2', plain[0], plain[1]}));
    EXPECT_EQ(g_srv_player_brb[300], 0);

    // '-' uses the table form: host 300 through the one-based writer.
    TableRecord table{};
    table.host = 300;
    g_srv_player_table[300] = &table;
    uint8_t one[2];
    net_player_bytes_encode_one(300, one);
    feed(msg({15, '-', one[0], one[1]}, std::string(900, 'd')));
    g_srv_player_table[300] = nullptr;
    // Catches: the wrong reading (no table found), or a description past
    // its 495 characters.
    EXPECT_EQ(strlen(table.description), 495u);
}

TEST_F(TableEventsChain, BroadcastEventsRangeChecked)
{
    // A seat name for room 1 (closed), seat 2, segment 3.
    feed(msg({15, 'f', 2, 2, 4}, "Zia"));
    EXPECT_STREQ(g_srv_broadcast_seat_names[3][1][2], "Zia");
    // Catches: room, seat or segment bytes past the tables written anyway.
    feed(msg({15, 'f', 9, 2, 4}, "Bad"));
    feed(msg({15, 'f', 2, 9, 4}, "Bad"));
    feed(msg({15, 'f', 2, 2, 200}, "Bad"));
    for (auto &segment : g_srv_broadcast_seat_names)
        for (auto &room : segment)
            for (auto &seat : room)
                EXPECT_STRNE(seat, "Bad");
    // A board text: room 0, board 5.
    feed(msg({15, ',', 1, 6}, "pn|a,b,c,d|mb|1S|"));
    EXPECT_STREQ(deal_board_text(0, 5), "mb|1S|");
    // Catches: a board byte past the 64 boards, a message ending in "|mb"
    // read past its end.
    feed(msg({15, ',', 1, 200}, "|mb|1S|"));
    feed(msg({15, ',', 2, 1}, "xx|mb"));
    EXPECT_STREQ(deal_board_text(1, 0), "");
    // A channel's room state; a channel byte out of range changes nothing.
    feed(msg({15, 'e', 3, 'C'}));
    EXPECT_EQ(g_lobby_channel_state[2], 'C');
    feed(msg({15, 'e', 90, 'O'}));
}

// Catches: a broadcast board whose result row reads passed out (no strain,
// no level) given no auction, or a board with no result yet (strain -1) or a
// played contract given the four passes.
TEST_F(TableEventsChain, BroadcastBoardTextOfAPassedOutBoardGetsThePasses)
{
    res_clear_row(g_res_room_results[1][2]);
    g_res_room_results[1][2].strain = 0;
    g_res_room_results[1][2].level = 0;
    feed(msg({15, ',', 2, 3}, "pn|a,b,c,d|"));
    EXPECT_STREQ(deal_board_text(1, 2), "mb|p|");
    res_clear_row(g_res_room_results[1][3]);
    feed(msg({15, ',', 2, 4}, "pn|a,b,c,d|"));
    EXPECT_STREQ(deal_board_text(1, 3), "");
    g_res_room_results[1][3].strain = 0;
    g_res_room_results[1][3].level = 3;
    feed(msg({15, ',', 2, 4}, "pn|a,b,c,d|mb|3N|"));
    EXPECT_STREQ(deal_board_text(1, 3), "mb|3N|");
    res_clear_row(g_res_room_results[1][2]);
    res_clear_row(g_res_room_results[1][3]);
}

TEST_F(TableEventsChain, NewDealMarkAndShuffle)
{
    g_lin_deal_started = 0;
    strcpy(g_net_call_explanation, "left over");
    feed(msg({15, 1}));
    // Catches: the interpreter's new-deal mark not set, an old explanation
    // carried into the next deal.
    EXPECT_EQ(g_lin_deal_started, 1);
    EXPECT_STREQ(g_net_call_explanation, "");
    const int before = g_chat_sounds_played[SOUND_SHUFFLE];
    feed(msg({15, 3}));
    EXPECT_EQ(g_chat_sounds_played[SOUND_SHUFFLE] - before, 1);
}

} // namespace
