// The writer of match files: the header tags (vg, rs, pw, mp, bn, pn) of the
// loaded match and then every board of both rooms behind its qx marker, as
// the match readers and the movie interpreter read them back. The text is
// built whole, then written in one go and checked: a file that cannot be
// made or a write that fails is logged and reported, and what was written
// of it is removed, so no half match is left behind as if it were saved.
#include "movie/lin_match_writer.h"

#include <cstring>

#include "core/dbg_log.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_format.h"
#include "movie/lin_match.h"
#include "movie/rules_deal.h"

int g_lin_write_vugraph;
int g_deal_pbn_importing;
int g_deal_log_all_boards;

namespace {

LinMatchWriteReport s_last;

const char k_strains[] = "NSHDC";
const char k_seats[] = " SWNE";
const char k_suits[] = " SHDC";
const char k_ranks[] = "  23456789TJQKA";

// A name or text written as one field of a tag: the field and tag
// separators and control bytes become blanks, so that no name can end its
// field or its tag and have the rest read as tags of its own.
std::string field(const char *text, size_t max_len)
{
    std::string out;
    for (const char *p = text ? text : ""; *p && out.size() < max_len; p++) {
        const unsigned char c = (unsigned char)*p;
        out += c == ',' || c == '|' || c < 32 || c == 127 ? ' ' : (char)c;
    }
    return out;
}

// An explanation: only the tag separator and control bytes become blanks.
std::string tag_text(const char *text, size_t max_len)
{
    std::string out;
    for (const char *p = text ? text : ""; *p && out.size() < max_len; p++) {
        const unsigned char c = (unsigned char)*p;
        out += c == '|' || c < 32 || c == 127 ? ' ' : (char)c;
    }
    return out;
}

void add_int(std::string &out, long long value)
{
    out += std::to_string(value);
}

const char k_line_end[] = "\r\n";

// The boards the match tables hold: first to last, never more than 64.
int board_count()
{
    const long long count = (long long)g_deal_last_board - g_deal_first_board + 1;
    return count < 0 ? 0 : count > DEAL_MATCH_BOARDS ? DEAL_MATCH_BOARDS : (int)count;
}

bool pairs() { return g_deal_pairs_scoring == 1; }
bool board_a_match() { return g_deal_bam_scoring == 1; }

// A room has a result for a board when its tricks taken are known: a
// passed-out board (tricks needed 0-6) or a contract of level 1-7 by a
// seat in a strain the file can name. Anything else is no result.
bool has_result(int room, int index)
{
    const int needed = g_deal_result_tricks_needed[room][index];
    const int tricks = g_deal_result_tricks[room][index];
    if (tricks < 0 || needed < 0)
        return false;
    if (needed <= 6)
        return true;
    const int strain = g_deal_result_strain[room][index];
    const int declarer = g_deal_result_declarer[room][index];
    return needed <= 13 && strain >= 0 && strain <= 4 && declarer >= 1 && declarer <= 4 && tricks <= 13;
}

void add_result(std::string &out, int room, int index)
{
    if (!has_result(room, index))
        return;
    const int needed = g_deal_result_tricks_needed[room][index];
    if (needed <= 6) {
        out += 'P';
        return;
    }
    add_int(out, needed - 6);
    out += k_strains[g_deal_result_strain[room][index]];
    out += k_seats[g_deal_result_declarer[room][index]];
    const int doubled = g_deal_result_doubled[room][index];
    if (doubled == 2)
        out += 'x';
    else if (doubled == 4)
        out += "xx";
    const int tricks = g_deal_result_tricks[room][index];
    if (tricks == needed) {
        out += '=';
    } else if (tricks < needed) {
        out += '-';
        add_int(out, needed - tricks);
    } else {
        out += '+';
        add_int(out, tricks - needed);
    }
}

void add_eight_names(std::string &out)
{
    out += "pn|";
    for (int i = 0; i < 8; i++) {
        if (i)
            out += ',';
        out += field(lin_player_name(i / 4, i % 4 + 1), 49);
    }
    out += '|';
}

char scoring_letter()
{
    char letter = pairs() ? 'P' : 'I';
    if (g_deal_bam_scoring == 1)
        letter = 'B';
    else if (g_deal_bam_scoring == 2)
        letter = 'P';
    return letter;
}

// The call code (level x 10 + kind) as the tags write it, "" for none.
std::string call_text(int code)
{
    switch (code) {
    case 1: return "P";
    case 2: return "D";
    case 3: return "R";
    default: break;
    }
    const int level = code / 10, strain = code % 10;
    if (level < 1 || level > 7 || strain > 4)
        return "";
    return std::to_string(level) + k_strains[strain];
}

// The grid cell of the i-th call from the start seat: the column runs 1-4
// from the start seat's and the round grows after column 4.
void call_cell(int i, int *round, int *column)
{
    const int start = g_deal_auction_start_seat >= 1 && g_deal_auction_start_seat <= 4 ? g_deal_auction_start_seat : 4;
    const int step = start - 1 + i;
    *round = 1 + step / 4;
    *column = step % 4 + 1;
}

std::string header_text()
{
    std::string out;
    const int boards = board_count();
    out += "vg|";
    out += field(g_lin_event_name, LIN_MATCH_TEXT_MAX);
    out += ',';
    out += field(g_lin_segment_name, LIN_SEGMENT_TEXT_MAX);
    out += ',';
    out += scoring_letter();
    out += ',';
    add_int(out, g_deal_first_board);
    out += ',';
    add_int(out, g_deal_last_board);
    out += ',';
    out += field(g_lin_team1_name, LIN_TEAM_NAME_MAX);
    out += ',';
    add_int(out, g_lin_team1_carry);
    out += ',';
    out += field(g_lin_team2_name, LIN_TEAM_NAME_MAX);
    out += ',';
    add_int(out, g_lin_team2_carry);
    out += '|';
    out += k_line_end;

    // Each room's result as it stands: a board the other room has not
    // finished yet (the last closed room of a match in progress) keeps the
    // result of the room that played it.
    out += "rs|";
    for (int index = 0; index < boards; index++) {
        for (int room = 0; room <= 1; room++) {
            add_result(out, room, index);
            if (!(room == 1 && index == boards - 1))
                out += ',';
        }
    }
    out += '|';
    out += k_line_end;

    if (pairs() || board_a_match()) {
        for (int room = 0; room <= (pairs() ? 0 : 1); room++) {
            out += room ? "pw|~" : "pw|";
            for (int index = 0; index < boards; index++)
                for (int seat = 1; seat <= 4; seat++) {
                    if (index || seat > 1)
                        out += ',';
                    const char *name = g_deal_board_players[room][index][seat];
                    if (index == 0 || strcmp(name, g_deal_board_players[room][index - 1][seat]) != 0)
                        out += field(name, LIN_BOARD_PLAYER_SIZE - 1);
                }
            out += '|';
            out += k_line_end;
        }
    }
    if (pairs()) {
        out += "mp|";
        for (int index = 0; index < boards; index++)
            for (int room = 0; room <= 1; room++) {
                if (index || room)
                    out += ',';
                out += field(g_deal_board_scores[room][index], LIN_BOARD_SCORE_SIZE - 1);
            }
        out += '|';
        out += k_line_end;
        if (g_deal_pbn_importing == 1) {
            out += "bn|";
            for (int index = 0; index < boards; index++) {
                if (index)
                    out += ',';
                add_int(out, index < DEAL_BOARD_NUMBERS ? g_deal_board_numbers[index] : 0);
            }
            out += '|';
            out += k_line_end;
        }
    }
    if (!pairs() && !board_a_match())
        add_eight_names(out);
    out += "pg||";
    out += k_line_end;
    return out;
}

void log_line(const char *format, const std::string &path, const char *more = nullptr)
{
    DBG_WRITE(-1, "MATCH", format, dbg_printable(path.c_str()).c_str(), more);
}

bool is_absolute(const char *path)
{
    return path[0] == '\\' || path[0] == '/' ||
           (((path[0] | 32) >= 'a' && (path[0] | 32) <= 'z') && path[1] == ':');
}

} // namespace

