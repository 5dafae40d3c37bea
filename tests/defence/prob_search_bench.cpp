// Benchmark (scripts/bench defence [POSITIONS] [LIMIT]): the defence's play
// search against the double-dummy solver on the same positions, one thread
// each, both timed over many calls. Random endgames of four to eight cards a
// hand (the search answering the solver's trick count and one more, the
// solver one call), and full deals after the opening lead (the search in the
// quick mode the game runs with five cards or more, bounded as the game
// bounds it). The solver's calls go round the set of positions: called twice
// on one deal it answers the second time from the tables it kept, which
// would be no measure of solving.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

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

// Mean seconds of one solver call, the deals taken in turn for at least half
// a second; negative when the solver refuses one.
double solver_seconds_per_call(const std::vector<deal> &deals)
{
    futureTricks fut{};
    const double t0 = seconds_now();
    long calls = 0;
    double spent = 0;
    do {
        for (const deal &d : deals) {
            if (SolveBoard(d, -1, 1, 1, &fut, 0) != 1)
                return -1;
            calls++;
        }
        spent = seconds_now() - t0;
    } while (spent < 0.5);
    return spent / (double)calls;
}

// A full deal after West's opening lead, as the solver and the search see it.
struct FullDeal {
    Endgame hands;
    std::string lead;
    deal solver;
    int ns = 0; // North-South's tricks with best play
};

FullDeal make_full_deal(unsigned seed)
{
    std::mt19937 rng(seed);
    FullDeal f;
    f.hands = random_endgame(rng, 13);
    deal d = solver_deal(f.hands);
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
    f.solver = d;
    f.lead = std::string{"SHDC"[lead_suit - 1], "23456789TJQKA"[lead_rank - 2]};
    futureTricks fut{};
    f.ns = SolveBoard(d, -1, 1, 1, &fut, 0) == 1 ? fut.score[0] : -1; // North is to play
    return f;
}

// The full deal's search, run on a thread of its own when the full mode is
// given a time limit.
const FullDeal *g_full;
bool g_full_quick;
int g_full_answer;
double g_full_seconds;

DWORD WINAPI full_deal_search(void *)
{
    clear_all();
    for (int seat = 1; seat <= 4; seat++)
        give_hand(seat, g_full->hands.hands[seat].c_str());
    g_res_contract_strain = g_full->hands.strain;
    g_deal_contract_tricks = g_full->ns;
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    tbl_arrange_hand_cards(1, 4, 1, 4);
    play(2, g_full->lead.c_str());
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
    const int positions = argc > 1 && atoi(argv[1]) > 1 ? atoi(argv[1]) : 40;
    const int limit = argc > 2 && atoi(argv[2]) > 0 ? atoi(argv[2]) : 60;
    SetMaxThreads(1);
    const long game_budget = g_prob_search_node_budget;

    // Endgames in full mode: the search itself is measured, with no bound on
    // the positions examined. The time grows steeply with the cards (the game
    // searches to the end only with four cards or fewer).
    g_prob_search_node_budget = 0;
    printf("endgames, full mode, two targets each (the solver's count and one more):\n");
    for (int cards = 4; cards <= 8; cards++) {
        const int count = cards <= 6 ? positions : std::max(2, positions / 4);
        std::mt19937 rng(20261217u + (unsigned)cards);
        std::vector<Endgame> set;
        std::vector<deal> deals;
        std::vector<int> ns;
        for (int i = 0; i < count; i++) {
            set.push_back(random_endgame(rng, cards));
            deals.push_back(solver_deal(set.back()));
            ns.push_back(solver_ns_tricks(set.back()));
            if (ns.back() < 0) {
                fprintf(stderr, "the solver refused a %d-card endgame\n", cards);
                return 1;
            }
        }
        double ours = 0;
        for (int i = 0; i < count; i++)
            for (int k = 0; k < 2; k++) {
                const int target = ns[(size_t)i] + k;
                if (target < 1 || target > cards)
                    continue;
                set_up_endgame(set[(size_t)i], set[(size_t)i].ns_before + target);
                g_prob_search_full = 1;
                prob_build_suit_lists();
                const double t0 = seconds_now();
                prob_search_tricks(13 - cards, 4);
                ours += seconds_now() - t0;
            }
        ours /= count;
        const double solver = solver_seconds_per_call(deals);
        if (solver < 0) {
            fprintf(stderr, "the solver refused a %d-card endgame\n", cards);
            return 1;
        }
        printf("  %d cards, %3d positions: search %9.3f ms, solver %7.3f ms per position, ratio %.1f\n", cards,
               count, 1000.0 * ours, 1000.0 * solver, ours / solver);
    }

    // Full deals after the opening lead, the search as the game runs it.
    std::vector<FullDeal> full;
    std::vector<deal> full_deals;
    for (unsigned seed = 5; seed < 9; seed++) {
        full.push_back(make_full_deal(seed));
        if (full.back().ns < 0) {
            fprintf(stderr, "the solver refused a full deal\n");
            return 1;
        }
        full_deals.push_back(full.back().solver);
    }
    const double solver_full = solver_seconds_per_call(full_deals);
    g_prob_search_node_budget = game_budget;
    g_full_quick = true;
    double quick = 0;
    long quick_calls = 0, cut = 0;
    while (quick_calls < 4 * (long)full.size() || quick < 0.5) {
        g_full = &full[(size_t)quick_calls % full.size()];
        full_deal_search(nullptr);
        quick += g_full_seconds;
        cut += g_prob_search_cut ? 1 : 0;
        quick_calls++;
    }
    quick /= (double)quick_calls;
    printf("%zu full deals after the opening lead:\n", full.size());
    printf("  solver:                                   %9.3f ms per call\n", 1000.0 * solver_full);
    printf("  search, quick mode, bounded at %ld positions: %9.3f ms per call, ratio %.1f (%ld of %ld calls "
           "reached the bound)\n",
           game_budget, 1000.0 * quick, quick / solver_full, cut, quick_calls);

    // The first deal without the bound, once each: the quick mode to its end,
    // then the full mode under a time limit (without a transposition table a
    // whole deal is out of its reach).
    g_prob_search_node_budget = 0;
    g_full = &full[0];
    full_deal_search(nullptr);
    printf("  first deal, quick mode unbounded, target %d: %.1f ms, %ld positions, ratio %.0f\n", g_full->ns,
           1000.0 * g_full_seconds, g_prob_search_nodes, g_full_seconds / solver_full);
    fflush(stdout);
    g_full_quick = false;
    HANDLE thread = CreateThread(nullptr, 0, full_deal_search, nullptr, 0, nullptr);
    if (!thread)
        return 1;
    if (WaitForSingleObject(thread, (DWORD)limit * 1000) == WAIT_TIMEOUT) {
        printf("  first deal, full mode, target %d: not finished within %d s (ratio above %.0f)\n", g_full->ns,
               limit, limit / solver_full);
        fflush(stdout);
        ExitProcess(0);
    }
    printf("  first deal, full mode, target %d: %.1f ms (answer %s), ratio %.1f\n", g_full->ns,
           1000.0 * g_full_seconds, g_full_answer == g_full->ns ? "made" : "beaten", g_full_seconds / solver_full);
    return 0;
}
