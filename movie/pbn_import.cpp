// The PBN converter: the file is read line by line (in pieces of 99
// characters), commentary in braces is cut out first, tags fill the board
// being read, auction and play sections give its calls and tricks, and every
// EVENT tag and the end of the file write the board as deal-record text.
// Every field is bounded where it is copied; a file that is not text, a line
// or a file too long and an impossible deal are refused with the line named.
// Lines and tags are read where they stand in the file (no copy of them is
// made), and the deal record is written into one buffer sized once from the
// file's length, so a file of ten thousand boards costs about ten reads of
// it and little more memory than its record.
#include "movie/pbn_import.h"

#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/rules_deal.h"

namespace {

const char k_seats[] = " SWNE";
const char k_suits[] = " SHDC";
const char k_ranks[] = "  23456789TJQKA";
const char *const k_seat_names[] = {"", "South", "West", "North", "East"};
const char k_crlf[] = "\r\n";
// Room kept in the record's buffer for the match header of 64 boards.
const size_t k_header_room = 64 * 1024;

// Upper case of an ASCII letter; every other byte as it stands (no locale).
inline char upper(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 32) : c;
}

// Seat, rank and suit letters by byte (either case), 0 for any other byte,
// the blanks and the bytes that end a tag's name: looked up once per byte
// read, so a table and not a chain of tests.
struct LetterTables {
    signed char seat[256] = {}, rank[256] = {}, suit[256] = {}, blank[256] = {}, name_end[256] = {};
    LetterTables()
    {
        name_end[(unsigned char)' '] = name_end[(unsigned char)'\t'] = name_end[(unsigned char)'\r'] =
            name_end[(unsigned char)'\n'] = name_end[(unsigned char)'"'] = name_end[(unsigned char)']'] = 1;
        blank[(unsigned char)' '] = blank[(unsigned char)'\t'] = blank[(unsigned char)'\r'] =
            blank[(unsigned char)'\n'] = 1;
        const char *seats = "SWNE", *suits = "SHDC", *ranks = "23456789TJQKA";
        for (int k = 0; k < 4; k++) {
            seat[(unsigned char)seats[k]] = seat[(unsigned char)(seats[k] + 32)] = (signed char)(k + 1);
            suit[(unsigned char)suits[k]] = suit[(unsigned char)(suits[k] + 32)] = (signed char)(k + 1);
        }
        for (int k = 0; k < 13; k++) {
            rank[(unsigned char)ranks[k]] = (signed char)(k + 2);
            if (ranks[k] >= 'A')
                rank[(unsigned char)(ranks[k] + 32)] = (signed char)(k + 2);
        }
    }
};
const LetterTables k_letters;

// The text of a suit's cards from the ace down, by the ranks held: the
// ace to the eight by bits 8 to 14 of a hand's mask, the seven to the two
// by bits 2 to 7; each text padded to eight bytes, so that it is copied
// whole.
struct RankText {
    char text[8];
    unsigned char length;
};
struct RankTexts {
    RankText high[128] = {}, low[64] = {};
    RankTexts()
    {
        const char *order = "AKQJT98765432";
        for (unsigned bits = 0; bits < 128; bits++)
            for (int k = 0; k < 7; k++)
                if (bits & (1u << (6 - k)))
                    high[bits].text[high[bits].length++] = order[k];
        for (unsigned bits = 0; bits < 64; bits++)
            for (int k = 0; k < 6; k++)
                if (bits & (1u << (5 - k)))
                    low[bits].text[low[bits].length++] = order[7 + k];
    }
};
const RankTexts k_rank_texts;

inline int seat_of(char c)
{
    return k_letters.seat[(unsigned char)c];
}

inline int rank_of(char c)
{
    return k_letters.rank[(unsigned char)c];
}

inline int suit_of(char c)
{
    return k_letters.suit[(unsigned char)c];
}

// One byte of a name or text put into one field of a tag: no byte of it can
// end the field or the tag (',' only where fields are separated by it).
inline char clean_byte(char c, bool comma)
{
    const unsigned char u = (unsigned char)c;
    return u == '|' || u < 32 || u == 127 || (comma && u == ',') ? ' ' : c;
}

// At most max_len bytes of text, cleaned, in place of what out held (its
// buffer kept: no allocation once it is large enough).
void assign_clean(std::string &out, std::string_view text, size_t max_len, bool comma)
{
    const size_t n = text.size() < max_len ? text.size() : max_len;
    out.resize(n);
    for (size_t i = 0; i < n; i++)
        out[i] = clean_byte(text[i], comma);
}

// At most max_len bytes of text, cleaned, into a field of size bytes, cut
// to fit and NUL-terminated.
void clean_field(char *field, size_t size, std::string_view text, size_t max_len, bool comma)
{
    size_t n = text.size() < max_len ? text.size() : max_len;
    if (n > size - 1)
        n = size - 1;
    for (size_t i = 0; i < n; i++)
        field[i] = clean_byte(text[i], comma);
    field[n] = 0;
}

// A text copied into a field of size bytes, cut to fit and NUL-terminated.
void copy_field(char *field, size_t size, std::string_view text)
{
    const size_t n = text.size() < size - 1 ? text.size() : size - 1;
    memcpy(field, text.data(), n);
    field[n] = 0;
}

// The number a text begins with, as a decimal read takes it (blanks before
// it and a sign), held at a billion: bounded however many digits follow.
int leading_number(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        i++;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++)
        if (value < 1000000000)
            value = value * 10 + (text[i] - '0');
    if (value > 1000000000)
        value = 1000000000;
    return (int)(negative ? -value : value);
}

// The tags read, by their names in capitals; TAG_OTHER for any other.
enum TagKind {
    TAG_OTHER,
    TAG_AUCTION,
    TAG_BOARD,
    TAG_CONTRACT,
    TAG_DATE,
    TAG_DEAL,
    TAG_DEALER,
    TAG_DECLARER,
    TAG_EAST,
    TAG_EVENT,
    TAG_HIDDEN,
    TAG_HOMETEAM,
    TAG_NORTH,
    TAG_NOTE,
    TAG_PLAY,
    TAG_RESULT,
    TAG_ROOM,
    TAG_SCOREIMP,
    TAG_SCOREMP,
    TAG_SCOREPERCENTAGE,
    TAG_SOUTH,
    TAG_STAGE,
    TAG_VISITTEAM,
    TAG_VULNERABLE,
    TAG_WEST,
};

// The name's bytes, in either case, against a known name in capitals of
// the same length, four at a time (a library compare of a few bytes costs
// more than the bytes). A byte with its case bit cleared equals a capital
// letter only when it is that letter in either case.
template <size_t N> inline bool same_name(std::string_view name, const char (&known)[N])
{
    const char *p = name.data();
    size_t i = 0;
    for (; i + 4 <= N - 1; i += 4) {
        uint32_t a, b;
        memcpy(&a, p + i, 4);
        memcpy(&b, known + i, 4);
        if ((a & 0xdfdfdfdfu) != b)
            return false;
    }
    for (; i < N - 1; i++)
        if ((p[i] & 0xdf) != known[i])
            return false;
    return true;
}