const LinMatchWriteReport &lin_last_match_write()
{
    return s_last;
}

std::string lin_match_file_name()
{
    const char *folder = g_match_writer_world.program_folder ? g_match_writer_world.program_folder() : "";
    if (!folder)
        folder = "";
    char path[2 * sizeof g_tbl_current_file + 4];
    if (g_lin_write_vugraph == 1 || g_deal_pbn_importing == 1) {
        if (!util_join_file_name(path, sizeof path, folder, g_lin_write_vugraph == 1 ? "vugraph.lin" : "match.lin"))
            return "";
        return path;
    }
    const size_t length = strnlen(g_tbl_current_file, sizeof g_tbl_current_file);
    if (length == 0 || length >= sizeof g_tbl_current_file - 1)
        return "";
    int n;
    if (folder[0] && !is_absolute(g_tbl_current_file))
        n = snprintf(path, sizeof path, "%s\\%sx", folder, g_tbl_current_file);
    else
        n = snprintf(path, sizeof path, "%sx", g_tbl_current_file);
    if (n < 0 || (size_t)n >= sizeof path)
        return "";
    return path;
}

std::string lin_board_text()
{
    std::string out;
    if (pairs() || board_a_match() || (g_deal_match_building[0] != 1 && g_rules_board_remap_on != 1)) {
        add_eight_names(out);
    }
    // The deal from the cards' owners: a played card still belongs to the
    // hand it was dealt to.
    out += "md|";
    add_int(out, g_deal_dealer >= 1 && g_deal_dealer <= 4 ? g_deal_dealer : 1);
    for (int seat = 1; seat <= 4; seat++) {
        if (seat > 1)
            out += ',';
        for (int suit = 1; suit <= 4; suit++) {
            out += k_suits[suit];
            for (int rank = 14; rank >= 2; rank--) {
                const int owner = prob_card_owner(suit, rank);
                if (owner == seat || owner == -seat)
                    out += k_ranks[rank];
            }
        }
    }
    out += '|';
    out += g_deal_vul_ns && g_deal_vul_ew ? "sv|b|" : g_deal_vul_ns ? "sv|n|" : g_deal_vul_ew ? "sv|e|" : "sv|0|";

    if (g_deal_match_building[0] == 1 && (g_deal_bam_scoring == 0 || g_deal_bam_scoring == 1)) {
        int round = 1, column = g_deal_auction_start_seat >= 1 && g_deal_auction_start_seat <= 4 ? g_deal_auction_start_seat : 4;
        while (round < 11 && round < DEAL_OTHER_ROUNDS) {
            const AuctionCell cell = g_deal_other_auction_grid[round][column];
            if (cell.level == 0 && cell.kind == 0)
                break;
            const std::string call = call_text(cell.level * 10 + cell.kind);
            if (call.empty())
                break;
            out += "ob|" + call + "|";
            if (++column > 4) {
                column = 1;
                round++;
            }
        }
        out += k_line_end;
    }

    const int calls = g_tbl_calls_total < 0 ? 0 : g_tbl_calls_total > DEAL_MAX_CALLS ? DEAL_MAX_CALLS : g_tbl_calls_total;
    int written = 0;
    for (int i = 0; i < calls; i++) {
        const std::string call = call_text(g_tbl_auction_record[i]);
        if (call.empty())
            continue;
        out += "mb|" + call + "|";
        written++;
        int round, column;
        call_cell(i, &round, &column);
        const char *explanation = tbl_call_explanation(round, column);
        if (explanation[0])
            out += "an|" + tag_text(explanation, DEAL_EXPLAIN_SIZE - 1) + "|";
    }
    if (written)
        out += "pg||";
    out += k_line_end;

    const int cards = g_deal_played_count < 0 ? 0 : g_deal_played_count > 52 ? 52 : g_deal_played_count;
    int played = 0;
    for (int i = 1; i <= cards; i++) {
        const int card = deal_stored_card(i);
        const int suit = card / 20, rank = card % 20;
        if (suit < 1 || suit > 4 || rank < 2 || rank > 14)
            continue;
        out += "pc|";
        out += k_suits[suit];
        out += k_ranks[rank];
        out += '|';
        played++;
        if (played % 4 == 0 || i == cards) {
            out += "pg||";
            out += k_line_end;
        }
    }
    if (played % 4 != 0 && played > 0 && out.compare(out.size() - 6, 6, "pg||\r\n") != 0) {
        out += "pg||";
        out += k_line_end;
    }

    const int index = g_deal_board - g_deal_first_board;
    const int room = g_tbl_closed_room ? 1 : 0;
    if (g_deal_match_building[0] == 1 && g_deal_claim_tricks < 0 && index >= 0 && index < DEAL_MATCH_BOARDS)
        g_deal_claim_tricks = g_deal_result_tricks[room][index];
    if (g_deal_claim_tricks >= 0 && g_deal_claim_tricks <= 13)
        out += "mc|" + std::to_string(g_deal_claim_tricks) + "|";
    out += "pg||";
    out += k_line_end;
    return out;
}

