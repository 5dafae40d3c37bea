// The small tournament requests the lobby sends (message 15 'u'): entering
// a tournament, leaving it, and asking for the pages of a tournament and of
// the tournament list. Each message ends with a NUL that is sent with it;
// numbers go as decimal text. The replies are awaited with reply kind 117
// ('u') and g_trn_pending_request names the one awaited.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

enum {
    TRN_REQUEST_SIZE = 16, // the longest of these requests, NUL included
};

// Writes {15, 'u', sub_code, id as decimal text, NUL} into out, or without
// the id when id is below 0 (the list page, 100). Returns the length to send
// (NUL included), 0 when out is too small or sub_code is not 1..255.
int trn_request_bytes(int sub_code, int id, char *out, size_t size);

// Enters the tournament of the lobby's list row: the set-up dialog closes,
// {15, 'u', 6, id} is sent and its reply awaited (g_trn_pending_request 6).
void trn_request_enter_tourney(int id);

// The other requests are declared with the lobby's buttons
// (trn_lobby_actions.h): trn_send_leave_tourney, trn_request_tourney_page,
// trn_request_tourney_final_page, trn_request_list_page.

// The letter a text page is known by while shown: 'd' the list (100), 'e' the
// tournament's page (101), 'f' its final page (102), 'm' the list's second
// page (109); 0 for any other sub-code.
int trn_page_letter(int sub_code);

// A text page from the server ({15, 'u', sub-code, text}) becomes the movie
// text: the bytes after the sub-code up to the first NUL or the message's
// end, cut to fit out with its NUL. Returns the text's length.
int trn_page_movie_text(const char *message, int length, char *out, int size);

// A request with text fields: {15, 'u', sub_code, fields joined by TAB, NUL}.
// The NUL is part of the returned bytes (it is sent). Empty for a sub-code
// outside 1..255.
std::string trn_text_request(int sub_code, std::initializer_list<std::string> fields);

// The entry dialogs' requests, for the record of the entry dialogs
// (g_trn_viewed_tourney at a table, else the current one); nothing is sent
// without it. The own name is the logged-in user's.
extern char g_trn_desk_payment[12]; // the desk entry's payment text, "A" at first
extern int g_trn_desk_plus_amount;  // the amount last typed for option 'D'
// 11: invites a player of the desk (his number minus 1 and his name go).
void trn_send_desk_invite(int player);
// 104: puts the own name on the desk with g_trn_desk_payment.
void trn_send_desk_add();
// 105: takes the own name off the desk.
void trn_send_desk_remove();
// 107: asks to register the own user with the partner ("" for an
// individual event).
void trn_send_registration(const char *partner);
// 116: cancels the own registration (the own pair's id goes).
void trn_send_cancel_registration();
// 109: the tournament list's second page.
void trn_request_list_second_page();
// The record the entry dialogs act on.
struct TourneyRecord;
TourneyRecord *trn_entry_dialogs_record();
