// Benchmark: time per deal of Quillet's twenty-call table against the
// solver's own full-table call on the same deals, both on one thread.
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

    futureTricks table[20];
    double t0 = seconds_now();
    for (const deal &d : set)
        if (SolveBoardAll(&d, -1, 1, 0, table) != 1)
            return 1;
    double quillet = seconds_now() - t0;

    ddTableResults res;
    t0 = seconds_now();
    for (const deal &d : set)
        if (CalcDDtable(dd_table_deal(d), &res) != 1)
            return 1;
    double solver = seconds_now() - t0;

    printf("deals: %d\n", deals);
    printf("Quillet SolveBoardAll: %.2f ms per deal\n", 1000.0 * quillet / deals);
    printf("solver CalcDDtable:    %.2f ms per deal\n", 1000.0 * solver / deals);
    printf("ratio Quillet/solver:  %.2f\n", quillet / solver);
    return 0;
}
