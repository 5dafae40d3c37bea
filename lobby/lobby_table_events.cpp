// The lobby's model under the table messages; see lobby_table_events.h.
// A table is keyed by its host: g_srv_player_table[host] is its record, and
// every user at it (host, players, kibitzers) points at the same record.
// A message that contradicts the model (a second join of a user already at
// a table, a leave from a table the user is not at, a host handing over to
// someone not at his table) is logged as an error and changes nothing, so
// that no pointer outlives its table and every count stays one per user.
#include "lobby/lobby_table_events.h"

#include <cstdarg>
#include <cstdio>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "tourney/records/trn_records.h"

int g_lobby_host_left_notice;
int g_lobby_team_match_people, g_lobby_pairs_people;

namespace {

const LobbyTableEventHooks *s_hooks;

TableRecord *table_of(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT ? g_srv_player_table[player] : nullptr;
}

void set_table_of(int player, TableRecord *table)
{
    if (player > 0 && player < SRV_PLAYER_COUNT)
        g_srv_player_table[player] = table;
}

bool is_user(int player)
{
    return player > 0 && player == g_net_own_player;
}

TableRecord *user_table()
{
    return table_of(g_net_own_player);
}

void log_line(const char *format, ...) __attribute__((format(printf, 1, 2)));

void log_line(const char *format, ...)
{
    if (!s_hooks->log_line)
        return;
    char line[200];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    s_hooks->log_line(line);
}

bool nameless(int player)
{
    return srv_player_name(player)[0] == 0;
}

bool table_filter(const TableRecord *table)
{
    return !g_lobby_table_effects.table_passes_filter ||
           g_lobby_table_effects.table_passes_filter(table);
}

// Takes a shown table out of the shown count before a change; returns the
// already-counted mark.
int take_out(const TableRecord *table)
{
    if (!lobby_table_is_shown(table))
        return 0;
    g_lobby_shown_table_count--;
    return 1;
}

// Counts the table again after the change; a table newly shown moves to its
// place when the free-seat order is on.
void count_again(TableRecord *table, int counted)
{
    if (!lobby_table_is_shown(table))
        return;
    g_lobby_shown_table_count++;
    if (!counted && g_lobby_sort_by_free_seats == 1)
        lobby_resort_table(table);
}

// A user other than the host goes off the table: his pointer, the table's
// people and the counters.
void take_off(TableRecord *table, int user)
{
    set_table_of(user, nullptr);
    table->people--;
    lobby_count_table_user(table, -1);
    for (int seat = 1; seat <= 4; seat++) {
        if (table->seat[seat] == user) {
            table->seat[seat] = 0;
            lobby_count_free_seats(table);
        }
    }
}

// Every user at the table but its host loses it (the table is about to go).
void empty_table(TableRecord *table)
{
    for (int player = 1; player < SRV_PLAYER_COUNT; player++)
        if (g_srv_player_table[player] == table && player != table->host)
            take_off(table, player);
}

void on_create(const SrvTableMessage &m)
{
    log_line("Table create host=%s (%i) type=%i", srv_player_name(m.host), m.host, m.type);
    if (s_hooks->drop_permission_request)
        s_hooks->drop_permission_request(m.host);
    if (TableRecord *other = table_of(m.host)) {
        // A second table keyed by the same host would leave the first one
        // unreachable; a guest elsewhere is first taken off that table.
        if (other->host == m.host) {
            log_line("ERROR! Table create for the host of a table host=%s (%i)",
                     srv_player_name(m.host), m.host);
            return;
        }
        take_off(other, m.host);
        if (g_lobby_sort_by_free_seats == 1)
            lobby_resort_table(other); // his seat there may have come free
    }
    TableRecord *table = lobby_add_table(m.type, m.host, m.room, m.channel, m.tourney_id);
    if (table && is_user(m.host) && s_hooks->own_table_created)
        s_hooks->own_table_created(table);
}

void on_close(const SrvTableMessage &m)
{
    TableRecord *table = table_of(m.host);
    if (table && table->host != m.host)
        table = nullptr; // the host sits at someone else's table: not his to close
    log_line("%sTable close host=%s (%i)", !table || nameless(m.host) ? "ERROR! " : "",
             srv_player_name(m.host), m.host);
    if (!table)
        return;
    empty_table(table);
    lobby_remove_table(table);
    if (s_hooks->table_gone)
        s_hooks->table_gone(m.host);
    if (is_user(m.host) && s_hooks->own_left)
        s_hooks->own_left(1);
}

int on_join(const SrvTableMessage &m)
{
    TableRecord *table = table_of(m.host);
    if (table && table->host != m.host)
        table = nullptr;
    TableRecord *before = table_of(m.user);
    const bool conflict = table && before && before != table;
    log_line("%sTable join host=%s (%i) who=%s (%i)",
             !table || conflict || nameless(m.host) || nameless(m.user) ? "ERROR! " : "",
             srv_player_name(m.host), m.host, srv_player_name(m.user), m.user);
    if (!table || conflict)
        return 0;
    if (s_hooks->drop_permission_request)
        s_hooks->drop_permission_request(m.user);
    const int counted = take_out(table);
    // The host's own join after his create (and a join repeated) is
    // already counted.
    if (before != table) {
        set_table_of(m.user, table);
        table->people++;
        if (s_hooks->people_changed)
            s_hooks->people_changed(table);
        lobby_count_table_user(table, +1);
    }
    int taken_over = 0;
    if (is_user(m.user)) {
        if (s_hooks->own_join)
            taken_over = s_hooks->own_join(table);
    } else if (user_table() == table && s_hooks->joined_own_table) {
        s_hooks->joined_own_table(table, m.user);
    }
    if (!taken_over)
        count_again(table, counted);
    return taken_over; // a set-up that took the list over wants it re-sorted
}

// Case A: the host of a teaching table leaves and it ends for everybody.
void end_teaching_table(TableRecord *table, int host)
{
    if (user_table() == table && s_hooks->teaching_table_ended)
        s_hooks->teaching_table_ended(table);
    empty_table(table);
    lobby_remove_table(table);
    if (s_hooks->table_gone)
        s_hooks->table_gone(host);
    if (is_user(host) && s_hooks->own_teaching_table_closed)
        s_hooks->own_teaching_table_closed();
}

// Case B1: a user leaves a table he is at. Returns 1 when the order must be
// re-sorted.
int leave_table(TableRecord *table, int user, int new_host)
{
    int resort = 0;
    const int host = table->host;
    const bool was_host = user == host;
    if (was_host) {
        const bool heir = table_of(new_host) == table && new_host != host;
        log_line("%sTable host change old=%s (%i) new=%s (%i)",
                 !heir || nameless(host) || nameless(new_host) ? "ERROR! " : "",
                 srv_player_name(host), host, srv_player_name(new_host), new_host);
        if (!heir)
            return 0; // nobody to key the table by: it stays as it was
    }
    lobby_count_table_user(table, -1);
    if (was_host) {
        table->host = new_host;
        if (g_net_join_host == host)
            g_net_join_host = new_host;
        if (g_lobby_hover_table_host == host)
            g_lobby_hover_table_host = g_lobby_hover_table_value = -1;
        // The host's own entry goes below with the leaver's.
        if (!is_user(user) && user_table() == table && g_net_table_kind != 4 &&
            s_hooks->own_table_host_changed)
            s_hooks->own_table_host_changed();
        if (table->type != 4)
            resort = 1;
    }
    const int passed = s_hooks->user_passes_filter ? s_hooks->user_passes_filter(user) : 1;
    const int counted = take_out(table);
    table->people--;
    set_table_of(user, nullptr);
    if (s_hooks->user_filter_changed)
        s_hooks->user_filter_changed(user, passed);
    if (is_user(user)) {
        if (s_hooks->own_left)
            s_hooks->own_left(0);
    } else if (user_table() == table && s_hooks->left_own_table) {
        s_hooks->left_own_table(table, user, was_host);
    }
    if (was_host && is_user(table->host) && s_hooks->became_host)
        s_hooks->became_host(table, host);
    const bool at_user_table = user_table() == table;
    for (int seat = 1; seat <= 4; seat++) {
        if (table->seat[seat] != user)
            continue;
        table->seat[seat] = 0;
        lobby_count_free_seats(table);
        if (g_lobby_sort_by_free_seats == 1)
            resort = 1;
        if (at_user_table && s_hooks->own_seat_left)
            s_hooks->own_seat_left(table, seat, user);
    }
    if (at_user_table && s_hooks->leaver_lines)
        s_hooks->leaver_lines(user);
    if (!is_user(user))
        count_again(table, counted);
    return resort;
}

int on_leave(const SrvTableMessage &m)
{
    const int user = m.user;
    TableRecord *table = table_of(m.host);
    if (table && table->host != m.host)
        table = nullptr;
    const int lecture = g_srv_player_in_lecture[user];
    log_line("%sTable leave host=%s (%i) who=%s (%i)",
             !table || nameless(m.host) || nameless(user) ? "ERROR! "
             : lecture || is_user(user)                    ? "Lecture "
                                                           : "",
             srv_player_name(m.host), m.host, srv_player_name(user), user);
    if (table && user == m.host && table->type == 4) {
        end_teaching_table(table, m.host);
        return 0;
    }
    int resort = 0;
    if (table || lecture) {
        if (!lecture && table_of(user) == table && table) {
            resort = leave_table(table, user, m.new_host);
        } else if (lecture && is_user(user)) {
            g_srv_player_in_lecture[user] = 0;
            if (s_hooks->own_lecture_left)
                s_hooks->own_lecture_left();
        } else if (lecture) {
            g_srv_player_in_lecture[user] = 0;
            if (s_hooks->lecture_member_left)
                s_hooks->lecture_member_left(user);
        } else if (table_of(user)) {
            log_line("ERROR! Table leave from another table who=%s (%i)", srv_player_name(user),
                     user);
        }
    }
    if (s_hooks->leaver_permission)
        s_hooks->leaver_permission(user);
    return resort;
}

} // namespace

