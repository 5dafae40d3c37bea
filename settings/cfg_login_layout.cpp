// The saved login file's two layouts, window-free: the protected layout's
// head (marker and user name) and the older reversible layout, which is
// only ever decoded. The protected block itself is the platform's
// (cfg_login.cpp).
#include "settings/cfg_login.h"

#include <cstring>

#include "core/util_safety.h"

const unsigned char g_cfg_login_marker[4] = {'C', 'V', 'L', '1'};

int cfg_login_is_protected(const unsigned char *bytes, size_t size)
{
    return bytes && size >= sizeof g_cfg_login_marker &&
           memcmp(bytes, g_cfg_login_marker, sizeof g_cfg_login_marker) == 0;
}

int cfg_login_split_protected(const unsigned char *bytes, size_t size, char *name,
                              size_t *block)
{
    name[0] = 0;
    *block = size;
    if (!cfg_login_is_protected(bytes, size))
        return 0;
    size_t n = 0, at = sizeof g_cfg_login_marker;
    for (; at < size && bytes[at] != 1; at++)
        if (n < CFG_LOGIN_FIELD_SIZE - 1)
            name[n++] = (char)bytes[at];
    name[n] = 0;
    if (at >= size)
        return 0;
    *block = at + 1;
    return 1;
}

size_t cfg_login_protected_head(const char *name, unsigned char *out, size_t out_size)
{
    size_t length = strnlen(name, CFG_LOGIN_FIELD_SIZE - 1);
    size_t total = sizeof g_cfg_login_marker + length + 1;
    if (total > out_size || memchr(name, 1, length))
        return 0;
    memcpy(out, g_cfg_login_marker, sizeof g_cfg_login_marker);
    memcpy(out + sizeof g_cfg_login_marker, name, length);
    out[total - 1] = 1;
    return total;
}

void cfg_login_decode_legacy(const unsigned char *bytes, size_t size, char *name,
                             char *password)
{
    char fields[2][CFG_LOGIN_LEGACY_FIELD + 1] = {};
    int field = 0, k = 0;
    for (size_t at = 0, p = 1; bytes && at + 1 < size; at += 2, p++) {
        int c = (int)p * ((int)bytes[at] - 2) + ((int)bytes[at + 1] - 2);
        if (c == 1) {
            if (field == 1)
                break;
            field = 1;
            k = 0;
            continue;
        }
        fields[field][k++] = (char)(c & 0xff);
        if (k == CFG_LOGIN_LEGACY_FIELD)
            break;
    }
    // The login takes 10 characters: longer fields of older files are cut.
    memcpy(name, fields[0], CFG_LOGIN_FIELD_SIZE - 1);
    name[CFG_LOGIN_FIELD_SIZE - 1] = 0;
    memcpy(password, fields[1], CFG_LOGIN_FIELD_SIZE - 1);
    password[CFG_LOGIN_FIELD_SIZE - 1] = 0;
    util_wipe(fields, sizeof fields);
}
