// Benchmark: the defence's play search in full mode against the
// double-dummy solver's own time on the same positions, one thread each:
// the hardest of the 100 random four-card endgames of the solver test (the
// search answering all four targets, the solver one call), and a full deal
// after the opening lead (the search answering the solver's trick count and
// one more). Prints both times and the ratio.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "dd_endgames.h"

using namespace defence_test;

namespace {

double seconds_now()
{
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return (double)c.QuadPart / (double)f.QuadPart;
}

int search_endgame(const Endgame &e, int target)
{
    set_up_endgame(e, e.ns_before + target);
    g_prob_search_full = 1;
    prob_build_suit_lists();
    return prob_search_tricks(14 - e.cards - 1, 4);
}

} // namespace

int main(int argc, char **argv)
{
    const int reps = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 200;
    SetMaxThreads(1);

    // The hardest endgame: the longest search over its four targets.
    std::mt19937 rng(20261216);
    Endgame hardest;
    double worst = -1;
    for (int n = 0; n < 100; n++) {
        const Endgame e = random_endgame(rng, 4);
        const double t0 = seconds_now();
        for (int target = 1; target <= 4; target++)
            search_endgame(e, target);
        const double t = seconds_now() - t0;
        if (t > worst) {
            worst = t;
            hardest = e;
        }
    }
    double t0 = seconds_now();
    for (int r = 0; r < reps; r++)
        for (int target = 1; target <= 4; target++)
            search_endgame(hardest, target);
    const double ours = (seconds_now() - t0) / reps;
    t0 = seconds_now();
    for (int r = 0; r < reps; r++)
        if (solver_ns_tricks(hardest) < 0)
            return 1;
    const double solver = (seconds_now() - t0) / reps;
    printf("hardest 4-card endgame (S %s W %s N %s E %s, strain %d, leader %d):\n", hardest.hands[1].c_str(),
           hardest.hands[2].c_str(), hardest.hands[3].c_str(), hardest.hands[4].c_str(), hardest.strain,
           hardest.leader);
    printf("  search, four targets: %.3f ms\n", 1000.0 * ours);
    printf("  solver SolveBoard:    %.3f ms\n", 1000.0 * solver);
    printf("  ratio search/solver:  %.2f\n", ours / solver);

    // A full deal: West has led its first card; North-South's tricks.
    std::mt19937 deal_rng(5);
    const Endgame full = random_endgame(deal_rng, 13);
    Position p{};
    for (int seat = 1; seat <= 4; seat++)
        p.hands[seat] = full.hands[seat].c_str();
    p.strain = full.strain;
    deal d = solver_deal(full);
    d.first = 3; // West
    int lead_suit = 1;
    while (d.remainCards[3][lead_suit - 1] == 0)
        lead_suit++;
    int lead_rank = 14;
    while (!(d.remainCards[3][lead_suit - 1] & (1u << lead_rank)))
        lead_rank--;
    d.currentTrickSuit[0] = lead_suit - 1;
    d.currentTrickRank[0] = lead_rank;
    d.remainCards[3][lead_suit - 1] &= ~(1u << lead_rank);
    futureTricks fut{};
    t0 = seconds_now();
    if (SolveBoard(d, -1, 1, 1, &fut, 0) != 1)
        return 1;
    const double solver_full = seconds_now() - t0;
    const int ns = fut.score[0]; // North is to play: North-South's tricks

    double ours_full = 0;
    int answers[2] = {};
    for (int k = 0; k < 2; k++) {
        clear_all();
        for (int seat = 1; seat <= 4; seat++)
            give_hand(seat, p.hands[seat]);
        g_res_contract_strain = p.strain;
        g_deal_contract_tricks = ns + k;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        tbl_arrange_hand_cards(1, 4, 1, 4);
        play(2, std::string{"SHDC"[lead_suit - 1], "23456789TJQKA"[lead_rank - 2]}.c_str());
        g_prob_search_full = 1;
        prob_build_suit_lists();
        t0 = seconds_now();
        answers[k] = prob_search_tricks(1, 1);
        ours_full += seconds_now() - t0;
    }
    printf("full deal after the opening lead (strain %d), North-South take %d:\n", full.strain, ns);
    printf("  search, targets %d and %d: %.1f ms (answers %s, %s)\n", ns, ns + 1, 1000.0 * ours_full,
           answers[0] == ns ? "made" : "beaten", answers[1] == ns + 1 ? "made" : "beaten");
    printf("  solver SolveBoard:        %.1f ms\n", 1000.0 * solver_full);
    printf("  ratio search/solver:      %.1f\n", ours_full / solver_full);
    return answers[0] == ns && answers[1] != ns + 1 ? 0 : 1;
}
