// Whether I may chat with a seat of my table, and the three small senders
// started from text links and lesson pages; the table and seat predicates
// beside them are the records' (lobby/records/lobby_table_predicates.h).
#pragma once

#include "lobby/records/lobby_table_predicates.h"

// May I address the player in that seat (1-4) of my table.
int lobby_may_chat_with_seat(int seat);

// Sends the current page request of the deal list and waits for the page.
void lobby_request_current_item();
// Sends the table request of the clicked text link of the lower text pane
// (g_app_text_buffer_b), whose start the text-link handler puts into
// g_lobby_text_link_start (-1 none): only online and not at a table.
extern int g_lobby_text_link_start;
void lobby_join_table_from_text_link();
void lobby_join_linked_table_stub();
