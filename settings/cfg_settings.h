// The settings of the current profile: one global per key of the profile ini
// file, named after the key (g_cfg_ + key in lower case; a key with a number
// or a country name is an array). Their defaults, ranges, loading and saving
// are in the catalogue (cfg_catalogue.h). Window-free.
#pragma once

#include "core/lang_table.h"
#include "settings/cfg_countries.h"

enum {
    CFG_PROFILE_NAME_SIZE = 11, // a login name: 10 characters and NUL
};

// LANGUAGE: the catalogue code of the chosen language, two characters; the
// language table's own g_lang_code, which reads it.
extern char (&g_cfg_language)[3];
// FONT: face of the main fonts (-1 Arial, 1 Times New Roman, 2 Verdana).
extern int g_cfg_font;
// Built-in language number (1..14) of the texts held in the program: 3
// English, 12 Japanese (which switches Shift-JIS handling on); set after
// each catalogue load and by a movie's choice of language. The language
// table's own g_lang_ui_language.
extern int &g_cfg_ui_language;
// 1 once a fatal error box was shown (English catalogue unusable); start-up
// then ends.
extern int g_cfg_fatal_error;

// PROFILE: chat filters, logging, kibitzing.
extern int g_cfg_ignore_lobby_chat, g_cfg_ignore_enemy_chat, g_cfg_ignore_kib_chat,
    g_cfg_ignore_all_chat;
// NOTIFY_FRIENDS: a friend's login is announced 1 by chat, 2 by bubble, 3 both, 0 not.
extern int g_cfg_notify_friends;
extern int g_cfg_log_playing, g_cfg_log_kibitzing, g_cfg_log_vugraph, g_cfg_log_chat;
// KIBITZ_PLAYER: the seat whose hand a kibitzer follows (1 South, 2 West,
// 3 North, 4 East), 0 all hands.
extern int g_cfg_kibitz_player;
extern int g_cfg_kibitz_partner;  // KIBITZ_PARTNER: kibitz partner when dummy
// LOBBY_NEWS: g_cfg_lobby_news, with the country list (cfg_countries.h).
// TOURNEY_TYPE_SHOWING_%i: groups of the tournament list that are open
// (0 in play, 1 finished, 2 starting soon, 3 starting later).
extern int g_cfg_tourney_type_showing[4];

// OPERATOR: the account-name prefixes that mark the service's operator
// accounts among staff: OPERATOR_PREFIX (default "RAZAZER") and
// OPERATOR_SHORT_PREFIX (default "ZIVA"); names compare ignoring case. Upper case, at most 11 characters (a name's compared
// width); an empty prefix marks no account. Read from the profile, never
// written back: the defaults hold unless an ini file sets them.
enum { CFG_OPERATOR_PREFIX_SIZE = 12 };
extern char g_cfg_operator_prefix[CFG_OPERATOR_PREFIX_SIZE];
extern char g_cfg_operator_short_prefix[CFG_OPERATOR_PREFIX_SIZE];

// INTERFACE: window and layout.
extern int g_cfg_client_maximized;   // the main window opens maximized
extern int g_cfg_wide_client;        // 1 wide 1024-pixel layout, 0 narrow 800
extern int g_cfg_window_left, g_cfg_window_top; // the window's place when not maximized
extern int g_cfg_classic_view;       // CLASSIC_VIEW, default 0

// INTERFACE: fonts.
extern int g_cfg_small_chat_font;    // SMALL_CHAT_FONT: 1 small (default 1 - WIDE_CLIENT)
extern int g_cfg_small_lobby_font, g_cfg_small_list_font, g_cfg_small_table_font;
extern char g_cfg_font_face[32];     // face chosen by FONT
extern int g_cfg_shaded_headings;    // SHADED_HEADINGS (read with the colours)

// INTERFACE: lobby and chat display.
extern int g_cfg_table_view, g_cfg_lobby_center, g_cfg_tables_center;
extern int g_cfg_star_symbols, g_cfg_masterpoint_symbols, g_cfg_right_symbols;
extern int g_cfg_lobby_columns;      // columns of the lobby's user grid
extern int g_cfg_private_bubbles, g_cfg_public_bubbles, g_cfg_vugraph_notify, g_cfg_emoticons;

