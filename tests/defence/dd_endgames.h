// Random endgames of n cards a hand for the search's comparison with the
// double-dummy solver: the same position as our play state (through the
// defence fixture) and as the solver's deal record.
//
// The mapping: our search starts from the card before the one to choose, so
// the position is set up right after a completed trick: trick 14 - n is to
// be led by `leader`, and the search runs from (13 - n, 4), whose winner is
// that leader. The solver gets the same four hands with no card of the
// current trick played and `first` = the leader. Seats: ours 1 South, 2
// West, 3 North, 4 East; the solver's hands 0 North, 1 East, 2 South,
// 3 West. Suits: ours 1 spades .. 4 clubs, the solver's 0 spades .. 3 clubs;
// strain: ours 0 notrump, 1..4 a suit, the solver's 0..3 a suit, 4 notrump.
// Ranks are bits 2 (deuce) to 14 (ace) in both.
#pragma once

#include <dll.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "defence_fixture.h"

namespace defence_test {

struct Endgame {
    std::string hands[5]; // [1..4] "S.H.D.C"
    int strain;
    int leader;
    int ns_before;
    int cards; // per hand
};

inline Endgame random_endgame(std::mt19937 &rng, int cards)
{
    int deck[52];
    std::iota(deck, deck + 52, 0);
    std::shuffle(deck, deck + 52, rng);
    static const char ranks[] = "23456789TJQKA";
    bool has[5][5][15] = {};
    for (int i = 0; i < 4 * cards; i++)
        has[i / cards + 1][deck[i] / 13 + 1][deck[i] % 13 + 2] = true;
    Endgame e;
    for (int seat = 1; seat <= 4; seat++) {
        std::string s;
        for (int suit = 1; suit <= 4; suit++) {
            if (suit > 1)
                s += '.';
            for (int rank = 14; rank >= 2; rank--)
                if (has[seat][suit][rank])
                    s += ranks[rank - 2];
        }
        e.hands[seat] = s;
    }
    e.strain = (int)(rng() % 5);
    e.leader = (int)(rng() % 4) + 1;
    e.cards = cards;
    const int earlier = 13 - cards;
    // North-South's earlier tricks: the last earlier trick went to the leader.
    e.ns_before = 0;
    if (earlier > 0) {
        const int lo = e.leader % 2 == 1 ? 1 : 0, hi = e.leader % 2 == 1 ? earlier : earlier - 1;
        e.ns_before = lo + (int)(rng() % (unsigned)(hi - lo + 1));
    }
    return e;
}

// Our play state for the endgame, needing `needed` tricks in all.
inline void set_up_endgame(const Endgame &e, int needed)
{
    Position p{};
    for (int seat = 1; seat <= 4; seat++)
        p.hands[seat] = e.hands[seat].c_str();
    p.strain = e.strain;
    p.trick = 14 - e.cards;
    p.leader = e.leader;
    p.ns_before = e.ns_before;
    p.needed = needed;
    set_up(p);
}

inline deal solver_deal(const Endgame &e)
{
    static const int hand_of_seat[5] = {0, 2, 3, 0, 1};
    deal d{};
    d.trump = e.strain == 0 ? 4 : e.strain - 1;
    d.first = hand_of_seat[e.leader];
    for (int seat = 1; seat <= 4; seat++) {
        int suit = 1;
        for (char c : e.hands[seat]) {
            if (c == '.') {
                suit++;
                continue;
            }
            static const char ranks[] = "23456789TJQKA";
            const char *r = strchr(ranks, c);
            d.remainCards[hand_of_seat[seat]][suit - 1] |= 1u << ((int)(r - ranks) + 2);
        }
    }
    return d;
}

// North-South's tricks of the remaining ones with best play, by the solver.
inline int solver_ns_tricks(const Endgame &e)
{
    deal d = solver_deal(e);
    futureTricks fut{};
    if (SolveBoard(d, -1, 1, 1, &fut, 0) != 1)
        return -1;
    // The score is the leader's side's.
    return e.leader % 2 == 1 ? fut.score[0] : e.cards - fut.score[0];
}

} // namespace defence_test
