// Benchmark (scripts/bench quillet [DEALS]): time per deal of Quillet's
// twenty-call table against the solver's own full-table call on the same
// deals, both on one thread. Every one of Quillet's twenty answers is checked
// against the solver's table of the same deal: a fast wrong table is no
// result, and the run stops with the first difference.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dd_deals.h"
#include "quillet_load.h"

static double seconds_now()
{
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return (double)c.QuadPart / (double)f.QuadPart;
}

struct QuilletTable {
    futureTricks entry[20];
};

int main(int argc, char **argv)
{
    int deals = argc > 1 ? atoi(argv[1]) : 40;
    if (deals < 1)
        deals = 1;
    SolveBoardAllFn SolveBoardAll = quillet_load();
    if (SolveBoardAll == nullptr) {
        fprintf(stderr, "Quillet.dll or its export is missing\n");
        return 1;
    }
    SetMaxThreads(1);
    std::mt19937 rng(42);
    std::vector<deal> set;
    for (int i = 0; i < deals; i++)
        set.push_back(dd_random_deal(rng));

    std::vector<QuilletTable> quillet_tables((size_t)deals);
    double t0 = seconds_now();
    for (int i = 0; i < deals; i++)
        if (SolveBoardAll(&set[(size_t)i], -1, 1, 0, quillet_tables[(size_t)i].entry) != 1) {
            fprintf(stderr, "Quillet refused deal %d\n", i);
            return 1;
        }
    double quillet = seconds_now() - t0;

    std::vector<ddTableResults> solver_tables((size_t)deals);
    t0 = seconds_now();
    for (int i = 0; i < deals; i++)
        if (CalcDDtable(dd_table_deal(set[(size_t)i]), &solver_tables[(size_t)i]) != 1) {
            fprintf(stderr, "the solver refused deal %d\n", i);
            return 1;
        }
    double solver = seconds_now() - t0;

    // Entry strain x 4 + leader holds the defenders' tricks with the best
    // lead; the leader sits on declarer's left.
    for (int i = 0; i < deals; i++)
        for (int strain = 0; strain < 5; strain++)
            for (int leader = 0; leader < 4; leader++) {
                const int declarer = (leader + 3) % 4;
                const int ours = 13 - quillet_tables[(size_t)i].entry[strain * 4 + leader].score[0];
                const int theirs = solver_tables[(size_t)i].resTable[strain][declarer];
                if (ours != theirs) {
                    fprintf(stderr,
                            "TABLES DIFFER: deal %d, strain %d, declarer %d: Quillet %d tricks, solver %d\n", i,
                            strain, declarer, ours, theirs);
                    return 1;
                }
            }

    printf("deals: %d, Quillet's 20 entries equal to the solver's table on every deal\n", deals);
    printf("Quillet SolveBoardAll: %.2f ms per deal\n", 1000.0 * quillet / deals);
    printf("solver CalcDDtable:    %.2f ms per deal\n", 1000.0 * solver / deals);
    printf("ratio Quillet/solver:  %.2f\n", quillet / solver);
    return 0;
}
