// Deal constraint lines and the constrained dealer. Each dealt board is
// checked with a point and shape count of its own (not the dealer's).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "bidding/setup_constraints_rules.h"

namespace {

DealConstraint line_of(int s0, int s1, int h0, int h1, int d0, int d1, int c0, int c1, int p0,
                       int p1)
{
    DealConstraint l;
    l.min_length[0] = l.max_length[0] = 0;
    l.min_length[1] = s0, l.max_length[1] = s1;
    l.min_length[2] = h0, l.max_length[2] = h1;
    l.min_length[3] = d0, l.max_length[3] = d1;
    l.min_length[4] = c0, l.max_length[4] = c1;
    l.min_points = p0, l.max_points = p1;
    return l;
}

std::string format(const DealConstraint *lines, int count)
{
    char out[SETUP_CONSTRAINT_TEXT_SIZE];
    setup_format_constraint_lines(lines, count, out, sizeof out);
    return out;
}

std::string reparsed(const char *text, int *count)
{
    DealConstraint lines[SETUP_CONSTRAINT_LINES];
    for (auto &l : lines)
        setup_reset_line(l);
    *count = setup_parse_constraint_lines(text, lines);
    return format(lines, *count);
}

} // namespace

// Parsing: the example text, its round trip, and each fault that must end
// parsing with only the complete lines counted.
TEST(ConstraintText, ParsesAndRefusesAsTheLinesAreWritten)
{
    const struct {
        const char *text;
        int count;
        const char *formatted;
    } cases[] = {
        {"(5-6,0-13,0-13,0-13,11-15)(0-13,5-6,0-13,0-13,11-15)", 1,
         "(5-6,0-13,0-13,0-13,11-15)(0-13,5-6,0-13,0-13,11-15)"},
        // Anything before a group is skipped; blanks before a number are allowed.
        {"Weak two, ( 6-6, 0-3,0-13,0-13, 5-10)", 0, "(6-6,0-3,0-13,0-13,5-10)"},
        // The last pair may end at ',' too.
        {"(1-2,3-4,5-6,0-1,2-3,)", 0, "(1-2,3-4,5-6,0-1,2-3)"},
        {"", -1, ""},
        {"no group at all", -1, ""},
        // A line cut short by the end of the text, or by a control character.
        {"(4-4,4-4,3-3,2-2,12-14)(5-5,3-3", 0, "(4-4,4-4,3-3,2-2,12-14)"},
        {"(4-4,4-4,3-3,2-2,12-14)\n(5-5,3-3,3-3,2-2,8-10)", 0, "(4-4,4-4,3-3,2-2,12-14)"},
        {"(4-4,4-4,3\t-3,2-2,12-14)", -1, ""},
        // Nine characters in a number are read; a tenth ends parsing.
        {"(000000005-6,0-13,0-13,0-13,0-37)", 0, "(5-6,0-13,0-13,0-13,0-37)"},
        {"(0-13,0-13,0-13,0-13,0-37)(1234567890-13,0-13,0-13,0-13,0-37)", 0,
         "(0-13,0-13,0-13,0-13,0-37)"},
        // Seven groups give six lines.
        {"(0-1,0-13,0-13,0-13,0-37)(0-2,0-13,0-13,0-13,0-37)(0-3,0-13,0-13,0-13,0-37)"
         "(0-4,0-13,0-13,0-13,0-37)(0-5,0-13,0-13,0-13,0-37)(0-6,0-13,0-13,0-13,0-37)"
         "(0-7,0-13,0-13,0-13,0-37)",
         5,
         "(0-1,0-13,0-13,0-13,0-37)(0-2,0-13,0-13,0-13,0-37)(0-3,0-13,0-13,0-13,0-37)"
         "(0-4,0-13,0-13,0-13,0-37)(0-5,0-13,0-13,0-13,0-37)(0-6,0-13,0-13,0-13,0-37)"},
    };
    for (const auto &c : cases) {
        int count = 0;
        EXPECT_EQ(c.formatted, reparsed(c.text, &count)) << c.text;
        EXPECT_EQ(c.count, count) << c.text;
    }
    // Groups opened and never closed give no line and stop at the text's end.
    std::string endless(SETUP_CONSTRAINT_TEXT_SIZE, '(');
    int count = 0;
    reparsed(endless.c_str(), &count);
    EXPECT_EQ(-1, count);
}

