// The board records and the team totals. See res_board_records.h.
#include "tourney/res_board_records.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/movie_board_list.h"
#include "movie/rules_deal.h"
#include "tourney/records/trn_records.h"

// Keeps the doubly linked list of board records and moves rows, comments and vulnerability between
// a record and the current-board globals. Outside an event, records are added as boards come in;
// in an event, match_create_board_records prepares numbered records first and
// res_create_board_record then replaces the one with the same number. A table result borrows the
// current-board globals: they are saved, loaded from the record, parsed and scored, stored back
// and usually restored. Several cursor globals point into the list, so code that frees a record
// must first move them or clear them.
BoardRecord *g_res_board_records;
BoardRecord *g_res_current_board_record;

namespace {

enum { MESSAGE_LIMIT = 8000 };

bool in_tourney()
{
    return g_srv_current_tourney != nullptr;
}

int clamp_rows(int n)
{
    // Row counts index fixed arrays of RES_MAX_ROWS, so a count taken from a record or a global
    // passes through here before it bounds a loop.
    return n < 0 ? 0 : n > RES_MAX_ROWS ? RES_MAX_ROWS : n;
}

// The rows a record and the current board exchange: 2 in a team match.
int rows_in_use(int row_count)
{
    // In a team match the count says only which room's line was parsed last (1 open, 2 closed), so
    // both rows are exchanged whatever it is; otherwise the other room's result would be lost.
    return trn_in_team_match() ? 2 : clamp_rows(row_count);
}

void clear_rows(BoardRecord *record)
{
    for (ResultRow &row : record->rows)
        res_clear_row(row);
}

void free_comments(BoardRecord *record)
{
    // The pointers are nulled because res_clear_board_record_list keeps its event records in use
    // after this call.
    for (char *&comment : record->comments) {
        free(comment);
        comment = nullptr;
    }
}

char *copy_comment(const char *text)
{
    // Gives null for an empty text as well as for failed memory; readers treat null as an empty
    // comment. The caller owns the copy and releases it with free.
    const size_t length = strnlen(text, RES_COMMENT_SIZE - 1);
    if (length == 0)
        return nullptr;
    char *copy = (char *)malloc(length + 5);
    if (copy) {
        memcpy(copy, text, length);
        copy[length] = 0;
    }
    return copy;
}

// Every cursor on a record of the board number moves to the new record.
void move_cursors(int board_number, BoardRecord *to)
{
    // The cursors are read through to compare board numbers, so the old record must still be
    // allocated when this runs. The list head is not among them; the caller updates it.
    BoardRecord **cursors[] = {&g_movie_list_first_record, &g_movie_shown_record, &g_res_current_board_record,
                               &g_movie_selected_record};
    for (BoardRecord **cursor : cursors)
        if (*cursor && (*cursor)->board_number == board_number)
            *cursor = to;
}

void forget_cursors()
{
    g_res_board_records = g_res_current_board_record = nullptr;
    g_movie_selected_record = g_movie_list_first_record = g_movie_shown_record = nullptr;
    g_movie_board_index = -1;
}

void free_list()
{
    BoardRecord *record = g_res_board_records;
    while (record) {
        // The link is read before the record that holds it is freed.
        BoardRecord *next = record->next;
        res_free_board_record(record);
        record = next;
    }
    forget_cursors();
}

} // namespace

void res_free_board_record(BoardRecord *record)
{
    if (!record)
        return;
    free_comments(record);
    free(record);
}

int res_board_from_deal_text(const char *deal_text, int vul_ns, int vul_ew)
{
    // By dealer seat (1 South .. 4 East) and vulnerability (none, NS, EW, both).
    static const int boards[5][4] = {{1, 1, 1, 1}, {11, 15, 3, 7}, {8, 12, 16, 4}, {1, 5, 9, 13}, {14, 2, 6, 10}};
    // Column 0 to 3: North-South counts 1, East-West 2. A deal with "md|3" and only North-South
    // vulnerable reads boards[3][1], board 5. Row 0 is filler, since the digit must be 1 to 4.
    const int vul = (vul_ns ? 1 : 0) + (vul_ew ? 2 : 0);
    if (!deal_text)
        return 1;
    const size_t length = strnlen(deal_text, 21);
    // Only the first tag found at index 1 to 17 counts. If the text ends right after it, digit is
    // 0 and the board number falls back to 1.
    for (size_t i = 1; i + 3 <= 20 && i + 3 < length + 1; i++) {
        if (strncmp(deal_text + i, "md|", 3) != 0)
            continue;
        const char digit = i + 3 < length ? deal_text[i + 3] : 0;
        return digit >= '1' && digit <= '4' ? boards[digit - '0'][vul] : 1;
    }
    return 1;
}

