// The window-free part of a tournament's entry and progress events
// (trn_entry_rules.h).
#include "tourney/trn_entry_rules.h"

#include <climits>
#include <cstdio>
#include <cctype>
#include <cstring>

#include "core/app_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "tourney/res_board_records.h"
#include "tourney/records/trn_records.h"

namespace {

// The message's bytes from byte 3 to its end or its first NUL.
struct Fields {
    // The next unread byte; null when there is no message. It moves forward with each field read,
    // up to end.
    const char *pos;
    const char *end;

    Fields(const char *message, int length)
    {
        // A message of three bytes or fewer gets pos equal to end, so it reads as having no
        // fields.
        pos = message && length > 3 ? message + 3 : message;
        end = message && length > 3 ? message + length : message;
        // A NUL inside the message ends it.
        if (pos)
            end = pos + strnlen(pos, (size_t)(end - pos));
    }
    bool at_end() const { return !pos || pos >= end; }
    void next(char *out, int size)
    {
        // A missing field reads as an empty text, which number() turns into 0, so short messages
        // need no check by the callers.
        if (at_end()) {
            out[0] = 0;
            return;
        }
        pos = trn_read_field(pos, end, out, size);
    }
};

// A decimal number: digits with an optional sign, held to the int range;
// ok is false for anything else (an empty text included).
int parse_number(const char *text, bool &ok)
{
    const char *p = text;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    ok = *p >= '0' && *p <= '9';
    long long v = 0;
    // Digits stop being added once v is past INT_MAX, which keeps v far inside long long, but the
    // loop still consumes them so that the check for trailing characters sees the true end.
    for (; *p >= '0' && *p <= '9'; p++)
        if (v <= INT_MAX)
            v = v * 10 + (*p - '0');
    if (*p != '\0')
        ok = false;
    // Too large a value is held at INT_MAX, so the lowest result is -INT_MAX.
    if (v > INT_MAX)
        v = INT_MAX;
    return (int)(negative ? -v : v);
}

// Takes whatever leading number there is and ignores validity: "12x" gives 12, an empty text 0.
// Use parse_number where a bad text must be told from 0.
int number(const char *text)
{
    bool ok;
    return parse_number(text, ok);
}

// The board record of a key; the first one in the list.
BoardRecord *record_of_key(int key)
{
    for (BoardRecord *r = g_res_board_records; r; r = r->next)
        if (r->key == key)
            return r;
    return nullptr;
}

} // namespace

int trn_entry_answer_pending(int sub_code, int pending_request)
{
    if (sub_code == 7)
        return pending_request == 6;
    if (sub_code == 8)
        return pending_request == 6 || pending_request == -6;
    return 0;
}

int trn_entry_message_id(const char *message, int length)
{
    Fields f(message, length);
    char id[TRN_FIELD_SIZE];
    f.next(id, sizeof id);
    return number(id);
}

void trn_entry_refusal_text(const char *message, int length, char *out, int out_size)
{
    if (!out || out_size <= 0)
        return;
    // Cleared first, so that each early return below leaves an empty text.
    out[0] = 0;
    Fields f(message, length);
    if (f.at_end())
        return;
    // The TAB is searched for directly instead of reading fields with next(), so further TABs stay
    // part of the refusal text.
    const char *tab = (const char *)memchr(f.pos, '\t', (size_t)(f.end - f.pos));
    if (!tab)
        return;
    const char *text = tab + 1;
    size_t n = (size_t)(f.end - text);
    if (n > (size_t)out_size - 1)
        n = (size_t)out_size - 1;
    memcpy(out, text, n);
    out[n] = 0;
}

void trn_apply_running_values(TourneyRecord *tourney, const char *message, int length)
{
    if (!tourney)
        return;
    Fields f(message, length);
    char field[7][TRN_FIELD_SIZE];
    // All seven fields are read in order even though fields 4 and 5 are not used, because the
    // running flag is only reached by passing them.
    for (auto &text : field)
        f.next(text, sizeof text);
    tourney->table_number = number(field[0]);
    tourney->round_boards = number(field[1]);
    const int phase = number(field[2]);
    // Must come before the new phase is stored, as it compares the old one. Going from 2 to 3
    // clears play_done; going from 0 to 3 or repeating 3 leaves it.
    if (tourney->phase != 0 && tourney->phase != phase)
        tourney->play_done = 0;
    tourney->phase = phase;
    tourney->round = number(field[3]);
    tourney->running_flag = field[6][0] == 'Y';
}

int trn_apply_round_results(TourneyRecord *tourney, const char *message, int length)
{
    Fields f(message, length);
    char round[TRN_FIELD_SIZE], boards[TRN_FIELD_SIZE];
    f.next(round, sizeof round);
    f.next(boards, sizeof boards);
    // Only the header fields depend on the tournament record; the items below reach the board
    // records without it.
    if (tourney) {
        tourney->round = number(round);
        tourney->round_boards = number(boards);
    }
    int taken = 0;
    while (!f.at_end()) {
        char item[TRN_FIELD_SIZE];
        f.next(item, sizeof item);
        // Splits at the first '=', so a result may contain one itself: "17=4SN=" gives key 17 and
        // the text "4SN=".
        char *equals = strchr(item, '=');
        if (!equals)
            continue;
        *equals = 0;
        bool ok;
        const int key = parse_number(item, ok);
        if (!ok || key <= 0)
            continue;
        BoardRecord *record = record_of_key(key);
        if (!record)
            continue;
        // A row outside the table falls back to row 0, which keeps the write below inside rows.
        const int row = record->own_row >= 0 && record->own_row < RES_MAX_ROWS ? record->own_row : 0;
        char *text = record->rows[row].names[0];
        // Cuts the result to the size of the name field it is stored in, NUL included.
        snprintf(text, sizeof record->rows[row].names[0], "%s", equals + 1);
        // With several items taken, the last one in the message stays as the last result.
        g_trn_last_result_key = key;
        // Counts items, not records: two items with the same key count twice.
        taken++;
    }
    return taken;
}

