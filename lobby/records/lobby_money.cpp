// Money bridge, window-free (lobby_money.h): the room list and the money
// list with their parsers, the seat and visibility tests of money tables,
// the texts of a money table's list row, the request bytes, what a money
// message asks of the lobby, and the dummy's shown cards.
#include "lobby/records/lobby_money.h"

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "core/util_list.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/records/plr_robot_names.h"
#include "movie/deal_in_play.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Turns the server's money-bridge text into heap lists and decides what the lobby should show or
// send, without touching a window or sending anything itself. The parsers fill the room and money
// lists, and the table tests combine those rooms with the seats in the table records to give row
// texts and counts. The current and pending room pointers refer to nodes of the room list, so they
// are valid just as long as that list is. lobby_select_money_room has to run after the rooms are
// parsed or the lobby's room changes, because row texts stay unwritten while no money room is
// current. Requests are built in a caller's buffer through one bounded writer, and an incoming
// message becomes a plan that the caller carries out.
MoneyRoom *g_lobby_money_rooms_first, *g_lobby_money_rooms_last;
int g_lobby_money_room_count;
MoneyListEntry *g_lobby_money_list_first;
int g_lobby_money_list_count;
MoneyRoom *g_lobby_money_current_room;
MoneyRoom *g_lobby_money_pending_room;
int g_lobby_money_request_no;
int g_lobby_money_people;
char g_lobby_money_status_text[2][MONEY_STATUS_SIZE];
char g_lobby_money_table_text[MONEY_STATUS_SIZE];
char g_lobby_money_shown_cards[MONEY_SHOWN_CARDS_SIZE];
int g_lobby_money_shown_seat;
int g_lobby_money_saved_options[MONEY_SAVED_OPTIONS];

namespace {

bool is_yes(char c) { return c == 'Y' || c == 'y'; }

// The letter after the n-th '~' (n from 1) of a table's description; 0
// when the description has fewer.
char tilde_option(const TableRecord *t, int n)
{
    const char *d = t->description;
    // The length is bounded by the array, so a description that fills it without a NUL is not read
    // past its end.
    const char *end = d + strnlen(d, sizeof t->description);
    for (const char *c = d; c < end; c++) {
        // n is counted down at a '~' alone, as the && skips the decrement elsewhere. In "x~Y~S" n
        // = 1 gives 'Y' and n = 2 gives 'S'; a '~' that ends the text gives 0.
        if (*c == '~' && --n == 0)
            return c + 1 < end ? c[1] : 0;
    }
    return 0;
}

// The index is a player number, not necessarily a host's: lobby_money_player_visible passes the
// own player. 0 is refused along with numbers outside the table.
const TableRecord *money_table_of(int host)
{
    if (host < 1 || host >= SRV_PLAYER_COUNT)
        return nullptr;
    const TableRecord *t = g_srv_player_table[host];
    return t && lobby_is_money_room(t->room) ? t : nullptr;
}

bool seated_at(const TableRecord *t, int player)
{
    // An empty seat reads as 0, so without this test player 0 would be found at a table with a
    // free seat.
    if (player <= 0)
        return false;
    for (int seat = 1; seat <= 4; seat++) {
        if (lobby_table_seat(t, seat) == player)
            return true;
    }
    return false;
}

// Copies at most keep characters of [from, to) into out[size].
void copy_span(char *out, size_t size, const char *from, const char *to, size_t keep)
{
    size_t n = (size_t)(to - from);
    if (n > keep)
        n = keep;
    // size must be at least 1, as one byte is kept for the NUL; to must not lie before from, or
    // the unsigned length would wrap.
    if (n >= size)
        n = size - 1;
    memcpy(out, from, n);
    out[n] = 0;
}

// Bounded writer of request bytes.
struct Bytes {
    char *out;
    size_t size, length = 0;
    bool full = false;
    Bytes(char *o, size_t s) : out(o), size(s) {}
    void put(char c)
    {
        // The last byte is held back for the NUL, so a buffer of 4 takes 3 bytes. The first byte
        // that does not fit sets full, and finish then reports 0 instead of a shortened request.
        if (length + 1 >= size)
            full = true;
        else
            out[length++] = c;
    }
    void text(const char *s)
    {
        // A null text adds nothing, which leaves an empty field after its separator.
        while (s && *s)
            put(*s++);
    }
    void number(long n)
    {
        char digits[24];
        snprintf(digits, sizeof digits, "%ld", n);
        text(digits);
    }
    int finish()
    {
        if (!out || size == 0)
            return 0;
        out[length] = 0;
        return full ? 0 : (int)length + 1;
    }
};

// The writer is returned so that the first field can be chained on; it follows the sub-code
// directly, with no byte 1 between them.
Bytes &header(Bytes &b, int sub)
{
    b.put(15);
    b.put('z');
    b.put(15);
    b.put((char)sub);
    return b;
}

// The text after the first byte 1 at or after from; null when none.
const char *after_byte1(const char *from)
{
    const char *c = strchr(from, 1);
    return c ? c + 1 : nullptr;
}

// Sub-codes 6 and 10: letter, one byte, number, byte 1, text.
const char *status_text(const char *p)
{
    // Both bytes must be present before the search may start at p + 3; in a shorter message that
    // address could lie beyond the NUL.
    if (!p[1] || !p[2])
        return nullptr;
    return after_byte1(p + 3);
}

} // namespace

