// Deal files: the window-free half of the file opener, the "lastfile" record,
// the binary hand reader and the movie upload. Every input comes from disk or
// the user, so each copy is bounded by its record's size.
#include "movie/deal_open.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "core/util_safety.h"
#include "movie/lin_format.h"

// Sorts documents by name or first byte, takes their paths apart, and reads, counts and checks
// movie text and small binary records, without touching a window. A name is judged first, and the
// first byte settles what the name leaves open. Movie text goes from the bounded reader to the
// counters and the deal check. The two "lastfile" builders and the parser share one byte layout,
// so a change to either side must be made in both. The functions work on their arguments and
// results alone; none of them reads or sets the globals defined here.
int g_lin_text_in_memory;
int g_deal_open_command;
int g_deal_reopening;
char g_deal_file_name[DEAL_FILE_NAME_SIZE];
int g_trainer_document_mode;
int g_prob_number;
char g_lesson_item_path[260];
char g_deal_hand_type_names[DEAL_HAND_TYPES][DEAL_HAND_TYPE_SIZE];
int g_deal_hand_type_last = -1;

namespace {

// Does name end with a point and the letters of ext (any case), optionally
// followed by one more character?
bool ends_with_ext(const char *name, size_t len, const char *ext, bool plus_one)
{
    // Counts the point, the letters and the optional extra character, so that p lands on the
    // point. With plus_one, "a.LINX" matches "LIN": five characters back is the point, and the
    // final X is not looked at. Only the name is put in upper case, so ext must be given in
    // capitals.
    size_t n = strlen(ext) + 1 + (plus_one ? 1 : 0);
    if (len < n)
        return false;
    const char *p = name + len - n;
    if (*p != '.')
        return false;
    for (size_t i = 0; ext[i]; i++)
        if (toupper((unsigned char)p[1 + i]) != ext[i])
            return false;
    return true;
}

bool ends_with_letters(const char *name, size_t len, const char *letters)
{
    size_t n = strlen(letters);
    if (len < n)
        return false;
    for (size_t i = 0; i < n; i++)
        if (toupper((unsigned char)name[len - n + i]) != letters[i])
            return false;
    return true;
}

// Reads up to two characters as a decimal number, as atoi would: "07" is 7,
// "b3" is 0.
int two_digit_number(const char *p)
{
    int value = 0;
    // The terminator is not a digit, so a short string ends the loop before anything past it is
    // read. "123" gives 12.
    for (int i = 0; i < 2 && isdigit((unsigned char)p[i]); i++)
        value = value * 10 + (p[i] - '0');
    return value;
}

} // namespace

int deal_kind_from_name(const char *name, int text_in_memory)
{
    size_t len = strlen(name);
    // Tested ahead of text_in_memory, so a contest name stays a contest even when the text is
    // already in memory.
    if (ends_with_letters(name, len, "DRK"))
        return DEAL_NAME_CONTEST;
    if (text_in_memory || ends_with_ext(name, len, "LIN", false) || ends_with_ext(name, len, "LIN", true))
        return DEAL_NAME_MOVIE;
    static const struct {
        const char *ext;
        int kind;
    } importers[] = {
        {"LOG", DEAL_NAME_LOG}, {"PBN", DEAL_NAME_PBN}, {"REC", DEAL_NAME_REC},
        {"DUP", DEAL_NAME_DUP}, {"DGE", DEAL_NAME_DGE},
    };
    for (const auto &row : importers)
        if (ends_with_ext(name, len, row.ext, false))
            return row.kind;
    return DEAL_NAME_BY_FIRST_BYTE;
}

int deal_kind_from_first_byte(int first_byte, int kestrum_mode)
{
    // The mode outranks the byte. The byte must come as 0 to 255: read through a signed char, 201
    // would be -55 and fall through to a problem, as any unknown value does.
    if (kestrum_mode)
        return DEAL_BYTE_PROBLEM;
    if (first_byte == DEAL_FIRST_BYTE_HAND)
        return DEAL_BYTE_HAND_RECORD;
    if (first_byte == DEAL_FIRST_BYTE_BOOK)
        return DEAL_BYTE_BOOK;
    return DEAL_BYTE_PROBLEM;
}

