// The small tournament requests the lobby sends (message 15 'u'): entering
// a tournament, leaving it, and asking for the pages of a tournament and of
// the tournament list. Each message ends with a NUL that is sent with it;
// numbers go as decimal text. The replies are awaited with reply kind 117
// ('u') and g_trn_pending_request names the one awaited.
#pragma once

#include <cstddef>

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
