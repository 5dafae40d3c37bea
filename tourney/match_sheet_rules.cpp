// The score sheet's layout, cell texts and edit answers, and the match's
// text export. See match_sheet_rules.h.
#include "tourney/match_sheet_rules.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/match_scores.h"
#include "movie/rules_deal.h"
#include "settings/cfg_language.h"

// Works out the geometry, cell texts and typed answers of a match's score sheet, and builds its
// plain-text export. Layout runs in two steps: the unit and column widths are set first, then
// turned into pixel edges that the hit tests read. Cell texts and the export draw on result arrays
// indexed by room and board, where a trick count below 0 means no result. Scoring a stored result
// goes through the current deal's globals, which are borrowed for the call. For the export each
// room becomes a list of lines carrying a width code, which lets two rooms be joined side by side
// with TABs.
ScoreSheetState g_match_sheet;
int g_match_exporting;
// match_scoring_choice compares only first letters and returns the index, so these must stay
// distinct and in the order of the scoring codes.
const char g_match_scoring_names[3][10] = {"IMPs", "BAM", "MPs"};

namespace {

// Gives the array index of a board, or -1 outside 0 to 63. Callers test for -1 before they index a
// result array; with a first board of 17, board 20 is index 3.
int board_index(int board)
{
    const int index = board - g_deal_first_board;
    return index >= 0 && index < MATCH_SHEET_MAX_BOARDS ? index : -1;
}

std::string number_text(int value)
{
    char text[16];
    snprintf(text, sizeof text, "%i", value);
    return text;
}

} // namespace

int match_sheet_column_count(int pairs)
{
    return pairs ? MATCH_SHEET_PAIRS_COLUMNS : MATCH_SHEET_COLUMNS;
}

void match_layout_score_sheet_for(ScoreSheetState &s, int width, int pairs)
{
    static const int team[MATCH_SHEET_COLUMNS] = {4, 6, 3, 6, 3, 6, 3, 6, 3, 2, 2};
    static const int pair[MATCH_SHEET_PAIRS_COLUMNS] = {5, 7, 4, 7, 4, 4, 4};
    // The pairs table fills only 7 of the 11 entries, so clearing first keeps widths of an earlier
    // team layout out of the rest.
    memset(s.col_units, 0, sizeof s.col_units);
    if (pairs) {
        // The pairs widths add up to 35 units. The gaps are not deducted here; the last two
        // columns take up the difference when they are placed.
        s.unit = width / 35;
        memcpy(s.col_units, pair, sizeof pair);
    } else {
        // The team widths add up to 44 units, and 15 pixels are the three gaps of 5. A width of
        // 1115 gives a unit of 25.
        s.unit = (width - 15) / 44;
        memcpy(s.col_units, team, sizeof team);
    }
    if (s.unit < 0)
        s.unit = 0;
}

// Needs unit and col_units from match_layout_score_sheet_for for the same kind of match. With
// width 1115 and unit 25 a team's column 0 spans 1 to 101, column 1 starts at 106 after the gap,
// column 8 ends at 1011, column 9 spans 1016 to 1065 and column 10 ends at 1115.
void match_sheet_place_columns(ScoreSheetState &s, int width, int pairs)
{
    const int count = match_sheet_column_count(pairs);
    int x = 1;
    for (int c = 0; c < count; c++) {
        s.col_left[c] = x;
        int right = x + s.col_units[c] * s.unit;
        // The last two columns ignore their units and share what is left, so rounding in the unit
        // never leaves a strip at the right edge.
        if (c == count - 2)
            right = x + (width - x) / 2;
        else if (c == count - 1)
            right = width;
        s.col_right[c] = right;
        x = right;
        if (pairs ? c == 0 || c == 2 || c == 4 : c == 0 || c == 4 || c == 8)
            x += 5;
    }
    // Columns a pairs match lacks collapse to zero width at the right edge instead of keeping old
    // positions.
    for (int c = count; c < MATCH_SHEET_COLUMNS; c++)
        s.col_left[c] = s.col_right[c] = width;
}

