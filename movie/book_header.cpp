// The open book's header and chapter tables. See book_header.h.
#include "movie/book_header.h"

char g_book_title[BOOK_TITLE_SIZE];
char g_book_code[BOOK_CODE_SIZE];
char g_book_picture_name[BOOK_PICTURE_SIZE];
char g_book_chapter_titles[BOOK_CHAPTERS][BOOK_CHAPTER_TITLE_SIZE];
char g_book_chapter_files[BOOK_CHAPTERS][BOOK_CHAPTER_FILE_SIZE];
int g_book_chapter_flags[BOOK_CHAPTERS];
int g_book_chapter_positions[BOOK_CHAPTERS];
int g_book_chapter_steps[BOOK_CHAPTERS];
