// The movie window's board set. See movie_board_set.h.
#include "movie/movie_board_set.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/rules_board.h"
#include "core/rules_score.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_entry.h"
#include "movie/rules_deal.h"

// Keeps a set of up to 64 boards played in two rooms, scores and compares them, and reads them
// from a set file. Rows are indexed by room and by board number minus g_movie_first_board, so
// changing the first board gives existing rows other numbers. Each row owns its board text on the
// heap. movie_score_board writes the replayed result into a row and then compares the rooms.
// movie_read_set_text passes characters and finished tags to SetFileReader, which stores a board's
// text when the next board starts or the data ends; it does not clear the set first.
int g_movie_first_board = 1, g_movie_last_board = 1;
int g_movie_current_board = 1, g_movie_set_room;
int g_movie_loaded_board = 1, g_movie_loaded_room;
int g_movie_list_top;
ResultRow g_movie_set_rows[2][MOVIE_SET_BOARDS];
char g_movie_set_mp_texts[2][MOVIE_SET_BOARDS][MOVIE_MP_TEXT_SIZE];
char g_movie_set_event[MOVIE_EVENT_SIZE], g_movie_set_segment[MOVIE_SEGMENT_SIZE];
char g_movie_set_scoring = 'P';
char g_movie_team1_name[MOVIE_TEAM_NAME_SIZE], g_movie_team2_name[MOVIE_TEAM_NAME_SIZE];
int g_movie_team1_carry, g_movie_team2_carry;
char g_movie_call_notes[MOVIE_NOTE_ROWS][5][MOVIE_NOTE_SIZE];
char g_movie_card_notes[MOVIE_NOTE_ROWS][5][MOVIE_NOTE_SIZE];
int g_movie_annotating;
int g_movie_history_page;

namespace {

enum { LISTED_ROWS = 12, TEXT_CUT = MOVIE_BOARD_TEXT_SIZE - 1, ARG_LIMIT = 11999 };

// A board number's index in the set, -1 outside 0-63.
int index_of(int board)
{
    // Subtracts in long long, since a far-off board number could overflow an int.
    const long long index = (long long)board - g_movie_first_board;
    return index >= 0 && index < MOVIE_SET_BOARDS ? (int)index : -1;
}

void clear_row(ResultRow &row)
{
    movie_free_row_text(row);
    res_clear_row(row);
}

} // namespace

void movie_free_row_text(ResultRow &row)
{
    free(row.movie_text);
    // The null makes a second free of the same row harmless and marks the row as having no text.
    row.movie_text = nullptr;
}

int movie_set_row_text(ResultRow &row, const char *text)
{
    if (!text)
        text = "";
    // A text of 10,000 characters or more is refused, not cut, and the row keeps what it had.
    const size_t length = strnlen(text, MOVIE_BOARD_TEXT_SIZE);
    if (length >= MOVIE_BOARD_TEXT_SIZE)
        return 0;
    char *copy = (char *)malloc(MOVIE_BOARD_TEXT_SIZE);
    if (!copy)
        return 0;
    // The copy is finished before the old text is freed, so text may point into this very row.
    memcpy(copy, text, length);
    copy[length] = 0;
    movie_free_row_text(row);
    row.movie_text = copy;
    return 1;
}

void movie_clear_set(int first, int end, int bidding_host)
{
    if (first < 0)
        first = 0;
    if (end > MOVIE_SET_BOARDS)
        end = MOVIE_SET_BOARDS;
    for (int room = 0; room < 2; room++)
        for (int index = first; index < end; index++) {
            clear_row(g_movie_set_rows[room][index]);
            g_movie_set_mp_texts[room][index][0] = 0;
        }
    // A partial range ends here; the notes, names, board numbers and scoring are reset when the
    // whole set is cleared.
    if (first != 0 || end != MOVIE_SET_BOARDS)
        return;
    memset(g_movie_call_notes, 0, sizeof g_movie_call_notes);
    memset(g_movie_card_notes, 0, sizeof g_movie_card_notes);
    g_movie_set_room = bidding_host ? 1 : 0;
    g_movie_first_board = g_movie_last_board = g_movie_current_board = g_movie_loaded_board = 1;
    g_movie_list_top = 0;
    g_movie_dealer = 3;
    g_movie_loaded_room = 0;
    g_movie_set_event[0] = g_movie_set_segment[0] = 0;
    g_movie_team1_name[0] = g_movie_team2_name[0] = 0;
    g_movie_team1_carry = g_movie_team2_carry = 0;
    g_movie_set_scoring = 'P';
}

