// The window-free part of a tournament's entry and progress events (15 'u'
// 7, 8, 119, 120, 121, 125): which answers are taken, the running values
// and round results written into the records, and the text of a refusal.
// What the events do to windows is in trn_entry_events_win.cpp.
#pragma once

#include <string>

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

struct TourneyDeskEntry;
struct TourneyPairEntry;

enum {
    TRN_ENTRY_LINE_SIZE = 2 * 11 + 2, // "player-partner" of a registered pair
};

// The entry fee of an event in cents (its record's text); 0 for a free
// event or a text that is not a number.
long trn_entry_fee_cents(const TourneyRecord *tourney);

// 1 when the partnership desk lists the entry: the own name always; others
// when (the event is free, or the pay filter is off, or the entry's option
// is 'A' or 'B') and (the logged-in filter is off, or the name is logged in).
int trn_desk_entry_listed(const TourneyRecord *tourney, const TourneyDeskEntry *entry, int own,
                          int pay_filter, int logged_filter, int logged_in);

// The catalogue key of a desk entry's payment note ("AB401" .. "AB403",
// "AB406" for 'D' with *cents set to the amount after the letter times 100,
// "AB408" for anything else).
const char *trn_desk_fee_note_key(const char *payment, long *cents);

// The registration's partner check: "AE068" for an empty partner, "AE069"
// for the own name (case-insensitive), null when it may be sent. Individual
// events (kind 0) need no partner.
const char *trn_registration_refusal(int kind, const char *own, const char *partner);

// The registration list's line of a pair: the player, or "player-partner".
void trn_pair_line(const TourneyPairEntry *pair, char *out, int size);
// 1 when a selected list line names the pair (case-insensitive); for
// individual events the line is read with a '-' appended.
int trn_pair_line_matches(const char *line, const TourneyPairEntry *pair, int individual);

// The payment text sent with a desk entry: the option letter 'A'..'D', for
// 'D' followed by the amount typed (digits only, at most 8 characters; an
// empty amount sends "D" alone).
std::string trn_desk_payment_text(char letter, const char *amount);
