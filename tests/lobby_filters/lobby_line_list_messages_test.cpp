// The server's line-list messages through the real dispatcher and its
// handler chain: lines of types 10 and 23 land in the two lists in arrival
// order, a '|' text empties a list, and the login result sorts both by their
// first column.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "lobby/lobby_line_lists.h"
#include "tests/app/app_platform_fake.h"

namespace {

using Bytes = std::vector<unsigned char>;

void feed(int kind, const char *text)
{
    Bytes m(1, (unsigned char)kind);
    m.insert(m.end(), text, text + strlen(text) + 1);
    net_queue_message((int)m.size(), m.data());
    srv_dispatch_message();
}

std::vector<std::string> shown(char (*lines)[LOBBY_LINE_SIZE], const int *order, int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < count; i++)
        out.push_back(lines[order[i]]);
    return out;
}

class LineListMessages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        g_net_online = 1;
        g_lobby_view = 0;
        g_net_wait_kind = 0;
        srv_reset_collectors();
        net_queue_clear();
        feed(10, "|");
        feed(23, "|");
    }
    void TearDown() override
    {
        net_queue_clear();
        g_net_online = 0;
        g_net_wait_kind = 0;
        srv_reset_collectors();
    }
};

// Faults: a list message not wired to its handler (the line lost), the type
// byte kept in the line, the lists swapped, a '|' text kept as a line or
// emptying the list (it empties the commentary; the lists only grow).
TEST_F(LineListMessages, LinesArriveInOrderAndABarEmptiesTheList)
{
    feed(10, "Squeeze|a3S|ann");
    feed(23, "Rome|12|Open|b");
    feed(10, "Endplay|a2E|bob");
    ASSERT_EQ(2, g_srv_first_list_count);
    EXPECT_STREQ("Squeeze|a3S|ann", g_srv_first_list[0]);
    EXPECT_STREQ("Endplay|a2E|bob", g_srv_first_list[1]);
    EXPECT_EQ(1, g_lobby_first_list_order[1]);
    ASSERT_EQ(1, g_lobby_line_list_count);
    EXPECT_STREQ("Rome|12|Open|b", g_srv_second_list[0]);

    strcpy(g_app_text_buffer_b, "old commentary");
    feed(23, "|");
    EXPECT_EQ(1, g_lobby_line_list_count);
    EXPECT_STREQ("", g_app_text_buffer_b);
    EXPECT_EQ(2, g_srv_first_list_count);
}

// Fault: the login result awaited at login (wait kind 31) leaves the lists
// in arrival order.
TEST_F(LineListMessages, TheLoginResultSortsBothListsByTheirFirstColumn)
{
    feed(10, "Squeeze|a3S|ann");
    feed(10, "Endplay|a2E|bob");
    feed(23, "Rome|12|Open|b");
    feed(23, "Oslo|3|Open|a");
    g_net_wait_kind = 31;
    const unsigned char refused[] = {31, 2, 0};
    net_queue_message((int)sizeof refused, refused);
    srv_dispatch_message();
    EXPECT_EQ((std::vector<std::string>{"Endplay|a2E|bob", "Squeeze|a3S|ann"}),
              shown(g_srv_first_list, g_lobby_first_list_order, g_srv_first_list_count));
    EXPECT_EQ((std::vector<std::string>{"Oslo|3|Open|a", "Rome|12|Open|b"}),
              shown(g_srv_second_list, g_lobby_second_list_order, g_lobby_line_list_count));
    EXPECT_EQ(0, g_lobby_line_list_sort);
}

} // namespace