int movie_dealer_of_board(int board)
{
    static const int k_dealers[4] = {2, 3, 4, 1}; // remainder 0 West, 1 North, 2 East, 3 South
    // The second remainder makes negative boards work: -1 gives 3, so South deals as on board 3.
    // Board 6 gives 2, East.
    return k_dealers[((board % 4) + 4) % 4];
}

void movie_set_board_vulnerability(int board)
{
    movie_board_vulnerability(board, &g_movie_vul_ns, &g_movie_vul_ew);
    g_movie_turn_seat = movie_dealer_of_board(board);
}

void movie_rotate_dealer()
{
    if (g_movie_first_board != g_movie_last_board)
        return;
    // Takes the dealer from the auction: the column of the first filled cell in row 1, or the
    // entry cursor's column while that row is empty. With neither, the dealer stays and the board
    // number is looked up again.
    int column = 0;
    for (int c = 1; c <= 4 && !column; c++)
        if (g_movie_auction[1][c].level || g_movie_auction[1][c].kind)
            column = c;
    if (!column && g_movie_auction_row == 1 && g_movie_auction_col >= 1 && g_movie_auction_col <= 4)
        column = g_movie_auction_col;
    if (column)
        g_movie_dealer = movie_column_seat(column);
    movie_board_from_dealer();
}

void movie_board_from_dealer()
{
    for (int board = 1; board <= 16; board++) {
        int ns = 0, ew = 0;
        movie_board_vulnerability(board, &ns, &ew);
        // Looks for the board with this dealer and vulnerability: North with nobody vulnerable is
        // board 1, East with North-South vulnerable board 2. The flags are brought to 0 or 1,
        // since other nonzero values count as vulnerable.
        if (rules_dealer_of(board) == g_movie_dealer && ns == (g_movie_vul_ns ? 1 : 0) &&
            ew == (g_movie_vul_ew ? 1 : 0)) {
            g_movie_first_board = g_movie_last_board = g_movie_current_board = g_movie_loaded_board = board;
            return;
        }
    }
}

int movie_row_score(const ResultRow &row, int board)
{
    if (row.strain < 0 || row.level < 1 || row.level > 7)
        return 0;
    const int side = rules_side_of_seat(row.declarer);
    if (side < 0)
        return 0;
    int ns = 0, ew = 0;
    movie_board_vulnerability(board, &ns, &ew);
    const int score =
        rules_contract_score(row.level + 6, row.strain, row.doubling, side == 0 ? ns : ew, row.tricks, false);
    // Scores are kept from North-South's side, so 420 made by East-West is -420 and two rooms can
    // be subtracted.
    return side == 0 ? score : -score;
}

void movie_compare_rooms(int index)
{
    if (index < 0 || index >= MOVIE_SET_BOARDS)
        return;
    ResultRow &open = g_movie_set_rows[0][index], &closed = g_movie_set_rows[1][index];
    if (open.strain < 0 || closed.strain < 0)
        return;
    const int d = open.score - closed.score;
    const bool bam = g_movie_set_scoring == 'B';
    int h;
    if (bam) {
        // rules_imps is called with the board-a-match flag switched on, and the flag gets its old
        // value back because it is shared state outside this set.
        const int saved = g_deal_bam_scoring;
        g_deal_bam_scoring = 1;
        h = rules_imps(abs(d));
        g_deal_bam_scoring = saved;
    } else {
        // The set's own scale: a board-a-match team event being current
        // elsewhere does not turn this set's IMPs into points.
        h = rules_imp_scale(abs(d));
    }
    const float won = (float)h, other = bam && h == 1 ? 1.0f : 0.0f;
    // North-South in one room and East-West in the other are the same team, so they get the same
    // value. Open 420 against closed -50 gives d = 470 in favour of the open room's North-South. A
    // difference of 0 goes to the second branch.
    if (d > 0) {
        open.ns_result = closed.ew_result = won;
        closed.ns_result = open.ew_result = other;
    } else {
        open.ew_result = closed.ns_result = won;
        open.ns_result = closed.ew_result = other;
    }
}

