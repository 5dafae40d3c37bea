// Fuzz target: the outside-text checks and the display-mode reader. Besides
// the sanitizers, it checks the promises the checks make to their callers.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dispamo_parse.h"
#include "core/util_safety.h"

static bool has_web_scheme(const char *url)
{
    std::string head(url, strnlen(url, 8));
    for (char &c : head)
        c = (char)((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    return head.compare(0, 7, "http://") == 0 || head.compare(0, 8, "https://") == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text((const char *)data, size);
    const char *s = text.c_str();

    if (util_is_plain_file_name(s)) {
        if (strpbrk(s, "\\/:") != nullptr || strstr(s, "..") != nullptr)
            abort();
    }
    char joined[64];
    if (util_join_file_name(joined, sizeof joined, "temp", s) && strncmp(joined, "temp\\", 5) != 0)
        abort();

    char url[128];
    if (util_check_url(s, url, sizeof url) && !has_web_scheme(url))
        abort();

    int fields[5] = {1, 2, 3, 4, 5};
    int n = dispamo_parse_mode(s, fields);
    if (n < 0 || n > 5)
        abort();
    return 0;
}
