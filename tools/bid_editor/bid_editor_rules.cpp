// The stand-in bidding editor's window-free part (bid_editor_rules.h).
#include "bid_editor_rules.h"

#include <cctype>
#include <cstring>

// Cuts the block into commands: one byte for the command, then text up to the next byte 1 or NUL.
// The bytes 5 'a' 'b' 1 7 0 give {5, "ab"} and {7, ""}. A null block or one starting with NUL
// gives an empty list.
std::vector<EditorCommand> editor_read_block(const char *block, size_t size)
{
    std::vector<EditorCommand> out;
    if (!block)
        return out;
    size_t at = 0;
    while (at < size && block[at] != 0) {
        // The cast keeps command bytes above 127 positive where char is signed.
        EditorCommand c{(unsigned char)block[at++], ""};
        while (at < size && block[at] != 0 && block[at] != 1)
            c.text += block[at++];
        out.push_back(c);
        // A byte 1 means another command follows; a NUL or the end of the block finishes the list.
        if (at < size && block[at] == 1)
            at++;
        else
            break;
    }
    return out;
}

// Works incrementally through *handled, which the caller must keep between calls. With the bytes 5
// 'a' 1 7 'b' 0, number 1 returns {5, "a"} and sets *handled to 2; a later number 2 finds the
// separator there, returns {7, "b"} and sets it to 5.
std::vector<EditorCommand> editor_new_commands(const char *block, size_t size, int number, size_t *handled)
{
    std::vector<EditorCommand> out;
    if (!block || !handled)
        return out;
    // Number 1 ignores the old offset, since it belongs to text the client has since overwritten.
    size_t at = number == 1 ? 0 : *handled;
    if (number == 1) {
        // Only the first command: the rest of the block is what was there before.
        if (size > 0 && block[0] != 0) {
            EditorCommand c{(unsigned char)block[0], ""};
            at = 1;
            while (at < size && block[at] != 0 && block[at] != 1)
                c.text += block[at++];
            out.push_back(c);
        }
        *handled = at;
        return out;
    }
    // Appended commands each start with byte 1 where the previous one ended.
    while (at < size && block[at] == 1) {
        at++;
        if (at >= size || block[at] == 0)
            break;
        EditorCommand c{(unsigned char)block[at++], ""};
        while (at < size && block[at] != 0 && block[at] != 1)
            c.text += block[at++];
        out.push_back(c);
    }
    *handled = at;
    return out;
}

// Reads the file line by line and sorts each "key=value" into the card. Keys other than the three
// fixed names are taken as auctions, and a repeated key keeps its last value.
EditorCard editor_parse_card(const std::string &text)
{
    EditorCard card;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(from, end - from);
        // For a last line without LF this passes the end of the text, which stops the loop.
        from = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t eq = line.find('=');
        // The header line "BSS", NUL, number has no '=' and is dropped here; it is not checked.
        if (eq == std::string::npos || eq == 0)
            continue;
        // Only the first '=' separates, so a value may itself contain '='.
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "NAME")
            card.name = value;
        else if (key == "DESCRIPTION")
            card.description = value;
        else if (key == "NOTES")
            card.notes = value;
        else
            card.meanings[key] = value;
    }
    return card;
}

// Counterpart of editor_parse_card. Values must hold no line break, because the parser ends a
// value at the first LF.
std::string editor_write_card(const EditorCard &card)
{
    // The length 7 is given because the header contains a NUL, at which a plain C string would
    // end. The literal is split so that the 2 does not become part of the octal escape.
    std::string out = std::string("BSS\0" "2\r\n", 7) + "NAME=" + card.name + "\r\nDESCRIPTION=" + card.description +
                      "\r\n";
    if (!card.notes.empty())
        out += "NOTES=" + card.notes + "\r\n";
    for (const auto &m : card.meanings)
        out += m.first + "=" + m.second + "\r\n";
    return out;
}

// Drops the four bytes between the optional '*' and the auction, keeping the '*': '*', four bytes
// and "1H1S" give "*1H1S". With nothing after those bytes the key is empty, even if a '*' was
// there.
std::string editor_auction_key(const std::string &request)
{
    size_t at = 0;
    std::string key;
    if (at < request.size() && request[at] == '*') {
        key = "*";
        at++;
    }
    at += 2 + 2; // the call's two bytes, the first bid's position and the vulnerability
    if (at >= request.size())
        return "";
    return key + request.substr(at);
}