void movie_score_board()
{
    const int index = index_of(g_movie_current_board);
    if (index < 0 || g_movie_set_room < 0 || g_movie_set_room > 1)
        return;
    ResultRow &row = g_movie_set_rows[g_movie_set_room][index];
    // Under 7 tricks there is no contract. Zeros in strain and level mean passed out, unlike the
    // strain -1 of a board with no result.
    if (g_movie_contract_tricks < 7) {
        // Passed out.
        row.strain = row.level = row.declarer = row.doubling = row.tricks = row.score = 0;
    } else {
        row.strain = g_movie_contract_strain;
        row.level = g_movie_contract_tricks - 6;
        row.declarer = g_movie_declarer;
        row.doubling = g_movie_contract_doubling;
        const int side_tricks = rules_side_of_seat(g_movie_declarer) == 0 ? g_movie_ns_tricks : g_movie_ew_tricks;
        const bool all_played = g_movie_trick >= 13 && g_movie_trick_pos == 5;
        // A claim counts while the play is unfinished: with 8 tricks replayed and a claim of 10,
        // tricks is 10. Once the thirteenth trick is complete, the counted tricks win.
        row.tricks = all_played || g_movie_claim < 0 ? side_tricks : g_movie_claim;
        if (row.tricks > 13)
            row.tricks = 13;
        row.score = movie_row_score(row, g_movie_current_board);
    }
    movie_compare_rooms(index);
}

int movie_deal_complete()
{
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            // A played card is stored negated, so abs keeps it counted as dealt; 0 is a card
            // without an owner.
            const int owner = abs(g_movie_owners[suit][rank]);
            if (owner < 1 || owner > 4)
                return 0;
        }
    return 1;
}

int movie_store_board_text(int room, int board)
{
    const int index = index_of(board);
    // The index can be within 64 while the board lies outside the set's present range, so both are
    // tested.
    if (index < 0 || room < 0 || room > 1 || board < g_movie_first_board || board > g_movie_last_board)
        return 0;
    if (!movie_set_row_text(g_movie_set_rows[room][index], g_movie_board_text))
        return 0;
    // In team scoring both rooms play the same deal, so a complete one also fills the other room,
    // unless that room has a text already.
    ResultRow &other = g_movie_set_rows[1 - room][index];
    if (movie_deal_complete() && (g_movie_set_scoring == 'I' || g_movie_set_scoring == 'B') &&
        !(other.movie_text && other.movie_text[0]))
        movie_set_row_text(other, g_movie_board_text);
    return 1;
}

int movie_can_add_board() { return movie_set_board_count() < MOVIE_SET_BOARDS; }

int movie_can_delete_board() { return movie_set_board_count() > 1; }

int movie_delete_board(int board)
{
    const int index = index_of(board);
    if (board <= 0 || index < 0 || board > g_movie_last_board || !movie_can_delete_board())
        return 0;
    const int last = g_movie_last_board - g_movie_first_board;
    for (int room = 0; room < 2; room++) {
        // Has to be freed before the shift below overwrites the row's pointer to this text.
        movie_free_row_text(g_movie_set_rows[room][index]);
        for (int i = index; i < last; i++) {
            g_movie_set_rows[room][i] = g_movie_set_rows[room][i + 1];
            memcpy(g_movie_set_mp_texts[room][i], g_movie_set_mp_texts[room][i + 1], MOVIE_MP_TEXT_SIZE);
        }
        // The last row's text moved down with it: it is not its own any more.
        g_movie_set_rows[room][last].movie_text = nullptr;
    }
    // Empties the row left free at the end; the boards above the deleted one have moved down, so
    // their numbers drop by 1.
    movie_clear_set(last, last + 1, 0);
    g_movie_last_board--;
    // Keeps twelve rows filled at the end of the list: deleting one of boards 1-20 while boards
    // 9-20 show moves top from 8 to 7, so 8-19 show.
    if (g_movie_last_board < g_movie_list_top + g_movie_first_board + LISTED_ROWS - 1) {
        g_movie_list_top = g_movie_last_board - g_movie_first_board - (LISTED_ROWS - 1);
        if (g_movie_list_top < 0)
            g_movie_list_top = 0;
    }
    return 1;
}

