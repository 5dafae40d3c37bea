// The broadcast operator's window-free texts (see vugraph_files.h).
#include "movie/vugraph_files.h"

#include <cstring>

namespace {

// Builds and reads the texts a broadcast operator exchanges, and edits .lin text in memory.
// vugraph_parse_reply turns a server reply into a table of card owners, and only VUGRAPH_REPLY_OK
// means all four hands are complete. vugraph_deal_text writes that table as a deal string, the
// form vugraph_replace_deals can put over an old deal. Seats are numbered as in this tag table, 0
// South to 3 East. Nothing is kept between calls.
const char *const kSeatTags[4] = {"<South>", "<West>", "<North>", "<East>"};

// The first place of needle in the length bytes of text, or -1.
long find_in(const char *text, size_t length, const char *needle, size_t from = 0)
{
    const size_t n = strlen(needle);
    // The bound is tested before each memcmp, so the text needs no closing NUL.
    for (size_t i = from; n <= length && i + n <= length; i++)
        if (memcmp(text + i, needle, n) == 0)
            return (long)i;
    return -1;
}

int lower(int c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Only the text is lowered, so word must be given in lower case. It also matches inside longer
// words.
bool contains_word(const char *text, const char *word)
{
    const size_t n = strlen(word);
    for (const char *p = text; *p; p++) {
        size_t i = 0;
        while (i < n && p[i] && lower((unsigned char)p[i]) == word[i])
            i++;
        if (i == n)
            return true;
    }
    return false;
}

// Copies the text from 'from' up to the next '<' (or the end), cut to size
// bytes with its NUL.
void copy_to_tag(const char *text, size_t length, size_t from, char *out, size_t size)
{
    // size must be at least 1, since the NUL is written even when nothing is copied.
    size_t n = 0;
    for (size_t i = from; i < length && text[i] != '<' && n + 1 < size; i++)
        out[n++] = text[i];
    out[n] = '\0';
}

// Gives 0 for the two up to 12 for the ace. In "10" the '1' gives -1 and is skipped by the hand
// parser, while the '0' gives 8, so the pair counts as one card.
int rank_index(int c)
{
    if (c >= '2' && c <= '9')
        return c - '2';
    switch (c) {
    case '0': // the zero of "10"
    case 'T': case 't': return 8;
    case 'J': case 'j': return 9;
    case 'Q': case 'q': return 10;
    case 'K': case 'k': return 11;
    case 'A': case 'a': return 12;
    default: return -1;
    }
}

bool address_char(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

void percent_encode(std::string &out, const char *text, bool keep_slash)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const unsigned char *p = (const unsigned char *)text; *p; p++) {
        if (address_char(*p) || (keep_slash && *p == '/')) {
            out += (char)*p;
        } else {
            // High half first: a space, byte 32, becomes %20. The unsigned pointer keeps bytes
            // above 127 from giving a negative index.
            out += '%';
            out += hex[*p >> 4];
            out += hex[*p & 15];
        }
    }
}

} // namespace

std::string vugraph_status_bytes(const VugraphStatus &status)
{
    std::string out;
    // The segment is sent plus one, so the first byte is never NUL: 0 goes out as 1, and 252, the
    // last accepted, as 253. Other segments give an empty string.
    if (status.segment < 0 || status.segment + 1 > 253)
        return out;
    out += (char)(status.segment + 1);
    out += status.room == 'O' || status.room == 'C' ? status.room : 'B';
    out += status.closed_shown ? 'C' : 'O';
    out += std::to_string(status.board);
    for (int room = 0; room < 2; room++)
        for (int seat = 0; seat < 4; seat++) {
            const char *name = status.names[room][seat] ? status.names[room][seat] : "";
            out += '|';
            // A name keeps to its 19 characters and cannot add a field.
            for (size_t i = 0; i < VUGRAPH_NAME_SIZE - 1 && name[i]; i++)
                out += name[i] == '|' || (unsigned char)name[i] < 32 ? ' ' : name[i];
        }
    // This ninth bar opens the movie text, which is copied unfiltered and may hold bars itself, so
    // a reader cannot simply split on every bar.
    out += '|';
    if (status.movie_text)
        out.append(status.movie_text, strnlen(status.movie_text, status.movie_max));
    out += '\1';
    return out;
}

// Looks at the first two bytes only. The number handed back is still the segment plus one, and
// both outputs stay untouched when 0 is returned.
int vugraph_status_read(const char *bytes, size_t length, int *segment_byte, char *room)
{
    if (!bytes || length < 2)
        return 0;
    const int segment = (unsigned char)bytes[0];
    const char r = bytes[1];
    if (segment < 1 || segment > 253 || (r != 'O' && r != 'C' && r != 'B'))
        return 0;
    *segment_byte = segment;
    *room = r;
    return 1;
}

