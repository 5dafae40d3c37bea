// The deal-record format: the tag table's order and the item scanner's rules
// between items, at page ends, at the argument cut and for double-byte text.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "movie/lin_format.h"

namespace {

// Checks the tag table and the item scanner on short in-memory texts, then the small character and
// number readers. The scanner takes a text, a start position, the text's size and a double-byte
// flag; it returns an item whose arg, arg_len and next are offsets into that text. A caller walks
// a record by passing each item's next as the following start, as the tests for long and
// double-byte arguments do. The kind tells a tag from an unknown one, which ends the page, and
// from the end of the text.
TEST(LinTagTable, HoldsTheTagsInTheirNumberedOrder)
{
    lin_fill_tag_table();
    struct { int number; const char *tag; } rows[] = {
        {0, "NT"}, {2, "PC"}, {5, "PG"}, {7, "AQ"}, {9, "LF"}, {10, "LB"}, {21, "MB"},
        {22, "MD"}, {29, "NE"}, {30, "PA"}, {41, "SE"}, {46, "DB"}, {54, "MC"}, {56, "AN"},
        {61, "3D"}, {64, "LM"}, {66, "QX"}, {76, "PV"}, {81, "OB"}, {82, "SL"}, {89, "IT"},
        {93, "EP"}, {95, "BS"}, {96, "P1"}, {98, "NL"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.tag);
        EXPECT_STREQ(g_lin_tag_table[row.number], row.tag);
        EXPECT_EQ(lin_tag_number(row.tag, 2), row.number);
    }
    std::set<std::string> unique;
    for (int i = 0; i < LIN_TAG_COUNT; i++)
        unique.insert(g_lin_tag_table[i]);
    // A set drops duplicates, so 99 entries mean that many distinct tags; the numbers run from 0
    // to 98.
    EXPECT_EQ(unique.size(), 99u);
}

struct ScanCase {
    const char *name;
    // A std::string rather than a char pointer, so that a case can hold a NUL byte inside its
    // text.
    std::string text;
    int kind;
    int tag;
    std::string arg;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ScanCase &c, std::ostream *os)
{
    *os << c.name;
}

class LinScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(LinScan, FindsTheFirstItem)
{
    const ScanCase &c = GetParam();
    LinItem item = lin_scan_item(c.text.data(), 0, c.text.size(), false);
    EXPECT_EQ(item.kind, c.kind);
    // For the other kinds the table's -1 and empty argument are only fillers and are not compared.
    if (c.kind == LIN_ITEM_TAG) {
        EXPECT_EQ(item.tag, c.tag);
        EXPECT_EQ(c.text.substr(item.arg, item.arg_len), c.arg);
    }
}

// In "hello mb|P|" the letters "hell" fill the candidate, then "o" and the space go, so "mb" is
// read whole. In "abcdXmb|P|" the "m" is lost the same way, leaving "b" before the bar, which is
// no tag. The NUL case passes its length, 9, because the literal would otherwise stop at the NUL.
INSTANTIATE_TEST_SUITE_P(Cases, LinScan, ::testing::Values(
    ScanCase{"lower", "mb|1S|", LIN_ITEM_TAG, LIN_MB, "1S"},
    ScanCase{"upper", "MB|1s|", LIN_ITEM_TAG, LIN_MB, "1s"},
    ScanCase{"mixed", "Mb|P|", LIN_ITEM_TAG, LIN_MB, "P"},
    ScanCase{"unknown tag ends the page", "xx|a|mb|P|", LIN_ITEM_UNKNOWN, -1, ""},
    ScanCase{"stray bars end the page", "||mb|P|", LIN_ITEM_UNKNOWN, -1, ""},
    ScanCase{"line ends skipped", "\r\n\tmb|P|", LIN_ITEM_TAG, LIN_MB, "P"},
    ScanCase{"high bytes skipped", "\xA0\xFFmb|P|", LIN_ITEM_TAG, LIN_MB, "P"},
    ScanCase{"a line end discards the candidate", "m\nb|P|", LIN_ITEM_UNKNOWN, -1, ""},
    ScanCase{"four letters plus one and the next go", "hello mb|P|", LIN_ITEM_TAG, LIN_MB, "P"},
    ScanCase{"the sixth character goes too", "abcdXmb|P|", LIN_ITEM_UNKNOWN, -1, ""},
    ScanCase{"three letters are no tag", "mbx|P|", LIN_ITEM_UNKNOWN, -1, ""},
    ScanCase{"empty text", "", LIN_ITEM_END, -1, ""},
    ScanCase{"text without bars", "just words", LIN_ITEM_END, -1, ""},
    ScanCase{"missing closing bar", "nt|to the end", LIN_ITEM_TAG, LIN_NT, "to the end"},
    ScanCase{"NUL ends the argument", std::string("nt|ab\0cd|", 9), LIN_ITEM_TAG, LIN_NT, "ab"},
    ScanCase{"empty argument", "pg||", LIN_ITEM_TAG, LIN_PG, ""}),
    [](const ::testing::TestParamInfo<ScanCase> &param_info) {
        std::string n;
        // GoogleTest allows no spaces in parameter names, so other characters become underscores.
        // The cast keeps isalnum defined for negative char values.
        for (char ch : std::string(param_info.param.name))
            n += isalnum((unsigned char)ch) ? ch : '_';
        return n;
    });

TEST(LinScan, CutsLongArgumentsAndReadsTheRestBetweenItems)
{
    std::string exact = "nt|" + std::string(11999, 'a') + "|pg||";
    LinItem item = lin_scan_item(exact.data(), 0, exact.size(), false);
    EXPECT_EQ(item.arg_len, 11999u);
    // An argument of exactly 11,999 characters still has its bar consumed, so next stands on "pg".
    EXPECT_EQ(lin_scan_item(exact.data(), item.next, exact.size(), false).tag, LIN_PG);

    // One character more: cut at 11,999; the rest ("a|pg||") is read as text
    // between items, where "a" before '|' is an unknown tag: the page ends.
    std::string longer = "nt|" + std::string(12000, 'a') + "|pg||";
    item = lin_scan_item(longer.data(), 0, longer.size(), false);
    EXPECT_EQ(item.arg_len, 11999u);
    // After a cut, next stands on the first character left over, offset 12,002, with no bar
    // skipped.
    EXPECT_EQ(item.next, 3u + 11999u);
    EXPECT_EQ(lin_scan_item(longer.data(), item.next, longer.size(), false).kind, LIN_ITEM_UNKNOWN);

    // The cut text may itself hold items: they are found.
    std::string tail = "nt|" + std::string(11999, 'a') + "\r\nmb|P|";
    item = lin_scan_item(tail.data(), 0, tail.size(), false);
    LinItem next = lin_scan_item(tail.data(), item.next, tail.size(), false);
    EXPECT_EQ(next.tag, LIN_MB);

    char out[LIN_ARG_SIZE];
    lin_copy_arg(longer.data(), item, out, sizeof out);
    // strlen also shows that the copy is terminated within LIN_ARG_SIZE.
    EXPECT_EQ(strlen(out), 11999u);
}

TEST(LinScan, ShiftJisSecondByteBarOnlyInTheDoubleByteLanguage)
{
    const std::string text = "nt|\x83|x|pg||";    // 0x83 0x7C is one character
    LinItem dbcs = lin_scan_item(text.data(), 0, text.size(), true);
    EXPECT_EQ(text.substr(dbcs.arg, dbcs.arg_len), "\x83|x");
    EXPECT_EQ(lin_scan_item(text.data(), dbcs.next, text.size(), true).tag, LIN_PG);

    // Without the flag the 0x7C byte is an ordinary bar, so the argument is the lone lead byte.
    LinItem ansi = lin_scan_item(text.data(), 0, text.size(), false);
    EXPECT_EQ(text.substr(ansi.arg, ansi.arg_len), "\x83");

    // A lead byte at the very end neither reads past it nor drops it.
    const std::string end = "nt|ab\x83";
    LinItem last = lin_scan_item(end.data(), 0, end.size(), true);
    EXPECT_EQ(last.arg_len, 3u);
    EXPECT_EQ(last.next, end.size());
}

TEST(LinChars, SeatsSuitsRanksStrainsAndNumbers)
{
    EXPECT_EQ(lin_seat_of('s'), 1);
    EXPECT_EQ(lin_seat_of('W'), 2);
    EXPECT_EQ(lin_seat_of('n'), 3);
    EXPECT_EQ(lin_seat_of('E'), 4);
    EXPECT_EQ(lin_seat_of('x'), 0);
    EXPECT_EQ(lin_suit_of('c'), 4);
    EXPECT_EQ(lin_rank_of('t'), 10);
    EXPECT_EQ(lin_rank_of('A'), 14);
    EXPECT_EQ(lin_rank_of('1'), 0);
    EXPECT_EQ(lin_strain_of('n'), 0);
    EXPECT_EQ(lin_strain_of('C'), 4);
    // Failure is -1 here, unlike the 0 of seats and ranks, because 0 is already the strain for
    // "n".
    EXPECT_EQ(lin_strain_of(0), -1);
    EXPECT_EQ(lin_number("12x"), 12);
    EXPECT_EQ(lin_number("x"), 0);
    // Values too large are held at 1,000,000 instead of overflowing an int.
    EXPECT_EQ(lin_number("99999999999999"), 1000000);
}

} // namespace
