// The robot program's link to the double-dummy solver library.
#include "robot_solver.h"

#include <dll.h>

namespace {

// Client seats 1 South, 2 West, 3 North, 4 East; the solver's hands
// 0 North, 1 East, 2 South, 3 West. Suits 1..4 are the solver's 0..3.
const int kSolverHand[5] = {0, 2, 3, 0, 1};

} // namespace

bool robo::solve_position(const Position &pos, const std::vector<Card> &cards, std::vector<int> &tricks)
{
    deal d = {};
    d.trump = pos.trump >= 1 && pos.trump <= 4 ? pos.trump - 1 : 4;
    d.first = kSolverHand[pos.leader];
    for (int i = 0; i < 3; i++) {
        d.currentTrickSuit[i] = i < pos.trick_count ? pos.trick[i].suit - 1 : 0;
        d.currentTrickRank[i] = i < pos.trick_count ? pos.trick[i].rank : 0;
    }
    for (int s = 1; s <= 4; s++)
        for (int su = 1; su <= 4; su++)
            d.remainCards[kSolverHand[s]][su - 1] = pos.hands[s].suit[su];
    futureTricks ft = {};
    if (SolveBoard(d, -1, 3, 1, &ft, 0) != RETURN_NO_FAULT)
        return false;
    tricks.assign(cards.size(), -1);
    for (int i = 0; i < ft.cards && i < 13; i++)
        for (size_t c = 0; c < cards.size(); c++)
            if (cards[c].suit - 1 == ft.suit[i] &&
                (cards[c].rank == ft.rank[i] || ((ft.equals[i] >> cards[c].rank) & 1)))
                tricks[c] = ft.score[i];
    for (int t : tricks)
        if (t < 0)
            return false;
    return true;
}
