// Hand-record sets, their result files and the boards of a loaded match.
// Every file here is looked up in the deal archive of its folder first and
// read whole (bounded) before it is parsed; no file stays open.
#include "movie/deal_hand_records.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/deal_open.h"
#include "movie/deal_records_world.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/movie_world.h"
#include "movie/rules_deal.h"

// Brings stored bridge deals, auctions and results into the global table state, from a hand-record
// set, from one opened hand, or from a match already in memory. File loads build a folder and
// name, try the archive there, fall back to a loose file, and parse the bytes into a result that
// lay_grid writes out as calls. Match boards come from g_deal_match_store instead. The loaders
// share the g_deal_archive_* variables for lookups and g_deal_board for the board, so those must
// be set before the step that reads them. Dealer and vulnerability are set before the auction's
// starting column is worked out.
char g_deal_set_name[DEAL_SET_NAME_SIZE];
// 'T' stands for no letter: letter_text turns it into an empty string when file names are built.
char g_deal_match_letter = 'T';
char g_deal_archive_path[DEAL_ARCHIVE_PATH_SIZE];
char g_deal_archive_item[DEAL_ARCHIVE_ITEM_SIZE];
// At 0 or above, this is where a found member starts in DATA. -1 means none, and -2 tells
// deal_find_archive_member that the caller has already set the archive path.
long g_deal_archive_member_pos = -1;
long g_deal_archive_member_end = -1;
int g_deal_archive_extract;
char g_deal_archive_extract_folder[DEAL_ARCHIVE_PATH_SIZE];
// A missing index or an unlisted name leaves this at DEAL_ARCHIVE_OK, because both are ordinary
// cases. Other lookup faults and a failed member read are kept here.
int g_deal_archive_fault;
DealArchiveUnpack g_deal_archive_unpacked;
int g_deal_result_loaded;
char g_deal_match_folder[DEAL_ARCHIVE_PATH_SIZE];

