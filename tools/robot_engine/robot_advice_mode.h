// The practice robot's advice mode ("-Cwd FILE"): the four hands, the
// opening leader with the contract's strain, and the cards played so far
// come from the file in the working folder; then each input line "p" is
// answered with a rating of every card the hand on turn may play and the
// prompt, and a line "m" with a card ("mSA") plays that card.
//
// File lines (CR LF or LF ended): "s AK3.QJT98.72.765" for each seat
// (letters s w n e), then "w h" (the opening leader and the strain letter
// of n s h d c), then one line per card played in order ("sA", "hT").
//
// A rating line is the card (suit letter of S H D C, rank character), a
// blank and the tricks North-South take in the whole deal when that card
// is played now and every card after it is the best double-dummy card
// ("SA 10", "H7 9"), the suits in that order, high cards first.
#pragma once

#include <string>

#include "robot_brain.h"

namespace robo {

class AdviceSession {
public:
    explicit AdviceSession(Solver solver) : solver_(solver) {}
    // false when the file is not a deal in the form above (its play
    // included); the session then rates nothing.
    bool load(const std::string &file_text);
    // One input line, without its line end or with it; returns what the
    // robot writes (the ratings, then the prompt).
    std::string feed(const std::string &line);
    const Play &play() const { return play_; }

private:
    std::string ratings() const;
    Solver solver_;
    Play play_;
    bool loaded_ = false;
};

} // namespace robo