// ---- look-ups and predicates ------------------------------------------

MoneyRoom *lobby_find_money_room(int code)
{
    for (MoneyRoom *r = g_lobby_money_rooms_first; r; r = r->next) {
        if (r->code == code)
            return r;
    }
    return nullptr;
}

void lobby_select_money_room()
{
    // The pointer is a snapshot: neither parsing rooms nor changing g_lobby_current_room updates
    // it.
    g_lobby_money_current_room = lobby_find_money_room(g_lobby_current_room);
}

int lobby_current_room_is_money()
{
    return lobby_is_money_room(g_lobby_current_room);
}

int lobby_money_seat_player(int host, int which, int want_seat)
{
    const TableRecord *table = money_table_of(host);
    if (!table || which < 0)
        return 0;
    int found = 0;
    for (int seat = 1; seat <= 4; seat++) {
        const int player = lobby_table_seat(table, seat);
        if (player <= 0 || plr_is_robot(player))
            continue;
        // found counts the human players passed so far. With seat 1 empty, a robot in 2, player 57
        // in 3 and player 81 in 4, which = 0 gives 57 (or seat 3) and which = 1 gives 81 (or seat
        // 4).
        if (found++ == which)
            return want_seat ? seat : player;
    }
    return 0;
}

int lobby_money_player_visible(int user)
{
    const TableRecord *t = money_table_of(g_net_own_player);
    // Having a table record is not taken as having a seat, so the own player is looked for in the
    // seats as well.
    if (!t || !seated_at(t, g_net_own_player) || !seated_at(t, user))
        return 1;
    return is_yes(tilde_option(t, 1)) ? 1 : 0;
}

