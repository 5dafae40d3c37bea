// The practice robot's bridge: hands, the auction, the play and the two
// decisions it makes (a call, a card). Window-free, so that the native
// tests run it; the double-dummy solver comes in through a callback.
//
// Seats are numbered as the client numbers them: 1 South, 2 West, 3 North,
// 4 East (the next seat in clockwise order is seat % 4 + 1). Suits 1..4 are
// spades, hearts, diamonds, clubs; strain 5 is notrump; ranks 2..14.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace robo {

inline int next_seat(int seat) { return seat % 4 + 1; }
inline int partner_of(int seat) { return (seat + 1) % 4 + 1; }

// One hand: a bit for each rank held, per suit [1..4].
struct Hand {
    uint16_t suit[5] = {};
    bool has(int s, int r) const { return (suit[s] >> r) & 1; }
    void add(int s, int r) { suit[s] = (uint16_t)(suit[s] | (1u << r)); }
    void remove(int s, int r) { suit[s] = (uint16_t)(suit[s] & ~(1u << r)); }
    int length(int s) const;
    int count() const;
    int points() const; // A 4, K 3, Q 2, J 1
};

// "AK3.QJT98.72.765": spades, hearts, diamonds, clubs. false on anything
// else (a rank twice, a bad character, more than 13 cards).
bool parse_hand(const std::string &text, Hand &hand);
std::string hand_text(const Hand &hand);

// A call: level 1..7 with strain 1..5, or level 0 with kind 1 pass,
// 2 double, 3 redouble.
struct Call {
    int level = 0, strain = 0, kind = 1;
    bool is_bid() const { return level >= 1; }
};
// "1s", "3NT", "3n", "p", "x", "xx" in either case; false otherwise.
bool parse_call(const std::string &text, Call &call);
// The answer form: "1S", "1N", "P", "X", "XX".
std::string call_text(const Call &call);

struct Auction {
    int dealer = 1;
    std::vector<Call> calls;
    int seat_to_call() const;
    bool over() const;         // three passes after a bid, or four passes
    bool passed_out() const;
    // The last bid and who made it (-1 none), and whether it stands doubled
    // (1) or redoubled (2).
    int last_bid_index() const;
    int doubled_state() const;
    bool is_legal(const Call &call) const;
    // The final contract's declarer (first of the side to name the strain).
    int declarer() const;
};

// The natural system the robot bids. Returns a legal call for the seat on
// turn, with the meaning it gives it.
Call choose_call(const Auction &auction, const Hand &hand, bool we_vulnerable, std::string &meaning);
// What a call made by another seat shows under the same system ("" when
// the system has no meaning for it).
std::string explain_call(const Auction &before, const Call &call);

struct Card {
    int suit = 0, rank = 0;
};
// "SA", "sT", "h2": suit letter and rank character; false otherwise.
bool parse_card(const std::string &text, Card &card);

// The play as the robot follows it.
struct Play {
    int trump = 5;     // strain of the contract
    int declarer = 0;
    Hand remaining[5]; // cards not yet played, as far as known
    bool known[5] = {};
    Card trick[4];     // the current trick's cards in order
    int trick_seat[4] = {};
    int trick_count = 0;
    int leader = 0;
    int tricks_won[5] = {}; // per seat of the winner
    int tricks_done = 0;
    bool shown_out[5][5] = {}; // [seat][suit]: failed to follow
    Hand played[5];            // cards each seat has played
    int to_play() const { return trick_count == 0 ? leader : trick_seat[trick_count - 1] % 4 + 1; }
    int dummy() const { return partner_of(declarer); }
    bool over() const { return tricks_done >= 13; }
    // false for a card the seat cannot play (not held when its hand is known,
    // a revoke, already played).
    bool play(int seat, const Card &card);
    int declarer_side_tricks() const;
};

// The cards the seat may play (follow suit when it can).
std::vector<Card> legal_cards(const Play &play, const Hand &hand);

// A full position for the solver: all four remaining hands, the trick so
// far, the trump and the seat on lead of the trick.
struct Position {
    Hand hands[5];
    int trump = 5;
    int leader = 0;
    Card trick[3];
    int trick_count = 0;
};
// Fills tricks[i] with the tricks the side on turn takes from here after
// cards[i]; false when the solver cannot answer.
typedef bool (*Solver)(const Position &position, const std::vector<Card> &cards, std::vector<int> &tricks);

// The card for the seat on turn: seen from that seat (its own cards, the
// dummy's once shown, the cards played), the hidden cards dealt at random
// in `samples` ways consistent with the counts and the voids shown; each
// candidate scored by the solver on every sample; the best total wins,
// the lowest such card on a tie. `seed` makes the choice repeatable.
Card choose_card(const Play &play, int seat, const Hand &own, Solver solver, int samples, uint32_t seed);

// A claim that the declarer's side takes `tricks` of the tricks left (the
// claim line's count, as the table's claim has it): accepted when it does
// so double dummy against the best defence, declined otherwise.
bool judge_claim(const Play &play, int tricks, Solver solver);

// A meaning look-up: the client names one seat and nothing else ("-N") and
// asks what calls would show. Input lines: a hand line, the dealer, the
// vulnerability, then calls, each with or without a leading '+'; every
// call is answered "That bid shows: ..." (the meaning under the robot's
// system, "No suitable explanation" when it has none), and a line "!"
// takes the auction's last call back, so that the next call line is the
// next candidate at the same place. Every line is answered with the prompt.
bool is_meaning_lookup(int argc, const char *const *argv);
class MeaningSession {
public:
    std::string feed(const std::string &line);

private:
    enum Phase { HAND, DEALER, VULNERABILITY, AUCTION };
    Phase phase_ = HAND;
    Auction auction_;
};

} // namespace robo
