// The practice robot's line protocol (see robot_session.h).
#include "robot_session.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace robo {

// Runs one deal as a state machine: each line goes to the branch for the current phase, which
// moves on from hands to dealer, vulnerability, auction and play. A line that a branch refuses
// gets a "Not a ..." answer and leaves the phase as it was, so the sender can try again. Accepted
// live input leads to act(), which bids or plays for the robot's seats until another seat must
// move. The auction must end before begin_play() sets up the play state that the card code relies
// on.
const char kBanner[] = "Bot v1.0 practice robot\r\n";
const char kPrompt[] = "Enter the next line:\r\n";

namespace {

// Returns 0 for any other character, which callers use as "no seat" because seats start at 1.
int seat_of_letter(char c)
{
    switch (toupper((unsigned char)c)) {
    case 'S': return 1;
    case 'W': return 2;
    case 'N': return 3;
    case 'E': return 4;
    default: return 0;
    }
}

// A card line: suit letter and rank, in either case ("sA", "HT").
bool card_token(const std::string &t, Card &card) { return parse_card(t, card); }

} // namespace

// A -T or -Cwd in last place has no value to take, so it falls through to the final branch and
// returns false.
bool parse_options(int argc, const char *const *argv, EngineOptions &options)
{
    options = EngineOptions{};
    for (int i = 1; i < argc; i++) {
        const char *a = argv[i];
        if (!a || a[0] != '-')
            return false;
        if (strcmp(a, "-H") == 0) {
            options.all_hands = true;
        } else if (strcmp(a, "-T") == 0 && i + 1 < argc) {
            const int t = atoi(argv[++i]);
            // The limit is tested before multiplying, so a huge number cannot overflow: 25 gives
            // 100 ms, and 250 or more gives 1000 ms.
            options.think_ms = t < 0 ? 0 : t > 250 ? 1000 : t * 4;
        } else if (strcmp(a, "-Cwd") == 0 && i + 1 < argc) {
            options.advice = true;
            options.advice_file = argv[++i];
        } else if (strcmp(a, "-C") == 0 || strcmp(a, "-I") == 0 || strcmp(a, "-J") == 0) {
        } else if (a[1] && !a[2] && seat_of_letter(a[1])) {
            options.seat[seat_of_letter(a[1])] = true;
        } else {
            return false;
        }
    }
    return true;
}

Session::Session(const EngineOptions &options, Solver solver, void (*pause)(int ms))
    : options_(options), solver_(solver), pause_(pause)
{
    // Counting seats upwards fixes the order in which hand lines are expected; with -N and -W the
    // first hand is West's.
    for (int s = 1; s <= 4; s++)
        if (options_.all_hands || options_.seat[s])
            hand_seats_[hand_count_++] = s;
    // With no hand to wait for, the first line is already the dealer.
    if (hand_count_ == 0)
        phase_ = DEALER;
}

std::string Session::start() const { return std::string(kBanner) + kPrompt; }

bool Session::plays_for(int seat) const { return seat >= 1 && seat <= 4 && options_.seat[seat]; }

std::string Session::feed(const std::string &raw)
{
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    // A story line still changes the state, but must not set the robot moving, as its own later
    // calls may be in the story too.
    bool live = true;
    if (!line.empty() && line[0] == '+') {
        live = false;
        line.erase(0, 1);
    }
    std::string out;
    switch (phase_) {
    case HANDS: {
        Hand h;
        if (parse_hand(line, h)) {
            const int seat = hand_seats_[hands_read_++];
            hands_[seat] = h;
            known_[seat] = true;
            // Mixing the hands into the seed makes card choices repeatable for the same hands.
            seed_ = seed_ * 31u + (uint32_t)h.suit[1] * 7u + h.suit[2] * 13u + h.suit[3] * 17u + h.suit[4] * 19u;
            if (hands_read_ >= hand_count_)
                phase_ = DEALER;
        } else {
            out += "Not a hand: " + line + "\r\n";
        }
        break;
    }
    case DEALER: {
        const int d = line.size() == 1 ? seat_of_letter(line[0]) : 0;
        if (d) {
            auction_.dealer = d;
            phase_ = VULNERABILITY;
        } else {
            out += "Not a dealer: " + line + "\r\n";
        }
        break;
    }
    case VULNERABILITY: {
        const char v = line.empty() ? 0 : line[0];
        if (v == 'b' || v == 'n' || v == 'e' || v == '-') {
            // "n" makes seats 1 and 3 vulnerable, "e" seats 2 and 4, "b" all four and "-" none.
            vulnerable_[1] = vulnerable_[3] = v == 'b' || v == 'n';
            vulnerable_[2] = vulnerable_[4] = v == 'b' || v == 'e';
            phase_ = AUCTION;
            // "n+" holds the robot back even if it is the dealer, because calls are still to
            // follow.
            if (line.size() < 2 || line[1] != '+')
                act(out);
        } else {
            out += "Not a vulnerability: " + line + "\r\n";
        }
        break;
    }
    case AUCTION:
        if (!feed_call(line, live, out))
            out += "Not a call: " + line + "\r\n";
        else if (live)
            act(out);
        break;
    case PLAY: {
        Hand h;
        // The dot tells a hand from a card or a claim, neither of which contains one.
        if (line.find('.') != std::string::npos && parse_hand(line, h)) {
            // The dummy, shown after the opening lead: the cards it has
            // played already stay played.
            const int d = play_.dummy();
            play_.remaining[d] = h;
            for (int s = 1; s <= 4; s++)
                play_.remaining[d].suit[s] = (uint16_t)(play_.remaining[d].suit[s] & ~play_.played[d].suit[s]);
            play_.known[d] = true;
            known_[d] = true;
            hands_[d] = h;
            if (live)
                act(out);
        } else if (line.size() >= 2 && (line[0] == 'X' || line[0] == 'x') && isdigit((unsigned char)line[1])) {
            // Judging a claim leaves the play unchanged, so play can go on after either answer.
            const int tricks = atoi(line.c_str() + 1);
            out += judge_claim(play_, tricks, solver_) ? "Claim accepted\r\n" : "Claim declined\r\n";
        } else if (line == "p" || line == "P") {
        } else {
            std::string token = line;
            // Only a three-character token loses its "m": "mSA" becomes "SA".
            if (!token.empty() && (token[0] == 'm' || token[0] == 'M') && token.size() == 3)
                token.erase(0, 1);
            if (!feed_card(token, out))
                out += "Not a card: " + line + "\r\n";
            else if (live)
                act(out);
        }
        break;
    }
    case DONE:
        break;
    }
    out += kPrompt;
    return out;
}