BoardRecord *res_create_board_record(int key, int own_row, int vul_ns, int vul_ew, const char *deal_text,
                                     int board_number)
{
    // Zeroed memory matters: the comment pointers start null and the IMP texts empty.
    BoardRecord *record = (BoardRecord *)calloc(1, sizeof(BoardRecord));
    if (!record)
        return nullptr;
    // Remembered before key is overwritten below, because later steps still depend on whether the
    // record comes from the current board.
    const bool current = key == -1;
    const bool tourney = in_tourney(), team = trn_in_team_match();
    if (current) {
        key = g_res_result_key;
        own_row = g_res_own_row;
        vul_ns = g_deal_vul_ns;
        vul_ew = g_deal_vul_ew;
    }
    // In an event the key doubles as the board number, and the board_number argument is ignored at
    // the end of the function.
    if (tourney)
        record->board_number = key > 0 ? key : g_res_result_key;
    record->previous = g_res_current_board_record;
    record->key = key;
    record->vul_ns = vul_ns;
    record->vul_ew = vul_ew;
    record->own_row = -1;
    clear_rows(record);

    // In this state the record keeps its deal text and vulnerability but no rows, its key becomes
    // 0 and its own row stays -1.
    const bool no_rows = g_lobby_view == -4 && g_net_table_kind != 7 && g_net_table_kind != 8 && !tourney;
    if (no_rows) {
        record->key = 0;
    } else if (current) {
        const int n = team ? 2 : clamp_rows(g_res_result_row_count);
        record->row_count = n;
        record->own_row = own_row;
        for (int i = 0; i < n; i++) {
            record->rows[i] = g_res_result_rows[i];
            // The row assignment also copied the pointer. Records hold no movie text, and
            // res_free_board_record would not free one.
            record->rows[i].movie_text = nullptr;
            record->comments[i] = copy_comment(g_res_result_comments[i]);
        }
    } else {
        record->own_row = own_row;
    }
    util_copy_text(record->deal_text, sizeof record->deal_text,
                   current ? g_lin_movie_text : deal_text ? deal_text : "");

    if (tourney) {
        BoardRecord *old = g_res_board_records;
        while (old && old->board_number != record->board_number)
            old = old->next;
        if (!old) {
            // Only boards of the event are kept.
            res_free_board_record(record);
            return nullptr;
        }
        // The new record takes over both links of the old one, so the order and length of the
        // event's list do not change.
        record->previous = old->previous;
        record->next = old->next;
        if (old->previous)
            old->previous->next = record;
        else
            g_res_board_records = record;
        if (old->next)
            old->next->previous = record;
        // Must come before the old record is freed: the cursors may point at it, and move_cursors
        // reads its board number through them.
        move_cursors(old->board_number, record);
        res_free_board_record(old);
    } else if (!g_res_board_records) {
        record->previous = record->next = nullptr;
        g_res_board_records = record;
        // The first record gets its number from dealer and vulnerability; later ones count on from
        // their neighbour, so after board 5 comes 6.
        record->board_number = res_board_from_deal_text(record->deal_text, vul_ns, vul_ew);
    } else {
        // Insertion is behind the current record, which need not be the last; the end of the list
        // is used only when there is no current record.
        BoardRecord *after = g_res_current_board_record;
        if (!after)
            for (after = g_res_board_records; after->next;)
                after = after->next;
        record->previous = after;
        record->next = after->next;
        if (after->next)
            after->next->previous = record;
        after->next = record;
        record->board_number = after->board_number + 1;
    }
    // The user's own team-match board does not become the current record here, though move_cursors
    // may already have moved the cursor to it.
    if (!(current && team))
        g_res_current_board_record = record;
    if (!tourney && board_number != -1)
        record->board_number = board_number;
    return record;
}

