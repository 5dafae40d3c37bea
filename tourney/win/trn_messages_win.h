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
