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

} // namespace
