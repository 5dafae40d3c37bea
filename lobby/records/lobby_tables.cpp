// The lobby's table list (lobby_tables.h): records, display order, counters
// and broadcast channel slots.
#include "lobby/records/lobby_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/lobby_state.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "core/util_list.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"

// Keeps the lobby's tables in three views at once: a linked list that owns the records, a sorted
// vector of the same pointers for display, and the per-player table pointers. lobby_add_table
// builds a record, gives it a channel or tournament slot where one applies, links it and counts
// it; lobby_remove_table undoes each of these before freeing it. The counters are adjusted step by
// step and not recomputed, so a table has to be counted out with the same room, type and flags it
// was counted in with. Window work such as repainting, timers, filters and sending goes through
// the optional callbacks in g_lobby_table_effects.
TableRecord *g_lobby_tables_first, *g_lobby_tables_last;
// Borrowed pointers in display order. A record has to leave this vector before it is deleted, and
// its sort keys must be current when it is inserted.
std::vector<TableRecord *> g_lobby_table_order;
int g_lobby_table_count, g_lobby_bidding_table_count, g_lobby_chat_room_count;
int g_lobby_sort_by_free_seats;
int g_lobby_room_tables[LOBBY_ROOM_CODES], g_lobby_room_people[LOBBY_ROOM_CODES];
int g_lobby_rooms_tables_total, g_lobby_rooms_people_total;
int g_lobby_service_club_tables, g_lobby_service_club_people;
int g_lobby_other_club_tables, g_lobby_other_club_people;
int g_lobby_noroom_tables, g_lobby_noroom_people;
int g_lobby_bidding_tables, g_lobby_bidding_people;
int g_lobby_money_tables;
int g_lobby_tourney_tables, g_lobby_team_match_tables;
int g_lobby_broadcast_room_people;
int g_lobby_shown_table_count;
int g_lobby_current_room = -1;
// Channels are numbered from 1, so the channel arrays have one extra element and index 0 stays
// unused.
TableRecord *g_lobby_channel_tables[LOBBY_CHANNELS + 1];
char g_lobby_channel_titles[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TITLE_SIZE];
char g_lobby_channel_subtitles[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TEXT_SIZE];
char g_lobby_channel_form[LOBBY_CHANNELS + 1];
char g_lobby_channel_team1[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TEXT_SIZE];
char g_lobby_channel_team2[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TEXT_SIZE];
char g_lobby_channel_state[LOBBY_CHANNELS + 1];
int g_lobby_channel_shown[LOBBY_CHANNELS + 1];
// Number of channels whose g_lobby_channel_shown is 1; code that changes one has to change the
// other.
int g_lobby_broadcast_table_count;
// -1 fails valid_channel, which start_operating takes as "no partner broadcast chosen".
int g_lobby_partner_channel = -1;
char g_lobby_operator_room = 'O';
int g_lobby_lecture_live;
int g_lobby_hover_table_host = -1, g_lobby_hover_table_value = -1;
TableRecord *g_lobby_row_tables[LOBBY_ROW_SLOTS];
int g_lobby_row_hosts[LOBBY_ROW_SLOTS];
int g_lobby_list_top_row;
// Every callback may be null and is tested before its call, so the list also works with no window
// attached.
LobbyTableEffects g_lobby_table_effects;

// Both ranges include their ends: 89 to 99 and 220 to 235.
int lobby_is_money_room(int room)
{
    return (room >= 89 && room <= 99) || (room >= 220 && room <= 235);
}

// A null table or a seat outside 1 to 4 reads as an empty seat, so callers need no check of their
// own.
int lobby_table_seat(const TableRecord *table, int seat)
{
    return table && seat >= 1 && seat <= 4 ? table->seat[seat] : 0;
}

// The text lies inside the record and is valid only as long as the table exists. A null table or a
// bad seat gives "", the same as a seat with no reservation.
const char *lobby_table_reserved(const TableRecord *table, int seat)
{
    return table && seat >= 1 && seat <= 4 ? table->reserved[seat] : "";
}