// The card's own record wins over the natural system. The leading '*' is left out of the reply but
// stays in the lookup key.
std::string editor_answer(const EditorCard &card, const std::string &request)
{
    const size_t at = !request.empty() && request[0] == '*' ? 1 : 0;
    if (request.size() < at + 2)
        return "";
    std::string out = request.substr(at, 2);
    const std::string key = editor_auction_key(request);
    const auto found = card.meanings.find(key);
    if (found != card.meanings.end())
        out += found->second;
    else if (editor_possible_call_request(request))
        out += editor_natural_meaning(key);
    return out;
}

// Both bytes are compared unsigned, as values above 127 would be negative in a signed char and
// fail the test.
bool editor_possible_call_request(const std::string &request)
{
    const size_t at = !request.empty() && request[0] == '*' ? 1 : 0;
    return request.size() >= at + 2 && (unsigned char)request[at] >= 100 && (unsigned char)request[at + 1] >= 100;
}

namespace {

// One call of a key: a bid (level 1..7, strain letter S H D C N) or P, D, R.
struct KeyCall {
    int level;
    char strain;
};

// "1CP1H" becomes {1,'C'}, {0,'P'}, {1,'H'}. Returns false for an empty key or an unknown
// character, so after success the caller may use back(); after a failure *out can hold the calls
// read so far.
bool split_key(const std::string &calls, std::vector<KeyCall> *out)
{
    for (size_t i = 0; i < calls.size();) {
        const char c = calls[i];
        if (c >= '1' && c <= '7') {
            if (i + 1 >= calls.size() || !strchr("SHDCN", calls[i + 1]))
                return false;
            out->push_back({c - '0', calls[i + 1]});
            i += 2;
        } else if (c == 'P' || c == 'D' || c == 'R') {
            out->push_back({0, c});
            i++;
        } else {
            return false;
        }
    }
    return !out->empty();
}

// Callers must deal with notrump first, as the default turns any other letter into clubs.
const char *suit_name(char strain)
{
    switch (strain) {
    case 'S': return "spades";
    case 'H': return "hearts";
    case 'D': return "diamonds";
    default: return "clubs";
    }
}

// Strains upwards as the bidding ranks them.
int rank_of(char strain) { return (int)(strchr("CDHSN", strain) - "CDHSN"); }

// A coded record: the picture's digits, the status, the expected length,
// the artificial digit, no outcomes said, then the text.
std::string coded(int status, int low, int high, bool artificial, const std::string &text)
{
    std::string r = "10";
    r += (char)('0' + status);
    r += (char)('0' + low);
    r += (char)('0' + high);
    r += artificial ? '1' : '0';
    return r + "------" + text;
}

// The leading byte 1 marks a record that is text only, without the 12 coded positions.
std::string plain(const std::string &text) { return std::string(1, '\x01') + text; }

enum { NON_FORCING = 2, CONSTRUCTIVE = 3, INVITATIONAL = 4, FORCING = 5, PREEMPTIVE = 9 };

// Describes the first bid by level: one of a minor promises three cards, one of a major five, and
// 2C is the artificial strong bid. Suit bids from level 3 up share the preemptive text.
std::string opening(const KeyCall &b)
{
    if (b.level == 0)
        return b.strain == 'P' ? plain("Fewer than 12 points") : "";
    if (b.strain == 'N')
        return b.level == 1 ? plain("15-17 balanced") : b.level == 2 ? plain("20-21 balanced") : plain("To play");
    const std::string suit = suit_name(b.strain);
    if (b.level == 1)
        return b.strain == 'C' || b.strain == 'D' ? coded(NON_FORCING, 3, 8, false, "Three or more " + suit + ", 11-21 points")
                                                  : coded(NON_FORCING, 5, 8, false, "Five or more " + suit + ", 11-21 points");
    if (b.level == 2)
        return b.strain == 'C' ? coded(FORCING, 0, 8, true, "Strong, 22 or more points")
                               : coded(PREEMPTIVE, 6, 6, false, "Weak, six " + suit + ", 5-10 points");
    return coded(PREEMPTIVE, 7, 8, false, "Preemptive, seven or more " + suit);
}

// Covers raises to levels 2 and 3, 1N and new suits; other bids give an empty record.
std::string response(const KeyCall &opened, const KeyCall &b)
{
    if (b.level == 0)
        return b.strain == 'P' ? plain("Fewer than 6 points") : "";
    if (opened.level != 1 || opened.strain == 'N')
        return "";
    if (b.strain == 'N')
        return b.level == 1 ? coded(NON_FORCING, 0, 8, false, "6-10 points, no fit") : "";
    const std::string suit = suit_name(b.strain);
    if (b.strain == opened.strain)
        return b.level == 2 ? coded(NON_FORCING, 3, 8, false, "Support, 6-9 points")
                            : b.level == 3 ? coded(INVITATIONAL, 4, 8, false, "Support, 10-12 points") : "";
    // A new suit at level 2 counts only if it ranks below the opened one: 2H over 1S qualifies (2
    // < 3), while 2S over 1H is a jump and gets no text.
    const bool one_level = b.level == 1, two_level = b.level == 2 && rank_of(b.strain) < rank_of(opened.strain);
    if (one_level)
        return coded(FORCING, 4, 8, false, "Four or more " + suit + ", 6 or more points");
    if (two_level)
        return coded(FORCING, 4, 8, false, "Four or more " + suit + ", 10 or more points");
    return "";
}

std::string overcall(const KeyCall &opened, const KeyCall &b)
{
    if (b.level == 0)
        return b.strain == 'D' ? coded(FORCING, 0, 8, true, "Takeout, short in their suit")
                               : b.strain == 'P' ? plain("No suitable call") : "";
    if (opened.level != 1 || opened.strain == 'N')
        return "";
    if (b.strain == 'N')
        return b.level == 1 ? coded(CONSTRUCTIVE, 0, 8, false, "15-18 balanced, a stopper") : "";
    if (b.strain == opened.strain)
        return "";
    // The cheapest level the suit can be bid at: jumps are not described.
    const int cheapest = rank_of(b.strain) > rank_of(opened.strain) ? 1 : 2;
    if (b.level != cheapest)
        return "";
    return coded(CONSTRUCTIVE, 5, 8, false, "Overcall, five or more " + std::string(suit_name(b.strain)));
}

} // namespace

