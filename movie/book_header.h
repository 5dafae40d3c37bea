// The open book's header and chapter tables, filled by the book reader and by
// a deal record's book header: title, code, and per chapter its title and
// deal file. Index 0..500; an empty title is a chapter without its own entry.
#pragma once

enum {
    BOOK_CHAPTERS = 501,
    BOOK_TITLE_SIZE = 50,
    BOOK_CODE_SIZE = 20,
    BOOK_CHAPTER_TITLE_SIZE = 60,
    BOOK_CHAPTER_FILE_SIZE = 20,
};

extern char g_book_title[BOOK_TITLE_SIZE];
extern char g_book_code[BOOK_CODE_SIZE];
extern char g_book_chapter_titles[BOOK_CHAPTERS][BOOK_CHAPTER_TITLE_SIZE];
extern char g_book_chapter_files[BOOK_CHAPTERS][BOOK_CHAPTER_FILE_SIZE];
