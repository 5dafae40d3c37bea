// Language catalogues: loader, lookup with English fallback, placeholder
// formatter and character sets. Catalogue files are outside input: every
// copy is bounded (a line is cut at 4,999 characters, a table at 4,999
// lines, a formatted text at 9,999 characters).
#include "core/lang_table.h"
#include "core/util_safety.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>


// Loads language catalogues into tables of key and text lines, looks texts up with English as the
// fallback, and fills their placeholders. A load reads the file whole, splits it with
// lang_next_line and keeps a heap copy of each usable line; lang_text then searches the current
// table before the English one. lang_format fills a text and treats braces differently when
// g_lang_ui_language is 12. The splitter and the formatter work in static buffers, so neither may
// run in two threads at once, and one split must end before the next begins.
char g_lang_code[3];
int g_lang_ui_language = 3;
LanguageTable g_lang_current_table;
LanguageTable g_lang_english_table;

char g_lang_scratch_text[LANG_SCRATCH_SIZE];
char g_lang_scratch_text_2[LANG_SCRATCH_SIZE];
char g_lang_scratch_text_3[LANG_SCRATCH_SIZE];
char g_lang_scratch_text_4[LANG_SCRATCH_SIZE];
char g_lang_scratch_a[LANG_SCRATCH_SIZE];
char g_lang_scratch_b[LANG_SCRATCH_SIZE];
char g_lang_scratch_c[LANG_SCRATCH_SIZE];

char g_lang_japanese_face[LANG_FACE_SIZE] = "MS PGothic";
char *g_lang_face_name;

int lang_read_file(TextFileBuffer *file)
{
    // Frees whatever text points to, so the field must be null or a heap block even before the
    // first read.
    lang_free_file(file);
    file->length = 0;
    if (file->path[0] == '\0')
        return 0;
    FILE *f = fopen(file->path, "rb");
    if (!f)
        return 0;
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0)
        size = ftell(f);
    // An empty file counts as a failure, since 0 is the failure result. The upper bound keeps size
    // + 1 and the int length from overflowing.
    if (size <= 0 || size >= 0x7fffffff || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return 0;
    }
    char *text = static_cast<char *>(malloc(static_cast<size_t>(size) + 1));
    if (!text) {
        fclose(f);
        return 0;
    }
    size_t got = fread(text, 1, static_cast<size_t>(size), f);
    fclose(f);
    if (got != static_cast<size_t>(size)) {
        free(text);
        return 0;
    }
    text[size] = '\0';
    file->text = text;
    file->length = static_cast<int>(size);
    return file->length;
}

void lang_free_file(TextFileBuffer *file)
{
    free(file->text);
    file->text = nullptr;
}

char *lang_next_line(const char *text)
{
    // Points into the caller's text between calls, so that text must stay allocated until the
    // split is finished.
    static const char *pos;
    static char line[LANG_LINE_SIZE];
    if (text)
        pos = text;
    if (!pos)
        return nullptr;
    const char *end = pos;
    // CR and LF each end a line: "a\r\nb" gives "a", an empty line and "b". line_is_kept drops the
    // empty one.
    while (*end && *end != '\r' && *end != '\n')
        end++;
    size_t n = static_cast<size_t>(end - pos);
    if (n >= sizeof line)
        n = sizeof line - 1;     // an overlong line is cut, the rest dropped
    memcpy(line, pos, n);
    line[n] = '\0';
    // The line ended by the NUL is the last one.
    pos = *end ? end + 1 : nullptr;
    return line;
}

static bool line_is_kept(const char *line)
{
    // Wants a five-character key, a tab and at least one text character: "AB001\tYes" is kept,
    // "AB001\t" (length 6) is not. The length test precedes line[5] because the static line buffer
    // may still hold bytes of a longer line there.
    return line[0] != '%' && line[0] != '#' && strlen(line) > 6 && line[5] == '\t';
}

// The argument checks of both loaders: 0, or the error code.
static int check_load_arguments(const char *code, const LanguageTable *table)
{
    if (!code)
        return LANG_NULL_CODE;
    if (strlen(code) >= 3)
        return LANG_LONG_CODE;
    if (!table)
        return LANG_NULL_TABLE;
    return 0;
}

