// The open book's glossary store; book_load_glossary fills it.
#include "trainer/book_glossary.h"

#include <cstring>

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
    if (start < 0 || end < start || end >= BOOK_GLOSSARY_TEXT_SIZE)
        return;
    int length = end - start + 1;
    if (length > out_size - 1)
        length = out_size - 1;
    memcpy(out, g_book_glossary_text + start, (size_t)length);
    out[length] = '\0';
    // The text ends at its first NUL.
    out[strnlen(out, (size_t)length)] = '\0';
}
