// The results of a board across the field. See res_field_rules.h.
#include "tourney/res_field_rules.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_board_list.h"
#include "movie/rules_deal.h"
#include "tourney/records/trn_records.h"

// Turns result lines into scored rows and compares them. At a table, res_parse_result_line adds a
// row to g_res_result_rows, and res_score_board_across_field then compares the rows, sorts them
// and adds the own row to the totals. For a broadcast match the first row is only a work area: the
// result is copied to its room and board slot, and res_total_broadcast_match recomputes the totals
// from all slots. Rows and comments are parallel arrays and must move together. Scoring reads the
// contract and vulnerability from globals, so these are borrowed and put back.
ResultRow g_res_result_rows[RES_MAX_ROWS];
int g_res_result_row_count;
char g_res_result_comments[RES_MAX_ROWS][RES_COMMENT_SIZE];
// Starts at -2 while records use -1 for none; the tests here treat any negative value as no own
// row.
int g_res_own_row = -2;
int g_res_selected_row = -1;
int g_res_result_key;
int g_res_boards_scored;
ResultRow g_res_room_results[2][RES_ROOM_BOARDS];
int g_res_sort_moves_movie_row;

namespace {

// The longest result line read: a board-results message is far shorter.
enum { LINE_LIMIT = 8000, FIELD_SIZE = 64 };

// Runs at program start. Strain 0 is a valid notrump contract, so a slot that is merely zeroed
// could not be told from a result.
const bool s_rooms_cleared = (res_clear_room_results(), true);

bool in_tourney()
{
    return g_srv_current_tourney != nullptr;
}

bool same_name(const char *a, const char *b, size_t n)
{
    // Compares without regard to case, and names that agree in their first n characters count as
    // equal even if they differ later.
    for (size_t i = 0; i < n; i++) {
        const int x = tolower((unsigned char)a[i]), y = tolower((unsigned char)b[i]);
        if (x != y)
            return false;
        if (x == 0)
            return true;
    }
    return true;
}

// Copies the text up to the next comma (or the end) into out, cut to size - 1;
// returns the position after the comma, or end when there is none.
size_t read_field(const char *text, size_t pos, size_t end, char *out, size_t size)
{
    size_t kept = 0;
    while (pos < end && text[pos] != ',') {
        // What does not fit is dropped but still stepped over, so the next field begins right
        // after the comma.
        if (kept + 1 < size)
            out[kept++] = text[pos];
        pos++;
    }
    out[kept] = 0;
    return pos < end ? pos + 1 : end;
}

void copy_row_to_room_arrays(const ResultRow &row, int room, int index)
{
    // Tricks of -1 tell readers that the room has no result. A pass-out differs: it has tricks
    // needed 0 but tricks of 0 or more.
    if (row.strain < 0) {
        g_deal_result_tricks[room][index] = -1;
        g_deal_result_tricks_needed[room][index] = 0;
        g_deal_result_strain[room][index] = 0;
        g_deal_result_declarer[room][index] = 0;
        g_deal_result_doubled[room][index] = 0;
        return;
    }
    g_deal_result_tricks_needed[room][index] = row.level > 0 ? row.level + 6 : 0;
    g_deal_result_declarer[room][index] = row.declarer;
    g_deal_result_doubled[room][index] = row.doubling;
    g_deal_result_tricks[room][index] = row.tricks;
    g_deal_result_strain[room][index] = row.strain;
}

void swap_rows(int a, int b)
{
    // The shared static buffer keeps a whole comment off the stack, so this function must not run
    // on two threads at once.
    static char spare[RES_COMMENT_SIZE];
    const ResultRow row = g_res_result_rows[a];
    g_res_result_rows[a] = g_res_result_rows[b];
    g_res_result_rows[b] = row;
    memcpy(spare, g_res_result_comments[a], RES_COMMENT_SIZE);
    memcpy(g_res_result_comments[a], g_res_result_comments[b], RES_COMMENT_SIZE);
    memcpy(g_res_result_comments[b], spare, RES_COMMENT_SIZE);
    // The own-row index follows its row, so it still names the user's result after sorting.
    if (g_res_own_row == a)
        g_res_own_row = b;
    else if (g_res_own_row == b)
        g_res_own_row = a;
    if (g_res_sort_moves_movie_row) {
        if (g_movie_board_index == a)
            g_movie_board_index = b;
        else if (g_movie_board_index == b)
            g_movie_board_index = a;
    }
}

} // namespace

