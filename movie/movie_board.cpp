// The movie window's deal and its reader. See movie_board.h.
#include "movie/movie_board.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/util_safety.h"
#include "movie/movie_board_set.h"

// Loads one board's tagged text into the movie window's deal globals. movie_read_board_text clears
// the old deal, walks the text from '|' to '|' and hands each argument to the reader for its
// two-letter tag. The call cursor and the play index live across tags, so calls and cards may be
// split over several tags and a note between them finds its place. "md" has to come before "mb",
// because the dealer decides the first call's column. Vulnerability by board number, the auction's
// analysis and the replay position follow after the scan. movie_compose_board_text cuts such a
// text out of a whole match.
CardOwnerTable g_movie_owners;
AuctionCell g_movie_auction[MOVIE_AUCTION_ROWS][5];
int g_movie_play_suit[14][5], g_movie_play_rank[14][5];
int g_movie_trick_leader[14], g_movie_trick_winner[14];
char g_movie_seat_names[5][MOVIE_NAME_SIZE];
int g_movie_vul_ns, g_movie_vul_ew, g_movie_dealer = 3, g_movie_turn_seat = 1;
int g_movie_claim = -1;
int g_movie_auction_rows;
int g_movie_pass_count, g_movie_contract_tricks, g_movie_contract_strain;
int g_movie_contract_doubling, g_movie_declarer, g_movie_dummy;
int g_movie_trick, g_movie_trick_pos = 5;
int g_movie_ns_tricks, g_movie_ew_tricks;
int g_movie_edit_stage;
char g_movie_board_text[MOVIE_BOARD_TEXT_SIZE];
char g_movie_board_note[MOVIE_NOTE_SIZE];
int g_movie_note_cell;
int g_movie_auction_row = 1, g_movie_auction_col = 1, g_movie_auction_top = 1;
int g_movie_suit_cursor = 1, g_movie_rank_cursor;