// Scans the path backwards, picking up the letter and number after a point until it meets a
// backslash, then reads the chapter digit before that backslash and the code and name after it.
// "books\3\abc12.a07" gives set letter A, number 7, chapter 3, code "ABC" and name "abc12.a07".
void deal_parse_file_name(const char *path, int kestrum_mode, int name_from_start, DealNameInfo *out)
{
    memset(out, 0, sizeof *out);
    int i = (int)strlen(path) - 1;
    for (; i >= 0; i--) {
        char c = path[i];
        // While the number is still 0, a point further left is tried too and replaces the set
        // letter. In "x.a05.lin" the last point gives L and 0, then the first gives A and 5.
        if (c == '.' && out->problem_number == 0) {
            const char *after = path + i + 1;
            if (!kestrum_mode && after[0])
                out->set_letter = (char)toupper((unsigned char)after[0]);
            const char *num = after[0] ? after + 1 : after;
            // A capital A or B followed by a digit carries the numbers past 99: "A3" is 103, "B3"
            // is 113.
            if (num[0] == 'A' && isdigit((unsigned char)num[1]))
                out->problem_number = 100 + (num[1] - '0');
            else if (num[0] == 'B' && isdigit((unsigned char)num[1]))
                out->problem_number = 110 + (num[1] - '0');
            else
                out->problem_number = two_digit_number(num);
        }
        if (c == '\\' || (name_from_start && out->problem_number))
            break;
    }
    // The scan ran off the front without a place to stop, so the code and name stay empty. A
    // letter or number already found is kept.
    if (i < 0)
        return;
    const char *rest;
    if (name_from_start) {
        rest = path;
    } else {
        // Just one digit is taken: a folder ending in "12" gives chapter 2.
        if (i > 0 && isdigit((unsigned char)path[i - 1]))
            out->chapter = path[i - 1] - '0';
        rest = path + i + 1;
    }
    int k = 0;
    for (; k < DEAL_FILE_CODE_SIZE - 1 && rest[k] && !isdigit((unsigned char)rest[k]); k++)
        out->file_code[k] = (char)toupper((unsigned char)rest[k]);
    out->file_code[k] = 0;
    util_copy_text(out->file_name, sizeof out->file_name, rest);
}

int deal_read_movie_text(FILE *file, char *buf, int buf_size, long end_offset)
{
    if (buf_size <= 0)
        return 0;
    // The file position is needed only to measure against end_offset. Adding n to it counts one
    // file byte for each character, which holds for a file opened in binary mode.
    long pos = end_offset >= 0 ? ftell(file) : 0;
    int n = 0;
    while (n < buf_size - 1) {
        if (end_offset >= 0 && pos + n >= end_offset)
            break;
        int c = fgetc(file);
        if (c == EOF || c == 0)
            break;
        buf[n++] = (char)c;
    }
    buf[n] = 0;
    return n;
}

int deal_count_boards(const char *text)
{
    int count = 0;
    // Starts at the third character because the test looks two back. Checking the first two
    // characters on every pass keeps a shorter text from being read beyond its terminator.
    for (size_t i = 2; text[0] && text[1] && text[i]; i++)
        if (text[i] == '|' && toupper((unsigned char)text[i - 2]) == 'Q' &&
            toupper((unsigned char)text[i - 1]) == 'X')
            count++;
    return count;
}

int deal_count_deals(const char *text)
{
    // Items are "name|argument|"; line breaks between them are passed over.
    int count = 0;
    size_t i = 0;
    for (;;) {
        char name[2] = {0, 0};
        size_t n = 0; // the name's length, line breaks left out
        for (; text[i] && text[i] != '|'; i++)
            if (text[i] != '\r' && text[i] != '\n') {
                // Only two letters are stored, but n counts them all, so a longer name that starts
                // with "md" is not taken for a deal. A name split by a line break still matches.
                if (n < 2)
                    name[n] = (char)toupper((unsigned char)text[i]);
                n++;
            }
        if (!text[i])
            return count;
        // Counted before the argument is passed over, so a last deal whose closing '|' is missing
        // still counts.
        if (n == 2 && name[0] == 'M' && name[1] == 'D')
            count++;
        i++;
        while (text[i] && text[i] != '|')
            i++;
        if (!text[i])
            return count;
        i++;
    }
}

