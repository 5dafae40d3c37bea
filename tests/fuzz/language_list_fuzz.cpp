// Fuzz driver of the language list ("languages.txt"): the input after its
// first byte is the list file (one temporary file, removed at exit); the
// first byte picks the saved choice. Checks the tables the reader fills.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "settings/cfg_language.h"
#include "tests/fuzz/fuzz_temp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *path = fuzz_temp::write("language_list_fuzz", data + 1, size - 1);
    if (!path)
        return 0;
    g_cfg_language_choice = data[0] & 1 ? -1 : -2;
    strcpy(g_cfg_language, data[0] & 2 ? "0c" : "09");
    int english = cfg_read_language_list(path, data[0] & 4 ? "11" : "09");
    int count = g_cfg_language_count;
    if (count < 0 || count > CFG_MAX_LANGUAGES || english != g_cfg_english_index ||
        english < -1 || english >= count)
        abort();
    if (g_cfg_language_choice < -2 || g_cfg_language_choice >= count)
        abort();
    for (int i = 0; i < count; i++) {
        if (strnlen(g_cfg_language_names[i], CFG_LANGUAGE_NAME_SIZE) >= CFG_LANGUAGE_NAME_SIZE ||
            strnlen(g_cfg_language_codes[i], 3) >= 3)
            abort();
        if (strpbrk(g_cfg_language_names[i], "|\r\n") || strpbrk(g_cfg_language_codes[i], "\r\n"))
            abort(); // the bar and the line end are never part of a field
    }
    if (english >= 0 && strcasecmp(g_cfg_language_names[english], "English") != 0)
        abort();
    return 0;
}
