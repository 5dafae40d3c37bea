// Deal constraints and the constrained dealer, window-free.
#include "bidding/setup_constraints_rules.h"

#include <cstdlib>
#include <cstring>

// Holds the constraint lines by seat, converts them to and from text, and deals random hands until
// the dealt seats fit theirs. Text from a list file or a saved file is parsed into the shared
// lines and counts. The dealer reads neither of these itself: its caller passes lines, counts,
// seats and a random source in the request, and the outcome comes back in a result without
// touching the owners passed in. Seats and suits count from 1 and ranks run from 2 to 14, leaving
// the lower array slots unused by the deal.
DealConstraint g_setup_deal_constraints[5][SETUP_CONSTRAINT_LINES];
// The value is the index of the last line in force, so 0 would already mean one line; -1 means
// none.
int g_setup_constraint_count[5] = {-1, -1, -1, -1, -1};
int g_setup_deal_seats[5];

const char SETUP_NO_DEAL_MESSAGE[] = "No matching deal generated in 100,000 attempts.";

namespace {

bool valid_seat(int seat) { return seat >= 1 && seat <= 4; }

// A decimal number as the lines carry it: leading blanks, then digits up to
// the first other character (at most nine characters reach here, so the
// value always fits).
int decimal(const char *text)
{
    while (*text == ' ')
        text++;
    // In a parsed line just a maximum can bring a minus here: for a minimum, '-' is the end
    // character, so "-5" gives an empty minimum, read as 0.
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    int value = 0;
    while (*text >= '0' && *text <= '9')
        value = value * 10 + (*text++ - '0');
    return negative ? -value : value;
}

// One number of a line from text[*pos] up to one of the ends (the end is
// stepped over). False on a control character, the text's end or a tenth
// character.
bool take_number(const char *text, int *pos, const char *ends, int *value)
{
    // Room for nine characters and the terminator; blanks and signs count towards the nine.
    char digits[SETUP_CONSTRAINT_NUMBER_CHARS + 1];
    int n = 0;
    for (;;) {
        const unsigned char c = (unsigned char)text[*pos];
        // Must precede the strchr test, because strchr also finds the terminating zero and would
        // take the text's end for a separator. The position is not advanced, so it stays on that
        // character.
        if (c < ' ')
            return false;
        (*pos)++;
        if (strchr(ends, c)) {
            digits[n] = 0;
            *value = decimal(digits);
            return true;
        }
        if (n == SETUP_CONSTRAINT_NUMBER_CHARS)
            return false;
        digits[n++] = (char)c;
    }
}

// Indexed by rank - 2, so rank 10 gives 'T' and rank 14 gives 'A'. SUITS has a blank at index 0
// because suits count from 1.
const char RANKS[] = "23456789TJQKA";
const char SUITS[] = " SHDC";

} // namespace

void setup_reset_line(DealConstraint &line)
{
    for (int suit = 0; suit < 5; suit++) {
        line.min_length[suit] = 0;
        line.max_length[suit] = 13;
    }
    line.min_points = 0;
    // 37 is the most one hand can hold: four aces, kings and queens make 16 + 12 + 8, and the
    // thirteenth card, a jack, adds 1. A reset line therefore accepts any hand.
    line.max_points = 37;
}

// Returns the index of the last complete line, or -1 when there is none. Lines beyond that index
// are not reset, and a line that breaks off may already have been partly overwritten.
int setup_parse_constraint_lines(const char *text, DealConstraint lines[SETUP_CONSTRAINT_LINES])
{
    if (!text)
        return -1;
    int pos = 0, complete = 0;
    while (complete < SETUP_CONSTRAINT_LINES) {
        // Anything before the next '(' is skipped, but a control character, such as a line break,
        // ends the search.
        while ((unsigned char)text[pos] >= ' ' && text[pos] != '(')
            pos++;
        if ((unsigned char)text[pos] < ' ')
            break;
        pos++;
        DealConstraint &line = lines[complete];
        bool whole = true;
        // From "(4-6,0-13,0-13,0-13,11-15)" the first four pairs become the suit ranges, spades 4
        // to 6 first, and the fifth becomes 11 to 15 points.
        for (int pair = 1; pair <= 5 && whole; pair++) {
            int low = 0, high = 0;
            whole = take_number(text, &pos, "-", &low) &&
                    take_number(text, &pos, pair == 5 ? ",)" : ",", &high);
            if (!whole)
                break;
            if (pair <= 4) {
                line.min_length[pair] = low;
                line.max_length[pair] = high;
            } else {
                line.min_points = low;
                line.max_points = high;
            }
        }
        // A broken line ends the parsing, so good lines after it are not read.
        if (!whole)
            break;
        complete++;
    }
    return complete - 1;
}