namespace {

enum { TEXT_SCAN = 9999, ARG_LIMIT = 11999, NAME_CUT = 10 };

const char k_ranks[] = "23456789TJQKA";
const char *const k_default_names[5] = {"", "South", "West", "North", "East"};

int suit_of(char c)
{
    switch (toupper((unsigned char)c)) {
    case 'S': return 1;
    case 'H': return 2;
    case 'D': return 3;
    case 'C': return 4;
    default: return 0;
    }
}

int rank_of(char c)
{
    const char *p = strchr(k_ranks, toupper((unsigned char)c));
    // strchr also matches the terminating NUL, so without the test of c a zero character would
    // come out as rank 15.
    return c && p ? (int)(p - k_ranks) + 2 : 0;
}


// Counts through abs because the replay negates the owner of a played card, which still belongs to
// its hand.
int cards_held(int seat)
{
    int n = 0;
    for (int s = 1; s <= 4; s++)
        for (int r = 2; r <= 14; r++)
            n += abs(g_movie_owners[s][r]) == seat;
    return n;
}

// Three complete hands give every card left to the fourth.
void complete_fourth_hand()
{
    int full = 0, short_seat = 0;
    for (int seat = 1; seat <= 4; seat++) {
        if (cards_held(seat) == 13)
            full++;
        else if (!short_seat)
            short_seat = seat;
    }
    // Needs exactly three full hands; with fewer, the free cards have no certain owner. Hands of
    // 13, 13, 13 and 5 leave 8 cards for the short seat.
    if (full != 3 || !short_seat)
        return;
    for (int s = 1; s <= 4; s++)
        for (int r = 2; r <= 14; r++)
            if (g_movie_owners[s][r] == 0)
                g_movie_owners[s][r] = short_seat;
}

// "md": dealer digit, then the hands South, West, North, East. false ends the scan.
bool read_deal(const char *arg, size_t length)
{
    if (length == 0 || arg[0] < '1' || arg[0] > '4')
        return false;
    const int dealer = arg[0] - '0';
    g_movie_turn_seat = dealer;
    g_movie_dealer = dealer;
    static const int hands[4] = {1, 2, 3, 4};
    int hand = 0, suit = 1;
    for (size_t i = 1; i < length; i++) {
        const char c = arg[i];
        if (c == ',') {
            if (++hand >= 4)
                break;
            // Each hand starts in spades again, so ranks before its first suit letter are spades.
            // In "3SAKHQ,..." North deals and South gets the ace and king of spades and the heart
            // queen.
            suit = 1;
        } else if (suit_of(c)) {
            suit = suit_of(c);
        } else if (const int rank = rank_of(c)) {
            g_movie_owners[suit][rank] = hands[hand];
        }
    }
    complete_fourth_hand();
    return true;
}

// Where the next call goes, carried from one "mb" tag to the next; without a deal tag the auction
// starts in South's column.
struct CallCursor {
    int row = 1, col = 4;
    // Starts at -1 so that 3 means the auction is over in both cases: four opening passes count 0,
    // 1, 2, 3, while a bid resets to 0 and needs three passes after it.
    int passes = -1;
};

// "mb": calls into the next cells. false ends the scan.
bool read_calls(const char *arg, size_t length, CallCursor &at)
{
    for (size_t i = 0; i < length; i++) {
        const char c = (char)toupper((unsigned char)arg[i]);
        AuctionCell cell = {0, 0};
        if (c == 'D' || c == 'X') {
            cell.kind = 2;
        } else if (c == 'P') {
            cell.kind = 1;
        } else if (c == 'R') {
            cell.kind = 3;
        } else if (c == '?') {
            cell.kind = 4;
        } else if (c >= '1' && c <= '7') {
            cell.level = c - '0';
            if (i + 1 >= length) {
                cell.kind = 5;
            } else {
                // Takes the strain along with the level, so a 'D' here is diamonds and not a
                // double. An unknown strain stops the scan, and the calls placed so far stay.
                const char strain = (char)toupper((unsigned char)arg[++i]);
                if (strain == 'N')
                    cell.kind = 0;
                else if (suit_of(strain))
                    cell.kind = suit_of(strain);
                else
                    return false;
            }
        } else {
            continue;
        }
        if (at.row >= MOVIE_AUCTION_ROWS)
            return false;
        g_movie_auction[at.row][at.col] = cell;
        // The first call becomes the note cell, as row x 10 + column: row 1, column 4 gives 14.
        // Later calls leave it alone.
        if (g_movie_note_cell == 0)
            g_movie_note_cell = at.row * 10 + at.col;
        if (at.row > g_movie_auction_rows)
            g_movie_auction_rows = at.row;
        // The level test matters, because a spade bid has kind 1 just as a pass does.
        at.passes = cell.level == 0 && cell.kind == 1 ? at.passes + 1 : 0;
        if (++at.col > 4) {
            at.col = 1;
            at.row++;
        }
    }
    return true;
}

// "pn": up to four names, each cut to ten characters.
void read_names(const char *arg, size_t length)
{
    size_t pos = 0;
    // pos may equal length, so a name after a final comma is read as empty. With "A,B" the loop
    // ends after two seats, and North and East keep the names they had.
    for (int seat = 1; seat <= 4 && pos <= length; seat++) {
        size_t end = pos;
        while (end < length && arg[end] != ',')
            end++;
        size_t n = end - pos;
        if (n > NAME_CUT)
            n = NAME_CUT;
        memcpy(g_movie_seat_names[seat], arg + pos, n);
        g_movie_seat_names[seat][n] = 0;
        pos = end + 1;
    }
}

// "pc": cards of play at the next positions. false ends the scan.
bool read_play(const char *arg, size_t length, int &index)
{
    int suit = 0, rank = 0;
    for (size_t i = 0; i < length; i++) {
        // Suit and rank may come in either order, "SA" or "AS"; the card is stored when both are
        // known, and a half card at the argument's end is dropped.
        if (suit_of(arg[i]))
            suit = suit_of(arg[i]);
        else if (rank_of(arg[i]))
            rank = rank_of(arg[i]);
        if (!suit || !rank)
            continue;
        // Four cards to a trick: index 0 is trick 1 position 1, index 5 is trick 2 position 2. A
        // 53rd card would be trick 14, past the arrays.
        const int trick = index / 4 + 1, pos = index % 4 + 1;
        if (trick > 13)
            return false;
        g_movie_play_suit[trick][pos] = suit;
        g_movie_play_rank[trick][pos] = rank;
        index++;
        suit = rank = 0;
    }
    const int trick = index / 4 + 1, pos = index % 4 + 1;
    // An empty card after the last one marks the end of the play, which is where
    // movie_next_enabled stops. After 52 cards there is no such slot.
    if (trick <= 13)
        g_movie_play_suit[trick][pos] = g_movie_play_rank[trick][pos] = 0;
    return true;
}


} // namespace

