// The list rows' click decisions and request bytes. See lobby_row_click.h.
#include "lobby/lobby_row_click.h"

#include <cstring>

#include "core/net_wire.h"
#include "core/srv_players.h"
#include "lobby/lobby_list_model.h"
#include "lobby/records/lobby_tables.h"

// Decides what a click on a list row means and builds the request bytes, working only on the
// values passed in. lobby_table_row_decision turns the clicked position into a seat through this
// table, where position 1 is seat 3 and the host's position 0, like any value out of range, gives
// 0. The request builders return the message length, or 0 with the buffer untouched when an
// argument is out of range.
int lobby_row_position_seat(int position)
{
    static const int seats[5] = {0, 3, 1, 4, 2};
    return position >= 0 && position <= 4 ? seats[position] : 0;
}

int lobby_entry_request(int kind, int entry, char *out, size_t size)
{
    // Two base-100 bytes hold 0..25399 without a 0 byte.
    if (!out || size < 5 || kind < 1 || kind > 255 || entry < 0 || entry > 25399)
        return 0;
    uint8_t field[2];
    net_number100_encode(entry, field);
    out[0] = (char)kind;
    out[1] = (char)field[0];
    out[2] = (char)field[1];
    out[3] = 1;
    out[4] = 0;
    return 5;
}

int lobby_permission_request(int seat, int host, char *out, size_t size)
{
    if (!out || size < 6 || seat < 0 || seat > 4 || host < 1 || host > 253 * 253 - 1)
        return 0;
    uint8_t field[2];
    net_player_bytes_encode(host, field);
    out[0] = 21;
    out[1] = 1;
    // Seat 0 is allowed, so 1 is added to avoid a 0 byte inside the message: seat 4 travels as 5.
    out[2] = (char)(seat + 1);
    out[3] = (char)field[0];
    out[4] = (char)field[1];
    out[5] = 0;
    return 6;
}

int lobby_row_user_invited(const LobbyTableRowState &s)
{
    const TableRecord *t = s.table;
    if (!t)
        return 0;
    // The host counts as invited at his own table, even when no name is known.
    if (s.own_player > 0 && t->host == s.own_player)
        return 1;
    if (!s.own_name || !s.own_name[0])
        return 0;
    if (s.view == 6)
        return lobby_name_in_list(t->text_3, sizeof t->text_3, s.own_name) ? 1 : 0;
    for (int seat = 1; seat <= 4; seat++) {
        const char *name = lobby_table_reserved(t, seat);
        if (name[0] && srv_compare_names(name, s.own_name) == 0)
            return 1;
    }
    return 0;
}

// The order is the rule: money rooms first, then an occupied seat, then nothing more for a user
// already at a table, and only then the permission.
LobbyTableRowDecision lobby_table_row_decision(const LobbyTableRowState &s)
{
    LobbyTableRowDecision d;
    const TableRecord *t = s.table;
    if (!t)
        return d;

    if (s.money_room && s.view == 1) {
        // Every position stands for the first human player's seat.
        if (s.money_access) {
            d.action = LOBBY_ROW_JOIN;
            return d;
        }
        int free_seat = 0;
        // Finds the first seat that is neither taken nor reserved.
        for (int seat = 1; seat <= 4 && !free_seat; seat++)
            if (lobby_table_seat(t, seat) == 0 && !lobby_table_reserved(t, seat)[0])
                free_seat = seat;
        if (s.money_humans < 2 && free_seat)
            d.action = LOBBY_ROW_MONEY_JOIN;
        return d;
    }

    const int hit = s.position >= 0;
    const int seat = lobby_row_position_seat(s.position);
    const int seated = lobby_table_seat(t, seat);
    if (seated != 0 || (s.at_table && hit && s.position == 0)) {
        d.player = seated != 0 ? seated : t->host;
        d.action = d.player == s.own_player ? LOBBY_ROW_OWN_PROFILE : LOBBY_ROW_CHAT_PLAYER;
        return d;
    }
    if (s.at_table)
        return d;

    const int p = t->permission;
    const int invited = lobby_row_user_invited(s);
    // A permission of 10 or more closes the seats, 1 and 11 close watching. With 11, an uninvited
    // click on a seat has to ask; with 1, the same click joins.
    const bool players_free = p < 10 || invited || (!hit && s.view != 6);
    const bool watchers_free = (p != 1 && p != 11) || hit || invited || s.staff_invisible;
    d.seat = seat;
    d.action = players_free && watchers_free ? LOBBY_ROW_JOIN : LOBBY_ROW_ASK_PERMISSION;
    return d;
}

int lobby_explore_row_view(int row)
{
    static const int views[10] = {-5, 2, 3, 4, 6, 7, -10, 9, -11, 16};
    return row >= 0 && row < 10 ? views[row] : -1;
}

// With two clubs, position 0 is the main room, 1 and 2 the clubs, 3 and 4 the room lists (index 2
// and 3), 5 and 6 the tournament lists (1 and 2) and 7 the money rooms.
LobbyPlayRow lobby_play_row(int list_position, int club_count)
{
    LobbyPlayRow r;
    const int n = club_count < 0 ? 0 : club_count;
    const int k = list_position;
    if (k == 0) {
        r.kind = LOBBY_PLAY_MAIN_ROOM;
    } else if (k >= 1 && k <= n) {
        r.kind = LOBBY_PLAY_CLUB;
        r.index = k;
    } else if (k == n + 1 || k == n + 2) {
        r.kind = LOBBY_PLAY_ROOM_LIST;
        r.index = k - n + 1; // 2 rooms, 3 clubs
    } else if (k == n + 3 || k == n + 4) {
        r.kind = LOBBY_PLAY_TOURNEY_LIST;
        r.index = k - n - 2; // 1, 2
    } else if (k == n + 5) {
        r.kind = LOBBY_PLAY_MONEY_ROOMS;
    }
    return r;
}
