// The lobby's table list: one record per table the server announces, the
// list in creation order, the display order, the counters by room and kind,
// and the broadcast room's channel slots. Window-free: what must reach a
// window (timer, refresh, send, box) goes through LobbyTableEffects, which
// the program fills at start-up.
#pragma once

#include <cstddef>
#include <vector>

#include "core/lobby_state.h" // LOBBY_ROW_SLOTS
#include "core/srv_notice_fields.h"

struct TourneyRecord;

enum {
    LOBBY_TABLE_CODE_SIZE = 5,          // code_a, code_b: 3 characters and NUL
    LOBBY_TABLE_TEXT_SIZE = 200,        // text_1, text_3
    LOBBY_TABLE_DESCRIPTION_SIZE = 496, // 495 characters and NUL
    LOBBY_RESERVED_NAME_SIZE = 11,      // 10 characters and NUL
    LOBBY_BIDDING_OPTIONS = 6,
    LOBBY_ROOM_CODES = 200,             // counted rooms 0-88 and clubs 100-199
    LOBBY_CHANNELS = 31,                // broadcast channels 1..31
    LOBBY_CHANNEL_TITLE_SIZE = 50,
    LOBBY_CHANNEL_TEXT_SIZE = 20,
    LOBBY_ROOM_NONE = -1,
    LOBBY_ROOM_LAST_PLAIN = 88,
    LOBBY_ROOM_FIRST_CLUB = 100,
    LOBBY_ROOM_LAST_CLUB = 199,
    LOBBY_ROOM_BROADCAST = 210,
    LOBBY_ROOM_TOURNEY = 211,
    LOBBY_TYPE_TEACHING = 4,
    LOBBY_TYPE_BROADCAST = 5,
    LOBBY_TYPE_CHAT_ROOM = 98,
    LOBBY_TYPE_BIDDING = 100,
    LOBBY_NOT_JOINABLE = 5,             // free_seats of types above 97
    LOBBY_BLINK_TIMER = 33,             // main-window timer of the ticker and blinking
    LOBBY_BLINK_MS = 50,
    LOBBY_BLINK_MS_STAFF = 62,          // restarted when the user turns out to be staff
    LOBBY_MATCH_HEADER_SCAN = 999,      // bytes of the upload text searched for '|'
};

struct TableRecord {
    int host;        // player number of the host; g_srv_player_table[host] points here
    int type;        // 0-9 game kinds, 98 chat room, 100 partnership bidding
    int room;        // -1 none, 0-88 rooms, money rooms, 100-199 clubs, 210, 211
    int tourney_id;  // 0 none
    int people;      // users at the table, the host included
    int seat[5];     // [1..4] player seated South, West, North, East; 0 empty; [0] unused
    int kibitzing;   // 0 no kibitzers, 1 allowed, 2 allowed and may chat
    int permission;  // 10 x (players need permission) + (kibitzers need permission)
    int invisible;   // 1 = the host hid the table
    int bidding_options[LOBBY_BIDDING_OPTIONS];
    int channel;     // broadcast room: 1..31; else -1 or the table-info number
    int free_seats;  // lobby_count_free_seats: 0..4, 5 for types above 97
    int stake;       // entry fee in cents, 0 none
    char code_a[LOBBY_TABLE_CODE_SIZE];  // the fee's event id
    char code_b[LOBBY_TABLE_CODE_SIZE];  // the fee's organization
    char text_1[LOBBY_TABLE_TEXT_SIZE];  // bidding: seat 1's constraints; chat room: title
    char text_3[LOBBY_TABLE_TEXT_SIZE];  // bidding: seat 3's constraints; chat room: subtitle
    char description[LOBBY_TABLE_DESCRIPTION_SIZE];
    char reserved[5][LOBBY_RESERVED_NAME_SIZE]; // [1..4] reserved names, "" none; [0] unused
    TableRecord *next, *prev;
    int tag_number;                      // the server's tag; joins of tagged tables are counted
    char tags[2][SRV_TABLE_TAG_SIZE];    // two short tags the table list shows
    // Where the table was counted when it came, so that it leaves the same
    // counters even when club names or tournaments changed meanwhile.
    int service_club;    // a club table counted with the service's clubs
    int money_counted;   // counted in g_lobby_money_tables
    int tourney_counted; // 1 g_lobby_tourney_tables, 2 g_lobby_team_match_tables
};

// The catalogue key of the warning when a broadcast cannot start.
#define LOBBY_KEY_BAD_UPLOAD "AZ601"

// 1 for the money-bridge room codes 89-99 and 220-235.
int lobby_is_money_room(int room);

// Seats and reserved names of a table by seat 1..4: a null table or a seat
// outside 1..4 reads 0 or "" and is never written.
int lobby_table_seat(const TableRecord *table, int seat);
const char *lobby_table_reserved(const TableRecord *table, int seat);

// The list in creation order and the display order. The order's length is
// always g_lobby_table_count + g_lobby_bidding_table_count + g_lobby_chat_room_count.
extern TableRecord *g_lobby_tables_first, *g_lobby_tables_last;
extern std::vector<TableRecord *> g_lobby_table_order;
extern int g_lobby_table_count;         // tables of types other than 98 and 100
extern int g_lobby_bidding_table_count; // type 100
extern int g_lobby_chat_room_count;     // type 98
// 1: the display order puts tables with fewer free seats first.
extern int g_lobby_sort_by_free_seats;

