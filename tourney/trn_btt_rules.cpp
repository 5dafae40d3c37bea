// The big team tournament display without windows. See trn_btt_rules.h.
#include "tourney/trn_btt_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/dbg_log.h"
#include "core/rules_board.h"
#include "core/rules_score.h"
#include "core/util_safety.h"
#include "settings/cfg_countries.h"
#include "tourney/records/trn_records.h"

// Reads the tournament server's records into a list of events, each owning its standings rows and
// matches, and chooses which page of that data the display shows. trn_btt_read_record dispatches a
// record by its first byte; replies to requests find their event or match by a serial number that
// trn_btt_send_request stored there. The rotation walks standings, match lists and scoreboards in
// that order, keeping its place in global pointers into those lists. Code that frees rows or
// matches must therefore clear or re-aim these pointers. Sending, loading and painting go through
// hooks, and a hook left unset is skipped.
BttHooks g_trn_btt_hooks;

// Head and tail of a doubly linked list. The list owns its events, and each event owns its rows
// and matches; trn_btt_free_lists deletes them all.
BttEvent *g_trn_btt_events, *g_trn_btt_events_last;
char g_trn_btt_title[BTT_TITLE_SIZE];
// The permitted flag is set by record kind 6. It makes new matches start with their scoreboard
// switched off, and it keeps the one-board view open at either end of the event list.
int g_trn_btt_permitted, g_trn_btt_deals_hidden;
int g_trn_btt_lin_first_board, g_trn_btt_lin_last_board;
// The last serial handed out. trn_btt_send_request increments it before use, so the first request
// carries at least 1 and 0 can mean that no reply is awaited.
int g_trn_btt_request_serial;

// 0 is idle, 1 shows standings, 2 shows match lists and 3 shows one scoreboard.
int g_trn_btt_phase;
BttEvent *g_trn_btt_event;
// First and last row of the standings page on show, both inclusive. The next page starts at the
// row after the last one.
BttStandingsRow *g_trn_btt_row_first, *g_trn_btt_row_last;
BttMatch *g_trn_btt_match_first, *g_trn_btt_match_last;
BttMatch *g_trn_btt_scoreboard;
// Above 0, the view of this one board covers the rotation: next and previous then turn board pages
// and leave the phase alone.
int g_trn_btt_board;
BttEvent *g_trn_btt_board_event;
BttMatch *g_trn_btt_board_first, *g_trn_btt_board_last;
// Only the value 1 pauses the tick, so the initial -1 lets it run. The depth counts nested
// rotation calls, and the lookahead flag marks the trial step that finds the following page.
int g_trn_btt_ticks, g_trn_btt_paused = -1, g_trn_btt_depth, g_trn_btt_lookahead;
int g_trn_btt_dialog_open;

