// The server link as the rest of the client sees it: the online flag, the
// receive step and its queue, login and session end, the session log.
#pragma once

#include <windows.h>

#include <ctime>

#include "core/app_state.h"
#include "core/net_wait.h"

extern int g_net_exit_requested;  // 1 when the user cancelled the login
extern int g_net_reconnect_state; // 1/-1 reconnecting, 2 second stage, 0 none
extern int g_net_reconnect_count; // silent reconnects in a row (the About box clears it)
enum { NET_MACHINE_ID_SIZE = 5000 };
extern char g_net_machine_id[NET_MACHINE_ID_SIZE]; // sent in the login only, never logged
extern int g_net_port;
extern time_t g_net_login_time;
enum { NET_CMD_WIDE_LAYOUT = 40153 }; // main-window command: switch the wide layout

// Writes the machine identifier (drives^version^memory^installation number).
void net_machine_id(char *text);
// Shows the LOGIN dialog; 1 when the user confirmed it.
int net_login_dialog();

// Reads what the socket has into the receive queue; non-zero when it did work.
int net_receive();
// Non-zero while the receive queue holds messages.
int net_queue_not_empty();
// Takes the client from offline to a logged-in session.
void net_connect_and_login();
// Ends the online session.
void net_end_session();
// After a lost link: ends the session and logs in again with the stored
// name and password, silently or after the "AE101" box.
void net_reconnect(int error);
// 1 when another running client holds a connection (a socket window of
// another process); its downloads in "temp" must stay.
int net_other_instance_online();
// Periodic connection check (every six seconds online).
void net_check_connection();
// Replays the server's tournament round change (records of five bytes:
// player, new host, seat; ended by a 0 byte) as table and seat messages.
void net_tourney_round_change(const char *records);
// Writes one line to the session log while logging is on.
void net_log_line(const char *text);