std::string deal_board_pages_text(int room, int board)
{
    if (room < 0 || room > 1 || board < 0 || board >= DEAL_MATCH_BOARDS)
        return "md||pg||\r\n";
    // The board on the table is the movie text itself, after the deal
    // reference it starts with ("md|*n|" or "md|^n|"); any other comes
    // from the room's stored text.
    std::string text;
    const bool shown = room == (g_tbl_closed_room ? 1 : 0) && board == g_deal_board - g_deal_first_board;
    if (shown) {
        const char *movie = g_lin_movie_text;
        const size_t length = strnlen(movie, LIN_MOVIE_TEXT_SIZE);
        size_t from = 0;
        for (size_t i = 0; i < length; i++)
            if (movie[i] == '*' || movie[i] == '^') {
                const char *bar = (const char *)memchr(movie + i, '|', length - i);
                from = bar ? (size_t)(bar - movie) + 1 : length;
                break;
            }
        text.assign(movie + from, length - from);
    } else if (g_match_writer_world.room_board_text) {
        const char *stored = g_match_writer_world.room_board_text(room, board);
        text = stored ? std::string(stored, strnlen(stored, LIN_MOVIE_TEXT_SIZE)) : std::string();
    }

    std::string out = "md|";
    const int offset = g_tbl_set_board_offsets[room][board];
    if (g_tbl_deal_set_text && offset >= 0 && offset < g_tbl_deal_set_length) {
        const char *deal = g_tbl_deal_set_text + offset;
        const size_t left = (size_t)(g_tbl_deal_set_length - offset);
        const char *bar = (const char *)memchr(deal, '|', strnlen(deal, left));
        // A deal must end within the set's text: one that does not is no
        // deal (an empty one is written).
        if (bar)
            out.append(deal, (size_t)(bar - deal));
    }
    out += '|';

    // The room's text item by item: a page break before the first card and
    // after every fourth.
    lin_fill_tag_table();
    int cards = 0;
    for (size_t pos = 0; pos < text.size();) {
        const LinItem item = lin_scan_item(text.data(), pos, text.size(), false);
        if (item.kind == LIN_ITEM_END || item.next <= pos) {
            break;
        }
        const bool card = item.kind == LIN_ITEM_TAG && item.tag == LIN_PC;
        if (card && cards == 0)
            out += "pg||";
        out.append(text, item.start, item.next - item.start);
        if (card && ++cards % 4 == 0)
            out += "pg||";
        pos = item.next;
    }
    out += "pg||";
    out += k_line_end;
    return out;
}

