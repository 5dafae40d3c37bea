// Hands and a first lead set up for the card-entry tests, window-free.
#pragma once

#include <cstring>

#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "trainer/prob_play.h"

// Gives the seat the cards "AK5" of the suit (rank letters T J Q K A) and
// recounts the suit lengths.
inline void give_cards(int seat, int suit, const char *cards)
{
    static const char ranks[] = " 123456789TJQKA";
    for (const char *p = cards; *p; p++)
        if (const char *at = strchr(ranks + 1, *p))
            prob_set_card_owner(suit, (int)(at - ranks), seat);
    tbl_arrange_hand_cards(1, 4, 1, 4);
}

// The seat has led the card to trick 1; the second card is due.
inline void lead_to_first_trick(int seat, int suit, int rank)
{
    PlayedCard p{};
    p.seat = seat;
    p.suit = suit;
    p.rank = rank;
    deal_set_played_card(1, 1, p);
    g_prob_trick_position = 2;
}