namespace {

const char TAB = 9, SOH = 1, STX = 2;

// Compares without regard to case, for the letters A to Z only; other bytes must match exactly.
// Bytes are read as unsigned, so accented characters compare the same whether or not char is
// signed.
bool same_text(const char *a, const char *b)
{
    for (;; a++, b++) {
        const int x = (unsigned char)*a, y = (unsigned char)*b;
        const int lx = x >= 'A' && x <= 'Z' ? x + 32 : x, ly = y >= 'A' && y <= 'Z' ? y + 32 : y;
        if (lx != ly)
            return false;
        if (!x)
            return true;
    }
}

void upper(char *text)
{
    for (; *text; text++)
        if (*text >= 'a' && *text <= 'z')
            *text = (char)(*text - 32);
}

void log_drop(const char *what)
{
    DBG_WRITE(-1, "BTT", "record dropped: %s", what);
}

// A reader over one record that never looks past its end or its NUL.
struct Reader {
    const char *p, *end;
    // A NUL ends the data even before the given length, so every loop built on this test stops at
    // whichever comes first.
    bool ended() const { return p >= end || *p == '\0'; }
    // Past the next c; false when the data ends first.
    bool skip_past(char c)
    {
        while (!ended()) {
            if (*p++ == c)
                return true;
        }
        return false;
    }
    // A field up to one of stops (or the data's end), cut to size - 1. A TAB
    // or STX that ends it is passed over, an SOH is left for the caller.
    // Returns the byte that ended it, 0 at the data's end.
    char field(char *out, size_t size, const char *stops)
    {
        size_t n = 0;
        // ended() must be tested before strchr: strchr also finds the terminating NUL of stops, so
        // a NUL byte in the data would count as a stop. A field too long for out is still read to
        // its end, which keeps the reader in step with the record.
        while (!ended() && !strchr(stops, *p)) {
            if (out && n + 1 < size)
                out[n++] = *p;
            p++;
        }
        if (out && size)
            out[n] = '\0';
        if (ended())
            return '\0';
        const char stop = *p;
        // SOH closes a whole row or section, so it stays unread. Callers can then see that the row
        // is over and pass it themselves with skip_past(SOH).
        if (stop != SOH)
            p++;
        return stop;
    }
    // A field that must end at TAB.
    bool tab_field(char *out, size_t size)
    {
        const char tabs[] = {TAB, 0};
        return field(out, size, tabs) == TAB;
    }
    // ok tells whether a TAB ended the field, not whether it held digits: text that is no number
    // gives 0 with ok true, so callers check the range themselves.
    int tab_number(bool *ok)
    {
        char text[12];
        *ok = tab_field(text, sizeof text);
        return atoi(text);
    }
};

const char k_tab_soh[] = {TAB, SOH, 0};
const char k_soh[] = {SOH, 0};

// The reply header of kinds 1 to 4: false when it is cut short.
bool read_header(Reader &r, int *serial, bool *accepted)
{
    // The layout read is: anything up to a TAB, the serial, one ignored field, the status, then
    // the rest up to SOH. On success the reader stands on the first byte after that SOH.
    if (!r.skip_past(TAB))
        return false;
    bool ok;
    *serial = r.tab_number(&ok);
    if (!ok || !r.tab_field(nullptr, 0))
        return false;
    char status[3] = "";
    status[0] = r.ended() ? '\0' : *r.p;
    // The second status byte is looked at only if it lies inside the record, since the status may
    // be the last thing in it.
    status[1] = status[0] && r.p + 1 < r.end ? r.p[1] : '\0';
    *accepted = status[0] == 'O' || status[1] == 'K';
    return r.skip_past(SOH);
}

void copy(char *out, size_t size, const char *text)
{
    util_copy_text(out, size, text);
}

int country_index(const char *country)
{
    return trn_btt_country_index(country);
}

void send(const std::string &message)
{
    if (g_trn_btt_hooks.send)
        g_trn_btt_hooks.send(message);
}

// Deletes the event with its rows and matches, but neither unlinks it from the event list nor
// clears the display positions. The caller has to do both, as trn_btt_free_lists does.
void free_event(BttEvent *e)
{
    for (BttStandingsRow *r = e->rows_first; r;) {
        BttStandingsRow *next = r->next;
        delete r;
        r = next;
    }
    for (BttMatch *m = e->matches_first; m;) {
        BttMatch *next = m->next;
        delete m;
        m = next;
    }
    delete e;
}

// Kind 1: the events.
void read_events(Reader &r)
{
    // Skips a preamble of three TABs and the SOH after them. If any of these is missing, no event
    // is read.
    if (!r.skip_past(TAB) || !r.skip_past(TAB) || !r.skip_past(TAB) || !r.skip_past(SOH))
        return;
    while (r.skip_past(TAB)) {
        BttEvent head;
        // The && chain reads the fields strictly in order and stops at the first one cut short.
        // The null fields are passed over only to reach the next.
        const bool whole = r.tab_field(head.name, sizeof head.name) && r.tab_field(head.title, sizeof head.title) &&
                           r.tab_field(nullptr, 0) && r.tab_field(head.subtitle, sizeof head.subtitle) &&
                           r.tab_field(head.kind, sizeof head.kind) && r.tab_field(nullptr, 0);
        // Events read earlier from the same record stay in the list; only the incomplete one is
        // dropped.
        if (!whole) {
            log_drop("an event cut short");
            return;
        }
        // Each group item gives one event; an event without groups has
        // one empty item.
        std::vector<std::string> groups;
        const char stops[] = {TAB, STX, SOH, 0};
        char stop;
        do {
            char group[BTT_GROUP_SIZE];
            stop = r.field(group, sizeof group, stops);
            if (group[0])
                groups.push_back(group);
        } while (stop == TAB || stop == STX);
        // An event without groups still needs one pass of the loop below, or it would not be
        // created at all. With groups A and B the same head gives two events that differ only in
        // group.
        if (groups.empty())
            groups.push_back("");
        for (const std::string &g : groups) {
            BttEvent *e = trn_btt_new_event();
            // Out of memory loses this group's event only; the others are still tried.
            if (!e)
                continue;
            copy(e->name, sizeof e->name, head.name);
            copy(e->title, sizeof e->title, head.title);
            copy(e->subtitle, sizeof e->subtitle, head.subtitle);
            copy(e->kind, sizeof e->kind, head.kind);
            copy(e->group, sizeof e->group, g.c_str());
            // Standings are asked for only for round robins, matches for every event. The name and
            // group are already copied in, as the request text is built from them.
            if (trn_btt_is_rr(e))
                trn_btt_send_request(1, e, nullptr);
            trn_btt_send_request(2, e, nullptr);
        }
        if (stop != SOH)
            return;
        // Passes the SOH that field() left unread, then one more byte if there is one, before the
        // next event is looked for.
        r.p++;
        if (!r.ended())
            r.p++;
    }
}

// Kind 2: a round robin's standings.
void read_standings(Reader &r, int serial)
{
    BttEvent *e = g_trn_btt_events;
    // Finds the event whose latest standings request carries this serial. A reply to a request
    // that a newer one replaced finds no event and is ignored.
    while (e && e->standings_serial != serial)
        e = e->next;
    // Serial 0 has to be refused here because every event that awaits nothing also holds 0 and
    // would match.
    if (!e || serial == 0)
        return;
    e->standings_serial = 0;
    // The first reply creates the rows; later ones overwrite them in place, in order. Rows are
    // never deleted here, so the display's row pointers stay valid through a refresh.
    const bool fresh = e->rows_first == nullptr;
    BttStandingsRow *existing = e->rows_first;
    while (r.skip_past(TAB)) {
        BttStandingsRow in;
        const bool whole = r.tab_field(in.team_code, sizeof in.team_code) && r.tab_field(in.name, sizeof in.name) &&
                           r.tab_field(in.country, sizeof in.country) && r.tab_field(in.score, sizeof in.score);
        if (!whole) {
            log_drop("a standings row cut short");
            break;
        }
        r.field(nullptr, 0, k_tab_soh);
        BttStandingsRow *row = fresh ? trn_btt_new_row(e) : existing;
        // A refresh with more rows than the first reply stops here: the extra ones are not added.
        // With fewer, the remaining old rows keep their contents.
        if (!fresh && !row)
            break;
        if (row) {
            copy(row->team_code, sizeof row->team_code, in.team_code);
            copy(row->name, sizeof row->name, in.name);
            copy(row->country, sizeof row->country, in.country);
            copy(row->score, sizeof row->score, in.score);
            row->flag = country_index(row->country);
            if (!fresh)
                existing = existing->next;
        }
        if (!r.skip_past(SOH))
            break;
    }
    // Runs even when the record broke off early, because rows already overwritten may have new
    // scores and need new ranks.
    trn_btt_compute_ranks(e);
}

// The display positions that point at an event's matches, by key.
struct Position {
    // The address of the global pointer itself, so one loop can clear it and later aim it at the
    // rebuilt match.
    BttMatch **at;
    char key[BTT_KEY_SIZE];
};

// Kind 3: an event's matches.
void read_matches(Reader &r, int serial)
{
    BttEvent *e = g_trn_btt_events;
    while (e && e->matches_serial != serial)
        e = e->next;
    if (!e || serial == 0)
        return;
    e->matches_serial = 0;
    // Unlike standings, matches are deleted and built anew, so each global that may point at one
    // of them is listed here. A new global pointer to a match must be added, or it would dangle
    // after a refresh.
    Position positions[] = {{&g_trn_btt_match_first, ""}, {&g_trn_btt_match_last, ""}, {&g_trn_btt_scoreboard, ""},
                            {&g_trn_btt_board_first, ""}, {&g_trn_btt_board_last, ""}};
    for (Position &p : positions)
        if (*p.at && (*p.at)->event == e) {
            // The key is saved before the pointer is cleared, and both happen before the matches
            // are deleted below. Positions in other events are left alone.
            copy(p.key, sizeof p.key, (*p.at)->key);
            *p.at = nullptr;
        }
    for (BttMatch *m = e->matches_first; m;) {
        BttMatch *next = m->next;
        delete m;
        m = next;
    }
    e->matches_first = e->matches_last = nullptr;
    while (r.skip_past(TAB)) {
        BttMatch in;
        bool ok = true;
        int first = 1, count = 0;
        ok = r.tab_field(in.key, sizeof in.key) && r.tab_field(nullptr, 0);
        if (ok)
            first = r.tab_number(&ok);
        if (ok)
            count = r.tab_number(&ok);
        ok = ok && r.tab_field(in.carry[0], sizeof in.carry[0]) && r.tab_field(nullptr, 0) &&
             r.tab_field(in.carry[1], sizeof in.carry[1]);
        // The rest of the match's head is skipped up to SOH. The SOH stays unread, and the
        // skip_past(TAB) that opens the first side passes it.
        if (ok)
            ok = r.field(nullptr, 0, k_soh) == SOH;
        int played[2] = {0, 0};
        for (int side = 0; side < 2 && ok; side++) {
            ok = r.skip_past(TAB) && r.tab_field(in.team_code[side], 10) && r.tab_field(in.team[side], sizeof in.team[side]) &&
                 r.tab_field(in.country[side], sizeof in.country[side]) &&
                 r.tab_field(in.score[side], sizeof in.score[side]);
            char number[12] = "";
            if (ok) {
                // The boards played are the last field of a side and run up to SOH or the data's
                // end, so the last side of the record needs no closing SOH.
                r.field(number, sizeof number, k_soh);
                played[side] = atoi(number);
            }
        }
        // Results are stored at board - first_board in arrays of BTT_BOARDS, so a longer match is
        // refused here. A key is needed because matches are found again by it.
        if (!ok || !in.key[0] || count < 1 || first < 1 || count > BTT_BOARDS) {
            log_drop("a match cut short or with a board range out of bounds");
            // One bad match does not end the reading: the rest of it is skipped up to the next SOH
            // and the loop goes on with what follows.
            if (r.ended())
                break;
            r.skip_past(SOH);
            continue;
        }
        BttMatch *m = e->matches_first;
        // A key that comes twice in one reply updates the match already made, so there is one
        // match and one scoreboard request for each key.
        while (m && !same_text(m->key, in.key))
            m = m->next;
        if (!m) {
            m = trn_btt_new_match(e);
            if (!m) {
                r.skip_past(SOH);
                continue;
            }
            // The key must be in place before the request below, which sends it as its text.
            copy(m->key, sizeof m->key, in.key);
            // Puts the display back on the match with the same key. A position whose match is no
            // longer in the reply stays null, and the rotation then moves on from the event
            // instead.
            for (Position &p : positions)
                if (p.key[0] && !*p.at && same_text(p.key, in.key))
                    *p.at = m;
            trn_btt_send_request(3, e, m);
        }
        for (int side = 0; side < 2; side++) {
            copy(m->team[side], sizeof m->team[side], in.team[side]);
            copy(m->country[side], sizeof m->country[side], in.country[side]);
            m->flag[side] = country_index(in.country[side]);
            copy(m->team_code[side], sizeof m->team_code[side], in.team_code[side]);
            copy(m->score[side], sizeof m->score[side], in.score[side]);
            copy(m->carry[side], sizeof m->carry[side], in.carry[side]);
        }
        m->first_board = first;
        // Inclusive range: first board 17 with a count of 16 gives boards 17 to 32.
        m->last_board = first + count - 1;
        // Takes the higher figure of the two sides. A value above 0 is what lets the match have a
        // scoreboard page in the rotation.
        m->boards_played = std::max(played[0], played[1]);
        if (r.ended())
            break;
        r.skip_past(SOH);
    }
}

// Serial 0 is refused first, since matches with no reply pending hold 0 as well.
BttMatch *match_of_serial(int serial)
{
    if (serial == 0)
        return nullptr;
    for (BttEvent *e = g_trn_btt_events; e; e = e->next)
        for (BttMatch *m = e->matches_first; m; m = m->next)
            if (m->scoreboard_serial == serial)
                return m;
    return nullptr;
}

// Kind 4: a match's tables, players and results.
void read_scoreboard(Reader &r, int serial)
{
    BttMatch *m = match_of_serial(serial);
    if (!m)
        return;
    // Cleared before the rest is parsed, so each request is answered at most once, even when the
    // reply turns out to be cut short.
    m->scoreboard_serial = 0;
    if (!r.skip_past(SOH) || !r.skip_past(TAB))
        return;
    // Both tables are read into a scratch match first. If the data ends early, the real match
    // keeps its old tables, players and results.
    BttMatch in;
    for (int t = 0; t < 2; t++) {
        bool ok = r.tab_field(in.table[t], sizeof in.table[t]) &&
                  r.tab_field(in.ns_team_code[t], sizeof in.ns_team_code[t]) && r.tab_field(nullptr, 0);
        // A seat may end at TAB or at SOH, as the last one closes the section; only the data's end
        // makes it incomplete.
        for (int seat = 0; seat < 4 && ok; seat++)
            ok = r.field(in.players[t][seat], sizeof in.players[t][seat], k_tab_soh) != '\0';
        if (!ok) {
            log_drop("a scoreboard's tables cut short");
            return;
        }
    }
    memcpy(m->table, in.table, sizeof m->table);
    memcpy(m->ns_team_code, in.ns_team_code, sizeof m->ns_team_code);
    memcpy(m->players, in.players, sizeof m->players);
    if (!r.ended())
        r.p++;
    // The reply replaces the whole sheet, so a board it does not list ends up without a result.
    memset(m->results, 0, sizeof m->results);
    while (r.skip_past(TAB)) {
        char board[12] = "", table[BTT_SHORT_SIZE] = "", result[BTT_RESULT_SIZE] = "";
        const char stops[] = {TAB, SOH, 0};
        char stop = r.field(board, sizeof board, stops);
        if (stop == TAB)
            stop = r.field(table, sizeof table, stops);
        if (stop == TAB)
            stop = r.field(result, sizeof result, stops);
        // Passes up to three more fields, stopping early once the row has ended.
        for (int k = 0; k < 3 && stop == TAB; k++)
            stop = r.field(nullptr, 0, stops);
        const int index = atoi(board) - m->first_board;
        // For boards 17 to 32, board 20 goes to index 3. A row with no board number or one outside
        // the match is ignored, which keeps the index inside the array.
        if (board[0] && index >= 0 && index < BTT_BOARDS && atoi(board) <= m->last_board) {
            upper(result);
            // A row whose table name equals the first table's goes to the first table; every other
            // name counts as the second.
            copy(m->results[strcmp(table, m->table[0]) == 0 ? 0 : 1][index], BTT_RESULT_SIZE, result);
        }
        if (!r.skip_past(SOH))
            break;
    }
}

// Kind 7: one result.
bool read_one_result(Reader &r)
{
    char table[BTT_SHORT_SIZE] = "", board[12] = "", result[BTT_RESULT_SIZE] = "";
    const char stops[] = {TAB, 0};
    if (r.field(table, sizeof table, stops) != TAB || r.field(board, sizeof board, stops) != TAB) {
        log_drop("a result cut short");
        return false;
    }
    r.field(result, sizeof result, stops);
    const int b = atoi(board);
    // The record names only a table and a board, so all matches are searched. Table names come
    // from a kind 4 reply, so a match without one is passed over; the first match with that table
    // and board takes the result.
    for (BttEvent *e = g_trn_btt_events; e; e = e->next)
        for (BttMatch *m = e->matches_first; m; m = m->next)
            for (int t = 0; t < 2; t++)
                if (m->table[t][0] && same_text(m->table[t], table) && b >= m->first_board && b <= m->last_board &&
                    b - m->first_board < BTT_BOARDS) {
                    upper(result);
                    copy(m->results[t][b - m->first_board], BTT_RESULT_SIZE, result);
                    // True means the result was stored. False, for a cut record or an unknown
                    // table or board, lets trn_btt_read_record still count the record as one that
                    // may start the display.
                    return true;
                }
    return false;
}

} // namespace