void movie_compose_board_text(const char *match, size_t match_length, int pos, const char *const names[4],
                              const char *result_text, char *out, size_t out_size)
{
    if (!out || out_size == 0)
        return;
    out[0] = 0;
    if (!match || pos < 0)
        return;
    const size_t length = strnlen(match, match_length);
    size_t start = (size_t)pos;
    for (; start + 3 <= length; start++)
        if (tolower((unsigned char)match[start]) == 'm' && tolower((unsigned char)match[start + 1]) == 'd' &&
            match[start + 2] == '|')
            break;
    if (start + 3 > length)
        return;
    size_t end = start + 3;
    // Stops at a '|' two places after another '|', which closes a one-character field: in "sv|b|"
    // that is the second '|'. It is left out of the copy, since "|pn|" supplies it.
    while (end < length && !(match[end] == '|' && match[end - 2] == '|'))
        end++;
    std::string text(match + start, end - start);
    text += "|pn|";
    for (int i = 0; i < 4; i++) {
        text += names && names[i] ? names[i] : "";
        text += i < 3 ? "," : "|";
    }
    if (result_text)
        text += result_text;
    util_copy_text(out, out_size, text.c_str());
}

void movie_board_vulnerability(int board, int *ns, int *ew)
{
    // The usual 16-board cycle, continued through 0 and below.
    const int r = ((board % 16) + 16) % 16;
    // Board 32 has remainder 0 and is looked up as 16, board -1 as 15. In the answer, bit value 1
    // is North-South and bit value 2 East-West.
    const int v = rules_vulnerability_of(r == 0 ? 16 : r);
    *ns = v & 1;
    *ew = (v & 2) ? 1 : 0;
}

void movie_clear_deal(int team_match)
{
    g_movie_note_cell = 0;
    for (int seat = 1; seat <= 4; seat++)
        util_copy_text(g_movie_seat_names[seat], MOVIE_NAME_SIZE, k_default_names[seat]);
    // This flag keeps the cards, the play and the vulnerability, the one tested below keeps the
    // auction; the names and the note cell above are reset in either mode.
    if (!g_lobby_movie_send_mode2) {
        g_movie_vul_ns = g_movie_vul_ew = 0;
        g_movie_turn_seat = team_match ? 0 : 1;
        g_movie_suit_cursor = 1;
        g_movie_rank_cursor = 0;
        g_movie_trick = 0;
        g_movie_trick_pos = 5;
        g_movie_ns_tricks = g_movie_ew_tricks = 0;
        g_movie_claim = -1;
        g_movie_dummy = g_movie_declarer = 0;
        g_movie_pass_count = 0;
        memset(g_movie_owners, 0, sizeof g_movie_owners);
        memset(g_movie_play_suit, 0, sizeof g_movie_play_suit);
        memset(g_movie_play_rank, 0, sizeof g_movie_play_rank);
        memset(g_movie_trick_leader, 0, sizeof g_movie_trick_leader);
        memset(g_movie_trick_winner, 0, sizeof g_movie_trick_winner);
    }
    if (!g_lobby_movie_send_mode) {
        memset(g_movie_auction, 0, sizeof g_movie_auction);
        g_movie_auction_row = g_movie_auction_col = 1;
        g_movie_contract_tricks = g_movie_contract_strain = g_movie_contract_doubling = 0;
        g_movie_edit_stage = 1;
        g_movie_auction_top = 1;
        g_movie_auction_rows = 0;
    }
    // Must come after the auction part, which sets stage 1: with both parts cleared the entry
    // starts at the cards, with just the auction cleared it starts at the calls.
    if (!g_lobby_movie_send_mode2)
        g_movie_edit_stage = 0;
}

