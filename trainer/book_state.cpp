// The open book's header and chapter tables. See book_state.h.
#include "trainer/book_state.h"

#include "trainer/book_glossary.h"

char g_book_title[BOOK_TITLE_SIZE];
char g_book_code[BOOK_CODE_SIZE];
char g_book_chapter_titles[BOOK_CHAPTERS][BOOK_CHAPTER_TITLE_SIZE];
char g_book_chapter_files[BOOK_CHAPTERS][BOOK_CHAPTER_FILE_SIZE];
int g_book_return_step = -1;
int g_book_return_position;

// CORVANE_LEAST_FORM: the glossary reader is not built; a book opens with an empty glossary
void book_load_glossary()
{
    g_book_glossary_last = -1; // the last book's terms are gone
}