int match_sheet_page_top(int board, int first, int last)
{
    int top = board;
    // Pulls the page back so that it ends on the last board: in a match of boards 1 to 32, asking
    // for board 25 gives top 19. The clamp to first must come second, because a match shorter than
    // a page would otherwise start before its first board.
    if (last < top + MATCH_SHEET_ROWS - 1)
        top = last - (MATCH_SHEET_ROWS - 1);
    if (top < first)
        top = first;
    return top;
}

int match_sheet_next_page_top(int top, int last)
{
    // The bound is the top of the last full page. With last 36 it is 23, so paging on from 1 gives
    // 15, and from 15 gives 23 rather than 29.
    const int next = top + MATCH_SHEET_ROWS, bound = last - (MATCH_SHEET_ROWS - 1);
    return next < bound ? next : bound;
}

int match_sheet_previous_page_top(int top, int first)
{
    const int previous = top - MATCH_SHEET_ROWS;
    return previous > first ? previous : first;
}

int match_sheet_room_at(const ScoreSheetState &s, int x, int pairs)
{
    if (pairs)
        return x >= s.col_left[1] && x < s.col_left[5] ? 0 : -1;
    // Left edge plus units is the column's right edge, as columns 4 and 8 are not among the
    // stretched last two. The 5 pixel gap between the rooms belongs to neither: with the edges 556
    // and 561, x = 558 gives -1.
    if (x >= s.col_left[1] && x <= s.col_left[4] + s.col_units[4] * s.unit)
        return 0;
    if (x >= s.col_left[5] && x <= s.col_left[8] + s.col_units[8] * s.unit)
        return 1;
    return -1;
}

int match_sheet_row_at(int y, int y0, int line, int bottom)
{
    if (line <= 0)
        return -1;
    for (int k = 0; k < MATCH_SHEET_ROWS; k++) {
        const int top = y0 + k * line;
        if (top >= bottom)
            return -1;
        if (y >= top && y <= top + line)
            return k;
    }
    return -1;
}

// Works on an upper-case copy, left to right: level, strain, declarer, doubling, then over- or
// undertricks. The entry is built in r and copied to *out only on success, so a rejected answer
// leaves the caller's entry untouched. Characters after a complete result are ignored.
int match_read_result(const char *answer, const char seat_initials[5], MatchResultEntry *out)
{
    if (!answer || !out)
        return 0;
    char text[MATCH_RESULT_ANSWER_MAX + 1];
    size_t n = 0;
    // The cast to unsigned char is required: toupper is undefined for negative values other than
    // EOF, which a signed char could yield. The loop stops one short of the buffer, leaving room
    // for the NUL.
    for (; n < MATCH_RESULT_ANSWER_MAX && answer[n]; n++)
        text[n] = (char)toupper((unsigned char)answer[n]);
    text[n] = 0;
    MatchResultEntry r;
    if (!text[0]) {
        *out = r; // cleared
        return 1;
    }
    // Any answer starting with P is a pass-out. Its 0 tricks set it apart from the cleared entry,
    // which keeps -1.
    if (text[0] == 'P') {
        r.needed = 0;
        r.tricks = 0;
        *out = r;
        return 1;
    }
    if (text[0] < '1' || text[0] > '7')
        return 0;
    r.needed = text[0] - '0' + 6;
    static const char strains[] = "NSHDC";
    // The NUL test matters because strchr also finds the string's terminator; a bare "4" would
    // otherwise get strain 5.
    const char *strain = text[1] ? strchr(strains, text[1]) : nullptr;
    if (!strain)
        return 0;
    r.strain = (int)(strain - strains);
    if (!text[2])
        return 0;
    // If two seats share an initial, the lower seat number is taken, since the loop stops at the
    // first match.
    for (int seat = 1; seat <= 4 && r.declarer < 0; seat++)
        if (text[2] == toupper((unsigned char)seat_initials[seat]))
            r.declarer = seat;
    if (r.declarer < 0)
        return 0;
    int at = 3;
    if (text[at] == 'X') {
        r.doubled = 2;
        at++;
        if (text[at] == 'X') {
            r.doubled = 4;
            at++;
        }
    }
    // With no sign the contract was just made. For "4SNX-2", with N as North's initial, needed is
    // 10, doubled 2 and tricks 10 - 2 = 8.
    r.tricks = r.needed;
    if (text[at] == '+' || text[at] == '-') {
        const bool over = text[at] == '+';
        const char *p = text + at + 1;
        if (*p < '0' || *p > '9')
            return 0;
        int by = *p - '0';
        // A second digit is read only where it makes 10 to 13, so "-12" is twelve down while "-25"
        // is read as two down.
        if (by == 1 && p[1] >= '0' && p[1] <= '3')
            by = 10 + (p[1] - '0');
        r.tricks = over ? r.needed + by : r.needed - by;
    }
    // Declarer takes 0 to 13 tricks: any other count is no result.
    if (r.tricks < 0 || r.tricks > 13)
        return 0;
    *out = r;
    return 1;
}