int trn_convcard_tourney_id()
{
    const TourneyRecord *t = g_srv_current_tourney;
    if (!t || t->kind == 0)
        return 0;
    // Either condition is enough: registered while the event still waits, or already seated,
    // whatever the states are.
    if ((t->my_state == 2 && t->run_state == 0) || g_net_own_seat > 0)
        return t->id;
    return 0;
}

int trn_my_table_host()
{
    // The range is checked before own is used as an index; 0 counts as no player.
    const int own = g_net_own_player;
    if (own <= 0 || own >= SRV_PLAYER_COUNT || !g_srv_player_table[own])
        return -1;
    return g_srv_player_table[own]->host;
}

const char *trn_my_table_host_name()
{
    const int host = trn_my_table_host();
    if (host < 0)
        return nullptr;
    return srv_player_name(host);
}

namespace {

bool equal_nocase(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b))
            return false;
    // At least one text has ended here, so they are equal only if both have; "ann" and "anna"
    // differ.
    return *a == *b;
}

} // namespace

long trn_entry_fee_cents(const TourneyRecord *tourney)
{
    if (!tourney)
        return 0;
    long cents = 0;
    // The length is bounded by the field, so a fee that fills it without a NUL is not read past
    // its end.
    const size_t n = strnlen(tourney->entry_fee, sizeof tourney->entry_fee);
    // Digits are taken as cents as they stand, up to the first other character: "1500" gives 1500.
    for (size_t i = 0; i < n && tourney->entry_fee[i] >= '0' && tourney->entry_fee[i] <= '9'; i++)
        cents = cents * 10 + (tourney->entry_fee[i] - '0');
    return cents;
}

int trn_desk_entry_listed(const TourneyRecord *tourney, const TourneyDeskEntry *entry, int own,
                          int pay_filter, int logged_filter, int logged_in)
{
    if (!entry)
        return 0;
    // The own name is decided before the filters, so neither of them can hide it.
    if (own)
        return 1;
    // A missing record or an empty fee counts as free, which switches the pay filter off.
    const bool free_event = !tourney || tourney->entry_fee[0] == '0' || !tourney->entry_fee[0];
    const char option = entry->payment[0];
    const bool pays = free_event || !pay_filter || option == 'A' || option == 'B';
    return pays && (!logged_filter || logged_in) ? 1 : 0;
}

const char *trn_desk_fee_note_key(const char *payment, long *cents)
{
    // Set before the switch, so a caller never reads an old amount for the options without one.
    if (cents)
        *cents = 0;
    switch (payment ? payment[0] : 0) {
    case 'A': return "AB401";
    case 'B': return "AB402";
    case 'C': return "AB403";
    case 'D': {
        // "D25" gives the amount 25 and sets *cents to 2500; "D" alone gives 0.
        long amount = 0;
        for (int i = 1; i <= TRN_PAYMENT_CHARS && payment[i] >= '0' && payment[i] <= '9'; i++)
            amount = amount * 10 + (payment[i] - '0');
        if (cents)
            *cents = amount * 100;
        return "AB406";
    }
    default: return "AB408";
    }
}

const char *trn_registration_refusal(int kind, const char *own, const char *partner)
{
    if (kind == 0)
        return nullptr;
    // Comes before the comparison with the own name, so a missing partner is never compared.
    if (!partner || !partner[0])
        return "AE068";
    if (own && equal_nocase(own, partner))
        return "AE069";
    return nullptr;
}

void trn_pair_line(const TourneyPairEntry *pair, char *out, int size)
{
    if (!out || size <= 0)
        return;
    out[0] = '\0';
    if (!pair)
        return;
    // The precisions limit how much of each name is read, so a name without a NUL in its field is
    // not overrun.
    if (pair->partner[0])
        snprintf(out, (size_t)size, "%.*s-%.*s", (int)sizeof pair->player - 1, pair->player,
                 (int)sizeof pair->partner - 1, pair->partner);
    else
        snprintf(out, (size_t)size, "%.*s", (int)sizeof pair->player - 1, pair->player);
}

int trn_pair_line_matches(const char *line, const TourneyPairEntry *pair, int individual)
{
    if (!line || !pair)
        return 0;
    char wanted[TRN_ENTRY_LINE_SIZE + 2];
    // trn_pair_line writes a player without partner with no '-', while the text compared with has
    // one: the line "ann" becomes "ann-" and matches "ann" with an empty partner.
    snprintf(wanted, sizeof wanted, "%s%s", line, individual ? "-" : "");
    char have[TRN_ENTRY_LINE_SIZE + 2];
    snprintf(have, sizeof have, "%.*s-%.*s", (int)sizeof pair->player - 1, pair->player,
             (int)sizeof pair->partner - 1, pair->partner);
    return equal_nocase(wanted, have) ? 1 : 0;
}

std::string trn_desk_payment_text(char letter, const char *amount)
{
    std::string text(1, letter);
    if (letter != 'D' || !amount)
        return text;
    // The limit counts characters looked at, not digits kept; "1,200" gives "D1200" after five of
    // them.
    for (int i = 0; i < TRN_PAYMENT_CHARS && amount[i]; i++)
        if (amount[i] >= '0' && amount[i] <= '9')
            text += amount[i];
    return text;
}