std::string vugraph_hand_request(const char *host, const char *page, int closed_room,
                                 const char *password, int board)
{
    if (!host || !page || !password || !host[0] || !page[0] || board < 1 || board > 999 ||
        strnlen(host, VUGRAPH_HOST_SIZE) >= VUGRAPH_HOST_SIZE ||
        strnlen(page, VUGRAPH_PAGE_SIZE) >= VUGRAPH_PAGE_SIZE ||
        strnlen(password, VUGRAPH_PASSWORD_SIZE) >= VUGRAPH_PASSWORD_SIZE)
        return std::string();
    // The host goes into the address unencoded, so a character such as '/' or '?', which would end
    // the host part early, is refused. The colon allows a port, the brackets an IPv6 address.
    for (const unsigned char *p = (const unsigned char *)host; *p; p++)
        if (!address_char(*p) && *p != ':' && *p != '[' && *p != ']')
            return std::string();
    std::string url = "http://";
    url += host;
    url += '/';
    // The slash is already written, so a leading one in page is dropped. Inner slashes stay, but a
    // '?' becomes %3F and cannot start the query early.
    percent_encode(url, page[0] == '/' ? page + 1 : page, true);
    url += "?type=5&room=";
    url += closed_room ? "closed" : "open";
    url += "&password=";
    percent_encode(url, password, false);
    url += "&board=" + std::to_string(board);
    return url;
}

void vugraph_clear_hand(VugraphHand &hand)
{
    // Owner entries must start negative, because 0 already means South.
    memset(hand.owner, -1, sizeof hand.owner);
    memset(hand.count, 0, sizeof hand.count);
    hand.duplicate = 0;
}

// Adds to what the record already holds, so vugraph_clear_hand has to run once before the first
// suit.
void deal_parse_server_hand(VugraphHand &hand, int seat, int suit, const char *text,
                            size_t length)
{
    if (seat < 0 || seat > 3 || suit < 0 || suit > 3 || !text)
        return;
    for (size_t i = 0; i < length; i++) {
        const int rank = rank_index((unsigned char)text[i]);
        if (rank < 0)
            continue;
        if (hand.owner[suit][rank] >= 0) {
            // Named twice (in this hand or another): the seat does not get
            // it again, so the count check refuses the deal.
            hand.duplicate = 1;
            continue;
        }
        hand.owner[suit][rank] = (signed char)seat;
        hand.count[seat]++;
    }
}

// The names are read before the deal, so they are returned even when the deal is absent or
// refused.
VugraphReply vugraph_parse_reply(const char *reply, size_t length)
{
    VugraphReply r;
    vugraph_clear_hand(r.hand);
    if (!reply || length > VUGRAPH_REPLY_MAX)
        return r;
    // An error tag wins over any names or deal in the same reply.
    const long error = find_in(reply, length, "<Error>");
    if (error >= 0) {
        copy_to_tag(reply, length, (size_t)error + 7, r.error, sizeof r.error);
        for (char *p = r.error; *p; p++)
            if ((unsigned char)*p < 32)
                *p = ' ';
        r.kind = contains_word(r.error, "password") ? VUGRAPH_REPLY_WRONG_PASSWORD
                                                    : VUGRAPH_REPLY_SERVER_ERROR;
        return r;
    }
    for (int seat = 0; seat < 4; seat++) {
        const long at = find_in(reply, length, kSeatTags[seat]);
        if (at < 0)
            continue;
        char *name = r.names[seat];
        copy_to_tag(reply, length, (size_t)at + strlen(kSeatTags[seat]), name, VUGRAPH_NAME_SIZE);
        for (char *p = name; *p; p++)
            if ((unsigned char)*p < 32 || *p == '|' || *p == ',')
                *p = ' ';
        // Blanks alone name nobody.
        if (strspn(name, " ") == strlen(name))
            name[0] = '\0';
    }
    const long deal = find_in(reply, length, "<Deal>");
    if (deal < 0)
        return r;
    size_t i = (size_t)deal + 6;
    // Any letter other than W, N or E, S included, makes South the first hand.
    int first = 0;
    if (i < length) {
        switch (reply[i]) {
        case 'W': case 'w': first = 1; break;
        case 'N': case 'n': first = 2; break;
        case 'E': case 'e': first = 3; break;
        default: break;
        }
    }
    i += 2; // the seat letter and the character after it
    for (int h = 0; h < 4; h++) {
        const int seat = (first + h) % 4;
        for (int suit = 0; suit < 4; suit++) {
            size_t start = i, n = 0;
            // For "AK.QJ..T" n becomes 2, 2, 0 and 1, so a void is just an empty run. A '<' is not
            // stepped over, which leaves later suits empty and makes a cut deal fail the 13-card
            // check.
            while (i < length && reply[i] != '.' && reply[i] != ' ' && reply[i] != '<') {
                i++;
                n++;
            }
            // A suit holds at most 19 characters; a longer one is no suit.
            if (n > 19 || start > length)
                return r;
            deal_parse_server_hand(r.hand, seat, suit, reply + start, n);
            if (i < length && reply[i] != '<')
                i++; // the separator
        }
        if (r.hand.count[seat] != 13)
            return r;
    }
    // Still needed after the counts: 14 named cards with one repeated also count as 13.
    if (r.hand.duplicate)
        return r;
    r.kind = VUGRAPH_REPLY_OK;
    return r;
}

