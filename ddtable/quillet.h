// Quillet.dll: the full double-dummy table of a deal (five strains by four
// opening leaders) through the solver library dds.dll. The records are the
// solver's own, passed through unchanged.
#pragma once

#include <dll.h>

// Fills table[trump * 4 + first] for trump 0..4 (spades, hearts, diamonds,
// clubs, notrump) and first 0..3 (North, East, South, West on lead). The
// deal's trump and first fields are ignored. Returns 1, or the first solver
// code other than 1 (the later entries are then left untouched).
extern "C" int __stdcall SolveBoardAll(const deal *dl, int target, int solutions,
                                       int unused, futureTricks *table);
