// Match tags of a deal record: the header (vg), the players' names (pn),
// the rooms' results (rs), the pairs score texts (mp), the real board
// numbers (bn) and the players of each board (pw). Each reads the current
// item's argument field by field; every field is cut to its table and every
// board index stays inside the 64 boards of the match tables.
#include "movie/lin_match.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "movie/lin_interp.h"
#include "movie/rules_deal.h"
#include "settings/cfg_language.h"
#include "movie/match_scores.h"

int g_lin_names_on;
int g_match_selected_board;
int g_lin_match_asked_last_board;
char g_lin_event_name[LIN_MATCH_NAME_SIZE];
char g_lin_segment_name[LIN_MATCH_NAME_SIZE];
char g_deal_board_scores[2][DEAL_MATCH_BOARDS][LIN_BOARD_SCORE_SIZE];
char g_deal_board_players[2][DEAL_MATCH_BOARDS][5][LIN_BOARD_PLAYER_SIZE];

namespace {
char g_lin_player_names[2][5][50]; // by room and seat; seat 0 unused

// Walks the fields of an argument. A field runs to the next ',' (consumed)
// or to the end of the argument; at_end tells whether the argument ran out
// inside the last field read.
struct FieldReader {
    const char *p;
    bool at_end = false;
    explicit FieldReader(const char *arg) : p(arg) {}

    // The next field, cut to size - 1 characters (the rest of the field is
    // passed over); false when the argument ended inside it (or before it).
    bool next(char *out, size_t size)
    {
        size_t kept = 0;
        while (*p && *p != ',') {
            if (kept + 1 < size)
                out[kept++] = *p;
            p++;
        }
        if (size)
            out[kept < size ? kept : size - 1] = 0;
        if (*p == ',') {
            p++;
            return true;
        }
        at_end = true;
        return false;
    }
};

// A decimal field as a number, cut to a bound so a long run of digits does
// not overflow; a sign is allowed, anything after the digits is ignored.
int bounded_number(const char *text, int low, int high)
{
    const long long value = strtoll(text, nullptr, 10);
    return value < low ? low : value > high ? high : (int)value;
}

// The board indexes the match tables cover: first board to last board,
// never more than the tables hold.
int board_count()
{
    const long long count = (long long)g_deal_last_board - g_deal_first_board + 1;
    return count < 0 ? 0 : count > DEAL_MATCH_BOARDS ? DEAL_MATCH_BOARDS : (int)count;
}

bool room_stored(int room)
{
    return g_lin_special_event != 2 || room == 1;
}

void set_no_result(int room, int index)
{
    g_deal_result_tricks[room][index] = -1;
}

// One result field of rs at p for a room; returns where the next field
// begins, or null when the argument ended at the field's start.
const char *read_result(const char *p, int room, int index)
{
    if (*p == 0)
        return nullptr;
    if (*p == ',')
        return p + 1; // no result given: nothing changes
    const bool store = room_stored(room);
    auto skip_field = [](const char *q) {
        while (*q && *q != ',')
            q++;
        return *q == ',' ? q + 1 : q;
    };
    if (*p == 'P') {
        if (store) {
            g_deal_result_tricks_needed[room][index] = 0;
            g_deal_result_tricks[room][index] = 0;
            g_deal_result_doubled[room][index] = 0;
        }
        return skip_field(p);
    }
    if (*p < '1' || *p > '7')
        return skip_field(p); // nothing read for the room
    const int needed = *p - '0' + 6;
    p++;
    static const char strains[] = "NSHDC";
    static const char seats[] = "SWNE";
    // A letter is taken only from the field itself: the end of the field
    // is never a strain or a seat.
    const char *strain = *p && *p != ',' ? strchr(strains, *p) : nullptr;
    if (*p && *p != ',')
        p++;
    const char *declarer = *p && *p != ',' ? strchr(seats, *p) : nullptr;
    if (*p && *p != ',')
        p++;
    int doubled = 0;
    if (*p == 'X' || *p == 'x') {
        doubled = 2;
        p++;
        if (*p == 'X' || *p == 'x') {
            doubled = 4;
            p++;
        }
    }
    int tricks = needed;
    if (*p == '+' || *p == '-') {
        const bool over = *p == '+';
        p++;
        char digits[12];
        size_t n = 0;
        while (*p >= '0' && *p <= '9') {
            if (n + 1 < sizeof digits)
                digits[n++] = *p;
            p++;
        }
        digits[n] = 0;
        const int by = bounded_number(digits, 0, 99);
        tricks = over ? needed + by : needed - by;
    } else if (*p == '=') {
        p++;
    }
    if (store) {
        // A contract without its strain or declarer, or a trick count no
        // deal can give, is no result: it would score as a wrong contract.
        if (!strain || !declarer || tricks < 0 || tricks > 13) {
            set_no_result(room, index);
        } else {
            g_deal_result_tricks_needed[room][index] = needed;
            g_deal_result_strain[room][index] = (int)(strain - strains);
            g_deal_result_declarer[room][index] = (int)(declarer - seats) + 1;
            g_deal_result_doubled[room][index] = doubled;
            g_deal_result_tricks[room][index] = tricks;
        }
    }
    return skip_field(p);
}

// The open room of a match whose closed room is read from its own file
// (special event 2): what a header of that file must not reset.
struct OpenRoom {
    int needed[DEAL_MATCH_BOARDS], strain[DEAL_MATCH_BOARDS], declarer[DEAL_MATCH_BOARDS];
    int doubled[DEAL_MATCH_BOARDS], tricks[DEAL_MATCH_BOARDS];
    char names[5][50];
    char players[DEAL_MATCH_BOARDS][5][LIN_BOARD_PLAYER_SIZE];
    char scores[DEAL_MATCH_BOARDS][LIN_BOARD_SCORE_SIZE];
    MatchBoardStore store[DEAL_MATCH_BOARDS];
};

void keep_open_room(OpenRoom &r, bool save)
{
    auto move = [save](void *kept, void *live, size_t size) {
        if (save)
            memcpy(kept, live, size);
        else
            memcpy(live, kept, size);
    };
    move(r.needed, g_deal_result_tricks_needed[0], sizeof r.needed);
    move(r.strain, g_deal_result_strain[0], sizeof r.strain);
    move(r.declarer, g_deal_result_declarer[0], sizeof r.declarer);
    move(r.doubled, g_deal_result_doubled[0], sizeof r.doubled);
    move(r.tricks, g_deal_result_tricks[0], sizeof r.tricks);
    move(r.names, g_lin_player_names[0], sizeof r.names);
    move(r.players, g_deal_board_players[0], sizeof r.players);
    move(r.scores, g_deal_board_scores[0], sizeof r.scores);
    move(r.store, g_deal_match_store[0], sizeof r.store);
}

} // namespace