std::string vugraph_deal_text(const VugraphHand &hand, int board)
{
    // Dealer digits of a deal record: 1 South, 2 West, 3 North, 4 East.
    static const char dealer[4] = {'2', '3', '4', '1'}; // board % 4: 0 West, 1 North, 2 East, 3 South
    static const char suits[4] = {'S', 'H', 'D', 'C'};
    static const char ranks[] = "23456789TJQKA";
    // Board 1 gives '3', North, and board 4 gives '2', West. Adding 4 keeps the index from going
    // negative for a negative board.
    std::string out(1, dealer[((board % 4) + 4) % 4]);
    for (int seat = 0; seat < 4; seat++) {
        if (seat)
            out += ',';
        for (int suit = 0; suit < 4; suit++) {
            out += suits[suit];
            // Ranks run from the ace down, and a void leaves its suit letter standing alone.
            for (int rank = 12; rank >= 0; rank--)
                if (hand.owner[suit][rank] == seat)
                    out += ranks[rank];
        }
    }
    return out;
}

int vugraph_replace_deals(char *text, size_t size, int open_pos, int closed_pos,
                          const std::string &deal)
{
    if (!text || size == 0)
        return 0;
    // Edits are made on a copy, so every return of 0 leaves the caller's text as it was.
    std::string s(text, strnlen(text, size));
    int places[2] = {closed_pos, open_pos};
    // The later place is replaced first, since a deal of another length shifts all that follows
    // it. With places 10 and 50, replacing at 10 first would make 50 wrong.
    if (places[0] < places[1])
        std::swap(places[0], places[1]);
    for (int k = 0; k < 2; k++) {
        if (k == 1 && places[1] == places[0])
            break; // one place for both rooms
        const int pos = places[k];
        if (pos < 0 || (size_t)pos >= s.size())
            return 0;
        const size_t end = s.find('|', (size_t)pos);
        if (end == std::string::npos)
            return 0;
        s.replace((size_t)pos, end - (size_t)pos, deal);
    }
    if (s.size() + 1 > size)
        return 0;
    memcpy(text, s.c_str(), s.size() + 1);
    return 1;
}

void vugraph_clean_field(char *text)
{
    for (char *p = text; p && *p; p++)
        if (*p == ',' || *p == '|' || (unsigned char)*p < 32)
            *p = ' ';
}

// The header must bring its own tag and bars. With "vg|new|", the text "aa|1|vg|old|pn|x|" becomes
// "aa|1|vg|new|pn|x|".
int vugraph_replace_header(const char *text, size_t length, const std::string &header,
                           size_t max, std::string &out)
{
    out.clear();
    if (!text)
        return 0;
    length = strnlen(text, length);
    // The whole three-character tag must lie within this limit to be found.
    const size_t limit = length < VUGRAPH_HEADER_SEARCH ? length : VUGRAPH_HEADER_SEARCH;
    long at = -1;
    for (size_t i = 0; i + 3 <= limit; i++)
        if (lower((unsigned char)text[i]) == 'v' && lower((unsigned char)text[i + 1]) == 'g' &&
            text[i + 2] == '|') {
            at = (long)i;
            break;
        }
    if (at < 0)
        return 0;
    out.assign(text, (size_t)at);
    out += header;
    size_t rest = (size_t)at + 3;
    while (rest < length && text[rest] != '|')
        rest++;
    // When no bar closes the old value, everything after the tag is dropped.
    if (rest < length)
        out.append(text + rest + 1, length - rest - 1);
    // A result over max is cut at the end and still returns 1.
    if (out.size() > max)
        out.resize(max);
    return 1;
}