int trn_btt_country_index(const char *country)
{
    // A null country skips the loop and gives g_cfg_country_other, as does a name that is not
    // found. The last of the g_cfg_country_count entries is not compared.
    for (int i = 0; country && i + 1 < g_cfg_country_count && i < CFG_COUNTRY_MAX; i++)
        if (same_text(g_cfg_country_names[i], country))
            return i;
    return g_cfg_country_other;
}

int trn_btt_display_permitted()
{
    return g_trn_btt_permitted;
}

bool trn_btt_is_rr(const BttEvent *event)
{
    return event && same_text(event->kind, "RR");
}

bool trn_btt_has_result(const BttMatch *m, int board)
{
    // The limit of BTT_BOARDS is tested as well as the match's own range, because the index below
    // must fit the results array.
    if (!m || board < m->first_board || board > m->last_board || board - m->first_board >= BTT_BOARDS)
        return false;
    const int i = board - m->first_board;
    // One table is enough; the result from the other may still be to come.
    return m->results[0][i][0] || m->results[1][i][0];
}

// Gives the side, 0 or 1, whose team code is that of North-South at the first table. Anything but
// a match with side 0, a null match included, gives 1.
int trn_btt_home_side(const BttMatch *m)
{
    return m && same_text(m->team_code[0], m->ns_team_code[0]) ? 0 : 1;
}

