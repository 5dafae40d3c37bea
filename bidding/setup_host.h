// Hosting a table from the lobby: the table set-up dialog and its request.
#pragma once

// Opens the set-up of a table to host in the current room; 1 when the
// create request went out, 0 when the user cancelled.
int setup_host_table();
