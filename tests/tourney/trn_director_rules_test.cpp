// The director's typed results and the director's messages byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tourney/res_board_records.h"
#include "tourney/trn_director_rules.h"

namespace {

// The bytes of a literal, its last NUL written out in it.
template <size_t N> std::string B(const char (&bytes)[N])
{
    return std::string(bytes, N - 1);
}

std::string checked(const char *typed)
{
    char text[TRN_RESULT_SIZE + 4] = "";
    snprintf(text, sizeof text, "%s", typed);
    return trn_check_result_text(text) ? text : "refused";
}

// Catches: a result the rules of bridge forbid accepted (more than 13 or
// fewer than 0 tricks for declarer, made "+0"), a legal one refused, the
// normalised text wrong (cases, 'x', the cut after two digits), "T" taken
// as a declarer, a third double accepted, "=" with more after it.
TEST(TrnResult, TheTableOfTypedResults)
{
    const struct {
        const char *typed, *expected;
    } cases[] = {
        {"4Hn=", "4HN="},     {"3nsx-2", "3NSx-2"}, {"1SE+6", "1SE+6"},   {"1SE+7", "refused"},
        {"7CW+1", "refused"}, {"3NT=", "refused"},  {"p", "PASS"},        {"Pass it", "PASS"},
        {"A+-", "A+-"},       {"a==", "A=="},       {"A+", "refused"},    {"A+-+", "refused"},
        {"2SN", "refused"},   {"2SN=", "2SN="},     {"2SN=x", "refused"}, {"6NSxx+1", "6NSxx+1"},
        {"6NSXX+1", "6NSxx+1"}, {"6NSxxx+1", "refused"}, {"7NS-13", "7NS-13"}, {"7NS-14", "refused"},
        {"1CS-7", "1CS-7"},   {"1CS-8", "refused"}, {"3HE+0", "refused"}, {"3HE+", "refused"},
        {"3HE+1x", "3HE+1"},  {"3HE-12", "refused"}, {"4SW-10", "4SW-10"}, {"8NS=", "refused"},
        {"0NS=", "refused"},  {"4XS=", "refused"},  {"", "refused"},      {"4H", "refused"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, checked(c.typed)) << c.typed;
}

// Catches: the action sent as text instead of a byte, a missing TAB, the
// id not directly after the action, the NUL not sent, the 128 message's
// board and table host present when the user is at no table.
TEST(TrnDirector, MessagesByteForByte)
{
    EXPECT_EQ(B("\x0fu\x11\x01" "31\tann\tsitout\0"), trn_substitute_message(31, "ann", "sitout"));
    EXPECT_EQ(B("\x0fu\x11\x02" "31\t7\tann\t4HN=\0"), trn_adjust_score_message(31, 7, "ann", "4HN="));
    EXPECT_EQ(B("\x0fu\x11\x03" "31\0"), trn_cancel_event_message(31));
    EXPECT_EQ(B("\x0fu\x12\x02\t31\0"), trn_show_substitutes_message(31));
    EXPECT_EQ(B("\x0fu\x12\x01\t31\0"), trn_offer_substitute_message(31));
    EXPECT_EQ(B("\x0fu\x80" "4\t31\tHost\t5\t212\t9\tslow play\0"),
              trn_director_function_message('4', 31, "Host", 5, 212, 9, "slow play"));
    EXPECT_EQ(B("\x0fu\x80" "2\t31\tHost\t0\t\t3\t\0"),
              trn_director_function_message('2', 31, "Host", 5, -1, 3, ""));
}

// Catches: the board read from the wrong record (the first, or one after
// the prepared records whose key is 0), no records read as board 1.
TEST(TrnDirector, BoardOfTheCall)
{
    BoardRecord a{}, b{}, c{}, d{};
    a.key = 3;
    b.key = 4;
    c.key = 0;
    d.key = 9;
    a.next = &b;
    b.next = &c;
    c.next = &d;
    EXPECT_EQ(5, trn_director_board_number(&a));
    EXPECT_EQ(0, trn_director_board_number(&c));
    EXPECT_EQ(0, trn_director_board_number(nullptr));
    b.next = nullptr;
    EXPECT_EQ(5, trn_director_board_number(&a));
}

} // namespace
