// The texts of the hand logs and of the chat log, built without windows
// (deal_hand_log_text.h).
#include "movie/deal_hand_log_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/util_safety.h"

namespace {

// Builds log texts as strings of items, each a two-character tag and an argument closed by '|',
// and touches neither files nor windows. The header, board and match builders pass names and
// results through deal_vg_field, so that stray separators cannot shift a field. Played records go
// through deal_page_record, which walks them with next_item, adds a "pg||" page end after each
// completed group of four cards and can write out deal references from a DealSetText. The chat
// line, date and file name helpers stand apart from that path. The functions share no changing
// state, so calls may come in any order.
const char k_event[] = "Velmora Online";
const char k_crlf[] = "\r\n";

bool is_card_suit(char c)
{
    const char u = (char)toupper((unsigned char)c);
    return u == 'S' || u == 'H' || u == 'D' || u == 'C';
}

// The cards of a "pc" argument: one for each suit letter (a rank after it,
// a '!' before it; a suit letter alone plays that suit's lowest card).
int cards_in(const char *arg, size_t length)
{
    int n = 0;
    for (size_t i = 0; i < length; i++)
        n += is_card_suit(arg[i]);
    return n;
}

// One item of a record: where its tag begins, where its argument begins
// and ends (the closing '|' or the end) and where the next item begins.
struct Item {
    // These are offsets into the scanned text, not pointers. When no further item exists, tag
    // equals the text length, and callers test that to stop.
    size_t start = 0, tag = 0, arg = 0, arg_end = 0, next = 0;
    // Upper case, and filled only when whole is true, so comparisons with "PC" or "MD" must test
    // whole first.
    char name[3] = "";
    bool whole = false; // a tag of two characters followed by '|'
};

// The item from pos on. Bytes before its tag (line ends, blanks) belong to
// it; a candidate without '|' within four characters is passed over.
Item next_item(const char *text, size_t length, size_t pos)
{
    Item item;
    item.start = pos;
    size_t i = pos, candidate = pos;
    int gathered = 0;
    while (i < length) {
        const unsigned char c = (unsigned char)text[i];
        // Line ends and bytes above 127 restart the tag. In "\r\npc|S4|" the candidate moves to 2,
        // giving tag 2, arg 5, arg_end 7 and next 8.
        if (c < 32 || c > 127) {
            i++;
            gathered = 0;
            candidate = i;
            continue;
        }
        if (c == '|') {
            item.tag = candidate;
            // A '|' after any other number of characters still makes an item, so its argument is
            // skipped as a unit and not searched for tags.
            item.whole = gathered == 2;
            if (item.whole) {
                item.name[0] = (char)toupper((unsigned char)text[candidate]);
                item.name[1] = (char)toupper((unsigned char)text[candidate + 1]);
            }
            item.arg = i + 1;
            size_t k = item.arg;
            while (k < length && text[k] != '|' && text[k] != 0)
                k++;
            item.arg_end = k;
            // A zero byte or the end of the text also closes the argument; next then stays on that
            // spot, as there is no '|' to step over.
            item.next = k < length && text[k] == '|' ? k + 1 : k;
            return item;
        }
        // In "abcdefpc|" the scan drops 'e' and 'f' and finds the tag "pc" at offset 6. The jump
        // may pass the end by one, which the loop condition catches.
        if (gathered == 4) { // a fifth character: it and the one after it are passed over
            i += 2;
            gathered = 0;
            candidate = i;
            continue;
        }
        gathered++;
        i++;
    }
    item.tag = item.arg = item.arg_end = item.next = length;
    return item;
}

// Empty fields keep their commas, so positions hold: "a", "" and "b" give "a,,b". An empty list
// gives an empty string.
std::string join(const std::vector<std::string> &fields)
{
    std::string out;
    for (size_t i = 0; i < fields.size(); i++) {
        if (i)
            out += ',';
        out += fields[i];
    }
    return out;
}

// Runs over the whole record beforehand, because deal_page_record must know the total before it
// reaches the first card.
int total_cards(const char *text, size_t length)
{
    int n = 0;
    for (size_t pos = 0; pos < length;) {
        const Item item = next_item(text, length, pos);
        if (item.tag >= length)
            break;
        if (item.whole && strcmp(item.name, "PC") == 0)
            n += cards_in(text + item.arg, item.arg_end - item.arg);
        // The second choice guarantees progress, so the loop cannot stand still on one position.
        pos = item.next > pos ? item.next : pos + 1;
    }
    return n;
}

} // namespace