const char *lin_player_name(int room, int seat)
{
    return room >= 0 && room <= 1 && seat >= 1 && seat <= 4 ? g_lin_player_names[room][seat] : "";
}

void lin_set_player_name(int room, int seat, const char *name)
{
    if (room >= 0 && room <= 1 && seat >= 1 && seat <= 4)
        util_copy_text(g_lin_player_names[room][seat], sizeof g_lin_player_names[room][seat], name);
}

void lin_reset_match_defaults()
{
    g_deal_first_board = 1;
    g_deal_board = 1;
    g_match_selected_board = 1;
    g_deal_played_count = 0;
    g_deal_claim_tricks = -1;
    g_deal_pairs_scoring = 0;
    if (g_net_broadcast_operator != 1)
        g_tbl_closed_room = 0;
    g_deal_last_board = 64;
    g_tbl_card_rank = 15;
    g_tbl_movie_sd_flag = 0;
    g_lin_vul_hidden = 0;
    g_deal_match_building[0] = 0;
    g_lin_team1_carry = g_lin_team2_carry = 0;

    util_copy_text(g_lin_event_name, sizeof g_lin_event_name, "Untitled match");
    util_copy_text(g_lin_segment_name, sizeof g_lin_segment_name, "Untitled segment");
    util_copy_text(g_lin_team1_name, sizeof g_lin_team1_name, "Team 1");
    util_copy_text(g_lin_team2_name, sizeof g_lin_team2_name, "Team 2");
    for (int room = 0; room <= 1; room++)
        for (int seat = 1; seat <= 4; seat++)
            lin_set_player_name(room, seat, g_app_seat_names[seat]);

    // At an online team or duplicate table the server's results stay.
    if (g_net_online == 1 && g_lobby_view == -4 && (g_net_table_kind == 100 || g_net_table_kind == 4) &&
        g_net_broadcast_operator != 1)
        return;
    for (int index = 0; index < DEAL_MATCH_BOARDS; index++) {
        g_deal_board_numbers[index] = 0;
        g_match_board_results[index] = 0;
        for (int room = 0; room <= 1; room++) {
            g_deal_result_tricks[room][index] = -1;
            g_deal_result_tricks_needed[room][index] = 0;
            g_deal_result_strain[room][index] = 0;
            g_deal_result_declarer[room][index] = 0;
            g_deal_result_doubled[room][index] = 0;
            g_deal_board_scores[room][index][0] = 0;
            for (int seat = 0; seat <= 4; seat++)
                g_deal_board_players[room][index][seat][0] = 0;
            MatchBoardStore &s = g_deal_match_store[room][index];
            memset(&s, 0, sizeof s);
            for (int round = 1; round <= 10; round++)
                for (int seat = 1; seat <= 4; seat++)
                    s.auction_pause[round][seat] = 1;
            for (int trick = 1; trick <= 13; trick++)
                for (int seat = 1; seat <= 4; seat++)
                    s.play_pause[trick][seat] = 1;
            s.claim = -1;
        }
    }
}