int lobby_table_is_shown(const TableRecord *table)
{
    return table && (g_lobby_view == 1 || g_lobby_view == -4) &&
           table->room == g_lobby_current_room && table->type < 98 && table_filter(table);
}

void lobby_count_table_user(const TableRecord *table, int delta)
{
    if (!table)
        return;
    const int room = table->room;
    if (room == LOBBY_ROOM_BROADCAST)
        g_lobby_broadcast_room_people += delta;
    if (table->type == LOBBY_TYPE_BIDDING)
        g_lobby_bidding_people += delta;
    if (table->type >= LOBBY_TYPE_CHAT_ROOM)
        return; // the rooms count tables of play only, as the table list does
    if (room >= 0 && room <= LOBBY_ROOM_LAST_PLAIN) {
        g_lobby_room_people[room] += delta;
        g_lobby_rooms_people_total += delta;
    } else if (room >= LOBBY_ROOM_FIRST_CLUB && room <= LOBBY_ROOM_LAST_CLUB) {
        g_lobby_room_people[room] += delta;
        const bool service = g_lobby_table_effects.is_service_club &&
                             g_lobby_table_effects.is_service_club(room - LOBBY_ROOM_FIRST_CLUB);
        (service ? g_lobby_service_club_people : g_lobby_other_club_people) += delta;
    } else if (room == LOBBY_ROOM_NONE) {
        g_lobby_noroom_people += delta;
    } else if (room == LOBBY_ROOM_TOURNEY) {
        lobby_count_tourney_people(table, delta);
    } else if (lobby_is_money_room(room)) {
        lobby_money_room_people(room, delta);
    }
}


