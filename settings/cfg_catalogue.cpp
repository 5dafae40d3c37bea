// The settings catalogue and what is generated from it: defaults, the load
// from a key store, the snapshot and the save. Window-free: the ini file,
// the screen and the window reach it through CfgStore and CfgLoadHost.
#include "settings/cfg_catalogue.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/lobby_state.h"
#include "core/util_safety.h"

// Keeps the integer settings in step with a key store through one table, k_keys, whose rows drive
// defaults, load, change tracking and save alike. A load reads the rows by step number, lets the
// host react between steps, then copies the resulting values into the snapshot. A group's save
// compares each field with its snapshot cell and writes only the differences. Cells have no index
// of their own: they follow from row order, so every walk over the table must advance by the same
// counts. Texts and a few special keys are handled by code of their own beside the table.
int g_cfg_snapshot[CFG_SNAPSHOT_CELLS];
// Used twice: as the prefix's value before any load, and as the text read_prefix falls back on
// when the key is missing or empty.
#define CFG_OPERATOR_PREFIX_DEFAULT "RAZAZER"
#define CFG_OPERATOR_SHORT_PREFIX_DEFAULT "ZIVA"
char g_cfg_operator_prefix[CFG_OPERATOR_PREFIX_SIZE] = CFG_OPERATOR_PREFIX_DEFAULT;
char g_cfg_operator_short_prefix[CFG_OPERATOR_PREFIX_SIZE] = CFG_OPERATOR_SHORT_PREFIX_DEFAULT;

