// Filling and checking the server's URL templates (lobby_url_template.h).
#include "lobby/lobby_url_template.h"

#include <cstring>

#include "core/util_safety.h"

std::string lobby_escape_url_name(const char *name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // A null name is read as empty. The bytes are taken as unsigned so that c >> 4 below stays
    // within 0 to 15 as an index into hex.
    for (const unsigned char *p = (const unsigned char *)(name ? name : ""); *p; p++) {
        const unsigned char c = *p;
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                           c == '~';
        if (plain) {
            out.push_back((char)c);
        } else {
            // High half first, then low half: a blank (0x20) becomes "%20" and the byte 0xE9
            // becomes "%E9".
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

bool lobby_escape_url(const char *text, char *out, size_t size)
{
    if (!out || size == 0)
        return false;
    // '%' is not in this set, so escapes already present in the text are copied as they are and
    // not escaped twice.
    static const char special[] = "^&`{}|][\"<>\\";
    static const char hex[] = "0123456789ABCDEF";
    size_t n = 0;
    for (const unsigned char *p = (const unsigned char *)(text ? text : ""); *p; p++) {
        const bool escape = strchr(special, *p) != nullptr;
        const size_t need = escape ? 3 : 1;
        // Equality also ends the copy, which keeps a byte for the NUL. With size 4, "<a" yields
        // "%3C" and false: the escape fills three bytes and 'a' no longer fits.
        if (n + need >= size) {
            out[n] = 0;
            return false;
        }
        if (escape) {
            out[n++] = '%';
            out[n++] = hex[*p >> 4];
            out[n++] = hex[*p & 15];
        } else {
            out[n++] = (char)*p;
        }
    }
    out[n] = 0;
    return true;
}

bool lobby_fill_url_template(const char *url_template, const char *name, char *out,
                             size_t out_size)
{
    if (!out || out_size == 0)
        return false;
    // Emptied before the template is read, so the early returns leave "". For the same reason
    // neither url_template nor name may point into out.
    out[0] = 0;
    if (!url_template)
        return false;
    const std::string escaped = lobby_escape_url_name(name);
    std::string filled;
    for (const char *p = url_template; *p; p++) {
        if (*p == 1)
            filled += escaped;
        else
            filled.push_back(*p);
        // Tested on each step, so a template with many name bytes stops growing as soon as it is
        // too long for out and its NUL.
        if (filled.size() >= out_size)
            return false;
    }
    return util_check_url(filled.c_str(), out, out_size);
}