bool match_board_range_ok(int first, int last, int old_first, int old_last)
{
    // The difference is one less than the number of boards, so 1 to 64 passes and 1 to 65 does
    // not.
    return last > 0 && first > 0 && first < last && last - first < MATCH_SHEET_MAX_BOARDS &&
           (first != old_first || last != old_last);
}

int match_scoring_choice(const char *answer, int current)
{
    if (!answer || !answer[0])
        return -1;
    const char letter = (char)toupper((unsigned char)answer[0]);
    for (int i = 0; i < 3; i++)
        if (letter == g_match_scoring_names[i][0])
            return i == current ? -1 : i;
    return -1;
}

std::string match_scoring_prompt_label()
{
    return std::string(g_match_scoring_names[0]) + ", " + g_match_scoring_names[1] + " or " +
           g_match_scoring_names[2];
}

int match_answer_number(const char *answer, int fallback)
{
    if (!answer || !answer[0])
        return fallback;
    char *end = nullptr;
    const long value = strtol(answer, &end, 10);
    // strtol leaves end at the start when it found no digits, which separates "abc" (fallback)
    // from a typed "0". Text after the number is ignored: "12x" gives 12.
    if (end == answer)
        return fallback;
    // Clamped while still a long, so the cast to int cannot overflow; strtol itself saturates on
    // longer numbers.
    return value < -1000000 ? -1000000 : value > 1000000 ? 1000000 : (int)value;
}

bool match_room_has_result(int room, int board)
{
    const int index = board_index(board);
    return index >= 0 && (room == 0 || room == 1) && g_deal_result_tricks[room][index] >= 0;
}

bool match_room_passed_out(int room, int board)
{
    const int index = board_index(board);
    // The result test comes first because it also proves index valid for the array reads that
    // follow.
    return match_room_has_result(room, board) && g_deal_result_tricks_needed[room][index] < 7 &&
           g_deal_result_tricks[room][index] == 0;
}

int match_room_score(int room, int board)
{
    const int index = board_index(board);
    if (!match_room_has_result(room, board) || g_deal_result_tricks_needed[room][index] < 7)
        return 0;
    // The scorer takes its input from the current deal's globals, which the next lines overwrite.
    // No line here puts them back, so the promise that the deal is unchanged rests on this object:
    // it must be created before the first assignment and live until the return.
    const MatchScoringState table;
    g_deal_contract_tricks = g_deal_result_tricks_needed[room][index];
    g_res_contract_strain = g_deal_result_strain[room][index];
    g_res_declarer = g_deal_result_declarer[room][index];
    g_res_contract_doubling = g_deal_result_doubled[room][index];
    g_res_ns_tricks = g_deal_result_tricks[room][index];
    g_deal_board = board;
    // Must follow the assignment of g_deal_board and precede the score, which depends on the
    // vulnerability.
    rules_set_dealer_vulnerability();
    return rules_duplicate_score();
}

int match_room_ns_score(int room, int board)
{
    if (!match_room_has_result(room, board))
        return 0;
    const int score = match_room_score(room, board);
    const int declarer = g_deal_result_declarer[room][board_index(board)];
    // The score is from declarer's side, so West (2) and East (4) flip the sign: East making 420
    // becomes -420.
    return declarer == 2 || declarer == 4 ? -score : score;
}