// Counters of tables (types below 98) and the people at them: a table
// counts its people when it comes and when it goes; the table messages
// count the joins and leaves in between.
extern int g_lobby_room_tables[LOBBY_ROOM_CODES], g_lobby_room_people[LOBBY_ROOM_CODES];
extern int g_lobby_rooms_tables_total, g_lobby_rooms_people_total;
// Clubs whose name begins with the service prefix.
extern int g_lobby_service_club_tables, g_lobby_service_club_people;
// Clubs whose name does not begin with the service prefix.
extern int g_lobby_other_club_tables, g_lobby_other_club_people;
extern int g_lobby_noroom_tables, g_lobby_noroom_people;
extern int g_lobby_bidding_tables, g_lobby_bidding_people; // type 100 only
extern int g_lobby_money_tables;
extern int g_lobby_tourney_tables, g_lobby_team_match_tables;
extern int g_lobby_broadcast_room_people;
// Tables of the current room that pass the table filter.
extern int g_lobby_shown_table_count;
extern int g_lobby_current_room; // -1 the main room, 0-99 rooms, 100-199 clubs

// Broadcast channels 1..31 (index 0 unused).
extern TableRecord *g_lobby_channel_tables[LOBBY_CHANNELS + 1]; // null = free
extern char g_lobby_channel_titles[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TITLE_SIZE];
extern char g_lobby_channel_subtitles[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TEXT_SIZE];
extern char g_lobby_channel_form[LOBBY_CHANNELS + 1];      // 'I', 'B' or 'P'
extern char g_lobby_channel_team1[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TEXT_SIZE];
extern char g_lobby_channel_team2[LOBBY_CHANNELS + 1][LOBBY_CHANNEL_TEXT_SIZE];
extern char g_lobby_channel_state[LOBBY_CHANNELS + 1];     // 'B', 'O' open, 'C' closed room
extern int g_lobby_channel_shown[LOBBY_CHANNELS + 1];      // 1 shown, 0 staff only
extern int g_lobby_broadcast_table_count;                  // channels shown
extern int g_lobby_partner_channel;  // channel of the broadcast to pair with, -1 none
extern char g_lobby_operator_room;   // 'O' or 'C': the room the user operates
extern int g_lobby_lecture_live;     // 1 while a live lecture runs

// What the lobby list and its hover handling show of the tables: the hovered
// table's host and its companion value (-1 none), and the table and host of
// each painted row (null / 0 when none).
extern int g_lobby_hover_table_host, g_lobby_hover_table_value;
extern TableRecord *g_lobby_row_tables[LOBBY_ROW_SLOTS];
extern int g_lobby_row_hosts[LOBBY_ROW_SLOTS];
extern int g_lobby_list_top_row;

// What the table list asks of the program and of the lobby's other parts.
// The program fills it at start-up; a null entry does nothing (a null
// predicate passes, a null finder finds nothing).
struct LobbyTableEffects {
    // The lobby rebuild for changed data (scroll bars, without the text pane).
    void (*refresh)();
    // Timer 33 of the main window: (re)start at ms, stop.
    void (*start_blink_timer)(int ms);
    void (*stop_blink_timer)();
    // Repaints the main window at once.
    void (*repaint_now)();
    // 1 when the lobby list shows its scroll bar.
    int (*list_has_scrollbar)();
    // Sends one client message of length bytes.
    void (*send)(const char *message, int length);
    // The prepared broadcast upload text and its buffer size.
    const char *(*upload_text)(size_t *size);
    // A warning box with the catalogue text of key.
    void (*warn)(const char *key);
    // The record could not be allocated.
    void (*alloc_failed)();
    // The table filter and the people filter.
    int (*table_passes_filter)(const TableRecord *table);
    int (*user_passes_filter)(int player);
    // The number of shown users changed by delta (relayout the user grid).
    void (*shown_users_changed)(int delta);
    // 1 when club index 0-99 has the service prefix.
    int (*is_service_club)(int club_index);
    // Counts a table in or out of a money room (delta +1 / -1); 1 when the
    // room is known.
    int (*money_room_table)(int room, int delta);
    // A tournament's item counts on the content pages ("t+" / "t-").
    void (*page_item_counts)(TourneyRecord *tourney, const char *change);
    // 1 when the table view shows its tables tab.
    int (*tables_tab_shown)();
};
extern LobbyTableEffects g_lobby_table_effects;

// A create message's values: returns the new record, null when it could not
// be made (nothing is counted then). room is the room byte - 2, channel
// the channel byte - 1 (or 0), tourney_id 0 for none.
TableRecord *lobby_add_table(int type, int host, int room, int channel, int tourney_id);
// Recomputes free_seats; a null table is ignored.
void lobby_count_free_seats(TableRecord *table);
// Moves one table to its place in the display order.
void lobby_resort_table(TableRecord *table);
// Re-sorts the whole display order.
void lobby_sort_tables();
// Unlinks, uncounts and frees a table; a null table is ignored.
void lobby_remove_table(TableRecord *table);
// Turns a table into a chat room (type 98), moving it out of the counters
// its old type put it in, so that its removal later undoes what was counted.
void lobby_make_chat_room(TableRecord *table);
// Frees every table and resets the order, the counters and the channels.
void lobby_free_table_list();
// The host's player number of a table, 0 for a null record.
int lobby_table_host(const TableRecord *table);
// The user turned out to be staff: every occupied channel is shown.
void lobby_show_broadcast_tables_to_staff();
// The match header of a broadcast upload text "vg|header|...": copies the
// header into out (at most out_size - 1 characters) and returns 1; 0 when
// the text does not start with "vg|" or no '|' follows within 999 bytes of
// the text (or the text or the buffer ends first).
int lobby_match_header(const char *text, size_t size, char *out, size_t out_size);
