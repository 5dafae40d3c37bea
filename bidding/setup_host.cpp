// Hosting a table from the lobby.
#include "bidding/setup_host.h"

// CORVANE_LEAST_FORM: the table set-up dialog is not built; no table is created
int setup_host_table()
{
    return 0;
}