int trn_btt_team_flag(int team)
{
    const BttMatch *m = g_trn_btt_scoreboard;
    // A flag is given only while a scoreboard page is on show and no board view covers it;
    // otherwise the result is -1.
    if (!m || g_trn_btt_phase != 3 || g_trn_btt_board > 0 || (team != 0 && team != 1))
        return -1;
    const int home = trn_btt_home_side(m);
    return m->flag[team == 0 ? home : 1 - home];
}

BttSheetRange trn_btt_sheet_range(const BttMatch *m)
{
    BttSheetRange r;
    if (!m)
        return r;
    r.first = m->first_board;
    // Kept within the results array, and never below the first board, so the range holds at least
    // one row.
    r.last = std::max(r.first, std::min(m->last_board, r.first + BTT_BOARDS - 1));
    int both = r.first;
    // both becomes the last board with a result at both tables, even if earlier boards have gaps.
    for (int b = r.first; b <= r.last; b++)
        if (m->results[0][b - r.first][0] && m->results[1][b - r.first][0])
            both = b;
    const int rows = 14;
    r.top = r.first;
    // Scrolls just far enough for that board to be on the last of 14 rows. With boards 17 to 32
    // and both at 31, 17 + 13 = 30 is less than 31, so top is 18 and rows 18 to 31 show.
    if (r.first + rows - 1 < both)
        r.top = both - (rows - 1);
    if (r.last < r.top + rows - 1)
        r.top = r.last - (rows - 1);
    // A match shorter than 14 boards would otherwise start above its first board.
    r.top = std::max(r.top, r.first);
    return r;
}

std::string trn_btt_sheet_results(const BttMatch *m)
{
    std::string text;
    if (!m)
        return text;
    const BttSheetRange r = trn_btt_sheet_range(m);
    for (int b = r.first; b <= r.last; b++)
        for (int table = 0; table < 2; table++) {
            const char *result = m->results[table][b - r.first];
            // Empty results still get their comma, so the entry for a board is always at place 2 *
            // (b - first) + table.
            text.append(result, strnlen(result, BTT_RESULT_SIZE - 1));
            text += ',';
        }
    return text;
}

int trn_btt_flag_height()
{
    if (!g_trn_btt_display_on)
        return 40;
    if (g_trn_btt_board > 0)
        return 38;
    if (g_trn_btt_phase == 2 && g_trn_btt_match_first && g_trn_btt_match_first->event &&
        g_trn_btt_match_first->event->matches_rows == 5)
        return 38;
    return 40;
}

BttEvent *trn_btt_new_event()
{
    BttEvent *e = new (std::nothrow) BttEvent;
    if (!e)
        return nullptr;
    e->previous = g_trn_btt_events_last;
    if (g_trn_btt_events_last)
        g_trn_btt_events_last->next = e;
    else
        g_trn_btt_events = e;
    g_trn_btt_events_last = e;
    return e;
}

BttMatch *trn_btt_new_match(BttEvent *event)
{
    BttMatch *m = event ? new (std::nothrow) BttMatch : nullptr;
    if (!m)
        return nullptr;
    // While the display is permitted, a new match starts without a scoreboard page; otherwise it
    // starts with one.
    m->show_scoreboard = g_trn_btt_permitted ? 0 : 1;
    m->event = event;
    m->previous = event->matches_last;
    if (event->matches_last)
        event->matches_last->next = m;
    else
        event->matches_first = m;
    event->matches_last = m;
    return m;
}

BttStandingsRow *trn_btt_new_row(BttEvent *event)
{
    BttStandingsRow *r = event ? new (std::nothrow) BttStandingsRow : nullptr;
    if (!r)
        return nullptr;
    r->event = event;
    r->previous = event->rows_last;
    if (event->rows_last)
        event->rows_last->next = r;
    else
        event->rows_first = r;
    event->rows_last = r;
    return r;
}

void trn_btt_free_lists()
{
    for (BttEvent *e = g_trn_btt_events; e;) {
        BttEvent *next = e->next;
        free_event(e);
        e = next;
    }
    // All positions into the lists are cleared, as their targets are gone. The phase and the board
    // number are not touched here.
    g_trn_btt_events = g_trn_btt_events_last = nullptr;
    g_trn_btt_event = nullptr;
    g_trn_btt_row_first = g_trn_btt_row_last = nullptr;
    g_trn_btt_match_first = g_trn_btt_match_last = g_trn_btt_scoreboard = nullptr;
    g_trn_btt_board_event = nullptr;
    g_trn_btt_board_first = g_trn_btt_board_last = nullptr;
}

