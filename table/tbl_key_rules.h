// Window-free pieces of the main window's keys: the spoken text of a hand.
#pragma once

#include <string>

// The intro text, then each suit the seat holds from spades to clubs as
// "... !s" (the suit marker and the suit's letter from "shdc", which the
// speech reads as the suit's name) followed by its ranks from the ace down:
// "10" for the ten, else the rank's letter in rank_letters (the language's
// 15-letter table " 123456789TJQKA", indexed by rank; '?' where it is
// short). owners is [suit 1..4][rank 2..14], a card's owner seat (played
// cards are negated and so not held).
std::string tbl_hand_speech(const char *intro, const int owners[5][15], int seat,
                            const char *rank_letters);