void setup_format_constraint_lines(const DealConstraint *lines, int count, char *out, int size)
{
    if (!out || size <= 0)
        return;
    out[0] = 0;
    if (!lines)
        return;
    // The count is a last index and the loop below includes it, so the largest usable value is one
    // less than the number of lines. A count of -1 gives an empty text.
    if (count >= SETUP_CONSTRAINT_LINES)
        count = SETUP_CONSTRAINT_LINES - 1;
    std::string text;
    for (int k = 0; k <= count; k++) {
        const DealConstraint &l = lines[k];
        // Ten ints of at most 11 characters and 11 separators and brackets need 121 characters, so
        // even extreme values fit.
        char one[128];
        snprintf(one, sizeof one, "(%i-%i,%i-%i,%i-%i,%i-%i,%i-%i)", l.min_length[1],
                 l.max_length[1], l.min_length[2], l.max_length[2], l.min_length[3],
                 l.max_length[3], l.min_length[4], l.max_length[4], l.min_points, l.max_points);
        text += one;
    }
    // A text too long for the buffer is cut, possibly inside a line; the parser does not count
    // such an incomplete line.
    const size_t n = text.size() < (size_t)size - 1 ? text.size() : (size_t)size - 1;
    memcpy(out, text.data(), n);
    out[n] = 0;
}

void setup_reset_constraint_line(int seat, int line)
{
    if (valid_seat(seat) && line >= 0 && line < SETUP_CONSTRAINT_LINES)
        setup_reset_line(g_setup_deal_constraints[seat][line]);
}

void setup_parse_seat_constraints(int seat, const char *text)
{
    // An invalid seat changes nothing. A null text sets the count to -1 and leaves the lines as
    // they were.
    if (valid_seat(seat))
        g_setup_constraint_count[seat] =
            setup_parse_constraint_lines(text, g_setup_deal_constraints[seat]);
}

void setup_format_seat_constraints(int seat, char *out, int size)
{
    if (!out || size <= 0)
        return;
    out[0] = 0;
    if (valid_seat(seat))
        setup_format_constraint_lines(g_setup_deal_constraints[seat],
                                      g_setup_constraint_count[seat], out, size);
}

bool setup_read_constraint_entry(FILE *file, int entry, char *out, int size)
{
    if (!out || size <= 0)
        return false;
    out[0] = 0;
    if (!file || entry < 0 || entry >= SETUP_CONSTRAINT_LIST_READS)
        return false;
    char line[SETUP_CONSTRAINT_READ_SIZE];
    // Entry 0 is the first line from the file's current position, so the caller has to pass a
    // freshly opened file. A file with too few lines returns false with out empty.
    for (int read = 0; read <= entry; read++)
        if (!fgets(line, sizeof line, file))
            return false;
    const size_t n = strnlen(line, sizeof line);
    const size_t keep = n < (size_t)size - 1 ? n : (size_t)size - 1;
    // The line break stays in the copy; the parser stops at it.
    memcpy(out, line, keep);
    out[keep] = 0;
    return true;
}

// A choice equal to marker keeps that seat's present lines and count. Another choice is the index
// of an entry in the list file, which is read just in deal mode 2. Seats 2 and 4 are cleared in
// either case.
void setup_load_constraints(int deal_mode, int south_choice, int north_choice, int marker,
                            const char *path)
{
    for (int line = 0; line < SETUP_CONSTRAINT_LINES; line++) {
        if (south_choice != marker)
            setup_reset_constraint_line(1, line);
        if (north_choice != marker)
            setup_reset_constraint_line(3, line);
        setup_reset_constraint_line(2, line);
        setup_reset_constraint_line(4, line);
    }
    g_setup_constraint_count[2] = g_setup_constraint_count[4] = -1;
    const struct {
        int seat, choice;
    } seats[] = {{1, south_choice}, {3, north_choice}};
    for (const auto &s : seats) {
        if (s.choice == marker)
            continue;
        // Set before the file is tried, so a missing file or entry leaves the seat without
        // constraints.
        g_setup_constraint_count[s.seat] = -1;
        if (deal_mode != 2 || !path)
            continue;
        // Opened again for each seat, because finding an entry counts lines from the start of the
        // file.
        FILE *file = fopen(path, "rb");
        if (!file)
            continue;
        char entry[SETUP_CONSTRAINT_READ_SIZE];
        if (setup_read_constraint_entry(file, s.choice, entry, sizeof entry)) {
            // The entry's name (up to the first ',') comes before the lines.
            const char *comma = strchr(entry, ',');
            // For an entry such as "Strong,(0-13," the parser gets the text from the bracket on.
            // Without a comma the whole entry is parsed.
            setup_parse_seat_constraints(s.seat, comma ? comma + 1 : entry);
        }
        fclose(file);
    }
}

