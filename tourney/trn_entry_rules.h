// The window-free part of a tournament's entry and progress events (15 'u'
// 7, 8, 119, 120, 121, 125): which answers are taken, the running values
// and round results written into the records, and the text of a refusal.
// What the events do to windows is in trn_entry_events_win.cpp.
#pragma once

struct TourneyRecord;

enum {
    TRN_REFUSAL_TEXT_SIZE = 512, // a refusal's text: at most 511 characters
    TRN_LEAVE_TRIES = 4,         // leave commands sent at an event's end before giving up
};

// 1 when the answer sub_code (7 refused, 8 entered) is awaited: both answer
// a pending entry request (6); an entry (8) also answers the player menu's
// visit of a tournament table (-6). Any other answer is ignored.
int trn_entry_answer_pending(int sub_code, int pending_request);

// The tournament id of a message 7 or 8 (decimal digits from byte 3 up to
// the first TAB); 0 when the message holds none.
int trn_entry_message_id(const char *message, int length);
// The text of a refusal (7): what follows the TAB after the id, cut to
// out_size - 1 characters (at most 511 with TRN_REFUSAL_TEXT_SIZE); empty
// without a TAB.
void trn_entry_refusal_text(const char *message, int length, char *out, int out_size);

// Running values (121) from byte 3: table number, boards of the round,
// phase, round, two fields not kept, running flag ('Y'). A phase that
// changes from a value other than 0 clears play_done. A null record takes
// nothing.
void trn_apply_running_values(TourneyRecord *tourney, const char *message, int length);

// Round results (125) from byte 3: round, boards of the round, then items
// "key=text" separated by TAB. Each item gives the board record of that
// key its result text and makes the key g_trn_last_result_key; an item
// without '=', with a key that is not a positive number or with a key no
// record has changes nothing. The record (may be null) takes the first two
// fields. Returns the number of items that reached a board record.
int trn_apply_round_results(TourneyRecord *tourney, const char *message, int length);

// The tournament whose id the convention card exchange sends with a saved
// card: the current one when the own user is registered in it (state 2),
// it is still waiting (run state 0) and it is not an individual event; or
// when the own user is seated (own seat above 0) in a current event that
// is not individual. 0 otherwise.
int trn_convcard_tourney_id();
// The host player of the lobby table the own player is at; -1 at none.
int trn_my_table_host();
// That host's name; null when the own player is at no table.
const char *trn_my_table_host_name();
