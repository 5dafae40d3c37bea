// What the options dialog shares with its opening (setup_host.cpp): the
// dialog's kind and the lobby view it was opened from, and the right to
// change the options. Inside bidding/ only.
#pragma once

extern int g_setup_dialog_kind;  // SetupDialogKind of the open (or last) dialog
extern int g_setup_lobby_view;   // the lobby view when it opened
// Opened from a list (views 1, 7, 6): the table is yet to be created.
bool setup_new_table();
// The user may change the options: a new table, or he hosts his table.
bool setup_change_right();
