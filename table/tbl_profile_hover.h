// The profile card of the chat name under the pointer, shown when the hover
// delay (timer 77) runs out.
#pragma once

#include "table/tbl_profile_hover_rules.h"

extern char g_tbl_hover_name[TBL_HOVER_NAME_SIZE]; // the chat name under the pointer
// Positive (the player) while timer 77 runs for the name, the negated
// player once the card is to be shown, 0 none.
extern int g_tbl_profile_pending;

// The timer-77 step for the chat name: a waiting card is shown for the
// player who has exactly that name; without one it keeps waiting.
void tbl_on_profile_hover_timer();
// The timer-77 step for the table's waiting hovers (chat name, table,
// player): each flag still set is cleared and the table repainted, so the
// box it held back is drawn.
void tbl_end_hover_delays();
