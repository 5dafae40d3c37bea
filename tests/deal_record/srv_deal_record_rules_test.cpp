// The window-free rules of the table's deal record: the bounded append to
// the 500,000-byte record, the first call's tag and the broadcast status
// file reader with its damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/srv_deal_record_rules.h"

namespace {

TEST(DealRecordRules, AppendFitsWholeOrNotAtAll)
{
    // Catches: an append written past the buffer, a tag cut in half at the
    // end of a full record, or a refused append that still changed it.
    char buffer[16] = "md|1|";
    EXPECT_TRUE(srv_record_append(buffer, sizeof buffer, "mb|1C|", 6));
    EXPECT_STREQ("md|1|mb|1C|", buffer);   // 11 bytes and the NUL
    EXPECT_FALSE(srv_record_append(buffer, sizeof buffer, "mb|P|", 5));   // 16 + NUL
    EXPECT_STREQ("md|1|mb|1C|", buffer);
    EXPECT_TRUE(srv_record_append(buffer, sizeof buffer, "mb|P|", 4));   // exactly fills it
    EXPECT_STREQ("md|1|mb|1C|mb|P", buffer);
}

TEST(DealRecordRules, AppendToTheFullMovieRecord)
{
    // Catches: the 500,000-byte record overflowing on an append at its end,
    // and an unterminated buffer taken for a short record.
    std::vector<char> record(500000, 'x');
    record[499990] = 0;
    EXPECT_TRUE(srv_record_append(record.data(), record.size(), "pc|S2|", 6));
    EXPECT_EQ(499996u, strlen(record.data()));
    EXPECT_FALSE(srv_record_append(record.data(), record.size(), "pc|S3|", 6));
    EXPECT_EQ(499996u, strlen(record.data()));
    std::vector<char> unended(8, 'x');
    EXPECT_FALSE(srv_record_append(unended.data(), unended.size(), "a", 1));
}

TEST(DealRecordRules, CommentaryIsCutToTheBuffer)
{
    // Catches: the commentary appended to the chat text past its buffer.
    char buffer[8] = "ab";
    srv_text_append_cut(buffer, sizeof buffer, "cdefghij");
    EXPECT_STREQ("abcdefg", buffer);
}

TEST(DealRecordRules, FirstCallTag)
{
    // Catches: a pass announced as a bid, the strain letters out of the
    // order of the auction cells (0 no trump, 1 spades .. 4 clubs), or a
    // broken cell read outside the letter table.
    struct Case {
        int level, strain;
        const char *tag;
    } cases[] = {
        {0, 1, "mb|P|"}, {1, 0, "mb|1N|"}, {1, 1, "mb|1S|"}, {2, 2, "mb|2H|"},
        {3, 3, "mb|3D|"}, {7, 4, "mb|7C|"}, {8, 1, ""}, {1, 9, ""}, {-1, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        char out[16] = "junk";
        srv_format_first_call(c.level, c.strain, out, sizeof out);
        EXPECT_STREQ(c.tag, out);
    }
}

std::string status_file(const std::string &board, const std::string &names, const std::string &record,
                        const std::string &extra)
{
    return std::string("xxC") + board + names + record + std::string(1, '\x01') + extra;
}

const char k_names[] = "n1|w1|s1|e1|n2|w2|s2|e2|";

TEST(DealRecordRules, StatusFileReadWhole)
{
    // Catches: the wrong room byte, the board index not counted from the
    // match's first board, names in the wrong room or seat, the end byte
    // kept in the record, the extra text lost.
    std::string file = status_file("12|", k_names, "md|3S...|mb|1C|", "vugraph extra");
    SrvBroadcastStatus s = srv_read_broadcast_status(file.data(), file.size(), 9);
    ASSERT_EQ(SRV_STATUS_OK, s.result);
    EXPECT_EQ('C', s.room);
    EXPECT_EQ(4, s.board_index);   // boards 9, 10, 11, 12
    EXPECT_STREQ("n1", s.names[0][1]);
    EXPECT_STREQ("e1", s.names[0][4]);
    EXPECT_STREQ("n2", s.names[1][1]);
    EXPECT_STREQ("e2", s.names[1][4]);
    EXPECT_EQ("md|3S...|mb|1C|", s.record);
    EXPECT_EQ("vugraph extra", s.extra);
}

TEST(DealRecordRules, StatusFileDamaged)
{
    // Catches: a seat name longer than its 19-character field written past
    // it; a board number without '|' or outside the match still read into
    // names and record; a record without its end byte taken as a record.
    const std::string long_name(40, 'L');
    std::string file = status_file("1|", long_name + "|w|s|e|n|w|s|e|", "md||", "");
    SrvBroadcastStatus s = srv_read_broadcast_status(file.data(), file.size(), 1);
    ASSERT_EQ(SRV_STATUS_OK, s.result);
    EXPECT_EQ(std::string(19, 'L'), s.names[0][1]);

    struct Case {
        const char *name;
        std::string file;
        int first_board;
        SrvStatusResult result;
    } cases[] = {
        {"no bar after the board", "xxC12", 1, SRV_STATUS_BAD_BOARD},
        {"board before the match", status_file("4|", k_names, "md||", ""), 5, SRV_STATUS_BAD_BOARD},
        {"board past 64 boards", status_file("65|", k_names, "md||", ""), 1, SRV_STATUS_BAD_BOARD},
        {"last board of 64", status_file("64|", k_names, "md||", ""), 1, SRV_STATUS_OK},
        {"board not a number", status_file("1a|", k_names, "md||", ""), 1, SRV_STATUS_BAD_BOARD},
        {"empty board", status_file("|", k_names, "md||", ""), 1, SRV_STATUS_BAD_BOARD},
        {"huge board", status_file("99999999999999999999|", k_names, "md||", ""), 1,
         SRV_STATUS_BAD_BOARD},
        {"names cut short", "xxC1|n|w|s|", 1, SRV_STATUS_NO_RECORD_END},
        {"record without end", std::string("xxC1|") + k_names + "md|3S|mb|1C|", 1,
         SRV_STATUS_NO_RECORD_END},
        {"two bytes", "xx", 1, SRV_STATUS_TOO_SHORT},
        {"room byte NUL", std::string("xx\0" "1|", 5) + k_names + "md||\x01", 1, SRV_STATUS_TOO_SHORT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> exact(c.file.begin(), c.file.end()); // ASan sees a read past it
        SrvBroadcastStatus r = srv_read_broadcast_status(exact.data(), exact.size(), c.first_board);
        EXPECT_EQ(c.result, r.result);
        if (c.result != SRV_STATUS_OK) {
            EXPECT_TRUE(r.record.empty());
        }
        if (c.result == SRV_STATUS_BAD_BOARD) {
            EXPECT_EQ(0, r.names[0][1][0]);
        }
    }
}

TEST(DealRecordRules, StatusRecordTooLongForTheMovieText)
{
    // Catches: a record of the file longer than the movie text buffer taken
    // whole (it would replace the record cut or overflow it).
    std::string file = status_file("1|", k_names, std::string(500000, 'x'), "");
    SrvBroadcastStatus s = srv_read_broadcast_status(file.data(), file.size(), 1);
    EXPECT_EQ(SRV_STATUS_NO_RECORD_END, s.result);
    EXPECT_TRUE(s.record.empty());
}

} // namespace
