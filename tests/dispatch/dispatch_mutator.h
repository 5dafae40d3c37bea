// The seed streams of the dispatcher harness and the small mutator that
// makes hostile variants of their messages. Window-free and deterministic:
// the same seed number gives the same variants on every machine, so a
// failure seen once can be replayed.
//
// Seed file format (tests/dispatch/seeds/*.txt): one server message a line,
// as the socket hands it to the receive queue (no frame header). Bytes 32 to
// 126 stand for themselves, except the backslash, which starts an escape:
//   \xHH  the byte HH (two hex digits)    \t  TAB (9)     \\  a backslash
//   \n    LF (10)                          \r  CR (13)     \0  NUL
//   \-    only at the line's end: the message has no final NUL
// Every other line ends with the NUL that ends a server message. Lines that
// are empty or start with '#' are comments, except the options: "#! lead N":
// the file's first N messages set up a state (a table, a seat) and are fed
// as they stand before the variants of the others; "#! login": the file
// plays in the login phase (before the welcome, the login's wait running);
// "#! sample N": only every Nth fixed variant is fed (for the kinds whose
// every message opens windows or writes files, to keep the run short);
// "#! set NAME VALUE": a client state the file starts from (the harness
// names the few it knows: the lobby view, the room, the awaited reply). The lines of a file are
// fed in order, so a file may hold a stream (a block's opening, pieces and end).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace dispatch_seeds {

using Bytes = std::vector<uint8_t>;

// One line of a seed file as a message; false with a reason for a bad
// escape (the harness fails on a broken seed rather than feed something
// else).
inline bool parse_line(const std::string &line, Bytes &out, std::string &error)
{
    out.clear();
    bool final_nul = true;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (c != '\\') {
            out.push_back((uint8_t)c);
            continue;
        }
        if (i + 1 >= line.size()) {
            error = "a backslash at the line's end";
            return false;
        }
        char e = line[++i];
        auto hex = [](char h) {
            return h >= '0' && h <= '9'   ? h - '0'
                   : h >= 'a' && h <= 'f' ? h - 'a' + 10
                   : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                          : -1;
        };
        switch (e) {
        case 'x': {
            int hi = i + 1 < line.size() ? hex(line[i + 1]) : -1;
            int lo = i + 2 < line.size() ? hex(line[i + 2]) : -1;
            if (hi < 0 || lo < 0) {
                error = "\\x without two hex digits";
                return false;
            }
            out.push_back((uint8_t)(hi * 16 + lo));
            i += 2;
            break;
        }
        case 't': out.push_back(9); break;
        case 'n': out.push_back(10); break;
        case 'r': out.push_back(13); break;
        case '0': out.push_back(0); break;
        case '\\': out.push_back('\\'); break;
        case '-':
            if (i + 1 != line.size()) {
                error = "\\- before the line's end";
                return false;
            }
            final_nul = false;
            break;
        default: error = std::string("unknown escape \\") + e; return false;
        }
    }
    if (final_nul)
        out.push_back(0);
    if (out.empty()) {
        error = "an empty message";
        return false;
    }
    return true;
}

// Splits a seed file's text into its messages; the line number of a bad line
// goes into error.
struct FileOptions {
    int lead = 0;                                      // the first messages that set up the state
    bool login = false;                                // played in the login phase
    int sample = 1;                                    // every sample-th fixed variant is fed
    std::vector<std::pair<std::string, int>> settings; // "#! set" lines in order
};

inline bool parse_file(const std::string &text, std::vector<Bytes> &messages, FileOptions &options,
                       std::string &error)
{
    options = FileOptions();
    int &lead = options.lead;
    size_t start = 0;
    int number = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        number++;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, 8, "#! lead ") == 0) {
            lead = atoi(line.c_str() + 8);
        } else if (line == "#! login") {
            options.login = true;
        } else if (line.compare(0, 10, "#! sample ") == 0) {
            options.sample = atoi(line.c_str() + 10);
        } else if (line.compare(0, 7, "#! set ") == 0) {
            const size_t blank = line.find(' ', 7);
            if (blank == std::string::npos) {
                error = "line " + std::to_string(number) + ": #! set without a value";
                return false;
            }
            options.settings.push_back({line.substr(7, blank - 7), atoi(line.c_str() + blank + 1)});
        } else if (!line.empty() && line[0] != '#') {
            Bytes m;
            std::string why;
            if (!parse_line(line, m, why)) {
                error = "line " + std::to_string(number) + ": " + why;
                return false;
            }
            messages.push_back(m);
        }
        start = end + 1;
    }
    if (options.sample < 1) {
        error = "a sample below 1";
        return false;
    }
    if (lead < 0 || lead >= (int)messages.size()) {
        error = "the lead is not shorter than the file";
        return false;
    }
    return true;
}

