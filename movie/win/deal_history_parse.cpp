// Reads a deal-history or table-score message: a deal of a history page
// becomes a board record, a result list goes to the board records' results,
// and anything else is the running score of the user's table (the totals,
// the boards scored and the rubber scores), as the server sends it to a
// newcomer and as the client sends it itself. The end of a page shows its
// first record, opens the list panel and makes the average of the user's
// results.
#include "movie/win/deal_history_parse.h"

#include <cstdlib>
#include <cstring>

#include <windows.h>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/deal_history_store.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"
#include "movie/movie_lobby_actions.h"
#include "movie/win/movie_window_parts.h"
#include "movie/win/movie_window_win.h"
#include "tourney/res_board_records.h"
#include "tourney/res_panel_rules.h"
#include "tourney/trn_services.h"

namespace {

enum { FIELD_SIZE = 32 };

bool team_table() { return g_net_table_kind == 7 || g_net_table_kind == 8; }

bool at_table_view() { return g_lobby_view == -4 || g_lobby_view <= -40; }

// Online, and a history list shown away from the table, or at a pairs or
// IMP table.
bool history_or_team_table()
{
    if (g_net_online != 1)
        return false;
    if (g_movie_history_kind != 0 && g_lobby_view != -4 && g_lobby_view != 8)
        return true;
    return at_table_view() && team_table();
}

// Copies the field that starts at p (up to the next comma or the end) into
// out, cut to its size; returns the start of the next field, or null after
// the last one.
const char *read_field(const char *p, char *out)
{
    size_t n = 0;
    while (p[n] && p[n] != ',')
        n++;
    const size_t kept = n < FIELD_SIZE - 1 ? n : FIELD_SIZE - 1;
    memcpy(out, p, kept);
    out[kept] = 0;
    return p[n] == ',' ? p + n + 1 : nullptr;
}

// A decimal field; a total may come as "%.0f" and so with a sign.
int number(const char *field)
{
    const long value = strtol(field, nullptr, 10);
    if (value > 100000000L)
        return 100000000;
    if (value < -100000000L)
        return -100000000;
    return (int)value;
}

void running_score(const char *p)
{
    const bool tourney = g_srv_current_tourney != nullptr;
    for (int field = 1; field <= 8 && p; field++) {
        if (field == 3 && g_net_table_kind != 3 && g_net_table_kind != 5 && !history_or_team_table())
            return;
        if (field == 4 && history_or_team_table())
            return;
        if (field == 5 && g_net_table_kind == 5)
            return;
        char text[FIELD_SIZE];
        p = read_field(p, text);
        const int value = number(text);
        if (g_net_table_kind == 5) {
            g_res_team_imp_totals[(field - 1) / 2][(field - 1) % 2] = value;
            continue;
        }
        switch (field) {
        case 1:
        case 2:
            // At a pairs or IMP table the totals grow with the boards played
            // here; only a new start (0) is taken.
            if (!tourney && (!team_table() || value == 0))
                (field == 1 ? g_rules_ns_total : g_rules_ew_total) = value;
            break;
        case 3:
            if (team_table()) {
                g_res_boards_scored = value;
                g_srv_seat_flags[5] = 1;
                g_lobby_view = -4;
                if (value == 0) {
                    deal_flush_board_log(0);
                    deal_next_hand_log_name();
                    res_clear_board_records();
                }
            } else {
                g_rules_rubber_above[0] = value;
            }
            break;
        case 4:
            if (trn_in_tourney_play() || at_table_view())
                g_rules_rubber_above[1] = value;
            break;
        default: // 5 to 8: the first game, then the second, each side in turn
            g_rules_rubber_below[(field - 5) / 2][(field - 5) % 2] = value;
            break;
        }
    }
}

// The duplicate rotation's vulnerability of a board number.
int ns_vulnerable(int board)
{
    const int r = board % 16;
    return r == 2 || r == 4 || r == 5 || r == 7 || r == 10 || r == 12 || r == 13 || r == 15;
}
int ew_vulnerable(int board)
{
    const int r = board % 16;
    return r == 3 || r == 4 || r == 6 || r == 7 || r == 9 || r == 10 || r == 13 || r == 0;
}

void deal_record(const char *p)
{
    char key[FIELD_SIZE] = "", own[FIELD_SIZE] = "", third[FIELD_SIZE] = "", fourth[FIELD_SIZE] = "";
    p = read_field(p, key);
    if (p)
        p = read_field(p, own);
    if (p)
        p = read_field(p, third);
    const bool flags = trn_in_tourney_play() || at_table_view();
    if (p)
        p = read_field(p, fourth);
    int vul_ns, vul_ew, board = -1;
    if (flags) {
        vul_ns = number(third) != 0;
        vul_ew = number(fourth) != 0;
    } else {
        board = number(third) + 1;
        vul_ns = ns_vulnerable(board);
        vul_ew = ew_vulnerable(board);
    }
    // The deal's text runs to the end of the message, commas and all.
    res_create_board_record(number(key), number(own), vul_ns, vul_ew, p ? p : "", board);
}

} // namespace