namespace {

// Row flags.
enum {
    // cfg_apply_defaults passes over these rows, so a key missing from the store leaves whatever
    // the field held before the load, not the default.
    CFG_INITIAL = 1,        // the default is the value at program start only
    CFG_SCREEN = 2,         // the default comes from the screen rules
    CFG_PER_COUNTRY = 4,    // key "..._%s", one element per country of the list
    CFG_MISSING_NARROW = 8, // a missing key gives 1 - WIDE_CLIENT (as it was before the load)
    // Such a row still takes part in the defaults, and in the snapshot and group save if its group
    // is tracked; only read_step and the closing loop of cfg_write_closing_keys skip it.
    CFG_OWN_RULE = 16,      // read and written by its own step, not by the table loops
};

// One row of the catalogue. Adding a row to a tracked group also means raising CFG_SNAPSHOT_CELLS
// by the row's count, or the static_assert below stops the build.
struct CfgKey {
    const char *section;
    // Serves as a printf format when count is above 1 or the row is per country, so it must then
    // hold exactly one matching placeholder. With count 1 it is copied as it stands.
    const char *key;      // "..._%i" for a numbered array, "..._%s" per country
    int *field;           // the global, or the first element of its array
    // Also the number of snapshot cells the row takes up, even when fewer countries are in use.
    int count;            // 1, or the elements of the array
    int low, high;        // loaded values are clamped to these, upper bound first
    int fallback;         // the default (of every element, unless defaults is set)
    // Must hold at least count elements, since element_default indexes it without a check.
    const int *defaults;  // per-element defaults, or null
    // Decides which save writes the row; it is independent of section, so INTERFACE keys appear in
    // both the profile and the interface group.
    int group;            // CfgGroup
    // Must be one of the steps cfg_read_settings or read_filters asks for, or the row is not read
    // by the table loop. Within one step the rows are read in table order.
    int load_step;        // the step of the load that reads it; 0: not read by the table loop
    int flags;
};

// Element i is the default of SOUND_EFFECT_i, counted from 0: effects 1, 4, 8 and 9 start off, the
// others on.
constexpr int k_sound_effect_defaults[20] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 0,
                                             1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int k_tourney_type_defaults[4] = {0, 0, 1, 0};

// Short aliases that keep the table's rows narrow. They live in the unnamed namespace, so such
// brief names cannot clash with those of other sources.
enum { P = CFG_GROUP_PROFILE, I = CFG_GROUP_INTERFACE, R = CFG_GROUP_ROBOT,
       D = CFG_GROUP_PARTNERSHIP_DESK, M = CFG_GROUP_MONEY, S = CFG_GROUP_SOUND,
       V = CFG_GROUP_VOICE, F = CFG_GROUP_FILTERS, A = CFG_GROUP_ALWAYS };
enum { INIT = CFG_INITIAL, SCREEN = CFG_SCREEN, COUNTRY = CFG_PER_COUNTRY,
       NARROW = CFG_MISSING_NARROW, OWN = CFG_OWN_RULE };

// section, key, field, count, low, high, default, per-element defaults,
// group, load step, flags. Each group's rows are in its saving order.
constexpr CfgKey k_keys[] = {
    // cfg_save_profile
    {"PROFILE", "IGNORE_LOBBY_CHAT", &g_cfg_ignore_lobby_chat, 1, 0, 1, 1, nullptr, P, 3, 0},
    {"PROFILE", "IGNORE_ENEMY_CHAT", &g_cfg_ignore_enemy_chat, 1, 0, 1, 1, nullptr, P, 3, 0},
    {"PROFILE", "IGNORE_KIB_CHAT", &g_cfg_ignore_kib_chat, 1, 0, 1, 0, nullptr, P, 3, INIT},
    {"PROFILE", "IGNORE_ALL_CHAT", &g_cfg_ignore_all_chat, 1, 0, 1, 0, nullptr, P, 3, INIT},
    {"PROFILE", "NOTIFY_FRIENDS", &g_cfg_notify_friends, 1, 0, 3, 1, nullptr, P, 3, 0},
    {"PROFILE", "LOG_PLAYING", &g_cfg_log_playing, 1, 0, 1, 1, nullptr, P, 3, 0},
    {"PROFILE", "LOG_KIBITZING", &g_cfg_log_kibitzing, 1, 0, 1, 0, nullptr, P, 3, 0},
    {"PROFILE", "LOG_VUGRAPH", &g_cfg_log_vugraph, 1, 0, 1, 1, nullptr, P, 3, 0},
    {"PROFILE", "LOG_CHAT", &g_cfg_log_chat, 1, 0, 1, 1, nullptr, P, 3, 0},
    {"PROFILE", "KIBITZ_PLAYER", &g_cfg_kibitz_player, 1, 0, 4, 0, nullptr, P, 3, 0},
    {"PROFILE", "KIBITZ_PARTNER", &g_cfg_kibitz_partner, 1, 0, 1, 0, nullptr, P, 3, 0},
    {"INTERFACE", "SMALL_CHAT_FONT", &g_cfg_small_chat_font, 1, 0, 1, 1, nullptr, P, 4, SCREEN},
    {"INTERFACE", "PRIVATE_BUBBLES", &g_cfg_private_bubbles, 1, 0, 1, 1, nullptr, P, 4, 0},
    {"INTERFACE", "PUBLIC_BUBBLES", &g_cfg_public_bubbles, 1, 0, 1, 0, nullptr, P, 4, 0},
    {"INTERFACE", "VUGRAPH_NOTIFY", &g_cfg_vugraph_notify, 1, 0, 1, 1, nullptr, P, 4, 0},
    {"INTERFACE", "EMOTICONS", &g_cfg_emoticons, 1, 0, 1, 1, nullptr, P, 4, 0},
    {"INTERFACE", "SMALL_LOBBY_FONT", &g_cfg_small_lobby_font, 1, 0, 1, 1, nullptr, P, 4, SCREEN},
    {"INTERFACE", "SMALL_LIST_FONT", &g_cfg_small_list_font, 1, 0, 1, 1, nullptr, P, 4,
     SCREEN | NARROW},
    {"INTERFACE", "SMALL_TABLE_FONT", &g_cfg_small_table_font, 1, 0, 1, 1, nullptr, P, 4, SCREEN},
    {"INTERFACE", "LOBBY_CENTER", &g_cfg_lobby_center, 1, 0, 1, 0, nullptr, P, 4, 0},
    {"INTERFACE", "TABLES_CENTER", &g_cfg_tables_center, 1, 0, 1, 0, nullptr, P, 4, 0},
    {"INTERFACE", "STAR_SYMBOLS", &g_cfg_star_symbols, 1, 0, 1, 1, nullptr, P, 4, 0},
    {"INTERFACE", "MASTERPOINT_SYMBOLS", &g_cfg_masterpoint_symbols, 1, 0, 1, 0, nullptr, P, 4, 0},
    {"INTERFACE", "RIGHT_SYMBOLS", &g_cfg_right_symbols, 1, 0, 1, 1, nullptr, P, 4, 0},
    {"INTERFACE", "TABLE_VIEW", &g_cfg_table_view, 1, 0, 1, 0, nullptr, P, 4, 0},
    {"INTERFACE", "CLASSIC_VIEW", &g_cfg_classic_view, 1, 0, 1, 0, nullptr, P, 4, 0},
    // Read at step 5 against the lobby grid's maximum.
    {"INTERFACE", "LOBBY_COLUMNS", &g_cfg_lobby_columns, 1, 1, 10000, 3, nullptr, P, 5, OWN},
    // Read with the colours.
    {"INTERFACE", "SHADED_HEADINGS", &g_cfg_shaded_headings, 1, 0, 1, 1, nullptr, P, 0, INIT},
    {"INTERFACE", "AUTO_EXPLAIN_FUTURE", &g_cfg_auto_explain[0], 1, 0, 1, 1, nullptr, P, 7, INIT},
    {"INTERFACE", "AUTO_EXPLAIN_YOU", &g_cfg_auto_explain[1], 1, 0, 1, 1, nullptr, P, 7, INIT},
    {"INTERFACE", "AUTO_EXPLAIN_PARTNER", &g_cfg_auto_explain[2], 1, 0, 1, 1, nullptr, P, 7, INIT},
    {"INTERFACE", "AUTO_EXPLAIN_OPPS", &g_cfg_auto_explain[3], 1, 0, 1, 1, nullptr, P, 7, INIT},
    {"INTERFACE", "AUTO_EXPLAIN_KIBITZ", &g_cfg_auto_explain[4], 1, 0, 1, 1, nullptr, P, 7, INIT},
    {"INTERFACE", "AUTO_SHOW_DISPOSITION", &g_cfg_auto_show_disposition, 1, 0, 2, 2, nullptr, P, 7,
     INIT},
    {"INTERFACE", "AUTO_SHOW_LENGTH", &g_cfg_auto_show_length, 1, 0, 2, 2, nullptr, P, 7, INIT},
    {"INTERFACE", "AUTO_SHOW_OUTCOMES", &g_cfg_auto_show_outcomes, 1, 0, 2, 2, nullptr, P, 7, INIT},

    // cfg_save_interface
    {"INTERFACE", "KEYBOARD_ENTRY", &g_cfg_keyboard_entry, 1, 0, 1, 0, nullptr, I, 4, 0},
    {"INTERFACE", "AUTOPLAY_SINGLETONS", &g_cfg_autoplay_singletons, 1, 0, 1, 0, nullptr, I, 4, 0},
    {"INTERFACE", "FONT", &g_cfg_font, 1, -1, 2, -1, nullptr, I, 7, INIT},
    {"INTERFACE", "FELT_TABLE", &g_cfg_felt_table, 1, 0, 1, 1, nullptr, I, 6, SCREEN},
    {"INTERFACE", "PICTURES_OF_CARDS", &g_cfg_pictures_of_cards, 1, -1, 1, 1, nullptr, I, 6, 0},
    {"INTERFACE", "BIG_DEAL", &g_cfg_big_deal, 1, -1, 1, -1, nullptr, I, 6, SCREEN},
    {"INTERFACE", "BIG_CARDS", &g_cfg_big_cards, 1, 0, 1, 1, nullptr, I, 6, 0},
    {"INTERFACE", "SHOW_PLAYED_CARDS", &g_cfg_show_played_cards, 1, -1, 1, -1, nullptr, I, 7, INIT},
    {"INTERFACE", "CONFIRM_TRICK_END", &g_cfg_confirm_trick_end, 1, -1, 1, 1, nullptr, I, 7, 0},
    {"INTERFACE", "ANNOTATE_CARDS", &g_cfg_annotate_cards, 1, -1, 1, -1, nullptr, I, 7, 0},
    {"INTERFACE", "ANIMATE_CARDS", &g_cfg_animate_cards, 1, -1, 1, 1, nullptr, I, 7, 0},
    {"INTERFACE", "ANIMATE_SPEED", &g_cfg_animate_speed, 1, 0, 25, 0, nullptr, I, 7, 0},
    {"INTERFACE", "SHOW_NSEW", &g_cfg_show_nsew, 1, 0, 1, 1, nullptr, I, 7, 0},
    {"INTERFACE", "FLASH_NSEW", &g_cfg_flash_nsew, 1, 0, 1, 0, nullptr, I, 7, 0},
    {"INTERFACE", "PLAYER_AT_BOTTOM", &g_cfg_player_at_bottom, 1, 0, 2, 2, nullptr, I, 7, 0},
    {"INTERFACE", "ANIMATE_MESSAGES", &g_cfg_animate_messages, 1, -1, 1, 1, nullptr, I, 7, 0},
    {"INTERFACE", "DECK", &g_cfg_deck, 1, 0, 1, 1, nullptr, I, 7, INIT},
    {"INTERFACE", "LOBBY_PROFILE_DELAY", &g_cfg_lobby_profile_delay, 1, 0, 10000, 200, nullptr, I, 7, 0},
    {"INTERFACE", "BUTTON_PROFILE_DELAY", &g_cfg_button_profile_delay, 1, 0, 10000, 200, nullptr, I,
     7, 0},
    {"INTERFACE", "BRIDGE_CLUB_PROFILE_DELAY", &g_cfg_bridge_club_profile_delay, 1, 0, 10000, 200,
     nullptr, I, 7, 0},
    {"INTERFACE", "CHAT_PROFILE_DELAY", &g_cfg_chat_profile_delay, 1, 0, 5000, 200, nullptr, I, 7, 0},
    {"INTERFACE", "SEAT_PROFILE_DELAY", &g_cfg_seat_profile_delay, 1, 0, 10000, 200, nullptr, I, 7, 0},
    {"INTERFACE", "TOURNEY_PROFILE_DELAY", &g_cfg_tourney_profile_delay, 1, 0, 10000, 200, nullptr,
     I, 7, 0},
    {"INTERFACE", "KIBITZER_PROFILE_DELAY", &g_cfg_kibitzer_profile_delay, 1, 0, 10000, 200, nullptr,
     I, 7, 0},
    {"INTERFACE", "OTHER_LIST_PROFILE_DELAY", &g_cfg_other_list_profile_delay, 1, 0, 10000, 200,
     nullptr, I, 7, 0},

    // cfg_save_robot
    {"TOVO", "PLAY_SPEED", &g_cfg_play_speed, 1, 0, 250, 190, nullptr, R, 12, 0},
    {"TOVO", "ADVICE_SPEED", &g_cfg_advice_speed, 1, 0, 250, 190, nullptr, R, 12, 0},
    {"TOVO", "DD_TRICKS", &g_cfg_dd_tricks, 1, 0, 1, 1, nullptr, R, 12, 0},
    {"TOVO", "DD_CURRENT", &g_cfg_dd_current, 1, 0, 1, 1, nullptr, R, 12, 0},
    {"TOVO", "DD_PAST", &g_cfg_dd_past, 1, 0, 1, 1, nullptr, R, 12, 0},

    // cfg_save_partnership_desk
    {"PARTNERSHIP_DESK", "SHOW_LOGGED_IN", &g_cfg_show_logged_in, 1, 0, 1, 0, nullptr, D, 12, 0},
    {"PARTNERSHIP_DESK", "SHOW_PAY_SELF", &g_cfg_show_pay_self, 1, 0, 1, 0, nullptr, D, 12, 0},
    {"PROFILE", "TOURNEY_TYPE_SHOWING_%i", g_cfg_tourney_type_showing, 4, 0, 1, 0,
     k_tourney_type_defaults, D, 3, 0},

    // cfg_save_money
    {"MONEY", "CLOCK_SPEED", &g_cfg_clock_speed, 1, 0, 2, 2, nullptr, M, 12, 0},
    {"MONEY", "ROBOT_SPEED", &g_cfg_robot_speed, 1, 0, 2, 2, nullptr, M, 12, 0},
    {"MONEY", "ALLOW_CHAT", &g_cfg_allow_chat, 1, 0, 1, 1, nullptr, M, 12, 0},

    // cfg_save_sound_settings
    {"SOUND", "SOUND", &g_cfg_sound, 1, -1, 1, 1, nullptr, S, 11, INIT},
    {"SOUND", "SOUND_EFFECT_%i", g_cfg_sound_effect, 20, -1, 1, 0, k_sound_effect_defaults, S, 11,
     INIT},

    // cfg_save_voice_settings
    {"VOICE", "VOICE", &g_cfg_voice, 1, -1, 1, 0, nullptr, V, 11, 0},
    {"VOICE", "VOICE_PURGE", &g_cfg_voice_purge, 1, 0, 1, 1, nullptr, V, 11, INIT},
    {"VOICE", "VOICE_EFFECT_%i", g_cfg_voice_effect, 16, -1, 1, 0, nullptr, V, 11, INIT},

    // cfg_save_filters
    {"FILTERS", "LOBBY_SHOW_FRIENDS", &g_cfg_lobby_show_friends, 1, 0, 1, 1, nullptr, F, 13, 0},
    {"FILTERS", "LOBBY_SHOW_ENEMIES", &g_cfg_lobby_show_enemies, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "LOBBY_SHOW_NEUTRALS", &g_cfg_lobby_show_neutrals, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "LOBBY_SHOW_HOSTS", &g_cfg_lobby_show_hosts, 1, 0, 1, 1, nullptr, F, 13, 0},
    {"FILTERS", "LOBBY_SHOW_STARS", &g_cfg_lobby_show_stars, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "LOBBY_SHOW_SEEKERS", &g_cfg_lobby_show_seekers, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "LOBBY_SELECT_COUNTRIES", &g_cfg_lobby_select_countries, 1, 0, 1, 0, nullptr, F, 13,
     0},
    {"FILTERS", "LOBBY_SHOW_%s", g_cfg_lobby_show, CFG_COUNTRY_MAX, 0, 1, 1, nullptr, F, 13,
     COUNTRY},
    {"FILTERS", "LOBBY_SELECT_LEVELS", &g_cfg_lobby_select_levels, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "LOBBY_SHOW_LEVEL_%i", g_cfg_lobby_show_level, 7, 0, 1, 1, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_SHOW_FULL", &g_cfg_table_show_full, 1, 0, 1, 1, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_SHOW_EMPTY", &g_cfg_table_show_empty, 1, 0, 1, 1, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_SHOW_FRIENDS", &g_cfg_table_show_friends, 1, 0, 1, 1, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_SHOW_STARS", &g_cfg_table_show_stars, 1, 0, 1, 1, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_HIDE_PERMPLAY", &g_cfg_table_hide_permplay, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_HIDE_PERMKIB", &g_cfg_table_hide_permkib, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_HIDE_NOKIB", &g_cfg_table_hide_nokib, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_SELECT_COUNTRIES", &g_cfg_table_select_countries, 1, 0, 1, 0, nullptr, F, 13,
     0},
    {"FILTERS", "TABLES_SHOW_%s", g_cfg_tables_show, CFG_COUNTRY_MAX, 0, 1, 1, nullptr, F, 13,
     COUNTRY},
    {"FILTERS", "TABLE_SELECT_LEVELS", &g_cfg_table_select_levels, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_SHOW_LEVEL_%i", g_cfg_table_show_level, 7, 0, 1, 1, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_SELECT_SCORING", &g_cfg_table_select_scoring, 1, 0, 1, 0, nullptr, F, 13, 0},
    {"FILTERS", "TABLE_SHOW_SCORING_%i", g_cfg_table_show_scoring, 8, 0, 1, 1, nullptr, F, 13, 0},

    // Written on every save, in this order after REMEMBER_FILTERS,
    // LOBBY_NEWS and LANGUAGE; no snapshot cells.
    {"FILTERS", "REMEMBER_FILTERS", &g_cfg_remember_filters, 1, 0, 3, 1, nullptr, A, 13, OWN},
    {"INTERFACE", "CLIENT_MAXIMIZED", &g_cfg_client_maximized, 1, 0, 1, 1, nullptr, A, 4, SCREEN},
    {"INTERFACE", "WIDE_CLIENT", &g_cfg_wide_client, 1, 0, 1, 0, nullptr, A, 4, SCREEN},
    {"INTERFACE", "WINDOW_TOP", &g_cfg_window_top, 1, 0, INT_MAX, 0, nullptr, A, 7, INIT},
    {"INTERFACE", "WINDOW_LEFT", &g_cfg_window_left, 1, 0, INT_MAX, 0, nullptr, A, 7, INIT},
};

// Adds up the tracked elements at compile time. The rows outside the two country arrays give 154
// cells and each country array gives CFG_COUNTRY_MAX, so the total of 554 holds only while
// CFG_COUNTRY_MAX is 200.
constexpr int count_cells()
{
    int cells = 0;
    for (const CfgKey &k : k_keys)
        if (k.group != CFG_GROUP_ALWAYS)
            cells += k.count;
    return cells;
}
// Guards the walks in snapshot_group and cfg_write_group, which index g_cfg_snapshot without a
// bounds check.
static_assert(count_cells() == CFG_SNAPSHOT_CELLS, "one snapshot cell per tracked element");

// Index i must be below k.count. Rows without a per-element list give the same fallback for every
// index.
int element_default(const CfgKey &k, int i)
{
    return k.defaults ? k.defaults[i] : k.fallback;
}

// The key of element i: the number or the country's name put into the
// key's form. False when it names no key (no such country).
bool element_key(const CfgKey &k, int i, const CfgCountries &countries, char *out, size_t size)
{
    // Tested before the count, because a country row also has a count above 1 and its key expects
    // a text, not a number.
    if (k.flags & CFG_PER_COUNTRY) {
        if (countries.names == nullptr || i >= countries.count || countries.names[i][0] == '\0')
            return false;
        char name[CFG_COUNTRY_NAME_SIZE];
        util_copy_text(name, sizeof name, countries.names[i]);
        snprintf(out, size, k.key, name);
    } else if (k.count > 1) {
        // Numbers start at 0, so the four TOURNEY_TYPE_SHOWING elements become
        // TOURNEY_TYPE_SHOWING_0 to TOURNEY_TYPE_SHOWING_3.
        snprintf(out, size, k.key, i);
    } else {
        util_copy_text(out, size, k.key);
    }
    return true;
}

// The integer rule: a missing or empty key keeps the field.
bool read_value(const CfgStore &store, const char *section, const char *key, int low, int high,
                int *field)
{
    char text[CFG_TEXT_SIZE];
    text[0] = '\0';
    // Returning before the assignment is what lets a default, or an earlier value, survive a key
    // that is not in the store.
    if (store.read(store.context, section, key, text) != 0)
        return false;
    // Ends the text inside the buffer even if a store filled all of it, since the number parser
    // reads up to a NUL.
    text[sizeof text - 1] = '\0';
    *field = cfg_setting_from_text(text, low, high);
    return true;
}

// The elements of one key that a load reads: per country, the list from
// its first entry to the first empty name.
int elements_to_read(const CfgKey &k, const CfgCountries &countries)
{
    if (!(k.flags & CFG_PER_COUNTRY))
        return k.count;
    int n = 0;
    // A null list counts as empty, so no name is looked at and a country row reads nothing.
    int limit = countries.names ? countries.count : 0;
    // The list may be longer than the settings array; the cap keeps read_key from writing past the
    // field's last element.
    if (limit > k.count)
        limit = k.count;
    while (n < limit && countries.names[n][0] != '\0')
        n++;
    return n;
}

// Reads the elements of one row, each under its own key. The value wide_before is WIDE_CLIENT from
// before the load and matters only to rows flagged CFG_MISSING_NARROW: with 1 a missing key gives
// 0, with 0 it gives 1.
void read_key(const CfgStore &store, const CfgKey &k, const CfgCountries &countries,
              int wide_before)
{
    const int n = elements_to_read(k, countries);
    for (int i = 0; i < n; i++) {
        char key[64];
        if (!element_key(k, i, countries, key, sizeof key))
            break;
        if (!read_value(store, k.section, key, k.low, k.high, &k.field[i]) &&
            (k.flags & CFG_MISSING_NARROW))
            k.field[i] = 1 - wide_before;
    }
}

// Reads all rows of one load step. Rows with load_step 0 are not reached, as no caller asks for
// step 0.
void read_step(const CfgStore &store, int step, const CfgCountries &countries, int wide_before)
{
    for (const CfgKey &k : k_keys)
        if (k.load_step == step && !(k.flags & CFG_OWN_RULE))
            read_key(store, k, countries, wide_before);
}

// Finds a row by the address of its field. For an array only the address of the first element
// matches; any other address gives null.
const CfgKey *find_key(const int *field)
{
    for (const CfgKey &k : k_keys)
        if (k.field == field)
            return &k;
    return nullptr;
}

// The filters as they are when none is remembered: the default column, the
// per-country switches of the countries of the list, and the people
// filter that has no key.
void reset_filters(const CfgCountries &countries)
{
    for (const CfgKey &k : k_keys) {
        if (k.group != CFG_GROUP_FILTERS)
            continue;
        int n = k.count;
        if (k.flags & CFG_PER_COUNTRY) {
            // The list's last entry repeats a name, so it is left out. An empty list gives -1 here
            // and the loop below does not run.
            n = countries.count - 1;
            if (n > k.count)
                n = k.count;
        }
        for (int i = 0; i < n; i++)
            k.field[i] = element_default(k, i);
    }
    // Has no row in the table, so the loop above cannot reach it and it must be set by hand.
    g_lobby_people_filter_seventh = 1;
}

// REMEMBER_FILTERS and the filters it lets through (step 13). The save
// stores the switch plus 2; a stored 0 or 1 reads as on.
void read_filters(const CfgStore &store, const CfgCountries &countries)
{
    // Read into a local first, because the stored number is not the switch itself: 3 gives 1 and 2
    // gives 0. A missing key leaves the switch as it was, and that value then decides between
    // reset and read.
    int stored = 0;
    if (read_value(store, "FILTERS", "REMEMBER_FILTERS", 0, 3, &stored))
        g_cfg_remember_filters = stored == 2 ? 0 : 1;
    // With the switch off, filter values still in the store are ignored and the defaults take
    // their place. The 0 passed for wide_before has no effect, as no filter row carries
    // CFG_MISSING_NARROW.
    if (g_cfg_remember_filters == 0)
        reset_filters(countries);
    else
        read_step(store, 13, countries, 0);
}

// A prefix key of OPERATOR: the stored text upper-cased and cut to the
// prefix's room; a missing or empty key gives the default.
void read_prefix(const CfgStore &store, const char *key, const char *fallback, char *field)
{
    char text[CFG_TEXT_SIZE];
    text[0] = '\0';
    // An empty text is checked as well as the result, so the fallback also applies when a store
    // reports success with nothing in it.
    if (store.read(store.context, "OPERATOR", key, text) != 0 || text[0] == '\0')
        util_copy_text(text, sizeof text, fallback);
    text[sizeof text - 1] = '\0';
    size_t i = 0;
    // The test i + 1 < size keeps one place free for the closing NUL, so longer texts are cut at
    // size - 1 characters.
    for (; i + 1 < CFG_OPERATOR_PREFIX_SIZE && text[i]; i++) {
        const unsigned char c = (unsigned char)text[i];
        // Only a to z change; other bytes pass through whatever the locale, which a toupper call
        // would not promise.
        field[i] = (char)(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    field[i] = '\0';
}

// Copies one group's current values into its cells. The cell position is found by walking the
// whole table, so it must count exactly as cfg_write_group does: the profile rows fill cells 0 to
// 35, which puts KEYBOARD_ENTRY, the first interface row, at cell 36.
void snapshot_group(int group)
{
    int cell = 0;
    for (const CfgKey &k : k_keys) {
        if (k.group == CFG_GROUP_ALWAYS)
            continue;
        if (k.group == group)
            for (int i = 0; i < k.count; i++)
                g_cfg_snapshot[cell + i] = k.field[i];
        // Advances for rows of other groups too; moving it under the group test would put every
        // later group's values in the wrong cells.
        cell += k.count;
    }
}

bool write_text(const CfgStore &store, const char *section, const char *key, const char *text)
{
    return store.write(store.context, section, key, text);
}

bool write_number(const CfgStore &store, const char *section, const char *key, int value)
{
    // Enough for any 32-bit int: the longest, -2147483648, takes 11 characters and the NUL.
    char text[16];
    snprintf(text, sizeof text, "%i", value);
    return write_text(store, section, key, text);
}

} // namespace

// Parses, then limits. "12abc" gives 12, while null and "abc" give 0, which the limits may still
// move: with low 1 the result is 1.
int cfg_setting_from_text(const char *text, int low, int high)
{
    // atoi's reading, without its overflow: far too large numbers saturate.
    long value = text ? strtol(text, nullptr, 10) : 0;
    // Matters where long is wider than int; there the cast below would otherwise change a large
    // number into an unrelated one.
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    int v = (int)value;
    // The order settles a range whose high lies under its low. With low 1 and high 0, a value of 3
    // becomes 0 and then 1, so low wins.
    if (v > high)
        v = high;
    if (v < low)
        v = low;
    return v;
}

// Any value other than 1 and 2, including the default of -1, gives Arial.
const char *cfg_font_face_of(int font)
{
    return font == 1 ? "Times New Roman" : font == 2 ? "Verdana" : "Arial";
}

// Rows flagged CFG_SCREEN are left alone because the screen is not known yet; cfg_apply_defaults
// fills them later.
void cfg_set_initial_values()
{
    for (const CfgKey &k : k_keys)
        if (!(k.flags & CFG_SCREEN))
            for (int i = 0; i < k.count; i++)
                k.field[i] = element_default(k, i);
}

// Works out the screen-dependent fields by hand and the rest from the table. At 1280 by 1024 the
// result is wide layout, BIG_DEAL 1, small fonts off and maximized on; at 800 by 600 it is narrow
// layout, BIG_DEAL -1, small fonts on and maximized off.
void cfg_apply_defaults(int screen_width, int screen_height, int os_nt)
{
    // Must come first, as the big deal, the active big cards and the small fonts below are derived
    // from it.
    g_cfg_wide_client = screen_width >= 1024 ? 1 : 0;
    g_cfg_big_cards = 1;
    g_cfg_big_deal = g_cfg_wide_client ? 1 : -1;
    g_cfg_big_cards_active = g_cfg_wide_client;
    g_cfg_small_chat_font = g_cfg_small_lobby_font = g_cfg_small_list_font =
        g_cfg_small_table_font = 1 - g_cfg_wide_client;
    for (const CfgKey &k : k_keys)
        if (!(k.flags & (CFG_SCREEN | CFG_INITIAL)))
            for (int i = 0; i < k.count; i++)
                k.field[i] = element_default(k, i);
    g_cfg_client_maximized = screen_height <= 600 ? 0 : 1;
    g_cfg_felt_table = os_nt ? 1 : 0;
    // The fields no longer tell what the store holds, so the old cells cannot be trusted for
    // comparison and the next save has to write everything.
    cfg_invalidate_snapshot();
}

// The name is recorded before anything is read, so a caller that gets true must go on to load; a
// second call with the same name gives false.
bool cfg_take_profile_name(const char *name)
{
    if (name == nullptr)
        name = "";
    char wanted[CFG_PROFILE_NAME_SIZE];
    // The comparison uses this cut copy, the same text that is stored afterwards, not the full
    // name passed in.
    util_copy_text(wanted, sizeof wanted, name);
    size_t i = 0;
    for (;; i++) {
        unsigned char a = (unsigned char)wanted[i], b = (unsigned char)g_cfg_loaded_profile[i];
        if (a >= 'a' && a <= 'z')
            a = (unsigned char)(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z')
            b = (unsigned char)(b - 'a' + 'A');
        if (a != b)
            break;
        // Reached only when both names ended together with no difference, which makes them equal.
        if (a == '\0')
            return false;
    }
    util_copy_text(g_cfg_loaded_profile, sizeof g_cfg_loaded_profile, wanted);
    return true;
}

// The order of steps matters: later ones use values that earlier ones have read and corrected, and
// host calls see the settings loaded up to that point.
void cfg_read_settings(const CfgStore &store, const CfgLoadHost &host)
{
    // Taken before step 4 overwrites WIDE_CLIENT, since SMALL_LIST_FONT needs the earlier value
    // when its key is missing.
    const int wide_before = g_cfg_wide_client;
    const int font_before = g_cfg_font;
    // Steps up to 12 hold no per-country rows, so they get an empty list; only the filters need
    // the host's countries.
    const CfgCountries none = {nullptr, 0};

    // PROFILE.
    read_step(store, 3, none, wide_before);
    char text[CFG_TEXT_SIZE];
    text[0] = '\0';
    // The result is not needed: a missing key gives an empty text, which clears the news address
    // left from an earlier load.
    store.read(store.context, "PROFILE", "LOBBY_NEWS", text);
    text[sizeof text - 1] = '\0';
    util_copy_text(g_cfg_lobby_news, sizeof g_cfg_lobby_news, text);

    // INTERFACE: layout, then what the screen allows.
    read_step(store, 4, none, wide_before);
    // The screen can only take the wide layout away. A stored 1 on a screen 800 wide becomes 0,
    // but a stored 0 stays 0 on any screen.
    if (g_cfg_wide_client != 0)
        g_cfg_wide_client = host.screen_width >= 1024 ? 1 : 0;
    // Uses the layout as just corrected. At 1024 by 768 a maximized wide window is turned down,
    // while a maximized narrow one is kept, because its limit is a height of 600.
    if (g_cfg_client_maximized != 0 &&
        ((g_cfg_wide_client != 0 && host.screen_height <= 768) ||
         (g_cfg_wide_client == 0 && host.screen_height <= 600)))
        g_cfg_client_maximized = 0;

    // LOBBY_COLUMNS within the grid's maximum: the upper bound first, so a
    // maximum below 1 still gives 1.
    const CfgKey *columns = find_key(&g_cfg_lobby_columns);
    // Starts from the row's own maximum, which the grid can lower but not raise. If the grid
    // allows 7, a stored 9 loads as 7.
    int high = columns->high;
    if (host.max_user_columns) {
        int grid = host.max_user_columns(host.context);
        if (grid < high)
            high = grid;
    }
    read_value(store, columns->section, columns->key, columns->low, high, &g_cfg_lobby_columns);
    if (host.layout_loaded)
        host.layout_loaded(host.context);

    read_step(store, 6, none, wide_before);
    // Derived, not stored, so it has to be worked out again once step 6 has read both card
    // settings; WIDE_CLIENT comes from step 4.
    g_cfg_big_cards_active =
        (g_cfg_big_deal == 1 && g_cfg_wide_client == 1 && g_cfg_big_cards != 0) ? 1 : 0;

    read_step(store, 7, none, wide_before);
    if (host.font_loaded)
        host.font_loaded(host.context, font_before);

    text[0] = '\0';
    if (store.read(store.context, "INTERFACE", "LANGUAGE", text) == 0) {
        g_cfg_language[0] = text[0];
        // The second character is read only after a first one, and anything past two is dropped.
        // With a single character the host is told that the code is not whole.
        g_cfg_language[1] = text[0] ? text[1] : '\0';
        g_cfg_language[2] = '\0';
        if (host.language_loaded)
            host.language_loaded(host.context, g_cfg_language[0] && g_cfg_language[1]);
    }

    // Negative positions were already raised to 0 by the rows' low bound. This handles a place
    // beyond the current screen, such as one saved on a larger display.
    if (g_cfg_window_left > host.screen_width)
        g_cfg_window_left = 0;
    if (g_cfg_window_top > host.screen_height)
        g_cfg_window_top = 0;
    if (host.display_loaded)
        host.display_loaded(host.context);

    read_step(store, 11, none, wide_before);
    read_step(store, 12, none, wide_before);
    read_filters(store, host.countries);
    read_prefix(store, "OPERATOR_PREFIX", CFG_OPERATOR_PREFIX_DEFAULT, g_cfg_operator_prefix);
    read_prefix(store, "OPERATOR_SHORT_PREFIX", CFG_OPERATOR_SHORT_PREFIX_DEFAULT,
                g_cfg_operator_short_prefix);

    // Taken last, after every correction, so a value the load has adjusted counts as unchanged.
    // LOBBY_COLUMNS stored as 9 and loaded as 7 stays 9 in the store until the setting changes
    // again.
    cfg_snapshot_profile();
    cfg_snapshot_interface();
    cfg_snapshot_robot();
    cfg_snapshot_money();
    cfg_snapshot_partnership_desk();
    cfg_snapshot_sound();
    cfg_snapshot_voice();
    cfg_snapshot_filters();
}

// Saves one group by walking the table with the same cell count as snapshot_group.
// CFG_GROUP_ALWAYS has no cells, so asking for it writes nothing and returns 0.
int cfg_write_group(const CfgStore &store, int group, const CfgSaveFacts &facts)
{
    int written = 0;
    int cell = 0;
    for (const CfgKey &k : k_keys) {
        if (k.group == CFG_GROUP_ALWAYS)
            continue;
        if (k.group != group) {
            // Rows of other groups still own cells, so their counts must be added before moving
            // on.
            cell += k.count;
            continue;
        }
        int n = k.count;
        if (k.flags & CFG_PER_COUNTRY) {
            n = facts.countries.count - 1;
            if (n > k.count)
                n = k.count;
        }
        for (int i = 0; i < n; i++) {
            const int value = k.field[i];
            // Compared before the key is built, so unchanged elements cost no formatting and no
            // store access.
            if (value == g_cfg_snapshot[cell + i])
                continue;
            char key[64];
            if (!element_key(k, i, facts.countries, key, sizeof key))
                break;
            int stored = value;
            // The larger of the two values is written. With the field at -1 and 1 put aside, the
            // store gets 1; the marker -2 lies below the row's range and so does not win over a
            // value within it.
            if (k.field == &g_cfg_big_deal && facts.kept_big_deal > stored)
                stored = facts.kept_big_deal;
            if (write_number(store, k.section, key, stored)) {
                // Keeps the field's value, not the one written, because the next save compares the
                // field. Storing the put-aside BIG_DEAL here would make it look changed each time.
                g_cfg_snapshot[cell + i] = value;
                written++;
            }
        }
        // Adds the full count even when fewer countries were written or the loop broke off, which
        // keeps the following rows on their own cells.
        cell += k.count;
    }
    return written;
}

// The offset lets read_filters tell a deliberate off from a stored 0: only 2 reads as off, so the
// plain switch value must not be written here.
void cfg_write_remember_filters(const CfgStore &store)
{
    write_number(store, "FILTERS", "REMEMBER_FILTERS", g_cfg_remember_filters + 2);
}

void cfg_write_closing_keys(const CfgStore &store, const CfgSaveFacts &facts)
{
    // Without an address the field keeps the one it has, and that is written back instead of an
    // empty text.
    if (facts.news_url && facts.news_url[0])
        util_copy_text(g_cfg_lobby_news, sizeof g_cfg_lobby_news, facts.news_url);
    g_cfg_lobby_news[sizeof g_cfg_lobby_news - 1] = '\0';
    write_text(store, "PROFILE", "LOBBY_NEWS", g_cfg_lobby_news);

    // Built from at most two characters, so the store gets a terminated text whatever follows them
    // in the field.
    char language[3] = {g_cfg_language[0], g_cfg_language[0] ? g_cfg_language[1] : '\0', '\0'};
    write_text(store, "INTERFACE", "LANGUAGE", language);
    // Uses the key and the first element directly, which works because every row of this group has
    // count 1. A numbered array here would need element_key. REMEMBER_FILTERS is skipped, having
    // its own writer.
    for (const CfgKey &k : k_keys)
        if (k.group == CFG_GROUP_ALWAYS && !(k.flags & CFG_OWN_RULE))
            write_number(store, k.section, k.key, *k.field);
}

// The marker -9999 lies outside the range of every row, so no properly loaded value can equal it
// and be taken for already saved.
void cfg_invalidate_snapshot()
{
    for (int &cell : g_cfg_snapshot)
        cell = CFG_UNDETERMINED;
}

// These declare the current values to be what the store holds. Calling one after a failed write
// would hide the difference, and the next cfg_write_group would not try that key again.
void cfg_snapshot_profile() { snapshot_group(CFG_GROUP_PROFILE); }
void cfg_snapshot_interface() { snapshot_group(CFG_GROUP_INTERFACE); }
void cfg_snapshot_robot() { snapshot_group(CFG_GROUP_ROBOT); }
void cfg_snapshot_money() { snapshot_group(CFG_GROUP_MONEY); }
void cfg_snapshot_partnership_desk() { snapshot_group(CFG_GROUP_PARTNERSHIP_DESK); }
void cfg_snapshot_sound() { snapshot_group(CFG_GROUP_SOUND); }
void cfg_snapshot_voice() { snapshot_group(CFG_GROUP_VOICE); }
void cfg_snapshot_filters() { snapshot_group(CFG_GROUP_FILTERS); }