void lin_read_player_names()
{
    const char *arg = g_lin_tag_arg;
    if (!arg[0]) {
        g_lin_names_on = 0;
        return;
    }
    g_lin_names_on = 1;
    if (g_deal_match_building[0] != 1 && g_rules_board_remap_on != 1 && g_lin_special_event == 0)
        for (int room = 0; room <= 1; room++)
            for (int seat = 1; seat <= 4; seat++)
                lin_set_player_name(room, seat, "");
    FieldReader fields(arg);
    for (int i = 0; i < 8; i++) {
        char name[50];
        const bool more = fields.next(name, sizeof name);
        const int room = i / 4, seat = i % 4 + 1;
        if (!(g_lin_special_event == 2 && room == 0))
            lin_set_player_name(room, seat, name);
        if (!more)
            break;
    }
}

void lin_read_match_header()
{
    // The closed room's own file (special event 2) starts with a header of
    // its own: the open room read before it stays as it was.
    static OpenRoom s_open_room;
    const bool keep_open = g_lin_special_event == 2;
    if (keep_open)
        keep_open_room(s_open_room, true);
    lin_reset_match_defaults();
    if (keep_open)
        keep_open_room(s_open_room, false);
    // The default teams' flags: no flag of the match read before stays.
    if (g_lin_host->load_team_flags)
        g_lin_host->load_team_flags(g_lin_host->ctx);
    g_lin_match_asked_last_board = 0;
    if (g_lin_special_event != 2)
        g_lin_special_event = 0;
    FieldReader f(g_lin_tag_arg);
    char field[64];

    const bool event_whole = f.next(field, LIN_MATCH_TEXT_MAX + 1);
    if (field[0] == '!' && g_lin_special_event == 0)
        g_lin_special_event = 1;
    util_copy_text(g_lin_event_name, sizeof g_lin_event_name, field);
    if (!event_whole)
        return;
    const bool segment_whole = f.next(field, LIN_SEGMENT_TEXT_MAX + 1);
    util_copy_text(g_lin_segment_name, sizeof g_lin_segment_name, field);
    if (!segment_whole)
        return;
    const bool scoring_whole = f.next(field, sizeof field);
    switch (field[0] >= 'a' && field[0] <= 'z' ? field[0] - 'a' + 'A' : field[0]) {
    case 'I':
        g_deal_bam_scoring = 0;
        break;
    case 'B':
        g_deal_bam_scoring = 1;
        break;
    case 'P':
        g_deal_pairs_scoring = 1;
        g_deal_bam_scoring = 0;
        break;
    default:
        break;
    }
    if (!scoring_whole)
        return;
    if (!f.next(field, 11))
        return;
    const int first = bounded_number(field, 0, 1000000);
    if (!f.next(field, 11))
        return;
    int last = bounded_number(field, 0, 1000000);
    g_deal_first_board = first;
    g_lin_match_asked_last_board = last;
    // The tables hold 64 boards from the first: a longer range is cut there.
    if (last > first + DEAL_MATCH_BOARDS - 1) {
        char range[48];
        snprintf(range, sizeof range, "%d to %d", first, last);
        DBG_WRITE(-1, "MATCH", "The match header names boards %s: a match holds 64 boards, the first 64 are read",
                  range);
        last = first + DEAL_MATCH_BOARDS - 1;
    }
    g_deal_last_board = last;
    // The score sheet opens the match at its first board.
    g_match_selected_board = first;
    const bool team1_whole = f.next(field, LIN_TEAM_NAME_MAX + 1);
    util_copy_text(g_lin_team1_name, sizeof g_lin_team1_name, field);
    if (!team1_whole)
        return;
    if (!f.next(field, 31))
        return;
    g_lin_team1_carry = bounded_number(field, -100000, 100000);
    const bool team2_whole = f.next(field, LIN_TEAM_NAME_MAX + 1);
    util_copy_text(g_lin_team2_name, sizeof g_lin_team2_name, field);
    if (!team2_whole)
        return;
    f.next(field, 31); // the last field may end with the argument
    g_lin_team2_carry = bounded_number(field, -100000, 100000);

    if (g_lin_host->load_team_flags)
        g_lin_host->load_team_flags(g_lin_host->ctx);
    g_lin_picture_name[0] = 0;
    // A whole header marks a loaded team match: its boards are shown one
    // room at a time, chosen by the room and board commands.
    g_rules_board_remap_on = 1;
    match_total_scores();
}