// Ten tricks needed, strain 2, declarer 1, doubling 1 and nine tricks taken give "4HSx-1"; with
// exactly ten taken it ends in "=".
std::string deal_result_text(const DealBoardResult &r)
{
    // An unknown result stays an empty field, distinct from the "P" of a passed-out board.
    if (!r.known)
        return "";
    if (r.tricks_needed < 7)
        return "P";
    // Strain and declarer index these strings directly, so the two lines below turn values out of
    // range into 0: 'N' for the strain, a blank for the declarer.
    static const char strains[] = "NSHDCN";
    static const char seats[] = " SWNE";
    const int strain = r.strain >= 0 && r.strain <= 5 ? r.strain : 0;
    const int declarer = r.declarer >= 0 && r.declarer <= 4 ? r.declarer : 0;
    char text[32];
    snprintf(text, sizeof text, "%i%c%c%s", r.tricks_needed - 6, strains[strain], seats[declarer],
             r.doubling >= 3 ? "xx" : r.doubling >= 1 ? "x" : "");
    std::string out = text;
    // Negative tricks mean that no play result exists, and the contract is written alone.
    if (r.tricks >= 0) {
        if (r.tricks == r.tricks_needed)
            out += "=";
        else {
            // "%+i" writes the sign for overtricks too, so 11 taken of 10 needed gives "+1".
            snprintf(text, sizeof text, "%+i", r.tricks - r.tricks_needed);
            out += text;
        }
    }
    return out;
}

// Kind 7 gives a percentage cut to a whole number, 54.9 becoming "54%"; kind 8 gives one decimal,
// or "--" for exactly zero. Negative values and other kinds give an empty text.
std::string deal_field_score_text(int table_kind, float value)
{
    char text[32] = "";
    if (table_kind == 7) {
        if (value >= 0)
            snprintf(text, sizeof text, "%i%%", (int)value);
    } else if (table_kind == 8) {
        if (value == 0)
            snprintf(text, sizeof text, "--");
        else if (value > 0)
            snprintf(text, sizeof text, "%2.1f", (double)value);
    }
    // Cuts the text to the room a score has in the log, including its closing zero.
    text[DEAL_LOG_SCORE_TEXT - 1] = 0;
    return text;
}

// The order of the tests decides: kind 100 wins over a money room, and a money room over the empty
// name for kind 5 with a deal source of 1000 or more.
std::string deal_hand_log_segment(const DealHeaderFacts &f)
{
    if (f.table_kind == 100)
        return "Partnership Bidding";
    if (f.money_room)
        return f.money_text;
    if (f.table_kind == 5 && f.deal_source >= 1000)
        return "";
    return f.kind_name;
}

std::string deal_hand_log_header(const std::string &segment, int table_kind, const DealLoggedBoard *boards,
                                 int count)
{
    // A null list is treated as no boards, and the count is held to DEAL_LOG_BOARDS, so the loops
    // below stay inside the caller's array.
    if (!boards || count < 0)
        count = 0;
    if (count > DEAL_LOG_BOARDS)
        count = DEAL_LOG_BOARDS;
    char line[200];
    // The segment is cleaned first and then cut to 60 characters, so that the line fits the buffer
    // with its closing '|' and line end.
    snprintf(line, sizeof line, "vg|%s,%s,P,1,%i,,,,|\r\n", k_event, deal_vg_field(segment).substr(0, 60).c_str(),
             count);
    std::string out = line;
    out += "rs|";
    for (int b = 0; b < count; b++) {
        out += deal_result_text(boards[b].result) + ",";
        // Each board takes two result fields and the second stays empty. "3NN=" followed by "P"
        // gives "rs|3NN=,,P,|".
        if (b + 1 < count)
            out += ",";
    }
    out += "|\r\npw|";
    std::vector<std::string> names;
    for (int b = 0; b < count; b++)
        for (int s = 0; s < 4; s++)
            names.push_back(b > 0 && boards[b].names[s] == boards[b - 1].names[s] ? std::string()
                                                                                   : deal_vg_field(boards[b].names[s]));
    out += join(names) + "|\r\n";
    if (table_kind == 7 || table_kind == 8) {
        std::vector<std::string> scores;
        // Two scores for each board, in the same board order as the results and numbers, since
        // position alone links them.
        for (int b = 0; b < count; b++) {
            scores.push_back(boards[b].score_ns);
            scores.push_back(boards[b].score_ew);
        }
        out += "mp|" + join(scores) + "|\r\n";
    }
    std::vector<std::string> numbers;
    for (int b = 0; b < count; b++)
        numbers.push_back(std::to_string(boards[b].board_number));
    out += "bn|" + join(numbers) + "|\r\n";
    out += "pg||\r\n";
    return out;
}