namespace {

const LobbyTableEffects &fx()
{
    return g_lobby_table_effects;
}

void refresh()
{
    if (fx().refresh)
        fx().refresh();
}

void start_blink_timer(int ms)
{
    if (fx().start_blink_timer)
        fx().start_blink_timer(ms);
}

void stop_blink_timer()
{
    if (fx().stop_blink_timer)
        fx().stop_blink_timer();
}

void send(const char *message, int length)
{
    if (fx().send)
        fx().send(message, length);
}

// Without a filter callback every table passes, and user_passes_filter does the same for players.
int table_passes_filter(const TableRecord *table)
{
    return fx().table_passes_filter ? fx().table_passes_filter(table) : 1;
}

int user_passes_filter(int player)
{
    return fx().user_passes_filter ? fx().user_passes_filter(player) : 1;
}

// Without the callback the tab counts as not shown, so nothing is repainted on its account.
int tables_tab_shown()
{
    return fx().tables_tab_shown ? fx().tables_tab_shown() : 0;
}

bool valid_player(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT;
}

bool valid_channel(int channel)
{
    return channel >= 1 && channel <= LOBBY_CHANNELS;
}

bool own_player_is_staff()
{
    return valid_player(g_net_own_player) && g_srv_player_status[g_net_own_player] == 2;
}

// 1 when the user is at a table of the broadcast room.
bool at_broadcast_room_table()
{
    if (!valid_player(g_net_own_player))
        return false;
    const TableRecord *own = g_srv_player_table[g_net_own_player];
    return own && own->room == LOBBY_ROOM_BROADCAST;
}

// The display order: with the free-seat order on, fewer free seats first;
// then by host name (first 11 characters, any case).
bool sorts_before(const TableRecord *a, const TableRecord *b)
{
    // Free seats decide only when they differ; tables with equal numbers fall through to the host
    // name.
    if (g_lobby_sort_by_free_seats && a->free_seats != b->free_seats)
        return a->free_seats < b->free_seats;
    return srv_compare_names(srv_player_name(a->host), srv_player_name(b->host)) < 0;
}

// Puts the table before the first entry it sorts before, else last. The
// order is kept sorted (every change moves its table to its place), so the
// place is found by halving: thousands of tables cost a dozen comparisons.
void insert_in_order(TableRecord *table)
{
    auto &order = g_lobby_table_order;
    // upper_bound finds the place after all equal entries, so a table that ties with others goes
    // behind them. The search is valid only while the vector is sorted by the present rule.
    order.insert(std::upper_bound(order.begin(), order.end(), table, sorts_before), table);
}

// Counts a table (type below 98) and its people in or out of its room's
// counters; sign +1 or -1.
void count_in_room(TableRecord *table, int sign)
{
    const int room = table->room;
    // The sign covers both directions: with 3 people, +1 adds one table and 3 people, and -1 takes
    // the same away. The people number must therefore be the current one when a table is counted
    // out.
    const int people = sign * table->people;
    if (room >= 0 && room <= LOBBY_ROOM_LAST_PLAIN) {
        g_lobby_room_tables[room] += sign;
        g_lobby_room_people[room] += people;
        g_lobby_rooms_tables_total += sign;
        g_lobby_rooms_people_total += people;
    } else if (room >= LOBBY_ROOM_FIRST_CLUB && room <= LOBBY_ROOM_LAST_CLUB) {
        // Club rooms have their own totals, split by service_club, and don't enter the totals of
        // the plain rooms. The flag has to be set before the table is counted in and stay
        // unchanged until it is counted out.
        g_lobby_room_tables[room] += sign;
        g_lobby_room_people[room] += people;
        if (table->service_club) {
            g_lobby_service_club_tables += sign;
            g_lobby_service_club_people += people;
        } else {
            g_lobby_other_club_tables += sign;
            g_lobby_other_club_people += people;
        }
    } else if (room == LOBBY_ROOM_NONE) {
        g_lobby_noroom_tables += sign;
        g_lobby_noroom_people += people;
    }
}

// Puts a broadcast-room table into its channel; the operator's own table
// also starts the broadcast.
void take_channel(TableRecord *table, int channel)
{
    TableRecord *old = g_lobby_channel_tables[channel];
    // The displaced record keeps its channel number, but the slot no longer points to it.
    // lobby_remove_table compares the two, so removing the old table later leaves the new owner's
    // slot alone.
    if (old && old != table && g_lobby_channel_shown[channel] == 1)
        g_lobby_broadcast_table_count--; // a stale table loses its channel
    g_lobby_channel_tables[channel] = table;
    g_lobby_channel_titles[channel][0] = '\0';
    g_lobby_channel_state[channel] = 'B';
    table->channel = channel;
    g_lobby_broadcast_room_people++;
    // A broadcast whose host is invisible still holds its channel, but for a user who isn't staff
    // it is neither shown nor counted. lobby_show_broadcast_tables_to_staff turns such channels
    // on.
    if (valid_player(table->host) && g_srv_player_invisible[table->host] && !own_player_is_staff()) {
        g_lobby_channel_shown[channel] = 0;
    } else {
        g_lobby_channel_shown[channel] = 1;
        g_lobby_broadcast_table_count++;
        // The running timer is stopped first, then started again only in views 0 and 3; in other
        // views it stays stopped.
        stop_blink_timer();
        if (g_lobby_view == 0 || g_lobby_view == 3)
            start_blink_timer(LOBBY_BLINK_MS);
    }
}

// The user opened a broadcast table as its operator: pair it with the
// chosen broadcast, or announce the match header of the prepared upload.
void start_operating(int channel)
{
    // Room for the three leading bytes, the longest header and the closing NUL.
    char message[4 + LOBBY_MATCH_HEADER_SCAN + 1];
    const char channel_byte = (char)(channel + 1);
    // With a partner channel no match header is sent; the operator room chosen below does the
    // pairing. Without one the prepared upload must supply a header, and failing that nothing is
    // sent and the broadcast state stays as it was.
    if (!valid_channel(g_lobby_partner_channel)) {
        size_t size = 0;
        const char *text = fx().upload_text ? fx().upload_text(&size) : nullptr;
        char header[LOBBY_MATCH_HEADER_SCAN + 1];
        if (!lobby_match_header(text, size, header, sizeof header)) {
            if (fx().warn)
                fx().warn(LOBBY_KEY_BAD_UPLOAD);
            return;
        }
        // The channel byte is the channel plus 1, so channel 1 travels as 2. The length passed on
        // is n + 1 because the closing NUL is part of the message.
        int n = snprintf(message, sizeof message, "%c%c%c%s", 15, 'd', channel_byte, header);
        send(message, n + 1);
    }
    // Until real names arrive, every room of this channel shows the compass words: seat 1 South, 2
    // West, 3 North, 4 East.
    g_srv_broadcast_segment = channel;
    static const char *const words[5] = {"", "South", "West", "North", "East"};
    for (int room = 0; room < SRV_BROADCAST_ROOMS; room++)
        for (int seat = 1; seat <= 4; seat++)
            snprintf(g_srv_broadcast_seat_names[channel][room][seat], SRV_BROADCAST_NAME_SIZE,
                     "%s", words[seat]);
    // The new broadcast takes the room its partner doesn't have: a partner in state 'C' gives 'O',
    // any other state gives 'C'. Without a partner the previous value is kept.
    if (valid_channel(g_lobby_partner_channel))
        g_lobby_operator_room = g_lobby_channel_state[g_lobby_partner_channel] == 'C' ? 'O' : 'C';
    const char channel_message[] = {15, 'e', channel_byte, g_lobby_operator_room, 0};
    send(channel_message, (int)sizeof channel_message);
}

} // namespace

