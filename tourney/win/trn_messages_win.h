// The tournament messages' window side: what the window-free handler
// (trn_records.h) asks of the windows, and its place in the dispatcher.
#pragma once

#include "core/srv_dispatch.h"

// Fills g_trn_record_effects; run once at start-up.
void trn_install_record_effects();
// The dispatcher's entry for every message 15 'u'.
SrvStep trn_tourney_message_step(SrvFrame &frame);
// The entry and progress events of a tournament (sub-codes 7, 8, 119, 120,
// 121, 125): the whole message of length bytes.
void trn_handle_entry_event(int sub_code, const char *message, int length);
// A text page of the tournaments (sub-codes 100, 101, 102 and 109): shown in
// the main area as a movie, the view's letter naming the page. A page of a
// tournament that arrives with no tournament entered is refused ("AE052").
void trn_show_tourney_page(const char *message, int length);
