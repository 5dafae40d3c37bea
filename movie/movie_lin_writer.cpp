// The movie window's text writer. See movie_lin_writer.h.
//
// Every piece is built in a std::string and measured before it counts: the
// board text may not reach 10,000 bytes (the window's buffer, and what the
// reader accepts back), a line not 2,497 (the work buffers). A text that
// would pass either is refused whole, never cut inside a tag.
#include "movie/movie_lin_writer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_board.h"
#include "movie/movie_board_set.h"

namespace {

// Turns the window's global deal, auction, play and note tables into tagged text, for one board or
// for a whole set of boards. The board builder works in the order hands, auction, play, and leaves
// early once the command and the view need nothing further. Small helpers read the tables and
// replace out-of-range cells and unterminated notes with empty text. Results go back as a list of
// actions, optional file bytes and flags for the caller to carry out; the globals written here are
// the board text and the deal's board number. The set file is put together separately from stored
// result rows, not from the board on show.
const char k_suit_letters[] = "NSHDC";            // by strain or suit 0-4
const char k_rank_chars[] = " 123456789TJQKA";    // by rank 2-14
// Strain 5 has its own N at the end, so strains 0 and 5 both print as notrump.
const char k_set_strains[] = "NSHDCN";           // the set file's strain letters
const char k_set_declarers[] = " SWNE";          // by seat 1-4

// One formatted line, bounded by the work buffer; false when it would not fit.
bool format_line(std::string &out, const char *format, ...)
{
    char line[MOVIE_LIN_WORK_SIZE];
    va_list args;
    va_start(args, format);
    const int n = vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // vsnprintf returns the length the whole line would have had, so a result equal to the buffer
    // size already means the last character was lost to the terminator. On false, out keeps its
    // earlier content.
    if (n < 0 || n >= (int)sizeof line)
        return false;
    out.assign(line, (size_t)n);
    return true;
}

int owner_of(int suit, int rank)
{
    const int owner = g_movie_owners[suit][rank];
    // The table can hold a seat as a negative number. Dropping the sign means a card stored as -3
    // still counts for seat 3, so hand texts and card counts show the full deal and not just the
    // cards without the mark.
    return owner < 0 ? -owner : owner;
}

int cards_held(int seat)
{
    int n = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (owner_of(suit, rank) == seat)
                n++;
    return n;
}

bool cell_has_call(const AuctionCell &c)
{
    // Level 0 covers both blanks and calls without a level: kinds 1-4 are calls there, kind 0 is
    // an empty cell. A negative level is empty whatever its kind.
    return c.level > 0 || (c.level == 0 && c.kind >= 1 && c.kind <= 4);
}

int last_auction_row()
{
    // The count is clamped to 0..MOVIE_AUCTION_ROWS - 1 because callers loop from row 1 up to and
    // including this value and use it directly as an index. With 0 their loops do not run.
    int rows = g_movie_auction_rows;
    if (rows < 0)
        rows = 0;
    if (rows > MOVIE_AUCTION_ROWS - 1)
        rows = MOVIE_AUCTION_ROWS - 1;
    return rows;
}

bool row_has_call(int row)
{
    for (int col = 1; col <= 4; col++)
        if (cell_has_call(g_movie_auction[row][col]))
            return true;
    return false;
}

// A note of an auction cell (rows 1-14 hold notes) or of a play slot.
const char *call_note(int row, int col)
{
    if (row < 1 || row >= MOVIE_NOTE_ROWS || col < 1 || col > 4)
        return "";
    const char *note = g_movie_call_notes[row][col];
    // The note is returned as a plain C string, so it must have a terminator inside its own slot.
    // Without one, the caller would read on into the neighbouring notes.
    return memchr(note, 0, MOVIE_NOTE_SIZE) ? note : "";
}

const char *card_note(int trick, int pos)
{
    if (trick < 1 || trick >= MOVIE_NOTE_ROWS || pos < 1 || pos > 4)
        return "";
    const char *note = g_movie_card_notes[trick][pos];
    return memchr(note, 0, MOVIE_NOTE_SIZE) ? note : "";
}

// A fixed field of the window's state as text, never past its size.
std::string field(const char *text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

std::string seat_name(int seat)
{
    return field(g_movie_seat_names[seat], MOVIE_NAME_SIZE);
}

void add_note(std::string &text, const char *note)
{
    // An empty note writes nothing at all. A note brings its own page tag, which is why the play
    // section can leave out its opening "pg||" when the first card has a note.
    if (note[0])
        text += std::string("nt|") + note + "|pg||";
}

std::string call_text(const AuctionCell &c)
{
    // For example, level 4 with kind 1 gives "4S" and level 3 with kind 0 gives "3N". A level
    // above 7 passes cell_has_call but comes out as empty text here.
    if (c.level >= 1 && c.level <= 7 && c.kind >= 0 && c.kind <= 4)
        return std::string(1, (char)('0' + c.level)) + k_suit_letters[c.kind];
    if (c.level == 0) {
        switch (c.kind) {
        case 1: return "p";
        case 2: return "d";
        case 3: return "r";
        case 4: return "?";
        default: break;
        }
    }
    return "";
}

// The dealer of the window's board (1 South .. 4 East).
int dealer_seat(const MovieLinFacts &f)
{
    if (f.set_mode) {
        // The dealer follows from the board number alone: board 1 North, 2 East, 3 South, 4 West,
        // then round again, so board 6 gives East. Adding 4 before the second remainder keeps a
        // negative number in 0-3, since C++ remainders take the sign of the dividend.
        switch (((g_movie_current_board % 4) + 4) % 4) {
        case 1: return 3;
        case 2: return 4;
        case 3: return 1;
        default: return 2;
        }
    }
    const int rows = last_auction_row();
    // Outside a set the dealer is whoever made the first call, so leading blank rows and cells are
    // skipped. With no call at all the seat to play stands in, or South when that is out of range.
    for (int row = 1; row <= rows; row++) {
        if (!row_has_call(row))
            continue;
        for (int col = 1; col <= 4; col++)
            if (cell_has_call(g_movie_auction[row][col]))
                return movie_column_seat(col);
    }
    return g_movie_turn_seat >= 1 && g_movie_turn_seat <= 4 ? g_movie_turn_seat : 1;
}

char vulnerability_letter()
{
    if (g_movie_vul_ns && g_movie_vul_ew)
        return 'b';
    if (g_movie_vul_ns)
        return 'n';
    if (g_movie_vul_ew)
        return 'e';
    return '0';
}

// The set file's result of one room's row.
std::string set_result(const ResultRow &row)
{
    // A negative strain means there is no result and gives an empty field, while level 0 gives
    // "P". The strain must be tested first, because a row without a result could also hold level
    // 0.
    if (row.strain < 0)
        return "";
    if (row.level == 0)
        return "P";
    std::string out = std::to_string(row.level);
    out += k_set_strains[row.strain >= 0 && row.strain <= 5 ? row.strain : 0];
    out += k_set_declarers[row.declarer >= 1 && row.declarer <= 4 ? row.declarer : 0];
    if (row.doubling == 2)
        out += "x";
    else if (row.doubling == 4)
        out += "xx";
    // A contract needs six tricks plus its level. For 4 spades by South, doubled, needed is 10:
    // ten tricks give "4SSx=", eleven "4SSx+1" and nine "4SSx-1".
    const int needed = row.level + 6;
    if (row.tricks == needed)
        out += "=";
    else if (row.tricks > needed)
        out += "+" + std::to_string(row.tricks - needed);
    else
        out += "-" + std::to_string(needed - row.tricks);
    return out;
}

std::string row_name(const ResultRow &row, int seat)
{
    return field(row.names[seat], sizeof row.names[seat]);
}

bool same_name(const std::string &a, const std::string &b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

} // namespace

int movie_lin_board_number(int dealer, int vul_ns, int vul_ew)
{
    // Rows are dealers 1-4 and columns are none, NS, EW and both vulnerable. East dealing with NS
    // vulnerable reads row 4, column 1, which is board 2, the same dealer that dealer_seat derives
    // from board 2. Row 0 only fills the index, as an out-of-range dealer is taken as North.
    static const int k_boards[5][4] = {
        {1, 5, 9, 13}, {11, 15, 3, 7}, {8, 12, 16, 4}, {1, 5, 9, 13}, {14, 2, 6, 10},
    };
    const int v = vul_ns && vul_ew ? 3 : vul_ns ? 1 : vul_ew ? 2 : 0;
    return k_boards[dealer >= 1 && dealer <= 4 ? dealer : 3][v];
}

std::string movie_lin_hand_text(bool hide_ew, int *seats_with_cards)
{
    std::string hands[5];
    int last = 0, seats = 0;
    for (int seat = 1; seat <= 4; seat++) {
        for (int suit = 1; suit <= 4; suit++) {
            std::string ranks;
            bool held = false;
            for (int rank = 14; rank >= 2; rank--) {
                if (owner_of(suit, rank) != seat)
                    continue;
                held = true;
                // Hiding drops the ranks of West and East but keeps the letters of the suits they
                // hold. Those hands therefore still count as non-empty, both for the seat count
                // and for the commas.
                if (!(hide_ew && (seat == 2 || seat == 4)))
                    ranks += k_rank_chars[rank];
            }
            if (held)
                hands[seat] += k_suit_letters[suit] + ranks;
        }
        if (!hands[seat].empty()) {
            last = seat;
            seats++;
        }
    }
    std::string out;
    // Commas keep the seats in position up to the last one with cards; empty seats after it are
    // left off. If only North holds the ace and king of spades, the text is ",,SAK" and the seat
    // count is 1.
    for (int seat = 1; seat <= last; seat++) {
        if (seat > 1)
            out += ',';
        out += hands[seat];
    }
    if (seats_with_cards)
        *seats_with_cards = seats;
    return out;
}

MovieLinOutcome movie_lin_build(int command, const MovieLinFacts &f)
{
    MovieLinOutcome out;
    // Anything that would not fit drops every action and leaves the text.
    auto refuse = [&out]() {
        out.actions.clear();
        out.write_file = 0;
        out.file_bytes.clear();
        out.too_long = 1;
        return out;
    };
    const bool chat = command == MOVIE_LIN_CHAT;
    // A chat text is built as a Store from here on. The chat flag still matters in a set: it
    // selects the "\x7f" prefix over an empty start and adds the player names and the "bd" tag.
    if (chat)
        command = MOVIE_LIN_STORE;
    const bool set_mode = f.set_mode != 0;
    const bool set_edit = set_mode && command != MOVIE_LIN_SEND; // the editor stores or saves
    const bool save_or_store = command == MOVIE_LIN_SAVE || command == MOVIE_LIN_STORE;
    const bool account = f.lobby_view == 4;
    const bool teaching_send = command == MOVIE_LIN_SEND && f.hosts_teaching_table;
    const bool host_send = command == MOVIE_LIN_SEND && (f.hosts_teaching_table || f.hosts_bidding_table);

    std::string text;             // the board text being built
    bool text_built = false;      // g_movie_board_text is to be rewritten
    auto upload = [&]() -> bool {
        // The limit itself is refused because the terminator needs the last byte. The action takes
        // a copy of the text as it stands, so later additions do not reach an upload already
        // queued.
        if (text.size() >= MOVIE_BOARD_TEXT_SIZE)
            return false;
        out.actions.push_back({MOVIE_LIN_UPLOAD, text});
        return true;
    };
    // The built text becomes the window's board text.
    auto finish = [&]() {
        // Every normal exit passes through this check, including those that already queued actions
        // or file bytes, so an overlong text drops them too. text_built separates a new text from
        // a path that wrote none, where the old board text must stay.
        if (text.size() >= MOVIE_BOARD_TEXT_SIZE)
            return refuse();
        if (text_built)
            util_copy_text(g_movie_board_text, sizeof g_movie_board_text, text.c_str());
        return out;
    };

    // The card test of a Send at a table.
    bool passed = false;
    if (command == MOVIE_LIN_SEND && f.lobby_view == -4) {
        // At table kind 100 West and East need not have full hands unless opps_bidding is 3. The
        // first other seat without 13 cards ends the build with result 0 and its number in
        // short_seat, before any action is queued or any global changed.
        const bool two_seats = f.table_kind == 100 && f.opps_bidding != 3;
        for (int seat = 1; seat <= 4; seat++) {
            if (two_seats && (seat == 2 || seat == 4))
                continue;
            if (cards_held(seat) != 13) {
                out.result = 0;
                out.short_seat = seat;
                return out;
            }
        }
        passed = true;
        out.actions.push_back({MOVIE_LIN_CLOSE_RESULT_POPUP, ""});
    }

    // The hands.
    std::string hands;
    int seats = 0;
    if (passed || g_movie_edit_stage == 0 || account || save_or_store) {
        // This is narrower than the two-seat test above: with opps_bidding 1, West and East may be
        // short of cards, but their ranks are still written. Save and Store never hide them.
        const bool hide_ew = command == MOVIE_LIN_SEND && f.table_kind == 100 && f.opps_bidding != 1 &&
                             f.opps_bidding != 3;
        hands = movie_lin_hand_text(hide_ew, &seats);
    }

    std::string line;
    if (seats > 0 && f.lobby_view == 8 && !save_or_store) {
        // The hand as a chat line of the chat room.
        if (!format_line(line, "|cp|1|cs|2|at|%c ^*B%s:^*N   {|cp||ih|b%s|at|}%c |", 13, f.own_name.c_str(),
                         hands.c_str(), 13))
            return refuse();
        // The extra zero byte becomes part of the action's string and counts in its size, so code
        // that passes on size() bytes sends the terminator as well.
        out.actions.push_back({MOVIE_LIN_CHAT_LINE, line + '\0'});
    } else if (seats > 0 || account || save_or_store) {
        // The header.
        text_built = true;
        // The start of the text depends on the command: nothing for a Save or for a set edit other
        // than chat, the byte 7F for the remaining stores, and two control bytes for a Send. The
        // explicit length 2 builds the string by count, not by terminator.
        if (command == MOVIE_LIN_SAVE || (set_edit && !chat))
            text.clear();
        else if (command == MOVIE_LIN_STORE)
            text = "\x7f";
        else
            text = std::string("\x12\x02", 2);
        const int dealer = dealer_seat(f);
        const int digit = dealer; // the deal text's dealer digit: 1 South .. 4 East
        const char vul = vulnerability_letter();
        g_deal_board = movie_lin_board_number(dealer, g_movie_vul_ns, g_movie_vul_ew);
        const std::string n1 = seat_name(1), n2 = seat_name(2), n3 = seat_name(3), n4 = seat_name(4);
        bool ok;
        // The short header, without event or names, serves the account view and set edits, and is
        // tested first so that it wins over a set with an event name. The vulnerability tag
        // follows only for set edits.
        if (account || set_edit) {
            ok = format_line(line, "st||md|%i%s|nt||", digit, hands.c_str());
            if (ok && set_edit)
                line += std::string("sv|") + vul + "|";
        } else if (set_mode && g_movie_set_event[0]) {
            ok = format_line(line, "vg|%s,%s,I,%i,%i,,,,,|rs|,,|pn|%s,%s,%s,%s|pg||qx|o%i|md|%i%s|sv|%c|",
                             field(g_movie_set_event, MOVIE_EVENT_SIZE).c_str(),
                             field(g_movie_set_segment, MOVIE_SEGMENT_SIZE).c_str(), g_deal_board, g_deal_board,
                             n1.c_str(), n2.c_str(), n3.c_str(), n4.c_str(), g_deal_board, digit, hands.c_str(),
                             vul);
        } else {
            ok = format_line(line, "vg|%.50s,%s,P,%i,%i,,,,,|rs|,,|pn|%s,%s,%s,%s|pg||qx|o%i|md|%i%s|sv|%c|",
                             f.default_event.c_str(), f.table_kind_name.c_str(), g_deal_board, g_deal_board,
                             n1.c_str(), n2.c_str(), n3.c_str(), n4.c_str(), g_deal_board, digit, hands.c_str(),
                             vul);
        }
        if (!ok)
            return refuse();
        text += line;
        if (!set_mode || chat) {
            if (!format_line(line, "pn|%s,%s,%s,%s|%c\n", n1.c_str(), n2.c_str(), n3.c_str(), n4.c_str(), 13))
                return refuse();
            text += line;
            if (!account && !set_mode) {
                // The line still holds the "pn" text just added, so replacing its first two
                // characters repeats the same four names under "pw".
                line.replace(0, 2, "pw");
                text += line;
                if (!f.row_result.empty()) {
                    if (!format_line(line, "rs|%s%c|\n", f.row_result.c_str(), 13))
                        return refuse();
                    text += line;
                    if (!format_line(line, "mp|%2.1f,%2.1f|%c\n", (double)f.row_ns, (double)f.row_ew, 13))
                        return refuse();
                    text += line;
                }
            }
        }
        if (chat && set_mode)
            text += "bd|" + std::to_string(g_movie_loaded_board) + "|";
        if (teaching_send)
            text += std::string("nt|") + field(g_movie_board_note, MOVIE_NOTE_SIZE) + "|";
        // An ordinary Send uploads the deal now, before the auction is looked at. A teaching
        // host's text waits, because its auction must be added to the same text first.
        if (!account && !save_or_store && !teaching_send && !upload())
            return refuse();
    }

    // The auction.
    if (!(g_movie_edit_stage == 1 || account || save_or_store || teaching_send))
        return finish();
    const int rows = last_auction_row();
    bool any_call = false;
    for (int row = 1; row <= rows; row++)
        any_call = any_call || row_has_call(row);
    std::string calls;
    // With no calls the cursor cell's note goes ahead of the loop. A cell is row times 10 plus
    // column; when none is set, the seat to play picks a cell in row 1: West 11, North 12, East
    // 13, South 14.
    if (set_edit && !any_call) {
        int cell = g_movie_note_cell;
        if (cell == 0) {
            const int col = g_movie_turn_seat - 1;
            cell = 10 + (col == 0 ? 4 : col);
        }
        add_note(text, call_note(cell / 10, cell % 10));
    }
    for (int row = 1; row <= rows; row++) {
        for (int col = 1; col <= 4; col++) {
            const AuctionCell &c = g_movie_auction[row][col];
            if (cell_has_call(c))
                calls += call_text(c);
            else if (account)
                calls += " ";
            else if (!teaching_send)
                calls += "-";
            // A set edit writes one tag per cell, with the cell's note ahead of its call, and
            // empties calls each time. In the other modes calls collects the whole auction for a
            // single tag or chat line.
            if (set_edit) {
                add_note(text, call_note(row, col));
                text += "mb|" + calls + "|";
                calls.clear();
            }
        }
    }
    if (calls.size() >= MOVIE_LIN_WORK_SIZE)
        return refuse();
    // An ordinary Send with a call in row 1 goes out as a chat line and stops here, so it adds no
    // auction tag to the board text.
    if (rows >= 1 && row_has_call(1) && !account && !save_or_store && !teaching_send) {
        if (!format_line(line, "|cp|1|cs|1|at|%c ^*B%s:^*N  {|cp||ia|%s|at|}%c |", 13, f.own_name.c_str(),
                         calls.c_str(), 13))
            return refuse();
        out.actions.push_back({MOVIE_LIN_CHAT_LINE, line + '\0'});
        return finish();
    }
    if (!(account || save_or_store || host_send))
        return finish();
    if (!set_edit) {
        text += "mb|" + calls + "|";
        text_built = true;
    }
    // When the user's own profile is shown the upload is put off, so that the play can be added
    // and everything goes out once, at the end.
    if (!save_or_store && !f.own_profile_shown) {
        if (!upload())
            return refuse();
        return finish();
    }

    // The whole set, saved.
    if (set_mode && command == MOVIE_LIN_SAVE && f.save_file_open) {
        out.write_file = 1;
        // The file comes from the stored set rows, not from text. The board text is still finished
        // afterwards, and if that is refused the file bytes are dropped with it.
        out.file_bytes = movie_lin_set_file();
        return finish();
    }

    // The play.
    if (command == MOVIE_LIN_STORE || (command == MOVIE_LIN_SAVE && f.save_file_open) || f.own_profile_shown) {
        text_built = true;
        // In a set, a note on the first card already ends in "pg||", so a second page tag here
        // would add an empty page.
        if (!(set_mode && card_note(1, 1)[0]))
            text += "pg||";
        int written = 0;
        if (g_movie_declarer >= 1) {
            for (int trick = 1; trick <= 13; trick++) {
                bool ended = false;
                for (int pos = 1; pos <= 4; pos++) {
                    // The note is written before the card is checked, so a note on the next
                    // unplayed position is kept. The first slot without a valid suit and rank then
                    // ends the whole play, as later tricks cannot follow a gap.
                    if (set_mode)
                        add_note(text, card_note(trick, pos));
                    const int suit = g_movie_play_suit[trick][pos], rank = g_movie_play_rank[trick][pos];
                    if (suit < 1 || suit > 4 || rank < 2 || rank > 14) {
                        ended = true;
                        break;
                    }
                    text += std::string("pc|") + k_suit_letters[suit] + k_rank_chars[rank] + "|";
                    written++;
                    if (pos == 4)
                        text += "pg||\r\n";
                }
                if (ended)
                    break;
            }
        }
        // A claim of 0 is a real value and a negative one means none. It is written only after at
        // least one card.
        if (g_movie_claim >= 0 && written > 0)
            text += "mc|" + std::to_string(g_movie_claim) + "|";
        if (command == MOVIE_LIN_SAVE) {
            if (f.save_file_open) {
                out.write_file = 1;
                out.file_bytes = text;
            }
        } else if (f.own_profile_shown && command != MOVIE_LIN_STORE && !upload()) {
            return refuse();
        }
    }
    return finish();
}

std::string movie_lin_set_file()
{
    // The rows are indexed by board minus first, so last is cut to keep that index within
    // MOVIE_SET_BOARDS entries however wide the stored range is.
    int first = g_movie_first_board, last = g_movie_last_board;
    if (last > first + MOVIE_SET_BOARDS - 1)
        last = first + MOVIE_SET_BOARDS - 1;
    const char scoring = g_movie_set_scoring;
    std::string out;
    char line[MOVIE_LIN_WORK_SIZE];
    snprintf(line, sizeof line, "vg|%s,%s,%c,%i,%i,%s,%i,%s,%i|\r\nrs|",
             field(g_movie_set_event, MOVIE_EVENT_SIZE).c_str(), field(g_movie_set_segment, MOVIE_SEGMENT_SIZE).c_str(),
             scoring, first, last, field(g_movie_team1_name, MOVIE_TEAM_NAME_SIZE).c_str(), g_movie_team1_carry,
             field(g_movie_team2_name, MOVIE_TEAM_NAME_SIZE).c_str(), g_movie_team2_carry);
    out += line;
    for (int b = first; b <= last; b++)
        for (int room = 0; room <= 1; room++)
            out += set_result(g_movie_set_rows[room][b - first]) + ",";
    // Eight names follow, four for each room, taken from the first board's rows. Later changes of
    // player are written beside the boards where they occur.
    out += "|\r\npn|";
    for (int room = 0; room <= 1; room++)
        for (int seat = 1; seat <= 4; seat++) {
            if (room || seat > 1)
                out += ",";
            out += row_name(g_movie_set_rows[room][0], seat);
        }
    if (scoring != 'B' && scoring != 'I') {
        out += "|\r\nmp|";
        for (int b = first; b <= last; b++) {
            if (b > first)
                out += ",";
            out += field(g_movie_set_mp_texts[0][b - first], MOVIE_MP_TEXT_SIZE) + "," +
                   field(g_movie_set_mp_texts[1][b - first], MOVIE_MP_TEXT_SIZE);
        }
        out += "|\r\npw|";
        for (int b = first; b <= last; b++)
            for (int seat = 1; seat <= 4; seat++) {
                if (b > first || seat > 1)
                    out += ",";
                const std::string name = row_name(g_movie_set_rows[0][b - first], seat);
                // A name equal to the previous board's, ignoring case, is left empty. Its comma
                // has already been written, so the later names keep their positions.
                if (b > first && same_name(name, row_name(g_movie_set_rows[0][b - first - 1], seat)))
                    continue;
                out += name;
            }
    }
    out += "|pg||\r\n";
    // Scoring 'P' writes only room 0, tagged "o"; other scorings go on to room 1, tagged "c".
    // Board 5 in room 1 starts "qx|c5|".
    for (int room = 0; room <= (scoring == 'P' ? 0 : 1); room++) {
        for (int b = first; b <= last; b++) {
            const ResultRow &row = g_movie_set_rows[room][b - first];
            if (!row.movie_text)
                continue;
            out += std::string("qx|") + "oc"[room] + std::to_string(b) + "|";
            if (b > first) {
                const ResultRow &previous = g_movie_set_rows[room][b - first - 1];
                // Only the fields of this row's room are filled, and the other room's four stay
                // empty. If only West changed in room 1, the tag is "pn|,,,,,name,,|": five commas
                // pass room 0 and South.
                std::string fields[2][5];
                bool changed = false;
                for (int seat = 1; seat <= 4; seat++)
                    if (!same_name(row_name(row, seat), row_name(previous, seat))) {
                        fields[room][seat] = row_name(row, seat);
                        changed = true;
                    }
                if (changed) {
                    out += "pn|";
                    for (int r = 0; r <= 1; r++)
                        for (int seat = 1; seat <= 4; seat++) {
                            if (r || seat > 1)
                                out += ",";
                            out += fields[r][seat];
                        }
                    out += "|\r\n";
                }
            }
            const std::string stored(row.movie_text);
            out += stored;
            // The size test must come first, since compare with a start position past the end
            // would throw. Only an exact "pg||" in the last four bytes counts as a closed page.
            if (!(stored.size() >= 4 && stored.compare(stored.size() - 4, 4, "pg||") == 0))
                out += "pg||";
            out += "\r\n";
        }
    }
    return out;
}