// Looks up one deal in the set's text. A negative offset, or one beyond the text, means no deal;
// offset 0 is valid. The deal pointer may be null when only the answer matters.
bool deal_set_board_deal(const DealSetText &set, int room, int index, std::string *deal)
{
    if (!set.text || !set.offsets || room < 0 || room > 1 || index < 0 || index >= 64)
        return false;
    const int start = set.offsets[room][index];
    if (start < 0 || (size_t)start >= set.length)
        return false;
    size_t end = (size_t)start;
    // The deal ends before its '|' or zero byte, and the length limit holds even when neither
    // follows.
    while (end < set.length && set.text[end] != '|' && set.text[end] != 0)
        end++;
    if (deal)
        deal->assign(set.text + start, end - (size_t)start);
    return true;
}

std::string deal_page_record(const char *text, size_t length, int min_cards_for_start, const DealSetText *set)
{
    std::string out;
    if (!text)
        return out;
    // Cuts the length at the first zero byte, so a fixed-size buffer can be passed with its full
    // size.
    length = strnlen(text, length);
    const int cards = total_cards(text, length);
    bool started = false;
    int played = 0;
    for (size_t pos = 0; pos < length;) {
        const Item item = next_item(text, length, pos);
        if (item.tag >= length) {
            // What is left holds no further item and is copied unchanged, so trailing text is not
            // lost.
            out.append(text + pos, length - pos);
            break;
        }
        const bool card_item = item.whole && strcmp(item.name, "PC") == 0;
        // One "pg||" goes before the first card item, parting the auction from the play, but only
        // when the whole record has enough cards.
        if (card_item && !started && cards >= min_cards_for_start && cards > 0) {
            // Line ends before the tag are copied first and pos moves to the tag, so the break
            // stands directly before it and those bytes are not copied twice below.
            out.append(text + pos, item.tag - pos);
            out += "pg||";
            pos = item.tag;
        }
        if (card_item)
            started = true;
        const size_t arg_len = item.arg_end - item.arg;
        std::string deal;
        // The length test demands at least one digit and limits their number before n is built up.
        if (set && item.whole && strcmp(item.name, "MD") == 0 && arg_len >= 2 && arg_len <= 1 + DEAL_LOG_REFERENCE_MAX &&
            (text[item.arg] == '*' || text[item.arg] == '^')) {
            int n = 0;
            bool digits = true;
            for (size_t k = item.arg + 1; k < item.arg_end; k++) {
                if (!isdigit((unsigned char)text[k]))
                    digits = false;
                else
                    n = n * 10 + (text[k] - '0');
            }
            // References count from 1 and the lookup from 0: "*3" reads room 0, index 2, and "^12"
            // reads room 1, index 11. "*0" gives index -1, fails the lookup and is copied as it
            // stands.
            if (digits && deal_set_board_deal(*set, text[item.arg] == '^' ? 1 : 0, n - 1, &deal)) {
                out.append(text + pos, item.arg - pos);
                out += deal;
                out.append(text + item.arg_end, item.next - item.arg_end);
                pos = item.next;
                continue;
            }
        }
        out.append(text + pos, item.next - pos);
        if (card_item) {
            const int here = cards_in(text + item.arg, arg_len);
            // Compares completed groups of four before and after the item. With 3 played and 2
            // more, 5/4 exceeds 3/4 and a break follows. An item completing several groups gets a
            // single break.
            if (here > 0 && (played + here) / 4 > played / 4)
                out += "pg||";
            played += here;
        }
        pos = item.next > pos ? item.next : pos + 1;
    }
    return out;
}

std::string deal_board_section(int slot, const std::string names[4], const char *record, size_t length,
                               const DealSetText &set)
{
    char head[120];
    // Slots count from 0 and section names from 1, so slot 0 is written as "o1".
    snprintf(head, sizeof head, "qx|o%i|pn|", slot + 1);
    std::string out = head;
    for (int s = 0; s < 4; s++) {
        if (s)
            out += ',';
        out += deal_vg_field(names[s]);
    }
    out += '|';
    // The set is passed so that the section holds the deal itself and can be read without the
    // set's text. The break before the play needs at least two cards here.
    out += deal_page_record(record, length, 2, &set);
    out += "pg||";
    return out;
}