// By the name's length, then by its bytes: a name is compared whole with
// the few of its length.
TagKind tag_kind(std::string_view name)
{
    switch (name.size()) {
    case 4:
        return same_name(name, "DEAL")   ? TAG_DEAL
               : same_name(name, "EAST") ? TAG_EAST
               : same_name(name, "WEST") ? TAG_WEST
               : same_name(name, "PLAY") ? TAG_PLAY
               : same_name(name, "DATE") ? TAG_DATE
               : same_name(name, "NOTE") ? TAG_NOTE
               : same_name(name, "ROOM") ? TAG_ROOM
                                         : TAG_OTHER;
    case 5:
        return same_name(name, "EVENT")   ? TAG_EVENT
               : same_name(name, "BOARD") ? TAG_BOARD
               : same_name(name, "NORTH") ? TAG_NORTH
               : same_name(name, "SOUTH") ? TAG_SOUTH
               : same_name(name, "STAGE") ? TAG_STAGE
                                          : TAG_OTHER;
    case 6:
        return same_name(name, "DEALER")   ? TAG_DEALER
               : same_name(name, "RESULT") ? TAG_RESULT
               : same_name(name, "HIDDEN") ? TAG_HIDDEN
                                           : TAG_OTHER;
    case 7:
        return same_name(name, "AUCTION")   ? TAG_AUCTION
               : same_name(name, "SCOREMP") ? TAG_SCOREMP
                                            : TAG_OTHER;
    case 8:
        return same_name(name, "CONTRACT")   ? TAG_CONTRACT
               : same_name(name, "DECLARER") ? TAG_DECLARER
               : same_name(name, "SCOREIMP") ? TAG_SCOREIMP
               : same_name(name, "HOMETEAM") ? TAG_HOMETEAM
                                             : TAG_OTHER;
    case 9:
        return same_name(name, "VISITTEAM") ? TAG_VISITTEAM : TAG_OTHER;
    case 10:
        return same_name(name, "VULNERABLE") ? TAG_VULNERABLE : TAG_OTHER;
    case 15:
        return same_name(name, "SCOREPERCENTAGE") ? TAG_SCOREPERCENTAGE : TAG_OTHER;
    default:
        return TAG_OTHER;
    }
}

// The first byte c of n bytes, null when none: the short scans of a line
// done in place (a library call costs more than the few bytes it reads).
inline const char *find_byte(const char *p, size_t n, char c)
{
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time while sixteen are left (a deal's value, a
    // comment's text).
    const __m128i wanted = _mm_set1_epi8(c);
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const unsigned hits = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted));
        if (hits)
            return p + i + __builtin_ctz(hits);
    }
#endif
    for (; i < n; i++)
        if (p[i] == c)
            return p + i;
    return nullptr;
}

// A blank, a tab or a line's end.
inline bool blank(char c) { return k_letters.blank[(unsigned char)c] != 0; }

// The deal record as it is written: one buffer, its room taken once for
// the whole file (not touched until written) and its bytes made a piece at
// a time just ahead of the writing, so that they are written while still in
// the cache; past the room taken it grows by doubling.
class Record {
public:
    explicit Record(std::string &buffer) : m_buf(buffer) {}
    void reserve(size_t size) { m_buf.reserve(size); }
    char *at() { return &m_buf[0] + m_len; }
    char *limit() { return &m_buf[0] + m_buf.size(); }
    // The text written up to `to`.
    void done(const char *to) { m_len = (size_t)(to - m_buf.data()); }
    // Room for n more bytes after `to`; where they go now.
    char *grow(const char *to, size_t n)
    {
        done(to);
        const size_t piece = 64 * 1024;
        m_buf.resize(m_len + n > m_buf.size() + piece ? m_len + n : m_buf.size() + piece);
        return at();
    }
    // The text written so far, the buffer cut to it.
    void finish() { m_buf.resize(m_len); }

private:
    std::string &m_buf;
    size_t m_len = 0;
};

