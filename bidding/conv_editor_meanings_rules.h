// The bidding box's requests for the meanings of the calls it lacks,
// without windows: which possible calls were asked of which editor since
// the box opened, and whether an answer belongs to the box shown now.
// Editors answer in the order they were asked, so an answer for a call
// that was still outstanding from an earlier box is that box's (the
// auction has moved on since) and is not stored.
#pragma once

enum { CONV_MEANING_LEVELS = 8, CONV_MEANING_STRAINS = 6, CONV_MEANING_SLOTS = 3 };

struct ConvMeaningRequests {
    bool asked[CONV_MEANING_LEVELS][CONV_MEANING_STRAINS];   // since the box opened
    // Requests not answered yet, per editor slot: of the box shown now,
    // and of boxes shown before it.
    int current[CONV_MEANING_SLOTS][CONV_MEANING_LEVELS][CONV_MEANING_STRAINS];
    int stale[CONV_MEANING_SLOTS][CONV_MEANING_LEVELS][CONV_MEANING_STRAINS];
};

// A possible call of the bidding box: level 0 with 1 pass, 2 double, 3
// redouble; level 1..7 with 0 notrump, 1 spades .. 4 clubs.
bool conv_meaning_cell(int level, int strain);
// The box opened again: nothing asked yet; what was outstanding is stale.
void conv_meanings_new_box(ConvMeaningRequests &r);
// Whether the call is still to be asked in the box shown now.
bool conv_meanings_wanted(const ConvMeaningRequests &r, int level, int strain);
void conv_meanings_asked(ConvMeaningRequests &r, int slot, int level, int strain);
// An answer of the slot's editor for the call: true when it is to be
// stored (it answers the box shown now, or nothing was asked: an editor's
// own report). A stale answer is dropped.
bool conv_meanings_answered(ConvMeaningRequests &r, int slot, int level, int strain);
// The slot's editor started again: its outstanding requests will never be
// answered.
void conv_meanings_forget_slot(ConvMeaningRequests &r, int slot);
