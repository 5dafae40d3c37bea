// Money bridge: the rooms where tables are played for the service's
// currency. The room list and the money list the server sends, the room and
// seat tests the lobby's lists and predicates read, the texts of a money
// table's list row, the request bytes, the decisions on the server's money
// messages, and the dummy's shown cards. Everything above the "window side"
// line is window-free; the rest acts on the lobby's windows (lobby_money_win.cpp).
#pragma once

#include <stddef.h>

enum {
    MONEY_NAME_SIZE = 100,       // a room's name and text
    MONEY_VALUE_SIZE = 20,       // a room's value (stake) text
    MONEY_LIST_FIELD_SIZE = 30,  // a money-list field (24 characters are kept)
    MONEY_LIST_FIELD_KEEP = 24,
    MONEY_STATUS_SIZE = 20,      // status and table texts
    MONEY_SHOWN_CARDS_SIZE = 60, // the dummy's shown cards
    MONEY_SAVED_OPTIONS = 6,
    MONEY_REQUEST_SIZE = 512,    // room for any request the client builds
    MONEY_NOTICE_LIMIT = 491,    // catalogue text and server text of a notice
};

// Reply kinds of the waits money requests start.
enum {
    MONEY_WAIT_JOIN = 122151,
    MONEY_WAIT_START = 122152,
    MONEY_WAIT_SEAT = 122153,
    MONEY_WAIT_OPEN = 122155,
};

// A money room of the server's room list.
struct MoneyRoom {
    int code;
    char name[MONEY_NAME_SIZE];
    char text[MONEY_NAME_SIZE];
    char value[MONEY_VALUE_SIZE]; // the stake text sent with a start request
    char kind;                    // first character of the kind-and-value field
    int table_count;              // money tables of the lobby in this room
    int joinable_count;           // tables with one human player, not fully reserved
    int people_count;             // people at tables in this room
    MoneyRoom *prev, *next;
};

// An entry of the money list the table painter shows.
struct MoneyListEntry {
    char text[4][MONEY_LIST_FIELD_SIZE];
    MoneyListEntry *next;
};

extern MoneyRoom *g_lobby_money_rooms_first, *g_lobby_money_rooms_last;
extern int g_lobby_money_room_count;
extern MoneyListEntry *g_lobby_money_list_first;
extern int g_lobby_money_list_count;
extern MoneyRoom *g_lobby_money_current_room; // the room of g_lobby_current_room, or null
extern MoneyRoom *g_lobby_money_pending_room; // the room of a join awaiting its answer
extern int g_lobby_money_request_no;          // running number of the numbered requests
extern int g_lobby_money_people;              // people at tables of all money rooms
// The server's money flag ('Y' turns money bridge on) is kept in
// g_lobby_money_bridge_enabled (lobby_services.h), which the colour lists read.

// 1 once the server has opened money tables to the user; 0 at login
// (kept with the lobby's predicates).
extern int g_lobby_money_access;

extern char g_lobby_money_status_text[2][MONEY_STATUS_SIZE]; // [1] for letter 'P', else [0]
extern char g_lobby_money_table_text[MONEY_STATUS_SIZE];
extern char g_lobby_money_shown_cards[MONEY_SHOWN_CARDS_SIZE];
extern int g_lobby_money_shown_seat;
// Table set-up options taken when the room list opens: table type, kibitzers
// allowed, kibitz chat and the three table options from g_tbl_opt_invisible.
extern int g_lobby_money_saved_options[MONEY_SAVED_OPTIONS];

// ---- look-ups and predicates ------------------------------------------

// The room with that code, or null.
MoneyRoom *lobby_find_money_room(int code);
// g_lobby_money_current_room = the room of g_lobby_current_room (null none).
void lobby_select_money_room();
// The current room is a money room.
int lobby_current_room_is_money();

// For the table of the player host (g_srv_player_table): 0 when there is
// none or its room is not a money room; else the seats 1..4 are scanned for
// players that are no robots, and which 0 gives the first, 1 the second
// (the seat number instead of the player when want_seat is set); 0 when
// there is none.
int lobby_money_seat_player(int host, int which, int want_seat);

// 0 only when the own player sits at a money-room table, `user` sits at the
// same table and the table's first '~' option is not 'Y'; else 1.
int lobby_money_player_visible(int user);


