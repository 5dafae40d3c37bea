// Profile settings that the language code needs, with their initial values.
#include "settings/cfg_settings.h"

char (&g_cfg_language)[3] = g_lang_code;
int g_cfg_font = -1;
int &g_cfg_ui_language = g_lang_ui_language;
int g_cfg_fatal_error;

int g_cfg_sound = 1;
int g_cfg_sound_effect[20] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int g_cfg_wide_client;
int g_cfg_felt_table = 1;
int g_cfg_big_deal = -1;
int g_cfg_big_cards;
int g_cfg_big_cards_active;
int g_cfg_pictures_of_cards = 1;
int g_cfg_player_at_bottom = 2;
int g_cfg_show_played_cards;
int g_cfg_kibitz_player;
int g_cfg_autoplay_singletons;
int g_cfg_deck = 1;
int g_cfg_dd_tricks = 1, g_cfg_dd_current = 1;
int g_cfg_show_nsew = 1;
int g_cfg_classic_view;
char g_cfg_operator_prefix[8] = "RAZAZER";
char g_cfg_font_face[32] = "Arial";
int g_cfg_confirm_trick_end = 1;
int g_cfg_annotate_cards = -1;
int g_cfg_small_chat_font = 1;
char g_cfg_help_site[CFG_HELP_SITE_SIZE] = "https://help.corvane.example";

// CORVANE_LEAST_FORM: the vulnerable and not-vulnerable header colours are not settings items yet; red with white text, and white with black text
void cfg_vulnerability_colours(int vulnerable, unsigned long *fill, unsigned long *text)
{
    if (fill)
        *fill = vulnerable ? 0x0000FFul : 0xFFFFFFul;
    if (text)
        *text = vulnerable ? 0xFFFFFFul : 0x000000ul;
}
