// The text commands of the analysis plug-in and the reading of its card
// classes: the letters of seats, suits, ranks and strains, the deal and card
// commands, and the class groups of an answer. Window-free.
#pragma once

#include <cstddef>

enum {
    PLUGIN_COMMAND_SIZE = 400,  // the deal command: 17 + 52 groups of four
    PLUGIN_ANSWER_LIMIT = 4096, // characters of an answer read at most
};

// Seat 1-4 as S W N E, suit 1-4 as S H D C, rank 2-14 as 2-9 T J Q K A,
// strain 0 (or 5) notrump as N and 1-4 as S H D C; 0 when out of range.
char plugin_seat_letter(int seat);
char plugin_suit_letter(int suit);
char plugin_rank_letter(int rank);
char plugin_strain_letter(int strain);
// The suit 1-4 or rank 2-14 of a letter (upper case only), 0 when none.
int plugin_suit_of(char letter);
int plugin_rank_of(char letter);

// An answer whose first five characters are "error" in any case.
bool plugin_answer_is_error(const char *answer);

// "inputDeal" with the tricks needed, the strain and declarer letters and a
// space, then for spades to clubs and ranks from the ace down every card
// with a holder in owners (a played card's owner is negative) as the
// holder's seat, suit and rank letters and a space. False (and out empty)
// when a letter is out of range or the text does not fit.
bool plugin_deal_command(int tricks, int strain, int declarer, const int owners[5][15], char *out,
                         size_t size);
// "newcardxx", suit and rank letters, 'n' for a card played or 'y' for one
// taken back, and the trick number. False when the card is out of range.
bool plugin_card_command(int played, int suit, int rank, int trick, char *out, size_t size);

// Reads a class answer over classes[suit][rank] in groups of four: suit,
// rank, class and one skipped character. 'g' stores 1 and 'b' -1; a group
// with an unknown suit or rank is skipped; any other class letter leaves its
// entry and makes the answer incomplete. True when complete. At most
// PLUGIN_ANSWER_LIMIT characters are read; the last group may lack its
// skipped character, shorter ones are ignored.
bool plugin_read_card_classes(const char *answer, int classes[5][15]);
