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

// Seconds for `reps` searches of the endgame for each target 1..4 (the set-up
// not counted).
double time_endgame(const Endgame &e, int reps)
{
    double total = 0;
    for (int target = 1; target <= 4; target++) {
        set_up_endgame(e, e.ns_before + target);
        g_prob_search_full = 1;
        prob_build_suit_lists();
        const double t0 = seconds_now();
        for (int r = 0; r < reps; r++)
            prob_search_tricks(14 - e.cards - 1, 4);
        total += seconds_now() - t0;
    }
    return total;
}

// The full deal's search, run on a thread of its own so that the full mode
// can be given a time limit.
const Endgame *g_full_hands;
std::string g_full_lead;
int g_full_ns, g_full_answer;
bool g_full_quick;
double g_full_seconds;

DWORD WINAPI full_deal_search(void *)
{
    clear_all();
    for (int seat = 1; seat <= 4; seat++)
        give_hand(seat, g_full_hands->hands[seat].c_str());
    g_res_contract_strain = g_full_hands->strain;
    g_deal_contract_tricks = g_full_ns;
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    tbl_arrange_hand_cards(1, 4, 1, 4);
    play(2, g_full_lead.c_str());
    g_prob_search_full = g_full_quick ? 0 : 1;
    prob_build_suit_lists();
    const double t0 = seconds_now();
    g_full_answer = prob_search_tricks(1, 1);
    g_full_seconds = seconds_now() - t0;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const int reps = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 200;
    SetMaxThreads(1);
    // The search itself is measured: no bound on the positions examined.
    const long game_budget = g_prob_search_node_budget;
    g_prob_search_node_budget = 0;

    // The hardest endgame: the longest search over its four targets.
    std::mt19937 rng(20261216);
    Endgame hardest;
    double worst = -1;
    for (int n = 0; n < 100; n++) {
        const Endgame e = random_endgame(rng, 4);
        const double t = time_endgame(e, 5);
        if (t > worst) {
            worst = t;
            hardest = e;
        }
    }
    const double ours = time_endgame(hardest, reps) / reps;
    double t0 = seconds_now();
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

    // Larger endgames in full mode: the time grows steeply with the cards
    // (the game searches to the end only with four cards or fewer).
    for (int cards = 5; cards <= 8; cards++) {
        std::mt19937 erng(100 + cards);
        const Endgame e = random_endgame(erng, cards);
        const int ns = solver_ns_tricks(e);
        double ours_n = 0;
        for (int k = 0; k < 2; k++) {
            if (ns + k < 1 || ns + k > cards)
                continue;
            set_up_endgame(e, e.ns_before + ns + k);
            g_prob_search_full = 1;
            prob_build_suit_lists();
            const double s0 = seconds_now();
            prob_search_tricks(13 - cards, 4);
            ours_n += seconds_now() - s0;
        }
        const double s0 = seconds_now();
        solver_ns_tricks(e);
        const double solver_n = seconds_now() - s0;
        printf("%d-card endgame: search (targets %d and %d) %.2f ms, solver %.2f ms, ratio %.1f\n", cards, ns,
               ns + 1, 1000.0 * ours_n, 1000.0 * solver_n, ours_n / solver_n);
    }

    // A full deal: West has led its first card; North-South's tricks.
    std::mt19937 deal_rng(5);
    const Endgame full = random_endgame(deal_rng, 13);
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
    g_full_ns = fut.score[0]; // North is to play: North-South's tricks
    g_full_hands = &full;
    g_full_lead = std::string{"SHDC"[lead_suit - 1], "23456789TJQKA"[lead_rank - 2]};
    printf("full deal after the opening lead (strain %d), North-South take %d; solver %.1f ms\n", full.strain,
           g_full_ns, 1000.0 * solver_full);

    // The quick mode (what the game runs with five cards or more).
    g_full_quick = true;
    full_deal_search(nullptr);
    printf("  search, quick mode, target %d: %.3f ms (ratio %.3f)\n", g_full_ns, 1000.0 * g_full_seconds,
           g_full_seconds / solver_full);
    printf("    positions examined: %ld\n", g_prob_search_nodes);
    // As the game runs it: bounded.
    g_prob_search_node_budget = game_budget;
    full_deal_search(nullptr);
    printf("  search, quick mode, bounded at %ld positions: %.3f ms, %ld examined%s\n", game_budget,
           1000.0 * g_full_seconds, g_prob_search_nodes, g_prob_search_cut ? " (bound reached: counted as made)" : "");
    g_prob_search_node_budget = 0;

    // Full mode, given a time limit: without a transposition table a whole
    // deal is out of reach.
    g_full_quick = false;
    const int limit = argc > 2 && atoi(argv[2]) > 0 ? atoi(argv[2]) : 60;
    HANDLE thread = CreateThread(nullptr, 0, full_deal_search, nullptr, 0, nullptr);
    if (!thread)
        return 1;
    if (WaitForSingleObject(thread, (DWORD)limit * 1000) == WAIT_TIMEOUT) {
        printf("  search, full mode, target %d: not finished within %d s (ratio above %.0f)\n", g_full_ns, limit,
               limit / solver_full);
        fflush(stdout);
        ExitProcess(0);
    }
    printf("  search, full mode, target %d: %.1f ms (answer %s), ratio %.1f\n", g_full_ns,
           1000.0 * g_full_seconds, g_full_answer == g_full_ns ? "made" : "beaten", g_full_seconds / solver_full);
    return 0;
}
