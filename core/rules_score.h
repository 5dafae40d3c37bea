// The scoring rules of contract bridge as pure functions of their inputs:
// the IMP scale, the duplicate score of a contract's result, the honours of
// a deal and the entry of a deal into a rubber score sheet. No globals: the
// movie code and the wiring layer feed them the current deal. Window-free.
//
// Strains: 0 notrump, 1 spades, 2 hearts, 3 diamonds, 4 clubs (the same
// numbers as the suits of a card owner table). Doubling: 0 undoubled,
// 2 doubled, 4 redoubled. Seats 1 South, 2 West, 3 North, 4 East; sides
// 0 North-South (seats 1 and 3), 1 East-West.
#pragma once

// The IMPs of a point difference: 20 gives 1, 50 gives 2 ... 4000 and more
// give 24; below 20 (negative included) 0. Each threshold starts a step, so
// the scale rises with the difference and has no gaps.
int rules_imp_scale(int difference);

// The score of a contract's result from the declaring side: positive when
// made, negative when defeated. tricks_needed is level + 6 (below 7 or above
// 13: no contract, 0); a strain outside 0..4 scores 0; a doubling other than
// 2 or 4 counts as undoubled; tricks_taken is bounded to 0..13. At a
// minibridge table the made score counts the tricks taken and has neither
// overtricks nor vulnerability (the caller passes vulnerable 0 there).
int rules_contract_score(int tricks_needed, int strain, int doubling, int vulnerable, int tricks_taken,
                         bool minibridge);

// The side of a seat: 0 North-South for seats 1 and 3, 1 East-West for
// seats 2 and 4, -1 for anything else.
inline int rules_side_of_seat(int seat)
{
    return seat == 1 || seat == 3 ? 0 : seat == 2 || seat == 4 ? 1 : -1;
}

// The honours of a deal from the owner seat of every card ([suit 1..4]
// [rank 2..14], sign ignored; an owner outside 1..4 holds it for nobody).
// In a suit contract a seat dealt four of the trump ten to ace adds 100,
// all five 150; in notrump a seat dealt the four aces adds 150. The points
// go to the side of that seat in honours[side].
void rules_honours(const int owners[5][15], int strain, int honours[2]);

// One deal as the rubber sheet takes it.
struct RubberDeal {
    int declarer;        // seat 1..4; another value enters nothing
    int tricks_needed;   // level + 6; below 7 no contract
    int strain, doubling;
    int tricks_taken;    // by the declaring side
    int vulnerable[2];   // per side: its game slot (0 or 1)
    int honours[2];      // per side, from rules_honours
};

// What the deal did to the sheet.
struct RubberEntry {
    int change[2];       // each side's change of points (above plus below)
    int game_side;       // the side that won a game with this deal, -1 none
    int rubber_side;     // the side that holds both games, -1 none
    int rubber_bonus;    // 700 (2-0) or 500 (2-1) to the rubber side, else 0
};

// Enters a deal into a rubber sheet: above[side], below[slot][side]. A made
// contract's trick points go below the line in the declaring side's slot
// (its vulnerability), everything else above the line; undertricks go to
// the defenders. When the declaring side wins a game, the defenders' part
// score in their current slot moves above the line. The rubber bonus is not
// written into the sheet: the caller credits it to the winner's total.
RubberEntry rules_rubber_enter(int above[2], int below[2][2], const RubberDeal &deal);
