// The tournaments' answers to the lobby's buttons that are not built yet:
// each entry point is a least form that leaves everything as it is. The
// requests are sent by trn_requests_win.cpp, the registration and the
// partnership desk open in win/trn_entry_dialogs_win.cpp.
#include "tourney/trn_lobby_actions.h"

// CORVANE_LEAST_FORM: the big-team display is not built; nothing is switched
void trn_btt_toggle_display() {}
// CORVANE_LEAST_FORM: the big-team display is not built; never offered
int trn_btt_display_offered()
{
    return 0;
}
// CORVANE_LEAST_FORM: the big-team display is not built; never on
int trn_btt_display_is_on()
{
    return 0;
}

int g_trn_btt_paused = -1;
// CORVANE_LEAST_FORM: the big-team display's pages are not built
void trn_btt_next_page() {}
// CORVANE_LEAST_FORM: the big-team display's pages are not built
void trn_btt_previous_page() {}
// CORVANE_LEAST_FORM: the big-team display's rotation is not built
void trn_btt_restart_display() {}
// CORVANE_LEAST_FORM: the big-team display's single match is not built
void trn_btt_show_single_match(int) {}
