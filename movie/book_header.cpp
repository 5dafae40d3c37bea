// The open book's header and chapter tables. See book_header.h.
#include "movie/book_header.h"

char g_book_title[BOOK_TITLE_SIZE];
char g_book_code[BOOK_CODE_SIZE];
char g_book_chapter_titles[BOOK_CHAPTERS][BOOK_CHAPTER_TITLE_SIZE];
char g_book_chapter_files[BOOK_CHAPTERS][BOOK_CHAPTER_FILE_SIZE];