int deal_boards_shown(int markers, int deals)
{
    return markers > 0 ? markers : deals;
}

namespace {

// Checks one md argument (arg[0, len)); cut: its closing '|' is missing.
int check_deal(const char *arg, size_t len, bool cut, DealCheck *out)
{
    // Comes before the cut test, so a board reference at the very end of the text is not reported
    // as cut.
    if (len > 0 && (arg[0] == '*' || arg[0] == '^'))
        return DEAL_FAULT_NONE; // a board of the online table's set
    if (cut)
        return out->fault = DEAL_FAULT_CUT;
    size_t i = 0;
    const bool adds = len > 0 && arg[0] == '0';
    if (len > 0 && arg[0] >= '0' && arg[0] <= '4')
        i = 1;
    int owner[5][15] = {};
    int held[5] = {};
    // Cards written before any suit letter fall to suit 1, spades. Each comma moves on to the next
    // seat and starts again at that suit.
    int seat = 1, suit = 1;
    for (; i < len && seat <= 4; i++) {
        if (arg[i] == ',') {
            seat++;
            suit = 1;
            continue;
        }
        if (int s = lin_suit_of(arg[i])) {
            suit = s;
            continue;
        }
        const int rank = lin_rank_of(arg[i]);
        if (!rank)
            continue;
        // Noted before the test, so that on a duplicate out names the repeated card and the second
        // seat given it.
        out->seat = seat;
        out->suit = suit;
        out->rank = rank;
        if (owner[suit][rank])
            return out->fault = DEAL_FAULT_CARD_TWICE;
        owner[suit][rank] = seat;
        held[seat]++;
    }
    for (int s = 1; s <= 4; s++)
        if (held[s] > 13) {
            out->seat = s;
            out->cards = held[s];
            out->suit = out->rank = 0;
            return out->fault = DEAL_FAULT_HAND_LONG;
        }
    if (adds)
        return DEAL_FAULT_NONE;
    // empty_seat is the last hand found not full. It is used only when exactly three are full,
    // where it is the one remaining hand, whether it lists no cards or some.
    int full = 0, empty_seat = 0;
    for (int s = 1; s <= 4; s++) {
        if (held[s] == 13)
            full++;
        else
            empty_seat = s;
    }
    if (full == 3)
        held[empty_seat] = 13; // the cards not dealt go to the fourth hand
    int most = 0;
    for (int s = 1; s <= 4; s++)
        most = held[s] > most ? held[s] : most;
    // Empty hands pass, so 13, 13, 0, 0 and 5, 5, 5, 5 are both accepted, while 13, 13, 12, 0
    // faults the third seat with 12 cards.
    for (int s = 1; s <= 4; s++)
        if (held[s] > 0 && held[s] < most) {
            out->seat = s;
            out->cards = held[s];
            out->suit = out->rank = 0;
            return out->fault = DEAL_FAULT_HAND_SHORT;
        }
    return DEAL_FAULT_NONE;
}

} // namespace

int deal_check_movie_deals(const char *text, size_t length, DealCheck *out)
{
    memset(out, 0, sizeof *out);
    const size_t end = strnlen(text, length);
    lin_fill_tag_table();
    size_t pos = 0;
    while (pos < end) {
        const LinItem item = lin_scan_item(text, pos, end, false);
        if (item.kind == LIN_ITEM_END)
            break;
        if (item.kind == LIN_ITEM_TAG && item.tag == LIN_MD) {
            // The count has to survive the clearing of out, which removes the seat and card left
            // by the deal before.
            const int deal = out->deal + 1;
            memset(out, 0, sizeof *out);
            out->deal = deal;
            const size_t after = item.arg + item.arg_len;
            // An argument that reaches the end of the text has no '|' after it.
            const bool cut = after >= end;
            if (check_deal(text + item.arg, item.arg_len, cut, out) != DEAL_FAULT_NONE)
                return out->fault;
        }
        // Moves at least one character on, so the loop ends even if an item reports no progress.
        pos = item.next > pos ? item.next : pos + 1;
    }
    // Without a fault, out holds just the number of "md" items seen, online references and
    // additions included.
    const int deals = out->deal;
    memset(out, 0, sizeof *out);
    out->deal = deals;
    return DEAL_FAULT_NONE;
}

