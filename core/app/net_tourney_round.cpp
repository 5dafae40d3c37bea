// The re-seating at a tournament's round change, as the server's state
// message orders it.
#include "core/app/srv_notices.h"

// CORVANE_LEAST_FORM: the re-seating at a tournament round change is not built; the seat list is dropped
void net_tourney_round_change(const char *) {}