// INTERFACE settings the table window lays itself out and plays by.
extern int g_cfg_autoplay_singletons;  // AUTOPLAY_SINGLETONS: 1 forced cards play themselves
extern int g_cfg_keyboard_entry;     // KEYBOARD_ENTRY: calls and cards typed
extern int g_cfg_felt_table;         // 1: the table is drawn on the felt pattern
extern int g_cfg_pictures_of_cards;  // 1 pictures, -1 hands written as text
extern int g_cfg_big_deal;           // BIG_DEAL: 1 on, -1 off
// BIG_DEAL parked while the narrow window is restored (the table parks and
// restores it; the profile save writes the parked value); -2 none.
extern int g_tbl_saved_big_deal;
extern int g_cfg_big_cards;          // BIG_CARDS chosen
extern int g_cfg_big_cards_active;   // big cards in use now (no key of its own)
extern int g_cfg_show_played_cards;  // SHOW_PLAYED_CARDS: 1 on, -1 off
extern int g_cfg_confirm_trick_end;  // CONFIRM_TRICK_END: 1 on, -1 off (default 1)
extern int g_cfg_annotate_cards;     // ANNOTATE_CARDS: 1 on, -1 off (default -1)
extern int g_cfg_animate_cards;      // ANIMATE_CARDS: 1 on, -1 off
extern int g_cfg_animate_speed;      // ANIMATE_SPEED: 0 fastest .. 25 slowest
extern int g_cfg_show_nsew, g_cfg_flash_nsew;
extern int g_cfg_player_at_bottom;   // 1 South, 2 the user, 0 declarer
extern int g_cfg_animate_messages;   // 1 on, -1 off
extern int g_cfg_deck;               // DECK: 0 WDECK, 1 DECK2 (default)

// INTERFACE: tooltip delays in milliseconds.
extern int g_cfg_lobby_profile_delay, g_cfg_button_profile_delay,
    g_cfg_bridge_club_profile_delay, g_cfg_chat_profile_delay, g_cfg_seat_profile_delay,
    g_cfg_tourney_profile_delay, g_cfg_kibitzer_profile_delay, g_cfg_other_list_profile_delay;

// INTERFACE: automatic explanations. The five switches are one array in the
// order FUTURE, YOU, PARTNER, OPPS, KIBITZ (the convention card options
// dialog indexes it by its check boxes); each also has its key's name.
extern int g_cfg_auto_explain[5];
extern int &g_cfg_auto_explain_future, &g_cfg_auto_explain_you, &g_cfg_auto_explain_partner,
    &g_cfg_auto_explain_opps, &g_cfg_auto_explain_kibitz;
// 0 always, 1 never, 2 only when defined.
extern int g_cfg_auto_show_disposition, g_cfg_auto_show_length, g_cfg_auto_show_outcomes;

// SOUND and VOICE.
extern int g_cfg_sound;              // SOUND: sounds play only when it is 1 (default 1)
extern int g_cfg_sound_effect[20];   // SOUND_EFFECT_%i: per-event switch, non-zero on
extern int g_cfg_voice, g_cfg_voice_purge;
extern int g_cfg_voice_effect[16];   // VOICE_EFFECT_%i

// TOVO (the local robot engine).
extern int g_cfg_play_speed, g_cfg_advice_speed;
extern int g_cfg_dd_tricks, g_cfg_dd_current, g_cfg_dd_past; // the double-dummy menu's switches

// MONEY and PARTNERSHIP_DESK.
extern int g_cfg_clock_speed, g_cfg_robot_speed, g_cfg_allow_chat;
extern int g_cfg_show_logged_in, g_cfg_show_pay_self;

// FILTERS: the lobby's people and table filters. The per-country switches
// are indexed by the country's position in the country list.
extern int g_cfg_remember_filters;   // keep the filters between runs
extern int g_cfg_lobby_show_friends, g_cfg_lobby_show_enemies, g_cfg_lobby_show_neutrals,
    g_cfg_lobby_show_hosts, g_cfg_lobby_show_stars, g_cfg_lobby_show_seekers;
extern int g_cfg_lobby_select_countries, g_cfg_lobby_select_levels;
extern int g_cfg_lobby_show[CFG_COUNTRY_MAX];   // LOBBY_SHOW_<country>
extern int g_cfg_lobby_show_level[7];
extern int g_cfg_table_show_full, g_cfg_table_show_empty, g_cfg_table_show_friends,
    g_cfg_table_show_stars, g_cfg_table_hide_permplay, g_cfg_table_hide_permkib,
    g_cfg_table_hide_nokib;
extern int g_cfg_table_select_countries, g_cfg_table_select_levels, g_cfg_table_select_scoring;
extern int g_cfg_tables_show[CFG_COUNTRY_MAX];  // TABLES_SHOW_<country>
extern int g_cfg_table_show_level[7];
extern int g_cfg_table_show_scoring[8];

// The profile whose file was last loaded ("" before the first load).
extern char g_cfg_loaded_profile[CFG_PROFILE_NAME_SIZE];

// The service's help web site: scheme, host and path prefix in front of
// "/help/<language>/<page>".
enum { CFG_HELP_SITE_SIZE = 200 };
extern char g_cfg_help_site[CFG_HELP_SITE_SIZE];
