// Auctions whose declarer is not simply the last bidder, for the tests of
// each reader of an auction. Calls are given in turn order from the dealer
// ("1H" a bid, "p" a pass); a test runs each one for every dealer. The
// declarer follows from the laws: the first player of the side that won
// the contract to name its strain.
#pragma once

namespace declarer_cases {

struct DeclarerCase {
    const char *what;
    const char *calls[12];  // ends at the first null
    int declarer_offset;    // 0 dealer, 1 his left-hand opponent, 2 partner, 3 right-hand opponent
};

inline const DeclarerCase kCases[] = {
    {"opener raised by partner", {"1H", "p", "4H", "p", "p", "p"}, 0},
    {"fourth hand raised after an overcall", {"p", "1S", "p", "4S", "p", "p", "p"}, 1},
    {"the opponents named it first", {"1C", "1H", "p", "p", "2H", "p", "4H", "p", "p", "p"}, 0},
    {"responder named it, opener raised", {"1C", "p", "1H", "p", "4H", "p", "p", "p"}, 2},
    {"notrump by the right-hand opponent", {"p", "p", "p", "1N", "p", "3N", "p", "p", "p"}, 3},
};

// The seat offset places after the dealer (South, West, North, East in turn).
inline int seat_after(int dealer, int offset)
{
    return (dealer - 1 + offset) % 4 + 1;
}

} // namespace declarer_cases
