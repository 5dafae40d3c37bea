// Random deals of the deal-set generator. See movie_random_deal.h.
#include "movie/movie_random_deal.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "movie/movie_board_set.h"

namespace {

std::mt19937 s_generator;
bool s_seeded = false;

// Seat on the deal: board 1 North, 2 East, 3 South, 4 West, and so on.
int dealer_digit(int board)
{
    static const int digits[4] = {2, 3, 4, 1}; // remainder 0 West, 1 North, 2 East, 3 South
    return digits[((board % 4) + 4) % 4];
}

char vulnerability_letter(int board)
{
    static const char letters[] = "0NEBNEB0EB0NB0NE";
    return letters[(((board - 1) % 16) + 16) % 16];
}

} // namespace

std::mt19937 &movie_deal_generator()
{
    // A program that never seeded (a tool, a test) still gets other deals
    // each run.
    if (!s_seeded)
        movie_seed_random_deals((uint32_t)time(nullptr));
    return s_generator;
}

void movie_seed_random_deals(uint32_t seed)
{
    std::seed_seq sequence{seed};
    s_generator.seed(sequence);
    s_seeded = true;
}

uint32_t movie_random_below(std::mt19937 &generator, uint32_t bound)
{
    if (bound <= 1)
        return 0;
    // 2^32 mod bound: the draws below it are the incomplete last multiple.
    const uint32_t threshold = (uint32_t)(0u - bound) % bound;
    for (;;) {
        const uint32_t r = (uint32_t)generator();
        if (r >= threshold)
            return r % bound;
    }
}

void movie_deal_cards(std::mt19937 &generator, MovieDealOwners *owners)
{
    unsigned char cards[52];
    for (int i = 0; i < 52; i++)
        cards[i] = (unsigned char)i;
    for (int i = 51; i > 0; i--) {
        const uint32_t j = movie_random_below(generator, (uint32_t)i + 1);
        const unsigned char c = cards[i];
        cards[i] = cards[j];
        cards[j] = c;
    }
    *owners = MovieDealOwners();
    for (int i = 0; i < 52; i++)
        owners->seat[cards[i] / 13 + 1][cards[i] % 13 + 2] = (unsigned char)(i / 13 + 1);
}

size_t movie_deal_text(int board, const MovieDealOwners &owners, char *text, size_t size)
{
    static const char suits[] = " SHDC", ranks[] = " 123456789TJQKA";
    if (!text || size == 0)
        return 0;
    // The longest text: the head, 4 x 4 suit letters, 52 ranks, the
    // separators and the tail, well below MOVIE_DEAL_TEXT_SIZE.
    char buffer[MOVIE_DEAL_TEXT_SIZE];
    int n = snprintf(buffer, sizeof buffer, "st||md|%i", dealer_digit(board));
    size_t length = n > 0 ? (size_t)n : 0;
    for (int seat = 1; seat <= 4; seat++) {
        for (int suit = 1; suit <= 4; suit++) {
            buffer[length++] = suits[suit];
            for (int rank = 14; rank >= 2; rank--)
                if (owners.seat[suit][rank] == seat)
                    buffer[length++] = ranks[rank];
        }
        if (seat < 4)
            buffer[length++] = ',';
    }
    n = snprintf(buffer + length, sizeof buffer - length, "|nt||sv|%c|", vulnerability_letter(board));
    length += n > 0 ? (size_t)n : 0;
    if (length >= size) {
        text[0] = 0;
        return 0;
    }
    memcpy(text, buffer, length);
    text[length] = 0;
    return length;
}

void movie_random_deal(int board)
{
    const int index = board - g_movie_first_board;
    if (board > g_movie_last_board || index < 0 || index >= MOVIE_SET_BOARDS)
        return;
    MovieDealOwners owners;
    movie_deal_cards(movie_deal_generator(), &owners);
    char text[MOVIE_DEAL_TEXT_SIZE];
    if (!movie_deal_text(board, owners, text, sizeof text))
        return;
    for (int room = 0; room < 2; room++) {
        ResultRow &row = g_movie_set_rows[room][index];
        movie_free_row_text(row);
        movie_set_row_text(row, text);
    }
}

namespace {

// The leading number of an edit's text (at most 8 characters): an optional
// sign and its digits; 0 when there is none.
int leading_number(const char *text)
{
    if (!text)
        return 0;
    size_t i = 0;
    while (i < 8 && (text[i] == ' ' || text[i] == '\t'))
        i++;
    bool negative = false;
    if (i < 8 && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long value = 0;
    for (; i < 8 && text[i] >= '0' && text[i] <= '9'; i++)
        value = value * 10 + (text[i] - '0');
    return (int)(negative ? -value : value);
}

} // namespace

int movie_deal_set_range(const char *first_text, const char *last_text, int *first, int *last)
{
    const int f = leading_number(first_text), l = leading_number(last_text);
    if (f < 1 || l < f || l >= f + MOVIE_SET_BOARDS)
        return 0;
    *first = f;
    *last = l;
    return 1;
}