namespace {

bool cell_has_call(int row, int col)
{
    const AuctionCell &c = g_movie_auction[row][col];
    // Both are needed: a no-trump bid has kind 0, a pass has level 0.
    return c.level || c.kind;
}

bool cell_has_note(int row, int col)
{
    return row >= 1 && row < MOVIE_NOTE_ROWS && g_movie_call_notes[row][col][0];
}

} // namespace

int movie_prev_enabled()
{
    // 12 is trick 1 with position 2 next, so at least one card has been played; before the lead
    // the sum is 5.
    if (g_movie_trick * 10 + g_movie_trick_pos >= 12)
        return 1;
    // Starts just after the last auction row when no cell is selected, and the loop steps back
    // before it looks. A cell stops it by having a note, or a call while annotating.
    int row = g_movie_note_cell ? g_movie_note_cell / 10 : g_movie_auction_rows + 1;
    int col = g_movie_note_cell ? g_movie_note_cell % 10 : 1;
    if (row >= MOVIE_AUCTION_ROWS)
        row = MOVIE_AUCTION_ROWS - 1, col = 4;
    for (;;) {
        if (--col < 1) {
            col = 4;
            if (--row < 1)
                return 0;
        }
        if (cell_has_note(row, col) || (g_movie_annotating && cell_has_call(row, col)))
            return 1;
    }
}

int movie_next_enabled()
{
    if (g_movie_note_cell) {
        const int row = g_movie_note_cell / 10, col = g_movie_note_cell % 10;
        return row >= 1 && row < MOVIE_AUCTION_ROWS && col >= 1 && col <= 4 && cell_has_call(row, col);
    }
    int trick = g_movie_trick, pos = g_movie_trick_pos;
    // A complete trick, or the start at trick 0, continues with position 1 of the next one.
    if (pos >= 5) {
        trick++;
        pos = 1;
    }
    return trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4 && g_movie_play_suit[trick][pos] != 0;
}

// ---- The board-set file ----

namespace {

// The comma-separated fields of a tag's argument.
std::vector<std::string> fields_of(const std::string &arg)
{
    // Empty fields count, so positions hold: "a,,b" gives three and an empty argument gives one.
    std::vector<std::string> out;
    size_t pos = 0;
    for (;;) {
        const size_t comma = arg.find(',', pos);
        out.push_back(arg.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
        if (comma == std::string::npos)
            return out;
        pos = comma + 1;
    }
}

// A whole number of at most nine digits; false for anything else.
bool number_of(const std::string &text, int *value)
{
    // Nine digits fit an int, so atoi cannot overflow; signs and spaces fail the digit test.
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (!isdigit((unsigned char)c))
            return false;
    *value = atoi(text.c_str());
    return true;
}

void copy_cut(char *out, size_t size, const std::string &text, size_t cut)
{
    util_copy_text(out, size, text.substr(0, cut).c_str());
}

// One "rs" field into a row: "P" passed out, or level, strain, declarer,
// doubling and the tricks over or under; anything else no result.
void read_result(ResultRow &row, const std::string &field, int board)
{
    // Starts as no result, so the early returns for a malformed field leave it at that.
    row.strain = -1;
    row.level = row.declarer = row.doubling = row.tricks = row.score = 0;
    if (field.size() == 1 && toupper((unsigned char)field[0]) == 'P') {
        row.strain = row.level = row.score = 0;
        return;
    }
    if (field.size() < 3 || field[0] < '1' || field[0] > '7')
        return;
    const int level = field[0] - '0';
    int strain;
    switch (toupper((unsigned char)field[1])) {
    case 'S': strain = 1; break;
    case 'H': strain = 2; break;
    case 'D': strain = 3; break;
    case 'C': strain = 4; break;
    default: strain = 0; break;
    }
    int declarer;
    switch (toupper((unsigned char)field[2])) {
    case 'S': declarer = 1; break;
    case 'W': declarer = 2; break;
    case 'N': declarer = 3; break;
    case 'E': declarer = 4; break;
    default: return;
    }
    size_t i = 3;
    int doubling = 0;
    if (i < field.size() && toupper((unsigned char)field[i]) == 'X') {
        doubling = 2;
        i++;
        if (i < field.size() && toupper((unsigned char)field[i]) == 'X') {
            doubling = 4;
            i++;
        }
    }
    // Without + or - the contract was just made. "4SWx-2" gives level 4, spades, West, doubling 2
    // and 10 - 2 = 8 tricks.
    int tricks = level + 6;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        const int sign = field[i] == '+' ? 1 : -1;
        int n = 0, digits = 0;
        for (i++; i < field.size() && digits < 2 && isdigit((unsigned char)field[i]); i++, digits++)
            n = n * 10 + (field[i] - '0');
        tricks += sign * n;
    }
    if (tricks < 0 || tricks > 13)
        return;   // more tricks than a deal has: no result
    row.level = level;
    row.strain = strain;
    row.declarer = declarer;
    row.doubling = doubling;
    row.tricks = tricks;
    row.score = movie_row_score(row, board);
}

// Collects one board's text between "qx" tags and applies the other tags at once. The caller must
// set result, and set g_movie_first_board to MOVIE_MAX_BOARD_NUMBER, which stands for no number
// known yet.
struct SetFileReader {
    MovieSetReadResult *result;
    std::string text;          // the board text so far
    size_t good_end = 0;       // its length at the end of the last whole tag within the limit
    bool cut = false;          // characters past the limit were left out
    bool numbered = false;     // "bn" gave the numbers: "qx" counts from the first board
    bool qx_seen = false;
    int room = -1, board = 0;  // current board, 0 none

