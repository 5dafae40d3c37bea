// Fuzz driver for the catalogue loader, lookup and formatter: the input is
// loaded as a catalogue's text (from memory, so nothing is left on disk),
// and each kept text is formatted in both the single- and the double-byte
// language.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/lang_table.h"
#include "settings/cfg_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text(reinterpret_cast<const char *>(data), size);
    static LanguageTable table;
    int rc = lang_load_table_text("09", &table, text.c_str());
    if (rc != 0 && rc != LANG_TABLE_FULL)
        abort();
    if (table.count < 0 || table.count > LANG_MAX_LINES)
        abort();
    const char *args[3] = {"one", nullptr, "three"};
    static char out[LANG_FORMAT_SIZE + 10];
    for (int i = 0; i < table.count; i++) {
        // Every kept line is a key, a TAB and a text, cut to the line size.
        size_t len = strlen(table.lines[i]);
        if (len < 7 || len >= LANG_LINE_SIZE || table.lines[i][5] != '\t')
            abort();
        char key[6];
        memcpy(key, table.lines[i], 5);
        key[5] = '\0';
        char found[LANG_LINE_SIZE];
        if (lang_lookup(&table, nullptr, key, found, sizeof found) < 0)
            continue;
        g_cfg_ui_language = i % 2 ? 12 : 3;
        lang_format(found, out, static_cast<int>(sizeof out), args, 3);
        if (strnlen(out, sizeof out) >= sizeof out - 10)
            abort(); // the formatter keeps to its size
        lang_format(found, out, 7, args, 3);
        if (strnlen(out, 7) >= 7)
            abort();
    }
    lang_free_table(&table);
    return 0;
}
