// The table view's state and operations as the core sees them: least bodies
// until the table window is built, which replaces them here.
#include "table/tbl_services.h"

#include <cstring>

#include "bidding/conv_explain_box.h"
#include "core/app_globals.h"
#include "lobby/records/lobby_clubs.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"

HBITMAP g_tbl_bmp_friend, g_tbl_bmp_enemy, g_tbl_bmp_trainer, g_tbl_bmp_star;
int g_tbl_played_cards_shown, g_tbl_lead_in_progress;
int &g_tbl_kibitz_seat = g_tbl_followed_seat;
int g_tbl_claim_tricks = -1;
int g_tbl_claim_closed_remotely;
int g_tbl_hand_view_changed;
int g_tbl_movie_window_off;
int g_tbl_pause_hold;
int g_tbl_profile_card_player = -1;
int g_tbl_hover_state = -1;

void tbl_start_pause()
{
    g_app_pause_timer_on = 1;
    if (g_tbl_main_window)
        SetTimer(g_tbl_main_window, 5, 400, nullptr);
}

// The auction is drawn in the table: a new auction display forgets the call
// whose explanation box was shown, and the grid is repainted.
void tbl_create_auction_window()
{
    g_conv_current_explanation = -1;
    tbl_request_repaint(0);
}