namespace {

// The folder part of path up to and including its last '\\' (or '/'); ""
// when it has none.
std::string folder_of(const char *path)
{
    const char *cut = strrchr(path, '\\');
    const char *slash = strrchr(path, '/');
    // With both kinds of separator in one path the later one wins: "a\b/c" gives "a\b/".
    if (!cut || (slash && slash > cut))
        cut = slash;
    // The + 1 keeps the separator, so a name can be appended directly. deal_load_hand_result
    // removes it again because it adds its own.
    return cut ? std::string(path, (size_t)(cut - path) + 1) : std::string();
}

// A path under the program folder.
void program_path(char *out, size_t size, const char *relative)
{
    // Without a program folder the relative path is used as it is, so it resolves against the
    // current directory.
    if (g_app_folder[0])
        snprintf(out, size, "%s\\%s", g_app_folder, relative);
    else
        util_copy_text(out, size, relative);
}

// The match letter as it stands in a file name: none for 'T' (any case), an
// empty letter or anything that is no letter or digit.
const char *letter_text(char letter, char (&buf)[2])
{
    // The returned pointer points into the caller's buffer, so that buffer must live as long as
    // the text is used. Both bytes are zeroed first, which leaves a terminated string in every
    // case.
    buf[0] = buf[1] = 0;
    // The casts matter: the ctype functions are undefined for negative values, which a plain char
    // can hold.
    if (letter && toupper((unsigned char)letter) != 'T' && isalnum((unsigned char)letter))
        buf[0] = letter;
    return buf;
}

// The seat before the dealer: the grid column the dealer's call goes in.
int start_column(int dealer)
{
    int column = tbl_seat_grid_column(dealer);
    // Grid columns run from 1 to 4, so a 0 from the lookup wraps to column 4.
    return column ? column : 4;
}

// The user asked for an archive to be unpacked: say what came of it.
void tell_unpacked(const char *folder, const DealArchiveUnpack &done)
{
    char written[16], refused[16];
    // The language formatter takes text arguments, so the counts are turned into strings first.
    snprintf(written, sizeof written, "%d", done.written);
    snprintf(refused, sizeof refused, "%d", done.refused);
    char text[400], message[900];
    // Three outcomes are told apart: a full unpacking, a failure before any file was written or
    // refused, and a partial one that reports both counts and the first refused name.
    if (done.fault == DEAL_ARCHIVE_OK) {
        util_copy_text(text, sizeof text, "The archive in {1} was unpacked. Files written: {2}.");
        lang_text("AR001", text, sizeof text);
        lang_format2(text, message, sizeof message, folder, written);
    } else if (done.written == 0 && done.refused == 0) {
        util_copy_text(text, sizeof text, "The archive in {1} could not be unpacked: {2}. No file was written.");
        lang_text("AR002", text, sizeof text);
        lang_format2(text, message, sizeof message, folder, deal_archive_fault_text(done.fault));
    } else {
        util_copy_text(text, sizeof text,
                       "The archive in {1} is damaged: {2}. Files written: {3}; not written: {4} (the first: {5}).");
        lang_text("AR003", text, sizeof text);
        // The argument order fixes the placeholders: {1} folder, {2} fault, {3} written, {4}
        // refused, {5} first refused name. A translated text has to keep these numbers.
        lang_format5(text, message, sizeof message, folder, deal_archive_fault_text(done.fault), written,
                     refused, done.first_refused.c_str());
    }
    DBG_WRITE(done.fault == DEAL_ARCHIVE_OK ? 0 : -1, "ARCHIVE", "%s", message);
    char caption[100];
    util_copy_text(caption, sizeof caption, "Corvane");
    lang_text("A0000", caption, sizeof caption);
    app_message_box(g_tbl_main_window, message,
                    caption, MB_OK | (done.fault == DEAL_ARCHIVE_OK ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
}

// The result of the parse laid into the table's or the other room's grid
// from row 1, column 1; the rest of rows 1-10 cleared.
void lay_grid(const DealResultFile &result, bool shown)
{
    for (int cell = 0; cell < DEAL_RESULT_CELLS; cell++) {
        // Cells are stored row by row from 0, while the grid counts from 1: cell 5 lands in round
        // 5 / 4 + 1 = 2, column 5 % 4 + 1 = 2.
        const int round = cell / 4 + 1, col = cell % 4 + 1;
        // Cells past the parsed count are written as 0, which wipes calls left over from the board
        // shown before.
        const int code = cell < result.cell_count ? result.cells[cell] : 0;
        // A call code is split into its tens and its ones: 35 becomes {3, 5}.
        const AuctionCell value = code == 0 ? AuctionCell{0, 0} : AuctionCell{code / 10, code % 10};
        // The shown room goes through the setters and has its alerts cleared as well; the other
        // room's grid is written directly.
        if (shown) {
            deal_set_auction_cell(round, col, value);
            deal_set_alert(round, col, 0);
        } else {
            g_deal_other_auction_grid[round][col] = value;
        }
    }
}

void clear_grid(bool shown)
{
    // Laying a default-made result clears the grid, so a new DealResultFile must hold no calls.
    lay_grid(DealResultFile{}, shown);
}

int board_index()
{
    // Position of the current board in the per-match arrays: board 20 of a match starting at 17
    // gives 3. Outside the match the result is -1, so callers must test it before indexing.
    const int index = g_deal_board - g_deal_first_board;
    return index >= 0 && index < DEAL_MATCH_BOARDS ? index : -1;
}

bool read_loose(const char *path, std::vector<unsigned char> *out)
{
    out->clear();
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    unsigned char chunk[4096];
    size_t n;
    // The limit is tested before each chunk is read, so the result can pass DEAL_RECORD_LIMIT by
    // up to one chunk less a byte.
    while (out->size() < DEAL_RECORD_LIMIT && (n = fread(chunk, 1, sizeof chunk, f)) > 0)
        out->insert(out->end(), chunk, chunk + n);
    fclose(f);
    // An empty file also counts as read, so a caller that needs content has to check the size
    // itself.
    return true;
}

} // namespace

void deal_archive_names(int selector)
{
    // The selector picks the folder by pairs and the file by parity: 0 and 1 use the current
    // file's folder, 2 and 3 the lesson item's, 4 and up BOOKS. Even gives INDEX and odd DATA, so
    // 5 names BOOKS\DATA.
    std::string folder;
    if (selector < 2) {
        folder = folder_of(g_tbl_current_file);
    } else if (selector < 4) {
        folder = folder_of(g_lesson_item_path);
    } else {
        char books[DEAL_ARCHIVE_PATH_SIZE];
        program_path(books, sizeof books, "BOOKS\\");
        folder = books;
    }
    snprintf(g_deal_archive_path, sizeof g_deal_archive_path, "%s%s", folder.c_str(),
             selector % 2 == 0 ? "INDEX" : "DATA");
}

void deal_find_archive_member()
{
    // Any position other than -2 rebuilds the path from the current file. This test must come
    // before the reset below, which overwrites the -2.
    if (g_deal_archive_member_pos != -2)
        deal_archive_names(0);
    g_deal_archive_member_pos = g_deal_archive_member_end = -1;
    g_deal_archive_fault = DEAL_ARCHIVE_OK;
    if (g_deal_archive_extract == 1) {
        // One unpacking per request: the mode ends with it.
        g_deal_archive_extract = 0;
        // An unpacking request replaces the lookup. The position stays at -1 afterwards, so the
        // caller finds no member and can go on to a loose file.
        g_deal_archive_unpacked = deal_archive_unpack(g_deal_archive_path, g_deal_archive_extract_folder);
        g_deal_archive_fault = g_deal_archive_unpacked.fault;
        tell_unpacked(g_deal_archive_extract_folder, g_deal_archive_unpacked);
        return;
    }
    const DealArchiveMember member = deal_archive_find_file(g_deal_archive_path, g_deal_archive_item);
    if (member.fault == DEAL_ARCHIVE_OK) {
        g_deal_archive_member_pos = member.pos;
        // Not finding the index or the name is no fault, since the file may exist loose. Other
        // faults are recorded and logged, and the position stays at -1 for them too.
        g_deal_archive_member_end = member.end;
    } else if (member.fault != DEAL_ARCHIVE_NO_INDEX && member.fault != DEAL_ARCHIVE_NOT_LISTED) {
        g_deal_archive_fault = member.fault;
        DBG_WRITE(-1, "ARCHIVE", "%s: %s not looked up: %s", g_deal_archive_path, g_deal_archive_item,
                  deal_archive_fault_text(member.fault));
    }
}

void deal_file_name_part()
{
    // Takes what follows the last '\' as the member name: "SETS\O5" gives "O5".
    const char *cut = strrchr(g_tbl_current_file, '\\');
    if (cut)
        util_copy_text(g_deal_archive_item, sizeof g_deal_archive_item, cut + 1);
}

bool deal_read_archived_file(const char *archive_folder, const char *member, const char *loose_path,
                             std::vector<unsigned char> *out)
{
    out->clear();
    snprintf(g_deal_archive_path, sizeof g_deal_archive_path, "%s\\INDEX", archive_folder);
    util_copy_text(g_deal_archive_item, sizeof g_deal_archive_item, member);
    // The -2 must be set after the path above and just before the lookup; otherwise the lookup
    // would replace the path with the current file's folder.
    g_deal_archive_member_pos = -2;
    deal_find_archive_member();
    bool read = false;
    if (g_deal_archive_member_pos >= 0) {
        char data[DEAL_ARCHIVE_PATH_SIZE];
        snprintf(data, sizeof data, "%s\\DATA", archive_folder);
        const int fault = deal_archive_read_member(data, g_deal_archive_member_pos, g_deal_archive_member_end,
                                                   DEAL_RECORD_LIMIT, out);
        read = fault == DEAL_ARCHIVE_OK;
        // A member that was listed but could not be read is logged and its fault kept, yet the
        // loose file is still tried below.
        if (!read) {
            g_deal_archive_fault = fault;
            DBG_WRITE(-1, "ARCHIVE", "%s in %s not read: %s", member, archive_folder, deal_archive_fault_text(fault));
        }
    }
    // The positions belong to this archive's DATA alone, so they are dropped before another lookup
    // or open can see them.
    g_deal_archive_member_pos = g_deal_archive_member_end = -1;
    // read_loose empties the buffer first, so bytes from a failed member read do not mix with the
    // loose file's.
    return read || read_loose(loose_path, out);
}

// Loads one room of the current board. For the room on the table it reads the deal and then the
// result; for the other room the result alone. It returns 0 when the shown room's deal cannot be
// loaded, and 1 otherwise, even if no result file exists.
int deal_load_hand_record(int room)
{
    g_deal_result_loaded = 0;
    const bool shown = room == g_tbl_closed_room;
    char letter_buf[2];
    const char *letter = letter_text(g_deal_match_letter, letter_buf);
    const int board = g_deal_board;
    char set_folder[DEAL_ARCHIVE_PATH_SIZE], results[DEAL_ARCHIVE_PATH_SIZE];
    // The set name becomes a folder name, so it is checked before any path is built. set_folder
    // and results are filled only when it passes, and later uses depend on set_ok.
    const bool set_ok = deal_path_name_ok(g_deal_set_name, DEAL_SET_NAME_SIZE - 1);
    if (!set_ok) {
        DBG_WRITE(-1, "HANDS", "set name refused: \"%s\"", g_deal_set_name);
    } else {
        char relative[300];
        snprintf(relative, sizeof relative, "HANDS\\%s", g_deal_set_name);
        program_path(set_folder, sizeof set_folder, relative);
        snprintf(results, sizeof results, "%s\\RESULTS", set_folder);
    }
    std::vector<unsigned char> bytes;
    char name[40], path[DEAL_ARCHIVE_PATH_SIZE + 40];
    if (shown) {
        if (!set_ok)
            return 0;
        // The loose file carries the match letter but the archive member does not: for board 5 and
        // letter 'A' the loose name is "O5A" and the member "O5".
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s\\O%i%s", set_folder, board, letter);
        snprintf(name, sizeof name, "O%i", board);
        // Besides being found, the deal must be non-empty and start with the binary hand marker;
        // the size is tested before the first byte is looked at.
        if (!deal_read_archived_file(set_folder, name, g_tbl_current_file, &bytes) || bytes.empty() ||
            bytes[0] != DEAL_FIRST_BYTE_HAND)
            return 0;
        g_trainer_document_mode = 3;
        CardOwnerTable owners = {};
        if (deal_parse_binary_hand(bytes.data(), bytes.size(), owners))
            for (int suit = 1; suit <= 4; suit++)
                for (int rank = 2; rank <= 14; rank++)
                    prob_set_card_owner(suit, rank, owners[suit][rank]);
    }

    // The room's result: "5.O" in the archive, the loose "5.O<c>", then the
    // second names "O5.O".
    const char room_letter = room ? 'C' : 'O';
    bool found = false;
    if (set_ok) {
        snprintf(name, sizeof name, "%i.%c", board, room_letter);
        snprintf(path, sizeof path, "%s\\%i.%c%s", results, board, room_letter, letter);
        found = deal_read_archived_file(results, name, path, &bytes);
        // The second attempt puts 'O' in front of the board number and leaves the match letter out
        // of the loose name as well: board 5 in the closed room becomes "O5.C".
        if (!found) {
            snprintf(name, sizeof name, "O%i.%c", board, room_letter);
            snprintf(path, sizeof path, "%s\\O%i.%c", results, board, room_letter);
            found = deal_read_archived_file(results, name, path, &bytes);
        }
    }

    // This comes before start_column reads g_deal_dealer below.
    rules_set_dealer_vulnerability();
    if (shown)
        g_lin_auction_style = 10;
    else
        g_deal_other_auction_rounds = 0;
    // A board without a result is normal, for instance one not yet played. The grid is cleared,
    // and for the shown room the contract is reset and the cursor put at the dealer's column.
    if (!found) {
        clear_grid(shown);
        if (shown) {
            g_deal_phase = -1;
            g_tbl_last_bid_level = g_tbl_last_bid_strain = 0;
            g_deal_last_bidder = 0;
            g_res_contract_doubling = 0;
            g_deal_auction_round = 1;
            g_deal_auction_seat = g_deal_auction_start_seat = start_column(g_deal_dealer);
        }
        g_deal_phase = -1;
        return 1;
    }

    DealResultFile result;
    deal_parse_result_file(bytes.data(), bytes.size(), &result);
    lay_grid(result, shown);
    const int index = board_index();
    // The contract is taken over only from a complete auction. An unfinished one still has its
    // calls laid in the grid.
    if (result.complete) {
        if (!shown) {
            g_deal_other_auction_rounds = result.rows;
        } else {
            g_lin_auction_style = result.rows;
            // Tricks needed are the level plus 6, so level 4 gives 10. A passed-out board has
            // level 0 and stores 0, not 6.
            g_deal_contract_tricks = result.level ? result.level + 6 : 0;
            g_res_contract_strain = result.strain;
            g_res_contract_doubling = result.doubling;
            if (result.level)
                g_res_declarer = result.declarer;
        }
        // A board outside the match has no slot in these arrays, so its result goes to the table
        // variables alone.
        if (index >= 0) {
            g_deal_result_tricks_needed[room][index] = result.level ? result.level + 6 : 0;
            g_deal_result_strain[room][index] = result.strain;
            g_deal_result_doubled[room][index] = result.doubling;
            // A passed-out board leaves the declarer slot as it was; the 0 in tricks needed marks
            // the board as passed out.
            if (result.level)
                g_deal_result_declarer[room][index] = result.declarer;
        }
    }
    if (shown) {
        // The cursor after the last call.
        int last = -1;
        // Looks for the last non-empty cell, not the first gap, because cells before the dealer's
        // column can be empty.
        for (int cell = 0; cell < result.cell_count; cell++)
            if (result.cells[cell])
                last = cell;
        if (last < 0) {
            g_deal_auction_round = 1;
            g_deal_auction_seat = g_deal_auction_start_seat = start_column(g_deal_dealer);
        } else {
            // The cursor goes one cell past the last call: after cell 5 it is round 2, column 3,
            // and after cell 3 it wraps to round 2, column 1.
            g_deal_auction_round = (last + 1) / 4 + 1;
            g_deal_auction_seat = (last + 1) % 4 + 1;
        }
        g_deal_played_count = result.card_count;
        // Stored cards count from 1. Places beyond the parsed count are zeroed so cards of the
        // previous board do not linger.
        for (int i = 1; i <= DEAL_RESULT_CARDS; i++)
            g_deal_stored_cards[i] = i <= result.card_count ? result.cards[i] : 0;
    }
    // Runs after the cursor is set, because -1 replaces the round for a complete auction and for
    // the room that is not shown.
    if (result.complete || !shown)
        g_deal_auction_round = -1;
    g_deal_phase = -1;
    return 1;
}

// Loads the result that belongs to the opened hand file, looking in the RESULTS folder beside it.
// Whether or not one is found, the grid, cursor and play count are then set for a replay from the
// dealer.
void deal_load_hand_result()
{
    // The folder and the name without its extension.
    const std::string path(g_tbl_current_file, strnlen(g_tbl_current_file, sizeof g_tbl_current_file));
    std::string folder = folder_of(path.c_str());
    std::string name = path.substr(folder.size());
    if (!folder.empty())
        folder.pop_back();
    // The name is cut at its first point: "O12.A.B" becomes "O12".
    const size_t point = name.find('.');
    if (point != std::string::npos)
        name.resize(point);
    g_deal_board = 0;
    // A board without a result file shows no calls or cards of the board
    // opened before it.
    g_tbl_calls_total = 0;
    g_deal_played_count = 0;
    char letter_buf[2];
    // The match letter is used only while g_deal_match_building is filled; otherwise it is left
    // out of the names.
    const char *letter = g_deal_match_building[0] ? letter_text(g_deal_match_letter, letter_buf) : "";
    const char room = g_tbl_closed_room ? 'C' : 'O';
    const std::string results = folder.empty() ? std::string("RESULTS") : folder + "\\RESULTS";
    std::vector<unsigned char> bytes;
    bool found = false;
    char member[40], loose[DEAL_ARCHIVE_PATH_SIZE + 60];
    if (!deal_path_name_ok(name.c_str(), DEAL_ARCHIVE_NAME_MAX)) {
        DBG_WRITE(-1, "HANDS", "result of \"%s\" not looked up: not a plain name", name.c_str());
    } else {
        // Here the archive member carries the letter too, unlike in deal_load_hand_record.
        snprintf(member, sizeof member, "%s.%c%s", name.c_str(), room, letter);
        snprintf(loose, sizeof loose, "%s\\%s.%c%s", results.c_str(), name.c_str(), room, letter);
        found = deal_read_archived_file(results.c_str(), member, loose, &bytes);
        // Second try: a name such as "O12" is read as board 12 and looked up as "12.O" or "12.C".
        // The number stays in g_deal_board even if this also finds nothing.
        if (!found && toupper((unsigned char)name[0]) == 'O') {
            // Five zeroed characters for at most four digits, so the text is terminated for atoi.
            char digits[5] = {};
            for (size_t i = 1; i <= 4 && i < name.size() && isdigit((unsigned char)name[i]); i++)
                digits[i - 1] = name[i];
            g_deal_board = atoi(digits);
            snprintf(member, sizeof member, "%i.%c%s", g_deal_board, room, letter);
            snprintf(loose, sizeof loose, "%s\\%i.%c%s", results.c_str(), g_deal_board, room, letter);
            found = deal_read_archived_file(results.c_str(), member, loose, &bytes);
        }
    }
    // -1 stands for no claim until a result file supplies one.
    g_deal_claim_tricks = -1;
    if (found) {
        g_deal_result_loaded = 1;
        g_deal_phase = -1;
        g_tbl_last_bid_level = g_tbl_last_bid_strain = 0;
        g_res_contract_doubling = 0;
        g_tbl_calls_total = 0;
        g_prob_dummy_seat = -1;
        g_lin_auction_style = 10;
        DealResultFile result;
        deal_parse_result_file(bytes.data(), bytes.size(), &result);
        if (result.has_header)
            for (int r = 0; r < 2; r++)
                for (int seat = 1; seat <= 4; seat++)
                    lin_set_player_name(r, seat, result.names[r][seat]);
        lay_grid(result, true);
        if (result.dealer)
            g_deal_dealer = result.dealer;
        for (int i = 0; i < result.call_count && i < DEAL_MAX_CALLS; i++)
            g_tbl_auction_record[i] = result.calls[i];
        g_tbl_calls_total = result.call_count;
        if (result.complete) {
            g_lin_auction_style = result.rows;
            g_deal_contract_tricks = result.level ? result.level + 6 : 0;
            g_res_contract_strain = result.strain;
            g_res_contract_doubling = result.doubling;
            g_res_declarer = result.level ? result.declarer : 0;
            // The leader is the next seat after declarer, wrapping from 4 to 1: declarer 4 gives 1
            // and declarer 2 gives 3.
            g_deal_opening_leader = result.level ? result.declarer % 4 + 1 : 0;
            g_prob_trick_number = 1;
            g_prob_trick_position = 1;
        }
        g_deal_played_count = result.card_count;
        for (int i = 1; i <= DEAL_RESULT_CARDS; i++)
            g_deal_stored_cards[i] = i <= result.card_count ? result.cards[i] : 0;
        g_deal_claim_tricks = result.claim;
        // No call counts as replayed yet, although g_tbl_calls_total already holds the full
        // number.
        g_tbl_calls_done = 0;
        g_deal_phase = -1;
        char counts[40];
        snprintf(counts, sizeof counts, "%d calls, %d cards", result.call_count, result.card_count);
        DBG_WRITE(0, "HANDS", "result of %s: %s", name.c_str(), counts);
    }
    // The calls are replayed from the record: the grid starts empty.
    clear_grid(true);
    g_deal_auction_round = 1;
    rules_set_dealer_vulnerability();
    g_deal_auction_seat = g_deal_auction_start_seat = start_column(g_deal_dealer);
    g_deal_records_world.set_play_count(1);
    g_prob_seat_on_turn = g_deal_dealer;
    g_deal_phase = -1;
    g_deal_archive_member_pos = -1;
}

// Fills the table from the match store for the current board and room, then lays the other room's
// auction beside it unless the scoring is pairs.
void deal_load_match_board()
{
    g_deal_archive_member_pos = -1;
    // The flag is raised just around open_file, so the open can be told apart from an ordinary
    // one.
    g_deal_board_reload = 1;
    g_movie_world.open_file();
    g_deal_board_reload = 0;
    const int index = board_index();
    const int room = g_tbl_closed_room ? 1 : 0;
    // Outside the match there is no store entry to read, so the function leaves before touching
    // cards or calls.
    if (index < 0) {
        char number[16];
        snprintf(number, sizeof number, "%d", g_deal_board);
        DBG_WRITE(-1, "HANDS", "board %s lies outside the match", number);
        return;
    }
    const MatchBoardStore &board = g_deal_match_store[room][index];
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            // Ranks 2 to 14 sit at positions 0 to 12 in the store. An owner outside 0 to 4 is
            // taken as 0.
            const int owner = board.dealt[suit][rank - 2];
            prob_set_card_owner(suit, rank, owner >= 0 && owner <= 4 ? owner : 0);
        }
    // The count is held to 0-52 because it bounds the reads from the store below.
    const int cards = board.card_count < 0 ? 0 : board.card_count > 52 ? 52 : board.card_count;
    g_deal_played_count = cards;
    for (int i = 1; i <= 52; i++)
        g_deal_stored_cards[i] = i <= cards ? board.cards[i] : 0;
    const int calls = board.call_count < 0 ? 0 : board.call_count > DEAL_MAX_CALLS ? DEAL_MAX_CALLS : board.call_count;
    // The whole record is rewritten, with zeros after the last call, so no call of the previous
    // board remains.
    for (int i = 0; i < DEAL_MAX_CALLS; i++)
        g_tbl_auction_record[i] = i < calls ? board.calls[i] : 0;
    g_tbl_calls_total = calls;
    g_deal_claim_tricks = board.claim;

    g_deal_records_world.reset_play();
    // The number from deal_board_number stands in for g_deal_board while dealer and vulnerability
    // are set. The real value must come back afterwards, as board_index works from it. A number of
    // 0 or less leaves the board as it is.
    const int saved_board = g_deal_board;
    const int number = deal_board_number(g_deal_board);
    if (number > 0)
        g_deal_board = number;
    rules_set_dealer_vulnerability();
    g_deal_board = saved_board;
    g_deal_auction_seat = g_deal_auction_start_seat = start_column(g_deal_dealer);
    g_deal_records_world.set_play_count(1);
    g_prob_seat_on_turn = g_deal_dealer;
    g_deal_phase = -1;
    g_deal_auction_round = 1;

    if (!g_deal_pairs_scoring) {
        // The other room's calls from the dealer's column on, row by row.
        for (int round = 0; round < DEAL_OTHER_ROUNDS; round++)
            for (int col = 0; col <= 4; col++)
                g_deal_other_auction_grid[round][col] = AuctionCell{0, 0};
        // The store index is the same for both rooms; only the room is switched.
        const MatchBoardStore &other = g_deal_match_store[room ? 0 : 1][index];
        const int other_calls =
            other.call_count < 0 ? 0 : other.call_count > DEAL_MAX_CALLS ? DEAL_MAX_CALLS : other.call_count;
        // The first call goes in the dealer's column: starting at column 3, calls 0 and 1 fill
        // columns 3 and 4 of row 1, and call 2 opens row 2 at column 1.
        int round = 1, col = g_deal_auction_start_seat;
        g_deal_other_auction_rounds = 0;
        // The row test keeps the writes inside the grid; calls that would need more rows are left
        // out.
        for (int i = 0; i < other_calls && round < DEAL_OTHER_ROUNDS; i++) {
            const int code = other.calls[i];
            g_deal_other_auction_grid[round][col] = AuctionCell{code / 10, code % 10};
            // Ends as the last row that holds a call, or 0 when the other room has none.
            g_deal_other_auction_rounds = round;
            if (++col > 4) {
                col = 1;
                round++;
            }
        }
    }
    // In pairs and board-a-match scoring the names come from the board's own list, and an empty
    // entry leaves the seat's present name in place.
    if (g_deal_pairs_scoring || g_deal_bam_scoring)
        for (int seat = 1; seat <= 4; seat++)
            if (g_deal_board_players[room][index][seat][0])
                lin_set_player_name(room, seat, g_deal_board_players[room][index][seat]);
    g_movie_world.update_nav_buttons();
    g_deal_phase = -1;
    g_tbl_last_bid_level = 0;
    g_tbl_window_hooks.update_board_buttons();
    g_tbl_window_hooks.update_match_buttons();
}

void deal_after_book_hook() {}
void deal_after_open_hook() {}