// xorshift32: small, fast and the same everywhere.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 .. n-1 (0 when n is 0).
    size_t below(size_t n) { return n ? next() % n : 0; }

private:
    uint32_t state_;
};

// The longest message a frame can carry.
constexpr size_t k_max_message = 63747;

// Numbers that break careless conversions, as decimal text.
inline const std::vector<std::string> &hostile_numbers()
{
    static const std::vector<std::string> numbers = {
        "-1",
        "0",
        "-0",
        "2147483647",
        "2147483648",
        "-2147483648",
        "-2147483649",
        "4294967295",
        "4294967296",
        "99999999999999999999999",
        "-99999999999999999999",
        "65535",
        "65536",
        "254",
        "255",
        "256",
        "999",
        "1e9",
        "0x7fffffff",
        "--1",
    };
    return numbers;
}

// The bytes that separate fields and lines somewhere in the client.
inline const std::vector<uint8_t> &separators()
{
    static const std::vector<uint8_t> bytes = {'\r', '\n', 0, '|', ',', '\t', 1, '~', '%', 0xff};
    return bytes;
}

// Bytes that a one-byte field sees at its limits (small values, player
// bytes, answer codes).
inline const std::vector<uint8_t> &edge_bytes()
{
    static const std::vector<uint8_t> bytes = {0,   1,   2,   5,   6,   127, 128,
                                               200, 250, 252, 253, 254, 255};
    return bytes;
}

// Finds the digit runs of a message (start, length).
inline std::vector<std::pair<size_t, size_t>> digit_runs(const Bytes &m)
{
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t i = 0; i < m.size();) {
        if (m[i] >= '0' && m[i] <= '9') {
            size_t j = i;
            while (j < m.size() && m[j] >= '0' && m[j] <= '9')
                j++;
            runs.push_back({i, j - i});
            i = j;
        } else {
            i++;
        }
    }
    return runs;
}

// One random change of a message (kept at least one byte and within the
// frame's limit). Position 0 (the kind byte) is left alone but in one change
// of ten or so, so most variants stay with the handler of their seed.
inline void mutate_once(Bytes &m, Random &r)
{
    auto pos = [&](bool allow_kind) {
        if (m.size() <= 1)
            return m.size();
        size_t p = r.below(m.size());
        return (p == 0 && !allow_kind) ? (size_t)1 : p;
    };
    switch (r.below(10)) {
    case 9: { // another kind's head on this body
        static const uint8_t kinds[] = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12,
                                        13, 14, 15, 15, 15, 15, 16, 17, 18, 20, 21,
                                        22, 23, 24, 25, 26, 27, 28, 29, 30, 31, '|'};
        m[0] = kinds[r.below(sizeof kinds)];
        if (m[0] == 15 && m.size() > 2)
            m[1] = (uint8_t)r.below(128);
        break;
    }
    case 0: { // bit flip
        size_t p = pos(r.below(16) == 0);
        if (p < m.size())
            m[p] ^= (uint8_t)(1u << r.below(8));
        break;
    }
    case 1: { // a header byte at its limit
        size_t p = 1 + r.below(4);
        if (p < m.size())
            m[p] = edge_bytes()[r.below(edge_bytes().size())];
        break;
    }
    case 2: { // an inserted separator
        size_t p = pos(false);
        m.insert(m.begin() + (long)p, separators()[r.below(separators().size())]);
        break;
    }
    case 3: { // a long run
        static const uint8_t fill[] = {'A', '|', ',', '\t', '9', 1, 0xff, '-', ' '};
        static const size_t lengths[] = {64, 255, 256, 300, 1001, 5500, 6000, 20000};
        size_t p = pos(false);
        m.insert(m.begin() + (long)p, lengths[r.below(8)], fill[r.below(sizeof fill)]);
        break;
    }
    case 4: { // a hostile number in place of a digit run, or inserted
        auto runs = digit_runs(m);
        const std::string &n = hostile_numbers()[r.below(hostile_numbers().size())];
        if (!runs.empty()) {
            auto run = runs[r.below(runs.size())];
            if (run.first == 0)
                break;
            m.erase(m.begin() + (long)run.first, m.begin() + (long)(run.first + run.second));
            m.insert(m.begin() + (long)run.first, n.begin(), n.end());
        } else {
            size_t p = pos(false);
            m.insert(m.begin() + (long)p, n.begin(), n.end());
        }
        break;
    }
    case 5: { // a number made negative
        auto runs = digit_runs(m);
        if (!runs.empty()) {
            size_t at = runs[r.below(runs.size())].first;
            if (at > 0)
                m.insert(m.begin() + (long)at, '-');
        }
        break;
    }
    case 6: { // cut short
        if (m.size() > 1)
            m.resize(1 + r.below(m.size() - 1));
        break;
    }
    case 7: { // a piece of the message repeated
        if (m.size() > 2) {
            size_t from = 1 + r.below(m.size() - 1);
            size_t length = 1 + r.below(m.size() - from);
            Bytes piece(m.begin() + (long)from, m.begin() + (long)(from + length));
            size_t times = 1 + r.below(40);
            size_t p = pos(false);
            for (size_t i = 0; i < times; i++)
                m.insert(m.begin() + (long)p, piece.begin(), piece.end());
        }
        break;
    }
    default: { // a byte removed
        if (m.size() > 1)
            m.erase(m.begin() + (long)pos(false));
        break;
    }
    }
    if (m.size() > k_max_message)
        m.resize(k_max_message);
    if (m.empty())
        m.push_back(0);
}