int lang_load_table(const char *code, LanguageTable *table, const char *prefix,
                    const char *suffix)
{
    if (int error = check_load_arguments(code, table))
        return error;
    TextFileBuffer file = {};
    int n = snprintf(file.path, sizeof file.path, "%s%s%s", prefix ? prefix : "", code,
                     suffix ? suffix : "");
    if (n < 0 || static_cast<size_t>(n) >= sizeof file.path)
        return LANG_NO_FILE;   // a cut path would name another file
    // Reading comes before the table is touched, so a failed read keeps the old catalogue.
    if (lang_read_file(&file) == 0)
        return LANG_NO_FILE;
    int result = lang_load_table_text(code, table, file.text);
    // The table holds its own copies of the lines, so the file text can go.
    lang_free_file(&file);
    return result;
}

int lang_load_table_text(const char *code, LanguageTable *table, const char *text)
{
    if (int error = check_load_arguments(code, table))
        return error;
    // This also zeroes table->code, so code must not point into the table being loaded.
    lang_free_table(table);
    util_copy_text(table->code, sizeof table->code, code);
    table->count = 0;
    int result = 0;
    for (char *line = lang_next_line(text ? text : ""); line; line = lang_next_line(nullptr)) {
        if (line_is_kept(line)) {
            char *copy = strdup(line);
            if (!copy)
                break;
            table->lines[table->count++] = copy;
        }
        if (table->count >= LANG_MAX_LINES) {
            result = LANG_TABLE_FULL;
            break;
        }
    }
    return result;
}

void lang_free_table(LanguageTable *table)
{
    if (!table)
        return;
    // Visits each slot, not just the first count, as free ignores null. The table must therefore
    // be zeroed before its first use, as the global ones are at program start.
    for (char *&line : table->lines)
        free(line);
    memset(table, 0, sizeof *table);
}

// The text of key in table, or null.
static const char *find_text(const LanguageTable *table, const char *key)
{
    if (!table)
        return nullptr;
    for (int i = 0; i < table->count && i < LANG_MAX_LINES; i++) {
        const char *line = table->lines[i];
        // The first line wins when a key occurs twice; + 6 skips the key and its tab.
        if (line && strncmp(line, key, 5) == 0)
            return line + 6;
    }
    return nullptr;
}

int lang_lookup(const LanguageTable *primary, const LanguageTable *fallback,
                const char *key, char *output, int limit)
{
    if (!primary && !fallback)
        return -4;
    if (!key || strlen(key) != 5)
        return -5;
    if (!output || limit <= 0)
        return -6;
    const char *text = find_text(primary, key);
    // A text too long for the buffer is not cut: the search goes on to the fallback, whose text
    // may be shorter.
    if (text && strlen(text) < static_cast<size_t>(limit)) {
        memcpy(output, text, strlen(text) + 1);
        return 0;
    }
    const char *english = find_text(fallback, key);
    if (english && strlen(english) < static_cast<size_t>(limit)) {
        memcpy(output, english, strlen(english) + 1);
        return 1;
    }
    return (text || english) ? -1 : -2;
}

int lang_text(const char *key, char *output, int size)
{
    if (size == 0)
        size = LANG_SCRATCH_SIZE;
    // Size 1,000 gives limit 999, so the longest text copied has 998 characters; size 1 gives
    // limit 0 and the result -6.
    return lang_lookup(&g_lang_current_table, &g_lang_english_table, key, output, size - 1);
}

int lang_is_lead_byte(int byte)
{
    // Expects a value from 0 to 255. A signed char above 0x7F would arrive negative and match
    // neither range.
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

int lang_format(const char *text, char *output, int size, const char *const *arguments,
                int count)
{
    if (!text || !output || size <= 0)
        return -1;
    // Building the result here lets text or an argument share memory with output, which is written
    // only at the end.
    static char work[LANG_FORMAT_SIZE];
    const size_t max_len = sizeof work - 1;
    size_t len = 0;
    int result = 0;
    bool double_byte = g_lang_ui_language == 12;
    bool after_lead = false;    // the byte before was a lead byte
    bool inside = false;
    long number = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        bool trail = after_lead;
        // The second byte of a Shift-JIS pair can equal a brace (0x83 0x7B ends in '{') or lie in
        // the lead range itself. The !after_lead test keeps such a byte from starting another
        // pair, and trail keeps it from opening or closing a placeholder.
        after_lead = double_byte && !after_lead && lang_is_lead_byte(*p);
        if (!inside) {
            // The p[1] test is needed because strchr also finds the closing NUL of its string.
            // Other braces, as in "{0}" or "{x}", are copied as plain text.
            if (!trail && *p == '{' && p[1] && strchr("123456789rnRN", p[1])) {
                inside = true;
                // strtol reads all digits, so "{12}" gives 12. A letter gives 0, which matches no
                // argument: the placeholder vanishes and the result is 1.
                number = isdigit(p[1]) ? strtol(reinterpret_cast<const char *>(p + 1), nullptr, 10) : 0;
                continue;
            }
            if (len >= max_len) {
                result = 1;
                break;
            }
            work[len++] = static_cast<char>(*p);
            continue;
        }
        if (trail || *p != '}')
            continue;
        inside = false;
        if (number >= 1 && number <= count && arguments && arguments[number - 1]) {
            const char *arg = arguments[number - 1];
            size_t n = strlen(arg);
            // An argument goes in whole or not at all: with len 9,990, one of 12 characters would
            // pass 9,999, so the text ends before it.
            if (len + n > max_len) {
                result = 1;
                break;
            }
            memcpy(work + len, arg, n);
            len += n;
        } else {
            result = 1;
        }
    }
    work[len] = '\0';
    util_copy_text(output, static_cast<size_t>(size), work);
    return result;
}