namespace {

// "nt": where a note of the text goes. In the board-set editor a note read
// while the auction is still open belongs to the next auction cell (rows
// 1-14 hold notes; a later one is dropped), after it to the next card.
struct NoteReader {
    int editor = 0;
    bool shown = false;      // a note was shown already
    bool board_note = false; // the board's first note was copied
    MovieReadOutcome *outcome = nullptr;

    void read(const char *arg, size_t length, const CallCursor &calls, int play_index)
    {
        char note[MOVIE_NOTE_SIZE];
        const size_t n = length < MOVIE_NOTE_SIZE - 1 ? length : MOVIE_NOTE_SIZE - 1;
        // Cut to 499 characters and ended by hand, since arg points into the whole text and has no
        // NUL of its own.
        memcpy(note, arg, n);
        note[n] = 0;
        if (!editor) {
            util_copy_text(g_movie_board_note, MOVIE_NOTE_SIZE, note);
            return;
        }
        if (!board_note && note[0]) {
            util_copy_text(g_movie_board_note, MOVIE_NOTE_SIZE, note);
            board_note = true;
        }
        if (calls.passes >= 3) {
            const int trick = play_index / 4 + 1, pos = play_index % 4 + 1;
            if (trick > 13)
                return;
            util_copy_text(g_movie_card_notes[trick][pos], MOVIE_NOTE_SIZE, note);
            // A card note is reported just when it precedes the first card; clearing the note cell
            // makes movie_next_enabled look at the play instead of the auction.
            if (!shown && note[0] && play_index == 0) {
                shown = true;
                g_movie_note_cell = 0;
                if (outcome) {
                    outcome->note_kind = 2;
                    outcome->note_row = trick;
                    outcome->note_col = pos;
                }
            }
            return;
        }
        if (calls.row >= MOVIE_NOTE_ROWS)
            return;   // no note slot past row 14
        util_copy_text(g_movie_call_notes[calls.row][calls.col], MOVIE_NOTE_SIZE, note);
        if (!shown && note[0]) {
            shown = true;
            g_movie_note_cell = calls.row * 10 + calls.col;
            if (outcome) {
                outcome->note_kind = 1;
                outcome->note_row = calls.row;
                outcome->note_col = calls.col;
                outcome->next_by_note = 1;
            }
        }
    }
};

// "bd": the board-set editor's board number; the dealer follows it.
void read_board_number(const char *arg, size_t length)
{
    char number[12] = "";
    const size_t n = length < sizeof number - 1 ? length : sizeof number - 1;
    memcpy(number, arg, n);
    number[n] = 0;
    const int board = atoi(number);
    if (board < 1 || board > MOVIE_MAX_BOARD_NUMBER)
        return;
    // First and last are set alike, so the set shrinks to this single board.
    g_movie_first_board = g_movie_last_board = g_movie_current_board = g_movie_loaded_board = board;
    g_movie_dealer = movie_dealer_of_board(board);
}

} // namespace

