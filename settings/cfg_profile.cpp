// The profile ini primitives: the file's path from the program folder and
// the profile name, and the one-key reader and writer over the platform's
// profile-string functions.
#include "settings/cfg_profile.h"

#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/util_safety.h"
#include "settings/cfg_login.h"

#include <cstdio>
#include <cstring>

char g_cfg_read_override[MAX_PATH];
char g_cfg_read_buffer[1024];

const char *cfg_profile_name()
{
    return g_cfg_login_name[0] ? g_cfg_login_name : "Default_Settings";
}

bool cfg_profile_path(int kind, char *out, size_t size)
{
    if (out == nullptr || size == 0)
        return false;
    out[0] = '\0';
    const char *prefix = kind == CFG_KIND_PROFILE ? "VRX_" : kind == CFG_KIND_SECOND ? "VRXB_" : nullptr;
    if (prefix == nullptr)
        return false;
    char name[32]; // a login name, or "Default_Settings"
    util_copy_text(name, sizeof name, cfg_profile_name());
    // The name becomes part of a file name: it must not leave the folder
    // nor name a device.
    char file[64];
    snprintf(file, sizeof file, "%s%s.ini", prefix, name);
    if (!util_is_plain_file_name(name) || !util_is_plain_file_name(file)) {
        DBG_WRITE(-1, "CFG", "Profile name is not a plain file name: %s", name);
        return false;
    }
    return cfg_profiles_file(file, out, size);
}

bool cfg_profiles_file(const char *file, char *out, size_t size)
{
    if (out == nullptr || size == 0)
        return false;
    out[0] = '\0';
    if (g_app_folder[0] == '\0' || file == nullptr)
        return false;
    char folder[sizeof g_app_folder];
    util_copy_text(folder, sizeof folder, g_app_folder);
    int n = snprintf(out, size, "%s\\profiles\\%s", folder, file);
    if (n < 0 || (size_t)n >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool cfg_write_key(int kind, const char *section, const char *key, const char *text, int value)
{
    char path[MAX_PATH];
    if (!cfg_profile_path(kind, path, sizeof path))
        return false;
    char number[16];
    if (text == nullptr) {
        snprintf(number, sizeof number, "%i", value);
        text = number;
    }
    // Values can hold text from the server (the news address): a line
    // break would start sections and keys of its own in the file.
    char what[80];
    snprintf(what, sizeof what, "profile [%.30s] %.30s", section ? section : "", key ? key : "");
    if (!util_is_ini_text(section, what) || !util_is_ini_text(key, what) ||
        !util_is_ini_text(text, what))
        return false;
    if (WritePrivateProfileStringA(section, key, text, path))
        return true;
    // A fresh installation has no "profiles" folder yet: it is made at the
    // first write, so the first start's settings are kept.
    char folder[MAX_PATH];
    if (GetLastError() == ERROR_PATH_NOT_FOUND && cfg_profiles_file("", folder, sizeof folder)) {
        folder[strlen(folder) - 1] = '\0'; // the separator before the empty name
        if (CreateDirectoryA(folder, nullptr) && WritePrivateProfileStringA(section, key, text, path))
            return true;
    }
    char error[16];
    snprintf(error, sizeof error, "%lu", (unsigned long)GetLastError());
    DBG_WRITE(-1, "CFG", "Writing [%s] %s to %s failed, error %s", section, key, path, error);
    return false;
}

int cfg_read_key(int kind, const char *section, const char *key, char *out)
{
    g_cfg_read_buffer[0] = '\0';
    char path[MAX_PATH];
    bool have_file;
    if (g_cfg_read_override[0]) {
        util_copy_text(path, sizeof path, g_cfg_read_override);
        have_file = true;
    } else {
        have_file = cfg_profile_path(kind, path, sizeof path);
    }
    if (have_file)
        GetPrivateProfileStringA(section, key, "", g_cfg_read_buffer, sizeof g_cfg_read_buffer, path);
    g_cfg_read_buffer[sizeof g_cfg_read_buffer - 1] = '\0';
    if (out)
        memcpy(out, g_cfg_read_buffer, strlen(g_cfg_read_buffer) + 1);
    return g_cfg_read_buffer[0] ? 0 : 1;
}
