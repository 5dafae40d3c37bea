// The tournaments' answers to the lobby's buttons. The tournament dialogs
// and the big-team display are not built yet: each entry point is a least
// form that leaves everything as it is. The requests are sent by
// trn_requests_win.cpp.
#include "tourney/trn_lobby_actions.h"

// CORVANE_LEAST_FORM: the substitute offer is not built; nothing is sent
void trn_offer_substitute() {}
// CORVANE_LEAST_FORM: the registration dialog is not built; nothing opens
void trn_show_tourneyreg() {}
// CORVANE_LEAST_FORM: the partnership desk is not built; nothing opens
void trn_show_partdesk() {}
// CORVANE_LEAST_FORM: the team match dialog is not built; nothing opens
void trn_show_teammatch_dialog() {}
// CORVANE_LEAST_FORM: the tournament dialog is not built; nothing opens
void trn_show_tournament_dialog() {}
// CORVANE_LEAST_FORM: the director-call dialog is not built; nothing opens
void trn_show_directorcall() {}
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
