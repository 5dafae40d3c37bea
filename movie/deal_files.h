// Deal files and movie viewer: the state and operations that start-up,
// the message loop and shutdown use.
#pragma once

#include <windows.h>

#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"

extern char g_lin_player_names[2][5][50];   // per room and seat; seats 1-4 named at start-up
extern int g_lin_run_state;    // 1 a forward run goes on, 2 it went one step too far, 0 idle
extern int g_lin_stop_request; // 1 asks a forward run to stop
extern int g_lin_hold_repaint;
extern int g_deal_played_count;
extern int g_deal_match_building[2]; // first entry 1 while a match set is being built
extern HWND g_movie_window;          // "Bridge Movie"
extern int g_movie_tab_mode;         // its TAB toggle (button 3028)
extern HWND g_movie_continue_button; // the movie's continue button, null when none
extern char g_movie_continue_letter; // its hot letter, upper case

void deal_read_hand_types();     // reads "HTYPES." at start-up
void deal_reopen_last_file();    // the command-line file or the "lastfile" record
void deal_write_last_file();
extern char g_lin_match_path[500]; // the loaded match's path, empty when none
void deal_save_settings_on_exit();
void lin_free_page_texts();

// Card metrics (deal_set_card_size): normal 71 x 96 step 74, big 87 x 120 step 91.
extern int g_deal_card_width, g_deal_card_height, g_deal_card_step;
// Sets the card metrics from g_cfg_big_cards_active.
void deal_set_card_size();
extern int g_lin_seats_fixed;   // 1 while a movie keeps the seats unturned
extern int g_movie_preloading;  // 1 while a new movie runs to its first stop
void deal_write_vugraph_status();
void deal_flush_board_log(int flag);
