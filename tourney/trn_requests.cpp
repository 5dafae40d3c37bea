// The bytes of the tournament requests. See trn_requests.h.
#include "tourney/trn_requests.h"

#include <cstdio>
#include <cstring>

// Builds the bytes of tournament requests and takes the text out of a page message. Both request
// builders refuse a sub-code outside 1 to 255, which must fit one non-zero byte, and count the
// closing NUL in the length. Nothing is sent here; callers treat 0 or an empty string as nothing
// to send.
int trn_request_bytes(int sub_code, int id, char *out, size_t size)
{
    if (!out || size == 0 || sub_code < 1 || sub_code > 255)
        return 0;
    const int n = id >= 0 ? std::snprintf(out, size, "%c%c%c%d", 15, 'u', sub_code, id)
                          : std::snprintf(out, size, "%c%c%c", 15, 'u', sub_code);
    // A cut request is dropped whole, since a shortened id would name another tournament.
    if (n < 0 || (size_t)n >= size) {
        out[0] = '\0';
        return 0;
    }
    return n + 1;
}

int trn_page_letter(int sub_code)
{
    switch (sub_code) {
    case 100: return 'd';
    case 101: return 'e';
    case 102: return 'f';
    case 109: return 'm';
    default: return 0;
    }
}

int trn_page_movie_text(const char *message, int length, char *out, int size)
{
    if (!out || size <= 0)
        return 0;
    out[0] = '\0';
    if (!message || length <= 3)
        return 0;
    const char *text = message + 3;
    size_t n = 0;
    const size_t available = (size_t)length - 3, room = (size_t)size - 1;
    // Stops at whichever comes first: message end, full buffer or NUL.
    while (n < available && n < room && text[n])
        n++;
    std::memcpy(out, text, n);
    out[n] = '\0';
    return (int)n;
}

std::string trn_text_request(int sub_code, std::initializer_list<std::string> fields)
{
    if (sub_code < 1 || sub_code > 255)
        return std::string();
    std::string out = "\x0fu";
    out += (char)sub_code;
    bool first = true;
    for (const std::string &field : fields) {
        // The flag, not the text so far, decides on the TAB, so empty fields keep their place.
        if (!first)
            out += '\t';
        out += field;
        first = false;
    }
    out += '\0';
    return out;
}
