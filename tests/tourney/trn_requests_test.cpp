// The bytes of the tournament requests: 15 'u', the sub-code, the id as
// decimal text and the NUL, which is counted in the length sent.
#include <gtest/gtest.h>

#include <string>

#include "tourney/trn_requests.h"

namespace {

std::string bytes(int sub_code, int id, size_t size = TRN_REQUEST_SIZE)
{
    char out[TRN_REQUEST_SIZE + 8];
    const int n = trn_request_bytes(sub_code, id, out, size);
    return n ? std::string(out, (size_t)n) : std::string("none");
}

// Catches: the id sent as a number byte instead of text, the NUL not
// counted, the list page carrying an id, sub-codes above 127 cut, a request
// cut short in a small buffer instead of refused.
TEST(TrnRequests, Bytes)
{
    EXPECT_EQ(std::string("\x0f" "u\x06" "4711\0", 8), bytes(6, 4711));
    EXPECT_EQ(std::string("\x0f" "u\x07" "1\0", 5), bytes(7, 1));
    EXPECT_EQ(std::string("\x0f" "u\x65" "123\0", 7), bytes(101, 123));
    EXPECT_EQ(std::string("\x0f" "u\x66" "9\0", 5), bytes(102, 9));
    EXPECT_EQ(std::string("\x0f" "u\x64\0", 4), bytes(100, -1));
    EXPECT_EQ(std::string("\x0f" "u\x06" "2147483647\0", 14), bytes(6, 2147483647));
    EXPECT_EQ("none", bytes(6, 4711, 7)); // 8 bytes needed
    EXPECT_EQ(8u, bytes(6, 4711, 8).size());
    EXPECT_EQ("none", bytes(0, 1));
    EXPECT_EQ("none", bytes(256, 1));
}

// Catches: a page's letter mixed up (Back leaves the list's second page for
// the tournament's page), the text read past the message's length or past a
// NUL, a long page written past the buffer.
TEST(TrnRequests, PageLettersAndText)
{
    EXPECT_EQ('d', trn_page_letter(100));
    EXPECT_EQ('e', trn_page_letter(101));
    EXPECT_EQ('f', trn_page_letter(102));
    EXPECT_EQ('m', trn_page_letter(109));
    EXPECT_EQ(0, trn_page_letter(103));
    EXPECT_EQ(0, trn_page_letter(6));

    char out[8];
    const char m[] = "\x0fu\x65" "abcdef\0zz";
    EXPECT_EQ(6, trn_page_movie_text(m, 9, out, sizeof out));
    EXPECT_STREQ("abcdef", out);
    EXPECT_EQ(3, trn_page_movie_text(m, 6, out, sizeof out)); // length ends it
    EXPECT_STREQ("abc", out);
    EXPECT_EQ(6, trn_page_movie_text(m, (int)sizeof m, out, sizeof out)); // NUL ends it
    EXPECT_EQ(3, trn_page_movie_text(m, 9, out, 4)); // the buffer ends it
    EXPECT_STREQ("abc", out);
    EXPECT_EQ(0, trn_page_movie_text(m, 3, out, sizeof out));
    EXPECT_STREQ("", out);
}

// Catches: the fields joined without TABs, the NUL not sent, the sub-code
// written as text, a sub-code out of range built.
TEST(TrnRequests, TextRequests)
{
    EXPECT_EQ(std::string("\x0fu\x6b" "31\talice-bob\talice\tbob\0", 26),
              trn_text_request(107, {"31", "alice-bob", "alice", "bob"}));
    EXPECT_EQ(std::string("\x0fu\x74" "31\t-1\0", 9), trn_text_request(116, {"31", "-1"}));
    EXPECT_EQ(std::string("\x0fu\x68" "31\talice\t\0", 13), trn_text_request(104, {"31", "alice", ""}));
    EXPECT_EQ("", trn_text_request(0, {"1"}));
    EXPECT_EQ("", trn_text_request(256, {"1"}));
}

} // namespace
