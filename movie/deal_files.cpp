// Deal files and movie viewer: the least that start-up and shutdown need
// until the viewer is built. State lives here under its owner's names.
#include "movie/deal_files.h"

#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"

char g_lin_player_names[2][5][50];
int g_lin_run_state;
int g_lin_stop_request;
int g_lin_hold_repaint;
HWND g_movie_window;
int g_movie_tab_mode;
HWND g_movie_continue_button;
char g_movie_continue_letter;

void deal_read_hand_types() {}
void deal_reopen_last_file() {}
void deal_write_last_file() {}

void deal_save_settings_on_exit()
{
    if (g_cfg_login_name[0])
        cfg_save_settings();
}

void lin_free_page_texts() {}

int g_deal_card_width = 71, g_deal_card_height = 96, g_deal_card_step = 74;
int g_lin_seats_fixed;
int g_movie_preloading;

void deal_set_card_size()
{
    bool big = g_cfg_big_cards_active != 0;
    g_deal_card_width = big ? 87 : 71;
    g_deal_card_height = big ? 120 : 96;
    g_deal_card_step = big ? 91 : 74;
}

void deal_write_vugraph_status() {}
void deal_flush_board_log(int) {}