void lin_read_scores()
{
    const char *p = g_lin_tag_arg;
    const int boards = board_count();
    for (int index = 0; index < boards; index++) {
        for (int room = 0; room <= 1; room++) {
            const char *field = p;
            p = read_result(p, room, index);
            // The last field, empty after its comma, as the writers end the
            // list: the board and the match are scored.
            if (!p && room == 1 && index == boards - 1 && field > g_lin_tag_arg && field[-1] == ',')
                break;
            if (!p)
                return; // the argument ended: no totals
        }
        match_score_board(index);
    }
    match_total_scores();
}

void lin_read_board_scores()
{
    FieldReader f(g_lin_tag_arg);
    const int boards = board_count();
    for (int index = 0; index < boards; index++)
        for (int room = 0; room <= 1; room++) {
            char text[LIN_BOARD_SCORE_SIZE] = "";
            if (!f.at_end)
                f.next(text, sizeof text);
            if (text[0])
                util_copy_text(g_deal_board_scores[room][index], LIN_BOARD_SCORE_SIZE, text);
        }
}

void lin_read_board_numbers()
{
    FieldReader f(g_lin_tag_arg);
    const int boards = board_count();
    for (int index = 0; index < boards; index++) {
        char text[LIN_BOARD_SCORE_SIZE] = "";
        if (!f.at_end)
            f.next(text, sizeof text);
        g_deal_board_numbers[index] = bounded_number(text, 0, 999999999);
    }
}

void lin_read_board_players()
{
    const char *arg = g_lin_tag_arg;
    const int room = arg[0] == '~' ? 1 : 0;
    FieldReader f(room == 1 ? arg + 1 : arg);
    const int boards = board_count();
    for (int index = 0; index < boards; index++)
        for (int seat = 1; seat <= 4; seat++) {
            char name[LIN_BOARD_PLAYER_SIZE] = "";
            if (!f.at_end)
                f.next(name, sizeof name);
            char *slot = g_deal_board_players[room][index][seat];
            if (!name[0] && index > 0)
                util_copy_text(slot, LIN_BOARD_PLAYER_SIZE, g_deal_board_players[room][index - 1][seat]);
            else
                util_copy_text(slot, LIN_BOARD_PLAYER_SIZE, name);
        }
}
