// The profile's settings against the real world: the catalogue's defaults
// for this screen, its load from the profile ini file with the window, font,
// language and colour steps in between, and its change-tracked save.
#include "settings/cfg_profile_io.h"

#include <windows.h>

#include <cstdio>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "settings/cfg_catalogue.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language.h"
#include "settings/cfg_login.h"
#include "settings/cfg_profile.h"
#include "settings/cfg_startup.h"
#include "settings/cfg_world.h"

// Binds the settings catalogue to the profile ini file and the running program. Loads and saves go
// through k_profile_store, whose two callbacks forward each key to cfg_read_key and cfg_write_key.
// A load also hands the catalogue a CfgLoadHost with the screen size, the countries and the
// callbacks that update window, fonts, language and colours, while a save passes save_facts() to
// the group writers. The store takes its file from g_cfg_login_name at each key access, so the
// name must be settled before a load or save begins.
static_assert((int)CFG_TEXT_SIZE == (int)CFG_VALUE_SIZE, "the store reads whole values");

namespace {

int read_profile_key(void *, const char *section, const char *key, char *out)
{
    return cfg_read_key(CFG_KIND_PROFILE, section, key, out);
}

bool write_profile_key(void *, const char *section, const char *key, const char *text)
{
    // The final 0 would matter only for a null text, which cfg_write_key replaces by the number.
    return cfg_write_key(CFG_KIND_PROFILE, section, key, text, 0);
}

// The context pointer is null because both callbacks ignore it and work on the globals.
const CfgStore k_profile_store = {nullptr, read_profile_key, write_profile_key};

CfgCountries profile_countries()
{
    return {g_cfg_country_names, g_cfg_country_count};
}

CfgSaveFacts save_facts()
{
    return {profile_countries(), g_tbl_saved_big_deal, g_srv_news_url};
}

int max_user_columns(void *)
{
    return g_cfg_world.max_user_columns();
}

void layout_loaded(void *)
{
    g_cfg_world.window_size_changed();
}

// The main window switches its fonts by command; before it exists only the
// face name is chosen.
void font_loaded(void *, int old_font)
{
    if (!g_tbl_main_window) {
        snprintf(g_cfg_font_face, sizeof g_cfg_font_face, "%s", cfg_font_face_of(g_cfg_font));
        return;
    }
    if (g_cfg_font == old_font)
        return;
    // Font 1 sends 1113, font 2 sends 1147 and font -1 sends 1112; another value, such as 0, sends
    // nothing. SendMessageA returns only after the window has handled the command.
    int command = g_cfg_font == 1 ? 1113 : g_cfg_font == 2 ? 1147 : g_cfg_font == -1 ? 1112 : 0;
    if (command)
        SendMessageA(g_tbl_main_window, WM_COMMAND, command, 0);
}

void language_loaded(void *, bool whole_code)
{
    // The choice is set before cfg_load_languages runs, and the world is told last, once the seat
    // names have been set too.
    if (whole_code)
        g_cfg_language_choice = -2;
    cfg_load_languages();
    cfg_set_language_seat_names();
    g_cfg_world.language_changed();
}

void display_loaded(void *)
{
    g_cfg_world.card_size_changed();
    cfg_load_colors();
}

} // namespace

void cfg_set_profile_defaults()
{
    cfg_apply_defaults(app_system_metrics(SM_CXSCREEN), app_system_metrics(SM_CYSCREEN),
                       g_app_os_nt);
    // Both notices follow the defaults, so that the world reacts to the new values and not to the
    // former ones.
    g_cfg_world.card_size_changed();
    g_cfg_world.window_size_changed();
}

namespace {

// Reads the current profile's file into the settings.
void read_profile()
{
    CfgLoadHost host = {};
    host.screen_width = app_system_metrics(SM_CXSCREEN);
    host.screen_height = app_system_metrics(SM_CYSCREEN);
    host.countries = profile_countries();
    host.max_user_columns = max_user_columns;
    host.layout_loaded = layout_loaded;
    host.font_loaded = font_loaded;
    host.language_loaded = language_loaded;
    host.display_loaded = display_loaded;
    cfg_read_settings(k_profile_store, host);
    // Cleared after the read, so a mark left from the previous profile does not make the next save
    // write the colours.
    g_cfg_colors_changed = 0;
    g_lobby_content_bg = g_cfg_area_bg[0]; // the LOBBY area's colours
    g_lobby_content_fg = g_cfg_area_fg[0];
}

} // namespace

int cfg_load_settings()
{
    if (!cfg_take_profile_name(g_cfg_login_name))
        return 0;
    // The read reports no failure: with a missing file, cfg_read_key answers 1 for each key and
    // this function still returns 1.
    read_profile();
    return 1;
}

int cfg_load_offline_settings()
{
    if (g_cfg_login_name[0])
        return 0;
    // cfg_take_profile_name is not asked here, so a second call without a login name reads the
    // file again.
    read_profile();
    return 1;
}

int cfg_reload_settings()
{
    return cfg_load_settings();
}

void cfg_save_profile() { cfg_write_group(k_profile_store, CFG_GROUP_PROFILE, save_facts()); }
void cfg_save_interface() { cfg_write_group(k_profile_store, CFG_GROUP_INTERFACE, save_facts()); }
void cfg_save_robot() { cfg_write_group(k_profile_store, CFG_GROUP_ROBOT, save_facts()); }
void cfg_save_partnership_desk()
{
    cfg_write_group(k_profile_store, CFG_GROUP_PARTNERSHIP_DESK, save_facts());
}
void cfg_save_money() { cfg_write_group(k_profile_store, CFG_GROUP_MONEY, save_facts()); }
void cfg_save_sound_settings() { cfg_write_group(k_profile_store, CFG_GROUP_SOUND, save_facts()); }
void cfg_save_voice_settings() { cfg_write_group(k_profile_store, CFG_GROUP_VOICE, save_facts()); }
void cfg_save_filters() { cfg_write_group(k_profile_store, CFG_GROUP_FILTERS, save_facts()); }

void cfg_save_settings()
{
    char path[MAX_PATH];
    if (!cfg_profile_path(CFG_KIND_PROFILE, path, sizeof path))
        return; // no file this profile may have (logged)
    // A file that cannot be opened is a new profile: every key is written,
    // the colours too.
    FILE *file = fopen(path, "rb");
    // The file is opened only to learn whether it exists, and is closed before the savers write to
    // it.
    if (file) {
        fclose(file);
    } else {
        // Must come before the group savers, which otherwise skip keys whose values match the
        // snapshot.
        cfg_invalidate_snapshot();
        g_cfg_colors_changed = 1;
    }
    cfg_save_profile();
    cfg_save_interface();
    cfg_save_robot();
    cfg_save_partnership_desk();
    cfg_save_money();
    cfg_save_sound_settings();
    cfg_save_voice_settings();
    if (g_cfg_colors_changed)
        cfg_save_colors();
    // Written whatever the flag holds, so switching it off is stored too; the filters themselves
    // are saved only while it is nonzero.
    cfg_write_remember_filters(k_profile_store);
    if (g_cfg_remember_filters != 0)
        cfg_save_filters();
    cfg_write_closing_keys(k_profile_store, save_facts());
}