int movie_read_board_text(const char *text, int record_board, int operator_names, int editor,
                          MovieReadOutcome *outcome)
{
    char names[5][MOVIE_NAME_SIZE];
    // Saved first because movie_clear_deal puts the default names back.
    memcpy(names, g_movie_seat_names, sizeof names);
    movie_clear_deal(0);
    if (operator_names)
        memcpy(g_movie_seat_names, names, sizeof names);
    if (editor) {
        // Notes of a board read before are not this board's.
        memset(g_movie_call_notes, 0, sizeof g_movie_call_notes);
        memset(g_movie_card_notes, 0, sizeof g_movie_card_notes);
        // The loaded board's values are defaults for the scan, so they have to be set before it:
        // "sv" may still change the vulnerability and "bd" the dealer.
        movie_set_board_vulnerability(g_movie_loaded_board);
        g_movie_dealer = movie_dealer_of_board(g_movie_loaded_board);
    }
    g_movie_board_note[0] = 0;
    g_movie_note_cell = 0;
    if (outcome)
        *outcome = MovieReadOutcome();

    const size_t length = text ? strnlen(text, TEXT_SCAN) : 0;
    bool deal_read = false;
    CallCursor calls;
    NoteReader notes;
    notes.editor = editor;
    notes.outcome = outcome;
    int play_index = 0;
    for (size_t i = 0; i < length; i++) {
        if (text[i] != '|' || i < 2)
            continue;
        const char tag[3] = {(char)tolower((unsigned char)text[i - 2]), (char)tolower((unsigned char)text[i - 1]), 0};
        size_t end = i + 1;
        while (end < length && text[end] != '|' && end - i - 1 < ARG_LIMIT)
            end++;
        const char *arg = text + i + 1;
        const size_t arg_length = end - i - 1;
        // In "md|3SA|mb|1C|" the first argument ends at index 6, so the loop goes on at 7 and the
        // next '|' it meets is the one after "mb".
        i = end;   // the scan resumes after the closing '|'
        bool go_on = true;
        if (strcmp(tag, "md") == 0) {
            // A second deal tag begins another board, so the reading ends there.
            if (deal_read)
                break;
            deal_read = true;
            const int dealer = g_movie_dealer;
            go_on = read_deal(arg, arg_length);
            if (editor)
                g_movie_dealer = dealer;   // the editor's dealer follows the board number
            if (go_on) {
                // Turns the dealer's seat into an auction column: West 2 gives 1, North 3 gives 2,
                // East 4 gives 3, and South 1 gives 0, which wraps to 4.
                const int column = (arg[0] - '0') - 1;
                calls.col = column == 0 ? 4 : column;
            }
        } else if (strcmp(tag, "mb") == 0) {
            go_on = read_calls(arg, arg_length, calls);
        } else if (strcmp(tag, "sv") == 0) {
            const char v = arg_length ? (char)toupper((unsigned char)arg[0]) : 0;
            g_movie_vul_ns = v == 'B' || v == 'N';
            g_movie_vul_ew = v == 'B' || v == 'E';
        } else if (strcmp(tag, "mc") == 0) {
            char number[12] = "";
            const size_t n = arg_length < sizeof number - 1 ? arg_length : sizeof number - 1;
            memcpy(number, arg, n);
            number[n] = 0;
            g_movie_claim = atoi(number);
        } else if (strcmp(tag, "bd") == 0) {
            if (editor)
                read_board_number(arg, arg_length);
        } else if (strcmp(tag, "pn") == 0) {
            if (!operator_names)
                read_names(arg, arg_length);
        } else if (strcmp(tag, "pc") == 0) {
            go_on = read_play(arg, arg_length, play_index);
        } else if (strcmp(tag, "nt") == 0) {
            notes.read(arg, arg_length, calls, play_index);
        }
        if (!go_on)
            break;
    }
    // Done after the scan, so that the board number wins over an "sv" tag.
    if (record_board > 0)
        movie_board_vulnerability(record_board, &g_movie_vul_ns, &g_movie_vul_ew);
    movie_analyse_auction();
    g_movie_trick = 0;
    g_movie_trick_pos = 5;
    g_movie_ns_tricks = g_movie_ew_tricks = 0;
    g_movie_edit_stage = -1;
    return play_index > 0 ? 1 : 0;
}