void res_reset_current_rows()
{
    // Only the count is reset; the old row contents remain until the parser clears each row before
    // reuse.
    g_res_result_row_count = 0;
    g_res_own_row = -2;
    g_res_result_key = 0;
}

void res_clear_room_results()
{
    for (auto &room : g_res_room_results)
        for (ResultRow &slot : room) {
            // Room slots own their movie text, unlike the rows of board records, so it is released
            // before the slot is cleared.
            free(slot.movie_text);
            res_clear_row(slot);
        }
}


int res_scores_matchpoints()
{
    // The history kind decides only when there is no history request and the table kind is below
    // 1.
    return g_net_table_kind == 7 || g_movie_history_request == 60 ||
           (g_movie_history_request == 0 && g_net_table_kind < 1 && g_movie_history_kind == 60);
}

// Example: "4SNx-1" gives level 4, strain 1, declarer 3, doubling 2 and 4 + 6 - 1 = 9 tricks. A
// text starting with A or P is a pass-out: it returns 1 with all values 0.
int res_read_result_text(const char *text, ResultRow &row)
{
    row.level = row.strain = row.declarer = row.doubling = row.tricks = row.score = 0;
    const char first = text ? text[0] : 0;
    if (first == 'A' || first == 'a' || first == 'P' || first == 'p')
        return 1;
    if (first < '1' || first > '7') {
        row.strain = -1;   // no level: not a result
        return 0;
    }
    row.level = first - '0';
    size_t p = 1;
    switch (toupper((unsigned char)text[p])) {
    case 'S': row.strain = 1; break;
    case 'H': row.strain = 2; break;
    case 'D': row.strain = 3; break;
    case 'C': row.strain = 4; break;
    // Any other character counts as notrump, including a missing one.
    default: row.strain = 0; break;
    }
    // The position does not move past the NUL, so a text cut short, such as "4S", is not read
    // beyond its end.
    if (text[p])
        p++;
    switch (toupper((unsigned char)text[p])) {
    case 'S': row.declarer = 1; break;
    case 'W': row.declarer = 2; break;
    case 'N': row.declarer = 3; break;
    case 'E': row.declarer = 4; break;
    default: row.declarer = 0; break;
    }
    if (text[p])
        p++;
    if (text[p] == 'x') {
        row.doubling = 2;
        p++;
        if (text[p] == 'x') {
            row.doubling = 4;
            p++;
        }
    }
    // Without a sign, as in "3NW=", the change stays 0 and the contract is just made: 9 tricks.
    int change = 0;
    if (text[p] == '+' || text[p] == '-') {
        const int sign = text[p] == '+' ? 1 : -1;
        p++;
        int n = 0;
        for (int digits = 0; digits < 2 && isdigit((unsigned char)text[p]); digits++, p++)
            n = n * 10 + (text[p] - '0');
        change = sign * n;
    }
    int tricks = row.level + 6 + change;
    row.tricks = tricks < 0 ? 0 : tricks > 13 ? 13 : tricks;

    // The scorer reads the current contract: save it, score the row, restore it.
    const int saved_needed = g_deal_contract_tricks, saved_strain = g_res_contract_strain,
              saved_declarer = g_res_declarer, saved_doubling = g_res_contract_doubling,
              saved_tricks = g_res_ns_tricks;
    g_deal_contract_tricks = row.level + 6;
    g_res_contract_strain = row.strain;
    g_res_declarer = row.declarer;
    g_res_contract_doubling = row.doubling;
    // This is the declarer's trick count whichever side declares; the side is taken into account
    // only in the sign of row.score.
    g_res_ns_tricks = row.tricks;
    const int score = rules_duplicate_score();
    g_deal_contract_tricks = saved_needed;
    g_res_contract_strain = saved_strain;
    g_res_declarer = saved_declarer;
    g_res_contract_doubling = saved_doubling;
    g_res_ns_tricks = saved_tricks;
    // Scores are kept from North-South's side, so 620 for a West declarer is stored as -620. All
    // comparisons between rows rely on this.
    row.score = row.declarer == 2 || row.declarer == 4 ? -score : score;
    return 1;
}