// Writes one board into the record. The write position and the buffer's
// end are held here (in registers, not reloaded from the string after
// every byte stored); every put makes its own room first.
class Writer {
public:
    explicit Writer(Record &record) : m_record(record), m_to(record.at()), m_end(record.limit()) {}
    ~Writer() { m_record.done(m_to); }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    void put(const char *p, size_t n)
    {
        room(n);
        // Most pieces are a few bytes: copied in place, not by a call.
        if (n <= 16) {
            for (size_t i = 0; i < n; i++)
                m_to[i] = p[i];
        } else {
            memcpy(m_to, p, n);
        }
        m_to += n;
    }
    void put(std::string_view text) { put(text.data(), text.size()); }
    void put(const char *text) { put(text, strlen(text)); }
    template <size_t N> void lit(const char (&text)[N])
    {
        room(N - 1);
        memcpy(m_to, text, N - 1);
        m_to += N - 1;
    }
    void put(char c)
    {
        room(1);
        *m_to++ = c;
    }
    // A card as "pc|" with its suit and rank letters and "|".
    void card(char suit, char rank) { short_tag('p', 'c', suit, rank); }
    // A bid as "mb|" with its level and strain and "|".
    void bid(char level, char strain) { short_tag('m', 'b', level, strain); }
    // A tag of two letters with a value of two, "ab|xy|", stored byte by
    // byte (no array of them made and read back).
    void short_tag(char a, char b, char x, char y)
    {
        room(6);
        m_to[0] = a;
        m_to[1] = b;
        m_to[2] = '|';
        m_to[3] = x;
        m_to[4] = y;
        m_to[5] = '|';
        m_to += 6;
    }
    // Room for n bytes written in place at the returned position; then
    // wrote(used) with the number of them used.
    char *space(size_t n)
    {
        room(n);
        return m_to;
    }
    void wrote(size_t used) { m_to += used; }
    // A number in decimal, as "%d" writes it.
    void number(int value)
    {
        char digits[12];
        size_t at = sizeof digits;
        unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
        do {
            digits[--at] = (char)('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (value < 0)
            digits[--at] = '-';
        put(digits + at, sizeof digits - at);
    }

private:
    void room(size_t n)
    {
        if ((size_t)(m_end - m_to) < n) {
            m_to = m_record.grow(m_to, n);
            m_end = m_record.limit();
        }
    }
    Record &m_record;
    char *m_to, *m_end;
};

struct Call {
    int code = 0;              // level x 10 + strain; 1 pass, 2 double, 3 redouble
    std::string explanation;   // "~~~" while a note is awaited
    std::string block;         // its commentary
};

struct Card {
    std::string block;
};

enum { NO_SECTION, AUCTION_SECTION, PLAY_SECTION };

class Converter {
public:
    Converter()
    {
        for (auto &line : m_trick_text)
            memcpy(line, "pc|  |pc|  |pc|  |pc|  |pg||\r\n", 31);
    }
    bool run(const char *bytes, size_t size, PbnImport &out);

private:
    // The file.
    int m_line = 0;
    std::string m_error;
    std::string m_text;            // the boards written
    Record m_out{m_text};          // writes them
    bool m_title_pending = false, m_event_seen = false, m_stage_handled = false;
    bool m_closed_seen = false, m_mapped = true, m_any_deal = false;
    int m_first = 0, m_last = 0, m_written = 0, m_numbered = 0;
    int m_comment_lines = 5;
    std::string m_names[5];
    // One bit for each seat of each room (room x 8 + seat) whose name was
    // changed since it was last given to the match tables; all at first.
    unsigned m_names_changed = 0x1e1eu;
    int m_room = 0;
    int m_dealer = 1, m_vul_ns = 0, m_vul_ew = 0;

    // The board.
    int m_board = 0;
    uint16_t m_hand[5][5] = {};    // by seat and suit, one bit for each rank held
    bool m_dealt = false;
    bool m_full_deal = false;      // every hand of the deal holds 13 cards
    int m_contract = -1, m_strain = 0, m_doubled = 0, m_declarer = 0, m_result = -1, m_claim = -1;
    std::string m_end_text;
    Call m_calls[PBN_MAX_CALLS];
    int m_call_count = 0, m_pass_counter = -1;
    bool m_any_bid = false;
    int m_consecutive_passes = 0;
    Card m_tricks[13][4];
    // Each trick as the record's line, "pc|..|" for each card and "pg||"
    // with its line end; only the cards' letters are stored per trick.
    char m_trick_text[13][32];
    int m_trick_cards[13] = {};
    int m_trick_count = 0;
    bool m_card_blocks = false;    // a card of the tricks holds commentary
    std::string m_board_block, m_hidden;
    size_t m_comment_size = 0;

    // Reading.
    int m_section = NO_SECTION;
    std::string *m_open = nullptr; // the block an open comment goes to
    std::string m_pending;         // a comment opened on this line, its block not known yet
    bool m_pending_open = false;
    int m_play_leader = 0, m_trick_leader = 0;
    unsigned m_filled = 0, m_missing = 0; // one bit for each column of the trick
    int m_col_suit[4] = {}, m_col_rank[4] = {};

    bool fail(const char *why)
    {
        if (m_error.empty()) {
            char text[200];
            snprintf(text, sizeof text, "line %d: %s", m_line, why);
            m_error = text;
        }
        return false;
    }
    int index() const
    {
        const int i = m_last - m_first;
        return m_first > 0 && i >= 0 && i < DEAL_MATCH_BOARDS ? i : -1;
    }
    bool piece(const char *p, size_t n, bool braces);
    bool add_comment_text(std::string &to, const char *p, size_t n, bool opened_here);
    void close_comment();
    std::string *line_target(std::string *last_block);
    bool tag(const char *p, size_t n);
    bool deal(std::string_view value);
    void auction_line(std::string_view line);
    void play_line(std::string_view line);
    bool whole_trick(const char *p);
    size_t trick_line(const char *p, size_t left);
    std::string m_outside;
    void add_call(int code);
    void store_trick();
    void clear_tricks();
    void write_board();
    void clear_board();
};

bool Converter::add_comment_text(std::string &to, const char *p, size_t n, bool opened_here)
{
    for (size_t i = 0; i < n; i++) {
        const char c = p[i];
        if (c == '\\') {
            to += '@';
        } else if (c == '|') {
            to += '/';   // a bar would end the text's tag
        } else if (c == '\n') {
            if (!(i > 0 && p[i - 1] == '\r'))
                to += k_crlf;
            else
                to += '\n';
        } else if (c == '\r') {
            to += '\r';
            if (++m_comment_lines >= 22) {
                // A page break that goes on with the text, after the line's end.
                if (i + 1 < n && p[i + 1] == '\n') {
                    to += '\n';
                    i++;
                }
                to += "|pg||nt|";
                to += k_crlf;
                m_comment_lines = opened_here ? 1 : 0;
            }
        } else if (c == '\t') {
            to += ' ';
        } else if ((unsigned char)c >= 32) {
            to += c;
        }
        if (++m_comment_size > PBN_MAX_COMMENT)
            return fail("the commentary of one board is longer than 400,000 characters");
    }
    return true;
}

void Converter::close_comment()
{
    m_open = nullptr;
    m_pending_open = false;
}

// Where a comment opened on this line goes once the line is read: the last
// call or card the line gave (or the last of the section), else the board.
std::string *Converter::line_target(std::string *last_block)
{
    return last_block ? last_block : &m_board_block;
}

// braces: false when the line holds no '{' or '}' (no search for them).
bool Converter::piece(const char *p, size_t n, bool braces)
{
    size_t i = 0;
    if (m_open) {
        const char *close = braces ? find_byte(p, n, '}') : nullptr;
        if (!close)
            return add_comment_text(*m_open, p, n, false);
        if (!add_comment_text(*m_open, p, (size_t)(close - p), false))
            return false;
        close_comment();
        i = (size_t)(close - p) + 1;
    } else if (n && p[0] == '%') {
        return true;   // an escape line
    }
    // The text outside braces, and the comments opened on this piece (a
    // piece without a brace is read where it stands).
    std::string_view outside(p + i, n - i);
    m_pending.clear();
    bool opened = false;
    if (braces && find_byte(p + i, n - i, '{')) {
        m_outside.clear();
        while (i < n) {
            const char *open = find_byte(p + i, n - i, '{');
            const size_t end = open ? (size_t)(open - p) : n;
            m_outside.append(p + i, end - i);
            if (!open)
                break;
            m_outside += ' ';
            if (opened)
                m_pending += ' ';   // a second comment on the line joins the first
            opened = true;
            i = end + 1;
            const char *close = find_byte(p + i, n - i, '}');
            const size_t stop = close ? (size_t)(close - p) : n;
            if (!add_comment_text(m_pending, p + i, stop - i, true))
                return false;
            m_pending_open = close == nullptr;
            i = close ? stop + 1 : n;
        }
        outside = m_outside;
    }
    size_t first = 0;
    while (first < outside.size() && (outside[first] == ' ' || outside[first] == '\t'))
        first++;
    std::string *last_block = nullptr;
    if (first < outside.size() && outside[first] == '[') {
        m_section = NO_SECTION;
        if (!tag(outside.data() + first, outside.size() - first))
            return false;
    } else if (m_section == AUCTION_SECTION) {
        auction_line(outside);
        if (m_call_count > 0)
            last_block = &m_calls[m_call_count - 1].block;
    } else if (m_section == PLAY_SECTION) {
        play_line(outside);
        const int t = m_trick_count - 1;
        if (t >= 0 && m_trick_cards[t] > 0) {
            last_block = &m_tricks[t][m_trick_cards[t] - 1].block;
            m_card_blocks = m_card_blocks || opened;
        }
    }
    if (opened) {
        std::string *target = line_target(last_block);
        if (!target->empty())
            *target += target == &m_board_block ? k_crlf : " ";
        *target += m_pending;
        m_pending.clear();
        if (m_pending_open)
            m_open = target;
    }
    return true;
}

void Converter::add_call(int code)
{
    if (m_call_count >= PBN_MAX_CALLS)
        return;
    Call &call = m_calls[m_call_count++];
    call.code = code;
    call.explanation.clear();
    call.block.clear();
    if (code == 1) {
        m_pass_counter++;
        m_consecutive_passes++;
    } else {
        m_pass_counter = 0;
        m_consecutive_passes = 0;
        m_any_bid = true;
    }
}

void Converter::auction_line(std::string_view line)
{
    int calls = 0;
    size_t i = 0;
    std::string_view word;
    while (i < line.size() && calls < 4) {
        while (i < line.size() && blank(line[i]))
            i++;
        const size_t start = i;
        while (i < line.size() && !blank(line[i]))
            i++;
        word = line.substr(start, i - start);
        if (word.empty())
            break;
        if (word == "*") {
            for (int k = 0; k < 4 - m_pass_counter && calls < 4; k++, calls++)
                add_call(1);
            break;
        }
        if ((word[0] | 32) == 'a' && word.size() >= 2 && (word[1] | 32) == 'p') {
            // All pass: the auction ends.
            const int need = m_any_bid ? 3 - m_consecutive_passes : 4 - m_consecutive_passes;
            for (int k = 0; k < need; k++)
                add_call(1);
            break;
        }
        // A note reference after '=' is read as a word of its own.
        size_t at = 0;
        while (at < word.size() && calls < 4) {
            const size_t from = at + (word[at] == '=' ? 1 : 0);
            const char *eq_at = find_byte(word.data() + from, word.size() - from, '=');
            const size_t eq = eq_at ? (size_t)(eq_at - word.data()) : std::string::npos;
            const std::string_view part = word.substr(at, eq == std::string::npos ? std::string::npos : eq - at);
            at = eq == std::string::npos ? word.size() : eq;
            if (part.empty())
                continue;
            if (part[0] == '=') {
                if (m_call_count > 0 && m_calls[m_call_count - 1].explanation.empty())
                    m_calls[m_call_count - 1].explanation = "~~~";
                // the note's number and its closing '=' are passed over
                const size_t close = word.find('=', at);
                at = close == std::string::npos ? word.size() : close + 1;
                continue;
            }
            const char c0 = upper(part[0]);
            const char c1 = part.size() > 1 ? upper(part[1]) : 0;
            int code = 0;
            if (c0 == 'P')
                code = 1;
            else if (c0 == 'X')
                code = c1 == 'X' ? 3 : 2;
            else if (c0 >= '1' && c0 <= '7' && c1 && strchr("NSHDC", c1))
                code = (c0 - '0') * 10 + (int)(strchr("NSHDC", c1) - "NSHDC");
            if (code) {
                add_call(code);
                calls++;
            }
        }
    }
}

void Converter::store_trick()
{
    if (m_trick_count >= 13)
        return;
    const int t = m_trick_count;
    const int leader = m_trick_leader >= 1 && m_trick_leader <= 4 ? m_trick_leader : 1;
    // The winner leads the next trick: the highest trump, else the highest
    // card of the suit led. Each card's worth is a number (a trump above the
    // suit led above any other suit), so that the winner is found without a
    // branch on the cards.
    const int trumps = m_strain >= 1 && m_strain <= 4 ? m_strain : 0;
    if (!m_missing) {
        // All four cards (the common trick): the same, with no stop to test.
        const int first = (leader - m_play_leader + 4) & 3;
        const int led = m_col_suit[first];
        char *text = m_trick_text[t];
        int best = 0, best_worth = -1;
        for (int k = 0; k < 4; k++) {
            const int col = (first + k) & 3;
            const int suit = m_col_suit[col], rank = m_col_rank[col];
            text[6 * k + 3] = k_suits[suit];
            text[6 * k + 4] = k_ranks[rank];
            const int worth = (suit == trumps) * 64 + (suit == led) * 32 + rank;
            best = worth > best_worth ? k : best;
            best_worth = worth > best_worth ? worth : best_worth;
        }
        m_trick_cards[t] = 4;
        m_trick_count++;
        m_trick_leader = ((leader - 1 + best) & 3) + 1;
        m_filled = 0;
        return;
    }
    int count = 0, led = 0, best = 0, best_worth = -1;
    for (int k = 0; k < 4; k++) {
        const int seat = ((leader - 1 + k) & 3) + 1;
        const int col = (seat - m_play_leader + 4) & 3;
        if (m_missing & (1u << col))
            break;
        const int suit = m_col_suit[col], rank = m_col_rank[col];
        m_trick_text[t][6 * count + 3] = k_suits[suit];
        m_trick_text[t][6 * count + 4] = k_ranks[rank];
        led = k == 0 ? suit : led;
        const int worth = (suit == trumps) * 64 + (suit == led) * 32 + rank;
        best = worth > best_worth ? k : best;
        best_worth = worth > best_worth ? worth : best_worth;
        count++;
    }
    m_trick_cards[t] = count;
    m_trick_count++;
    if (count > 0)
        m_trick_leader = ((leader - 1 + best) & 3) + 1;
    m_filled = m_missing = 0;
}

// The eleven bytes of a whole trick, four cards with one blank between
// ("DA D9 D5 D2"), stored when they are that (the separators are the
// caller's to check); false, and nothing stored, when they are not.
bool Converter::whole_trick(const char *p)
{
    const int s0 = suit_of(p[0]), r0 = rank_of(p[1]), s1 = suit_of(p[3]), r1 = rank_of(p[4]);
    const int s2 = suit_of(p[6]), r2 = rank_of(p[7]), s3 = suit_of(p[9]), r3 = rank_of(p[10]);
    if (!(s0 && r0 && s1 && r1 && s2 && r2 && s3 && r3))
        return false;
    m_col_suit[0] = s0, m_col_rank[0] = r0, m_col_suit[1] = s1, m_col_rank[1] = r1;
    m_col_suit[2] = s2, m_col_rank[2] = r2, m_col_suit[3] = s3, m_col_rank[3] = r3;
    m_filled = 15;
    store_trick();
    return true;
}

// A line of a play section that is a whole trick and nothing else (its
// end "\r\n" or "\n"), read before the line's general reading, which
// would come to the same: no comment is open, no column of the trick is
// filled yet and tricks are still taken. Returns the line's length with its
// end, 0 when it is not such a line.
size_t Converter::trick_line(const char *p, size_t left)
{
    if (left < 12 || m_open || m_filled || m_contract <= 0 || m_trick_count >= 13)
        return 0;
    const size_t len = p[11] == '\n' ? 12 : left >= 13 && p[11] == '\r' && p[12] == '\n' ? 13 : 0;
    if (!len || p[2] != ' ' || p[5] != ' ' || p[8] != ' ')
        return 0;
    return whole_trick(p) ? len : 0;
}

void Converter::play_line(std::string_view line)
{
    if (m_contract <= 0 || m_trick_count >= 13)
        return;
    size_t first = 0;
    while (first < line.size() && blank(line[first]))
        first++;
    if (first >= line.size() || line[first] == '*')
        return;
    // The common line: a whole trick, four cards with one blank between,
    // read at once; any other line by the words below.
    if (first == 0 && m_filled == 0 && line.size() >= 11 && line[2] == ' ' && line[5] == ' ' && line[8] == ' ') {
        size_t rest = 11;
        while (rest < line.size() && blank(line[rest]))
            rest++;
        if (rest == line.size() && whole_trick(line.data()))
            return;
    }
    size_t i = 0;
    int col = 0;
    while (i < line.size() && m_trick_count < 13) {
        size_t blanks = 0;
        while (i < line.size() && blank(line[i])) {
            if (line[i] == ' ' || line[i] == '\t')
                blanks++;
            i++;
        }
        if (i >= line.size())
            break;
        const size_t start = i;
        while (i < line.size() && !blank(line[i]))
            i++;
        const std::string_view word = line.substr(start, i - start);
        if (word[0] == '=' || word[0] == '$' || word[0] == '!' || word[0] == '?')
            continue;
        while (col < 4 && (m_filled & (1u << col)))
            col++;
        // Three blanks or more stand for an empty column.
        if (blanks >= 3 && start > first) {
            col++;
            while (col < 4 && (m_filled & (1u << col)))
                col++;
        }
        if (col >= 4)
            break;
        if (word[0] == '-') {
            m_filled |= 1u << col;
            m_missing |= 1u << col;
        } else if (word.size() >= 2 && suit_of(word[0]) && rank_of(word[1])) {
            m_filled |= 1u << col;
            m_col_suit[col] = suit_of(word[0]);
            m_col_rank[col] = rank_of(word[1]);
        }
        col++;
        if (m_filled == 15) {
            store_trick();
            col = 0;
        }
    }
}

bool Converter::deal(std::string_view value)
{
    memset(m_hand, 0, sizeof m_hand);
    m_dealt = false;
    m_claim = -1;
    m_end_text.clear();
    const int first_seat = value.empty() ? 0 : seat_of(value[0]);
    if (!first_seat)
        return fail("the deal does not begin with a seat (N:, E:, S: or W:)");
    const char *p = value.data() + 1, *const end = value.data() + value.size();
    if (p < end && *p == ':')
        p++;
    // The cards as bits, by suit: those dealt to any hand, and those of the
    // suit being read (kept in a register while its bytes are read).
    unsigned dealt[5] = {};
    int total = 0, full_hands = 0;
    // Hands are words: a blank ends one; '.' moves to the next suit.
    for (int hand = 0; hand < 4; hand++) {
        while (p < end && blank(*p))
            p++;
        if (p >= end)
            break;
        const int seat = ((first_seat - 1 + hand) & 3) + 1;
        int suit = 1, count = 0;
        unsigned bits = 0, taken = dealt[1];
        auto next_suit = [&] {
            if (suit <= 4) {
                m_hand[seat][suit] = (uint16_t)bits;
                dealt[suit] |= bits;
            }
            bits = 0;
            suit++;
            taken = suit <= 4 ? dealt[suit] : 0;
        };
        for (; p < end && !blank(*p); p++) {
            const char c = *p;
            if (c == '.') {
                next_suit();
                continue;
            }
            int rank = rank_of(c);
            if (c == '1' && p + 1 < end && p[1] == '0') {
                rank = 10;
                p++;
            }
            if (suit > 4)
                continue;   // past the fourth suit nothing is kept
            const unsigned bit = (1u << rank) & ~1u;
            if ((taken | bits) & bit) {
                char why[100];
                snprintf(why, sizeof why, "the card %c%c is dealt twice", k_suits[suit], k_ranks[rank]);
                return fail(why);
            }
            bits |= bit;
            count += rank != 0;
            if (count > 13) {
                char why[100];
                snprintf(why, sizeof why, "%s's hand holds 14 cards", k_seat_names[seat]);
                return fail(why);
            }
        }
        next_suit();
        total += count;
        full_hands += count == 13;
    }
    m_dealt = total > 0;
    m_full_deal = full_hands == 4;
    m_any_deal = m_any_deal || m_dealt;
    return true;
}

bool Converter::tag(const char *p, size_t n)
{
    size_t i = 1;
    while (i < n && (p[i] == ' ' || p[i] == '\t'))
        i++;
    // The name where it stands, in either case.
    const char *name = p + i;
    while (i < n && !k_letters.name_end[(unsigned char)p[i]])
        i++;
    const TagKind kind = tag_kind(std::string_view(name, (size_t)(p + i - name)));
    // The value between the quotes, read where it stands.
    std::string_view value;
    const char *q1 = find_byte(p + i, n - i, '"');
    if (q1) {
        const char *q2 = find_byte(q1 + 1, (size_t)(p + n - q1 - 1), '"');
        const char *end = q2 ? q2 : p + n;
        value = std::string_view(q1 + 1, (size_t)(end - q1 - 1));
        while (!value.empty() && blank(value.back()))
            value.remove_suffix(1);
    }
    const bool unchanged = value == "#";
    const int index = this->index();
    switch (kind) {
    case TAG_VULNERABLE: {
        const bool both = value == "All" || value == "Both";
        m_vul_ns = both || value == "NS";
        m_vul_ew = both || value == "EW";
        break;
    }
    case TAG_BOARD: {
        m_board = leading_number(value);
        if (m_board < 0 || m_board > 99999)
            m_board = 0;
        if (m_board > 0) {
            if (m_first == 0)
                m_first = m_board;
            if (m_board > m_last && m_board < m_first + DEAL_MATCH_BOARDS)
                m_last = m_board;
            // Boards out of order or past a match's 64 keep their own numbers
            // and the file is written without a match header.
            if (m_board != m_last)
                m_mapped = false;
            const int at = this->index();
            if (at >= 0) {
                if (at < DEAL_BOARD_NUMBERS)
                    g_deal_board_numbers[at] = m_board;
                if (g_deal_result_tricks[m_room][at] >= 0 && m_contract < 0) {
                    m_contract = g_deal_result_tricks_needed[m_room][at];
                    m_strain = g_deal_result_strain[m_room][at];
                    m_declarer = g_deal_result_declarer[m_room][at];
                    m_result = g_deal_result_tricks[m_room][at];
                    m_doubled = g_deal_result_doubled[m_room][at];
                }
            }
        }
        break;
    }
    case TAG_RESULT: {
        if (m_contract > 0 && !value.empty() && isdigit((unsigned char)value[0])) {
            const int tricks = leading_number(value);
            if (tricks >= 0 && tricks <= 13)
                m_result = m_claim = tricks;
        }
        break;
    }
    case TAG_SCOREIMP:
    case TAG_SCOREMP:
    case TAG_SCOREPERCENTAGE: {
        assign_clean(m_end_text, value, sizeof g_lin_end_text - 1, false);
        int side = 0;
        size_t k = 0;
        while (k < value.size()) {
            while (k < value.size() && blank(value[k]))
                k++;
            const size_t start = k;
            while (k < value.size() && !blank(value[k]))
                k++;
            if (k == start)
                break;
            const char c = upper(value[start]);
            if (c == 'N')
                side = 0;
            else if (c == 'E')
                side = 1;
            else if (index >= 0)
                clean_field(g_deal_board_scores[side][index], LIN_BOARD_SCORE_SIZE, value.substr(start, k - start),
                            LIN_BOARD_SCORE_SIZE - 1, true);
        }
        break;
    }
    case TAG_HOMETEAM:
    case TAG_VISITTEAM: {
        if (!unchanged) {
            char *team = kind == TAG_HOMETEAM ? g_lin_team1_name : g_lin_team2_name;
            clean_field(team, sizeof g_lin_team1_name, value, LIN_TEAM_NAME_MAX, true);
        }
        break;
    }
    case TAG_DECLARER: {
        size_t k = !value.empty() && value[0] == '^' ? 1 : 0;
        if (k < value.size() && seat_of(value[k]))
            m_declarer = seat_of(value[k]);
        break;
    }
    case TAG_HIDDEN: {
        std::string shown = "sk|";
        for (int seat = 1; seat <= 4; seat++) {
            bool named = false;
            for (char c : value)
                named = named || seat_of(c) == seat;
            if (!named)
                shown += k_seats[seat];
        }
        m_hidden = shown + "|";
        break;
    }
    case TAG_DEALER: {
        if (!value.empty() && seat_of(value[0]))
            m_dealer = seat_of(value[0]);
        break;
    }
    case TAG_DEAL:
        return deal(value);
    case TAG_EVENT: {
        if (m_event_seen) {
            write_board();
            m_contract = -1;
        }
        m_event_seen = true;
        char event[LIN_MATCH_TEXT_MAX + 1];
        clean_field(event, sizeof event, value, LIN_MATCH_TEXT_MAX, true);
        if (!unchanged && strcmp(event, g_lin_event_name) != 0) {
            snprintf(g_lin_event_name, sizeof g_lin_event_name, "%s", event);
            g_lin_segment_name[0] = 0;
            m_title_pending = true;
        }
        break;
    }
    case TAG_DATE:
    case TAG_STAGE: {
        if (!m_stage_handled) {
            char segment[LIN_SEGMENT_TEXT_MAX + 1];
            clean_field(segment, sizeof segment, value, LIN_SEGMENT_TEXT_MAX, true);
            if (!unchanged && strcmp(segment, g_lin_segment_name) != 0) {
                snprintf(g_lin_segment_name, sizeof g_lin_segment_name, "%s", segment);
                m_title_pending = true;
            }
            if (kind == TAG_STAGE)
                m_stage_handled = true;
        }
        break;
    }
    case TAG_CONTRACT: {
        if (!value.empty() && (value[0] | 32) == 'p') {
            m_contract = 0;
            m_result = 0;
        } else {
            m_contract = -1;
            m_doubled = 0;
            if (value.size() >= 2 && value[0] >= '1' && value[0] <= '7' && value[1] && strchr("NSHDC", value[1])) {
                m_contract = value[0] - '0' + 6;
                m_strain = (int)(strchr("NSHDC", value[1]) - "NSHDC");
                const size_t len = value.size();
                if (len >= 4 && (value[len - 1] | 32) == 'x' && (value[len - 2] | 32) == 'x')
                    m_doubled = 4;
                else if ((value[len - 1] | 32) == 'x')
                    m_doubled = 2;
            }
            m_result = -1;
        }
        break;
    }
    case TAG_NOTE: {
        const size_t colon = value.find(':');
        if (colon != std::string::npos)
            for (int k = 0; k < m_call_count; k++)
                if (m_calls[k].explanation == "~~~") {
                    assign_clean(m_calls[k].explanation, value.substr(colon + 1), DEAL_EXPLAIN_SIZE - 1, false);
                    break;
                }
        break;
    }
    case TAG_ROOM: {
        m_room = !value.empty() && (value[0] | 32) == 'c' ? 1 : 0;
        m_closed_seen = m_closed_seen || m_room == 1;
        break;
    }
    case TAG_AUCTION: {
        if (!value.empty() && seat_of(value[0]))
            m_dealer = seat_of(value[0]);
        m_call_count = 0;
        m_pass_counter = -1;
        m_any_bid = false;
        m_consecutive_passes = 0;
        m_section = AUCTION_SECTION;
        break;
    }
    case TAG_PLAY: {
        const int leader = value.empty() ? 0 : seat_of(value[0]);
        m_play_leader = m_trick_leader = leader ? leader : 1;
        m_declarer = (m_play_leader + 2) % 4 + 1;
        clear_tricks();
        m_filled = m_missing = 0;
        m_section = PLAY_SECTION;
        break;
    }
    case TAG_SOUTH:
    case TAG_WEST:
    case TAG_NORTH:
    case TAG_EAST: {
        const int seat = seat_of(name[0]);
        if (!unchanged) {
            // The same name again (most files name the players of every
            // board) changes nothing: the name kept holds only clean bytes,
            // so a value equal to it cleans to it.
            std::string &kept = m_names[seat];
            bool same = value.size() == kept.size();
            for (size_t k = 0; same && k < value.size(); k++)
                same = value[k] == kept[k];
            if (!same) {
                assign_clean(kept, value, LIN_MATCH_TEXT_MAX, true);
                m_names_changed |= 0x101u << seat;
            }
            if (index >= 0)
                copy_field(g_deal_board_players[m_room][index][seat], LIN_BOARD_PLAYER_SIZE, m_names[seat]);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

void Converter::write_board()
{
    // An open comment ends with the board.
    close_comment();
    const bool any_comment = !m_board_block.empty() || !m_hidden.empty() || m_comment_size > 0;
    if (!m_dealt && !any_comment) {
        clear_board();
        return;
    }
    const int index = this->index();
    if (index >= 0 && m_board > 0) {
        g_deal_result_tricks_needed[m_room][index] = m_contract;
        g_deal_result_tricks[m_room][index] = m_contract == 0 ? 0 : m_result;
        g_deal_result_declarer[m_room][index] = m_declarer;
        g_deal_result_strain[m_room][index] = m_strain;
        g_deal_result_doubled[m_room][index] = m_doubled;
    }
    for (int seat = 1; seat <= 4; seat++)
        if (m_names_changed & (1u << (seat + 8 * m_room))) {
            lin_set_player_name(m_room, seat, m_names[seat].c_str());
            m_names_changed &= ~(1u << (seat + 8 * m_room));
        }

    Writer out(m_out);
    if (m_title_pending) {
        out.lit("mn|");
        out.put(g_lin_event_name);
        if (g_lin_segment_name[0]) {
            out.lit(" - ");
            out.put(g_lin_segment_name);
        }
        out.put('|');
        m_title_pending = false;
    }
    out.lit("pn|");
    for (int seat = 1; seat <= 4; seat++) {
        if (seat > 1)
            out.put(',');
        // The open room's names: this board's own when it was played there.
        if (m_room == 0)
            out.put(m_names[seat]);
        else
            out.put(lin_player_name(0, seat));
    }
    out.put('|');
    if (m_board > 0) {
        out.lit(m_room ? "qx|c" : "qx|o");
        out.number(m_mapped ? m_last : m_board);
        out.lit(",BOARD ");
        out.number(m_board);
        out.lit("|rh||ah|Board ");
        out.number(m_board);
        out.put('|');
        m_numbered++;
    }
    if (any_comment) {
        out.lit("nt||");
        if (!m_board_block.empty()) {
            out.lit("bt||ht|h|at|");
            out.put(m_board_block);
            out.lit("|pg||nt||");
        }
        out.put(m_hidden);
        out.lit("st||");
    }
    if (m_dealt) {
        out.lit("md|");
        out.put((char)('0' + (m_dealer >= 1 && m_dealer <= 4 ? m_dealer : 1)));
        // A full deal gives three hands (the fourth is the rest); a deal
        // of some hands only gives all four, so that none moves.
        const bool full = m_full_deal;
        // Each seat's text: its four suit letters, each followed by its
        // cards from the ace down.
        for (int seat = 1; seat <= (full ? 3 : 4); seat++) {
            // Written in place; room for the last piece's whole eight bytes.
            char *hand = out.space(1 + 4 * 14 + 8);
            size_t n = 0;
            if (seat > 1)
                hand[n++] = ',';
            for (int suit = 1; suit <= 4; suit++) {
                hand[n++] = k_suits[suit];
                const unsigned ranks = m_hand[seat][suit];
                const RankText &high = k_rank_texts.high[(ranks >> 8) & 0x7f];
                memcpy(hand + n, high.text, 8);
                n += high.length;
                const RankText &low = k_rank_texts.low[(ranks >> 2) & 0x3f];
                memcpy(hand + n, low.text, 8);
                n += low.length;
            }
            out.wrote(n);
        }
        if (m_vul_ns && m_vul_ew)
            out.lit("|sv|b|\r\n");
        else if (m_vul_ns)
            out.lit("|sv|n|\r\n");
        else if (m_vul_ew)
            out.lit("|sv|e|\r\n");
        else
            out.lit("|sv|0|\r\n");
    }
    if (!m_end_text.empty()) {
        out.lit("em|");
        out.put(m_end_text);
        out.lit("|\n");
        m_end_text.clear();
    }
    out.lit("sa|0|");
    for (int k = 0; k < m_call_count; k++) {
        const Call &call = m_calls[k];
        if (call.code == 1)
            out.lit("mb|p|");
        else if (call.code == 2)
            out.lit("mb|d|");
        else if (call.code == 3)
            out.lit("mb|r|");
        else {
            out.bid((char)('0' + call.code / 10), "NSHDC"[call.code % 10]);
        }
        if (!call.explanation.empty() && call.explanation != "~~~") {
            out.lit("an|");
            out.put(call.explanation);
            out.put('|');
        }
        if (!call.block.empty()) {
            out.lit("nt|");
            out.put(call.block);
            out.lit("|pg||nt||");
        }
    }
    out.lit("pg||\r\n");
    if (m_contract > 0) {
        int complete = 0;
        bool stopped = false;
        if (!m_card_blocks) {
            // No card holds commentary: the tricks written in one piece.
            char *const start = out.space(13 * 30);
            char *to = start;
            for (int t = 0; t < m_trick_count && !stopped; t++) {
                if (m_trick_cards[t] == 4) {
                    memcpy(to, m_trick_text[t], 30);
                    to += 30;
                    complete++;
                } else {
                    memcpy(to, m_trick_text[t], 6 * (size_t)m_trick_cards[t]);
                    to += 6 * m_trick_cards[t];
                    stopped = true;
                }
            }
            out.wrote((size_t)(to - start));
        }
        for (int t = 0; m_card_blocks && t < m_trick_count && !stopped; t++) {
            for (int k = 0; k < m_trick_cards[t]; k++) {
                const Card &card = m_tricks[t][k];
                out.card(m_trick_text[t][6 * k + 3], m_trick_text[t][6 * k + 4]);
                if (!card.block.empty()) {
                    out.lit("nt|");
                    out.put(card.block);
                    out.lit("|pg||nt||");
                }
            }
            if (m_trick_cards[t] == 4) {
                out.lit("pg||\r\n");
                complete++;
            } else {
                stopped = true;
            }
        }
        if (complete < 13 && m_claim >= 0 && m_claim <= 13) {
            out.lit("mc|");
            out.number(m_claim);
            out.lit("|pg||\r\n");
        }
    }
    m_written++;
    clear_board();
}

// No trick played yet, and no card's commentary (cleared only where some
// was given: a trick is stored without touching its cards' texts).
void Converter::clear_tricks()
{
    m_trick_count = 0;
    for (int t = 0; t < 13; t++)
        m_trick_cards[t] = 0;
    if (m_card_blocks)
        for (auto &trick : m_tricks)
            for (Card &card : trick)
                card.block.clear();
    m_card_blocks = false;
}

void Converter::clear_board()
{
    m_claim = -1;
    m_board = 0;
    m_board_block.clear();
    m_hidden.clear();
    m_comment_size = 0;
    clear_tricks();
    // A game without an auction or a deal of its own shows none of the last one.
    m_call_count = 0;
    m_pass_counter = -1;
    memset(m_hand, 0, sizeof m_hand);
    m_dealt = false;
    m_full_deal = false;
    m_contract = -1;
    m_result = -1;
    m_doubled = 0;
    m_section = NO_SECTION;
}

bool Converter::run(const char *bytes, size_t size, PbnImport &out)
{
    out = PbnImport();
    if (size == 0) {
        out.error = "the file is empty";
        return false;
    }
    if (size > PBN_MAX_FILE_BYTES) {
        out.error = "the file is larger than 16 MB, more than a deal file holds";
        return false;
    }
    for (int seat = 1; seat <= 4; seat++)
        m_names[seat] = lin_player_name(0, seat);
    g_deal_pbn_importing = 1;
    // The record is about as long as the file: sized once (with room for
    // the match header put in front at the end), not copied as it grows.
    m_out.reserve(size + size / 4 + k_header_room);
    size_t pos = 0;
    bool ok = true;
    while (pos < size && ok) {
        m_line++;
        const char *line = bytes + pos;
        if (m_section == PLAY_SECTION) {
            const size_t trick = trick_line(line, size - pos);
            if (trick) {
                pos += trick;
                continue;
            }
        }
        // One pass to the line's end, eight bytes at a time while none is
        // below a blank (most of a line), noting the first byte that is
        // neither text nor a line's end and whether a brace may be there
        // (a word's test can say so of a word without one, never the
        // other way round).
        const size_t left = size - pos;
        size_t end = 0, odd = left;
        uint64_t brace_bits = 0;
        bool at_end = false;
#if defined(__SSE2__)
        // Sixteen bytes at a time while sixteen are left: the line's end,
        // the bytes below a blank that are not tabs, line ends or form
        // feeds, and the braces, each as a bit mask; those past the line's
        // end cut off. No branch on each byte found.
        const __m128i below_blank = _mm_set1_epi8(0x1f), open_brace = _mm_set1_epi8('{'),
                      close_brace = _mm_set1_epi8('}'), line_feed = _mm_set1_epi8('\n'),
                      tab = _mm_set1_epi8('\t'), carriage = _mm_set1_epi8('\r'), form_feed = _mm_set1_epi8('\f');
        while (!at_end && end + 16 <= left) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + end));
            const __m128i feed = _mm_cmpeq_epi8(v, line_feed);
            const __m128i allowed = _mm_or_si128(_mm_or_si128(feed, _mm_cmpeq_epi8(v, tab)),
                                                 _mm_or_si128(_mm_cmpeq_epi8(v, carriage), _mm_cmpeq_epi8(v, form_feed)));
            const unsigned newline = (unsigned)_mm_movemask_epi8(feed);
            unsigned other = (unsigned)_mm_movemask_epi8(
                _mm_andnot_si128(allowed, _mm_cmpeq_epi8(_mm_min_epu8(v, below_blank), v)));
            unsigned brace = (unsigned)_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(v, open_brace), _mm_cmpeq_epi8(v, close_brace)));
            size_t step = 16;
            if (newline) {
                const unsigned k = (unsigned)__builtin_ctz(newline);
                const unsigned before = (1u << k) - 1; // the bytes of this line only
                brace &= before;
                other &= before;
                step = k;
                at_end = true;
            }
            if (other && odd == left)
                odd = end + (unsigned)__builtin_ctz(other);
            brace_bits |= brace;
            end += step;
        }
#endif
        const uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        while (!at_end && end < left) {
            if (end + 8 <= left) {
                uint64_t word;
                memcpy(&word, line + end, 8);
                if (!((word - 0x2020202020202020ull) & ~word & highs)) {
                    const uint64_t open = word ^ (ones * '{'), close = word ^ (ones * '}');
                    brace_bits |= ((open - ones) & ~open & highs) | ((close - ones) & ~close & highs);
                    end += 8;
                    continue;
                }
            }
            const unsigned char c = (unsigned char)line[end];
            if (c == '\n')
                break;
            if (c < 32 && c != '\t' && c != '\r' && c != '\f' && odd == left)
                odd = end;
            if (c == '{' || c == '}')
                brace_bits = 1;
            end++;
        }
        const bool braces = brace_bits != 0;
        size_t len = end < left ? end + 1 : left;
        size_t text_len = len;
        while (text_len && (line[text_len - 1] == '\n' || line[text_len - 1] == '\r'))
            text_len--;
        if (text_len > PBN_MAX_LINE) {
            ok = fail("the line is longer than 4,096 characters, which no PBN file holds");
            break;
        }
        // Text only; a DOS end-of-file mark ends it.
        bool eof = false;
        if (odd < len) {
            const unsigned char c = (unsigned char)line[odd];
            if (c == 0x1a) {
                eof = true;
                len = odd;
            } else {
                char why[100];
                snprintf(why, sizeof why, "the byte 0x%02X is not text: this is not a PBN file", c);
                ok = fail(why);
            }
        }
        for (size_t k = 0; ok && k < len; k += PBN_PIECE)
            ok = piece(line + k, len - k < (size_t)PBN_PIECE ? len - k : (size_t)PBN_PIECE, braces);
        pos += len;
        if (eof)
            break;
    }
    if (ok) {
        write_board();
        if (m_written == 0) {
            out.error = "the file holds no deal (no [Deal] tag)";
            ok = false;
        }
    }
    if (!ok) {
        if (out.error.empty())
            out.error = m_error;
        g_deal_pbn_importing = 0;
        return false;
    }
    out.boards = m_written;
    out.numbered = m_numbered;
    m_out.finish();
    if (m_numbered > 1 && m_mapped) {
        g_deal_first_board = m_first;
        g_deal_last_board = m_last;
        g_deal_pairs_scoring = m_closed_seen ? 0 : 1;
        // The header goes in front of the boards in the same buffer.
        m_text.insert(0, lin_match_file_text());
        g_deal_pairs_scoring = 0;
        out.header = 1;
    }
    out.lin = std::move(m_text);
    g_deal_pbn_importing = 0;
    return true;
}

} // namespace

bool pbn_import_text(const char *bytes, size_t size, PbnImport &out)
{
    Converter converter;
    return converter.run(bytes, size, out);
}

std::string pbn_output_path(const std::string &input)
{
    if (input.size() < 4)
        return "";
    return input.substr(0, input.size() - 3) + "lin";
}

std::string pbn_free_output_path(const std::string &wanted, bool (*exists)(const std::string &path))
{
    if (wanted.size() < 4)
        return "";
    const std::string stem = wanted.substr(0, wanted.size() - 4);
    for (int n = 2; n <= 99; n++) {
        const std::string path = stem + "_" + std::to_string(n) + ".lin";
        if (!exists(path))
            return path;
    }
    return "";
}
