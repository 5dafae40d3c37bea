// The window-free rules of the claim, undo and redeal requests: the tricks
// left and the final tricks of a claim, the side totals a claimed deal's
// score grows, the "mc|" tag appended to the table's record and the place
// where the teaching host's undo cuts the record.
#pragma once

#include <cstddef>

// Tricks still to be played: 13 - trick number, plus one while the current
// trick is incomplete (the next card position is not 5); 0..13.
int net_claim_tricks_left(int trick_number, int trick_position);
// The count of a new claim from byte 1 of the relay (tricks + 1): -1 for a
// byte outside 1..14, else the tricks cut to the tricks left.
int net_claim_count(int byte1, int tricks_left);
// The declaring side's tricks for the whole deal after an accepted claim:
// the declarer claims (claimer_is_declarer) his count on top of his side's
// tricks, a defender leaves the rest to the declarer; capped so that both
// sides together never exceed 13, never below the tricks already won.
int net_claim_final_tricks(int claimer_is_declarer, int claimed, int tricks_left,
                           int declarer_side_won, int other_side_won);
// The claimed deal's score (from the declarer's side) added to the totals:
// declarer North-South (seat 1 or 3) gains a score of 0 or more, East-West
// gains a negative one; declarer East-West gains a positive score, North-
// South gains one of 0 or less.
void net_claim_add_score(int declarer, int score, int *ns_total, int *ew_total);
// Appends "mc|<tricks>|" to the record of the given capacity (bytes, the
// NUL included); false, and the record unchanged, when it does not fit.
bool net_append_claim_tag(char *record, size_t capacity, int tricks);
// The start of the record's last "mb|" or "pc|" (letters in either case),
// searched backwards from its end and never before its start; -1 none.
long net_last_action_tag(const char *record, size_t length);