// The lines are alternatives: a hand passes when one of them accepts its points and its four suit
// lengths together, with both bounds included. No lines at all accepts any hand.
bool setup_hand_matches(const DealConstraint *lines, int count, const int length[5], int points)
{
    if (count < 0)
        return true;
    if (!lines)
        return false;
    if (count >= SETUP_CONSTRAINT_LINES)
        count = SETUP_CONSTRAINT_LINES - 1;
    for (int k = 0; k <= count; k++) {
        const DealConstraint &l = lines[k];
        bool ok = points >= l.min_points && points <= l.max_points;
        for (int suit = 1; suit <= 4 && ok; suit++)
            ok = length[suit] >= l.min_length[suit] && length[suit] <= l.max_length[suit];
        if (ok)
            return true;
    }
    return false;
}

int setup_seat_points(const int owners[5][15], int seat)
{
    int points = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 11; rank <= 14; rank++)
            if (abs(owners[suit][rank]) == seat)
                points += rank - 10;
    return points;
}

SetupDealResult setup_generate_hands(const SetupDealRequest &request, const int owners[5][15])
{
    SetupDealResult result;
    if (!request.random)
        return result;
    // Seat 3 comes right after seat 1 because the combined-points test needs seat 1's hand to be
    // complete. A misfit there also ends the attempt before seats 2 and 4 are drawn.
    static const int order[] = {1, 3, 2, 4};
    // The cards the dealt seats may draw from; a pack that cannot give
    // every dealt seat 13 cards (the other seats keep too many) would make
    // the draw below loop for ever, so it is refused at once.
    int kept[5][15] = {};
    int free_cards = 0, seats_dealt = 0;
    for (int seat = 1; seat <= 4; seat++)
        seats_dealt += request.deal_seats[seat] ? 1 : 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const int owner = owners[suit][rank];
            const int seat = abs(owner);
            // Cards with no valid owner are free too, besides those of the seats to be dealt;
            // release_all frees the whole pack.
            const bool released =
                request.release_all || seat < 1 || seat > 4 || request.deal_seats[seat];
            kept[suit][rank] = released ? 0 : owner;
            free_cards += released ? 1 : 0;
        }
    // Two dealt seats need 26 free cards, for example. The result returned here has made no
    // attempts.
    if (seats_dealt == 0 || free_cards < 13 * seats_dealt)
        return result;

    int work[5][15];
    int length[5][5];
    while (result.attempts < request.attempts) {
        result.attempts++;
        // A failed attempt leaves its cards in work, so the next one starts again from the kept
        // cards alone.
        memcpy(work, kept, sizeof work);
        memset(length, 0, sizeof length);
        bool fits = true;
        for (int seat : order) {
            if (!request.deal_seats[seat])
                continue;
            // A card already owned is drawn again without raising the tally, so the loop ends with
            // exactly 13 new cards.
            for (int drawn = 0; drawn < 13;) {
                // The random source must not return negative numbers, since a negative remainder
                // could index below suit 1 or rank 2.
                const int suit = request.random() % 4 + 1;
                const int rank = request.random() % 13 + 2;
                if (work[suit][rank])
                    continue;
                work[suit][rank] = seat;
                length[seat][suit]++;
                drawn++;
            }
            const int points = setup_seat_points(work, seat);
            // Without counts a seat is unrestricted, and the null lines pointer is then not looked
            // at.
            const int count = request.counts ? request.counts[seat] : -1;
            if (!setup_hand_matches(request.lines ? request.lines[seat] : nullptr, count,
                                    length[seat], points)) {
                fits = false;
                break;
            }
            // Seat 1's points come from work, so they count whether that hand was just drawn or
            // kept from the present deal.
            if (seat == 3 && setup_seat_points(work, 1) + points < request.min_combined_points) {
                fits = false;
                break;
            }
        }
        if (fits) {
            result.ok = true;
            memcpy(result.owners, work, sizeof work);
            // Suit lengths are tallied for newly drawn cards, so kept seats have zeros here.
            memcpy(result.length, length, sizeof length);
            return result;
        }
    }
    return result;
}

std::string setup_hand_text(const int owners[5][15], int seat)
{
    // A hand of spade ace, spade king and heart seven gives "SAKH7DC": empty suits still show
    // their letter. A seat without cards gives an empty string instead of four bare letters.
    std::string text;
    bool any = false;
    for (int suit = 1; suit <= 4; suit++) {
        text += SUITS[suit];
        for (int rank = 14; rank >= 2; rank--)
            if (abs(owners[suit][rank]) == seat) {
                text += RANKS[rank - 2];
                any = true;
            }
    }
    return any ? text : std::string();
}

std::string setup_deal_hands_text(const int owners[5][15], const int deal_seats[5], bool switched)
{
    static const int positions[] = {1, 2, 3, 4};
    std::string text;
    for (int position : positions) {
        int seat = position;
        if (switched && (position == 1 || position == 3))
            seat = 4 - position;
        if (position != 1)
            text += ',';
        // A seat that was not dealt leaves its place empty but keeps its comma, so there are four
        // fields in any case. With seats 1 and 3 dealt, the text is the first hand, two commas,
        // the other hand, a comma and the closing bar.
        if (deal_seats[seat])
            text += setup_hand_text(owners, seat);
    }
    return text + "|";
}
