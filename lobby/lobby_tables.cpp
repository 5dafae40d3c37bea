// The lobby's table list (lobby_tables.h): records, display order, counters
// and broadcast channel slots.
#include "lobby/lobby_tables.h"

#include <cstring>

#include "core/srv_state.h"

TableRecord *g_lobby_tables_first, *g_lobby_tables_last;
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
TableRecord *g_lobby_channel_tables[LOBBY_CHANNELS + 1];
char g_lobby_channel_titles[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TITLE_SIZE];
char g_lobby_channel_subtitles[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TEXT_SIZE];
char g_lobby_channel_form[LOBBY_CHANNELS + 1];
char g_lobby_channel_team1[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TEXT_SIZE];
char g_lobby_channel_team2[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TEXT_SIZE];
char g_lobby_channel_state[LOBBY_CHANNELS + 1];
int g_lobby_channel_shown[LOBBY_CHANNELS + 1];
int g_lobby_broadcast_table_count;
int g_lobby_partner_channel = -1;
char g_lobby_operator_room = 'O';
int g_lobby_lecture_live;
int g_lobby_hover_table_host = -1, g_lobby_hover_table_value = -1;
TableRecord *g_lobby_row_tables[LOBBY_ROW_SLOTS];
int g_lobby_row_hosts[LOBBY_ROW_SLOTS];
int g_lobby_list_top_row;
LobbyTableEffects g_lobby_table_effects;

int lobby_table_seat(const TableRecord *table, int seat)
{
    return table && seat >= 1 && seat <= 4 ? table->seat[seat] : 0;
}

const char *lobby_table_reserved(const TableRecord *table, int seat)
{
    return table && seat >= 1 && seat <= 4 ? table->reserved[seat] : "";
}

// CORVANE_LEAST_FORM: the table list is being built; no table is made
TableRecord *lobby_add_table(int, int, int, int, int)
{
    return nullptr;
}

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

// CORVANE_LEAST_FORM: the table list is being built; the order is left as it is
void lobby_resort_table(TableRecord *) {}
// CORVANE_LEAST_FORM: the table list is being built; the order is left as it is
void lobby_sort_tables() {}
// CORVANE_LEAST_FORM: the table list is being built; no table is removed
void lobby_remove_table(TableRecord *) {}

void lobby_free_table_list()
{
    TableRecord *table = g_lobby_tables_first;
    while (table) {
        TableRecord *next = table->next;
        if (table->host >= 0 && table->host < SRV_PLAYER_COUNT &&
            g_srv_player_table[table->host] == table)
            g_srv_player_table[table->host] = nullptr;
        delete table;
        table = next;
    }
    g_lobby_tables_first = g_lobby_tables_last = nullptr;
    g_lobby_table_order.clear();
}

int lobby_table_host(const TableRecord *table)
{
    return table ? table->host : 0;
}

// CORVANE_LEAST_FORM: the table list is being built; no header is read
int lobby_match_header(const char *, size_t, char *, size_t)
{
    return 0;
}
