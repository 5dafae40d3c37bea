// Stand-in solver: built as dds.dll into a test folder of its own. Each call
// writes its call number into the entry's node count, so a test can tell
// which entries were written.
#include "fake_dds.h"

static FakeSolverCall g_fake_calls[64];
static int g_fake_count;
static int g_fake_fail_at;
static int g_fake_fail_code = 1;

void fake_solver_reset(int fail_at, int fail_code)
{
    g_fake_count = 0;
    g_fake_fail_at = fail_at;
    g_fake_fail_code = fail_code;
}

int fake_solver_calls(const FakeSolverCall **calls)
{
    *calls = g_fake_calls;
    return g_fake_count;
}

int STDCALL SolveBoard(deal dl, int target, int solutions, int mode, futureTricks *futp,
                       int threadIndex)
{
    int n = ++g_fake_count;
    if (n <= (int)(sizeof g_fake_calls / sizeof g_fake_calls[0]))
        g_fake_calls[n - 1] = {dl, target, solutions, mode, futp, threadIndex};
    futp->nodes = 1000 + n;
    return n == g_fake_fail_at ? g_fake_fail_code : RETURN_NO_FAULT;
}