void deal_describe_fault(const DealCheck &check, char *out, size_t out_size)
{
    static const char *const seats[] = {"", "South", "West", "North", "East"};
    static const char *const suits[] = {"", "spade", "heart", "diamond", "club"};
    static const char *const ranks[] = {"", "", "two", "three", "four", "five", "six", "seven",
                                        "eight", "nine", "ten", "jack", "queen", "king", "ace"};
    // Values outside the tables become 0, whose entry is an empty word, so a half-filled check
    // cannot index past them.
    const int seat = check.seat >= 1 && check.seat <= 4 ? check.seat : 0;
    const int suit = check.suit >= 1 && check.suit <= 4 ? check.suit : 0;
    const int rank = check.rank >= 2 && check.rank <= 14 ? check.rank : 0;
    switch (check.fault) {
    case DEAL_FAULT_CARD_TWICE:
        snprintf(out, out_size, "deal %d: the %s %s is dealt twice", check.deal, suits[suit], ranks[rank]);
        break;
    case DEAL_FAULT_HAND_LONG:
    case DEAL_FAULT_HAND_SHORT:
        snprintf(out, out_size, "deal %d: %s holds %d cards", check.deal, seats[seat], check.cards);
        break;
    case DEAL_FAULT_CUT:
        snprintf(out, out_size, "deal %d is cut short", check.deal);
        break;
    default:
        snprintf(out, out_size, "no fault");
        break;
    }
}

std::string deal_last_file_match_bytes(const char *path, int first_board, int current_board)
{
    // Keeps at most 100 bytes of the path, so that with the marker byte 2 the name still fits the
    // 101 the parser accepts. Each board number is stored in a single byte.
    std::string out(path, strnlen(path, DEAL_LAST_NAME_MAX - 1));
    out += '\x02';
    out += '\0';
    out += (char)(unsigned char)first_board;
    out += (char)(unsigned char)current_board;
    return out;
}

std::string deal_last_file_book_bytes(const char *book_code, int chapter, int page, int question,
                                      int position)
{
    std::string out(book_code, strnlen(book_code, DEAL_LAST_NAME_MAX - 5));
    out += ".bok";
    out += '\0';
    // Shifted by one so that "no page", -1, is stored as 0. Page 249 becomes 250, stored as the
    // bytes 2 and 50, and the parser takes the one off again.
    int stored_page = page + 1;
    // Ten is added so that "no question" fits a byte as 9; question 3 is stored as 13.
    int stored_question = question < 0 ? 9 : question + 10;
    out += (char)(unsigned char)chapter;
    out += (char)(unsigned char)(stored_page / 100);
    out += (char)(unsigned char)(stored_page % 100);
    out += (char)(unsigned char)stored_question;
    out += (char)(unsigned char)(position / 100);
    out += (char)(unsigned char)(position % 100);
    return out;
}

int deal_parse_last_file(const unsigned char *bytes, size_t length, DealLastFile *out)
{
    memset(out, 0, sizeof *out);
    size_t n = 0;
    while (n < length && n < DEAL_LAST_NAME_MAX && bytes[n])
        n++;
    if (n == 0 || n >= length || bytes[n] != 0)
        return 0; // empty, unterminated or longer than the record allows
    memcpy(out->name, bytes, n);
    out->name[n] = 0;
    const unsigned char *rest = bytes + n + 1;
    size_t left = length - n - 1;
    // The marker is looked at before the extension, so a match record stays a match whatever its
    // path ends in. On a failed return form is still 0, though name may be filled.
    if ((unsigned char)out->name[n - 1] == 2) {
        if (left < 2)
            return 0;
        out->name[n - 1] = 0;
        out->form = DEAL_LAST_MATCH;
        out->first_board = rest[0];
        out->current_board = rest[1];
        return 1;
    }
    if (n >= 4 && out->name[n - 4] == '.' && ends_with_letters(out->name, n, "DRK")) {
        if (left < 1)
            return 0;
        out->form = DEAL_LAST_CONTEST;
        // The stored byte is the page plus 5: a byte of 7 means page 2.
        out->contest_page = rest[0] - 5;
        return 1;
    }
    if (left < 6)
        return 0;
    out->form = DEAL_LAST_BOOK;
    out->chapter = rest[0];
    out->page = rest[1] * 100 + rest[2] - 1;
    out->question = rest[3] - 10;
    out->position = rest[4] * 100 + rest[5];
    return 1;
}

