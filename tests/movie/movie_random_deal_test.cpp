// The deal-set generator's random deals: the shuffle and its bounded draw,
// the board text of a dealt board (dealer, hands, vulnerability), the store
// into both rooms of the set, and the board range the dialog accepts.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "movie/movie_board_set.h"
#include "movie/movie_random_deal.h"

namespace {

// What a board text says, read back by the rules of the text: "st||md|",
// the dealer digit, four hands (suits S, H, D, C each led by its letter,
// ranks from the ace down) separated by ",", "|nt||sv|", the letter, "|".
struct ReadDeal {
    bool ok = false;
    std::string why;
    int dealer = 0;
    char vulnerability = 0;
    int owner[4][13] = {}; // [suit S H D C][rank A .. 2] seat 1-4, 0 none
};

// The index of a rank character (0 the ace .. 12 the two), -1 for others.
int rank_of(char c)
{
    static const char ranks[] = "AKQJT98765432";
    static signed char index[256];
    static bool made = false;
    if (!made) {
        memset(index, -1, sizeof index);
        for (int i = 0; i < 13; i++)
            index[(unsigned char)ranks[i]] = (signed char)i;
        made = true;
    }
    return index[(unsigned char)c];
}

ReadDeal read_deal(const std::string &whole)
{
    const char *text = whole.c_str();
    const size_t size = whole.size();
    static const char suits[] = "SHDC", ranks[] = "AKQJT98765432";
    ReadDeal d;
    static const char head[] = "st||md|";
    if (strncmp(text, head, sizeof head - 1) != 0) {
        d.why = "no head";
        return d;
    }
    size_t at = sizeof head - 1;
    if (at >= size || text[at] < '1' || text[at] > '4') {
        d.why = "no dealer digit";
        return d;
    }
    d.dealer = text[at++] - '0';
    for (int seat = 1; seat <= 4; seat++) {
        int held = 0;
        for (int suit = 0; suit < 4; suit++) {
            if (at >= size || text[at] != suits[suit]) {
                d.why = "seat " + std::to_string(seat) + ": suit letter " + suits[suit] + " missing";
                return d;
            }
            at++;
            int last = -1;
            while (at < size) {
                const int rank = rank_of(text[at]);
                if (rank < 0)
                    break;
                if (rank <= last) {
                    d.why = "ranks not from the ace down";
                    return d;
                }
                if (d.owner[suit][rank]) {
                    d.why = std::string("a card dealt twice: ") + suits[suit] + ranks[rank];
                    return d;
                }
                d.owner[suit][rank] = seat;
                last = rank;
                held++;
                at++;
            }
        }
        if (held != 13) {
            d.why = "seat " + std::to_string(seat) + " holds " + std::to_string(held);
            return d;
        }
        const char *sep = seat < 4 ? "," : "|nt||sv|";
        const size_t sep_size = strlen(sep);
        if (strncmp(text + at, sep, sep_size) != 0) {
            d.why = std::string("no '") + sep + "' after seat " + std::to_string(seat);
            return d;
        }
        at += sep_size;
    }
    if (at + 2 != size || text[at + 1] != '|') {
        d.why = "tail";
        return d;
    }
    d.vulnerability = text[at];
    d.ok = true;
    return d;
}

// Dealer and vulnerability of boards 1-16 by the rules of duplicate: the
// dealer goes round North, East, South, West; the vulnerability runs
// none, N-S, E-W, both, shifted by one each round of four.
struct BoardRule {
    int board, dealer; // md digit: 1 South, 2 West, 3 North, 4 East
    char vulnerability;
};
const BoardRule kBoards[] = {
    {1, 3, '0'},  {2, 4, 'N'},  {3, 1, 'E'},  {4, 2, 'B'},  {5, 3, 'N'},  {6, 4, 'E'},
    {7, 1, 'B'},  {8, 2, '0'},  {9, 3, 'E'},  {10, 4, 'B'}, {11, 1, '0'}, {12, 2, 'N'},
    {13, 3, 'B'}, {14, 4, '0'}, {15, 1, 'N'}, {16, 2, 'E'}, {17, 3, '0'}, {32, 2, 'E'},
};

std::string deal_text(int board, const MovieDealOwners &owners)
{
    char text[MOVIE_DEAL_TEXT_SIZE];
    const size_t n = movie_deal_text(board, owners, text, sizeof text);
    return std::string(text, n);
}

// Catches: a card dealt twice or not at all, a hand of other than 13
// cards, or a text that drops a card; and a shuffle that favours some
// seats for some cards (a biased swap such as "swap with any of the 52",
// a modulo-biased draw, seats dealt in a fixed pattern): the counts of
// each card in each seat over a million deals must pass Pearson's
// chi-square test against the even share, at 156 degrees of freedom and a
// significance of 1 in 10,000 (critical value about 230.5).
TEST(RandomDeal, AMillionDealsAreLegalAndEvenlySpreadOverTheSeats)
{
    std::mt19937 generator;
    generator.seed(20261220u);
    const int deals = 1000000;
    static long counts[4][13][4];
    memset(counts, 0, sizeof counts);
    MovieDealOwners owners;
    for (int i = 0; i < deals; i++) {
        movie_deal_cards(generator, &owners);
        const int board = i % 16 + 1;
        const ReadDeal d = read_deal(deal_text(board, owners));
        ASSERT_TRUE(d.ok) << "deal " << i << ": " << d.why << "\n" << deal_text(board, owners);
        for (int suit = 0; suit < 4; suit++)
            for (int rank = 0; rank < 13; rank++)
                counts[suit][rank][d.owner[suit][rank] - 1]++;
    }
    const double expected = deals / 4.0;
    double chi = 0;
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 0; rank < 13; rank++)
            for (int seat = 0; seat < 4; seat++) {
                const double o = (double)counts[suit][rank][seat];
                chi += (o - expected) * (o - expected) / expected;
            }
    EXPECT_LT(chi, 230.5) << "card-to-seat counts are not even";
    // Far from too good to be true as well: a generator that repeats a few
    // deals in a fixed rotation would show a sum near 0.
    EXPECT_GT(chi, 100.0);
}

