// Quillet.dll: twenty solver calls make one double-dummy table. The strain is
// the outer loop and the leader the inner one, so the solver can reuse its
// search tables (mode 2) between the leaders of one strain. All calls use the
// solver's thread 0: two tables must not be computed at once in one process.
#include <windows.h>

#include "quillet.h"

static_assert(sizeof(deal) == 96, "deal record layout");
static_assert(sizeof(futureTricks) == 216, "futureTricks record layout");

extern "C" int __stdcall SolveBoardAll(const deal *dl, int target, int solutions,
                                       int /*unused*/, futureTricks *table)
{
    for (int trump = 0; trump < DDS_STRAINS; trump++) {
        for (int first = 0; first < DDS_HANDS; first++) {
            deal d = *dl;
            d.trump = trump;
            d.first = first;
            int mode = (first == 0) ? 1 : 2;
            int rc = SolveBoard(d, target, solutions, mode, &table[trump * DDS_HANDS + first], 0);
            if (rc != RETURN_NO_FAULT)
                return rc;
        }
    }
    return RETURN_NO_FAULT;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(instance);
    return TRUE;
}
