// The country list with its flag pictures, the lobby news text last seen,
// and the settings hooks other subsystems call at fixed moments. The list
// is read once at start-up from "flags\\countries.txt" in the program
// folder; the index of an entry is the country number everywhere (player
// records, profile cards, the per-country filter keys, flag picture slot
// 100 + index).
#pragma once

#include <cstddef>

enum {
    CFG_COUNTRY_MAX = 200,       // entries, the final copy included
    CFG_COUNTRY_NAME_SIZE = 30,  // 29 characters and the NUL
    CFG_COUNTRY_FLAG_MAX = 20,   // characters of a flag file name
    CFG_COUNTRY_LINE_MAX = 99,   // characters read of a line; the rest is dropped
    CFG_LOBBY_NEWS_SIZE = 500,   // 499 characters and the NUL
};

// The list ends with a copy of its last country, so g_cfg_country_count is
// the number of countries in the file plus one (0 for a missing or empty
// file), and every list that offers countries or keeps per-country switches
// runs over the first g_cfg_country_count - 1 entries.
extern char g_cfg_country_names[CFG_COUNTRY_MAX][CFG_COUNTRY_NAME_SIZE];
extern int g_cfg_country_count;
// The countries a list offers (the final copy is not one), and the name of
// one of them ("" for any other index).
int cfg_offered_country_count();
const char *cfg_offered_country_name(int country);
// Index of the first entry named "OTHER" (any case); 0 when there is none.
// The country of a player whose country is not in the list.
extern int g_cfg_country_other;
// LOBBY_NEWS: the lobby news last shown (so the next profile save records
// it as seen).
extern char g_cfg_lobby_news[CFG_LOBBY_NEWS_SIZE];

// Called with each country's index and flag file name (a plain file name of
// at most 20 characters) as the list is read; countries without a usable
// flag name are not passed.
typedef void (*CfgCountryFlagSink)(void *context, int index, const char *flag_name);

// Fills the country list from the text of a country file: lines of a
// country name, '|' and its flag file name. Each line is read once, up to
// 99 characters; a line that starts with '|' or is empty gives no entry;
// names are cut to 29 characters, flag names to 20. At most 199 countries
// are taken (later lines are ignored), then the last is copied once more.
// Window-free.
void cfg_read_country_text(const char *text, size_t size, CfgCountryFlagSink sink, void *context);

// Reads "%s\\flags\\countries.txt" under the program folder into the list and
// loads each country's flag into picture slot 100 + index. A missing file
// leaves the list empty.
void cfg_load_countries();
// Deletes the flag pictures of the country list (shutdown).
void cfg_free_country_pictures();

// Hooks with no effect, called at fixed moments: after the user's own
// folders are made at login (two), at the end of an online session, when
// the dispatcher gives the lobby back its saved view, and while a login is
// prepared.
void cfg_user_folders_hook_stub();
void cfg_user_folders_hook2_stub();
void cfg_disconnect_hook_stub();
void cfg_lobby_return_hook_stub();
void cfg_load_voice_effects_stub();
