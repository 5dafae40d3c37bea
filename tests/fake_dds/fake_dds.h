// A stand-in for the solver library, for tests only: it records every
// SolveBoard call, marks the entry it was given, and fails on request.
#pragma once

#include <dll.h>

struct FakeSolverCall {
    deal dl;
    int target;
    int solutions;
    int mode;
    futureTricks *futp;
    int thread_index;
};

// Forget the recorded calls; call number fail_at (1-based, 0 for never)
// returns fail_code instead of 1.
extern "C" __declspec(dllexport) void fake_solver_reset(int fail_at, int fail_code);
// The calls recorded since the last reset.
extern "C" __declspec(dllexport) int fake_solver_calls(const FakeSolverCall **calls);