// Copies the text between the three-character tag and the next '|' into out and returns 1, so
// "vg|ABC|" yields "ABC". Returns 0 with out empty when the text is null or too short, or no '|'
// comes before a NUL or the scan limit. A header longer than out is cut to fit and still returns
// 1.
int lobby_match_header(const char *text, size_t size, char *out, size_t out_size)
{
    if (out && out_size > 0)
        out[0] = '\0';
    if (!text || !out || out_size == 0)
        return 0;
    // The scan ends at the given size even without a NUL, so text need not be terminated.
    const size_t limit = std::min(size, (size_t)LOBBY_MATCH_HEADER_SCAN);
    const size_t start = 3; // after the three-character tag "vg|"
    for (size_t i = 0; i < start; i++)
        if (i >= limit || text[i] == '\0')
            return 0;
    for (size_t i = start; i < limit && text[i] != '\0'; i++) {
        if (text[i] == '|') {
            const size_t n = std::min(i - start, out_size - 1);
            memcpy(out, text + start, n);
            out[n] = '\0';
            return 1;
        }
    }
    return 0;
}

// Creates the table a host has opened and returns it, or null for an invalid host, a broadcast
// table without a valid channel, or failed memory. The list owns the result, so callers must not
// delete it themselves. The host is its first person and gets the table in g_srv_player_table.
TableRecord *lobby_add_table(int type, int host, int room, int channel, int tourney_id)
{
    if (!valid_player(host))
        return nullptr;
    // Brings a negative room back to its unsigned byte value, e.g. -36 becomes 220; -1 is left as
    // it is.
    if (room < -1)
        room += 256;
    // Money room numbers arrive one lower than they are stored: 88 becomes 89 and 219 becomes 220.
    // The top of each range stays put, since 100 and 236 are no money rooms.
    if (lobby_is_money_room(room + 1))
        room++;
    if (room == LOBBY_ROOM_BROADCAST && !valid_channel(channel))
        return nullptr; // no slot to put it in
    TableRecord *table = new (std::nothrow) TableRecord{};
    if (!table) {
        if (fx().alloc_failed)
            fx().alloc_failed();
        return nullptr;
    }
    // A host opens one table: a record left from an earlier one goes first.
    TableRecord *stale = g_srv_player_table[host];
    // Only a table this player hosts is removed; one where the player merely sits belongs to
    // another host and stays.
    if (stale && stale->host == host)
        lobby_remove_table(stale);

    // Taken after the stale table has gone, so that the comparison at the end sees only the change
    // made by the new table.
    const int tourney_tables_before = g_lobby_tourney_tables;
    // Host and channel are set before take_channel, which reads the host and replaces the -1 with
    // the real channel.
    table->host = host;
    table->channel = -1;
    table->people = 1;
    if (room == LOBBY_ROOM_BROADCAST) {
        take_channel(table, channel);
        if (host == g_net_own_player)
            start_operating(channel);
        if (g_lobby_view == 3 || (at_broadcast_room_table() && tables_tab_shown()))
            refresh();
    }

    table->type = type;
    table->room = room;
    table->tourney_id = tourney_id;
    TourneyRecord *tourney = tourney_id != 0 ? trn_find_tourney(tourney_id) : nullptr;
    if (tourney) {
        tourney->table_count++;
        // A known tournament overrides the room from the message, so the code below reads
        // table->room and not the parameter.
        table->room = LOBBY_ROOM_TOURNEY;
        // The table goes into the first empty team slot. When none is empty it is still counted in
        // table_count but has no slot.
        for (TableRecord *&slot : tourney->team_tables)
            if (!slot) {
                slot = table;
                break;
            }
    }
    table->kibitzing = 2;
    table->bidding_options[0] = 1;

    list_append(g_lobby_tables_first, g_lobby_tables_last, table);
    g_srv_player_table[host] = table;

    if (type == LOBBY_TYPE_BIDDING)
        g_lobby_bidding_table_count++;
    else if (type == LOBBY_TYPE_CHAT_ROOM)
        g_lobby_chat_room_count++;
    else
        g_lobby_table_count++;

    // The free seats are a sort key, so they must be counted before the table is inserted.
    lobby_count_free_seats(table);
    insert_in_order(table);

    if (type < LOBBY_TYPE_CHAT_ROOM) {
        const int r = table->room;
        if (r >= LOBBY_ROOM_FIRST_CLUB && r <= LOBBY_ROOM_LAST_CLUB)
            table->service_club =
                fx().is_service_club ? fx().is_service_club(r - LOBBY_ROOM_FIRST_CLUB) != 0 : 0;
        count_in_room(table, +1);
        // The callback decides whether the table counts for this money room. money_counted
        // remembers the answer, so that removal takes back only what was added.
        if (lobby_is_money_room(r) && fx().money_room_table && fx().money_room_table(r, +1)) {
            table->money_counted = 1;
            g_lobby_money_tables++;
        }
        if (r == LOBBY_ROOM_TOURNEY && tourney) {
            // Kind 2 tournaments count as team matches and the others as tournament tables. The
            // value 2 or 1 stored in the table tells removal which counter to lower.
            if (tourney->kind == 2) {
                table->tourney_counted = 2;
                g_lobby_team_match_tables++;
            } else {
                table->tourney_counted = 1;
                g_lobby_tourney_tables++;
                if (fx().page_item_counts)
                    fx().page_item_counts(tourney, "t+");
            }
        }
    } else if (type == LOBBY_TYPE_BIDDING) {
        g_lobby_bidding_tables++;
        g_lobby_bidding_people++;
    }

    // Outside a tournament, only a table of the room on view that passes the filter changes the
    // list. Inside one, the repaint depends on the tournament table counter having moved, which a
    // team match doesn't do.
    const bool at_table_view = g_lobby_view == 1 || g_lobby_view == -4;
    if (at_table_view && !g_srv_current_tourney && table->room == g_lobby_current_room &&
        type < LOBBY_TYPE_CHAT_ROOM && table_passes_filter(table)) {
        g_lobby_shown_table_count++;
        refresh();
    } else if (g_srv_current_tourney && (g_lobby_view == 11 || (g_lobby_view == -4 && tables_tab_shown())) &&
               g_lobby_tourney_tables != tourney_tables_before) {
        refresh();
    }
    return table;
}