void trn_btt_compute_ranks(BttEvent *event)
{
    if (!event)
        return;
    int k = 1;
    for (BttStandingsRow *r = event->rows_first; r;) {
        int n = 0;
        BttStandingsRow *last = r;
        // Only neighbours are compared, and by their score text, so the rows must already be in
        // score order and equal scores written alike.
        while (last->next && strcmp(last->next->score, r->score) == 0) {
            last = last->next;
            n++;
        }
        char rank[BTT_SHORT_SIZE];
        if (n == 0)
            snprintf(rank, sizeof rank, "%i", k);
        else
            snprintf(rank, sizeof rank, "%i-%i", k, k + n);
        for (BttStandingsRow *x = r;; x = x->next) {
            copy(x->rank, sizeof x->rank, rank);
            if (x == last)
                break;
        }
        r = last->next;
        k += n + 1;
    }
}

std::string trn_btt_open_request(int serial)
{
    std::string s = {15, 'v', 2, 1};
    s += "1\t" + std::to_string(serial) + "\t-1";
    // The closing NUL is part of the message and counts in its length, so the message must be sent
    // by size, not as a C string.
    s += '\0';
    return s;
}

void trn_btt_send_open_request()
{
    send(trn_btt_open_request(g_trn_btt_request_serial));
}

// which is 1 for standings, 2 for matches and 3 for a scoreboard. The command byte is which + 1,
// the same number as the kind of record that answers.
void trn_btt_send_request(int which, BttEvent *event, BttMatch *match)
{
    if (!event || (which == 3 && !match) || which < 1 || which > 3)
        return;
    // The serial is stored in the event or match before the message goes out, so that the reply
    // can be paired. Asking again overwrites it, and a late answer to the older request is then
    // ignored.
    const int serial = ++g_trn_btt_request_serial;
    std::string s = {15, 'v', 2, (char)(which + 1)};
    s += "1\t" + std::to_string(serial) + "\t";
    if (which == 3) {
        match->scoreboard_serial = serial;
        s += match->key;
    } else {
        (which == 1 ? event->standings_serial : event->matches_serial) = serial;
        s += std::string(event->name) + "\t" + event->group;
    }
    s += '\0';
    send(s);
}

// Takes the fourth and fifth comma-separated fields: "a,b,c,17,32" gives 17 and 32. first and last
// are written only on success, so a bad record leaves the previous range standing.
bool trn_btt_lin_range(const char *text, size_t length, int *first, int *last)
{
    Reader r = {text, text + length};
    for (int k = 0; k < 3; k++)
        if (!r.skip_past(','))
            return false;
    // Room for nine digits, which always fit an int.
    char a[10] = "", b[10] = "";
    const char stops[] = {',', 0};
    if (r.field(a, sizeof a, stops) != ',')
        return false;
    r.field(b, sizeof b, stops);
    const int f = atoi(a), l = atoi(b);
    // Text that is no number reads as 0 and is refused. The last board must be above the first,
    // with at most BTT_BOARDS boards in all.
    if (f == 0 || l == 0 || f >= l || l - f >= BTT_BOARDS)
        return false;
    *first = f;
    *last = l;
    return true;
}

BttOutcome trn_btt_read_record(const char *data, size_t length)
{
    BttOutcome out;
    // No data or an empty record gives the default outcome, with nothing changed.
    if (!data || length == 0 || data[0] == '\0')
        return out;
    out.kind = (unsigned char)data[0];
    Reader r = {data + 1, data + length};
    // Length up to the first NUL. It is at least 1 here because the first byte was checked, so the
    // rest - 1 used for kind 8 cannot wrap below zero.
    const size_t rest = strnlen(data, length);
    switch (out.kind) {
    case 1: case 2: case 3: case 4: {
        int serial = 0;
        bool accepted = false;
        if (!read_header(r, &serial, &accepted)) {
            log_drop("a reply header cut short");
            // Only a failed reply about the events counts as a refusal of the display; for kinds 2
            // to 4 the record is simply ignored.
            if (out.kind == 1)
                out.refused = true;
            return out;
        }
        if (!accepted) {
            out.refused = out.kind == 1;
            return out;
        }
        if (out.kind == 1)
            read_events(r);
        else if (out.kind == 2)
            read_standings(r, serial);
        else if (out.kind == 3)
            read_matches(r, serial);
        else
            read_scoreboard(r, serial);
        break;
    }
    case 5:
        out.offered = rest >= 2 && (data[1] == 'Y' || data[1] == 'y') ? 1 : 0;
        if (out.offered) {
            // The title runs to the record's end, which need not be a NUL
            // inside the length given.
            const std::string title = rest >= 4 ? std::string(data + 3, rest - 3) : std::string();
            copy(g_trn_btt_title, sizeof g_trn_btt_title, title.c_str());
        }
        break;
    case 6:
        g_trn_btt_permitted = 1;
        break;
    case 7:
        out.result_found = read_one_result(r);
        break;
    case 8:
        out.range_set = trn_btt_lin_range(data + 1, rest - 1, &g_trn_btt_lin_first_board, &g_trn_btt_lin_last_board);
        break;
    case 9:
        out.deals_hidden = rest >= 2 && (data[1] == 'Y' || data[1] == 'y');
        g_trn_btt_deals_hidden = out.deals_hidden ? 1 : 0;
        break;
    default:
        log_drop("an unknown record kind");
        return out;
    }
    // A record that was handled may put up the first page, but only while the display is on and
    // still idle. An event list alone does not, nor does a result that was stored.
    const bool turns = (out.kind >= 2 && out.kind <= 6) || out.kind == 8 || out.kind == 9 ||
                       (out.kind == 7 && !out.result_found);
    out.first_page_due = turns && g_trn_btt_display_on && g_trn_btt_phase == 0;
    return out;
}

// ---- The rotation ----

