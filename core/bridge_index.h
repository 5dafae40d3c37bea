// The index ranges of the deal's tables: seats 1 South, 2 West, 3 North,
// 4 East; suits 1 spades to 4 clubs; ranks 2 to 14 (the ace). Tables are
// sized one larger so that these numbers index them directly; index 0 (and
// rank 1) is never a seat, suit or card.
#pragma once

inline bool bridge_seat_ok(int seat)
{
    return seat >= 1 && seat <= 4;
}

inline bool bridge_suit_ok(int suit)
{
    return suit >= 1 && suit <= 4;
}

inline bool bridge_seat_suit_ok(int seat, int suit)
{
    return bridge_seat_ok(seat) && bridge_suit_ok(suit);
}

inline bool bridge_card_ok(int suit, int rank)
{
    return bridge_suit_ok(suit) && rank >= 2 && rank <= 14;
}
