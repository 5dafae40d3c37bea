// The stand-in analysis plug-in's deal and answers. See analysis_core.h.
#include "analysis_core.h"

#include <cstdlib>
#include <cstring>

namespace {

// Answers text commands, chosen by their beginning, about one deal kept between calls. The deal
// command fills the holder table and must succeed before card or class commands return anything
// but an error; card commands then flip the played marks, and the class command reads both tables.
// A new deal or card clears the settled flag, so the next class request gets '?' and the one after
// it the classes. Failing beginnings from the settings are tested before all of this. Seats and
// suits count from 1 and ranks run from 2 to 14, leaving 0 for none.
const char k_seats[] = "SWNE";
const char k_suits[] = "SHDC";
const char k_ranks[] = "23456789TJQKA";

// Returns a position counted from 1, so 0 means not found. A NUL is ruled out first because strchr
// would find the terminator and make a text that ends early look valid.
int index_of(const char *letters, char c)
{
    const char *at = c ? strchr(letters, c) : nullptr;
    return at ? (int)(at - letters) + 1 : 0;
}

bool starts_with(const std::string &text, const char *prefix)
{
    return text.compare(0, strlen(prefix), prefix) == 0;
}

} // namespace

void AnalysisDeal::read_settings(const std::string &text)
{
    failing_.clear();
    size_t start = 0;
    while (start < text.size() && failing_.size() < 16) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        // "error=" is 6 characters, so 1 to 16 must follow. An empty beginning would match every
        // command.
        if (starts_with(line, "error=") && line.size() > 6 && line.size() <= 6 + 16)
            failing_.push_back(line.substr(6));
        // After CR LF the next pass sees an empty line, which adds nothing.
        start = end + 1;
    }
}

std::string AnalysisDeal::answer(const std::string &command)
{
    for (const std::string &prefix : failing_)
        if (starts_with(command, prefix.c_str()))
            return "error: the analysis cannot go on (" + prefix + " refused)";
    if (starts_with(command, "setlingox"))
        return "ok";
    // This command word and the next are nine letters long, hence substr(9).
    if (starts_with(command, "inputDeal"))
        return input_deal(command.substr(9));
    if (starts_with(command, "newcardxx"))
        return new_card(command.substr(9));
    if (starts_with(command, "cardclass"))
        return card_classes();
    return "error: unknown command";
}

// "<tricks><strain><declarer> " then 52 groups "<seat><suit><rank> ".
std::string AnalysisDeal::input_deal(const std::string &rest)
{
    // Cleared before parsing, so a deal refused halfway leaves "no deal" rather than a partly
    // filled table in use.
    dealt_ = false;
    memset(holder_, 0, sizeof holder_);
    memset(played_, 0, sizeof played_);
    const char *p = rest.c_str();
    char *end = nullptr;
    const long tricks = strtol(p, &end, 10);
    if (end == p || tricks < 7 || tricks > 13)
        return "error: the contract's tricks are missing";
    p = end;
    // strchr would match a NUL, so '?' stands in for it. The tests run left to right and stop at
    // the end of the text.
    if (!strchr("NSHDC", p[0] ? p[0] : '?') || !index_of(k_seats, p[1]) || p[2] != ' ')
        return "error: the strain or declarer is missing";
    p += 3;
    int count[5] = {};
    while (*p) {
        const int seat = index_of(k_seats, p[0]), suit = index_of(k_suits, p[1]);
        // Adding 1 turns '2' (position 1) into 2 and 'A' (13) into 14; an unknown letter gives 1,
        // which the next test refuses.
        const int rank = p[1] ? index_of(k_ranks, p[2]) + 1 : 0;
        if (!seat || !suit || rank < 2 || p[3] != ' ')
            return "error: a card of the deal cannot be read";
        if (holder_[suit][rank])
            return "error: a card is dealt twice";
        holder_[suit][rank] = seat;
        count[seat]++;
        p += 4;
    }
    // Repeated cards were refused above, so four hands of thirteen make the full 52.
    for (int seat = 1; seat <= 4; seat++)
        if (count[seat] != 13)
            return "error: a hand does not hold thirteen cards";
    dealt_ = true;
    settled_ = false;
    return "ok";
}

// "<suit><rank><n|y><trick>": played (n) or taken back (y).
std::string AnalysisDeal::new_card(const std::string &rest)
{
    if (!dealt_)
        return "error: no deal";
    // The length is tested before the letters are read; the trick after them is ignored.
    const int suit = rest.size() >= 3 ? index_of(k_suits, rest[0]) : 0;
    const int rank = suit ? index_of(k_ranks, rest[1]) + 1 : 0;
    if (!suit || rank < 2 || (rest[2] != 'n' && rest[2] != 'y'))
        return "error: the card cannot be read";
    const bool play = rest[2] == 'n';
    if (played_[suit][rank] == play)
        return play ? "error: the card is already played" : "error: the card is not played";
    played_[suit][rank] = play;
    settled_ = false;
    return "ok";
}

// Every unplayed card as "<suit><rank><class> ". A card is good ('g') when
// neither opponent of its holder keeps a higher card of its suit, else bad
// ('b'). The first answer for a position is still being worked out: each
// class is '?', and the next request gets the classes.
std::string AnalysisDeal::card_classes()
{
    if (!dealt_)
        return "error: no deal";
    std::string out;
    // Read before the flag is set, so this answer still knows it is the first for the position.
    const bool working = !settled_;
    settled_ = true;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 14; rank >= 2; rank--) {
            const int seat = holder_[suit][rank];
            if (!seat || played_[suit][rank])
                continue;
            bool good = true;
            for (int higher = rank + 1; higher <= 14 && good; higher++) {
                const int other = holder_[suit][higher];
                // Seats are S 1, W 2, N 3, E 4, so partners are both odd or both even. South's
                // king is bad while West holds an unplayed ace (2 % 2 differs from 1 % 2), but
                // good if North holds it or it has been played.
                if (!played_[suit][higher] && other && other % 2 != seat % 2)
                    good = false;
            }
            out += k_suits[suit - 1];
            out += k_ranks[rank - 2];
            out += working ? '?' : good ? 'g' : 'b';
            out += ' ';
        }
    return out;
}
