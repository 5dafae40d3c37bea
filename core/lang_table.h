// Language catalogues: the catalogue file loader, the two tables (current
// language and English), key lookup with English as fallback, the
// placeholder formatter ({1} to {9}) and the character set of a catalogue
// code. Window-free; which catalogues are loaded is the settings' business.
#pragma once

#include <cstddef>

enum {
    LANG_MAX_LINES = 4999,      // lines a table holds
    LANG_LINE_SIZE = 5000,      // line buffer: a longer line is cut to 4,999
    LANG_FORMAT_SIZE = 10000,   // formatter work area: at most 9,999 characters
    LANG_SCRATCH_SIZE = 1000,
    LANG_FACE_SIZE = 32,        // a GDI face name with its NUL
};

struct LanguageTable {
    char code[4];                       // "09", "0c", "11" ...
    int count;                          // lines held
    char *lines[LANG_MAX_LINES + 2];    // "KEYxx\ttext", own heap copies; null from count on
};

struct TextFileBuffer {
    char path[512];
    int length;
    char *text;    // length + 1 bytes, NUL after the text; null when not read
};

extern LanguageTable g_lang_current_table;
extern LanguageTable g_lang_english_table;

// Scratch buffers for box texts and captions, filled with lang_text just
// before use.
extern char g_lang_scratch_text[LANG_SCRATCH_SIZE];
extern char g_lang_scratch_text_2[LANG_SCRATCH_SIZE];
extern char g_lang_scratch_text_3[LANG_SCRATCH_SIZE];
extern char g_lang_scratch_text_4[LANG_SCRATCH_SIZE];
extern char g_lang_scratch_a[LANG_SCRATCH_SIZE];
extern char g_lang_scratch_b[LANG_SCRATCH_SIZE];
extern char g_lang_scratch_c[LANG_SCRATCH_SIZE];

// The language the texts are in, chosen by the settings: the catalogue code
// (two characters) and the built-in language number (1..14; 3 English, 12
// Japanese, which switches Shift-JIS handling on in lang_format). The
// settings know them as g_cfg_language and g_cfg_ui_language.
extern char g_lang_code[3];
extern int g_lang_ui_language;

// Face name of the Japanese user-interface font (set at start-up from the
// Windows platform); lang_charset copies it for the catalogue "11".
extern char g_lang_japanese_face[LANG_FACE_SIZE];
// Where lang_charset writes a changed face (the face-name field of the
// shared font description, LANG_FACE_SIZE bytes); null: no face is written.
extern char *g_lang_face_name;

// Result codes of lang_load_table.
enum {
    LANG_NULL_CODE = -101,
    LANG_LONG_CODE = -102,
    LANG_NULL_TABLE = -103,
    LANG_NO_FILE = -104,
    LANG_TABLE_FULL = -106,
};

// Loads the file prefix + code + suffix into table: 0, or one of the codes
// above. On -104 the table is left as it was.
int lang_load_table(const char *code, LanguageTable *table, const char *prefix,
                    const char *suffix);
// The same from a catalogue's text in memory, read up to its first NUL (the
// loader's own body): 0, or LANG_NULL_CODE, LANG_LONG_CODE, LANG_NULL_TABLE,
// LANG_TABLE_FULL.
int lang_load_table_text(const char *code, LanguageTable *table, const char *text);
// Frees every line and zeroes the table; a null table is ignored.
void lang_free_table(LanguageTable *table);

// 0 found in primary, 1 in fallback (text copied); -1 held but too long,
// -2 missing, -4 no tables, -5 bad key, -6 no output or limit <= 0. A text
// is copied only when it is shorter than limit.
int lang_lookup(const LanguageTable *primary, const LanguageTable *fallback,
                const char *key, char *output, int limit);
// lang_lookup on the current and English tables with limit size - 1 (size 0
// means 1,000): copies texts of at most size - 2 characters, else leaves
// output as it was.
int lang_text(const char *key, char *output, int size);

// Fills the placeholders {1}..{9} of text (more digits: {12} is number 12)
// from arguments[0..count-1]. 0 all filled; 1 a placeholder without an
// argument or a result cut short (output still written); -1 null text,
// null output or size <= 0 (output untouched).
int lang_format(const char *text, char *output, int size, const char *const *arguments,
                int count);
int lang_format1(const char *text, char *output, int size, const char *a1);
int lang_format2(const char *text, char *output, int size, const char *a1, const char *a2);
int lang_format3(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3);
int lang_format4(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4);
int lang_format5(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5);
int lang_format6(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5, const char *a6);
int lang_format7(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5, const char *a6,
                 const char *a7);
int lang_format8(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5, const char *a6,
                 const char *a7, const char *a8);
int lang_format9(const char *text, char *output, int size, const char *a1, const char *a2,
                 const char *a3, const char *a4, const char *a5, const char *a6,
                 const char *a7, const char *a8, const char *a9);
int lang_format10(const char *text, char *output, int size, const char *a1, const char *a2,
                  const char *a3, const char *a4, const char *a5, const char *a6,
                  const char *a7, const char *a8, const char *a9, const char *a10);

// Shift-JIS lead byte (0x81-0x9F, 0xE0-0xFC); only meaningful in the
// double-byte user-interface language (12).
int lang_is_lead_byte(int byte);

// GDI character set of the catalogue code g_cfg_language; for "11" and "04"
// also writes the language's face into g_lang_face_name.
int lang_charset();

// Reads file->path whole (frees an earlier text first): the length, or 0
// with a null text on any failure.
int lang_read_file(TextFileBuffer *file);
void lang_free_file(TextFileBuffer *file);

// Line splitter with its own state: a non-null text starts a new split; each
// call returns the next line (ended by CR, LF or the NUL; cut to 4,999
// characters) in its own buffer, null after the last one.
char *lang_next_line(const char *text);