// Chooses the table by who opened and how many calls there are: one is an opening, three with a
// pass in the middle a response, and two after '*' an overcall. The last call is the one
// explained.
std::string editor_natural_meaning(const std::string &key)
{
    const bool theirs = !key.empty() && key[0] == '*';
    std::vector<KeyCall> calls;
    if (!split_key(key.substr(theirs ? 1 : 0), &calls))
        return "";
    const KeyCall &asked = calls.back();
    if (!theirs && calls.size() == 1)
        return opening(asked);
    if (!theirs && calls.size() == 3 && calls[1].level == 0 && calls[1].strain == 'P')
        return response(calls[0], asked);
    if (theirs && calls.size() == 2)
        return overcall(calls[0], asked);
    return "";
}

std::string editor_file_answer(const std::string &path, const std::string &description)
{
    return path + "\t" + description;
}

// Turns "\x01" "15-17 balanced\x01" "strong" into "15-17 balanced - strong". A coded record of 12
// characters or fewer has no text and gives an empty string.
std::string editor_record_text(const std::string &record)
{
    std::string text = record.empty() ? "" : record[0] == 1 ? record.substr(1) : record.size() > 12 ? record.substr(12) : "";
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == 1)
            out += " - ";
        else if (text[i] == '!' && i + 1 < text.size() && strchr("SHDCshdc", text[i + 1]))
            out += (char)toupper((unsigned char)text[++i]);
        else if ((unsigned char)text[i] >= 32)
            out += text[i];
    }
    return out;
}

EditorCard editor_sample_card()
{
    EditorCard c;
    c.name = "Five-card majors";
    c.description = "Five-card majors, strong notrump";
    // Colour, bars, status, lowest and highest length, artificial, outcomes
    // C D H S NT Def, then the text.
    c.meanings["1C"] = "102380YYYYYNThree or more clubs, 11-21 points";
    c.meanings["1D"] = "102380YYYYYNThree or more diamonds, 11-21 points";
    c.meanings["1H"] = "102580NNYNNNFive or more !H, 11-21 points";
    c.meanings["1S"] = "102580NNNYNNFive or more !S, 11-21 points";
    // The literals are split because a hex escape would otherwise swallow the digits "15" that
    // follow it.
    c.meanings["1N"] = "\x01" "15-17 balanced\x01" "strong";
    c.meanings["*1H1S"] = "233580NNNYNYOvercall: five or more !S, 8-16 points";
    c.meanings["*1HP"] = "\x01" "No suitable call";
    // Notes long enough that the card goes to the server in more than one piece.
    for (int i = 1; i <= 600; i++)
        c.notes += "Note " + std::to_string(i) + ": opening leads, carding and defensive signals. ";
    return c;
}