namespace {

bool standings_qualify(const BttEvent *e)
{
    return e->show_standings && e->rows_first && trn_btt_is_rr(e);
}

bool scoreboard_qualifies(const BttMatch *m)
{
    return m->show_scoreboard && m->boards_played > 0;
}

int page_rows(const BttEvent *e)
{
    // At least one row and one column, so a setting of 0 still gives a page that moves forward.
    return std::max(1, e->standings_rows) * std::max(1, e->standings_columns);
}

int page_matches(const BttEvent *e)
{
    return std::max(1, e->matches_rows) * std::max(1, e->matches_columns);
}

BttMatch *first_included(BttMatch *m)
{
    // Tests m itself first, so a match that is already included is returned as it is.
    while (m && !m->in_match_list)
        m = m->next;
    return m;
}

void sheet_shown(int value)
{
    if (g_trn_btt_hooks.score_sheet_shown)
        *g_trn_btt_hooks.score_sheet_shown = value;
}

void load(BttMatch *m)
{
    if (g_trn_btt_hooks.load_scoreboard)
        g_trn_btt_hooks.load_scoreboard(m);
}

void repaint()
{
    if (g_trn_btt_hooks.repaint)
        g_trn_btt_hooks.repaint();
}

// The rotation's place, set aside while the trial step runs. The tick count and the board view are
// not part of it.
struct Saved {
    int phase;
    BttEvent *event;
    BttStandingsRow *row_first, *row_last;
    BttMatch *match_first, *match_last, *scoreboard;
    int sheet;
};

Saved save()
{
    return {g_trn_btt_phase,       g_trn_btt_event,       g_trn_btt_row_first,  g_trn_btt_row_last,
            g_trn_btt_match_first, g_trn_btt_match_last, g_trn_btt_scoreboard,
            g_trn_btt_hooks.score_sheet_shown ? *g_trn_btt_hooks.score_sheet_shown : 0};
}

void restore(const Saved &s)
{
    g_trn_btt_phase = s.phase;
    g_trn_btt_event = s.event;
    g_trn_btt_row_first = s.row_first;
    g_trn_btt_row_last = s.row_last;
    g_trn_btt_match_first = s.match_first;
    g_trn_btt_match_last = s.match_last;
    g_trn_btt_scoreboard = s.scoreboard;
    sheet_shown(s.sheet);
}

// Runs while the globals still point at the page the trial step found, and asks for that page's
// data again so it is fresh when its turn comes. In phase 0 nothing is sent.
void prefetch_request()
{
    if (g_trn_btt_phase == 1)
        trn_btt_send_request(1, g_trn_btt_event, nullptr);
    else if (g_trn_btt_phase == 2)
        trn_btt_send_request(2, g_trn_btt_event, nullptr);
    else if (g_trn_btt_phase == 3 && g_trn_btt_scoreboard)
        trn_btt_send_request(3, g_trn_btt_scoreboard->event, g_trn_btt_scoreboard);
}

// Needs the page's last match set, and walks back from it over at most four more with a result, so
// a page going backwards holds up to five matches.
void board_page_start()
{
    const int b = g_trn_btt_board;
    g_trn_btt_board_first = g_trn_btt_board_last;
    int count = 0;
    for (BttMatch *x = g_trn_btt_board_last ? g_trn_btt_board_last->previous : nullptr; x && count < 4;
         x = x->previous)
        if (trn_btt_has_result(x, b)) {
            g_trn_btt_board_first = x;
            count++;
        }
}

void board_next()
{
    const int b = g_trn_btt_board;
    if (g_trn_btt_board_event && g_trn_btt_board_last) {
        for (BttMatch *x = g_trn_btt_board_last->next; x; x = x->next)
            if (trn_btt_has_result(x, b)) {
                g_trn_btt_board_first = x;
                // The page's last match is left open. As long as it stays null, the next call does
                // not look further in this event but goes on to the one after it.
                g_trn_btt_board_last = nullptr;
                return;
            }
    }
    BttEvent *e = g_trn_btt_board_event ? g_trn_btt_board_event->next : g_trn_btt_events;
    if (!e) {
        // At the end of the list a permitted display starts the last event again from its first
        // result; otherwise the board view closes.
        if (g_trn_btt_board_event && g_trn_btt_permitted) {
            e = g_trn_btt_board_event;
        } else {
            g_trn_btt_board = 0;
            return;
        }
    }
    for (; e; e = e->next) {
        if (!e->show_board_view)
            continue;
        for (BttMatch *m = e->matches_first; m; m = m->next)
            if (trn_btt_has_result(m, b)) {
                g_trn_btt_board_first = m;
                g_trn_btt_board_last = nullptr;
                g_trn_btt_board_event = e;
                return;
            }
    }
    // No remaining event has this board with a result, so the view closes and the rotation is in
    // charge again.
    g_trn_btt_board = 0;
}

void board_previous()
{
    const int b = g_trn_btt_board;
    if (!g_trn_btt_board_event) {
        g_trn_btt_board = 0;
        return;
    }
    if (g_trn_btt_board_first) {
        for (BttMatch *x = g_trn_btt_board_first->previous; x; x = x->previous)
            if (trn_btt_has_result(x, b)) {
                g_trn_btt_board_last = x;
                board_page_start();
                return;
            }
    }
    BttEvent *e = g_trn_btt_board_event->previous;
    // Before the first event a permitted display goes round to the end of that same event;
    // otherwise the board view closes.
    if (!e) {
        if (!g_trn_btt_permitted) {
            g_trn_btt_board = 0;
            return;
        }
        e = g_trn_btt_board_event;
    }
    for (; e; e = e->previous) {
        if (!e->show_board_view)
            continue;
        for (BttMatch *x = e->matches_last; x; x = x->previous)
            if (trn_btt_has_result(x, b)) {
                g_trn_btt_board_last = x;
                g_trn_btt_board_event = e;
                board_page_start();
                return;
            }
    }
    g_trn_btt_board = 0;
}

void phase_standings()
{
    // Continues after the last row shown. At the end of the event this becomes null, and the
    // search below goes on to the next event.
    if (g_trn_btt_row_first)
        g_trn_btt_row_first = g_trn_btt_row_last ? g_trn_btt_row_last->next : nullptr;
    if (!g_trn_btt_row_first) {
        for (BttEvent *e = g_trn_btt_event ? g_trn_btt_event->next : g_trn_btt_events; e; e = e->next)
            if (standings_qualify(e)) {
                g_trn_btt_event = e;
                g_trn_btt_row_first = e->rows_first;
                break;
            }
        if (!g_trn_btt_row_first) {
            // The event is cleared so that phase 2 starts from the head of the list. The caller
            // tests the phases one after the other and goes straight on with it.
            g_trn_btt_event = nullptr;
            g_trn_btt_match_first = g_trn_btt_match_last = nullptr;
            g_trn_btt_phase = 2;
            return;
        }
    }
    g_trn_btt_row_last = g_trn_btt_row_first;
    // Counts steps, not rows: 8 rows by 2 columns is a page of 16 and takes 15 steps. A shorter
    // event ends its page early.
    for (int steps = page_rows(g_trn_btt_row_first->event) - 1; steps > 0 && g_trn_btt_row_last->next; steps--)
        g_trn_btt_row_last = g_trn_btt_row_last->next;
}

void phase_matches()
{
    BttMatch *m = nullptr;
    // If a refresh dropped a match of this page, its position is null and the rest of the event is
    // passed over in favour of the next one.
    if (g_trn_btt_match_first && g_trn_btt_match_last)
        m = first_included(g_trn_btt_match_last->next);
    if (!m)
        for (BttEvent *e = g_trn_btt_event ? g_trn_btt_event->next : g_trn_btt_events; e && !m; e = e->next)
            if (e->show_matches)
                m = first_included(e->matches_first);
    g_trn_btt_match_first = g_trn_btt_match_last = m;
    if (!m) {
        g_trn_btt_phase = 3;
        g_trn_btt_event = nullptr;
        g_trn_btt_scoreboard = nullptr;
        return;
    }
    int count = 1;
    const int cap = page_matches(m->event);
    // Matches not in the list are stepped over without counting. The last pointer stops at the
    // last included match, so left-out ones can lie between the two ends.
    for (BttMatch *x = m->next; x && count < cap; x = x->next)
        if (x->in_match_list) {
            g_trn_btt_match_last = x;
            count++;
        }
    g_trn_btt_event = m->event;
}

// False when no match has a scoreboard to show.
bool phase_scoreboard()
{
    BttMatch *m = nullptr;
    if (g_trn_btt_scoreboard)
        for (BttMatch *x = g_trn_btt_scoreboard->next; x && !m; x = x->next)
            if (scoreboard_qualifies(x))
                m = x;
    // With no current event the search begins at the head of the list; otherwise it begins after
    // the current event, whose remaining matches were tried above.
    if (!m)
        for (BttEvent *e = g_trn_btt_event ? g_trn_btt_event->next : g_trn_btt_events; e && !m; e = e->next)
            if (e->show_matches)
                for (BttMatch *x = e->matches_first; x && !m; x = x->next)
                    if (scoreboard_qualifies(x))
                        m = x;
    g_trn_btt_scoreboard = m;
    if (!m)
        return false;
    g_trn_btt_event = m->event;
    // The trial step only wants to know which match is next, so it must not load it over the
    // scoreboard on show.
    if (!g_trn_btt_lookahead)
        load(m);
    return true;
}

} // namespace