// Reverse of res_store_board_record. Rows beyond those copied keep their old contents, so readers
// must go by the row count.
void res_load_board_record(const BoardRecord *record)
{
    if (!record)
        return;
    g_res_result_row_count = clamp_rows(record->row_count);
    g_res_own_row = record->own_row;
    g_deal_vul_ns = record->vul_ns;
    g_deal_vul_ew = record->vul_ew;
    const int n = rows_in_use(record->row_count);
    for (int i = 0; i < n; i++) {
        g_res_result_rows[i] = record->rows[i];
        util_copy_text(g_res_result_comments[i], RES_COMMENT_SIZE, record->comments[i] ? record->comments[i] : "");
    }
}

void res_store_board_record(BoardRecord *record)
{
    if (!record)
        return;
    record->row_count = clamp_rows(g_res_result_row_count);
    record->own_row = g_res_own_row;
    record->vul_ns = g_deal_vul_ns;
    record->vul_ew = g_deal_vul_ew;
    const int n = rows_in_use(g_res_result_row_count);
    for (int i = 0; i < n; i++) {
        record->rows[i] = g_res_result_rows[i];
        record->rows[i].movie_text = nullptr;
        // The old comment is freed before its pointer is replaced, so the record must be zeroed or
        // already filled, never uninitialised.
        free(record->comments[i]);
        record->comments[i] = copy_comment(g_res_result_comments[i]);
    }
}

int res_clear_board_record_list()
{
    const TourneyRecord *tourney = g_srv_current_tourney;
    if (tourney && (tourney->my_state == 2 || tourney->kind == 2))
        return 0;
    // Event records are emptied but stay linked, because res_create_board_record can only replace
    // a record whose number it finds in the list.
    if (tourney) {
        for (BoardRecord *record = g_res_board_records; record; record = record->next) {
            clear_rows(record);
            free_comments(record);
        }
        g_movie_shown_record = nullptr;
        g_movie_board_index = -1;
    } else {
        free_list();
    }
    return 1;
}

void match_create_board_records()
{
    // A list left from the table's own boards would shadow the event's boards.
    free_list();
    BoardRecord *last = nullptr;
    for (int board = 1; board <= RES_EVENT_BOARDS; board++) {
        BoardRecord *record = (BoardRecord *)calloc(1, sizeof(BoardRecord));
        // A failed allocation leaves a gap in the numbers, while the records around it are still
        // linked to each other.
        if (!record)
            continue;
        record->board_number = board;
        record->own_row = -1;
        clear_rows(record);
        record->previous = last;
        if (last)
            last->next = record;
        else
            g_res_board_records = record;
        last = record;
    }
    g_res_current_board_record = nullptr;
    g_movie_list_first_record = g_res_board_records;
    if (trn_in_team_match()) {
        g_rules_ns_total = g_rules_ew_total = 0;
        match_split_team_list(g_srv_current_tourney->teams);
    }
}

void match_split_team_list(const char *list)
{
    enum { PIECES = 10, PIECE_SIZE = 41, TEAM_NAME_SIZE = 20 };
    // Room and seat of each player piece; -1 for the two team names.
    static const int rooms[PIECES] = {-1, 0, 0, 1, 1, -1, 1, 1, 0, 0};
    static const int seats[PIECES] = {0, 3, 1, 4, 2, 0, 3, 1, 4, 2};
    if (!list)
        return;
    const size_t length = strnlen(list, sizeof(TourneyRecord::teams));
    size_t pos = 0;
    for (int piece = 0; piece < PIECES && pos < length; piece++) {
        char text[PIECE_SIZE];
        size_t kept = 0;
        // Characters beyond the buffer are dropped but still stepped over, so an overlong name
        // does not shift the following pieces. An empty piece between two '~' still counts as one.
        for (; pos < length && list[pos] != '~'; pos++)
            if (kept + 1 < sizeof text)
                text[kept++] = list[pos];
        text[kept] = 0;
        pos++;
        if (rooms[piece] >= 0) {
            lin_set_player_name(rooms[piece], seats[piece], text);
        } else {
            char *name = piece == 0 ? g_lin_team1_name : g_lin_team2_name;
            util_copy_text(name, TEAM_NAME_SIZE, text);
        }
    }
}