// Catches: the bounded draw taking r % bound of a 32-bit draw without
// throwing back the incomplete last multiple. With bound 3 x 2^30 the
// values below 2^30 come from two draws each and would make half of all
// results instead of a third.
TEST(RandomDeal, TheBoundedDrawHasNoModuloBias)
{
    std::mt19937 generator(7u);
    const uint32_t bound = 3u << 30;
    int low = 0, draws = 300000;
    for (int i = 0; i < draws; i++) {
        const uint32_t r = movie_random_below(generator, bound);
        ASSERT_LT(r, bound);
        low += r < (1u << 30);
    }
    EXPECT_NEAR(1.0 / 3.0, (double)low / draws, 0.005);
    EXPECT_EQ(0u, movie_random_below(generator, 1));
}

// Catches: the dealer digit or the vulnerability letter taken from the
// wrong board (off by one, a cycle of 4 for the vulnerability, board 17
// not starting the cycle again).
TEST(RandomDeal, DealerAndVulnerabilityFollowTheBoardNumber)
{
    std::mt19937 generator(1u);
    MovieDealOwners owners;
    movie_deal_cards(generator, &owners);
    for (const BoardRule &b : kBoards) {
        SCOPED_TRACE("board " + std::to_string(b.board));
        const std::string text = deal_text(b.board, owners);
        const ReadDeal d = read_deal(text);
        ASSERT_TRUE(d.ok) << d.why << "\n" << text;
        EXPECT_EQ(b.dealer, d.dealer);
        EXPECT_EQ(b.vulnerability, d.vulnerability);
    }
    EXPECT_EQ(0u, deal_text(1, owners).find("st||md|3"));
    EXPECT_EQ("sv|0|", deal_text(1, owners).substr(deal_text(1, owners).size() - 5));
    EXPECT_EQ(0u, deal_text(16, owners).find("st||md|2"));
    EXPECT_EQ("sv|E|", deal_text(16, owners).substr(deal_text(16, owners).size() - 5));
}