// The fixed variants of a message, the same in every round: every
// truncation of a short message (a sample of a long one's), each separator
// inserted after each of the three header bytes, each edge value in each of
// them, and each hostile number in place of the first two digit runs (the
// random variants reach the later bytes and runs).
inline std::vector<Bytes> fixed_variants(const Bytes &m)
{
    std::vector<Bytes> out;
    const size_t n = m.size();
    if (n <= 48) {
        for (size_t len = 1; len < n; len++)
            out.emplace_back(m.begin(), m.begin() + (long)len);
    } else {
        for (size_t len :
             {(size_t)1, (size_t)2, (size_t)3, (size_t)4, (size_t)5, n / 4, n / 2, n - 2, n - 1})
            out.emplace_back(m.begin(), m.begin() + (long)len);
    }
    for (size_t p = 1; p <= 3 && p <= n; p++)
        for (uint8_t b : separators()) {
            Bytes v = m;
            v.insert(v.begin() + (long)p, b);
            out.push_back(v);
        }
    for (size_t p = 1; p <= 3 && p < n; p++)
        for (uint8_t b : edge_bytes()) {
            Bytes v = m;
            v[p] = b;
            out.push_back(v);
        }
    auto runs = digit_runs(m);
    for (size_t i = 0; i < runs.size() && i < 2; i++) {
        if (runs[i].first == 0)
            continue;
        for (const std::string &num : hostile_numbers()) {
            Bytes v = m;
            v.erase(v.begin() + (long)runs[i].first,
                    v.begin() + (long)(runs[i].first + runs[i].second));
            v.insert(v.begin() + (long)runs[i].first, num.begin(), num.end());
            out.push_back(v);
        }
    }
    // The text overlong: the chat, list and record buffers' limits.
    for (size_t length : {(size_t)1000, (size_t)5600, (size_t)k_max_message - n}) {
        Bytes v = m;
        v.insert(v.end() - (v.back() == 0 ? 1 : 0), length, 'W');
        out.push_back(v);
    }
    return out;
}

// count random variants of m, each one to eight changes deep.
inline std::vector<Bytes> random_variants(const Bytes &m, Random &r, int count)
{
    std::vector<Bytes> out;
    for (int i = 0; i < count; i++) {
        Bytes v = m;
        size_t depth = 1 + r.below(8);
        for (size_t d = 0; d < depth; d++)
            mutate_once(v, r);
        out.push_back(v);
    }
    return out;
}

// A stream played out of order: count of its messages picked at random
// (repeats and early ends included), a few of them changed.
inline std::vector<Bytes> shuffled_stream(const std::vector<Bytes> &stream, Random &r)
{
    std::vector<Bytes> out;
    const size_t count = 1 + r.below(stream.size() * 2);
    for (size_t i = 0; i < count; i++) {
        Bytes m = stream[r.below(stream.size())];
        if (r.below(4) == 0)
            mutate_once(m, r);
        out.push_back(m);
    }
    return out;
}

} // namespace dispatch_seeds