void match_update_team_totals(int board_number)
{
    const bool bam = match_is_board_a_match() != 0;
    BoardRecord *record = g_res_board_records;
    while (record && record->board_number != board_number)
        record = record->next;
    // A strain below 0 marks a room without a result. Until both rooms have one, the record's IMP
    // texts stay as they are.
    if (record && record->rows[0].strain >= 0 && record->rows[1].strain >= 0) {
        // Both scores are from North-South's side and the first team sits North-South in the open
        // room. Open +420 against closed -50 gives d = 470, so the IMPs go to imps_first.
        const int d = record->rows[0].score - record->rows[1].score;
        const int v = bam ? (d != 0 ? 2 : 1) : rules_imps(abs(d));
        record->imps_first[0] = record->imps_second[0] = 0;
        if (d > 0) {
            snprintf(record->imps_first, sizeof record->imps_first, "%i", v);
        } else if (d < 0) {
            snprintf(record->imps_second, sizeof record->imps_second, "%i", v);
        } else {
            util_copy_text(record->imps_first, sizeof record->imps_first, "--");
            util_copy_text(record->imps_second, sizeof record->imps_second, "--");
        }
    }
    int first = 0, second = 0;
    for (record = g_res_board_records; record; record = record->next) {
        // A board-a-match push is worth 1 to each team, against 2 for a win. With IMPs, "--" and
        // the empty text both read as 0 through atoi, so pushes and unplayed boards add nothing.
        if (bam && strcmp(record->imps_first, "--") == 0) {
            first++;
            second++;
            continue;
        }
        first += atoi(record->imps_first);
        second += atoi(record->imps_second);
    }
    g_rules_ns_total = first;
    g_rules_ew_total = second;
}

void match_apply_table_result(const char *message, int position)
{
    if (!message || position < 0)
        return;
    const size_t length = strnlen(message, MESSAGE_LIMIT);
    size_t comma = (size_t)position;
    long long key = 0;
    // At most nine digits are accepted, so the key also fits the int it is cast to later.
    for (int digits = 0; comma < length && message[comma] != ','; comma++) {
        if (message[comma] < '0' || message[comma] > '9' || ++digits > 9)
            return;   // not a key
        key = key * 10 + (message[comma] - '0');
    }
    if (comma >= length)
        return;   // no result after the key
    BoardRecord *record = g_res_board_records;
    while (record && record->key != key)
        record = record->next;
    if (!record)
        return;
    // Holds the current board while the globals are lent to the other record. It is zeroed because
    // storing frees the comments it finds there.
    BoardRecord *saved = (BoardRecord *)calloc(1, sizeof(BoardRecord));
    if (!saved)
        return;
    res_store_board_record(saved);
    // Cleared first, so that no old IMPs remain if only one room has a result after this message.
    record->imps_first[0] = record->imps_second[0] = 0;
    res_load_board_record(record);
    const char marker = length > 4 ? message[4] : 0;
    // The parser receives the text from the comma on: it tests the byte after the comma and reads
    // fields from the second byte after it.
    res_parse_result_line(message + comma, marker);
    // Lets the sort move the movie's row index only when the sorted rows belong to the record
    // selected there. It is reset right after scoring.
    g_res_sort_moves_movie_row = record == g_movie_selected_record;
    if (!in_tourney())
        res_score_board_across_field();
    g_res_sort_moves_movie_row = 0;
    res_store_board_record(record);
    // A result for the board at the table stays in the globals; for another board the saved state
    // returns.
    if (key != g_res_result_key)
        res_load_board_record(saved);
    res_free_board_record(saved);

    if (trn_in_team_match()) {
        match_update_team_totals((int)key);
        return;
    }
    // Rebuilt from all records, replacing what the scoring call just added, so a board reported
    // repeatedly counts once. Totals are in hundredths: a result of 6.5 adds 650.
    g_rules_ns_total = g_rules_ew_total = 0;
    g_res_boards_scored = 0;
    for (BoardRecord *r = g_res_board_records; r; r = r->next) {
        if (r->own_row < 0 || r->own_row >= clamp_rows(r->row_count))
            continue;
        g_rules_ns_total += (int)(100.0 * r->rows[r->own_row].ns_result);
        g_rules_ew_total += (int)(100.0 * r->rows[r->own_row].ew_result);
        g_res_boards_scored++;
    }
}
