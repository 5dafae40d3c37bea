// The tournament records: every tournament and team match the server
// announces, with its partnership desk and registered pairs, the server's
// option items, and the handler of the tournament messages (15 'u') that
// keeps them current. Window-free: what a message does to windows goes
// through g_trn_record_effects, which the program fills at start-up.
#pragma once

struct TableRecord;

enum {
    TRN_FIELD_SIZE = 301,     // one wire field: at most 300 characters
    TRN_RECORD_FIELDS = 38,   // wire fields 0 to 37 of a record message
    TRN_NAME_SIZE = 12,       // user names of records and desk entries
    TRN_PAIR_NAME_SIZE = 11,  // names of registered pairs
    TRN_PAYMENT_SIZE = 12,    // a desk entry's payment text (at most 8 characters)
    TRN_PAYMENT_CHARS = 8,
};

// One name on the partnership desk, in order of arrival.
struct TourneyDeskEntry {
    char name[TRN_NAME_SIZE];
    TourneyDeskEntry *next;
    TourneyDeskEntry *prev;
    char payment[TRN_PAYMENT_SIZE]; // pay option 'A' to 'D' and an amount
};

// One registered pair (or individual entry), in order of arrival.
struct TourneyPairEntry {
    char player[TRN_PAIR_NAME_SIZE];
    char partner[TRN_PAIR_NAME_SIZE]; // empty for an individual entry
    int pair_id;
    TourneyPairEntry *next;
    TourneyPairEntry *prev;
};

// One option item the server defines: creation options ('1'), director
// functions ('2', '3'), reasons for calling the director ('4', '5').
struct TourneyOptionItem {
    int id;
    int selected;    // set while an existing event is edited
    int category;    // the category character
    char value[501]; // the current value while editing
    char input_kind; // '2' typed text, '3' list file of names, '9' movie file
    char label[100];
    char second_text[500]; // kept, never shown
    char prompt[202];
    TourneyOptionItem *next;
    TourneyOptionItem *prev;
};

// One tournament or team match. The numbers in the comments are the fields
// of the record message (sub-code 1).
struct TourneyRecord {
    int id;                 // tournament number, never 0
    int start_minutes;      // 5: minutes until the start
    int my_state;           // 0 not entered, 1 own name on the desk, 2 registered
    int my_pair_id;         // the own registered pair, -1 none
    int run_state;          // 8: 0 waiting, 1 running, 4 finished
    int kind;               // 6: 0 individual, 1 pairs, 2 team match
    int scoring;            // 7: 0/1 matchpoints (board-a-match), 7 total points, else IMPs
    int desk_open;          // 9 is 'Y'
    int registration_open;  // 10 is 'Y'
    int undo_allowed;       // 11 is 'Y'
    int round;              // rounds played; round * round_boards boards dealt
    int round_boards;
    int phase;
    int play_done;          // the board's play is over
    int table_number;
    int running_flag;
    int seated_once;
    int pair_count;
    int desk_count;
    int chat_open;          // sub-code 12 came
    int substitute_flag;
    int setting13, setting14, setting15, setting16, setting17; // 15 minutes a board, 17 most entries
    int clocked;            // 18 is 0
    int boards;             // 19
    int setting20;
    int boards_per_round;   // 21
    int setting22;
    int kibitzers_allowed;  // 24
    int kibitzers_talk;     // 25
    int barometer;          // 26 is 'Y'
    int event_letter;       // 27: 'F' 1, 'C' 2, 'E' 3, else 0
    int swiss;              // 29 is 'S'
    int survivor;           // 29 is 'A'
    int survivor_cut;       // 30
    int chat_players;       // 34 is 'Y'
    int chat_kibitzers;     // 35 is 'Y'
    int dummy_sees_defenders; // 1 unless 36 is 'N'
    char type_text[20];     // 32
    char entry_fee[10];     // 33: cents, "0" free
    char text31[310];       // 31
    char teams[200];        // 23: team match names, '~'-separated
    char partner_name[TRN_NAME_SIZE]; // the other name of the own pair
    char host[TRN_NAME_SIZE]; // 0: the user who made the event
    char text1[31];
    char text2[31];
    char name[101];         // 3
    char description[301];  // 4
    char standing_score[20];
    char standing_rank[20];
    char standing_pairs[20];
    char directors[300];    // 12: '~'-separated
    char options[300];      // 28
    char flags[20];         // 37: a decimal flag number, "0" or "" none
    int table_count;                  // lobby tables carrying this id
    int server_count;                 // users at its tables besides their hosts
    int updated;                      // g_trn_last_update_time at the last change
    TourneyDeskEntry *desk_first, *desk_last;
    TourneyPairEntry *pairs_first, *pairs_last;
    TourneyRecord *next, *prev;
    TableRecord *team_tables[2];      // open room, closed room (kept by the lobby)
    int counted_kind, counted_running; // which of the four counters holds it
};