// The formatter never writes past the caller's buffer.
TEST(ConstraintText, FormattingIsCutToTheBuffer)
{
    DealConstraint lines[SETUP_CONSTRAINT_LINES];
    for (auto &l : lines)
        setup_reset_line(l);
    char out[12];
    memset(out, 'x', sizeof out);
    setup_format_constraint_lines(lines, 5, out, 10);
    EXPECT_STREQ("(0-13,0-1", out);
    EXPECT_EQ('x', out[10]) << "byte past the given size written";
    // A count beyond the six lines is bounded to six.
    EXPECT_EQ(6u * strlen("(0-13,0-13,0-13,0-13,0-37)"), format(lines, 40).size());
}

// The list file: entry n is the (n+1)th read; the name before the first ','
// is skipped; a seat choosing the user's own lines keeps them; West and East
// never have lines.
TEST(ConstraintList, LoadsTheChosenEntryAndKeepsUserLines)
{
    const char *path = "constraints_list_test.txt";
    FILE *f = fopen(path, "wb");
    ASSERT_TRUE(f);
    fputs("Any,(0-13,0-13,0-13,0-13,0-37)\n", f);
    fputs("Strong NT,(2-4,2-4,2-5,2-5,15-17)(2-5,2-4,2-4,2-4,15-17)\n", f);
    fputs("Weak 2S,(6-6,0-3,0-4,0-4,5-10)\n", f);
    fclose(f);
    const int marker = 9;

    setup_load_constraints(2, 1, 2, marker, path);
    char out[SETUP_CONSTRAINT_TEXT_SIZE];
    setup_format_seat_constraints(1, out, sizeof out);
    EXPECT_STREQ("(2-4,2-4,2-5,2-5,15-17)(2-5,2-4,2-4,2-4,15-17)", out);
    setup_format_seat_constraints(3, out, sizeof out);
    EXPECT_STREQ("(6-6,0-3,0-4,0-4,5-10)", out);
    EXPECT_EQ(-1, g_setup_constraint_count[2]);
    EXPECT_EQ(-1, g_setup_constraint_count[4]);

    // South's own lines survive; North's entry past the file's end leaves
    // him without constraint; random mode loads nothing.
    setup_parse_seat_constraints(1, "(4-4,4-4,3-3,2-2,12-14)");
    setup_load_constraints(2, marker, 7, marker, path);
    setup_format_seat_constraints(1, out, sizeof out);
    EXPECT_STREQ("(4-4,4-4,3-3,2-2,12-14)", out);
    EXPECT_EQ(-1, g_setup_constraint_count[3]);
    setup_load_constraints(1, 1, 1, marker, path);
    EXPECT_EQ(-1, g_setup_constraint_count[1]);
    EXPECT_EQ(-1, g_setup_constraint_count[3]);
    // A missing file: no constraint and no crash.
    setup_load_constraints(2, 1, 1, marker, "no_such_constraints.txt");
    EXPECT_EQ(-1, g_setup_constraint_count[1]);
    remove(path);
}

// Line reads are 498 characters at most, each counting as an entry.
TEST(ConstraintList, LongLinesTakeSeveralReads)
{
    const char *path = "constraints_long_test.txt";
    FILE *f = fopen(path, "wb");
    ASSERT_TRUE(f);
    fputs(std::string(600, 'a').c_str(), f);
    fputs("\nSecond,(5-5,0-13,0-13,0-13,0-37)\n", f);
    fclose(f);
    f = fopen(path, "rb");
    char out[SETUP_CONSTRAINT_READ_SIZE];
    ASSERT_TRUE(setup_read_constraint_entry(f, 2, out, sizeof out));
    EXPECT_EQ(0, strncmp(out, "Second,", 7)) << out;
    fclose(f);
    f = fopen(path, "rb");
    ASSERT_TRUE(setup_read_constraint_entry(f, 0, out, sizeof out));
    EXPECT_EQ(498u, strlen(out));
    fclose(f);
    remove(path);
}

namespace {

// The deal as a player would count it.
struct Count {
    int length[5][5] = {};
    int points[5] = {};
};

Count count_deal(const int owners[5][15])
{
    Count c;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const int seat = owners[suit][rank];
            if (seat < 1 || seat > 4)
                continue;
            c.length[seat][suit]++;
            if (rank == 14) c.points[seat] += 4;
            if (rank == 13) c.points[seat] += 3;
            if (rank == 12) c.points[seat] += 2;
            if (rank == 11) c.points[seat] += 1;
        }
    return c;
}

bool fits(const DealConstraint &l, const Count &c, int seat)
{
    for (int suit = 1; suit <= 4; suit++)
        if (c.length[seat][suit] < l.min_length[suit] || c.length[seat][suit] > l.max_length[suit])
            return false;
    return c.points[seat] >= l.min_points && c.points[seat] <= l.max_points;
}

