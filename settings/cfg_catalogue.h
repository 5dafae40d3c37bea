// The settings catalogue: one table (in cfg_catalogue.cpp) of every integer
// key of the profile ini file (section, key, field, range, default, the
// group that saves it, the load step that reads it), and the window-free
// operations generated from it: defaults, loading from a key store, the change-tracking snapshot and
// saving to a key store. The Win32 side (the ini file, the screen, the
// window) is in cfg_profile_io.cpp.
#pragma once

#include "settings/cfg_settings.h"

enum {
    CFG_TEXT_SIZE = 1024,       // a value read from the store, NUL included
    CFG_UNDETERMINED = -9999,   // snapshot cell: the file's value is not known
};

// The groups of keys: each has a saver and a snapshot copy of its own.
// Keys of CFG_GROUP_ALWAYS have no snapshot cell: they are written on every
// save.
enum CfgGroup {
    CFG_GROUP_PROFILE,
    CFG_GROUP_INTERFACE,
    CFG_GROUP_ROBOT,
    CFG_GROUP_PARTNERSHIP_DESK,
    CFG_GROUP_MONEY,
    CFG_GROUP_SOUND,
    CFG_GROUP_VOICE,
    CFG_GROUP_FILTERS,
    CFG_GROUP_ALWAYS,
    CFG_GROUP_COUNT
};

// Snapshot cells: one per element of every key outside CFG_GROUP_ALWAYS.
enum { CFG_SNAPSHOT_CELLS = 554 };
extern int g_cfg_snapshot[CFG_SNAPSHOT_CELLS];

// Where the settings are read from and written to: one ini file, or a
// stand-in in the tests.
struct CfgStore {
    void *context;
    // Reads section/key into out (CFG_TEXT_SIZE bytes): 0 when the key holds
    // a non-empty value, 1 when it is missing or empty (out then "").
    int (*read)(void *context, const char *section, const char *key, char *out);
    // Writes text as the key's value; false when the file did not take it.
    bool (*write)(void *context, const char *section, const char *key, const char *text);
};

// The country list as the per-country keys use it: names[i] is the country
// at position i; only the first count - 1 are countries (the list ends with
// a copy of its last name).
struct CfgCountries {
    const char (*names)[CFG_COUNTRY_NAME_SIZE];
    int count;
};

// The screen and the window around a load. Null slots do nothing.
struct CfgLoadHost {
    void *context;
    int screen_width, screen_height;
    CfgCountries countries;
    // The largest LOBBY_COLUMNS the lobby's grid can show now.
    int (*max_user_columns)(void *context);
    // After the layout keys (step 5): the window's size is computed again.
    void (*layout_loaded)(void *context);
    // After FONT (step 8), with the FONT in force before the load.
    void (*font_loaded)(void *context, int old_font);
    // LANGUAGE was present (step 9): the language files are loaded again;
    // whole_code: it held two characters, so the language is chosen by it.
    void (*language_loaded)(void *context, bool whole_code);
    // After the window's place is checked (step 10): card size, colours.
    void (*display_loaded)(void *context);
};

// The facts a save needs from outside the settings.
struct CfgSaveFacts {
    CfgCountries countries;
    int kept_big_deal;     // BIG_DEAL put aside by the restored narrow window; -2 none
    const char *news_url;  // the lobby news page's address ("" when none)
};

// The value of a stored text: its leading decimal integer as atoi reads it
// (0 when it does not start with one), then at most high, then at least low.
int cfg_setting_from_text(const char *text, int low, int high);

// The face of the main fonts for a FONT value.
const char *cfg_font_face_of(int font);

// Sets every field to the catalogue's default, the "initial" ones included,
// except the screen-dependent fields (run before main).
void cfg_set_initial_values();

// The defaults of a start: every default but the "initial" ones, the screen
// rules (the wide layout from 1024 pixels wide, no maximized window on a
// screen at most 600 high), the felt table on the NT platform; then every
// snapshot cell is undetermined.
void cfg_apply_defaults(int screen_width, int screen_height, int os_nt);

// Notes the profile name a load is for: false when it equals (ignoring
// case) the profile last loaded, so nothing is to be read; else it becomes
// the profile last loaded.
bool cfg_take_profile_name(const char *name);

// Reads every key of the store into the settings in the load's order,
// calling the host at its steps, and ends with every snapshot copy.
void cfg_read_settings(const CfgStore &store, const CfgLoadHost &host);

// Writes the keys of one group whose values differ from their snapshot
// cells; a cell takes the written value only when the store took it, so a
// failed write is tried again at the next save. Returns the keys written.
int cfg_write_group(const CfgStore &store, int group, const CfgSaveFacts &facts);

// FILTERS/REMEMBER_FILTERS, written on every save as the switch plus 2 (3
// on, 2 off); while it is on the save goes on with the filter group.
void cfg_write_remember_filters(const CfgStore &store);

// The last keys of every save, in order: PROFILE/LOBBY_NEWS (the news
// page's address when there is one, which then becomes the field), then
// INTERFACE/LANGUAGE (two characters), CLIENT_MAXIMIZED, WIDE_CLIENT,
// WINDOW_TOP, WINDOW_LEFT.
void cfg_write_closing_keys(const CfgStore &store, const CfgSaveFacts &facts);

// Every snapshot cell := undetermined, so the next save writes every key.
void cfg_invalidate_snapshot();

// The snapshot copies: each group's cells := the current values.
void cfg_snapshot_profile();
void cfg_snapshot_interface();
void cfg_snapshot_robot();
void cfg_snapshot_money();
void cfg_snapshot_partnership_desk();
void cfg_snapshot_sound();
void cfg_snapshot_voice();
void cfg_snapshot_filters();
