// The tournament records (trn_records.h).
#include "tourney/trn_records.h"

TourneyRecord *g_trn_first, *g_trn_last;

// CORVANE_LEAST_FORM: the tournament messages are not handled yet; only records linked into g_trn_first are found
TourneyRecord *trn_find_tourney(int id)
{
    if (id == 0)
        return nullptr;
    for (TourneyRecord *t = g_trn_first; t; t = t->next)
        if (t->id == id)
            return t;
    return nullptr;
}
