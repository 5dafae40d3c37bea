// Random deals in the solver's record format, for the double-dummy table
// tests and benchmark. Ranks are bits 2 (deuce) to 14 (ace).
#pragma once

#include <dll.h>

#include <algorithm>
#include <numeric>
#include <random>

inline deal dd_random_deal(std::mt19937 &rng)
{
    int cards[52];
    std::iota(cards, cards + 52, 0);
    std::shuffle(cards, cards + 52, rng);
    deal d{};
    for (int i = 0; i < 52; i++) {
        int hand = i / 13, suit = cards[i] / 13, rank = cards[i] % 13 + 2;
        d.remainCards[hand][suit] |= 1u << rank;
    }
    return d;
}

inline ddTableDeal dd_table_deal(const deal &d)
{
    ddTableDeal t{};
    for (int h = 0; h < DDS_HANDS; h++)
        for (int s = 0; s < DDS_SUITS; s++)
            t.cards[h][s] = d.remainCards[h][s];
    return t;
}