MatchContractText match_contract_text(int room, int board)
{
    MatchContractText t;
    const int index = board_index(board);
    if (index < 0 || room < 0 || room > 1)
        return t;
    const int needed = g_deal_result_tricks_needed[room][index];
    // Every needed count below 7 gives "Passout", the -1 of a cleared result included.
    // match_contract_shown tells the two apart by asking for 0 tricks.
    if (needed < 7) {
        t.level = "Passout";
        return t;
    }
    const int strain = g_deal_result_strain[room][index];
    t.level = number_text(needed - 6);
    if (strain >= 1 && strain <= 4)
        t.suit = strain;
    else
        t.level += "NT";
    const int doubled = g_deal_result_doubled[room][index];
    t.doubling = doubled == 4 ? "xx" : doubled == 2 ? "x" : "";
    const int tricks = g_deal_result_tricks[room][index];
    // A minus sign comes from the number itself, a plus has to be added: needed 9 with 8 tricks
    // gives "-1", with 10 tricks "+1".
    if (tricks != -1)
        t.outcome = tricks == needed ? "=" : tricks < needed ? number_text(tricks - needed)
                                                             : "+" + number_text(tricks - needed);
    return t;
}

bool match_contract_shown(int column, int board, int pairs)
{
    // In a team match columns 5 and up belong to the closed room; a pairs match has only room 0.
    const int room = !pairs && column >= 5 ? 1 : 0;
    const int index = board_index(board);
    if (index < 0)
        return false;
    const int needed = g_deal_result_tricks_needed[room][index];
    // A passed-out board has no declaring side, so it shows in both contract columns of its room.
    if (needed < 7 && g_deal_result_tricks[room][index] == 0)
        return true;
    const int declarer = g_deal_result_declarer[room][index];
    // Columns 1 and 7 are North-South's, 3 and 5 East-West's.
    const bool ns_column = column == 1 || column == 7;
    return ns_column ? declarer == 1 || declarer == 3 : declarer == 2 || declarer == 4;
}

std::string match_sheet_cell_text(int column, int board, int pairs)
{
    const int index = board_index(board);
    if (index < 0)
        return "";
    if (pairs) {
        if (column == 5 || column == 6) {
            const char *text = g_deal_board_scores[column == 5 ? 0 : 1][index];
            // The length is bounded, so a text that fills its field without a NUL is not read past
            // the end.
            return std::string(text, strnlen(text, MATCH_POINTS_TEXT_SIZE - 1));
        }
        const int s0 = match_room_ns_score(0, board);
        if (column == 2)
            return s0 > 0 ? number_text(s0) : "";
        if (column == 4)
            return s0 < 0 ? number_text(-s0) : "";
        return "";
    }
    const int s0 = match_room_ns_score(0, board), s1 = match_room_ns_score(1, board);
    // Each score appears, without its sign, only in the column of the side that gained it. The
    // closed room has its sides swapped, East-West in 6 and North-South in 8, so s1 = -420 puts
    // "420" in column 6.
    switch (column) {
    case 2: return s0 > 0 ? number_text(s0) : "";
    case 4: return s0 < 0 ? number_text(-s0) : "";
    case 6: return s1 < 0 ? number_text(-s1) : "";
    case 8: return s1 > 0 ? number_text(s1) : "";
    case 9:
    case 10: {
        const int result = g_match_board_results[index];
        // A zero board result is also what an unfinished board may hold, so "--" needs a result in
        // both rooms.
        if (result == 0)
            return match_room_has_result(0, board) && match_room_has_result(1, board) ? "--" : "";
        if (column == 9)
            return result > 0 ? number_text(result) : "";
        return result < 0 ? number_text(-result) : "";
    }
    default: return "";
    }
}

std::string match_team_total_text(int team)
{
    int total = team == 1 ? g_match_team1_total : g_match_team2_total;
    std::string suffix;
    if (g_deal_bam_scoring == 1) {
        // Both teams get the same half share: with 3 pushes a total of 5 is shown as "6.5".
        total += g_match_push_count / 2;
        if (g_match_push_count % 2)
            suffix = ".5";
    }
    return number_text(total) + suffix;
}

// The export.

void match_append_column_text(std::string &line, int width_code, const char *text)
{
    // A width code is two more than the TAB stops the line has already passed, so every line is
    // brought to stop 6, where the second room begins. A line of code 5 has passed three stops and
    // gets three TABs.
    for (int code = width_code; code < 8; code++)
        line += '\t';
    line += text ? text : "";
    line += "\r\n";
}