// A seat is free when nobody sits in it and no name is reserved for it: with seats 1 and 2 taken
// and seat 3 reserved, the result is 1. Types above 97 have no seats to join and get
// LOBBY_NOT_JOINABLE.
void lobby_count_free_seats(TableRecord *table)
{
    if (!table)
        return;
    if (table->type > 97) {
        table->free_seats = LOBBY_NOT_JOINABLE;
        return;
    }
    int free = 0;
    for (int seat = 1; seat <= 4; seat++)
        if (table->seat[seat] == 0 && table->reserved[seat][0] == '\0')
            free++;
    table->free_seats = free;
}

// Moves one table to its new place after its seats or host changed. The table is taken out first,
// because the search by halving needs the remaining entries to be in order. A table that isn't in
// the order is left alone.
void lobby_resort_table(TableRecord *table)
{
    auto &order = g_lobby_table_order;
    if (order.size() < 2 || !table)
        return;
    auto at = std::find(order.begin(), order.end(), table);
    if (at == order.end())
        return;
    order.erase(at);
    lobby_count_free_seats(table);
    for (TableRecord *e : order)
        lobby_count_free_seats(e);
    insert_in_order(table);
}

// Sorts the whole order anew, as needed when g_lobby_sort_by_free_seats changes, since single
// insertions rely on all entries following the same rule. Tables that compare equal keep their
// relative order.
void lobby_sort_tables()
{
    for (TableRecord *e : g_lobby_table_order)
        lobby_count_free_seats(e);
    std::stable_sort(g_lobby_table_order.begin(), g_lobby_table_order.end(), sorts_before);
}

