// The open book's header and chapter tables, filled by the book reader and by
// a deal record's book header: title, code, and per chapter its title and
// deal file. Index 0..500; an empty title is a chapter without its own entry.
// Each text field holds its full width in the book file and its NUL.
#pragma once

enum {
    BOOK_CHAPTERS = 501,
    BOOK_TITLE_WIDTH = 50,          // widths of the fields in a book file
    BOOK_CODE_WIDTH = 20,
    BOOK_PICTURE_WIDTH = 50,
    BOOK_CHAPTER_TITLE_WIDTH = 60,
    BOOK_CHAPTER_FILE_WIDTH = 20,
    BOOK_TITLE_SIZE = BOOK_TITLE_WIDTH + 1,
    BOOK_CODE_SIZE = BOOK_CODE_WIDTH + 1,
    BOOK_PICTURE_SIZE = BOOK_PICTURE_WIDTH + 1,
    BOOK_CHAPTER_TITLE_SIZE = BOOK_CHAPTER_TITLE_WIDTH + 1,
    BOOK_CHAPTER_FILE_SIZE = BOOK_CHAPTER_FILE_WIDTH + 1,
};

extern char g_book_title[BOOK_TITLE_SIZE];
extern char g_book_code[BOOK_CODE_SIZE];
extern char g_book_picture_name[BOOK_PICTURE_SIZE]; // the header picture in the book's folder
extern char g_book_chapter_titles[BOOK_CHAPTERS][BOOK_CHAPTER_TITLE_SIZE];
extern char g_book_chapter_files[BOOK_CHAPTERS][BOOK_CHAPTER_FILE_SIZE];
extern int g_book_chapter_flags[BOOK_CHAPTERS];     // 1 after a reset; kept, not used
// Where a chapter starts in its file: the movie position and the text step.
extern int g_book_chapter_positions[BOOK_CHAPTERS];
extern int g_book_chapter_steps[BOOK_CHAPTERS];
