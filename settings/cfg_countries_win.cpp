// Loading the country list and its flag pictures from the program folder,
// freeing the pictures at shutdown; the settings hooks.
#include "settings/cfg_countries.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app_globals.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "settings/cfg_world.h"

namespace {

// More than 199 lines of 99 characters with room to spare; a longer file is
// read up to here.
const size_t kCountryFileMax = 1024 * 1024;

void load_flag(void *, int index, const char *flag_name)
{
    char folder[APP_FOLDER_SIZE + 8];
    snprintf(folder, sizeof folder, "%s\\flags", g_app_folder);
    char path[MAX_PATH];
    if (!util_join_file_name(path, sizeof path, folder, flag_name))
        return;
    g_cfg_world.load_flag(index, path);
}

} // namespace

void cfg_load_countries()
{
    char path[APP_FOLDER_SIZE + 32];
    snprintf(path, sizeof path, "%s\\flags\\countries.txt", g_app_folder);
    std::vector<char> text;
    if (FILE *f = fopen(path, "rb")) {
        char chunk[8192];
        size_t n;
        while (text.size() < kCountryFileMax && (n = fread(chunk, 1, sizeof chunk, f)) > 0)
            text.insert(text.end(), chunk, chunk + n);
        fclose(f);
    }
    cfg_read_country_text(text.data(), text.size(), load_flag, nullptr);
}

void cfg_free_country_pictures()
{
    for (int n = 0; n < g_cfg_country_count; n++)
        g_cfg_world.free_flag(n);
}

void cfg_user_folders_hook_stub() {}
void cfg_user_folders_hook2_stub() {}
void cfg_disconnect_hook_stub() {}
void cfg_lobby_return_hook_stub() {}
void cfg_load_voice_effects_stub() {}
