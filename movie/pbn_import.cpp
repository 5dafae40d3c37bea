// The PBN converter: the file is read line by line (in pieces of 99
// characters), commentary in braces is cut out first, tags fill the board
// being read, auction and play sections give its calls and tricks, and every
// EVENT tag and the end of the file write the board as deal-record text.
// Every field is bounded where it is copied; a file that is not text, a line
// or a file too long and an impossible deal are refused with the line named.
#include "movie/pbn_import.h"

#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string_view>
#include <utility>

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

// Upper case of an ASCII letter; every other byte as it stands (no locale).
inline char upper(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 32) : c;
}

// Seat, rank and suit letters by byte (either case), 0 for any other byte:
// looked up once per card, so a table and not a chain of tests.
struct LetterTables {
    signed char seat[256] = {}, rank[256] = {}, suit[256] = {};
    LetterTables()
    {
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

// A name or text put into one field of a tag: no byte of it can end the
// field or the tag (',' only where fields are separated by it).
std::string clean(const std::string &text, size_t max_len, bool comma)
{
    std::string out;
    for (size_t i = 0; i < text.size() && out.size() < max_len; i++) {
        const unsigned char c = (unsigned char)text[i];
        out += c == '|' || c < 32 || c == 127 || (comma && c == ',') ? ' ' : (char)c;
    }
    return out;
}

// A text copied into a field of size bytes, cut to fit and NUL-terminated.
void copy_field(char *field, size_t size, const std::string &text)
{
    const size_t n = text.size() < size - 1 ? text.size() : size - 1;
    memcpy(field, text.data(), n);
    field[n] = 0;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct Call {
    int code = 0;              // level x 10 + strain; 1 pass, 2 double, 3 redouble
    std::string explanation;   // "~~~" while a note is awaited
    std::string block;         // its commentary
};

struct Card {
    int suit = 0, rank = 0;
    std::string block;
};

enum { NO_SECTION, AUCTION_SECTION, PLAY_SECTION };

class Converter {
public:
    bool run(const char *bytes, size_t size, PbnImport &out);

private:
    // The file.
    int m_line = 0;
    std::string m_error;
    std::string m_text;            // the boards written
    bool m_title_pending = false, m_event_seen = false, m_stage_handled = false;
    bool m_closed_seen = false, m_mapped = true, m_any_deal = false;
    int m_first = 0, m_last = 0, m_written = 0, m_numbered = 0;
    int m_comment_lines = 5;
    std::string m_names[5];
    int m_room = 0;
    int m_dealer = 1, m_vul_ns = 0, m_vul_ew = 0;

    // The board.
    int m_board = 0;
    signed char m_owner[5][15] = {};
    bool m_dealt = false;
    int m_contract = -1, m_strain = 0, m_doubled = 0, m_declarer = 0, m_result = -1, m_claim = -1;
    std::string m_end_text;
    Call m_calls[PBN_MAX_CALLS];
    int m_call_count = 0, m_pass_counter = -1;
    bool m_any_bid = false;
    int m_consecutive_passes = 0;
    Card m_tricks[13][4];
    int m_trick_cards[13] = {};
    int m_trick_count = 0;
    std::string m_board_block, m_hidden;
    size_t m_comment_size = 0;

    // Reading.
    int m_section = NO_SECTION;
    std::string *m_open = nullptr; // the block an open comment goes to
    std::string m_pending;         // a comment opened on this line, its block not known yet
    bool m_pending_open = false;
    int m_play_leader = 0, m_trick_leader = 0;
    bool m_filled[4] = {};
    bool m_missing[4] = {};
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
    bool piece(const char *p, size_t n);
    bool add_comment_text(std::string &to, const char *p, size_t n, bool opened_here);
    void close_comment();
    std::string *line_target(std::string *last_block);
    bool tag(const char *p, size_t n);
    bool deal(const std::string &value);
    void auction_line(std::string_view line);
    void play_line(std::string_view line);
    std::string m_outside, m_value;
    void add_call(int code);
    void store_trick();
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

bool Converter::piece(const char *p, size_t n)
{
    size_t i = 0;
    if (m_open) {
        const char *close = (const char *)memchr(p, '}', n);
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
    if (memchr(p + i, '{', n - i)) {
        m_outside.clear();
        while (i < n) {
            const char *open = (const char *)memchr(p + i, '{', n - i);
            const size_t end = open ? (size_t)(open - p) : n;
            m_outside.append(p + i, end - i);
            if (!open)
                break;
            m_outside += ' ';
            if (opened)
                m_pending += ' ';   // a second comment on the line joins the first
            opened = true;
            i = end + 1;
            const char *close = (const char *)memchr(p + i, '}', n - i);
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
        if (t >= 0 && m_trick_cards[t] > 0)
            last_block = &m_tricks[t][m_trick_cards[t] - 1].block;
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
    call = Call();
    call.code = code;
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
            const size_t eq = word.find('=', at + (word[at] == '=' ? 1 : 0));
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
    int count = 0;
    for (int k = 0; k < 4; k++) {
        const int seat = (leader - 1 + k) % 4 + 1;
        const int col = (seat - m_play_leader + 4) % 4;
        if (m_missing[col])
            break;
        m_tricks[t][count].suit = m_col_suit[col];
        m_tricks[t][count].rank = m_col_rank[col];
        m_tricks[t][count].block.clear();
        count++;
    }
    m_trick_cards[t] = count;
    m_trick_count++;
    // The winner leads the next trick: the highest trump, else the highest
    // card of the suit led.
    if (count > 0) {
        const int trumps = m_strain >= 1 && m_strain <= 4 ? m_strain : 0;
        int best = 0;
        for (int k = 1; k < count; k++) {
            const Card &c = m_tricks[t][k], &b = m_tricks[t][best];
            const bool beats = (c.suit == b.suit && c.rank > b.rank) ||
                               (trumps && c.suit == trumps && b.suit != trumps);
            if (beats)
                best = k;
        }
        m_trick_leader = (leader - 1 + best) % 4 + 1;
    }
    for (int k = 0; k < 4; k++)
        m_filled[k] = m_missing[k] = false;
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
        while (col < 4 && m_filled[col])
            col++;
        // Three blanks or more stand for an empty column.
        if (blanks >= 3 && start > first) {
            col++;
            while (col < 4 && m_filled[col])
                col++;
        }
        if (col >= 4)
            break;
        if (word[0] == '-') {
            m_filled[col] = m_missing[col] = true;
        } else if (word.size() >= 2 && suit_of(word[0]) && rank_of(word[1])) {
            m_filled[col] = true;
            m_col_suit[col] = suit_of(word[0]);
            m_col_rank[col] = rank_of(word[1]);
        }
        col++;
        if (m_filled[0] && m_filled[1] && m_filled[2] && m_filled[3]) {
            store_trick();
            col = 0;
        }
    }
}

bool Converter::deal(const std::string &value)
{
    memset(m_owner, 0, sizeof m_owner);
    m_dealt = false;
    m_claim = -1;
    m_end_text.clear();
    const int first_seat = value.empty() ? 0 : seat_of(value[0]);
    if (!first_seat)
        return fail("the deal does not begin with a seat (N:, E:, S: or W:)");
    size_t i = 1;
    if (i < value.size() && value[i] == ':')
        i++;
    int counts[5] = {};
    int hand = 0, suit = 1;
    bool in_hand = false;
    for (; i <= value.size() && hand < 4; i++) {
        const char c = i < value.size() ? value[i] : ' ';
        if (blank(c)) {
            if (in_hand)
                hand++;
            in_hand = false;
            suit = 1;
            continue;
        }
        in_hand = true;
        const int seat = (first_seat - 1 + hand) % 4 + 1;
        if (c == '.') {
            suit++;
            continue;
        }
        if (suit > 4)
            continue;
        int rank = rank_of(c);
        if (c == '1' && i + 1 < value.size() && value[i + 1] == '0') {
            rank = 10;
            i++;
        }
        if (!rank)
            continue;
        if (m_owner[suit][rank]) {
            char why[100];
            snprintf(why, sizeof why, "the card %c%c is dealt twice", k_suits[suit], k_ranks[rank]);
            return fail(why);
        }
        m_owner[suit][rank] = (signed char)seat;
        if (++counts[seat] > 13) {
            char why[100];
            snprintf(why, sizeof why, "%s's hand holds 14 cards", k_seat_names[seat]);
            return fail(why);
        }
    }
    m_dealt = counts[1] + counts[2] + counts[3] + counts[4] > 0;
    m_any_deal = m_any_deal || m_dealt;
    return true;
}

bool Converter::tag(const char *p, size_t n)
{
    size_t i = 1;
    while (i < n && (p[i] == ' ' || p[i] == '\t'))
        i++;
    char name_text[32];
    size_t name_len = 0;
    while (i < n && !blank(p[i]) && p[i] != '"' && p[i] != ']' && name_len < sizeof name_text - 1)
        name_text[name_len++] = upper(p[i++]);
    const std::string_view name(name_text, name_len);
    std::string &value = m_value;
    value.clear();
    const char *q1 = (const char *)memchr(p + i, '"', n - i);
    if (q1) {
        const char *q2 = (const char *)memchr(q1 + 1, '"', (size_t)(p + n - q1 - 1));
        const char *end = q2 ? q2 : p + n;
        value.assign(q1 + 1, (size_t)(end - q1 - 1));
        while (!value.empty() && blank(value.back()))
            value.pop_back();
    }
    const bool unchanged = value == "#";
    const int index = this->index();
    if (name == "VULNERABLE") {
        const bool both = value == "All" || value == "Both";
        m_vul_ns = both || value == "NS";
        m_vul_ew = both || value == "EW";
    } else if (name == "BOARD") {
        m_board = atoi(value.c_str());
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
    } else if (name == "RESULT") {
        if (m_contract > 0 && !value.empty() && isdigit((unsigned char)value[0])) {
            const int tricks = atoi(value.c_str());
            if (tricks >= 0 && tricks <= 13)
                m_result = m_claim = tricks;
        }
    } else if (name == "SCOREIMP" || name == "SCOREMP" || name == "SCOREPERCENTAGE") {
        m_end_text = clean(value, sizeof g_lin_end_text - 1, false);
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
                snprintf(g_deal_board_scores[side][index], LIN_BOARD_SCORE_SIZE, "%s",
                         clean(value.substr(start, k - start), LIN_BOARD_SCORE_SIZE - 1, true).c_str());
        }
    } else if (name == "HOMETEAM" || name == "VISITTEAM") {
        if (!unchanged) {
            char *team = name == "HOMETEAM" ? g_lin_team1_name : g_lin_team2_name;
            snprintf(team, sizeof g_lin_team1_name, "%s", clean(value, LIN_TEAM_NAME_MAX, true).c_str());
        }
    } else if (name == "DECLARER") {
        size_t k = !value.empty() && value[0] == '^' ? 1 : 0;
        if (k < value.size() && seat_of(value[k]))
            m_declarer = seat_of(value[k]);
    } else if (name == "HIDDEN") {
        std::string shown = "sk|";
        for (int seat = 1; seat <= 4; seat++) {
            bool named = false;
            for (char c : value)
                named = named || seat_of(c) == seat;
            if (!named)
                shown += k_seats[seat];
        }
        m_hidden = shown + "|";
    } else if (name == "DEALER") {
        if (!value.empty() && seat_of(value[0]))
            m_dealer = seat_of(value[0]);
    } else if (name == "DEAL") {
        return deal(value);
    } else if (name == "EVENT") {
        if (m_event_seen) {
            write_board();
            m_contract = -1;
        }
        m_event_seen = true;
        const std::string event = clean(value, LIN_MATCH_TEXT_MAX, true);
        if (!unchanged && event != g_lin_event_name) {
            snprintf(g_lin_event_name, sizeof g_lin_event_name, "%s", event.c_str());
            g_lin_segment_name[0] = 0;
            m_title_pending = true;
        }
    } else if (name == "DATE" || name == "STAGE") {
        if (!m_stage_handled) {
            const std::string segment = clean(value, LIN_SEGMENT_TEXT_MAX, true);
            if (!unchanged && segment != g_lin_segment_name) {
                snprintf(g_lin_segment_name, sizeof g_lin_segment_name, "%s", segment.c_str());
                m_title_pending = true;
            }
            if (name == "STAGE")
                m_stage_handled = true;
        }
    } else if (name == "CONTRACT") {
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
    } else if (name == "NOTE") {
        const size_t colon = value.find(':');
        if (colon != std::string::npos)
            for (int k = 0; k < m_call_count; k++)
                if (m_calls[k].explanation == "~~~") {
                    m_calls[k].explanation = clean(value.substr(colon + 1), DEAL_EXPLAIN_SIZE - 1, false);
                    break;
                }
    } else if (name == "ROOM") {
        m_room = !value.empty() && (value[0] | 32) == 'c' ? 1 : 0;
        m_closed_seen = m_closed_seen || m_room == 1;
    } else if (name == "AUCTION") {
        if (!value.empty() && seat_of(value[0]))
            m_dealer = seat_of(value[0]);
        m_call_count = 0;
        m_pass_counter = -1;
        m_any_bid = false;
        m_consecutive_passes = 0;
        m_section = AUCTION_SECTION;
    } else if (name == "PLAY") {
        const int leader = value.empty() ? 0 : seat_of(value[0]);
        m_play_leader = m_trick_leader = leader ? leader : 1;
        m_declarer = (m_play_leader + 2) % 4 + 1;
        m_trick_count = 0;
        for (int t = 0; t < 13; t++)
            m_trick_cards[t] = 0;
        for (int k = 0; k < 4; k++)
            m_filled[k] = m_missing[k] = false;
        m_section = PLAY_SECTION;
    } else if (name == "SOUTH" || name == "WEST" || name == "NORTH" || name == "EAST") {
        const int seat = seat_of(name_text[0]);
        if (!unchanged) {
            m_names[seat] = clean(value, LIN_MATCH_TEXT_MAX, true);
            if (index >= 0)
                copy_field(g_deal_board_players[m_room][index][seat], LIN_BOARD_PLAYER_SIZE,
                           m_names[seat].substr(0, LIN_BOARD_PLAYER_SIZE - 1));
        }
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
        lin_set_player_name(m_room, seat, m_names[seat].c_str());

    std::string &out = m_text;
    if (m_title_pending) {
        out += "mn|";
        out += g_lin_event_name;
        if (g_lin_segment_name[0]) {
            out += " - ";
            out += g_lin_segment_name;
        }
        out += '|';
        m_title_pending = false;
    }
    out += "pn|";
    for (int seat = 1; seat <= 4; seat++) {
        if (seat > 1)
            out += ',';
        out += lin_player_name(0, seat);
    }
    out += '|';
    if (m_board > 0) {
        const std::string number = std::to_string(m_mapped ? m_last : m_board), board = std::to_string(m_board);
        out += m_room ? "qx|c" : "qx|o";
        out += number;
        out += ",BOARD ";
        out += board;
        out += "|rh||ah|Board ";
        out += board;
        out += '|';
        m_numbered++;
    }
    if (any_comment) {
        out += "nt||";
        if (!m_board_block.empty())
            out += "bt||ht|h|at|" + m_board_block + "|pg||nt||";
        out += m_hidden;
        out += "st||";
    }
    if (m_dealt) {
        out += "md|";
        out += (char)('0' + (m_dealer >= 1 && m_dealer <= 4 ? m_dealer : 1));
        int counts[5] = {};
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                counts[m_owner[suit][rank]]++;
        // A full deal gives three hands (the fourth is the rest); a deal
        // of some hands only gives all four, so that none moves.
        const bool full = counts[1] == 13 && counts[2] == 13 && counts[3] == 13 && counts[4] == 13;
        for (int seat = 1; seat <= (full ? 3 : 4); seat++) {
            if (seat > 1)
                out += ',';
            for (int suit = 1; suit <= 4; suit++) {
                out += k_suits[suit];
                for (int rank = 14; rank >= 2; rank--)
                    if (m_owner[suit][rank] == seat)
                        out += k_ranks[rank];
            }
        }
        out += m_vul_ns && m_vul_ew ? "|sv|b|" : m_vul_ns ? "|sv|n|" : m_vul_ew ? "|sv|e|" : "|sv|0|";
        out += k_crlf;
    }
    if (!m_end_text.empty()) {
        out += "em|" + m_end_text + "|\n";
        m_end_text.clear();
    }
    out += "sa|0|";
    for (int k = 0; k < m_call_count; k++) {
        const Call &call = m_calls[k];
        if (call.code == 1)
            out += "mb|p|";
        else if (call.code == 2)
            out += "mb|d|";
        else if (call.code == 3)
            out += "mb|r|";
        else {
            const char bid[] = {'m', 'b', '|', (char)('0' + call.code / 10), "NSHDC"[call.code % 10], '|'};
            out.append(bid, sizeof bid);
        }
        if (!call.explanation.empty() && call.explanation != "~~~")
            out += "an|" + call.explanation + "|";
        if (!call.block.empty())
            out += "nt|" + call.block + "|pg||nt||";
    }
    out += "pg||";
    out += k_crlf;
    if (m_contract > 0) {
        int complete = 0;
        bool stopped = false;
        for (int t = 0; t < m_trick_count && !stopped; t++) {
            // A trick's cards and its page break in one piece.
            char trick[4 * 6 + 6];
            size_t n = 0;
            for (int k = 0; k < m_trick_cards[t]; k++) {
                const Card &card = m_tricks[t][k];
                const char pc[] = {'p', 'c', '|', k_suits[card.suit], k_ranks[card.rank], '|'};
                memcpy(trick + n, pc, sizeof pc);
                n += sizeof pc;
                if (!card.block.empty()) {
                    out.append(trick, n);
                    n = 0;
                    out += "nt|" + card.block + "|pg||nt||";
                }
            }
            if (m_trick_cards[t] == 4) {
                memcpy(trick + n, "pg||\r\n", 6);
                n += 6;
                complete++;
            } else {
                stopped = true;
            }
            out.append(trick, n);
        }
        if (complete < 13 && m_claim >= 0 && m_claim <= 13)
            out += "mc|" + std::to_string(m_claim) + "|pg||\r\n";
    }
    m_written++;
    clear_board();
}

void Converter::clear_board()
{
    m_claim = -1;
    m_board = 0;
    m_board_block.clear();
    m_hidden.clear();
    m_comment_size = 0;
    m_trick_count = 0;
    for (int t = 0; t < 13; t++)
        m_trick_cards[t] = 0;
    // A game without an auction or a deal of its own shows none of the last one.
    m_call_count = 0;
    m_pass_counter = -1;
    memset(m_owner, 0, sizeof m_owner);
    m_dealt = false;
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
    // The record is about as long as the file: grown once, not copied as it grows.
    m_text.reserve(size + size / 4 + 4096);
    size_t pos = 0;
    bool ok = true;
    while (pos < size && ok) {
        m_line++;
        const char *line = bytes + pos;
        // One pass to the line's end, eight bytes at a time while none is
        // below a blank (most of a line), noting the first byte that is
        // neither text nor a line's end.
        const size_t left = size - pos;
        size_t end = 0, odd = left;
        while (end < left) {
            if (end + 8 <= left) {
                uint64_t word;
                memcpy(&word, line + end, 8);
                if (!((word - 0x2020202020202020ull) & ~word & 0x8080808080808080ull)) {
                    end += 8;
                    continue;
                }
            }
            const unsigned char c = (unsigned char)line[end];
            if (c == '\n')
                break;
            if (c < 32 && c != '\t' && c != '\r' && c != '\f' && odd == left)
                odd = end;
            end++;
        }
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
            ok = piece(line + k, len - k < (size_t)PBN_PIECE ? len - k : (size_t)PBN_PIECE);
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
    if (m_numbered > 1 && m_mapped) {
        g_deal_first_board = m_first;
        g_deal_last_board = m_last;
        g_deal_pairs_scoring = m_closed_seen ? 0 : 1;
        out.lin = lin_match_file_text();
        g_deal_pairs_scoring = 0;
        out.header = 1;
    }
    // The boards follow the header; without one the record is the boards,
    // handed over rather than copied.
    if (out.lin.empty())
        out.lin = std::move(m_text);
    else
        out.lin += m_text;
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