// Takes a table out of every place that points to it, reverses its counts and frees it; the
// caller's pointer is dead afterwards. A null table is ignored.
void lobby_remove_table(TableRecord *table)
{
    if (!table)
        return;
    const int tourney_tables_before = g_lobby_tourney_tables;
    // Host and room are copied because they are needed throughout the removal, and the record
    // itself is gone before the final repaint.
    const int host = table->host;
    const int room = table->room;
    // A broadcast table that a known tournament moved to its room still
    // holds its channel.
    const bool holds_channel =
        valid_channel(table->channel) && g_lobby_channel_tables[table->channel] == table;
    const bool in_broadcast_room = room == LOBBY_ROOM_BROADCAST || holds_channel;

    if (TourneyRecord *tourney = table->tourney_id != 0 ? trn_find_tourney(table->tourney_id) : nullptr) {
        tourney->table_count--;
        for (TableRecord *&slot : tourney->team_tables)
            if (slot == table)
                slot = nullptr;
    }

    if (holds_channel) {
        const int channel = table->channel;
        if (g_lobby_channel_shown[channel] == 1) {
            g_lobby_broadcast_table_count--;
            // The blinking also serves a live lecture, so it ends only when the last shown
            // broadcast goes and no lecture is on.
            if (g_lobby_broadcast_table_count == 0 && !g_lobby_lecture_live)
                stop_blink_timer();
        }
        // The slot is emptied before the repaint, so that the painter no longer finds this table
        // in it.
        g_lobby_channel_tables[channel] = nullptr;
        g_lobby_channel_shown[channel] = 0;
        if (g_lobby_view == 3 && fx().repaint_now)
            fx().repaint_now();
        g_lobby_broadcast_room_people -= table->people;
    }

    // The filter's answer for the host is taken while the host still has the table and compared
    // with the answer after it is cleared, which shows whether the host enters or leaves the shown
    // users.
    const int passed_before = user_passes_filter(host);
    if (table->prev)
        table->prev->next = table->next;
    else if (g_lobby_tables_first == table)
        g_lobby_tables_first = table->next;
    if (table->next)
        table->next->prev = table->prev;
    else if (g_lobby_tables_last == table)
        g_lobby_tables_last = table->prev;

    auto &order = g_lobby_table_order;
    order.erase(std::remove(order.begin(), order.end(), table), order.end());

    if (g_lobby_hover_table_host == host) {
        g_lobby_hover_table_host = -1;
        g_lobby_hover_table_value = -1;
    }
    // A row is cleared when it holds this table, or when it is filled and carries the same host.
    // This keeps the mouse code from following a pointer to a freed record.
    for (int row = 0; row < LOBBY_ROW_SLOTS; row++)
        if (g_lobby_row_tables[row] == table || (g_lobby_row_tables[row] && g_lobby_row_hosts[row] == host)) {
            g_lobby_row_tables[row] = nullptr;
            g_lobby_row_hosts[row] = 0;
        }
    // Nobody stays at a table that is gone: the host and anyone the server
    // did not take off first.
    const int low = std::max(1, std::min(g_srv_lowest_player, host));
    const int high = std::min(SRV_PLAYER_COUNT - 1, std::max(g_srv_max_player, host));
    for (int player = low; player <= high; player++)
        if (g_srv_player_table[player] == table)
            g_srv_player_table[player] = nullptr;

    if (!g_srv_initial_load && g_cfg_lobby_show_seekers &&
        user_passes_filter(host) != passed_before && fx().shown_users_changed)
        fx().shown_users_changed(passed_before ? -1 : +1);

    const int type = table->type;
    if (type == LOBBY_TYPE_BIDDING)
        g_lobby_bidding_table_count--;
    else if (type == LOBBY_TYPE_CHAT_ROOM)
        g_lobby_chat_room_count--;
    else
        g_lobby_table_count--;
    // Reverses the counting of lobby_add_table. The room, people, service_club and counted flags
    // are read from the record, so this has to come before the delete.
    if (type < LOBBY_TYPE_CHAT_ROOM) {
        count_in_room(table, -1);
        if (table->money_counted) {
            g_lobby_money_tables--;
            if (fx().money_room_table)
                fx().money_room_table(room, -1);
        }
        if (table->tourney_counted == 2) {
            g_lobby_team_match_tables--;
        } else if (table->tourney_counted == 1) {
            g_lobby_tourney_tables--;
            TourneyRecord *tourney = trn_find_tourney(table->tourney_id);
            if (tourney && fx().page_item_counts)
                fx().page_item_counts(tourney, "t-");
        }
        if ((g_lobby_view == 1 || g_lobby_view == -4) && room == g_lobby_current_room &&
            table_passes_filter(table) && g_lobby_shown_table_count > 0)
            g_lobby_shown_table_count--;
    } else if (type == LOBBY_TYPE_BIDDING) {
        g_lobby_bidding_tables--;
        g_lobby_bidding_people -= table->people;
    }
    // The record is freed only after its last reader, the filter callback above, and before the
    // repaint, which then works on the finished list.
    delete table;

    const bool tab = tables_tab_shown() != 0;
    if ((in_broadcast_room && g_lobby_view == 3) || (at_broadcast_room_table() && tab)) {
        refresh();
        // The list returns to its top when everything fits without a scroll bar, or when no
        // callback can tell.
        if (!fx().list_has_scrollbar || !fx().list_has_scrollbar())
            g_lobby_list_top_row = 0;
    } else if (g_lobby_view == 1 || g_lobby_view == 6 || g_lobby_view == 7 ||
               (g_lobby_view == 11 && g_lobby_tourney_tables != tourney_tables_before) ||
               (g_lobby_view == -4 && tab && !in_broadcast_room)) {
        refresh();
        if (!fx().list_has_scrollbar || !fx().list_has_scrollbar())
            g_lobby_list_top_row = 0;
    }
}