struct Dealer {
    DealConstraint lines[5][SETUP_CONSTRAINT_LINES];
    int counts[5] = {-1, -1, -1, -1, -1};
    std::mt19937 engine;
    explicit Dealer(unsigned seed) : engine(seed)
    {
        for (auto &seat : lines)
            for (auto &l : seat)
                setup_reset_line(l);
    }
    SetupDealRequest request(int min_combined = 0)
    {
        SetupDealRequest r;
        r.deal_seats[1] = r.deal_seats[2] = r.deal_seats[3] = r.deal_seats[4] = 1;
        r.lines = lines;
        r.counts = counts;
        r.min_combined_points = min_combined;
        r.random = [this] { return (int)(engine() & 0x7fff); };
        return r;
    }
};

const int empty_owners[5][15] = {};

} // namespace

// Each seat constrained in turn with the sets a host would pick: every deal
// has 52 distinct cards, 13 a hand, and meets one of each seat's lines.
TEST(ConstrainedDealer, EveryDealMeetsItsSeatsLines)
{
    const struct {
        const char *name;
        DealConstraint lines[2];
        int count;
    } sets[] = {
        {"15-17 balanced",
         {line_of(3, 4, 3, 4, 2, 4, 2, 4, 15, 17), line_of(2, 5, 2, 5, 2, 5, 2, 5, 15, 17)}, 0},
        {"weak two in spades or hearts",
         {line_of(6, 6, 0, 3, 0, 13, 0, 13, 5, 10), line_of(0, 3, 6, 6, 0, 13, 0, 13, 5, 10)}, 1},
        {"strong two", {line_of(0, 13, 0, 13, 0, 13, 0, 13, 22, 37), {}}, 0},
        {"void in clubs", {line_of(0, 13, 0, 13, 0, 13, 0, 0, 0, 37), {}}, 0},
    };
    for (int seat = 1; seat <= 4; seat++)
        for (const auto &set : sets) {
            Dealer d(1000u * seat + set.count);
            for (int k = 0; k <= set.count; k++)
                d.lines[seat][k] = set.lines[k];
            d.counts[seat] = set.count;
            for (int board = 0; board < 5; board++) {
                const SetupDealResult r = setup_generate_hands(d.request(), empty_owners);
                ASSERT_TRUE(r.ok) << set.name << " seat " << seat;
                const Count c = count_deal(r.owners);
                for (int s = 1; s <= 4; s++) {
                    int cards = 0;
                    for (int suit = 1; suit <= 4; suit++) {
                        cards += c.length[s][suit];
                        EXPECT_EQ(c.length[s][suit], r.length[s][suit]);
                    }
                    EXPECT_EQ(13, cards) << set.name << " seat " << s;
                }
                bool one = false;
                for (int k = 0; k <= set.count; k++)
                    one = one || fits(set.lines[k], c, seat);
                EXPECT_TRUE(one) << set.name << " seat " << seat << " points " << c.points[seat];
                EXPECT_EQ(40, c.points[1] + c.points[2] + c.points[3] + c.points[4]);
            }
        }
}

// The minimum combined points of South and North hold on every deal, and
// the same seed gives the same board.
TEST(ConstrainedDealer, CombinedPointsAndRepeatableSeed)
{
    Dealer a(7), b(7);
    for (int board = 0; board < 5; board++) {
        const SetupDealResult ra = setup_generate_hands(a.request(26), empty_owners);
        const SetupDealResult rb = setup_generate_hands(b.request(26), empty_owners);
        ASSERT_TRUE(ra.ok);
        const Count c = count_deal(ra.owners);
        EXPECT_GE(c.points[1] + c.points[3], 26);
        EXPECT_EQ(0, memcmp(ra.owners, rb.owners, sizeof ra.owners));
    }
}

// Impossible constraints give up after the bounded number of attempts and
// leave no deal; an overfull pack is refused at once instead of hanging.
TEST(ConstrainedDealer, GivesUpCleanly)
{
    Dealer d(3);
    d.lines[1][0] = line_of(0, 13, 0, 13, 0, 13, 0, 13, 20, 21);
    d.lines[3][0] = line_of(0, 13, 0, 13, 0, 13, 0, 13, 20, 21);
    d.counts[1] = d.counts[3] = 0;
    SetupDealRequest r = d.request(40);
    r.attempts = 2000;
    SetupDealResult result = setup_generate_hands(r, empty_owners);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(2000, result.attempts);
    const int none[5][15] = {};
    EXPECT_EQ(0, memcmp(result.owners, none, sizeof none));
    EXPECT_STREQ("No matching deal generated in 100,000 attempts.", SETUP_NO_DEAL_MESSAGE);

    // 14 of the 13-card hands are kept by seats not dealt: the 39 free
    // cards cannot fill three hands.
    int owners[5][15] = {};
    for (int rank = 2; rank <= 14; rank++)
        owners[1][rank] = 2;
    owners[2][2] = 2;
    SetupDealRequest all = d.request();
    all.deal_seats[2] = 0;
    d.counts[1] = d.counts[3] = -1;
    result = setup_generate_hands(all, owners);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(0, result.attempts);
}