int lang_format1(const char *text, char *output, int size, const char *a1)
{
    // The array lives only for this call, which is enough because lang_format keeps no pointer. A
    // null argument is left out and makes the result 1.
    const char *args[] = {a1};
    return lang_format(text, output, size, args, 1);
}

int lang_format2(const char *text, char *output, int size, const char *a1, const char *a2)
{
    const char *args[] = {a1, a2};
    return lang_format(text, output, size, args, 2);
}

int lang_format3(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3)
{
    const char *args[] = {a1, a2, a3};
    return lang_format(text, output, size, args, 3);
}

int lang_format4(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4)
{
    const char *args[] = {a1, a2, a3, a4};
    return lang_format(text, output, size, args, 4);
}

int lang_format5(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5)
{
    const char *args[] = {a1, a2, a3, a4, a5};
    return lang_format(text, output, size, args, 5);
}

int lang_format6(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5, const char *a6)
{
    const char *args[] = {a1, a2, a3, a4, a5, a6};
    return lang_format(text, output, size, args, 6);
}

int lang_format7(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5, const char *a6,
                 const char *a7)
{
    const char *args[] = {a1, a2, a3, a4, a5, a6, a7};
    return lang_format(text, output, size, args, 7);
}

int lang_format8(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5, const char *a6,
                 const char *a7, const char *a8)
{
    const char *args[] = {a1, a2, a3, a4, a5, a6, a7, a8};
    return lang_format(text, output, size, args, 8);
}

int lang_format9(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5, const char *a6,
                 const char *a7, const char *a8, const char *a9)
{
    const char *args[] = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    return lang_format(text, output, size, args, 9);
}

int lang_format10(const char *text, char *output, int size, const char *a1, const char *a2,
                  const char *a3, const char *a4, const char *a5, const char *a6,
                  const char *a7, const char *a8, const char *a9, const char *a10)
{
    // The tenth argument is reached as "{10}", since the formatter reads the whole number and not
    // just one digit.
    const char *args[] = {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10};
    return lang_format(text, output, size, args, 10);
}

int lang_charset()
{
    struct Row {
        const char *codes;   // two-character codes, blank-separated
        int charset;
        const char *face;    // null: the face stays
    };
    // Codes stand in upper case because only the other side of the comparison is raised. The first
    // row points at the g_lang_japanese_face buffer, so a face set there later is still picked up.
    static const Row rows[] = {
        {"11", 128, g_lang_japanese_face},
        {"0D", 177, nullptr},
        {"01", 178, nullptr},
        {"1F", 162, nullptr},
        {"08", 161, nullptr},
        {"04", 134, "Simkai"},
        {"FE", 136, nullptr},
        {"19 02", 204, nullptr},
        {"18 0E 15 05 1A", 238, nullptr},
    };
    const char *code = g_lang_code;
    if (strlen(code) != 2)
        return 0;
    for (const Row &row : rows) {
        // Steps over code and blank, or over the last code alone: in "19 02" it moves 3 to "02",
        // then 2 to the NUL that ends the loop.
        for (const char *c = row.codes; *c; c += (c[2] ? 3 : 2)) {
            if (toupper(static_cast<unsigned char>(code[0])) == c[0] &&
                toupper(static_cast<unsigned char>(code[1])) == c[1]) {
                if (row.face && g_lang_face_name)
                    util_copy_text(g_lang_face_name, LANG_FACE_SIZE, row.face);
                return row.charset;
            }
        }
    }
    // Codes without a row, such as "09", also give 0 and leave the face as it was.
    return 0;
}
