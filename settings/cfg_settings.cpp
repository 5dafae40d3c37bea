// The settings globals. Their initial values are the catalogue's defaults,
// set before main runs (cfg_set_initial_values); the screen-dependent ones
// start as a narrow layout until cfg_set_default_settings looks at the screen.
#include "settings/cfg_settings.h"

#include "settings/cfg_catalogue.h"

// Gives the settings their storage and their first values. The definitions with constant or zero
// initialisers hold those values before any code runs. The last definition then calls
// cfg_set_initial_values, and it stands below the others because dynamic initialisers within one
// file run from top to bottom. Initialisers in other source files run in no fixed order against
// it, so they must not rely on the catalogue's defaults. A few names are references: writing
// g_cfg_language here changes the language table's own code, with room for two characters and the
// NUL.
char (&g_cfg_language)[3] = g_lang_code;
int g_cfg_font;
int &g_cfg_ui_language = g_lang_ui_language;
int g_cfg_fatal_error;

int g_cfg_ignore_lobby_chat, g_cfg_ignore_enemy_chat, g_cfg_ignore_kib_chat,
    g_cfg_ignore_all_chat;
int g_cfg_notify_friends;
int g_cfg_log_playing, g_cfg_log_kibitzing, g_cfg_log_vugraph, g_cfg_log_chat;
int g_cfg_kibitz_player;
int g_cfg_kibitz_partner;
int g_cfg_tourney_type_showing[4];

int g_cfg_client_maximized;
int g_cfg_wide_client;
int g_cfg_window_left, g_cfg_window_top;
int g_cfg_classic_view;

// 1 agrees with the rule 1 - WIDE_CLIENT while g_cfg_wide_client is still 0.
int g_cfg_small_chat_font = 1, g_cfg_small_lobby_font = 1, g_cfg_small_list_font = 1,
    g_cfg_small_table_font = 1;
char g_cfg_font_face[32] = "Arial";
int g_cfg_shaded_headings;

int g_cfg_table_view, g_cfg_lobby_center, g_cfg_tables_center;
int g_cfg_star_symbols, g_cfg_masterpoint_symbols, g_cfg_right_symbols;
int g_cfg_lobby_columns;
int g_cfg_private_bubbles, g_cfg_public_bubbles, g_cfg_vugraph_notify, g_cfg_emoticons;

int g_cfg_autoplay_singletons;
int g_cfg_keyboard_entry;
int g_cfg_felt_table = 1;
int g_cfg_pictures_of_cards;
int g_cfg_big_deal = -1;
// -2 lies outside BIG_DEAL's own 1 and -1, so a parked "off" can be told from nothing parked.
int g_tbl_saved_big_deal = -2;
int g_cfg_big_cards;
int g_cfg_big_cards_active;
int g_cfg_show_played_cards;
int g_cfg_confirm_trick_end;
int g_cfg_annotate_cards;
int g_cfg_animate_cards;
int g_cfg_animate_speed;
int g_cfg_show_nsew, g_cfg_flash_nsew;
int g_cfg_player_at_bottom;
int g_cfg_animate_messages;
int g_cfg_deck;

int g_cfg_lobby_profile_delay, g_cfg_button_profile_delay, g_cfg_bridge_club_profile_delay,
    g_cfg_chat_profile_delay, g_cfg_seat_profile_delay, g_cfg_tourney_profile_delay,
    g_cfg_kibitzer_profile_delay, g_cfg_other_list_profile_delay;

int g_cfg_auto_explain[5];
// The named switches share storage with the array: setting g_cfg_auto_explain[3] also sets
// g_cfg_auto_explain_opps. Reordering the array means rebinding these five.
int &g_cfg_auto_explain_future = g_cfg_auto_explain[0];
int &g_cfg_auto_explain_you = g_cfg_auto_explain[1];
int &g_cfg_auto_explain_partner = g_cfg_auto_explain[2];
int &g_cfg_auto_explain_opps = g_cfg_auto_explain[3];
int &g_cfg_auto_explain_kibitz = g_cfg_auto_explain[4];
int g_cfg_auto_show_disposition, g_cfg_auto_show_length, g_cfg_auto_show_outcomes;

int g_cfg_sound;
int g_cfg_sound_effect[20];
int g_cfg_voice, g_cfg_voice_purge;
int g_cfg_voice_effect[16];

int g_cfg_play_speed, g_cfg_advice_speed;
int g_cfg_dd_tricks, g_cfg_dd_current, g_cfg_dd_past;

int g_cfg_clock_speed, g_cfg_robot_speed, g_cfg_allow_chat;
int g_cfg_show_logged_in, g_cfg_show_pay_self;

int g_cfg_remember_filters;
int g_cfg_lobby_show_friends, g_cfg_lobby_show_enemies, g_cfg_lobby_show_neutrals,
    g_cfg_lobby_show_hosts, g_cfg_lobby_show_stars, g_cfg_lobby_show_seekers;
int g_cfg_lobby_select_countries, g_cfg_lobby_select_levels;
// Indexed by position in the country list, so a switch changes its meaning if that list is
// reordered.
int g_cfg_lobby_show[CFG_COUNTRY_MAX];
int g_cfg_lobby_show_level[7];
int g_cfg_table_show_full, g_cfg_table_show_empty, g_cfg_table_show_friends,
    g_cfg_table_show_stars, g_cfg_table_hide_permplay, g_cfg_table_hide_permkib,
    g_cfg_table_hide_nokib;
int g_cfg_table_select_countries, g_cfg_table_select_levels, g_cfg_table_select_scoring;
int g_cfg_tables_show[CFG_COUNTRY_MAX];
int g_cfg_table_show_level[7];
int g_cfg_table_show_scoring[8];

char g_cfg_loaded_profile[CFG_PROFILE_NAME_SIZE];

// No slash at the end, because what follows begins with one.
char g_cfg_help_site[CFG_HELP_SITE_SIZE] = "https://help.corvane.example";

// Every program that uses a setting links this file, and with it the
// catalogue's initial values.
[[maybe_unused]] static const bool s_cfg_initial_values_set = (cfg_set_initial_values(), true);
