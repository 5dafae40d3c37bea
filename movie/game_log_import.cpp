// The Zone and OKBridge log readers. A log is split into lines first (a NUL
// byte or a line past the bound refuses it), then read board by board at
// its fixed places; every hand is checked card by card, every call and name
// is bounded before it is written, and a fault is named by its line.
#include "movie/game_log_import.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/dup_import.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/rules_deal.h"

namespace {

// A rank's place here plus 2 is its value: 'T' stands at index 8, so it is rank 10. rank_of reads
// the table one way, and deal_text and the "pc|" tags index it with rank - 2, so its order must
// not change.
const char k_ranks[] = "23456789TJQKA";
// The leading blank shifts the letters so that the index is the suit number itself: S 1, H 2, D 3,
// C 4.
const char k_suits[] = " SHDC";
// The index is the last digit of a bid's code: three hearts is 3 x 10 + 2 = 32. Notrump is 0, so a
// bid's code is at least 10 and cannot collide with the codes 1 to 3 of pass, double and redouble.
const char k_strains[] = "NSHDC";

// A cursor over the split lines: at counts from 0, number() from 1 for messages. line() indexes
// without a check, so more() must hold first.
struct Log {
    std::vector<std::string> lines;
    size_t at = 0;
    bool more() const { return at < lines.size(); }
    const std::string &line() const { return lines[at]; }
    size_t number() const { return at + 1; }
    // Stops at the end of the log, so a file cut short after the hands leaves more() false rather
    // than a cursor past the lines.
    void skip(size_t n)
    {
        at = at + n < lines.size() ? at + n : lines.size();
    }
};

std::string at_line(size_t line, const std::string &why)
{
    return "line " + std::to_string(line) + ": " + why;
}

// The log's lines without their CR; false (and the fault) for a NUL byte
// or a line past the bound.
bool split(const unsigned char *bytes, size_t size, Log &log, std::string &fault)
{
    fault = deal_import_size_fault(size);
    if (!fault.empty())
        return false;
    size_t pos = 0;
    while (pos < size) {
        const unsigned char *nl = (const unsigned char *)memchr(bytes + pos, '\n', size - pos);
        size_t end = nl ? (size_t)(nl - bytes) : size;
        const size_t line = log.lines.size() + 1;
        // The length still counts a CR before the newline, since CRs are stripped further down.
        if (end - pos > DEAL_IMPORT_LINE_LIMIT) {
            fault = at_line(line, "the line is longer than " + std::to_string(DEAL_IMPORT_LINE_LIMIT) + " characters");
            return false;
        }
        if (memchr(bytes + pos, 0, end - pos)) {
            fault = at_line(line, "the line holds a NUL byte: this is not a text log");
            return false;
        }
        size_t stop = end;
        // Takes off every CR at the end of the line, not just one; a CR inside the line stays.
        while (stop > pos && bytes[stop - 1] == '\r')
            stop--;
        log.lines.emplace_back((const char *)bytes + pos, stop - pos);
        // Steps over the newline. A file ending in a newline gives no extra empty line, and
        // without a last newline end is size, so this step ends the loop.
        pos = end + 1;
    }
    return true;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

bool empty_line(const std::string &line)
{
    for (char c : line)
        if (!blank(c))
            return false;
    return true;
}

// The token at a column: blanks there are passed over (up to limit), and
// the token runs to the next blank or the end of the line.
std::string token(const std::string &line, size_t col, size_t limit = std::string::npos)
{
    const size_t stop = limit < line.size() ? limit : line.size();
    size_t i = col;
    while (i < stop && blank(line[i]))
        i++;
    if (i >= stop)
        return "";
    size_t j = i;
    while (j < line.size() && !blank(line[j]))
        j++;
    return line.substr(i, j - i);
}

// A token as a message shows it: at most 20 characters, nothing unprintable.
std::string shown(const std::string &text)
{
    std::string out = "'";
    for (size_t i = 0; i < text.size() && i < 20; i++)
        out += (unsigned char)text[i] >= 32 && (unsigned char)text[i] < 127 ? text[i] : '?';
    return out + "'";
}

// A number made of the token's leading digits; -1 when it has none or
// it is past max.
long number(const std::string &tok, long max)
{
    long value = 0;
    size_t i = 0;
    for (; i < tok.size() && tok[i] >= '0' && tok[i] <= '9'; i++) {
        value = value * 10 + (tok[i] - '0');
        if (value > max)
            return -1;
    }
    return i ? value : -1;
}

int rank_of(char c)
{
    // strchr also finds the terminating NUL, so without this test a zero character would come back
    // as rank 15.
    if (!c)
        return 0;
    const char *at = strchr(k_ranks, c);
    return at ? (int)(at - k_ranks) + 2 : 0;
}

int suit_of(char c)
{
    if (!c || c == ' ')
        return 0;
    // The search starts past the blank but the result is counted from the table's start, which
    // gives 1 to 4.
    const char *at = strchr(k_suits + 1, c);
    return at ? (int)(at - k_suits) : 0;
}

// The cards of one suit token: ranks 2-9, T, J, Q, K, A, "10" for the ten;
// other characters are passed over.
std::string add_suit(ImportedDealBuilder &deal, int seat, int suit, const std::string &tok)
{
    for (size_t i = 0; i < tok.size(); i++) {
        int rank;
        // The ten written as two characters is taken before rank_of is asked, as neither '1' nor
        // '0' is in the rank table; i moves on past the '0'.
        if (tok[i] == '1' && i + 1 < tok.size() && tok[i + 1] == '0') {
            rank = 10;
            i++;
        } else {
            rank = rank_of(tok[i]);
        }
        if (!rank)
            continue;
        const std::string why = deal.place(seat, suit, rank);
        if (!why.empty())
            return why;
    }
    return "";
}

// A call token: 1 pass, 2 double, 3 redouble, level x 10 + strain for a bid;
// 0 for an empty token, -1 for a word that is no call.
int call_code(const std::string &tok)
{
    if (tok.empty())
        return 0;
    if (tok[0] == 'P')
        return 1;
    if (tok[0] == 'D')
        return 2;
    if (tok[0] == 'R')
        return 3;
    if (tok.size() >= 2 && tok[0] >= '1' && tok[0] <= '7') {
        const char *strain = tok[1] ? strchr(k_strains, tok[1]) : nullptr;
        if (strain)
            return (tok[0] - '0') * 10 + (int)(strain - k_strains);
    }
    return -1;
}

// The reverse of call_code for codes above 0: 32 becomes "3H". Empty and bad tokens must be sorted
// out before, as both auction loops do.
std::string call_text(int code)
{
    if (code == 1)
        return "p";
    if (code == 2)
        return "d";
    if (code == 3)
        return "r";
    return std::to_string(code / 10) + k_strains[code % 10];
}

// A name as a field of the pn tag: cut to max characters, separators and
// control bytes made '_'.
std::string name_field(const std::string &name, size_t max)
{
    std::string out;
    for (size_t i = 0; i < name.size() && out.size() < max; i++) {
        const unsigned char c = (unsigned char)name[i];
        out += c == ',' || c == '|' || c < 32 || c == 127 ? '_' : (char)c;
    }
    return out;
}

// Free text inside a tag: the tag separator and control bytes made blanks.
std::string tag_field(const std::string &text, size_t max)
{
    std::string out;
    for (size_t i = 0; i < text.size() && out.size() < max; i++) {
        const unsigned char c = (unsigned char)text[i];
        out += c == '|' || c < 32 || c == 127 ? ' ' : (char)c;
    }
    return out;
}

// Dealer and vulnerability of a board number, as the table has them.
void dealer_of(long board, int *dealer, const char **vul)
{
    const int saved_board = g_deal_board, saved_remap = g_rules_board_remap_on;
    g_deal_board = (int)board;
    // With the remap off the rules work from the number as the log gives it.
    g_rules_board_remap_on = 0;
    rules_set_dealer_vulnerability();
    *dealer = g_deal_dealer;
    *vul = g_deal_vul_ns && g_deal_vul_ew ? "b" : g_deal_vul_ns ? "n" : g_deal_vul_ew ? "e" : "0";
    g_deal_board = saved_board;
    g_rules_board_remap_on = saved_remap;
}

// "md|" dealer, South's, West's and North's hands (East has the rest),
// "|sv|" vulnerability, CR LF.
std::string deal_text(const ImportedDeal &deal, int dealer, const char *vul)
{
    std::string out = "md|" + std::to_string(dealer);
    for (int seat = 1; seat <= 3; seat++) {
        if (seat > 1)
            out += ',';
        for (int suit = 1; suit <= 4; suit++) {
            out += k_suits[suit];
            // Runs from ace to two, so each suit is written high to low; a void leaves the suit
            // letter alone.
            for (int rank = 14; rank >= 2; rank--)
                if (deal.owner[suit][rank] == seat)
                    out += k_ranks[rank - 2];
        }
    }
    return out + "|sv|" + vul + "|\r\n";
}

// Suit 0 means no card was found at that place; the writing loops stop at the first such card.
struct Card {
    int suit = 0, rank = 0;
};

// Reads four hands: North's suits (lines n..n+3 at north_col), West's and
// East's (from line we, at west_col and east_col), South's (from line s at
// north_col); lines counted from the board's first line.
struct HandPlaces {
    // Each is the line of that hand's spades; hearts, diamonds and clubs follow on the next three
    // lines. Columns count from 0.
    size_t north, we, south;
    size_t north_col, west_col, east_col;
};

// Finds the lines from first and leaves the cursor where it was, so the caller moves log.at past
// the hands. True also promises that every line up to the deepest hand's clubs exists, which the
// callers rely on when they set log.at without a bound.
bool read_hands(Log &log, size_t first, const HandPlaces &at, long board, ImportedDealBuilder &deal,
                std::string &fault)
{
    const size_t deepest = at.south > at.we ? at.south : at.we;
    // The last line needed is the deepest hand's clubs. With offsets 1, 6 and 11 that is first +
    // 14, with 1, 4 and 7 it is first + 10. Testing it once here keeps every later index into
    // log.lines in range.
    const size_t last = first + (deepest > at.north ? deepest : at.north) + 3;
    if (last >= log.lines.size()) {
        fault = at_line(log.lines.size(), "the file ends inside board " + std::to_string(board));
        return false;
    }
    struct Place {
        int seat;
        size_t line, col, limit;
    };
    // Four places are added per suit, so the index divided by 4 gives the suit in the loop below;
    // adding a place or changing the grouping would break that.
    std::vector<Place> places;
    for (int suit = 0; suit < 4; suit++) {
        places.push_back({3, at.north + suit, at.north_col, at.east_col});
        // The limit is where the next hand to the right may begin. Without it a void, being blank,
        // would let token() run on and give West the cards of the hand beside it.
        places.push_back({2, at.we + suit, at.west_col, at.north_col > at.west_col ? at.north_col : at.east_col});
        places.push_back({4, at.we + suit, at.east_col, std::string::npos});
        places.push_back({1, at.south + suit, at.north_col, at.east_col});
    }
    for (size_t i = 0; i < places.size(); i++) {
        const Place &p = places[i];
        const int suit = (int)(i / 4) + 1;
        const std::string &line = log.lines[first + p.line];
        const std::string why = add_suit(deal, p.seat, suit, token(line, p.col, p.limit));
        if (!why.empty()) {
            fault = at_line(first + p.line + 1, why);
            return false;
        }
    }
    // Duplicates and overfull hands are caught card by card above, but a missing card can be seen
    // only when all sixteen suits are in. No single line is to blame, so the fault names the
    // board's first line.
    const std::string why = deal.whole();
    if (!why.empty()) {
        fault = at_line(first + 1, "board " + std::to_string(board) + ": " + why);
        return false;
    }
    return true;
}

// When true it also sets the fault and empties out.text, so the caller just returns out. The text
// passed may be out.text itself, as its length is read before the clearing. Count the board before
// calling, since the message gives out.boards.
bool too_long(const std::string &text, GameLogRead &out)
{
    if (text.size() < LIN_MOVIE_TEXT_SIZE - 1)
        return false;
    out.fault = "the log's " + std::to_string(out.boards) + " boards make a movie longer than " +
                std::to_string(LIN_MOVIE_TEXT_SIZE - 1) + " characters";
    out.text.clear();
    return true;
}

// Starts from a new result, so boards already read are dropped: one bad board refuses the whole
// log.
GameLogRead refused(const std::string &fault)
{
    GameLogRead out;
    out.fault = fault;
    return out;
}

} // namespace

// Each board is read in one pass down the log: number, hands, names, auction, then play and tricks
// if there was a bid. Its text is added only when all of it has been read. out.text is filled at
// the very end, so a refusal carries no partial movie.
GameLogRead zone_log_read(const unsigned char *bytes, size_t size)
{
    GameLogRead out;
    Log log;
    if (!split(bytes, size, log, out.fault))
        return out;
    g_tbl_closed_room = 0;
    std::string text = "mn|Zone bridge session|\r\n";
    // Seats 1 to 4 index the array and entry 0 is unused. It lives outside the board loop, so a
    // board whose name line is short keeps the names of the board before.
    std::string names[5];
    for (int seat = 1; seat <= 4; seat++)
        names[seat] = lin_player_name(0, seat);
    for (;;) {
        while (log.more() && empty_line(log.line()))
            log.at++;
        if (!log.more())
            break;
        const size_t first = log.at;
        // For "Board 12" column 5 is the blank before the number, which token() passes over,
        // giving 12.
        const long board = number(token(log.line(), 5), 999999);
        if (board <= 0)
            return refused(at_line(log.number(), "no board number at column 6"));
        int dealer;
        const char *vul;
        dealer_of(board, &dealer, &vul);
        ImportedDealBuilder deal;
        std::string fault;
        if (!read_hands(log, first, HandPlaces{1, 6, 11, 17, 2, 32}, board, deal, fault))
            return refused(fault);
        // read_hands has shown that line first + 14 exists, so this is at most the end of the log.
        // The names stand three lines further on.
        log.at = first + 15;
        log.skip(3);
        // West, North, East, South from column 0; a short line leaves the
        // rest as they were.
        if (log.more()) {
            const std::string &line = log.line();
            static const int k_seats[4] = {2, 3, 4, 1};
            size_t col = 0;
            for (int n = 0; n < 4; n++) {
                const std::string name = token(line, col);
                if (name.empty())
                    break;
                names[k_seats[n]] = name_field(name, 49);
                lin_set_player_name(0, k_seats[n], names[k_seats[n]].c_str());
                // The search uses the raw token, not the cleaned name, because name_field may have
                // changed or cut it and it would then not be found in the line.
                col = line.find(name, col) + name.size();
            }
            log.at++;
        }
        log.skip(1);

        // The auction: cells at 3, 13, 23 and 33, West to South; an empty
        // cell after the first call ends it.
        std::vector<int> calls;
        int rows = 0;
        bool ended = false, bid = false;
        // rows ends as the number of the last row holding a call and goes into the "sa|" tag; ten
        // rows is the most that is read.
        for (int row = 0; row < 10 && !ended && log.more(); row++) {
            const std::string &line = log.line();
            const size_t line_no = log.number();
            log.at++;
            for (int cell = 0; cell < 4; cell++) {
                const size_t col = 3 + 10 * (size_t)cell;
                const std::string tok = token(line, col, col + 10);
                const int code = call_code(tok);
                if (code < 0)
                    return refused(at_line(line_no, shown(tok) + " is not a call"));
                // Blank cells before the first call belong to seats ahead of the dealer and are
                // passed over. Once a call has been read, a blank cell closes the auction.
                if (code == 0) {
                    if (!calls.empty()) {
                        ended = true;
                        break;
                    }
                    continue;
                }
                calls.push_back(code);
                bid = bid || code >= 10;
                rows = row + 1;
            }
        }

        // The play: the trick lines after the one beginning "1 ", then the
        // declarer's tricks.
        std::vector<Card> cards;
        long tricks_taken = -1;
        // Without a bid there is no play to look for, so the other branch just passes three lines.
        if (bid) {
            while (log.more() && log.line().compare(0, 2, "1 ") != 0)
                log.at++;
            int tricks = 0;
            while (log.more()) {
                const std::string &line = log.line();
                const unsigned char c0 = line.size() > 0 ? (unsigned char)line[0] : 0;
                const unsigned char c1 = line.size() > 1 ? (unsigned char)line[1] : 0;
                // A trick line begins with a digit 1 to 9 followed by a blank or a digit, as in "1
                // " or "13". An empty line fails the first test, and a word with a letter in
                // second place fails the second.
                if (c0 < '1' || c1 > '9')
                    break;
                log.at++;
                // Lines past the thirteenth trick are still consumed, so that the trick count
                // after them is found, but their cards are dropped.
                if (tricks++ >= 13)
                    continue;
                for (size_t col = 13; col <= 25; col += 4) {
                    Card card;
                    card.suit = col < line.size() ? suit_of(line[col]) : 0;
                    const int rank = col + 1 < line.size() ? rank_of(line[col + 1]) : 0;
                    // A suit with no known rank character after it is read as the ten: in "S10"
                    // the character after the suit is '1', which the rank table lacks.
                    card.rank = card.suit ? (rank ? rank : 10) : 0;
                    cards.push_back(card);
                }
            }
            log.skip(1);
            if (log.more()) {
                tricks_taken = number(token(log.line(), 0), 13);
                log.at++;
            }
            log.skip(2);
        } else {
            log.skip(3);
        }

        text += "qx|o" + std::to_string(board) + "|nt||rh||ah|Board " + std::to_string(board) + "|";
        text += deal_text(deal.deal, dealer, vul);
        text += "pn|" + names[1] + "," + names[2] + "," + names[3] + "," + names[4] + "|pg||\r\n";
        text += "sa|" + std::to_string(rows) + "|";
        for (size_t i = 0; i < calls.size() && i < 36; i++)
            text += "mb|" + call_text(calls[i]) + "|";
        text += "pg||\r\n";
        if (bid) {
            size_t played = 0;
            for (const Card &card : cards) {
                if (!card.suit)
                    break;
                text += std::string("pc|") + k_suits[card.suit] + k_ranks[card.rank - 2] + "|";
                if (++played % 4 == 0)
                    text += "pg||\r\n";
            }
            // Fewer than 13 full tricks means play stopped early, so the count is written out.
            // With 50 cards, 50 / 4 = 12 and the tag is added; with 52 it is left out. A count
            // that could not be read is -1 and adds nothing.
            if (played / 4 < 13 && tricks_taken >= 0)
                text += "mc|" + std::to_string(tricks_taken) + "|pg||\r\n";
        }
        out.boards++;
        if (too_long(text, out))
            return out;
    }
    if (out.boards == 0)
        return refused("the file holds no board");
    out.text = text;
    return out;
}

// Besides the movie text this fills the match globals for each board (numbers, names, results,
// scores) at index out.boards. The header is made after the loop from those globals and put in
// front of the text, since the number of boards and the scoring are not known earlier.
GameLogRead rec_log_read(const unsigned char *bytes, size_t size)
{
    GameLogRead out;
    Log log;
    if (!split(bytes, size, log, out.fault))
        return out;
    g_tbl_closed_room = 0;
    g_deal_first_board = 1;
    g_deal_last_board = 0;
    std::string text = "mn|OKBridge session|\r\n";
    log.skip(1);
    int matchpoints = -1;   // decided by the first board's line
    for (;;) {
        while (log.more() && empty_line(log.line()))
            log.at++;
        if (!log.more())
            break;
        // Tested before anything is stored, so index stays below REC_LOG_BOARDS. left_over is set
        // to 1 as a sign that more follows; the rest is not counted.
        if (out.boards >= REC_LOG_BOARDS) {
            out.left_over = 1;
            break;
        }
        const size_t first = log.at;
        if (matchpoints < 0) {
            matchpoints = 0;
            const std::string &line = log.line();
            // Whichever of 'i' and 'm' comes first in the first six characters decides, in either
            // case. The stop at 'i' is needed because "IMP" holds an 'm' too. With neither letter
            // the scoring stays IMPs.
            for (size_t i = 0; i < 6 && i < line.size(); i++) {
                const char c = (char)(line[i] | 32);
                if (c == 'i')
                    break;
                if (c == 'm') {
                    matchpoints = 1;
                    break;
                }
            }
        }
        if (first + 1 >= log.lines.size())
            return refused(at_line(log.lines.size(), "the file ends inside a board"));
        // The board number shares its line with North's spades at column 14, so the limit keeps a
        // missing number from being read out of the cards.
        const long board = number(token(log.lines[first + 1], 6, 14), 999999);
        if (board <= 0)
            return refused(at_line(first + 2, "no board number at column 7"));
        int dealer;
        const char *vul;
        dealer_of(board, &dealer, &vul);
        ImportedDealBuilder read;
        std::string fault;
        if (!read_hands(log, first, HandPlaces{1, 4, 7, 14, 2, 26}, board, read, fault))
            return refused(fault);
        log.at = first + 11;
        // The rotation: the log shows the user's seat as South.
        int k = 4;
        if (log.more()) {
            log.at++;
            if (log.more()) {
                const char c = log.line().empty() ? 0 : log.line()[0];
                k = c == 'E' ? 2 : c == 'N' ? 1 : c == 'S' ? 3 : 4;
                log.at++;
            }
        }
        // Turns a seat as the log shows it into the real seat by adding k round the table. With k
        // = 4 nothing moves; with k = 1 the hand shown as South (1) goes to West (2) and East (4)
        // to South (1).
        auto turn = [k](int seat) { return (seat + k - 1) % 4 + 1; };
        ImportedDeal deal;
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                deal.owner[suit][rank] = turn(read.deal.owner[suit][rank]);

        const int index = out.boards;
        // Names nine columns apart, the first for seat k + 2.
        std::string names[5];
        // Filled again for each board from the stored names, which the loop below updates, so a
        // blank name field keeps the name set by an earlier board.
        for (int seat = 1; seat <= 4; seat++)
            names[seat] = lin_player_name(0, seat);
        if (log.more()) {
            const std::string &line = log.line();
            for (int n = 0; n < 4; n++) {
                const size_t col = 9 * (size_t)n;
                if (col >= line.size())
                    break;
                const std::string name = token(line, col, col + 9);
                // This is turn(n + 2): the fields run West, North, East, South as the log shows
                // them. With k = 4 they are seats 2, 3, 4 and 1.
                const int seat = (k + 2 + n - 1) % 4 + 1;
                if (name.empty())
                    continue;
                names[seat] = name_field(name, 49);
                lin_set_player_name(0, seat, names[seat].c_str());
            }
            log.at++;
        }
        for (int seat = 1; seat <= 4; seat++)
            util_copy_text(g_deal_board_players[0][index][seat], LIN_BOARD_PLAYER_SIZE, names[seat].c_str());
        log.skip(1);

        // The auction: cells at 0, 9, 18 and 27 from the dealer's column.
        int start = ((dealer - k) % 4 + 4) % 4;   // the dealer as the log shows it, 0 for 4
        start = start == 0 ? 4 : start;
        // The columns run from West, so shown West (2) is column 1 and South (1) wraps to column
        // 4. Dealer 3 with k = 4 starts at column 2, which is character 9.
        int column = start - 1 < 1 ? 4 : start - 1;
        std::vector<int> calls, seats;
        int rows = 0, seat = dealer;
        bool ended = false;
        for (int row = 0; row < 10 && !ended && log.more(); row++) {
            const std::string &line = log.line();
            const size_t line_no = log.number();
            log.at++;
            for (int cell = row == 0 ? column : 1; cell <= 4; cell++) {
                const size_t col = 9 * (size_t)(cell - 1);
                // A call must begin in the very first character of its cell; a blank there makes
                // the cell empty even if text follows it.
                const bool empty = col >= line.size() || blank(line[col]);
                const std::string tok = empty ? std::string() : token(line, col, col + 9);
                const int code = call_code(tok);
                if (code < 0)
                    return refused(at_line(line_no, shown(tok) + " is not a call"));
                if (code == 0 && !calls.empty()) {
                    ended = true;
                    break;
                }
                if (code) {
                    calls.push_back(code);
                    seats.push_back(seat);
                    rows = row + 1;
                }
                // Moves on for a leading empty cell too, so seat stays in step with the columns.
                seat = seat % 4 + 1;
            }
        }
        // The last bid sets the contract, and each new bid clears the doubling, as an earlier
        // double no longer counts. Level 0 after the loop means the board was passed out.
        int level = 0, strain = 0, bidder = 0, doubling = 0;
        for (size_t i = 0; i < calls.size(); i++) {
            if (calls[i] >= 10) {
                level = calls[i] / 10;
                strain = calls[i] % 10;
                bidder = seats[i];
                doubling = 0;
            } else if (calls[i] == 2) {
                doubling = 2;
            } else if (calls[i] == 3) {
                doubling = 4;
            }
        }
        int declarer = 0;
        // The declarer is whoever of the last bidder's side first named the final strain: if North
        // opens 1H and South ends the bidding with 4H, North declares.
        for (size_t i = 0; i < calls.size() && level; i++)
            if (calls[i] >= 10 && calls[i] % 10 == strain &&
                (seats[i] == bidder || seats[i] == res_partner_seat(bidder))) {
                declarer = seats[i];
                break;
            }
        g_deal_board_numbers[index] = (int)board;
        long taken = -1;
        if (!level) {
            g_deal_result_tricks_needed[0][index] = 0;
            g_deal_result_tricks[0][index] = 0;
        } else {
            g_deal_result_declarer[0][index] = declarer;
            g_deal_result_tricks_needed[0][index] = level + 6;
            g_deal_result_strain[0][index] = strain;
            g_deal_result_doubled[0][index] = doubling;
            while (log.more() && (log.line().empty() || log.line()[0] != 'O'))
                log.at++;
            if (log.more()) {
                const std::string &line = log.line();
                const long n = number(token(line, 33), 13);
                if (n < 0)
                    return refused(at_line(log.number(), "no trick count at column 34"));
                // With 'M' the number counts tricks above six, so 5 gives 11. Otherwise it is the
                // shortfall: a level 4 contract with 2 gives 10 - 2 = 8. Sums outside 0 to 13,
                // such as level 1 with 8, are refused below.
                taken = line.size() > 28 && line[28] == 'M' ? n + 6 : level + 6 - n;
                if (taken < 0 || taken > 13)
                    return refused(at_line(log.number(), "the result gives " + std::to_string(taken) + " tricks"));
                g_deal_result_tricks[0][index] = (int)taken;
                log.at++;
            }
        }
        // The score line: a label at column 7, the score at column 27.
        std::string label, score;
        if (log.more()) {
            label = tag_field(token(log.line(), 7, 27), 20);
            score = tag_field(token(log.line(), 27), LIN_BOARD_SCORE_SIZE - 1);
            log.at++;
        }
        // k = 4 or 2 puts the shown South at South or North, side 0; k = 1 or 3 puts it at West or
        // East, side 1. The log's score belongs to that side.
        const int side = k % 2;
        util_copy_text(g_deal_board_scores[side][index], LIN_BOARD_SCORE_SIZE, score.c_str());
        char other[LIN_BOARD_SCORE_SIZE] = "";
        // At IMPs the other side gets the score negated: "3.5" is stored as "-3.50". At
        // matchpoints its text stays empty.
        if (matchpoints != 1) {
            const double value = score.empty() ? 0.0 : -atof(score.c_str());
            // The negation of zero is minus zero, which would print as "-0.00"; the test turns it
            // into plain zero.
            snprintf(other, sizeof other, "%2.2f", value == 0.0 ? 0.0 : value);
        }
        util_copy_text(g_deal_board_scores[1 - side][index], LIN_BOARD_SCORE_SIZE, other);
        log.skip(2);
        std::vector<Card> cards;
        if (level) {
            for (int trick = 0; trick < 13 && log.more() && !empty_line(log.line()); trick++) {
                const std::string &line = log.line();
                log.at++;
                int previous = 0;
                for (size_t col = 11; col <= 23; col += 4) {
                    Card card;
                    const char s = col < line.size() ? line[col] : ' ';
                    const char r = col + 1 < line.size() ? line[col + 1] : ' ';
                    if (blank(s)) {
                        // A blank suit before a rank repeats the suit of the card before it on the
                        // same line; blank in both places means no card. previous starts at 0 on
                        // every line, so a trick's first card needs its own suit letter.
                        card.suit = blank(r) ? 0 : previous;
                    } else {
                        card.suit = suit_of(s);
                    }
                    card.rank = card.suit ? (rank_of(r) ? rank_of(r) : 10) : 0;
                    previous = card.suit;
                    cards.push_back(card);
                }
            }
            if (log.more() && empty_line(log.line()))
                log.at++;
        }

        // The "qx|" tag numbers boards by their place in the log, while the "ah|" caption shows
        // the log's own board number.
        const int position = index + 1;
        text += "qx|o" + std::to_string(position) + "|rh||ah|Board " + std::to_string(board) + "|";
        text += deal_text(deal, dealer, vul);
        text += "pn|" + names[1] + "," + names[2] + "," + names[3] + "," + names[4] + "|\r\n";
        text += "sa|" + std::to_string(rows) + "|";
        for (size_t i = 0; i < calls.size() && i < 40; i++)
            text += "mb|" + call_text(calls[i]) + "|";
        if (level) {
            text += "pg||\r\n";
            size_t played = 0;
            for (const Card &card : cards) {
                if (!card.suit)
                    break;
                text += std::string("pc|") + k_suits[card.suit] + k_ranks[card.rank - 2] + "|";
                // After the last card the page tag is left out, because the "em|" score line that
                // follows brings its own "pg||".
                if (++played % 4 == 0)
                    text += played == 52 ? "\r\n" : "pg||\r\n";
            }
            if (played / 4 < 13 && taken >= 0)
                text += "mc|" + std::to_string(taken) + "|";
        }
        text += "em|Score " + label + " " + (matchpoints == 1 ? "MPs" : "IMPs") + " " + score + "|pg||\r\n";
        out.boards++;
        // Grows with each board so that the range from g_deal_first_board covers what has been
        // read when the header is made.
        g_deal_last_board = out.boards;
        if (too_long(text, out))
            return out;
    }
    if (out.boards == 0)
        return refused("the file holds no board");
    // The header: a pairs event of the boards read, from the match writer.
    const int saved_importing = g_deal_pbn_importing;
    g_deal_pairs_scoring = 1;
    util_copy_text(g_lin_event_name, sizeof g_lin_event_name, "OKBridge session");
    util_copy_text(g_lin_segment_name, sizeof g_lin_segment_name, matchpoints == 1 ? "Matchpoints" : "IMPs");
    g_deal_pbn_importing = 1;
    // The names and both flags must be set before this call, as the match writer takes no
    // arguments and works from the globals. Afterwards the importing flag gets its old value back,
    // while pairs scoring is simply set to 0.
    out.text = lin_match_file_text() + text;
    g_deal_pbn_importing = saved_importing;
    g_deal_pairs_scoring = 0;
    // Checked again because the header adds to a text that had passed on its own.
    if (too_long(out.text, out))
        return out;
    return out;
}
