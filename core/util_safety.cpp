// Name and link checks for outside text. Kept free of window code so the
// native build tests and fuzzes them.
#include "core/util_safety.h"

#include <cstring>

#include "core/dbg_log.h"

static char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

static bool starts_with_nocase(const char *s, const char *prefix)
{
    for (; *prefix; s++, prefix++)
        if (lower(*s) != *prefix)
            return false;
    return true;
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices whatever follows a dot.
static bool is_device_name(const char *name)
{
    // The stem before the first dot, less its trailing blanks ("CON .txt"
    // is the console too).
    size_t stem = strcspn(name, ".");
    while (stem > 0 && name[stem - 1] == ' ')
        stem--;
    static const char *const plain[] = {"con", "prn", "aux", "nul", "conin$", "conout$", "clock$"};
    for (const char *d : plain)
        if (stem == strlen(d) && starts_with_nocase(name, d))
            return true;
    if (stem == 4 && (starts_with_nocase(name, "com") || starts_with_nocase(name, "lpt")) &&
        name[3] >= '1' && name[3] <= '9')
        return true;
    return false;
}

bool util_is_plain_file_name(const char *name, size_t max_len)
{
    if (name == nullptr || name[0] == '\0')
        return false;
    size_t len = strnlen(name, max_len + 1);
    if (len > max_len)
        return false;
    for (size_t i = 0; i < len; i++) {
        unsigned char c = (unsigned char)name[i];
        if (c < 32 || c == 127 || strchr("\\/:*?\"<>|", c) != nullptr)
            return false;
    }
    if (strstr(name, "..") != nullptr)
        return false;
    // Windows drops trailing dots and spaces, so "CON." and "a " are not what
    // they seem.
    if (name[len - 1] == '.' || name[len - 1] == ' ')
        return false;
    return !is_device_name(name);
}

bool util_join_file_name(char *out, size_t out_size, const char *folder, const char *name)
{
    if (out == nullptr || out_size == 0)
        return false;
    out[0] = '\0';
    if (folder == nullptr || !util_is_plain_file_name(name))
        return false;
    size_t flen = strlen(folder), nlen = strlen(name);
    bool sep = flen > 0 && folder[flen - 1] != '\\' && folder[flen - 1] != '/';
    size_t need = flen + (sep ? 1 : 0) + nlen + 1;
    if (need > out_size)
        return false;
    memcpy(out, folder, flen);
    size_t pos = flen;
    if (sep)
        out[pos++] = '\\';
    memcpy(out + pos, name, nlen + 1);
    return true;
}

void util_copy_text(char *out, size_t size, const char *text)
{
    if (out == nullptr || size == 0)
        return;
    size_t n = text ? strnlen(text, size - 1) : 0;
    if (n)
        memcpy(out, text, n);
    out[n] = '\0';
}

bool util_check_url(const char *text, char *out, size_t out_size)
{
    if (out == nullptr || out_size == 0)
        return false;
    out[0] = '\0';
    if (text == nullptr)
        return false;
    const char *prefix = "";
    const char *host;
    if (starts_with_nocase(text, "http://"))
        host = text + 7;
    else if (starts_with_nocase(text, "https://"))
        host = text + 8;
    else if (starts_with_nocase(text, "www."))
        host = text, prefix = "http://";
    else
        return false;
    // A host: at least one character that can belong to a host name, before
    // any path, query or port.
    size_t hlen = strcspn(host, "/?#:");
    if (hlen == 0)
        return false;
    for (size_t i = 0; i < hlen; i++) {
        char c = host[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '.' || c == '_' || c == '[' || c == ']';
        if (!ok)
            return false; // user-info ('@'), spaces, back slashes and the like
    }
    for (const char *p = text; *p; p++)
        if ((unsigned char)*p < 32 || *p == 127 || *p == '\\' || *p == '"')
            return false;
    size_t plen = strlen(prefix), tlen = strlen(text);
    if (plen + tlen + 1 > out_size)
        return false;
    memcpy(out, prefix, plen);
    memcpy(out + plen, text, tlen + 1);
    return true;
}

void util_wipe(void *data, size_t size)
{
    volatile unsigned char *p = (volatile unsigned char *)data;
    while (size--)
        *p++ = 0;
}

bool util_is_ini_text(const char *text, const char *what)
{
    if (text == nullptr)
        return true;
    for (const char *p = text; *p; p++) {
        unsigned char c = (unsigned char)*p;
        if (c < 32 || c == 127) {
            DBG_WRITE(-1, "GEN", "Ini text with a control character refused: %s", what);
            return false;
        }
    }
    return true;
}