// Drops all tables at once without going through lobby_remove_table, so the pointers and counters
// that single removals adjust are cleared here in bulk. Tournament records survive and only lose
// their links to tables.
void lobby_free_table_list()
{
    // Read before the counters are zeroed; afterwards nothing would tell that a broadcast had been
    // blinking.
    const bool blinking = g_lobby_broadcast_table_count > 0;
    TableRecord *table = g_lobby_tables_first;
    while (table) {
        // The link is saved first, since it can't be read from a deleted record.
        TableRecord *next = table->next;
        delete table;
        table = next;
    }
    g_lobby_tables_first = g_lobby_tables_last = nullptr;
    g_lobby_table_order.clear();
    for (TableRecord *&entry : g_srv_player_table)
        entry = nullptr;
    for (TourneyRecord *t = g_trn_first; t; t = t->next) {
        t->table_count = 0;
        t->team_tables[0] = t->team_tables[1] = nullptr;
    }
    int *const counters[] = {
        &g_lobby_table_count, &g_lobby_bidding_table_count, &g_lobby_chat_room_count,
        &g_lobby_rooms_tables_total, &g_lobby_rooms_people_total,
        &g_lobby_service_club_tables, &g_lobby_service_club_people,
        &g_lobby_other_club_tables, &g_lobby_other_club_people,
        &g_lobby_noroom_tables, &g_lobby_noroom_people,
        &g_lobby_bidding_tables, &g_lobby_bidding_people, &g_lobby_money_tables,
        &g_lobby_tourney_tables, &g_lobby_team_match_tables, &g_lobby_broadcast_room_people,
        &g_lobby_shown_table_count, &g_lobby_broadcast_table_count,
    };
    for (int *counter : counters)
        *counter = 0;
    memset(g_lobby_room_tables, 0, sizeof g_lobby_room_tables);
    memset(g_lobby_room_people, 0, sizeof g_lobby_room_people);
    memset(g_lobby_channel_tables, 0, sizeof g_lobby_channel_tables);
    memset(g_lobby_channel_titles, 0, sizeof g_lobby_channel_titles);
    memset(g_lobby_channel_state, 0, sizeof g_lobby_channel_state);
    memset(g_lobby_channel_shown, 0, sizeof g_lobby_channel_shown);
    memset(g_lobby_row_tables, 0, sizeof g_lobby_row_tables);
    memset(g_lobby_row_hosts, 0, sizeof g_lobby_row_hosts);
    g_lobby_hover_table_host = g_lobby_hover_table_value = -1;
    if (blinking && !g_lobby_lecture_live)
        stop_blink_timer();
}