std::string lin_match_file_text()
{
    std::string out = header_text();
    if (g_deal_pbn_importing == 1)
        return out;
    const int boards = board_count();
    const int saved_board = g_deal_board, saved_room = g_tbl_closed_room;
    const bool operating = g_net_broadcast_operator == 1;
    bool loaded = false;
    for (int index = 0; index < boards; index++)
        for (int room = 0; room <= (pairs() ? 0 : 1); room++) {
            // The operator's table keeps the board it shows: that board's
            // section comes from the movie on the table.
            if (!operating) {
                g_deal_board = g_deal_first_board + index;
                g_tbl_closed_room = room;
            }
            if (!operating && g_match_writer_world.load_match_board) {
                g_match_writer_world.load_match_board();
                loaded = true;
            }
            out += room ? "qx|c" : "qx|o";
            add_int(out, g_deal_first_board + index);
            out += '|';
            out += k_line_end;
            // A board that either room has played is written whole in both
            // rooms; one that neither has is an empty deal.
            const bool played = has_result(0, index) || has_result(1, index);
            if (operating)
                out += deal_board_pages_text(room, index);
            else if (g_lin_write_vugraph == 1 || pairs() || g_deal_log_all_boards == 1 || played)
                out += lin_board_text();
            else
                out += "md||pg||\r\n";
        }
    g_deal_board = saved_board;
    g_tbl_closed_room = saved_room;
    // The table shows again the board it showed.
    if (loaded)
        g_match_writer_world.load_match_board();
    return out;
}

void lin_write_match_file()
{
    s_last = LinMatchWriteReport();
    if (g_lin_match_asked_last_board > g_deal_last_board)
        s_last.boards_asked = g_lin_match_asked_last_board;
    s_last.path = lin_match_file_name();
    if (s_last.path.empty()) {
        s_last.result = LIN_MATCH_NO_FILE;
        DBG_WRITE(-1, "MATCH", "No match file to write: the document has no usable path");
        return;
    }
    FILE *file = fopen(s_last.path.c_str(), "wb");
    if (!file) {
        s_last.result = LIN_MATCH_NOT_CREATED;
        log_line("The match file %s could not be created", s_last.path);
        return;
    }
    const std::string text = lin_match_file_text();
    const bool wrote = fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = fflush(file) == 0 && !ferror(file);
    const bool closed = fclose(file) == 0;
    if (!(wrote && flushed && closed)) {
        // A match cut short would read as a different match: none is left.
        remove(s_last.path.c_str());
        s_last.result = LIN_MATCH_WRITE_FAILED;
        log_line("Writing the match file %s failed; the part written was removed", s_last.path);
        return;
    }
    s_last.result = LIN_MATCH_WRITTEN;
    if (s_last.boards_asked) {
        char range[64];
        snprintf(range, sizeof range, "%d to %d (of %d)", g_deal_first_board, g_deal_last_board, s_last.boards_asked);
        log_line("The match file %s holds boards %s: a match holds 64 boards", s_last.path, range);
    }
}

void lin_write_board(FILE *file)
{
    if (!file)
        return;
    const std::string text = lin_board_text();
    fwrite(text.data(), 1, text.size(), file);
}

void deal_write_board_pages(int room, int board, FILE *file)
{
    if (!file)
        return;
    const std::string text = deal_board_pages_text(room, board);
    fwrite(text.data(), 1, text.size(), file);
}
