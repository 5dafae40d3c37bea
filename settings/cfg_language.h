// Language choice: the list of installed languages ("languages.txt"), the
// English catalogue (required) and the chosen one, the language-dependent
// label texts, seat names and rank letters, and the movie's choice of the
// built-in language by name. Window-free; fonts, boxes and redraws go
// through the platform functions at the end.
#pragma once

#include "settings/cfg_settings.h"

enum {
    CFG_MAX_LANGUAGES = 100,
    CFG_LANGUAGE_NAME_SIZE = 30,
    // Interface language numbers (g_cfg_ui_language).
    CFG_UI_DANISH = 1,
    CFG_UI_DUTCH = 2,
    CFG_UI_ENGLISH = 3,
    CFG_UI_GERMAN = 5,
    CFG_UI_ITALIAN = 6,
    CFG_UI_NORWEGIAN = 8,
    CFG_UI_SWEDISH = 9,
    CFG_UI_GREEK = 10,
    CFG_UI_JAPANESE = 12,
};

extern char g_cfg_language_names[CFG_MAX_LANGUAGES][CFG_LANGUAGE_NAME_SIZE];
extern char g_cfg_language_codes[CFG_MAX_LANGUAGES][3];
extern int g_cfg_language_count;
extern int g_cfg_english_index;     // the entry named "English"; -1 none
// The chosen entry; -1 take the language of Windows, -2 the entry whose
// code equals g_cfg_language.
extern int g_cfg_language_choice;

// Seat names (entries 1..4: South, West, North, East) and rank letters
// (index 0 blank, 1..9 digits, 10..14 T J Q K A) of the built-in language.
extern char g_app_seat_names[5][10];
extern char g_app_rank_letters[16];
extern const char g_app_rank_letters_english[16]; // " 123456789TJQKA"
// Suit signs in the "Symbol" font by suit 1-4 (spade, heart, diamond, club).
extern const char g_app_suit_signs[6];

// Label slots, built-in English texts overwritten from the catalogue.
extern char g_cfg_lobby_captions[54][50];
extern char g_cfg_level_names[7][20];
extern char g_cfg_scoring_names[9][40];
extern char g_cfg_event_form_names[3][20];
extern char g_cfg_table_type_names[10][30];
extern char g_cfg_side_names[2][20];
extern char g_cfg_caption_message[30];
extern char g_cfg_caption_error[30];
extern char g_cfg_voice_event_names[16][100];
extern char g_cfg_sound_event_names[20][100];

// The start-up and profile entry: reads "languages\languages.txt" in the
// program folder, loads the catalogues and fills the labels; ends the
// program when the list has no English entry. (Platform side.)
void cfg_load_languages();

// The window-free body of cfg_load_languages: folder is the program folder,
// system_code the last two hexadecimal digits of the system language ("09").
// 1 when the list had an English entry (catalogues loaded, labels filled;
// g_cfg_fatal_error tells whether English loaded), 0 after the "missing or
// corrupt" box: the caller then ends the program.
int cfg_load_languages_from(const char *folder, const char *system_code);

// Reads the list file into the tables above and applies the choice rules;
// a missing file reads as an empty list. Returns g_cfg_english_index.
int cfg_read_language_list(const char *path, const char *system_code);

// Loads the English and the chosen catalogue (relative paths
// "languages\<code>c"); sets g_cfg_language and g_cfg_language_choice.
void cfg_load_language_files(const char *system_code);

// Fills the label slots and the catalogue's seat names, sets the built-in
// language number (3, or 12 for the catalogue "11") and remakes the fonts.
void cfg_set_language_labels();

// Seat names and rank letters of g_cfg_ui_language, then the redraws and
// cfg_set_language_labels.
void cfg_set_language_seat_names();

// The movie's sl tag: upper-cases name in place and matches it against the
// 14 built-in language names; on a match sets g_cfg_ui_language and redoes
// the seat names. Returns the language number, or 0 (nothing changed).
int cfg_select_language_by_name(char *name);

// The last two lower-case hexadecimal digits of a language id ("09" for
// 0x0409); out holds 3 bytes.
void cfg_language_code_of(unsigned lang_id, char *out);

// Platform side, defined with the Win32 code (tests link stand-ins):
// the "Error" box of a language failure (MB_OK, no owner window);
void cfg_language_error_box(const char *text);
// the fonts of the language (banner, title, dialog font) and their use in
// the open dialogs;
void cfg_make_language_fonts();
// what the table redoes when the seat names changed (before the labels);
void cfg_language_seat_names_changed();
// the font command of the FONT setting and the repaint (after the labels);
void cfg_language_redraw();
// what a movie's change of the built-in language tells the table and the
// card painter.
void cfg_language_selected_hooks();