void trn_btt_rotation_next()
{
    g_trn_btt_ticks = 0;
    sheet_shown(0);
    if (g_trn_btt_board > 0) {
        board_next();
        repaint();
        return;
    }
    // Depth 1 is the caller's own step. Deeper calls are the new start after the last page or the
    // trial step, and the depth keeps them from repeating without end.
    g_trn_btt_depth++;
    if (g_trn_btt_phase == 0) {
        g_trn_btt_phase = 1;
        g_trn_btt_event = nullptr;
        g_trn_btt_row_first = g_trn_btt_row_last = nullptr;
        g_trn_btt_match_first = g_trn_btt_match_last = g_trn_btt_scoreboard = nullptr;
    }
    // The three tests are in sequence, not else branches: a phase with nothing left raises the
    // phase and the next test takes over in the same call.
    if (g_trn_btt_phase == 1)
        phase_standings();
    if (g_trn_btt_phase == 2)
        phase_matches();
    if (g_trn_btt_phase == 3 && !phase_scoreboard()) {
        g_trn_btt_phase = 1;
        g_trn_btt_event = nullptr;
        g_trn_btt_row_first = g_trn_btt_row_last = nullptr;
        // After the last scoreboard the round starts once more from the standings. If that second
        // pass finds nothing either, the phase becomes 0 and the display is idle. The trial step
        // runs one level deeper, so it gets its own single restart at depth 2.
        if (g_trn_btt_depth == 1 || (g_trn_btt_depth == 2 && g_trn_btt_lookahead))
            trn_btt_rotation_next();
        else
            g_trn_btt_phase = 0;
    }
    // Takes one trial step to learn the following page, requests its data, and then puts the place
    // back. The request must come before restore, as it reads the trial position.
    if (g_trn_btt_depth == 1 && g_trn_btt_phase != 0) {
        const Saved saved = save();
        g_trn_btt_lookahead = 1;
        trn_btt_rotation_next();
        g_trn_btt_lookahead = 0;
        prefetch_request();
        restore(saved);
    }
    repaint();
    g_trn_btt_depth--;
}

void trn_btt_rotation_previous()
{
    g_trn_btt_ticks = 0;
    if (g_trn_btt_board > 0) {
        board_previous();
        repaint();
        return;
    }
    if (g_trn_btt_phase == 0)
        return;
    g_trn_btt_depth++;
    // Goes through the phases in falling order, 3 to 2 to 1, each handing over to the next in the
    // same call when it has nothing earlier to show.
    if (g_trn_btt_phase == 3) {
        BttMatch *m = nullptr;
        if (g_trn_btt_scoreboard)
            for (BttMatch *x = g_trn_btt_scoreboard->previous; x && !m; x = x->previous)
                if (scoreboard_qualifies(x))
                    m = x;
        if (!m)
            for (BttEvent *e = g_trn_btt_event ? g_trn_btt_event->previous : g_trn_btt_events_last; e && !m;
                 e = e->previous)
                if (e->show_matches)
                    for (BttMatch *x = e->matches_last; x && !m; x = x->previous)
                        if (scoreboard_qualifies(x))
                            m = x;
        g_trn_btt_scoreboard = m;
        if (m) {
            g_trn_btt_event = m->event;
            sheet_shown(0);
            load(m);
        } else {
            g_trn_btt_phase = 2;
            g_trn_btt_event = nullptr;
            g_trn_btt_match_first = g_trn_btt_match_last = nullptr;
        }
    }
    if (g_trn_btt_phase == 2) {
        sheet_shown(0);
        BttMatch *m = nullptr;
        if (g_trn_btt_match_first)
            for (BttMatch *x = g_trn_btt_match_first->previous; x && !m; x = x->previous)
                if (x->in_match_list)
                    m = x;
        if (!m)
            for (BttEvent *e = g_trn_btt_event ? g_trn_btt_event->previous : g_trn_btt_events_last; e && !m;
                 e = e->previous)
                if (e->show_matches)
                    for (BttMatch *x = e->matches_last; x && !m; x = x->previous)
                        if (x->in_match_list)
                            m = x;
        if (m) {
            // The page is filled backwards from its last match, so its limits may differ from
            // those seen going forwards.
            g_trn_btt_match_last = g_trn_btt_match_first = m;
            int count = 1;
            const int cap = page_matches(m->event);
            for (BttMatch *x = m->previous; x && count < cap; x = x->previous)
                if (x->in_match_list) {
                    g_trn_btt_match_first = x;
                    count++;
                }
            g_trn_btt_event = m->event;
        } else {
            g_trn_btt_phase = 1;
            g_trn_btt_event = nullptr;
            g_trn_btt_row_first = g_trn_btt_row_last = nullptr;
        }
    }
    if (g_trn_btt_phase == 1) {
        BttStandingsRow *r = g_trn_btt_row_first ? g_trn_btt_row_first->previous : nullptr;
        if (!r)
            for (BttEvent *e = g_trn_btt_event ? g_trn_btt_event->previous : g_trn_btt_events_last; e && !r;
                 e = e->previous)
                if (standings_qualify(e))
                    r = e->rows_last;
        if (r) {
            g_trn_btt_row_last = g_trn_btt_row_first = r;
            // With 25 rows and pages of 10, coming back into the event gives rows 16 to 25,
            // whereas going forwards its last page is 21 to 25.
            for (int steps = page_rows(r->event) - 1; steps > 0 && g_trn_btt_row_first->previous; steps--)
                g_trn_btt_row_first = g_trn_btt_row_first->previous;
            g_trn_btt_event = r->event;
        } else {
            g_trn_btt_phase = 3;
            g_trn_btt_scoreboard = nullptr;
            g_trn_btt_event = nullptr;
            // Before the first standings it goes round to the last scoreboard, once. If the nested
            // call finds no page in any phase, the display becomes idle.
            if (g_trn_btt_depth == 1)
                trn_btt_rotation_previous();
            else
                g_trn_btt_phase = 0;
        }
    }
    repaint();
    g_trn_btt_depth--;
}