int deal_parse_binary_hand(const unsigned char *bytes, size_t length, int owners[5][15])
{
    const unsigned char *marker = (const unsigned char *)memchr(bytes, 128, length);
    if (!marker)
        return 0;
    size_t start = (size_t)(marker - bytes) + 1 + 2;
    // The first test keeps the unsigned subtraction from wrapping round when the marker is among
    // the last bytes. With the marker at offset 10 the owners start at 13, so 65 bytes are needed.
    if (length < start || length - start < 52)
        return 0;
    const unsigned char *p = bytes + start;
    // All 52 bytes are checked before the first is stored, which is what leaves owners untouched
    // on failure.
    for (int i = 0; i < 52; i++)
        if (p[i] > 4)
            return 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 14; rank >= 2; rank--)
            owners[suit][rank] = *p++;
    return 1;
}

int deal_build_movie_upload(const unsigned char *file, size_t length, char *out, size_t out_size)
{
    size_t limit = out_size < (size_t)DEAL_UPLOAD_MAX ? out_size : (size_t)DEAL_UPLOAD_MAX;
    if (limit < 3)
        return -1;
    out[0] = 18;
    out[1] = 2;
    size_t n = 2;
    // Stops one byte short of the limit to leave room for the NUL. A longer file is cut without an
    // error: at the full limit, 48,997 of its bytes are taken.
    for (size_t i = 0; i < length && file[i] && n < limit - 1; i++)
        out[n++] = (char)file[i];
    out[n] = 0;
    return (int)n;
}

const char *deal_verdict_word(int verdict, int ui_language)
{
    static const char *const words[][2] = {
        {"Incorrect", "Incomplete"},                      // any other
        {"Ukorrekt", "Afbrudt"},                          // 1 Danish
        {"Fout", "Onvolledig"},                           // 2 Dutch
        {"Incorrect", "Incomplete"},                      // 3 English
        {"Incorrecte", "Incompl\xe8te"},                  // 4 French
        {"Falsch", "Unvollst\xe4ndig"},                   // 5 German
        {"Non corretta", "Non giocata"},                  // 6 Italian
        {"Incorrecto", "Incompleto"},                     // 7 Spanish
        {"Ukorrekt", "Ufullstendig"},                     // 8 Norwegian
        {"Felaktigt spelat", "Oavslutad"},                // 9 Swedish
        {"\xcb\xe1\xed\xe8\xe1\xf3\xec\xdd\xed\xe7",   // 10 Greek
         "\xc1\xf4\xe5\xeb\xe5\xdf\xf9\xf4\xe7"},
        {"Gresit", "Incomplete"},                         // 11 Romanian
        {"\x90\xb3\x82\xb5\x82\xad\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1", "Incomplete"}, // 12
        {"\xb4\xed\xce\xf3\xb5\xc4", "Incomplete"},     // 13 Chinese
    };
    const int count = (int)(sizeof words / sizeof words[0]);
    // The language code is the row index, so a new language needs its row at its own code. Codes
    // outside the table use row 0.
    if (ui_language < 0 || ui_language >= count)
        ui_language = 0;
    switch (verdict) {
    case DEAL_VERDICT_INCORRECT: return words[ui_language][0];
    case DEAL_VERDICT_INCOMPLETE: return words[ui_language][1];
    // Reached for any verdict other than the two above. The table has no column for this word, so
    // only languages 12 and 13 have their own and the rest share the English one.
    default:
        if (ui_language == 12)
            return "\x90\xb3\x89\xf0\x82\xc5\x82\xb7";
        if (ui_language == 13)
            return "\xd5\xfd\xc8\xb7\xb5\xc4";
        return "Correct";
    }
}
