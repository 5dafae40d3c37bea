// The open book's glossary: its terms (upper-cased), the entry each term
// belongs to, and the entries' texts. Window-free.
#pragma once

#include <stddef.h>

enum {
    BOOK_GLOSSARY_TERMS = 1500,
    BOOK_GLOSSARY_TERM_SIZE = 50,       // 49 characters and NUL
    BOOK_GLOSSARY_TEXT_SIZE = 100000,
};

extern char g_book_glossary_terms[BOOK_GLOSSARY_TERMS][BOOK_GLOSSARY_TERM_SIZE];
extern int g_book_glossary_entry[BOOK_GLOSSARY_TERMS]; // entry of each term
extern int g_book_glossary_last;                       // last term, -1 none
extern int g_book_glossary_entry_last;                 // last entry, -1 none
extern char g_book_glossary_text[BOOK_GLOSSARY_TEXT_SIZE];
// Entry n's text runs from start[n] to end[n] (its last character).
extern int g_book_glossary_start[BOOK_GLOSSARY_TERMS], g_book_glossary_end[BOOK_GLOSSARY_TERMS];

// The text of entry n into out (cut to out_size - 1); "" for an entry
// outside the table or a range outside the text.
void book_glossary_entry_text(int n, char *out, int out_size);

// Reads a glossary's text into the store: everything up to the first '\'
// is passed over; then entries, each '\', terms separated by ',', '\', the
// entry's text and a closing '\'. With doubled 1 (a double-byte code page)
// only "\\" and ",," are delimiters, so a single '\' or ',' belongs to the
// term or text. Terms are upper-cased, cut to 49 characters; at most
// BOOK_GLOSSARY_TERMS terms and entries (a full table ends the reading); the
// text is kept up to BOOK_GLOSSARY_TEXT_SIZE - 1 characters. Returns the
// number of terms read.
int book_glossary_parse(const char *text, size_t length, int doubled);
// Empties the store.
void book_glossary_clear();