    void append(char c)
    {
        if (text.size() < TEXT_CUT)
            text += c;
        else
            cut = true;
    }

    // The current board's text into its row.
    void store()
    {
        if (board <= 0 || room < 0) {
            // Text before the first "qx" belongs to no board and is not counted; a "qx" without a
            // usable number is.
            if (qx_seen && room >= 0)
                result->boards_dropped++;
            return;
        }
        const int index = index_of(board);
        if (index < 0) {
            result->boards_dropped++;
            return;
        }
        // A text over the limit is cut back to its last whole tag, so no half tag is stored.
        std::string kept = cut ? text.substr(0, good_end) : text;
        if (cut)
            result->texts_cut++;
        if (movie_set_row_text(g_movie_set_rows[room][index], kept.c_str()))
            result->boards_stored++;
        if (board > g_movie_last_board)
            g_movie_last_board = board;
    }

    // A smaller first board than an earlier board gave: the rows stored so
    // far move up by the difference (a row pushed past the 64th is counted).
    void lower_first_board(int first)
    {
        const int shift = g_movie_first_board - first;
        if (shift <= 0)
            return;
        if (g_movie_first_board == MOVIE_MAX_BOARD_NUMBER) {
            g_movie_first_board = first;   // no board was numbered yet
            return;
        }
        // Goes from the top down, so a row is moved before a lower one overwrites it. With the
        // first board going from 5 to 3, row 0 moves to row 2, and rows 0 and 1 are cleared.
        for (int room_i = 0; room_i < 2; room_i++)
            for (int i = MOVIE_SET_BOARDS - 1; i >= 0; i--) {
                ResultRow &to = g_movie_set_rows[room_i][i];
                if (i + shift >= MOVIE_SET_BOARDS && to.movie_text)
                    result->boards_dropped++;
                if (i + shift >= MOVIE_SET_BOARDS)
                    movie_free_row_text(to);
                if (i >= shift) {
                    ResultRow &from = g_movie_set_rows[room_i][i - shift];
                    to = from;
                    from.movie_text = nullptr;   // moved, not shared
                    memcpy(g_movie_set_mp_texts[room_i][i], g_movie_set_mp_texts[room_i][i - shift],
                           MOVIE_MP_TEXT_SIZE);
                } else {
                    clear_row(to);
                    g_movie_set_mp_texts[room_i][i][0] = 0;
                }
            }
        g_movie_first_board = first;
    }