std::string deal_tourney_log(const std::string &tourney_name, int team, int board_a_match,
                             const std::string &team1, const std::string &team2,
                             const std::vector<DealTourneyBoard> &boards)
{
    std::string out;
    if (boards.empty())
        return out;
    // The header's last board is the key of the final entry, so the caller must pass the boards in
    // ascending order.
    const int last = boards.back().key;
    const std::string name = deal_vg_field(tourney_name);
    char line[600];
    if (team)
        snprintf(line, sizeof line, "vg|%.100s,%s,%c,1,%i,%.40s,0,%.40s,0|\r\n", name.c_str(), k_event,
                 board_a_match ? 'B' : 'I', last, deal_vg_field(team1).c_str(), deal_vg_field(team2).c_str());
    else
        snprintf(line, sizeof line, "vg|%.100s,%s,P,1,%i,,,,|\r\n", name.c_str(), k_event, last);
    out = line;
    out += "rs|";
    for (size_t b = 0; b < boards.size(); b++) {
        out += deal_vg_field(boards[b].open_result) + ",";
        // A team match fills both rooms' fields for each board; otherwise the second field stays
        // empty and only its comma is written, between boards.
        if (team)
            out += deal_vg_field(boards[b].closed_result) + ",";
        else if (b + 1 < boards.size())
            out += ",";
    }
    out += "|\r\n";
    if (team) {
        std::vector<std::string> names;
        // The team form lists one line-up for the whole match, taken from the first board: four
        // open-room names, then four closed-room names.
        for (int s = 0; s < 4; s++)
            names.push_back(deal_vg_field(boards[0].open_names[s]));
        for (int s = 0; s < 4; s++)
            names.push_back(deal_vg_field(boards[0].closed_names[s]));
        out += "pn|" + join(names) + "|\r\n";
    } else {
        std::vector<std::string> names, numbers;
        for (const DealTourneyBoard &b : boards) {
            for (int s = 0; s < 4; s++)
                names.push_back(deal_vg_field(b.open_names[s]));
            numbers.push_back(std::to_string(b.key));
        }
        out += "pw|" + join(names) + "|\r\nmp|";
        for (size_t b = 0; b < boards.size(); b++) {
            out += deal_vg_field(boards[b].score_text) + ",";
            if (b + 1 < boards.size())
                out += ",";
        }
        out += "|\r\nbn|" + join(numbers) + "|\r\n";
    }
    out += "pg||\r\n";
    for (const DealTourneyBoard &b : boards) {
        snprintf(line, sizeof line, "qx|o%i|pn|", b.key);
        out += line;
        for (int s = 0; s < 4; s++)
            out += (s ? "," : "") + deal_vg_field(b.open_names[s]);
        // No set is passed, so deal references in these records are copied unchanged.
        out += "|" + deal_page_record(b.open_text.data(), b.open_text.size(), 1, nullptr) + "pg||\r\n";
        if (team) {
            // Four empty fields come before the names, so the closed room's players take fields
            // five to eight.
            snprintf(line, sizeof line, "qx|c%i|pn|,,,,", b.key);
            out += line;
            for (int s = 0; s < 4; s++)
                out += (s ? "," : "") + deal_vg_field(b.closed_names[s]);
            out += "|" + deal_page_record(b.closed_text.data(), b.closed_text.size(), 1, nullptr) + "pg||\r\n";
        }
    }
    return out;
}

