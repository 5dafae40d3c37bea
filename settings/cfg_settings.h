// Profile settings that the language code needs. One global per ini key,
// named after the key (g_cfg_ + key in lower case); the rest of the profile
// settings join them here.
#pragma once

#include "core/lang_table.h"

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

// INTERFACE settings the table window lays itself out by.
extern int g_cfg_felt_table;         // 1: the table is drawn on the felt pattern
extern int g_cfg_wide_client;        // 1 wide 1024-pixel layout, 0 narrow 800
extern int g_cfg_big_deal;           // BIG_DEAL: 1 on, -1 off
extern int g_cfg_big_cards;          // BIG_CARDS chosen
extern int g_cfg_big_cards_active;   // big cards in use now
extern int g_cfg_pictures_of_cards;  // 1 pictures, else hands written as text
extern int g_cfg_player_at_bottom;   // 0, 1 or 2
extern int g_cfg_show_played_cards;
// PROFILE KIBITZ_PLAYER: the seat whose hand a kibitzer follows (1 South,
// 2 West, 3 North, 4 East), 0 all hands.
extern int g_cfg_kibitz_player;
extern int g_cfg_autoplay_singletons;  // AUTOPLAY_SINGLETONS: 1 forced cards play themselves
extern int g_cfg_deck;               // DECK: 0 WDECK, 1 DECK2 (default)
extern int g_cfg_dd_tricks, g_cfg_dd_current; // DD_TRICKS, DD_CURRENT (default 1)
extern int g_cfg_show_nsew;          // SHOW_NSEW: compass letter in every name block, default 1
extern int g_cfg_classic_view;       // CLASSIC_VIEW, default 0
// OPERATOR_PREFIX: staff accounts whose name begins with it (ignoring case)
// are operator accounts; seven letters at most.
extern char g_cfg_operator_prefix[8];
extern int g_cfg_sound;              // SOUND: sounds play only when it is 1 (default 1)
extern int g_cfg_sound_effect[20];   // SOUND_EFFECT_%i: per-event switch, non-zero on
extern char g_cfg_font_face[32];     // face chosen by FONT
extern int g_cfg_confirm_trick_end;  // CONFIRM_TRICK_END: 1 on, -1 off (default 1)
extern int g_cfg_annotate_cards;     // ANNOTATE_CARDS: 1 on, -1 off (default -1)
extern int g_cfg_small_chat_font;    // SMALL_CHAT_FONT: 1 small (default 1 - WIDE_CLIENT)
// The service's help web site: scheme, host and path prefix in front of
// "/help/<language>/<page>".
enum { CFG_HELP_SITE_SIZE = 200 };
extern char g_cfg_help_site[CFG_HELP_SITE_SIZE];

// The auction header's colours of a vulnerable (1) or not-vulnerable (0)
// side: fill and text, as 0x00BBGGRR.
void cfg_vulnerability_colours(int vulnerable, unsigned long *fill, unsigned long *text);