    void on_board_numbers(const std::string &arg)
    {
        const std::vector<std::string> f = fields_of(arg);
        int first = 0, previous = 0;
        for (size_t i = 0; i < f.size(); i++) {
            int n;
            // One field that is no number or does not follow its predecessor voids the whole tag;
            // nothing has been changed by then.
            if (!number_of(f[i], &n) || (i > 0 && n != previous + 1))
                return;
            if (i == 0)
                first = n;
            previous = n;
        }
        if (first < 1 || f.size() > MOVIE_SET_BOARDS || previous > MOVIE_MAX_BOARD_NUMBER)
            return;
        g_movie_first_board = first;
        g_movie_last_board = previous;
        // With "17,18,19" a later "qx" number 2 means board 2 + 17 - 1 = 18.
        numbered = true;
    }

    void on_vugraph(const std::string &arg)
    {
        const std::vector<std::string> f = fields_of(arg);
        auto field = [&](size_t n) { return n <= f.size() ? f[n - 1] : std::string(); };
        copy_cut(g_movie_set_event, MOVIE_EVENT_SIZE, field(1), MOVIE_EVENT_SIZE - 1);
        copy_cut(g_movie_set_segment, MOVIE_SEGMENT_SIZE, field(2), MOVIE_SEGMENT_SIZE - 1);
        const char scoring = field(3).empty() ? 'P' : (char)toupper((unsigned char)field(3)[0]);
        g_movie_set_scoring = scoring == 'I' || scoring == 'B' ? scoring : 'P';
        int first = 0, last = 0;
        // MOVIE_MAX_BOARD_NUMBER itself is refused as a first board, because here it stands for
        // none.
        if (number_of(field(4), &first) && first >= 1 && first < MOVIE_MAX_BOARD_NUMBER) {
            g_movie_first_board = first;
            if (!number_of(field(5), &last) || last < first)
                last = first;
            // A wider range than a set holds keeps its first 64 boards; the
            // boards past them are counted as they come.
            if (last - first >= MOVIE_SET_BOARDS)
                last = first + MOVIE_SET_BOARDS - 1;
            g_movie_last_board = last;
        }
        copy_cut(g_movie_team1_name, MOVIE_TEAM_NAME_SIZE, field(6), MOVIE_TEAM_NAME_SIZE - 1);
        g_movie_team1_carry = atoi(field(7).substr(0, 9).c_str());
        copy_cut(g_movie_team2_name, MOVIE_TEAM_NAME_SIZE, field(8), MOVIE_TEAM_NAME_SIZE - 1);
        g_movie_team2_carry = atoi(field(9).substr(0, 9).c_str());
    }

    int first_board_number() const { return g_movie_first_board == MOVIE_MAX_BOARD_NUMBER ? 1 : g_movie_first_board; }

    void on_results(const std::string &arg)
    {
        const std::vector<std::string> f = fields_of(arg);
        for (size_t i = 0; i < f.size(); i++) {
            // Fields alternate open and closed room: field 5, counted from 0, is the closed room
            // of index 2.
            const size_t index = i / 2, room_i = i % 2;
            if (index >= MOVIE_SET_BOARDS) {
                if (!f[i].empty())
                    result->results_dropped++;
                continue;
            }
            // The vulnerability comes from the board number, so the tag that sets the first board
            // has to come earlier in the file for the right score.
            read_result(g_movie_set_rows[room_i][index], f[i], (int)index + first_board_number());
            if (room_i == 1)
                movie_compare_rooms((int)index);
        }
    }

    void on_mp(const std::string &arg)
    {
        const std::vector<std::string> f = fields_of(arg);
        for (size_t i = 0; i < f.size(); i++) {
            const size_t index = i / 2, room_i = i % 2;
            if (index >= MOVIE_SET_BOARDS) {
                if (!f[i].empty())
                    result->results_dropped++;
                continue;
            }
            copy_cut(g_movie_set_mp_texts[room_i][index], MOVIE_MP_TEXT_SIZE, f[i], MOVIE_MP_TEXT_SIZE - 1);
        }
    }

    void on_names(const std::string &arg)
    {
        const std::vector<std::string> f = fields_of(arg);
        // Names run from the current board to the end of the set until another "pn" replaces them,
        // so one tag can serve many boards; before the first board they fill the rows from index
        // 0.
        int from = board > 0 ? board - g_movie_first_board : 0;
        if (from < 0)
            from = 0;
        for (size_t n = 0; n < f.size() && n < 8; n++) {
            if (f[n].empty())
                continue;
            const int room_i = (int)n / 4, seat = (int)n % 4 + 1;
            for (int index = from; index < MOVIE_SET_BOARDS; index++)
                copy_cut(g_movie_set_rows[room_i][index].names[seat], RES_NAME_SIZE, f[n], RES_NAME_SIZE - 1);
        }
    }

