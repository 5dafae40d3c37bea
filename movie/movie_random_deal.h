// Random deals of the deal-set generator ("Create deals" of the board-set
// editor): the 52 cards shuffled with every order equally likely, and the
// board text of a dealt board. Window-free.
//
// Seats 1 South, 2 West, 3 North, 4 East; suits 1 spades .. 4 clubs; ranks
// 2-14 (14 the ace).
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

enum { MOVIE_DEAL_TEXT_SIZE = 1000 };

// Who holds each card: [suit 1-4][rank 2-14] the seat 1-4 (0 unused).
struct MovieDealOwners {
    unsigned char seat[5][15] = {};
};

// The generator the deals are drawn from; seeded once at start-up with the
// program's random seed (movie_seed_random_deals). A 32-bit generator with
// a state far larger than the 52 cards' orders need.
std::mt19937 &movie_deal_generator();
void movie_seed_random_deals(uint32_t seed);

// A number below bound (bound >= 1), each equally likely: 32-bit draws at
// or above the last whole multiple of bound below 2^32 are drawn again.
uint32_t movie_random_below(std::mt19937 &generator, uint32_t bound);

// Shuffles the 52 cards (Fisher-Yates with movie_random_below) and gives
// the first 13 of the order to South, the next to West, North and East.
void movie_deal_cards(std::mt19937 &generator, MovieDealOwners *owners);

// The text of a dealt board: "st||md|" with the dealer digit of the board
// number, the hands of South, West, North and East (each suit's letter,
// also for a void, then its ranks from the ace down; "," between hands),
// "|nt||" and "sv|<vulnerability>|". The length, or 0 when the buffer is
// too small (it then holds "").
size_t movie_deal_text(int board, const MovieDealOwners &owners, char *text, size_t size);

// Deals board (a board of the set) at random and stores its text as the
// board text of both rooms; a board outside the set is left alone. A room
// whose new text cannot be stored is left without one.
void movie_random_deal(int board);

// The board range of a new set from the texts of its two edits (each read
// up to 8 characters, its leading number taken, 0 when none): accepted when
// first >= 1, last >= first and last < first + 64 (at most 64 boards).
// Returns 1 with *first and *last set, else 0.
int movie_deal_set_range(const char *first_text, const char *last_text, int *first, int *last);