std::string deal_match_log(const DealMatchFacts &f, const std::vector<DealMatchBoard> &boards)
{
    // With 'P' or 'B' scoring, names are listed for each board and only room 0 gets sections;
    // otherwise one line-up of eight names serves the whole match.
    const bool one_room = f.scoring == 'P' || f.scoring == 'B';
    char line[600];
    snprintf(line, sizeof line, "vg|%.60s,%.40s,%c,%i,%i,%.40s,%i,%.40s,%i|\r\n", deal_vg_field(f.event).c_str(),
             deal_vg_field(f.segment).c_str(), f.scoring, f.first_board, f.last_board,
             deal_vg_field(f.team1).c_str(), f.carry1, deal_vg_field(f.team2).c_str(), f.carry2);
    std::string out = line;
    out += "rs|";
    for (size_t b = 0; b < boards.size(); b++)
        for (int room = 0; room < 2; room++) {
            const DealMatchBoard &m = boards[b];
            // A missing result still leaves its comma, so later results keep their place. Two
            // boards always make four fields.
            if (m.has_result[room])
                out += m.passed_out[room] ? std::string("P") : deal_vg_field(m.result[room]);
            if (room == 0 || b + 1 < boards.size())
                out += ",";
        }
    out += "|\r\n";
    std::vector<std::string> names;
    if (one_room) {
        for (const DealMatchBoard &m : boards)
            for (int s = 0; s < 4; s++)
                names.push_back(deal_vg_field(m.names[0][s]));
        out += "pw|" + join(names) + "|\r\n";
    } else {
        for (int room = 0; room < 2; room++)
            for (int s = 0; s < 4; s++)
                names.push_back(deal_vg_field(f.seat_names[room][s]));
        out += "pn|" + join(names) + "|";
    }
    out += "pg||\r\n";
    for (size_t b = 0; b < boards.size(); b++)
        for (int room = 0; room < (one_room ? 1 : 2); room++) {
            const DealMatchBoard &m = boards[b];
            if (!m.has_result[room] || m.text[room].empty())
                continue;
            // The number comes from the position in the list: with first board 17, index 2 is
            // board 19. The list must therefore hold an entry for each board, played or not.
            snprintf(line, sizeof line, "qx|%c%i|", room ? 'c' : 'o', f.first_board + (int)b);
            out += line;
            if (!m.deal.empty())
                out += m.deal + "|";
            out += deal_page_record(m.text[room].data(), m.text[room].size(), 1, nullptr) + "pg||\r\n";
        }
    return out;
}

std::string deal_match_file_part(const std::string &text, size_t max)
{
    // Cuts first and then replaces one for one, so the result is never longer than max. Dots,
    // slashes and colons become blanks: "Final 1/2" gives "Final 1 2".
    std::string out = text.substr(0, max);
    for (char &c : out)
        if (!(isalnum((unsigned char)c) && (unsigned char)c < 128) && c != '-' && c != ' ')
            c = ' ';
    return out;
}

// Each separator or line end becomes one blank, so the length stays the same and "a,b" gives "a b"
// as a single field.
std::string deal_vg_field(const std::string &text)
{
    std::string out = text;
    for (char &c : out)
        if (c == ',' || c == '|' || c == '\r' || c == '\n')
            c = ' ';
    return out;
}

std::string deal_chat_log_line(const char *text, size_t length, int japanese)
{
    std::string out;
    if (!text)
        length = 0;
    else
        length = strnlen(text, length);
    // Blanks go before the line end test at the bottom, so blanks after a line end do not hide it.
    while (length > 0 && text[length - 1] == ' ')
        length--;
    bool trail = false; // the byte before began a double-byte character
    for (size_t i = 0; i < length; i++) {
        const unsigned char c = (unsigned char)text[i];
        // The second byte of a double-byte character can have the value of '^' or '`', so it is
        // copied before the tests for those codes.
        if (trail) {
            trail = false;
            out += (char)c;
            continue;
        }
        if (japanese && ((c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc))) {
            trail = true;
            out += (char)c;
            continue;
        }
        // Tested before the plain '^' below, which would drop only two characters and leave the
        // third in the log.
        if (c == '^' && i + 1 < length && text[i + 1] == '*') {
            i += 2; // "^*" and the character after it
            continue;
        }
        if (c == 96 || c == '^') {
            i++; // and the character after it
            continue;
        }
        if (c == '\r') {
            out += "\r";
            // A lone carriage return gets its line feed here; when one already follows, the next
            // round copies it.
            if (!(i + 1 < length && text[i + 1] == '\n'))
                out += "\n";
            continue;
        }
        // Other control characters, tabs included, are dropped; a line feed passes.
        if ((c < 32 && c != '\n') || c == 127)
            continue;
        out += (char)c;
    }
    // Looks at the input rather than the output, so text that already ends its line gets no second
    // line end. Empty or all-blank input gives just a line end.
    const bool ends_line = (length >= 1 && (text[length - 1] == '\r' || text[length - 1] == '\n')) ||
                           (length >= 2 && (text[length - 2] == '\r' || text[length - 2] == '\n'));
    if (length == 0 || !ends_line)
        out += k_crlf;
    return out;
}

std::string deal_log_date(int year, int month, int day)
{
    char text[16];
    // The order is month, day, year. Adding 100 between the two remainders brings negative values
    // into 0 to 99, so -1 gives "99" and each part stays two digits wide.
    snprintf(text, sizeof text, "%02i-%02i-%02i", ((month % 100) + 100) % 100, ((day % 100) + 100) % 100,
             ((year % 100) + 100) % 100);
    return text;
}
