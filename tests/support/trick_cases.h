// One trick with the winning card in each position, in notrump and in a
// trump suit, for the play engines' tests. Cards are given by position in
// the trick (1 the lead); a test deals them to the leader and the seats
// after him clockwise, so each case runs for every leader. The expected
// winner follows from the rules of play: the highest trump, else the
// highest card of the suit led; a card of another suit never wins.
#pragma once

namespace trick_cases {

enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };
enum { NOTRUMP = 0, SPADES = 1, HEARTS = 2, DIAMONDS = 3, CLUBS = 4 };

struct TrickCard {
    int suit, rank;
};

struct TrickCase {
    const char *what;
    int strain;            // 0 notrump, 1-4 the trump suit
    TrickCard cards[4];    // by position: 1st (lead), 2nd, 3rd, 4th hand
    int winning_position;  // 1..4
};

// Diamonds are led throughout; hearts are trumps in the trump cases, and the
// spade ace is a discard that must never win.
inline const TrickCase kCases[] = {
    {"NT: the lead holds over a higher discard", NOTRUMP, {{DIAMONDS, 14}, {DIAMONDS, 2}, {DIAMONDS, 3}, {SPADES, 14}}, 1},
    {"NT: second hand plays high", NOTRUMP, {{DIAMONDS, 9}, {DIAMONDS, 14}, {SPADES, 14}, {DIAMONDS, 2}}, 2},
    {"NT: third hand wins over a discard before it", NOTRUMP, {{DIAMONDS, 9}, {SPADES, 14}, {DIAMONDS, 13}, {DIAMONDS, 2}}, 3},
    {"NT: fourth hand wins last", NOTRUMP, {{DIAMONDS, 9}, {DIAMONDS, 10}, {SPADES, 14}, {DIAMONDS, 11}}, 4},
    {"hearts: trumps led, the lead holds", HEARTS, {{HEARTS, 14}, {HEARTS, 2}, {DIAMONDS, 14}, {HEARTS, 3}}, 1},
    {"hearts: second hand ruffs, fourth underruffs", HEARTS, {{DIAMONDS, 14}, {HEARTS, 3}, {DIAMONDS, 2}, {HEARTS, 2}}, 2},
    {"hearts: third hand overruffs second", HEARTS, {{DIAMONDS, 14}, {HEARTS, 2}, {HEARTS, 3}, {DIAMONDS, 2}}, 3},
    {"hearts: fourth hand ruffs the ace led", HEARTS, {{DIAMONDS, 14}, {DIAMONDS, 13}, {SPADES, 14}, {HEARTS, 2}}, 4},
};

// The seat playing at a position of a trick led by leader: clockwise South,
// West, North, East.
inline int seat_at(int leader, int position)
{
    return (leader + position - 2) % 4 + 1;
}

inline bool north_south(int seat)
{
    return seat == SOUTH || seat == NORTH;
}

} // namespace trick_cases
