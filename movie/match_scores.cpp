// A team match's boards compared between the rooms and their totals, and
// where each room's boards lie in the match text. See match_scores.h.
#include "movie/match_scores.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/rules_deal.h"

// Scores a team match by running both rooms' stored results through the duplicate scoring rules,
// turning each board's difference into IMPs or a single point, and rebuilding the match totals.
// The rules work on the table's own globals, so a scoped object saves those first and puts them
// back afterwards. Scoring a board always ends in a fresh totalling, so the totals follow the
// stored results. Separately, the match text is searched for the page of each board in a room, and
// the position of its deal is kept.
int g_match_board_results[MATCH_BOARDS];
int g_match_team1_total, g_match_team2_total;
int g_match_push_count;
int g_match_total_up_to = -1;

MatchScoringState::MatchScoringState()
    : m_doubling(g_res_contract_doubling), m_tricks(g_res_ns_tricks), m_needed(g_deal_contract_tricks),
      m_declarer(g_res_declarer), m_strain(g_res_contract_strain), m_board(g_deal_board),
      m_dealer(g_deal_dealer), m_vul_ns(g_deal_vul_ns), m_vul_ew(g_deal_vul_ew)
{
}

MatchScoringState::~MatchScoringState()
{
    g_res_contract_doubling = m_doubling;
    g_res_ns_tricks = m_tricks;
    g_deal_contract_tricks = m_needed;
    g_res_declarer = m_declarer;
    g_res_contract_strain = m_strain;
    g_deal_board = m_board;
    g_deal_dealer = m_dealer;
    g_deal_vul_ns = m_vul_ns;
    g_deal_vul_ew = m_vul_ew;
}

namespace {

bool played_in_both_rooms(int index)
{
    // A negative trick count marks a room with no result for the board.
    return g_deal_result_tricks[0][index] >= 0 && g_deal_result_tricks[1][index] >= 0;
}

// The room's score from North-South's view, under the board's vulnerability.
int room_score(int room, int index)
{
    g_deal_contract_tricks = g_deal_result_tricks_needed[room][index];
    g_res_contract_strain = g_deal_result_strain[room][index];
    g_res_declarer = g_deal_result_declarer[room][index];
    g_res_contract_doubling = g_deal_result_doubled[room][index];
    g_res_ns_tricks = g_deal_result_tricks[room][index];
    g_deal_board = g_deal_first_board + index;
    // Must follow the board number and come before the scoring, which depends on the vulnerability
    // set here.
    rules_set_dealer_vulnerability();
    const int score = rules_duplicate_score();
    // The score comes back from declarer's side, so declarers 2 and 4 have it negated.
    return g_res_declarer == 2 || g_res_declarer == 4 ? -score : score;
}

void set_end_text(int result)
{
    // For a zero result this picks the second team, but the push text doesn't use it. Any scoring
    // mode other than 0 or 1 leaves the end text empty.
    const char *winner = result > 0 ? g_lin_team1_name : g_lin_team2_name;
    const int size = (int)sizeof g_lin_end_text;
    if (result == 0 && (g_deal_bam_scoring == 1 || g_deal_bam_scoring == 0))
        snprintf(g_lin_end_text, size, "Push Board");
    else if (g_deal_bam_scoring == 1)
        snprintf(g_lin_end_text, size, "%s wins board", winner);
    else if (g_deal_bam_scoring == 0)
        snprintf(g_lin_end_text, size, "%i IMP%c to %s", abs(result), abs(result) == 1 ? ' ' : 's', winner);
    else
        g_lin_end_text[0] = 0;
}

} // namespace