int lobby_money_cell(int column, int host, char *out, size_t out_size, int *is_key)
{
    if (is_key)
        *is_key = 0;
    if (!out || out_size == 0)
        return 0;
    const TableRecord *t = money_table_of(host);
    if (!t || !g_lobby_money_current_room)
        return 0;
    out[0] = 0;
    // Access adds a column for the second player and moves the later ones right by one. Without it
    // the columns are first player, value, options 2 and 3, option 1 (0 to 4); with it the value
    // is column 2 and option 1 is column 5.
    const int access = g_lobby_money_access ? 1 : 0;
    const int first = lobby_money_seat_player(host, 0, 0);
    const int second = lobby_money_seat_player(host, 1, 0);

    // The reservations: set, not '~'-names, on empty seats.
    const char *first_reserved = nullptr, *second_reserved = nullptr;
    for (int seat = 1; seat <= 4 && !second_reserved; seat++) {
        const char *name = lobby_table_reserved(t, seat);
        if (!name[0] || name[0] == '~' || lobby_table_seat(t, seat) != 0)
            continue;
        // With a human seated, the first column is taken, so a reservation can fill just the
        // second, and one in that player's own name is passed over. With nobody seated, the first
        // two reservations found fill the two columns in seat order.
        if (first) {
            if (srv_compare_names(name, srv_player_name(first)) != 0)
                second_reserved = name;
        } else if (!first_reserved) {
            first_reserved = name;
        } else {
            second_reserved = name;
        }
    }

    const char *key = nullptr;
    if (column == 0) {
        if (first) {
            util_copy_text(out, out_size, srv_player_name(first));
        } else if (first_reserved) {
            util_copy_text(out, out_size, first_reserved);
            return 1;
        }
        return 0;
    }
    if (column == 1 && access) {
        if (second) {
            util_copy_text(out, out_size, srv_player_name(second));
        } else if (second_reserved) {
            util_copy_text(out, out_size, second_reserved);
            return 1;
        }
        return 0;
    }
    if (column == access + 1) {
        util_copy_text(out, out_size, g_lobby_money_current_room->value);
        return 0;
    }
    if (column == access + 4) {
        key = is_yes(tilde_option(t, 1)) ? "AP014" : "AC209";
    } else if (column == access + 2 || column == access + 3) {
        // The column less the shift is the number of the '~' option: column 4 with access reads
        // option 3. A missing option reads as 0 and so gets "AP007".
        const char speed = tilde_option(t, column - access);
        key = speed == 'S' ? "AP005" : speed == 'N' ? "AP006" : "AP007";
    }
    if (key) {
        util_copy_text(out, out_size, key);
        if (is_key)
            *is_key = 1;
    }
    return 0;
}

int lobby_money_cell_text(int column, int host, char *out, size_t out_size)
{
    int is_key = 0;
    const int reserved = lobby_money_cell(column, host, out, out_size, &is_key);
    if (is_key) {
        // The key is copied out first because out is both where it stands and where lang_text
        // writes. If the look-up fails, the key itself is put back as the text.
        char key[8];
        util_copy_text(key, sizeof key, out);
        if (lang_text(key, out, (int)out_size) < 0)
            util_copy_text(out, out_size, key);
    }
    return reserved;
}

void lobby_count_money_tables()
{
    if (g_srv_initial_load)
        return;
    // Rooms without a table are not reached by the loop below, so they have to be zeroed here.
    for (MoneyRoom *r = g_lobby_money_rooms_first; r; r = r->next)
        r->joinable_count = 0;
    for (const TableRecord *t = g_lobby_tables_first; t; t = t->next) {
        if (!lobby_is_money_room(t->room))
            continue;
        // The seats are found through the host's entry in g_srv_player_table, not through t; a
        // host without an entry there gives 0 and the table is not counted.
        const int first = lobby_money_seat_player(t->host, 0, 0);
        const int second = lobby_money_seat_player(t->host, 1, 0);
        if (!first || second)
            continue;
        // A non-empty reservation counts here even if it starts with '~' or its seat is taken,
        // unlike in lobby_money_cell.
        bool all_reserved = true;
        for (int seat = 1; seat <= 4; seat++)
            all_reserved = all_reserved && lobby_table_reserved(t, seat)[0];
        if (all_reserved)
            continue; // fully reserved: nobody else can join
        if (MoneyRoom *room = lobby_find_money_room(t->room))
            room->joinable_count++;
    }
}

int lobby_money_room_table(int room, int delta)
{
    MoneyRoom *r = lobby_find_money_room(room);
    if (!r)
        return 0;
    r->table_count += delta;
    return 1;
}

void lobby_money_room_people(int room, int delta)
{
    if (MoneyRoom *r = lobby_find_money_room(room))
        r->people_count += delta;
    // The total moves even when the room is not in the list, so it can differ from the sum over
    // the rooms.
    g_lobby_money_people += delta;
}