// Only South and North dealt: West's and East's cards stay with them and
// their positions in the deal text are empty; a switch exchanges South's and
// North's hands in the text.
TEST(ConstrainedDealer, SeatsNotDealtKeepTheirCards)
{
    int owners[5][15] = {};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            owners[suit][rank] = (suit + rank) % 4 + 1;
    Dealer d(11);
    SetupDealRequest r = d.request();
    r.deal_seats[2] = r.deal_seats[4] = 0;
    const SetupDealResult result = setup_generate_hands(r, owners);
    ASSERT_TRUE(result.ok);
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            if (owners[suit][rank] == 2 || owners[suit][rank] == 4) {
                EXPECT_EQ(owners[suit][rank], result.owners[suit][rank]);
            }
        }
    const std::string south = setup_hand_text(result.owners, 1);
    const std::string north = setup_hand_text(result.owners, 3);
    EXPECT_EQ(south + ",," + north + ",|", setup_deal_hands_text(result.owners, r.deal_seats, false));
    EXPECT_EQ(north + ",," + south + ",|", setup_deal_hands_text(result.owners, r.deal_seats, true));
}

// A hand's text: suits S H D C, ranks from the ace down, T for the ten.
TEST(ConstrainedDealer, HandText)
{
    int owners[5][15] = {};
    const int spades[] = {14, 10, 2}, hearts[] = {13, 12, 11, 9, 8}, clubs[] = {7, 6, 5, 4, 3};
    for (int r : spades) owners[1][r] = 1;
    for (int r : hearts) owners[2][r] = 1;
    for (int r : clubs) owners[4][r] = 1;
    EXPECT_EQ("SAT2HKQJ98DC76543", setup_hand_text(owners, 1));
    EXPECT_EQ("", setup_hand_text(owners, 2));
    EXPECT_EQ(10, setup_seat_points(owners, 1));
}

// A seat with no lines, or one line of the widest ranges, accepts any hand;
// a line matches only when all five ranges hold.
TEST(ConstrainedDealer, MatchingLines)
{
    DealConstraint wide;
    setup_reset_line(wide);
    const int flat[5] = {0, 4, 3, 3, 3}, freak[5] = {0, 13, 0, 0, 0};
    EXPECT_TRUE(setup_hand_matches(nullptr, -1, freak, 37));
    EXPECT_TRUE(setup_hand_matches(&wide, 0, freak, 37));
    EXPECT_TRUE(setup_hand_matches(&wide, 0, flat, 0));
    const DealConstraint nt[2] = {line_of(3, 4, 3, 4, 2, 4, 2, 4, 15, 17),
                                  line_of(2, 2, 3, 5, 3, 5, 3, 5, 15, 17)};
    EXPECT_TRUE(setup_hand_matches(nt, 0, flat, 15));
    EXPECT_FALSE(setup_hand_matches(nt, 0, flat, 18));
    EXPECT_FALSE(setup_hand_matches(nt, 0, flat, 14));
    const int doubleton[5] = {0, 2, 4, 4, 3};
    EXPECT_FALSE(setup_hand_matches(nt, 0, doubleton, 16));
    EXPECT_TRUE(setup_hand_matches(nt, 1, doubleton, 16)) << "second line not tried";
}

// Six lines of the widest numbers the dialog takes (nine characters each)
// fit the seat's text buffer whole and parse back alike. Catches: a buffer
// that cuts the last line, which would then be dropped on the way.
TEST(ConstraintText, SixLinesOfNineCharacterNumbersFit)
{
    DealConstraint lines[SETUP_CONSTRAINT_LINES];
    for (auto &l : lines) {
        for (int suit = 1; suit <= 4; suit++)
            l.min_length[suit] = l.max_length[suit] = 999999999;
        l.min_points = l.max_points = 999999999;
    }
    const std::string text = format(lines, 5);
    EXPECT_EQ(6u * 101, text.size());
    int count = 0;
    EXPECT_EQ(text, reparsed(text.c_str(), &count));
    EXPECT_EQ(5, count);
}
