// The bidding box's meaning requests without windows (conv_editor_meanings_rules.h).
#include "bidding/conv_editor_meanings_rules.h"

#include <cstring>

namespace {

// Keeps two counts for each editor slot and call: asking raises current, opening a new box moves
// current into stale, and an answer uses up stale before current. Slot and cell are checked before
// either count is changed.
bool valid_slot(int slot) { return slot >= 0 && slot < CONV_MEANING_SLOTS; }

} // namespace

bool conv_meaning_cell(int level, int strain)
{
    if (level == 0)
        return strain >= 1 && strain <= 3;
    return level >= 1 && level <= 7 && strain >= 0 && strain <= 4;
}

void conv_meanings_new_box(ConvMeaningRequests &r)
{
    memset(r.asked, 0, sizeof r.asked);
    for (int s = 0; s < CONV_MEANING_SLOTS; s++)
        for (int l = 0; l < CONV_MEANING_LEVELS; l++)
            for (int k = 0; k < CONV_MEANING_STRAINS; k++) {
                // Added, not assigned, as answers to several earlier boxes may be outstanding:
                // stale 1 and current 1 make 2 to drop.
                r.stale[s][l][k] += r.current[s][l][k];
                r.current[s][l][k] = 0;
            }
}

bool conv_meanings_wanted(const ConvMeaningRequests &r, int level, int strain)
{
    return conv_meaning_cell(level, strain) && !r.asked[level][strain];
}

void conv_meanings_asked(ConvMeaningRequests &r, int slot, int level, int strain)
{
    if (!valid_slot(slot) || !conv_meaning_cell(level, strain))
        return;
    r.asked[level][strain] = true;
    r.current[slot][level][strain]++;
}

bool conv_meanings_answered(ConvMeaningRequests &r, int slot, int level, int strain)
{
    if (!valid_slot(slot) || !conv_meaning_cell(level, strain))
        return false;
    // With stale 1 and current 1, the first answer returns false and the second true.
    if (r.stale[slot][level][strain] > 0) {
        r.stale[slot][level][strain]--;
        return false;
    }
    // The count stays at 0 for a report nobody asked for, which is still accepted.
    if (r.current[slot][level][strain] > 0)
        r.current[slot][level][strain]--;
    return true;
}

void conv_meanings_forget_slot(ConvMeaningRequests &r, int slot)
{
    if (!valid_slot(slot))
        return;
    memset(r.current[slot], 0, sizeof r.current[slot]);
    memset(r.stale[slot], 0, sizeof r.stale[slot]);
}