void lobby_count_tourney_people(const TableRecord *table, int delta)
{
    TourneyRecord *tourney = table && table->tourney_id ? trn_find_tourney(table->tourney_id) : nullptr;
    if (!tourney)
        return;
    tourney->server_count += delta;
    if (tourney->kind == 2) {
        g_lobby_team_match_people += delta;
        return;
    }
    g_lobby_pairs_people += delta;
    if (g_lobby_table_effects.page_item_counts)
        g_lobby_table_effects.page_item_counts(tourney, delta > 0 ? "p+" : "p-");
}

int lobby_apply_table_message(const SrvTableMessage &m, const LobbyTableEventHooks &hooks)
{
    s_hooks = &hooks;
    if (hooks.message_begins)
        hooks.message_begins();
    const int shown = g_lobby_shown_table_count;
    int resort = 0;
    switch (m.sub_code) {
    case SRV_TABLE_CREATE:
        on_create(m);
        break;
    case SRV_TABLE_CLOSE:
        on_close(m);
        break;
    case SRV_TABLE_JOIN:
        resort = on_join(m);
        break;
    case SRV_TABLE_LEAVE:
        resort = on_leave(m);
        break;
    default:
        break;
    }
    if ((m.sub_code == SRV_TABLE_JOIN || m.sub_code == SRV_TABLE_LEAVE) &&
        g_lobby_shown_table_count != shown && hooks.shown_tables_changed)
        hooks.shown_tables_changed();
    s_hooks = nullptr;
    return resort;
}
