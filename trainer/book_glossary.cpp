// The open book's glossary store; book_load_glossary fills it.
#include "trainer/book_glossary.h"

#include <cstring>

// The terms and the entries are two tables with their own last index. Several terms can carry the
// same entry number, and an entry's text is a range inside g_book_glossary_text, not a copy.
char g_book_glossary_terms[BOOK_GLOSSARY_TERMS][BOOK_GLOSSARY_TERM_SIZE];
int g_book_glossary_entry[BOOK_GLOSSARY_TERMS];
int g_book_glossary_last = -1;
char g_book_glossary_text[BOOK_GLOSSARY_TEXT_SIZE];
int g_book_glossary_start[BOOK_GLOSSARY_TERMS], g_book_glossary_end[BOOK_GLOSSARY_TERMS];

void book_glossary_entry_text(int n, char *out, int out_size)
{
    if (!out || out_size <= 0)
        return;
    out[0] = '\0';
    if (n < 0 || n >= BOOK_GLOSSARY_TERMS)
        return;
    const int start = g_book_glossary_start[n], end = g_book_glossary_end[n];
    // An empty text is stored with its end one before its start, so it is refused here and gives
    // "".
    if (start < 0 || end < start || end >= BOOK_GLOSSARY_TEXT_SIZE)
        return;
    // The end is the last character itself, hence + 1: a range from 6 to 7 is two characters.
    int length = end - start + 1;
    if (length > out_size - 1)
        length = out_size - 1;
    memcpy(out, g_book_glossary_text + start, (size_t)length);
    out[length] = '\0';
    // The text ends at its first NUL.
    out[strnlen(out, (size_t)length)] = '\0';
}

int g_book_glossary_entry_last = -1;

// Only the last indices and the text's first byte are reset. Old terms and ranges stay in the
// tables, so readers must stop at the last indices.
void book_glossary_clear()
{
    g_book_glossary_last = -1;
    g_book_glossary_entry_last = -1;
    g_book_glossary_text[0] = 0;
}

namespace {

struct GlossaryScan {
    const char *text;
    size_t end, at = 0;
    size_t width; // 1, or 2 for doubled delimiters

    bool is(char c, size_t i) const
    {
        if (i + width > end || text[i] != c)
            return false;
        // With width 2 the same character must stand twice; the bound above has already made sure
        // that the second one lies inside the text.
        return width == 1 || text[i + 1] == c;
    }
};

void add_term(const char *from, size_t n, int entry)
{
    // Blanks and line ends around a term are not part of it.
    while (n > 0 && (*from == ' ' || *from == '\r' || *from == '\n' || *from == '\t'))
        from++, n--;
    while (n > 0 && (from[n - 1] == ' ' || from[n - 1] == '\r' || from[n - 1] == '\n' || from[n - 1] == '\t'))
        n--;
    // Blank terms are dropped before the index moves on, so "a,,b" gives two terms.
    if (n == 0 || g_book_glossary_last >= BOOK_GLOSSARY_TERMS - 1)
        return;
    if (n > BOOK_GLOSSARY_TERM_SIZE - 1)
        n = BOOK_GLOSSARY_TERM_SIZE - 1;
    char *term = g_book_glossary_terms[++g_book_glossary_last];
    for (size_t i = 0; i < n; i++) {
        const char c = from[i];
        // Only a to z change; bytes outside ASCII are kept as they are.
        term[i] = c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
    }
    term[n] = 0;
    g_book_glossary_entry[g_book_glossary_last] = entry;
}

} // namespace

// For "\a, b\Hi\" with single delimiters, the terms A and B both get entry 0, its text runs from 6
// to 7 and the result is 2.
int book_glossary_parse(const char *text, size_t length, int doubled)
{
    book_glossary_clear();
    if (!text)
        return 0;
    if (length > BOOK_GLOSSARY_TEXT_SIZE - 1)
        length = BOOK_GLOSSARY_TEXT_SIZE - 1;
    memcpy(g_book_glossary_text, text, length);
    g_book_glossary_text[length] = 0;
    GlossaryScan s{g_book_glossary_text, length, 0, doubled ? 2u : 1u};
    // The next opening delimiter; false at the end.
    auto find = [&s](char c, size_t from, size_t *found) {
        for (size_t i = from; i < s.end; i++)
            if (s.is(c, i)) {
                *found = i;
                return true;
            }
        return false;
    };
    size_t open;
    size_t at = 0;
    while (find('\\', at, &open)) {
        if (g_book_glossary_last >= BOOK_GLOSSARY_TERMS - 1 || g_book_glossary_entry_last >= BOOK_GLOSSARY_TERMS - 1)
            break; // the table is full: the terms read so far stay
        // The number is taken now for the terms but becomes the last entry only once the closing
        // '\' of the terms is found.
        const int entry = g_book_glossary_entry_last + 1;
        size_t i = open + s.width, term_start = i;
        bool terms_ended = false;
        for (; i < s.end; i++) {
            if (s.is(',', i)) {
                add_term(s.text + term_start, i - term_start, entry);
                // The loop adds the other 1, so a doubled comma is passed over whole.
                i += s.width - 1;
                term_start = i + 1;
            } else if (s.is('\\', i)) {
                add_term(s.text + term_start, i - term_start, entry);
                terms_ended = true;
                break;
            }
        }
        if (!terms_ended)
            break; // the last terms have no text
        const size_t text_start = i + s.width;
        size_t close;
        if (!find('\\', text_start, &close))
            close = s.end; // the text runs to the end of the file
        g_book_glossary_entry_last = entry;
        g_book_glossary_start[entry] = (int)text_start;
        g_book_glossary_end[entry] = (int)close - 1;
        // When the text ran to the end, this lies past it and the next search fails at once.
        at = close + s.width;
    }
    return g_book_glossary_last + 1;
}