void res_parse_result_line(const char *message, char marker)
{
    if (!message)
        return;
    const size_t length = strnlen(message, LINE_LIMIT);
    // In an event the count selects the row instead of appending: 0 for the open room, 1 for the
    // closed room of a team match. A repeated line thus overwrites its own room's row and leaves
    // the other alone.
    if (in_tourney()) {
        g_res_result_row_count = 0;
        if (trn_in_team_match() &&
            (marker == '%' || (length > 1 && message[1] == '(' && g_trn_match_result_flag == 1)))
            g_res_result_row_count = 1;
    }
    movie_request_repaint(0);

    const bool broadcast = g_net_broadcast_operator == 1 || g_lobby_view == 3;
    int room = 0, index = 0;
    const int saved_vul_ns = g_deal_vul_ns, saved_vul_ew = g_deal_vul_ew;
    if (broadcast) {
        if (length < 4)
            return;   // no room and board bytes
        // Room and board are sent as bytes counted from 1, so neither is a NUL that would end the
        // text early. Bytes 1 and 5 mean open room, index 4.
        room = (unsigned char)message[2] - 1;
        index = (unsigned char)message[3] - 1;
        if (room < 0 || room > 1 || index < 0 || index >= RES_ROOM_BOARDS)
            return;
        ResultRow &slot = g_res_room_results[room][index];
        if (g_net_broadcast_operator == 1) {
            free(slot.movie_text);
            slot.movie_text = nullptr;
        }
        // Makes the result use row 0 as its work area; the count stays 0 afterwards.
        g_res_result_row_count = 0;
        // A line with only its room and board bytes withdraws the result: the slot and the
        // per-room arrays are emptied and the totals recomputed.
        if (length == 4) {
            res_clear_row(slot);
            copy_row_to_room_arrays(slot, room, index);
            res_total_broadcast_match();
            return;
        }
        // The score depends on the vulnerability of the reported board, which need not be the one
        // on the table. Bit 0 is North-South, bit 1 East-West; a negative answer keeps the current
        // setting.
        const int vul = rules_vulnerability_of(g_deal_first_board + index);
        if (vul >= 0) {
            g_deal_vul_ns = (vul & 1) ? 1 : 0;
            g_deal_vul_ew = (vul & 2) ? 1 : 0;
        }
    } else if (g_res_result_row_count >= RES_MAX_ROWS || g_res_result_row_count < 0) {
        return;   // a 17th line for the board
    }

    const int n = g_res_result_row_count;
    ResultRow &row = g_res_result_rows[n];
    res_clear_row(row);
    g_res_result_comments[n][0] = 0;
    if (broadcast) {
        // The line is the result text alone: no player names.
        read_field(message, 4, length, row.names[0], RES_NAME_SIZE);
        res_read_result_text(message + 4, row);
    } else {
        char fields[5][FIELD_SIZE];
        size_t pos = length < 2 ? length : 2;
        // Field 0 is the result text and fields 1 to 4 are the players by seat, which is why
        // fields[seat] can be compared with the table's seats.
        for (auto &field : fields)
            pos = read_field(message, pos, length, field, sizeof field);
        for (int f = 0; f < 5; f++)
            util_copy_text(row.names[f], RES_NAME_SIZE, fields[f]);
        for (int seat = 1; seat <= 4; seat++) {
            const int player = g_srv_table_seats[seat];
            if (player > 0 && same_name(srv_player_name(player), fields[seat], 11))
                g_res_own_row = n;
        }
        // Overrides the name search: in an event row 0 is taken as the own row, even when the line
        // filled row 1.
        if (in_tourney())
            g_res_own_row = 0;
        // Everything after the fifth field is the comment, so it may itself contain commas.
        util_copy_text(g_res_result_comments[n], RES_COMMENT_SIZE, message + pos);
        res_read_result_text(fields[0], row);
        if (!(in_tourney() && !trn_in_team_match() && g_res_result_row_count != 0))
            g_res_result_row_count++;
        return;
    }

    ResultRow &slot = g_res_room_results[room][index];
    // Saved before the assignment, which overwrites the slot's pointer; otherwise the old text
    // would leak.
    char *const kept_text = slot.movie_text;
    slot = row;
    slot.movie_text = nullptr;
    free(kept_text);
    copy_row_to_room_arrays(slot, room, index);
    g_deal_vul_ns = saved_vul_ns;
    g_deal_vul_ew = saved_vul_ew;
    res_total_broadcast_match();
}

