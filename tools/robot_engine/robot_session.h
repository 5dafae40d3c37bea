// The practice robot's side of the line protocol: options from the command
// line, then one input line at a time in, the robot's text out.
//
// Command line: -S -W -N -E the seats the robot plays; -H all four hands
// follow (South, West, North, East), else one hand for each seat named, in
// that order; -T n a pause of 4n ms before each answer; -Cwd FILE advice
// mode; -C, -I, -J are accepted and change nothing here.
//
// Input lines (CR LF or LF ended; a leading '+' marks a line of the story
// so far, answered by nothing): hand lines "AK3.QJT98.72.765"; the dealer
// "s", "w", "n" or "e"; the vulnerability "b", "n", "e" or "-", followed by
// '+' while more of the story follows; calls "1s", "3NT", "p", "x", "xx"
// (either case); cards "sA", "HT"; after the opening lead the dummy's hand
// line; a claim "X9" (the tricks the declarer's side claims of those left); in advice mode
// "p" and "m" before a card.
//
// Output: the banner "Bot v1.0 ..." (its fifth character 'v'), a prompt
// holding "Enter" after the banner and after every line read; "That bid
// shows: ..." for a call another seat makes; "I bid 1S" followed by CR LF
// and "That bid shows: ..." for the robot's calls; "I play SA" for its
// cards; "Claim accepted" or "Claim declined".
#pragma once

#include <functional>
#include <string>

#include "robot_brain.h"

namespace robo {

struct EngineOptions {
    bool seat[5] = {};
    bool all_hands = false;
    int think_ms = 0;
    bool advice = false;
    std::string advice_file; // the file named after -Cwd
};
// false on an option the robot does not know.
bool parse_options(int argc, const char *const *argv, EngineOptions &options);

extern const char kBanner[];
extern const char kPrompt[];

class Session {
public:
    Session(const EngineOptions &options, Solver solver, void (*pause)(int ms) = nullptr);
    // The banner and the first prompt.
    std::string start() const;
    // One line, without its line end; returns what the robot writes.
    // With a writer set, each answer goes to the writer as soon as it is
    // made (the client acts on it while the robot thinks on), and only the
    // text after the last answer is returned.
    std::string feed(const std::string &line);
    void set_writer(std::function<void(const std::string &)> writer) { writer_ = std::move(writer); }
    bool deal_over() const { return phase_ == DONE; }

private:
    enum Phase { HANDS, DEALER, VULNERABILITY, AUCTION, PLAY, DONE };
    void act(std::string &out);
    void flush(std::string &out);
    void begin_play();
    bool feed_call(const std::string &token, bool live, std::string &out);
    bool feed_card(const std::string &token, std::string &out);
    bool plays_for(int seat) const;

    EngineOptions options_;
    Solver solver_;
    void (*pause_)(int ms);
    std::function<void(const std::string &)> writer_;
    Phase phase_ = HANDS;
    int hand_seats_[5] = {};
    int hand_count_ = 0, hands_read_ = 0;
    Hand hands_[5];
    bool known_[5] = {};
    Auction auction_;
    bool vulnerable_[5] = {};
    Play play_;
    uint32_t seed_ = 1;
};

} // namespace robo