int match_score_board(int board_index)
{
    if (board_index < 0 || board_index >= MATCH_BOARDS)
        return 0;
    if (!played_in_both_rooms(board_index)) {
        g_match_board_results[board_index] = 0;
        match_total_scores();
        return 0;
    }
    int d = 0;
    {
        // The inner block ends this object's life before the board check below, which needs the
        // table's own board number and not the one scored here.
        const MatchScoringState table;
        d = room_score(0, board_index) - room_score(1, board_index);
    }
    // In board-a-match any difference counts 1: scores of 420 and 450 give d = -30, value 1 and
    // result -1.
    const int value = g_deal_bam_scoring == 1 ? (d != 0 ? 1 : 0) : rules_imps(abs(d));
    const int result = d > 0 ? value : -value;
    g_match_board_results[board_index] = result;
    match_total_scores();
    if (g_deal_first_board + board_index == g_deal_board && g_deal_pairs_scoring != 1 && g_tbl_hand_end_state < 0)
        set_end_text(result);
    return result;
}

void match_total_scores()
{
    int last = g_deal_last_board;
    // The limit is a board number, not an index, and serves one totalling only, including one
    // started by scoring a board.
    if (g_match_total_up_to >= 0) {
        last = g_match_total_up_to;
        g_match_total_up_to = -1;
    }
    g_match_team1_total = g_lin_team1_carry;
    g_match_team2_total = g_lin_team2_carry;
    int pushes = 0;
    for (int board = g_deal_first_board; board <= last; board++) {
        const int index = board - g_deal_first_board;
        if (index < 0 || index >= MATCH_BOARDS)
            break;
        const int result = g_match_board_results[index];
        if (result > 0)
            g_match_team1_total += result;
        else
            g_match_team2_total -= result;
        // Unplayed boards also hold 0, so both rooms must have a result before it counts as a
        // push.
        if (result == 0 && played_in_both_rooms(index))
            pushes++;
    }
    if (g_deal_bam_scoring == 1)
        g_match_push_count = pushes;
}

int g_match_room_board_pos[2][MATCH_BOARDS];

namespace {

bool tag_is(const char *text, size_t pos, const char *tag)
{
    // Only the text is lowercased, so the tag must be given in lower case. The caller must make
    // sure three characters can be read at pos.
    return tolower((unsigned char)text[pos]) == tag[0] && tolower((unsigned char)text[pos + 1]) == tag[1] &&
           text[pos + 2] == '|';
}

} // namespace

void match_find_room_boards(const char *text, int length, int room, int btt_display_on)
{
    if (room < 0 || room > 1)
        return;
    const char letter = room == 0 ? 'o' : 'c';
    // Null text or a length of 0 or less gives an end of 0, so every board gets -1. A terminator
    // before the given length ends the search early.
    const size_t end = text && length > 0 ? strnlen(text, (size_t)length) : 0;
    int previous = -1;
    for (int board = g_deal_first_board; board <= g_deal_last_board; board++) {
        const int index = board - g_deal_first_board;
        if (index < 0 || index >= MATCH_BOARDS)
            break;
        g_match_room_board_pos[room][index] = -1;
        // Starts from the previous board's deal, or back at 5 when that board wasn't found.
        size_t pos = previous >= 0 ? (size_t)previous : 5;
        for (; pos + 3 < end; pos++) {
            if (!tag_is(text, pos, "qx") || tolower((unsigned char)text[pos + 3]) != letter)
                continue;
            // The number that begins the next 9 characters before a '|'
            // ("o12,Board 12": 12).
            size_t p = pos + 4;
            int number = 0, digits = 0;
            // A digit counts only while all characters before it were digits, so in "o12,Board 12"
            // the later 12 is ignored.
            for (; p < end && p < pos + 13 && text[p] != '|'; p++)
                if (digits == (int)(p - pos - 4) && isdigit((unsigned char)text[p])) {
                    number = number * 10 + (text[p] - '0');
                    digits++;
                }
            if (digits == 0 || number != board)
                continue;
            for (size_t m = p; m + 2 < end; m++)
                if (tag_is(text, m, "md")) {
                    // With "md|" at 40 this stores 43, or 40 when btt_display_on is set.
                    g_match_room_board_pos[room][index] = (int)(m + 3) - (btt_display_on ? 3 : 0);
                    break;
                }
            break;
        }
        previous = g_match_room_board_pos[room][index];
    }
}
