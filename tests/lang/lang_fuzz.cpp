// Fuzz driver for the catalogue loader, lookup and formatter: the input is
// written as a catalogue file, loaded, and each kept text is formatted in
// both the single- and the double-byte language.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "core/lang_table.h"
#include "settings/cfg_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = "/tmp/corvane_lang_fuzz_" + std::to_string(getpid()) + "_";
    FILE *f = fopen((path + "09c").c_str(), "wb");
    if (!f)
        return 0;
    fwrite(data, 1, size, f);
    fclose(f);
    static LanguageTable table;
    lang_load_table("09", &table, path.c_str(), "c");
    const char *args[3] = {"one", nullptr, "three"};
    static char out[LANG_FORMAT_SIZE + 10];
    for (int i = 0; i < table.count; i++) {
        char key[6];
        memcpy(key, table.lines[i], 5);
        key[5] = '\0';
        char text[LANG_LINE_SIZE];
        if (lang_lookup(&table, nullptr, key, text, sizeof text) < 0)
            continue;
        g_cfg_ui_language = i % 2 ? 12 : 3;
        lang_format(text, out, static_cast<int>(sizeof out), args, 3);
        lang_format(text, out, 7, args, 3);
    }
    lang_free_table(&table);
    return 0;
}
