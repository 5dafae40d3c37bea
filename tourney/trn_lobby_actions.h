// What the lobby's buttons ask of the tournaments: the registration, the
// partnership desk, the substitute offer, the pages of a tournament and of
// the tournament list, the event dialogs, the director call, leaving, and
// the big-team display.
#pragma once

void trn_offer_substitute();
void trn_request_tourney_final_page();
void trn_show_tourneyreg();
void trn_request_tourney_page();
void trn_show_partdesk();
void trn_request_list_page();
void trn_show_teammatch_dialog();
void trn_show_tournament_dialog();
void trn_show_directorcall();
// Sends the leave request of the current tournament.
void trn_send_leave_tourney();
// Switches the big-team tournament display on or off.
void trn_btt_toggle_display();
// 1 while the big-team display is offered, resp. on.
int trn_btt_display_offered();
int trn_btt_display_is_on();
// The big-team display's keys: rotation state (1 paused, -1 running), the
// next and previous page, the rotation from its start, and one match pinned.
extern int g_trn_btt_paused;
void trn_btt_next_page();
void trn_btt_previous_page();
void trn_btt_restart_display();
void trn_btt_show_single_match(int match);