// ---- parsers -----------------------------------------------------------

void lobby_parse_money_rooms(const char *text)
{
    if (!text)
        return;
    const char *c = text;
    while (*c) {
        // A whole record is four fields, each closed by a byte 1, and then a byte 2 or the end of
        // the text. A fourth field closed by byte 2 directly stops the loop at n = 3, and the
        // record is skipped.
        const char *field[4], *field_end[4];
        int n = 0;
        for (; n < 4 && *c; n++) {
            field[n] = c;
            while (*c && *c != 1 && *c != 2)
                c++;
            field_end[n] = c;
            if (*c != 1)
                break; // a record cut short by byte 2 or the end
            c++;
        }
        if (n < 4 || (*c != 0 && *c != 2)) {
            // Not a whole record: resume after its byte 2.
            while (*c && *c != 2)
                c++;
            if (*c)
                c++;
            continue;
        }
        // The byte 2 is passed before the allocation, so when memory fails the loop goes on with
        // the next record.
        if (*c == 2)
            c++;
        MoneyRoom *r = (MoneyRoom *)calloc(1, sizeof(MoneyRoom));
        if (!r)
            continue;
        char code[MONEY_NAME_SIZE];
        copy_span(code, sizeof code, field[0], field_end[0], MONEY_NAME_SIZE - 1);
        r->code = (int)strtol(code, nullptr, 10);
        copy_span(r->name, sizeof r->name, field[1], field_end[1], MONEY_NAME_SIZE - 1);
        copy_span(r->text, sizeof r->text, field[2], field_end[2], MONEY_NAME_SIZE - 1);
        char kind_value[MONEY_NAME_SIZE];
        copy_span(kind_value, sizeof kind_value, field[3], field_end[3], MONEY_NAME_SIZE - 1);
        r->kind = kind_value[0];
        // A field "m=0.50" gives kind 'm' and value "0.50". Without a '=' the whole field is the
        // value, its first character included.
        const char *equals = strchr(kind_value, '=');
        util_copy_text(r->value, sizeof r->value, equals ? equals + 1 : kind_value);
        list_append(g_lobby_money_rooms_first, g_lobby_money_rooms_last, r);
        g_lobby_money_room_count++;
    }
}

void lobby_free_money_rooms()
{
    MoneyRoom *r = g_lobby_money_rooms_first;
    while (r) {
        MoneyRoom *next = r->next;
        free(r);
        r = next;
    }
    g_lobby_money_rooms_first = g_lobby_money_rooms_last = nullptr;
    g_lobby_money_room_count = 0;
    // Both point into the nodes just freed and would dangle otherwise.
    g_lobby_money_current_room = g_lobby_money_pending_room = nullptr;
}

void lobby_free_money_list()
{
    MoneyListEntry *e = g_lobby_money_list_first;
    while (e) {
        MoneyListEntry *next = e->next;
        free(e);
        e = next;
    }
    g_lobby_money_list_first = nullptr;
    g_lobby_money_list_count = 0;
}

void lobby_parse_money_list(const char *text)
{
    // The old list goes before the null test, so a null text empties the list.
    lobby_free_money_list();
    if (!text)
        return;
    MoneyListEntry **tail = &g_lobby_money_list_first;
    const char *c = text;
    while (*c) {
        MoneyListEntry *e = (MoneyListEntry *)calloc(1, sizeof(MoneyListEntry));
        // Tab and newline end a field alike, so an entry is four fields and not a line. The fields
        // are consumed even when the allocation failed, which keeps later entries aligned and the
        // loop moving; fields missing at the end stay empty.
        for (int f = 0; f < 4 && *c; f++) {
            const char *start = c;
            while (*c && *c != '\t' && *c != '\n')
                c++;
            if (e)
                copy_span(e->text[f], sizeof e->text[f], start, c, MONEY_LIST_FIELD_KEEP);
            if (*c)
                c++;
        }
        if (!e)
            continue;
        *tail = e;
        // tail holds the address of the link to fill next, which keeps the entries in the order of
        // the text.
        tail = &e->next;
        g_lobby_money_list_count++;
    }
}