// Catches: a void's suit letter left out (the next suit's cards would be
// read as the void's), the seats or suits out of order, ranks not from the
// ace down; and a too small buffer overrun instead of refused.
TEST(RandomDeal, EachSuitLetterIsWrittenAlsoForAVoid)
{
    // Each seat holds one whole suit: South spades, West hearts, North
    // diamonds, East clubs.
    MovieDealOwners owners;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            owners.seat[suit][rank] = (unsigned char)suit;
    const std::string all = "AKQJT98765432";
    const std::string expected = "st||md|4S" + all + "HDC,SH" + all + "DC,SHD" + all + "C,SHDC" + all + "|nt||sv|N|";
    EXPECT_EQ(expected, deal_text(2, owners));
    char small[40];
    memset(small, 'x', sizeof small);
    EXPECT_EQ(0u, movie_deal_text(2, owners, small, sizeof small));
    EXPECT_STREQ("", small);
    char exact[200];
    EXPECT_EQ(0u, movie_deal_text(2, owners, exact, expected.size())) << "no room for the NUL";
    EXPECT_EQ(expected.size(), movie_deal_text(2, owners, exact, expected.size() + 1));
}

// Catches: the generator not taking its seed (every run the same deals,
// or a seed that changes nothing).
TEST(RandomDeal, TheSeedDecidesTheDeals)
{
    MovieDealOwners a, b, c;
    movie_seed_random_deals(11u);
    movie_deal_cards(movie_deal_generator(), &a);
    movie_seed_random_deals(11u);
    movie_deal_cards(movie_deal_generator(), &b);
    movie_seed_random_deals(12u);
    movie_deal_cards(movie_deal_generator(), &c);
    EXPECT_EQ(0, memcmp(&a, &b, sizeof a));
    EXPECT_NE(0, memcmp(&a, &c, sizeof a));
}

struct RandomDealSet : ::testing::Test {
    void SetUp() override
    {
        movie_clear_set(0, MOVIE_SET_BOARDS, 0);
        g_movie_first_board = 5;
        g_movie_last_board = 20;
    }
    void TearDown() override { movie_clear_set(0, MOVIE_SET_BOARDS, 0); }
    std::string text(int room, int index)
    {
        const char *t = g_movie_set_rows[room][index].movie_text;
        return t ? t : "";
    }
};

// Catches: the deal stored into one room only, into the wrong row (the
// board number taken as the index), the two rooms dealt different hands,
// an old text kept, and a board outside the set written past its rows.
TEST_F(RandomDealSet, ADealGoesToBothRoomsOfItsBoard)
{
    movie_set_row_text(g_movie_set_rows[0][3], "st||md|1old|");
    movie_random_deal(8); // index 3
    const ReadDeal d = read_deal(text(0, 3));
    ASSERT_TRUE(d.ok) << d.why << "\n" << text(0, 3);
    EXPECT_EQ(2, d.dealer) << "board 8: West deals";
    EXPECT_EQ('0', d.vulnerability);
    EXPECT_EQ(text(0, 3), text(1, 3));
    for (int index : {2, 4, 8})
        EXPECT_EQ("", text(0, index)) << index;
    movie_random_deal(4);
    movie_random_deal(21);
    movie_random_deal(5 + MOVIE_SET_BOARDS);
    for (int index = 0; index < MOVIE_SET_BOARDS; index++) {
        if (index != 3) {
            EXPECT_EQ("", text(0, index) + text(1, index)) << index;
        }
    }
}

// Catches: a range of more than 64 boards, a board 0 or a last board
// before the first accepted; a good range refused; text after the number
// or more than the edit's 8 characters read.
TEST(DealSetRange, AcceptsOneToSixtyFourBoardsFromBoardOne)
{
    const struct {
        const char *first, *last;
        int ok, want_first, want_last;
    } cases[] = {
        {"1", "64", 1, 1, 64},   {"1", "65", 0, 0, 0},     {"0", "5", 0, 0, 0},
        {"5", "4", 0, 0, 0},     {"7", "7", 1, 7, 7},      {"10", "73", 1, 10, 73},
        {"10", "74", 0, 0, 0},   {"-3", "10", 0, 0, 0},    {"", "", 0, 0, 0},
        {"abc", "5", 0, 0, 0},   {"3x", "16y", 1, 3, 16},  {"1", "000000064", 1, 1, 6},
        {"99999999", "99999999", 1, 99999999, 99999999},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " - " + c.last);
        int first = -1, last = -1;
        EXPECT_EQ(c.ok, movie_deal_set_range(c.first, c.last, &first, &last));
        if (c.ok) {
            EXPECT_EQ(c.want_first, first);
            EXPECT_EQ(c.want_last, last);
        }
    }
}

} // namespace
