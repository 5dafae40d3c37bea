// The spoken text of a hand (see tbl_key_rules.h).
#include "table/tbl_key_rules.h"

#include <cstring>

// Scans the ownership table suit by suit and appends to one string; a suit's marker waits for its
// first held card, so a void adds nothing.
std::string tbl_hand_speech(const char *intro, const int owners[5][15], int seat,
                            const char *rank_letters)
{
    static const char suit_letters[] = " shdc";
    std::string text = intro ? intro : "";
    // Capping the scan at 15 bounds the read, and a null table counts as length 0.
    const size_t letters = rank_letters ? strnlen(rank_letters, 15) : 0;
    for (int suit = 1; suit <= 4; suit++) {
        bool first = true;
        for (int rank = 14; rank >= 2; rank--) {
            if (seat <= 0 || owners[suit][rank] != seat)
                continue;
            if (first) {
                text += "... !";
                text += suit_letters[suit];
                first = false;
            }
            if (rank == 10)
                text += "10";
            else
                text += (size_t)rank < letters ? rank_letters[rank] : '?';
        }
    }
    return text;
}
