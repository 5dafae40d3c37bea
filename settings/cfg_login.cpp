// Writing and reading the saved login "profiles\\oprofile.vrx" under the
// program folder. The password goes through the Data Protection API for the
// current Windows user (with this program's own entropy, so no other
// program's block is taken for ours); it is never written in clear nor in a
// reversible form of our own. Every buffer that held it is wiped.
#include "settings/cfg_login.h"

#include <windows.h>

#include <wincrypt.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app_globals.h"
#include "core/util_safety.h"
#include "settings/cfg_profile.h"

char g_cfg_login_name[CFG_LOGIN_FIELD_SIZE];
char g_cfg_login_password[CFG_LOGIN_FIELD_SIZE];
int g_cfg_remember_login;

namespace {

const char kEntropy[] = "Corvane saved login";

bool login_path(char *path, size_t size)
{
    return cfg_profiles_file("oprofile.vrx", path, size);
}

DATA_BLOB entropy_blob()
{
    DATA_BLOB e;
    e.pbData = (BYTE *)kEntropy;
    e.cbData = (DWORD)(sizeof kEntropy - 1);
    return e;
}

// The password as the protected block; empty when the platform cannot
// protect it (the name is then kept without a password).
std::vector<unsigned char> protect_password(const char *password)
{
    std::vector<unsigned char> block;
    DATA_BLOB in, out = {}, entropy = entropy_blob();
    in.pbData = (BYTE *)password;
    in.cbData = (DWORD)strnlen(password, CFG_LOGIN_FIELD_SIZE - 1);
    if (CryptProtectData(&in, L"Corvane", &entropy, nullptr, nullptr,
                         CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        block.assign(out.pbData, out.pbData + out.cbData);
        LocalFree(out.pbData);
    }
    return block;
}

// The password from the protected block into password; empty when the
// block is damaged, made by another Windows user or program, or holds more
// than the login takes.
void unprotect_password(const unsigned char *block, size_t size, char *password)
{
    password[0] = 0;
    DATA_BLOB in, out = {}, entropy = entropy_blob();
    in.pbData = (BYTE *)block;
    in.cbData = (DWORD)size;
    if (!size || !CryptUnprotectData(&in, nullptr, &entropy, nullptr, nullptr,
                                     CRYPTPROTECT_UI_FORBIDDEN, &out))
        return;
    if (out.cbData < CFG_LOGIN_FIELD_SIZE && !memchr(out.pbData, 0, out.cbData)) {
        memcpy(password, out.pbData, out.cbData);
        password[out.cbData] = 0;
    }
    util_wipe(out.pbData, out.cbData);
    LocalFree(out.pbData);
}

bool read_login_file(const char *path, std::vector<unsigned char> &bytes)
{
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    bytes.resize(CFG_LOGIN_FILE_MAX);
    size_t n = fread(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    bytes.resize(n);
    return true;
}

} // namespace

int cfg_save_login()
{
    char path[APP_FOLDER_SIZE + 32];
    if (!login_path(path, sizeof path))
        return 0;
    if (!g_cfg_remember_login)
        return DeleteFileA(path) || GetLastError() == ERROR_FILE_NOT_FOUND;
    unsigned char head[sizeof g_cfg_login_marker + CFG_LOGIN_FIELD_SIZE];
    size_t head_size = cfg_login_protected_head(g_cfg_login_name, head, sizeof head);
    if (!head_size)
        return 0;
    std::vector<unsigned char> block = protect_password(g_cfg_login_password);
    char folder[APP_FOLDER_SIZE + 16];
    snprintf(folder, sizeof folder, "%s\\profiles", g_app_folder);
    CreateDirectoryA(folder, nullptr); // a fresh installation may have none yet
    FILE *f = fopen(path, "wb");
    if (!f)
        return 0;
    bool written = fwrite(head, 1, head_size, f) == head_size &&
                   fwrite(block.data(), 1, block.size(), f) == block.size();
    return fclose(f) == 0 && written;
}

void cfg_load_login()
{
    char path[APP_FOLDER_SIZE + 32];
    std::vector<unsigned char> bytes;
    if (!login_path(path, sizeof path) || !read_login_file(path, bytes)) {
        g_cfg_remember_login = 0;
        return;
    }
    g_cfg_remember_login = 1;
    if (cfg_login_is_protected(bytes.data(), bytes.size())) {
        size_t block = 0;
        cfg_login_split_protected(bytes.data(), bytes.size(), g_cfg_login_name, &block);
        unprotect_password(bytes.data() + block, bytes.size() - block, g_cfg_login_password);
        return;
    }
    cfg_login_decode_legacy(bytes.data(), bytes.size(), g_cfg_login_name, g_cfg_login_password);
    util_wipe(bytes.data(), bytes.size());
    // The older layout holds the password in a reversible form: it is
    // replaced at once, and never left on disk.
    if (!cfg_save_login())
        DeleteFileA(path);
}