int lobby_money_shown_cards_text(const char *text, char *out, size_t out_size)
{
    if (!out || out_size == 0)
        return 0;
    out[0] = 0;
    const char *c = text;
    // Each pass moves just behind the next byte 1. Text after the third is taken to its end,
    // further bytes 1 included.
    for (int i = 0; i < 3 && c; i++)
        c = after_byte1(c);
    if (!c)
        return 0;
    util_copy_text(out, out_size, c);
    return 1;
}

int lobby_money_apply_cards_text(const char *cards, int seat, int owners[5][15])
{
    // The leading space makes the position the table index: S, H, D, C are 1 to 4, and '2' to 'A'
    // are 2 to 14.
    static const char suits[] = " SHDC";
    static const char ranks[] = " 123456789TJQKA";
    if (!cards || seat < 1 || seat > 4)
        return 0;
    int suit = 0, given = 0;
    for (const char *c = cards; *c; c++) {
        const char up = (char)(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
        const char *s = up != ' ' ? strchr(suits, up) : nullptr;
        if (s) {
            // The suit holds until the next suit letter. "SAK H2" for seat 3 sets [1][14], [1][13]
            // and [2][2] to 3 and returns 3 if none had an owner.
            suit = (int)(s - suits);
            continue;
        }
        const char *r = up != ' ' ? strchr(ranks, up) : nullptr;
        const int rank = r ? (int)(r - ranks) : 0;
        // Drops spaces, unknown characters, the rank '1' and ranks that come before a first suit
        // letter.
        if (suit < 1 || rank < 2 || rank > 14)
            continue;
        // A card with an owner keeps it, so applying the same text again gives nothing and returns
        // 0.
        if (owners[suit][rank] == 0) {
            owners[suit][rank] = seat;
            given++;
        }
    }
    return given;
}

// ---- requests ----------------------------------------------------------

char lobby_money_speed_letter(int speed)
{
    // A value other than 0 and 1 gives 'f', negative ones included.
    return speed == 0 ? 's' : speed == 1 ? 'n' : 'f';
}

int lobby_money_join_bytes(char *out, size_t size, int number, int room)
{
    Bytes b(out, size);
    // Request number 7 for room 205 makes four header bytes, "7", a byte 1 and "205", so 10 is
    // returned with the NUL.
    header(b, 1).number(number);
    b.put(1);
    b.number(room);
    return b.finish();
}

int lobby_money_start_bytes(char *out, size_t size, int number, int room, int allow_chat,
                            int clock_speed, int robot_speed, const char *value)
{
    Bytes b(out, size);
    header(b, 2).number(number);
    b.put(1);
    b.number(room);
    b.put(1);
    b.text("tp");
    b.put(1);
    b.put(allow_chat ? 'y' : 'n');
    b.put(1);
    b.put(lobby_money_speed_letter(clock_speed));
    b.put(1);
    b.put(lobby_money_speed_letter(robot_speed));
    b.put(1);
    b.text(value);
    return b.finish();
}

int lobby_money_seat_bytes(char *out, size_t size, int number, int room, const char *host_name,
                           int host)
{
    Bytes b(out, size);
    header(b, 3).number(number);
    b.put(1);
    b.number(room);
    b.put(1);
    b.text(host_name);
    b.put(1);
    // The number sent is one below the player number used here: host 1 goes out as "0".
    b.number(host - 1);
    return b.finish();
}

int lobby_money_open_bytes(char *out, size_t size, int number)
{
    Bytes b(out, size);
    header(b, 5).number(number);
    return b.finish();
}

int lobby_money_room_code_bytes(char *out, size_t size, int room)
{
    Bytes b(out, size);
    // This request carries the room code where the others carry the running request number.
    header(b, 7).number(room);
    return b.finish();
}

// ---- server messages ---------------------------------------------------

MoneyMessagePlan lobby_money_plan(const char *p, int wait_kind)
{
    // An untouched plan asks for nothing, and -1 in bridge_on and status_index means leave as is;
    // a null or empty message returns it so.
    MoneyMessagePlan plan;
    if (!p || !p[0])
        return plan;
    plan.sub = (unsigned char)p[0];
    const char *text = p + 1;
    switch (plan.sub) {
    case 1:
        plan.parse_rooms = 1;
        break;
    case 2:
        plan.bridge_on = is_yes(text[0]) ? 1 : 0;
        break;
    case 3: {
        // The answer ends a join or open wait whether it is yes or no; another kind of wait goes
        // on.
        plan.close_wait = wait_kind == MONEY_WAIT_JOIN || wait_kind == MONEY_WAIT_OPEN;
        const char *letter = after_byte1(text);
        if (letter && is_yes(*letter)) {
            if (wait_kind == MONEY_WAIT_OPEN)
                plan.enter_rooms = 1;
            else
                plan.enter_room = 1;
        }
        // Set together with enter_room on a yes, so the caller must enter the pending room before
        // it forgets it.
        plan.clear_pending = 1;
        break;
    }
    case 4:
    case 7: {
        const char *letter = after_byte1(text);
        const int kind = plan.sub == 4 ? MONEY_WAIT_START : MONEY_WAIT_SEAT;
        // Just a refusal that matches the running wait closes it; another answer leaves the wait
        // open.
        plan.close_wait = letter && (*letter == 'N' || *letter == 'n') && wait_kind == kind;
        break;
    }
    case 5:
        // A wait that is already running is not replaced.
        if (wait_kind == 0)
            plan.start_wait = 3;
        break;
    case 6:
    case 10:
        // With no text part the plan sets neither target and the old text stays; an empty text
        // after the byte 1 does count and blanks it.
        if (const char *s = status_text(p)) {
            copy_span(plan.text, sizeof plan.text, s, s + strlen(s), MONEY_STATUS_SIZE - 1);
            if (plan.sub == 6)
                plan.status_index = p[1] == 'P' || p[1] == 'p' ? 1 : 0;
            else
                plan.set_table_text = 1;
        }
        break;
    case 8:
        plan.notice = 1;
        // Not copied, unlike the status text, so the plan must be used while the message buffer
        // still holds this message.
        plan.notice_text = text;
        break;
    case 9:
        plan.grant_access = 1;
        break;
    default:
        break;
    }
    return plan;
}

size_t lobby_money_append_notice(char *chat, size_t chat_size, const char *label,
                                 const char *server_text)
{
    if (!chat || chat_size == 0)
        return 0;
    label = label ? label : "";
    server_text = server_text ? server_text : "";
    // The label and the server's text together keep at most
    // MONEY_NOTICE_LIMIT characters; the server's text gives way first.
    const int label_len = (int)strnlen(label, MONEY_NOTICE_LIMIT);
    // A label of 10 characters leaves 481 for the server's text; one of 491 or more leaves none.
    const int text_len = (int)strnlen(server_text, (size_t)(MONEY_NOTICE_LIMIT - label_len));
    // The fixed characters around the two texts come to 16, so the longest line needs 491 + 16 + 1
    // = 508 of these 523 bytes. Longer markup in the format must still fit the spare 32.
    char line[MONEY_NOTICE_LIMIT + 32];
    const int n = snprintf(line, sizeof line, "`^%c^*%c%.*s:^*N`^%c %.*s %c", 7, 'B', label_len,
                           label, 15, text_len, server_text, 13);
    if (n <= 0 || (size_t)n >= sizeof line)
        return 0;
    // The bound keeps the scan inside the buffer even if the chat text has no NUL.
    const size_t used = strnlen(chat, chat_size - 1);
    // A line that does not fit whole is left out: a cut line would lose
    // the control byte that ends it.
    if (used + (size_t)n >= chat_size)
        return 0;
    memcpy(chat + used, line, (size_t)n);
    chat[used + (size_t)n] = 0;
    return (size_t)n;
}