void res_total_broadcast_match()
{
    // Starts from the carried scores each time instead of adding to the last totals, so calling it
    // again after a corrected result counts no board twice.
    g_rules_ns_total = g_lin_team1_carry;
    g_rules_ew_total = g_lin_team2_carry;
    for (int board = g_deal_first_board; board <= g_deal_last_board; board++) {
        const int index = board - g_deal_first_board;
        if (index < 0 || index >= RES_ROOM_BOARDS)
            break;
        ResultRow &open = g_res_room_results[0][index];
        ResultRow &closed = g_res_room_results[1][index];
        // With pairs scoring the room results are zeroed and the totals remain at the carried
        // scores.
        if (g_deal_pairs_scoring == 1) {
            open.ns_result = open.ew_result = closed.ns_result = closed.ew_result = 0;
            continue;
        }
        if (open.strain < 0 || closed.strain < 0)
            continue;
        const int d = open.score - closed.score;
        const int v = rules_imps(abs(d));
        // The first team sits North-South in the open room and East-West in the closed one, so the
        // signs are mirrored. If open +620 against closed +170 is worth 10, then open North-South
        // and closed East-West get 10, the other two -10.
        if (d >= 0) {
            g_rules_ns_total += v;
            open.ns_result = (float)v;
            open.ew_result = (float)-v;
            closed.ns_result = (float)-v;
            closed.ew_result = (float)v;
        }
        // A tie runs through both branches, with v being the IMPs for a difference of 0.
        if (d <= 0) {
            g_rules_ew_total += v;
            open.ns_result = (float)-v;
            open.ew_result = (float)v;
            closed.ns_result = (float)v;
            closed.ew_result = (float)-v;
        }
    }
}

void res_score_board_across_field()
{
    int n = g_res_result_row_count;
    if (n < 0)
        n = 0;
    if (n > RES_MAX_ROWS)
        n = RES_MAX_ROWS;
    const bool matchpoints = res_scores_matchpoints() != 0;
    double points[RES_MAX_ROWS] = {};
    // Meets each pair of rows once. With matchpoints, scores 420, 420 and -50 collect 1.5, 1.5 and
    // 0 points, which become 75, 75 and 0 percent below.
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++) {
            const int d = g_res_result_rows[i].score - g_res_result_rows[j].score;
            if (matchpoints) {
                if (d == 0) {
                    points[i] += 0.5;
                    points[j] += 0.5;
                } else {
                    points[d > 0 ? i : j] += 1;
                }
                continue;
            }
            // A tie gives neither row anything, board-a-match included.
            if (d == 0)
                continue;
            const int v = match_is_board_a_match() ? 2 : rules_imps(abs(d));
            points[d > 0 ? i : j] += v;
            points[d > 0 ? j : i] -= v;
        }

    if (n > 1) {
        for (int i = 0; i < n; i++) {
            ResultRow &row = g_res_result_rows[i];
            if (matchpoints) {
                row.ns_result = (float)(points[i] / (n - 1) * 100.0);
                row.ew_result = 100.0f - row.ns_result;
            } else {
                // The average over the other n - 1 rows: winning 6 against one and 10 against
                // another gives 8.
                row.ns_result = (float)(points[i] / (n - 1));
                row.ew_result = -row.ns_result;
            }
        }
        // Best first for the own side; a tie exchanges too.
        const bool east_west = g_net_own_seat == 2 || g_net_own_seat == 4;
        for (int i = 0; i < n; i++)
            for (int j = i + 1; j < n; j++) {
                const float a = g_res_result_rows[i].ns_result, b = g_res_result_rows[j].ns_result;
                // North-South sees the highest ns_result first, East-West the lowest. Because ties
                // are exchanged as well, rows with equal results do not keep their order of
                // arrival.
                if (east_west ? b <= a : b >= a)
                    swap_rows(i, j);
            }
    } else if (g_res_own_row >= 0 && g_res_own_row < n) {
        ResultRow &own = g_res_result_rows[g_res_own_row];
        // A lone row has nothing to compare with, so it gets an average: 50 percent or 0 IMPs.
        own.ns_result = own.ew_result = matchpoints ? 50.0f : 0.0f;
    }

    // Without the own table's row there is nothing of the own side to add.
    if (g_res_own_row < 0 || g_res_own_row >= n)
        return;
    // Fetched only after the sort, since swap_rows may have changed g_res_own_row.
    const ResultRow &own = g_res_result_rows[g_res_own_row];
    // Totals count in hundredths: 62.5 percent adds 6250 and an average of -1.5 IMPs adds -150.
    // Each call adds again, so scoring the same board twice counts it twice unless the caller
    // rebuilds the totals.
    g_rules_ns_total = (int)(g_rules_ns_total + 100.0 * own.ns_result);
    g_rules_ew_total = (int)(g_rules_ew_total + 100.0 * own.ew_result);
    g_res_boards_scored++;
}