int lobby_table_host(const TableRecord *table)
{
    return table ? table->host : 0;
}

// Makes every occupied channel visible, including those hidden because of an invisible host. The
// count is rebuilt from the slots, so calling this again gives the same result, and the timer
// restarts with the staff interval only if there is something to show.
void lobby_show_broadcast_tables_to_staff()
{
    int shown = 0;
    for (int channel = 1; channel <= LOBBY_CHANNELS; channel++)
        if (g_lobby_channel_tables[channel]) {
            g_lobby_channel_shown[channel] = 1;
            shown++;
        }
    g_lobby_broadcast_table_count = shown;
    stop_blink_timer();
    if (shown > 0)
        start_blink_timer(LOBBY_BLINK_MS_STAFF);
}

// Turns an existing table into a chat room without moving or freeing it: its counts under the old
// type are taken back and it is counted as a chat room. A null table or one that already is a chat
// room is left unchanged, so a repeated call can't count twice.
void lobby_make_chat_room(TableRecord *table)
{
    if (!table || table->type == LOBBY_TYPE_CHAT_ROOM)
        return;
    if (table->type == LOBBY_TYPE_BIDDING) {
        g_lobby_bidding_table_count--;
        g_lobby_bidding_tables--;
        g_lobby_bidding_people -= table->people;
    } else {
        g_lobby_table_count--;
        // The old type, room and flags must still be in place here, because they choose the
        // counters to lower.
        count_in_room(table, -1);
        if (table->money_counted)
            g_lobby_money_tables--;
        if (table->tourney_counted == 2)
            g_lobby_team_match_tables--;
        else if (table->tourney_counted == 1)
            g_lobby_tourney_tables--;
    }
    // The flags are cleared along with the counts they stood for, and from the new type on,
    // lobby_remove_table lowers only the chat room counter.
    table->money_counted = 0;
    table->tourney_counted = 0;
    table->type = LOBBY_TYPE_CHAT_ROOM;
    g_lobby_chat_room_count++;
}