// The text of one column of a money table's list row as lobby_money_cell_text
// gives it, with catalogue keys left as keys (*is_key set) for the list.
int lobby_money_cell(int column, int host, char *out, size_t out_size, int *is_key);
// The text of one column of a money table's list row into out (emptied
// first); 1 when it is a reserved seat name, else 0. 0 with nothing written
// when the host has no table, the table is not in a money room or no money
// room is current. Catalogue keys are written as their texts.
int lobby_money_cell_text(int column, int host, char *out, size_t out_size);

// Recounts every room's joinable count (not during the login's data load).
void lobby_count_money_tables();

// A money table came into (delta +1) or left (-1) a room's table count;
// 1 when the room is known.
int lobby_money_room_table(int room, int delta);
// The people at the tables of a money room, by delta.
void lobby_money_room_people(int room, int delta);

// ---- parsers -----------------------------------------------------------

// Appends the room records of a sub-code 1 message to the room list.
void lobby_parse_money_rooms(const char *text);
// Replaces the money list with the entries of the text.
void lobby_parse_money_list(const char *text);
void lobby_free_money_rooms(); // also clears the current and pending rooms
void lobby_free_money_list();

// The shown-cards text of a 17,1 message: the text after its third byte 1,
// cut to the field; 0 when it has fewer than three.
int lobby_money_shown_cards_text(const char *text, char *out, size_t out_size);
// Gives every card of the shown text that has no owner in owners (the
// deal's card-owner table, [suit 1..4][rank 2..14]) the seat as owner;
// returns how many cards were given.
int lobby_money_apply_cards_text(const char *cards, int seat, int owners[5][15]);

// ---- requests ----------------------------------------------------------

// The letter of a speed (0 slow 's', 1 medium 'n', 2 fast 'f').
char lobby_money_speed_letter(int speed);
// Request bytes 15, 'z', 15, sub-code, fields; each returns the length to
// send (its NUL included), 0 when it does not fit.
int lobby_money_join_bytes(char *out, size_t size, int number, int room);
int lobby_money_start_bytes(char *out, size_t size, int number, int room, int allow_chat,
                            int clock_speed, int robot_speed, const char *value);
int lobby_money_seat_bytes(char *out, size_t size, int number, int room, const char *host_name,
                           int host);
int lobby_money_open_bytes(char *out, size_t size, int number);
int lobby_money_room_code_bytes(char *out, size_t size, int room);

// ---- server messages ---------------------------------------------------

// What a MSG_MONEY message (p: its sub-code, then its text) asks of the
// lobby, given the awaited reply kind.
struct MoneyMessagePlan {
    int sub = 0;
    int parse_rooms = 0;             // sub-code 1
    int bridge_on = -1;              // sub-code 2: 0 or 1; -1 unchanged
    int close_wait = 0;              // close the waiting window, enable the main window
    int enter_rooms = 0;             // open the room list
    int enter_room = 0;              // enter the pending room
    int clear_pending = 0;           // forget the pending room
    int start_wait = 0;              // wait with this reply kind
    int status_index = -1;           // set g_lobby_money_status_text[index]
    int set_table_text = 0;          // set g_lobby_money_table_text
    char text[MONEY_STATUS_SIZE] = {}; // the status or table text
    int notice = 0;                  // sub-code 8: append a notice line
    const char *notice_text = "";    // points into the message
    int grant_access = 0;            // sub-code 9
};
MoneyMessagePlan lobby_money_plan(const char *p, int wait_kind);

// Appends the notice line of a sub-code 8 message to the chat text of
// chat_size bytes, cut so that it always stays NUL-ended; returns the bytes
// appended.
size_t lobby_money_append_notice(char *chat, size_t chat_size, const char *label,
                                 const char *server_text);

// ---- window side (lobby_money_win.cpp) ----------------------------------

void lobby_handle_money_message(const char *p);
void lobby_money_show_cards(const char *text);
void lobby_apply_shown_cards();
void lobby_load_money_deal(const char *text);
void lobby_join_money_room(MoneyRoom *room);
void lobby_start_money_table();
void lobby_request_money_seat(int host, const char *name);
void lobby_open_money_rooms();
void lobby_send_money_room_code();
void lobby_enter_money_rooms();
void lobby_enter_money_room(MoneyRoom *room);
