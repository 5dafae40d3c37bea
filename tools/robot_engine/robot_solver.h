// The robot program's link to the double-dummy solver library: the tricks
// its side takes with each of the given cards of the hand on turn.
#pragma once

#include <vector>

#include "robot_brain.h"

namespace robo {

// Fills tricks with the tricks the side on turn takes after each card of
// cards (in their order); false when the solver fails or leaves a card
// unrated.
bool solve_position(const Position &pos, const std::vector<Card> &cards, std::vector<int> &tricks);

} // namespace robo
