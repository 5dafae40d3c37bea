// The board-result and team-result messages fed through the real
// dispatcher's receive queue: the result lines, the summary that scores the
// board, makes its record and ends the wait, and a later table result.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "movie/deal_files.h"
#include "tests/app/app_platform_fake.h"
#include "tests/tourney/results_fixture.h"

namespace {

struct ResultMessages : ResultsTest {
    void SetUp() override
    {
        ResultsTest::SetUp();
        g_net_online = 1;
        g_srv_message_source = 0;
        g_net_wait_kind = 0;
        srv_reset_collectors();
        net_queue_clear();
    }
    void TearDown() override
    {
        net_queue_clear();
        g_net_online = 0;
        g_net_wait_kind = 0;
        ResultsTest::TearDown();
    }
    // A type-15 message with the code byte and the text after it.
    static void feed(char code, const std::string &text)
    {
        std::vector<unsigned char> m = {15, (unsigned char)code};
        m.insert(m.end(), text.begin(), text.end());
        m.push_back(0);
        net_queue_message((int)m.size(), m.data());
        srv_dispatch_message();
    }
};

// Catches: the result messages still dropped by the dispatcher, the summary
// not scoring the board across the field or not keeping its record, the
// wait for reply 40 left open, a later table result not reaching the record.
TEST_F(ResultMessages, LinesAndSummaryScoreTheBoardAndKeepItsRecord)
{
    g_net_table_kind = 7;
    seat(1, 3, "me");
    g_net_own_seat = 1;
    g_net_wait_kind = 40;
    feed('(', "4SN=,me,b,c,d,first table");
    feed('(', "3SN+1,x,b,c,d,");
    ASSERT_EQ(g_res_result_row_count, 2);
    feed('(', ",61");
    EXPECT_EQ(g_res_result_key, 61);
    EXPECT_EQ(g_net_wait_kind, 0);
    EXPECT_FLOAT_EQ(g_res_result_rows[g_res_own_row].ns_result, 100);
    EXPECT_EQ(g_rules_ns_total, 10000);
    ASSERT_NE(g_res_board_records, nullptr);
    EXPECT_EQ(g_res_board_records->key, 61);
    EXPECT_EQ(g_res_board_records->row_count, 2);
    ASSERT_NE(g_res_board_records->comments[0], nullptr);
    EXPECT_STREQ(g_res_board_records->comments[0], "first table");

    // A third table's 450 for the same board: the own 420 is now 50%.
    feed('*', "61,x4SN+1,y,b,c,d,");
    EXPECT_EQ(g_res_board_records->row_count, 3);
    const BoardRecord *r = g_res_board_records;
    EXPECT_FLOAT_EQ(r->rows[r->own_row].ns_result, 50);
    EXPECT_EQ(g_rules_ns_total, 5000);

    // A history answer ("My MPs") while the board list takes more: the
    // page's deals so far (32) counted as they arrive.
    for (int key = 1000; key < 1032; key++)
        feed('<', "\x01\x01*" + std::to_string(key) + ",0,0,0,st||");
    ASSERT_EQ(g_movie_history_result_count, 32);
    feed('>', "61,x1NS=,z,b,c,d,");
    EXPECT_EQ(g_res_board_records->row_count, 4);

    // History answers stop once the page counted its 33rd deal.
    feed('<', "\x01\x01*1032,0,0,0,st||");
    feed('>', "61,x1NS=,z,b,c,d,");
    EXPECT_EQ(g_res_board_records->row_count, 4);
    deal_close_history_file();
}

// Catches: the rows of the last board kept into the next deal, so its lines
// would add to the old board's and the own row point at an old line.
TEST_F(ResultMessages, NewDealForgetsTheLastBoardsRows)
{
    feed('(', "4SN=,me,b,c,d,");
    feed('(', ",5");
    ASSERT_EQ(g_res_result_row_count, 1);
    const std::vector<unsigned char> deal = {6, 0};
    net_queue_message((int)deal.size(), deal.data());
    srv_dispatch_message();
    EXPECT_EQ(g_res_result_row_count, 0);
    EXPECT_EQ(g_res_own_row, -2);
    EXPECT_EQ(g_res_result_key, 0);
}

} // namespace
