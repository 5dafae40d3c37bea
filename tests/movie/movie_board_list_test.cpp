// The broadcast operator's typed board result: which texts are results a
// server can take, and the MSG_BOARD_RESULT message that carries one.
#include <gtest/gtest.h>

#include <string>

#include "movie/movie_board_list.h"

namespace {

struct ResultCase {
    const char *typed;
    const char *sent; // nullptr: refused
};

// Catches: a result the rules of bridge forbid going to the server (more
// than 13 tricks, fewer than none, a level of 8, a declarer or strain that
// is no seat or strain, a doubling of three, "+0", three digits, text after
// "="), a legal one refused (letters in lower case, the doubles, 0 tricks
// taken at the one level), or a pass not sent as "PASS".
TEST(OperatorResult, OnlyLegalContractsAndTrickCountsAreAccepted)
{
    const ResultCase cases[] = {
        {"4SN+14", nullptr},   // 24 tricks
        {"7NS+1", nullptr},    // 14 tricks
        {"3NW=", "3NW="},
        {"3nw=", "3NW="},
        {"P", "PASS"},
        {"pass", "PASS"},
        {"8SN=", nullptr},     // no eighth level
        {"0SN=", nullptr},
        {"4SX=", nullptr},     // X is no declarer
        {"4ZN=", nullptr},     // Z is no strain
        {"1NS-7", "1NS-7"},    // seven needed, none taken: legal
        {"1NS-8", nullptr},    // fewer than no tricks
        {"7NE-13", "7NE-13"},
        {"7NE-14", nullptr},
        {"4HEx-2", "4HEx-2"},
        {"4HEXX+1", "4HExx+1"},
        {"4HExxx=", nullptr},
        {"4HE+0", nullptr},    // + names 1-13 tricks
        {"4HE+", nullptr},
        {"4HE+100", nullptr},
        {"4HE=1", nullptr},    // "=" stands alone
        {"4HE", nullptr},      // no result
        {"4H", nullptr},
        {"", nullptr},
        {"2DS+1extra", nullptr},
    };
    for (const ResultCase &c : cases) {
        char out[MOVIE_RESULT_TEXT_SIZE] = "junk";
        const int ok = movie_operator_result_text(c.typed, out, sizeof out);
        if (c.sent) {
            EXPECT_EQ(1, ok) << c.typed;
            EXPECT_STREQ(c.sent, out) << c.typed;
        } else {
            EXPECT_EQ(0, ok) << c.typed << " accepted as " << out;
            EXPECT_STREQ("", out) << c.typed;
        }
    }
    // A text longer than any result is refused, not cut to one.
    char out[MOVIE_RESULT_TEXT_SIZE] = "";
    EXPECT_EQ(0, movie_operator_result_text("3NW=                                   ", out, sizeof out));
    EXPECT_EQ(0, movie_operator_result_text(nullptr, out, sizeof out));
}

// Catches: the message's bytes out of order, the room or board not counted
// from 1, the board index taken for the board number, the NUL missing from
// the length; a room or board index outside the match making a message.
TEST(OperatorResult, MessageCarriesRoomBoardAndTextWithItsNul)
{
    // Board 7 of a match from board 5, closed room: index 2.
    const std::string m = movie_board_result_message(1, 7 - 5, "4SN+1");
    const std::string want = std::string("\x0f\x28\x02\x03", 4) + "4SN+1" + std::string(1, '\0');
    EXPECT_EQ(want, m);
    EXPECT_EQ(10u, m.size()) << "four bytes, five of text and the NUL";
    const std::string pass = movie_board_result_message(0, 0, "PASS");
    EXPECT_EQ(std::string("\x0f\x28\x01\x01PASS\0", 9), pass);
    EXPECT_TRUE(movie_board_result_message(2, 0, "PASS").empty());
    EXPECT_TRUE(movie_board_result_message(0, 64, "PASS").empty());
    EXPECT_TRUE(movie_board_result_message(0, -1, "PASS").empty());
    EXPECT_TRUE(movie_board_result_message(0, 0, "").empty());
}

} // namespace
