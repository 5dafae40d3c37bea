// The version ini "vrxver.ini" in the folder that is current at start-up:
// its path and the one pair of functions that read and write it (network
// settings, the download's state). A file of its own, so that the socket
// code can read its settings without the rest of the upgrade.
#include <windows.h>

#include "core/upg_version.h"

#include <cstdio>
#include <cstring>

#include "core/util_safety.h"

namespace {

char s_folder[UPG_FOLDER_SIZE];        // current folder at start-up
char s_ini_path[UPG_FOLDER_SIZE + 16]; // its vrxver.ini
char s_ini_value[UPG_INI_VALUE_SIZE];  // upg_ini_read's shared answer

// Until start-up has fixed the path, the ini of the current folder.
const char *ini_path()
{
    if (s_ini_path[0])
        return s_ini_path;
    static char current[MAX_PATH + 16];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, current);
    if (n == 0 || n >= MAX_PATH)
        return "vrxver.ini";
    strcat(current, "\\vrxver.ini");
    return current;
}

} // namespace

void upg_set_client_version()
{
    upg_set_version_parts();
    s_folder[0] = 0;
    s_ini_path[0] = 0;
    char folder[MAX_PATH + 1];
    DWORD n = GetCurrentDirectoryA(UPG_FOLDER_SIZE - 1, folder);
    if (n == 0 || n >= UPG_FOLDER_SIZE - 1)
        return;
    util_copy_text(s_folder, sizeof s_folder, folder);
    snprintf(s_ini_path, sizeof s_ini_path, "%s\\vrxver.ini", s_folder);
}

const char *upg_ini_read(const char *section, const char *key, char *out)
{
    char *value = out ? out : s_ini_value;
    GetPrivateProfileStringA(section, key, "0", value, UPG_INI_VALUE_SIZE, ini_path());
    return value;
}

bool upg_ini_write(const char *section, const char *key, const char *value)
{
    if (!key)
        value = nullptr;
    char what[80];
    snprintf(what, sizeof what, "vrxver.ini [%.30s] %.30s", section ? section : "",
             key ? key : "");
    if (!util_is_ini_text(section, what) || !util_is_ini_text(key, what) ||
        !util_is_ini_text(value, what))
        return false;
    return WritePrivateProfileStringA(section, key, value, ini_path()) != FALSE;
}