namespace {

// The leading blanks let suits 1 to 4 and ranks up to 14 (ace) index these strings directly.
const char k_suit_letters[] = " SHDC";
const char k_rank_chars[] = " 123456789TJQKA";

// The board's store of a room, null outside the tables.
const MatchBoardStore *store_of(int room, int index)
{
    return index >= 0 && index < DEAL_MATCH_BOARDS && (room == 0 || room == 1) ? &g_deal_match_store[room][index]
                                                                               : nullptr;
}

std::string seat_name(int seat)
{
    if (seat < 1 || seat > 4)
        return "";
    const char *name = g_app_seat_names[seat];
    return std::string(name, strnlen(name, sizeof g_app_seat_names[seat]));
}

// A suit's cards in a hand, ace down, the ten as "10", padded to 14.
std::string suit_cards(const MatchBoardStore &store, int seat, int suit)
{
    std::string text;
    for (int rank = 14; rank >= 2; rank--) {
        const int owner = store.dealt[suit][rank - 2];
        // The sign of the stored seat is dropped, so a card counts for its hand whether the entry
        // is positive or negative.
        if ((owner < 0 ? -owner : owner) != seat)
            continue;
        if (rank == 10)
            text += "10";
        else
            text += k_rank_chars[rank];
    }
    // Thirteen cards with a two-character ten take exactly 14, so the padding keeps East's column
    // aligned beside West's hand.
    while (text.size() < 14)
        text += ' ';
    return text;
}

std::string deal_header(int board, int index, const MatchBoardStore &store)
{
    // A stored board number of 0 means none was given, and the match's own number is used.
    const int numbered = index < DEAL_BOARD_NUMBERS && g_deal_board_numbers[index] != 0 ? g_deal_board_numbers[index]
                                                                                        : board;
    // The dealer and vulnerability of that board number.
    const int saved_board = g_deal_board, saved_dealer = g_deal_dealer, saved_ns = g_deal_vul_ns,
              saved_ew = g_deal_vul_ew, saved_remap = g_rules_board_remap_on;
    g_rules_board_remap_on = 0;
    g_deal_board = numbered;
    rules_set_dealer_vulnerability();
    // The answers are copied out before the globals go back, since the restore below overwrites
    // them with the current deal's values.
    const int dealer = g_deal_dealer, ns = g_deal_vul_ns, ew = g_deal_vul_ew;
    g_rules_board_remap_on = saved_remap;
    g_deal_board = saved_board;
    g_deal_dealer = saved_dealer;
    g_deal_vul_ns = saved_ns;
    g_deal_vul_ew = saved_ew;

    std::string t = "Bd: " + number_text(numbered) + "\r\n";
    t += "Dlr: " + seat_name(dealer) + " \r\n";
    t += ns && ew ? "Vul: Both\r\n" : ns ? "Vul: NS\r\n" : ew ? "Vul: EW\r\n" : "Vul: None\r\n";
    auto one_hand = [&](int seat) {
        t += "\t\t\t\t" + seat_name(seat) + "\r\n";
        for (int suit = 1; suit <= 4; suit++)
            t += std::string("\t\t\t\t") + k_suit_letters[suit] + " " + suit_cards(store, seat, suit) + "\r\n";
        t += "\r\n";
    };
    // The hands are laid out as a compass: North on top, West and East side by side, South below.
    one_hand(3);
    t += "\t\t" + seat_name(2) + "\t\t\t\t" + seat_name(4) + "\r\n";
    for (int suit = 1; suit <= 4; suit++)
        t += std::string("\t\t") + k_suit_letters[suit] + " " + suit_cards(store, 2, suit) + "\t\t" +
             k_suit_letters[suit] + " " + suit_cards(store, 4, suit) + "\r\n";
    t += "\r\n";
    one_hand(1);
    t += "\r\n";
    return t;
}

// A code is level times 10 plus strain, so 41 is " 4S"; at level 0 the second digit picks pass,
// double or redouble, and code 0 is a blank cell. Seven characters and a TAB fill one eight-wide
// stop, which lets room_lines count cells as stops.
std::string call_cell(int code)
{
    const int level = code / 10, strain = code % 10;
    std::string text;
    if (level == 0)
        text = strain == 1 ? "Pass" : strain == 2 ? " Dbl" : strain == 3 ? "Rdbl" : " ";
    else if (level >= 1 && level <= 7)
        text = " " + number_text(level) + (strain == 5 || strain == 0 ? std::string("NT")
                                                                      : std::string(1, k_suit_letters[strain % 5]));
    else
        text = " ";
    while (text.size() < 7)
        text += ' ';
    return text + "\t";
}

// One text line of a room with its width code.
enum LineKind { LINE_HEADING, LINE_SEATS, LINE_NAMES, LINE_AUCTION, LINE_SPACER, LINE_TRICK, LINE_RESULT };
// width_code tells match_append_column_text how far the text already reaches, so a change to a
// line's TABs needs a matching change here. pairs_board ignores it and goes by kind.
struct RoomLine {
    std::string text;
    int width_code;
    LineKind kind;
};

std::vector<RoomLine> room_lines(int room, int board, int index)
{
    std::vector<RoomLine> lines;
    const MatchBoardStore *store = store_of(room, index);
    if (!store)
        return lines;
    lines.push_back({room == 0 ? "Open Room:" : "Closed Room:\r\n", 3, LINE_HEADING});
    lines.push_back({seat_name(2) + "\t" + seat_name(3) + "\t" + seat_name(4) + "\t" + seat_name(1), 5, LINE_SEATS});
    if (g_deal_match_building[0] == 1) {
        std::string names;
        for (int seat : {2, 3, 4, 1}) {
            const char *name = lin_player_name(room, seat);
            // Every seat but the first gets its TAB even when the names before it are empty, so
            // names stay under their seats. Cutting them to 7 characters keeps each within one TAB
            // stop.
            if (!names.empty() || seat != 2)
                names += "\t";
            names += std::string(name, strnlen(name, 7));
        }
        lines.push_back({names, 5, LINE_NAMES});
    }

    // The auction from the dealer's column of row 1, row 0 blank.
    const int saved_board = g_deal_board, saved_dealer = g_deal_dealer, saved_ns = g_deal_vul_ns,
              saved_ew = g_deal_vul_ew;
    const int numbered = g_deal_board_numbers[index] != 0 ? g_deal_board_numbers[index] : board;
    const int saved_remap = g_rules_board_remap_on;
    g_rules_board_remap_on = 0;
    g_deal_board = numbered;
    rules_set_dealer_vulnerability();
    const int dealer = g_deal_dealer >= 1 && g_deal_dealer <= 4 ? g_deal_dealer : 1;
    g_rules_board_remap_on = saved_remap;
    g_deal_board = saved_board;
    g_deal_dealer = saved_dealer;
    g_deal_vul_ns = saved_ns;
    g_deal_vul_ew = saved_ew;
    // The columns run West, North, East, South, so seat 2 is column 1 and South wraps round to
    // column 4.
    const int start = dealer == 1 ? 4 : dealer - 1;
    const int calls = store->call_count < 0 ? 0 : store->call_count > DEAL_MAX_CALLS ? DEAL_MAX_CALLS
                                                                                   : store->call_count;
    int next = 0;
    for (int row = 0; row <= 10; row++) {
        std::string text;
        int cells = 0;
        bool ended = false;
        for (int col = 1; col <= 4; col++) {
            // Blank cells stand for the seats before the dealer. With South dealing and four
            // calls, row 1 holds three blanks and a call, and row 2 holds three calls before it
            // ends.
            if (row == 0 || (row == 1 && col < start)) {
                text += call_cell(0);
            } else if (next >= calls) {
                ended = true;
                break;
            } else {
                text += call_cell(store->calls[next++]);
            }
            cells++;
        }
        // The row that runs out of calls is added too. When the calls end exactly at a row's edge
        // it is empty, with code 2.
        lines.push_back({text, cells + 2, LINE_AUCTION});
        if (ended)
            break;
    }

    // The play, a trick a line.
    lines.push_back({"", 2, LINE_SPACER});
    const int cards = store->card_count < 0 ? 0 : store->card_count > 52 ? 52 : store->card_count;
    std::string text;
    // Cards are stored from index 1, hence the i - 1 in the trick and position sums: card 5 opens
    // trick 2.
    for (int i = 1; i <= cards; i++) {
        const int position = (i - 1) % 4;
        if (position == 0)
            text = "Trick " + number_text((i - 1) / 4 + 1) + ":  \t";
        const int code = store->cards[i];
        // A card code is suit times 20 plus rank, so 34 is suit 1, rank 14, printed "SA".
        const int suit = code / 20, rank = code % 20;
        text += suit >= 1 && suit <= 4 ? k_suit_letters[suit] : ' ';
        text += rank >= 2 && rank <= 14 ? k_rank_chars[rank] : ' ';
        text += '\t';
        // A full trick has reached stop 6 and needs no more TABs. An unfinished last trick gets a
        // smaller code: two cards end at position 1, giving code 6 and two TABs.
        if (position == 3)
            lines.push_back({text, 8, LINE_TRICK});
        else if (i == cards)
            lines.push_back({text, 4 + position + 1, LINE_TRICK});
    }
    if (cards > 0)
        lines.push_back({"", 2, LINE_SPACER});

    if (match_room_has_result(room, board) && g_deal_match_building[0] == 1) {
        // This score is from declarer's side, not North-South's, so a made contract shows a plus
        // whoever declared.
        const int score = match_room_score(room, board);
        const std::string shown = score > 0 ? "+" + number_text(score) : number_text(score);
        lines.push_back(
            {number_text(g_deal_result_tricks[room][index]) + " Tricks Claimed " + shown + ".", 4, LINE_RESULT});
    }
    return lines;
}

std::string pairs_board(int board, int index)
{
    const MatchBoardStore *store = store_of(0, index);
    if (!store)
        return "";
    std::string t = deal_header(board, index, *store);
    for (const RoomLine &line : room_lines(0, board, index)) {
        switch (line.kind) {
        // The heading is written out because the open room's own text has no line end; in a team
        // match that comes from the closed room's line beside it.
        case LINE_HEADING: t += "Open Room:\r\n"; break;
        case LINE_SEATS: t += "\r\n" + line.text + "\r\n"; break;
        default:
            // Names, auction rows, tricks, the result; the spacers (empty)
            // end the auction and the play.
            t += line.text + "\r\n";
            break;
        }
    }
    t += '\f';
    return t;
}

std::string team_board(int board, int index)
{
    const MatchBoardStore *store = store_of(0, index);
    if (!store)
        return "";
    std::string t = deal_header(board, index, *store);
    const std::vector<RoomLine> open = room_lines(0, board, index);
    const std::vector<RoomLine> closed = room_lines(1, board, index);
    const size_t count = open.size() > closed.size() ? open.size() : closed.size();
    // The rooms may differ in length. Starting from empty spacers of code 2 gives closed-room
    // lines without an open partner six TABs, so they still land in the second column.
    std::vector<RoomLine> columns(count, RoomLine{"", 2, LINE_SPACER});
    for (size_t n = 0; n < open.size(); n++)
        columns[n] = open[n];
    for (size_t n = 0; n < closed.size(); n++)
        match_append_column_text(columns[n].text, columns[n].width_code, closed[n].text.c_str());
    // Open-room lines past the end of the closed room have had nothing appended, so they still
    // need their line end.
    for (size_t n = closed.size(); n < count; n++)
        columns[n].text += "\r\n";
    for (const RoomLine &line : columns)
        t += line.text;
    if (match_room_has_result(0, board) && match_room_has_result(1, board)) {
        const int result = g_match_board_results[index];
        std::string line = result == 0 ? "Push Board."
                                       : number_text(result > 0 ? result : -result) + " IMPs to team " +
                                             (result > 0 ? g_lin_team1_name : g_lin_team2_name) + ".";
        t += "\r\n" + line + "\r\n\f";
    }
    return t;
}

} // namespace

std::string match_export_text_of_match()
{
    std::string text;
    for (int board = g_deal_first_board; board <= g_deal_last_board; board++) {
        const int index = board_index(board);
        if (index < 0)
            break;
        // Boards come in ascending order from index 0, so a negative index means the limit of 64
        // is passed and no later board could fit.
        text += g_deal_pairs_scoring == 1 ? pairs_board(board, index) : team_board(board, index);
    }
    return text;
}