void deal_parse_history_deal(const char *message)
{
    if (!message || !message[0] || !message[1] || !message[2] || !message[3] || !message[4])
        return;
    if (!g_srv_current_tourney)
        g_res_result_row_count = 0;
    const char marker = message[4];
    if (marker == '*')
        deal_record(message + 5);
    else if (marker == '^' || marker == '$' || marker == '%')
        match_apply_table_result(message, 5);
    else
        running_score(message + 4);
}

float g_deal_history_sum;
int g_deal_history_summed;

namespace {

// Opens the list panel of a narrow window: the window grows to the left by
// the panel's width and its buttons move right by as much.
void open_list_panel(HWND window)
{
    RECT r;
    if (!GetWindowRect(window, &r) || r.right - r.left >= 400)
        return;
    movie_shift_list_panel(window, MOVIE_CONTENT_OFFSET);
}

// The user's own results over the records of the page, added to those of
// the pages shown before.
void add_own_results()
{
    const char *user = srv_player_name(g_net_own_player);
    for (const BoardRecord *record = g_res_board_records; record; record = record->next) {
        const int own = record->own_row;
        if (own < 0 || own >= RES_MAX_ROWS)
            continue; // no own result to count
        const ResultRow &row = record->rows[own];
        g_deal_history_sum += deal_history_user_sat_ew(user, row.names[2], row.names[4]) ? row.ew_result
                                                                                          : row.ns_result;
        g_deal_history_summed++;
    }
}

} // namespace

void deal_show_history_page(int replaying)
{
    BoardRecord *head = g_res_board_records;
    g_movie_shown_record = g_movie_list_first_record = g_movie_selected_record = head;
    util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, head ? head->deal_text : "");
    g_movie_board_index = head ? head->own_row : -1;
    movie_parse_board_text(1);
    if (head && head->own_row >= 0 && head->own_row < RES_MAX_ROWS)
        for (int seat = 1; seat <= 4; seat++)
            util_copy_text(g_movie_seat_names[seat], MOVIE_NAME_SIZE, head->rows[head->own_row].names[seat]);

    // The rest answers the user's request; a saved page shown again keeps
    // the average and "More" as they were.
    if (replaying || g_net_wait_kind != 64)
        return;
    net_release_wait(64);
    if (g_movie_window)
        EnableWindow(g_movie_window, TRUE);
    if (g_deal_history_count <= 0) {
        movie_enable_control(MOVIE_ID_MORE, false);
        movie_request_repaint(1);
        srv_defer_message_box(g_movie_window, "No deals found.", "Message", 48);
        return;
    }
    if (g_movie_window)
        open_list_panel(g_movie_window);
    if (g_movie_history_request > 0) {
        g_movie_history_kind = g_movie_history_request;
        g_movie_history_request = 0;
    }
    add_own_results();
    g_movie_history_average = deal_history_average(g_deal_history_sum, g_deal_history_summed, g_movie_history_kind);
    movie_enable_control(MOVIE_ID_MORE, g_deal_history_count == DEAL_HISTORY_MORE);
    movie_request_repaint(1);
}
