// The server messages that open the session and keep the player tables:
// the welcome (type 1), the login result (31), users joining (3, 30), their
// profiles (28), users leaving (4) and the broadcast seat profiles (15 '.').
#pragma once

#include "core/srv_dispatch.h"

// The welcome's early steps: ignored (dispatch ends) once a session view
// exists; else the user's number, the initial load and the main window.
SrvStep srv_login_welcome_begin(SrvFrame &f);
// The welcome's later step: the session-log line and the user's name slot.
SrvStep srv_login_welcome_end(SrvFrame &f);
// Subject player, profile stamp and header of types 3, 30, 28 and 4; a
// number outside 1..65534 ends the dispatch.
SrvStep srv_prepare_user_messages(SrvFrame &f);
SrvStep srv_login_result(SrvFrame &f);
SrvStep srv_player_profile(SrvFrame &f);
SrvStep srv_user_joined(SrvFrame &f);
SrvStep srv_user_left(SrvFrame &f);
SrvStep srv_broadcast_seat_profile(SrvFrame &f);

// The recent private partners (the private chat notes them).
void srv_note_private_partner(int player);
void srv_forget_private_partner(int player);
// Restyles the chat lines of a user who left as lines of an absent user.
void srv_mark_chat_lines_of_leaver(int player);
// Reads a broadcast seat profile message (length bytes) into the seat tables.
void srv_read_broadcast_seat_profile(const unsigned char *message, int length);
// The reserved seat of the rejoin record can still be taken: the host's
// table exists, is no tournament table and is the same table.
int srv_can_rejoin();