// Match and scoreboard positions need no clearing here, because the phases clear them as they hand
// over. While a board view is open, the step turns a board page instead.
void trn_btt_rotation_restart()
{
    g_trn_btt_phase = 1;
    g_trn_btt_event = nullptr;
    g_trn_btt_row_first = g_trn_btt_row_last = nullptr;
    trn_btt_rotation_next();
}

// Opens the view of one board at the first event that has a result for it. Returns 1 if there is
// one; a board of 0, or one without results, closes the view and returns 0.
int trn_btt_rotation_single_match(int board)
{
    g_trn_btt_board = board;
    g_trn_btt_board_event = nullptr;
    g_trn_btt_board_first = g_trn_btt_board_last = nullptr;
    g_trn_btt_ticks = 0;
    if (board > 0)
        board_next();
    if (!g_trn_btt_board_event || !g_trn_btt_board_first)
        g_trn_btt_board = 0;
    repaint();
    return g_trn_btt_board > 0;
}

bool trn_btt_rotation_tick()
{
    // While paused or with a dialog open the count stands still, so the page goes on later with
    // the time it had left.
    if (g_trn_btt_paused == 1 || g_trn_btt_dialog_open)
        return false;
    g_trn_btt_ticks++;
    int life = 0;
    if (g_trn_btt_phase == 1 && g_trn_btt_event)
        life = g_trn_btt_event->standings_life;
    if (g_trn_btt_phase == 2 && g_trn_btt_event)
        life = g_trn_btt_event->matches_life;
    if (g_trn_btt_phase == 3 && g_trn_btt_scoreboard)
        life = g_trn_btt_scoreboard->scoreboard_life;
    // Comes last because an open board view covers the phase's page, whose time must not apply.
    if (g_trn_btt_board > 0 && g_trn_btt_board_event)
        life = g_trn_btt_board_event->board_view_life;
    // A life of 0 keeps the page up until someone turns it. With a life of 10 the tenth tick turns
    // it.
    if (life == 0 || g_trn_btt_ticks < life)
        return false;
    g_trn_btt_ticks = 0;
    trn_btt_rotation_next();
    return true;
}

void trn_btt_rotation_reset()
{
    // The list positions may stay, since the next step forward from phase 0 clears them. An open
    // board view survives only when the display is permitted.
    g_trn_btt_phase = 0;
    g_trn_btt_ticks = 0;
    g_trn_btt_depth = 0;
    g_trn_btt_lookahead = 0;
    g_trn_btt_paused = -1;
    if (!g_trn_btt_permitted)
        g_trn_btt_board = 0;
}

BttResult trn_btt_parse_result(const char *result)
{
    BttResult r;
    char text[BTT_RESULT_SIZE] = "";
    copy(text, sizeof text, result ? result : "");
    upper(text);
    if (!text[0])
        return r;
    if (strncmp(text, "PASS", 4) == 0) {
        r.level = 0;
        r.declarer = 0;
        return r;
    }
    if (text[0] < '1' || text[0] > '7')
        return r;
    r.level = text[0] - '0';
    // The index in these strings is the value stored: N S H D C give strains 0 to 4, and S W N E
    // give declarers 1 to 4. The leading blank keeps 0 free for no declarer.
    const char *strains = "NSHDC", *seats = " SWNE";
    // The test for a NUL is needed, because strchr would find the string's own terminator and
    // return a place past the last strain.
    const char *s = text[1] ? strchr(strains, text[1]) : nullptr;
    r.strain = s ? (int)(s - strains) : 0;
    const char *d = text[1] && text[2] ? strchr(seats + 1, text[2]) : nullptr;
    r.declarer = d ? (int)(d - seats) : 0;
    const char *rest = text[1] && text[2] ? text + 3 : text + strlen(text);
    if (*rest == 'X') {
        r.doubling = 2;
        rest++;
        if (*rest == 'X') {
            r.doubling = 4;
            rest++;
        }
    }
    // "4SWX-1" gives level 4, strain 1, declarer 2 and doubling 2; the tricks are 10, and the "-1"
    // left over brings them to 9. With "=" or nothing after the contract they stay at level + 6.
    r.tricks = r.level + 6;
    if (*rest != '=' && *rest)
        r.tricks += atoi(rest);
    r.tricks = std::max(0, std::min(13, r.tricks));
    if (!d || !s)
        return BttResult(); // no strain or declarer: nothing to show
    return r;
}

int trn_btt_result_score(const BttResult &r, int board)
{
    // A passed board and a result that could not be read both score 0.
    if (r.level <= 0 || r.declarer <= 0)
        return 0;
    const int vul = rules_vulnerability_of(board);
    const int side = rules_side_of_seat(r.declarer);
    // Bit 1 of the vulnerability stands for side 0 and bit 2 for the other side, so 3 means both.
    // A negative value counts as not vulnerable.
    const int vulnerable = vul < 0 ? 0 : (vul & (side == 0 ? 1 : 2)) ? 1 : 0;
    return rules_contract_score(r.level + 6, r.strain, r.doubling, vulnerable, r.tricks, false);
}

// Finds the stretch of text that belongs to one board, from its own offset up to the next board's
// or the end. from and to are written only when the result is true.
bool trn_btt_board_text_span(const int *positions, int count, int index, int end, int *from, int *to)
{
    if (!positions || index < 0 || index >= count || end <= 0)
        return false;
    const int start = positions[index];
    if (start < 0 || start >= end)
        return false;
    int stop = end;
    for (int next = index + 1; next < count; next++)
        if (positions[next] > start && positions[next] <= end) {
            stop = positions[next];
            break;
        }
    *from = start;
    *to = stop;
    return true;
}