// Returns false, with nothing changed, for a call that is unreadable or illegal at this point.
bool Session::feed_call(const std::string &token, bool live, std::string &out)
{
    Call c;
    if (!parse_call(token, c) || !auction_.is_legal(c))
        return false;
    const int seat = auction_.seat_to_call();
    if (live && !plays_for(seat)) {
        // The meaning depends on the auction before the call, so it is looked up before the call
        // is added.
        const std::string meaning = explain_call(auction_, c);
        out += "That bid shows: " + (meaning.empty() ? std::string("No suitable explanation") : meaning) + "\r\n";
    }
    auction_.calls.push_back(c);
    if (auction_.over())
        begin_play();
    return true;
}

bool Session::feed_card(const std::string &token, std::string &out)
{
    (void)out;
    Card c;
    if (!card_token(token, c))
        return false;
    // The robot's own card coming back from the table is already played.
    for (int s = 1; s <= 4; s++)
        if (play_.played[s].has(c.suit, c.rank))
            return true;
    // The line names no seat; the card is credited to whoever is on turn.
    if (!play_.play(play_.to_play(), c))
        return false;
    if (play_.over())
        phase_ = DONE;
    return true;
}

void Session::begin_play()
{
    // Four passes leave no contract, so this exit must come before the last bid is used as an
    // index.
    if (auction_.passed_out()) {
        phase_ = DONE;
        return;
    }
    const Call contract = auction_.calls[(size_t)auction_.last_bid_index()];
    play_ = Play{};
    play_.trump = contract.strain;
    play_.declarer = auction_.declarer();
    play_.leader = next_seat(play_.declarer);
    for (int s = 1; s <= 4; s++) {
        // A hand never received is copied empty; known tells it apart from a hand with no cards
        // left.
        play_.remaining[s] = hands_[s];
        play_.known[s] = known_[s];
    }
    phase_ = PLAY;
}

// Without a writer the text stays in out, and feed() returns it all together with the prompt.
void Session::flush(std::string &out)
{
    if (writer_ && !out.empty()) {
        writer_(out);
        out.clear();
    }
}

// Each pass makes one call or card and then looks again at whose turn it is, so a robot playing
// several seats moves for them in succession. It crosses from auction to play without new input
// when the robot also leads.
void Session::act(std::string &out)
{
    // At most the rest of the auction and all 52 cards.
    for (int guard = 0; guard < 200; guard++) {
        if (phase_ == AUCTION) {
            const int seat = auction_.seat_to_call();
            if (!plays_for(seat) || !known_[seat])
                return;
            std::string meaning;
            const Call c = choose_call(auction_, hands_[seat], vulnerable_[seat], meaning);
            if (pause_)
                pause_(options_.think_ms);
            out += "I bid " + call_text(c) + "\r\nThat bid shows: " +
                   (meaning.empty() ? std::string("No suitable explanation") : meaning) + "\r\n";
            flush(out);
            auction_.calls.push_back(c);
            if (auction_.over())
                begin_play();
        } else if (phase_ == PLAY) {
            const int seat = play_.to_play();
            // The declarer decides dummy's cards, so the robot plays them only if it holds the
            // declarer's seat, and waits until dummy's hand is known.
            const int controller = seat == play_.dummy() ? play_.declarer : seat;
            if (!plays_for(controller) || !play_.known[seat])
                return;
            // The dummy's cards are not the robot's to see before the lead.
            const Card c = choose_card(play_, seat, play_.remaining[seat], solver_, 8,
                                       seed_ + (uint32_t)(play_.tricks_done * 4 + play_.trick_count));
            if (pause_)
                pause_(options_.think_ms);
            // Leading blanks let suit and rank index directly: suit 1 gives S, rank 10 gives T and
            // rank 14 gives A.
            static const char suits[] = " SHDC", ranks[] = "  23456789TJQKA";
            out += std::string("I play ") + suits[c.suit] + ranks[c.rank] + "\r\n";
            flush(out);
            // After a refused card the turn has not moved, so going on would only choose for the
            // same position again.
            if (!play_.play(seat, c))
                return;
            if (play_.over()) {
                phase_ = DONE;
                return;
            }
        } else {
            return;
        }
    }
}

} // namespace robo