// The tournament list, first to last.
extern TourneyRecord *g_trn_first, *g_trn_last;
// The record whose registration or desk dialog is open at a table.
extern TourneyRecord *g_trn_viewed_tourney;
extern TourneyOptionItem *g_trn_option_items;
// How many records exist, by kind (2 team matches, else tournaments) and
// state (running: run state not 0).
extern int g_trn_tourneys_running, g_trn_tourneys_waiting, g_trn_team_matches_running,
    g_trn_team_matches_waiting;
extern int g_trn_host_rights;       // sub-code 15 came
extern int g_trn_match_result_flag; // sub-code 19
extern int g_trn_last_result_key;
extern int g_trn_last_update_time;  // copied into a record at each change

// The record of a tournament number; null when none is known (or id is 0).
TourneyRecord *trn_find_tourney(int id);
// Frees a record's desk or pair entries and clears both links.
void trn_free_desk_list(TourneyRecord *tourney);
void trn_free_pair_list(TourneyRecord *tourney);
// Frees the option items.
void trn_free_option_items();
// Frees every record with its lists and clears the list, the counters, the
// current and the viewed record.
void trn_free_tourney_records();

// Copies the field that starts at text into out (out_size bytes, at most
// out_size - 1 characters) and returns where the next field starts: past
// the TAB that ends this one, or at end. A longer field is cut; the rest of
// it up to the next TAB is skipped. Bytes at or past end are never read.
const char *trn_read_field(const char *text, const char *end, char *out, int out_size);

// What the tournament messages ask of the windows. A null entry does nothing.
struct TrnRecordEffects {
    // The table window (and an open movie window) shows the current record.
    void (*repaint_current)();
    // A line for the session log ("Tourney creation id=%i" ...), written
    // when the session log is on.
    void (*log_line)(const char *text);
    // The first record after login: the waiting window, the user grid's
    // scroll bar and the table window are brought up to date.
    void (*first_record)();
    // The current record changed while the set-up dialog shows it.
    void (*record_modified)(TourneyRecord *tourney);
    // The list of records changed: the lobby's tournament list is laid out.
    void (*list_changed)();
    // The record is about to be freed: its dialogs close, the lobby leaves
    // its page. Runs while the record is still valid.
    void (*record_deleted)(TourneyRecord *tourney);
    // Run state (3) and start (4).
    void (*run_state_changed)(TourneyRecord *tourney, int old_state, int new_state);
    void (*started)(TourneyRecord *tourney);
    // The desk (9) or the registration (10) closed while it was open.
    void (*desk_closed)(TourneyRecord *tourney);
    void (*registration_closed)(TourneyRecord *tourney);
    // Tournament chat opened (12).
    void (*chat_opened)(TourneyRecord *tourney);
    // Desk and pair lists (104, 105, 111, 112); own is 1 for the own name.
    void (*desk_added)(TourneyRecord *tourney, TourneyDeskEntry *entry, int own);
    void (*desk_removed)(TourneyRecord *tourney, const char *name);
    void (*pair_added)(TourneyRecord *tourney, TourneyPairEntry *entry);
    void (*pair_removed)(TourneyRecord *tourney, TourneyPairEntry *entry);
    // Standings came (126): the hand-record set's tournament log.
    void (*standings)(TourneyRecord *tourney);
    // Pages of text (100, 101, 102, 109).
    void (*page)(const char *message, int length);
    // The entry and progress events: 7 and 8 (entering refused or done,
    // also for unknown ids), 119, 120, 121, 125. The whole message.
    void (*entry_event)(int sub_code, const char *message, int length);
};
extern TrnRecordEffects g_trn_record_effects;
// 1 when the current tournament is a team match.
int trn_in_team_match();
// 1 when the current tournament is a team match scored board-a-match.
int match_is_board_a_match();
// The large team-tournament display is on.
extern int g_trn_btt_display_on;
// The tournament's money-kind text (its flags), "" for none.
const char *trn_tourney_money_kind(const TourneyRecord *tourney);

// Handles one server message 15 'u' of length bytes (the sub-code in byte
// 2). Nothing past length is read.
void trn_handle_tourney_message(const char *message, int length);
