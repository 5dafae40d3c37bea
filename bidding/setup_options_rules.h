// The table options without windows: the values as the options dialogs
// store them (names trimmed, points clamped, the type from its radio), the
// option bytes, the constraint lists' user-defined marker, and the messages
// the client sends after OK, in their order. bidding/setup_options_dialog.cpp
// reads the controls and the session into these; the native tests call them.
#pragma once

#include <string>
#include <vector>

enum {
    SETUP_NAME_CHARS = 10,          // a reserved name, a chat room's player
    SETUP_DESCRIPTION_CHARS = 494,  // the description box takes 495
    SETUP_SUBJECT_CHARS = 98,
    SETUP_INVITED_CHARS = 198,
    SETUP_MIN_POINTS_MAX = 40,
    SETUP_MIN_POINTS_CHARS = 8,
    // Entries of a constraint list. The choice after the last entry is the
    // user-defined marker, sent as marker + 1: 252 entries keep that byte
    // at 254, below the 255 that a byte could not carry past.
    SETUP_CONSTRAINT_CHOICES = 252,
    SETUP_CONSTRAINT_NAME_CHARS = 99,
    SETUP_LESSON_SOURCE = 1000,     // deal sources from here name a lesson set
};

// The dialogs: the templates and the lobby views that open them.
enum SetupDialogKind {
    SETUP_DIALOG_TABLE = 1,   // "TABLEOPTIONS": the room's table list, an ordinary table
    SETUP_DIALOG_CHAT = 6,    // "CHATOPTIONS": the chat-room list or a chat room
    SETUP_DIALOG_BIDDING = 7, // "PBOPTIONS": the partnership-bidding list or table
};

// The name without leading and trailing blanks, then cut to 10 characters.
std::string setup_trim_name(const char *text);
// The minimum combined points as typed (8 characters read at most), a
// decimal number limited to 0..40; "" and text without digits give 0.
int setup_clamp_min_points(const char *text);
// The kibitzing byte's value: 0 no kibitzers, 1 without chat, 2 with chat.
int setup_kibitzing_value(int allowed, int chat);
// 10 x (players need permission) + (kibitzers need permission).
int setup_permission_value(int players, int kibitzers);
// The entries a constraint list offers for the reads counted in
// "constraints.txt" (at most SETUP_CONSTRAINT_CHOICES) and the choice
// that marks the user's own lines: that count + 1.
int setup_constraint_entries(int constraint_reads);
int setup_user_defined_marker(int constraint_reads);

// The type radio checked first, in the order total points, Chicago,
// rubber, teaching, vugraph deals, lesson deals, minibridge, duplicate MPs,
// duplicate IMPs, the tenth (1..10; 0 none), and the two lists' selections
// (-1 none) give the table type and the deal source: vugraph deals take the
// match list's entry, lesson deals are type 5 with 1000 + the lesson
// list's entry, the types after them go down by one; no radio keeps the
// old type. A list without a selection counts as its first entry.
struct SetupTypeChoice {
    int type;
    int source;
};
SetupTypeChoice setup_type_from_radio(int radio, int match_selection, int lesson_selection,
                                      int old_type, int old_source);

// What the messages after OK are made of.
struct SetupSendFacts {
    int dialog = SETUP_DIALOG_TABLE; // SetupDialogKind
    int new_table = 0;      // started from a list: the table is created first
    int own_room = -1;      // the room the table opens in (-1 the main room)
    int own_player = 0;
    int at_table = 0;       // the user is at a table
    int staff = 0;          // the user's profile status is 2
    int robots_allowed = 0; // the server allows robots
    int type = 1;           // the table type (100 bidding, 98 chat room)
    int deal_source = -1, remembered_source = -1;
    int invisible = 0, allow_kibitzers = 0, kibitzer_chat = 0;
    int perm_players = 0, perm_kibitzers = 0;
    const char (*names)[11] = nullptr; // the reserved names [1..4]
    const char *description = "", *subject = "", *invited = "";
    // Partnership bidding.
    int deal_mode = 1, switcheroo = 0;
    int north_choice = 0, south_choice = 0, marker = 1;
    int min_points = 0, dealer = 0;
    const char *south_text = "", *north_text = ""; // the seats' own lines as text
    // The robot dialog's seats [1..4]; the three-robot rule may clear East.
    int robot_seats[5] = {};
    int entry_fee = 0;
    const char *fee_first = "", *fee_second = "";
};
// The messages in the order they go out, each without its final NUL:
// the create request (new tables), the options, the description (ordinary
// tables), the robot requests (new tables of the room and bidding lists
// while the server allows robots, not for types 5 and 6; a user who is not
// staff gets at most three robots at a duplicate table: East is cleared in
// facts.robot_seats when South, West and North are robots), the prepared
// deals' fetch (type 5 with a new source) and the entry fee (above 0, at no
// table). A partnership-bidding choice that no byte can carry drops the
// options message, never wraps it.
std::vector<std::string> setup_messages_after_ok(SetupSendFacts &facts);