    void on_board_start(const std::string &arg)
    {
        // The previous board is complete now and must be stored before its room, number and text
        // are replaced.
        store();
        qx_seen = true;
        text.clear();
        good_end = 0;
        cut = false;
        room = !arg.empty() && toupper((unsigned char)arg[0]) == 'C' ? 1 : 0;
        int n = 0;
        board = 0;
        if (arg.size() > 1 && number_of(arg.substr(1), &n) && n >= 1) {
            const long long b = numbered ? (long long)n + g_movie_first_board - 1 : n;
            if (b <= MOVIE_MAX_BOARD_NUMBER)
                board = (int)b;
        }
        if (board <= 0)
            return;
        if (!numbered && board < g_movie_first_board)
            lower_first_board(board);
    }

    void finish()
    {
        // Data without "qx" is taken as a single board, number 1 in the open room.
        if (!qx_seen) {
            room = 0;
            board = 1;
            g_movie_first_board = 1;
        }
        if (g_movie_first_board == MOVIE_MAX_BOARD_NUMBER && board > 0)
            g_movie_first_board = board;
        if (board > g_movie_last_board)
            g_movie_last_board = board;
        // The last board has no "qx" after it, so it is stored here.
        store();
        if (g_movie_first_board == MOVIE_MAX_BOARD_NUMBER)
            g_movie_first_board = 1;
        if (g_movie_last_board < g_movie_first_board)
            g_movie_last_board = g_movie_first_board;
        if (g_movie_last_board - g_movie_first_board >= MOVIE_SET_BOARDS)
            g_movie_last_board = g_movie_first_board + MOVIE_SET_BOARDS - 1;
    }
};

} // namespace

void movie_read_set_text(const char *data, size_t length, MovieSetReadResult *result)
{
    MovieSetReadResult scratch;
    if (!result)
        result = &scratch;
    *result = MovieSetReadResult();
    g_movie_first_board = MOVIE_MAX_BOARD_NUMBER;
    g_movie_board_text[0] = 0;
    SetFileReader r;
    r.result = result;
    bool in_arg = false;
    char tag[3] = {0, 0, 0};
    std::string arg;
    size_t tag_start = 0;
    char before[2] = {0, 0};   // the two characters before the current one
    for (size_t i = 0; data && i < length && data[i]; i++) {
        const char c = data[i];
        if (c == '|' && !in_arg) {
            tag[0] = (char)toupper((unsigned char)before[0]);
            tag[1] = (char)toupper((unsigned char)before[1]);
            // Remembers where the tag's two letters begin in the text, so that a "pn" or "qx" can
            // be taken out again.
            tag_start = r.text.size() >= 2 ? r.text.size() - 2 : 0;
            in_arg = true;
            arg.clear();
            r.append(c);
        } else if (c == '|') {
            in_arg = false;
            r.append(c);
            const std::string name = tag;
            if (name == "BN") {
                r.on_board_numbers(arg);
            } else if (name == "VG") {
                r.on_vugraph(arg);
            } else if (name == "RS") {
                r.on_results(arg);
            } else if (name == "MP") {
                r.on_mp(arg);
            } else if (name == "PN") {
                r.on_names(arg);
                if (!r.cut)
                    r.text.resize(tag_start);   // the names live in the rows, not in the text
            } else if (name == "QX") {
                // Removes the "qx" tag before on_board_start stores the text, which would
                // otherwise end in the next board's tag. For a cut text good_end decides what is
                // kept, so that is lowered instead.
                if (!r.cut)
                    r.text.resize(tag_start);
                else if (r.good_end > tag_start)
                    r.good_end = tag_start;
                r.on_board_start(arg);
            }
            if (!r.cut)
                r.good_end = r.text.size();
        } else {
            // The argument is gathered apart from the text, so a tag past the text limit still
            // takes effect.
            if (in_arg && arg.size() < ARG_LIMIT)
                arg += c;
            r.append(c);
        }
        before[0] = before[1];
        before[1] = c;
    }
    r.finish();
}
