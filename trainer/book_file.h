// The training book file "BOOKS\<code>.BOK": its reader and its writer.
// Window-free.
//
// After the marker byte 222: the title (50), the book code (20) and the header
// picture's name (50), each plain text ended by a NUL or by its full width;
// the chapter count (one byte); per chapter its title (60) and file name (20)
// as above, a flag byte (value + 30) and two numbers, the position and the
// text step, as decimal text with every byte + 30, NUL included (so ended by
// the byte 30), at most 10 bytes each.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "movie/book_header.h"

enum { BOOK_MARKER = 222, BOOK_NUMBER_WIDTH = 10 };

struct BookChapter {
    std::string title, file;
    int flag = 1;
    int position = 0, step = 0;
};

struct BookFile {
    std::string title, code, picture;
    std::vector<BookChapter> chapters;
};

enum BookFault {
    BOOK_OK = 0,
    BOOK_FAULT_CUT,          // the file ends inside a field
    BOOK_FAULT_NO_MARKER,    // the writer: the marker is not this reader's
    BOOK_FAULT_TOO_MANY,     // more chapters than the tables hold or the count byte says
    BOOK_FAULT_BAD_CODE,     // the book code is not a plain name
    BOOK_FAULT_BAD_PICTURE,  // the header picture's name is not a plain name
    BOOK_FAULT_BAD_FILE,     // a chapter's file name is not a plain name
    BOOK_FAULT_BAD_NUMBER,   // a position or step is not decimal text
    BOOK_FAULT_TOO_LONG,     // the writer: a field wider than the file allows
};

struct BookReadResult {
    int fault = BOOK_OK;
    int chapter = -1;     // the chapter the fault is in, -1 the header
    size_t offset = 0;    // where in the bytes (after the marker)
};

// Reads a book from the bytes after its marker. The whole book or nothing:
// a cut or faulty book leaves out as it was and says why.
BookReadResult book_parse(const unsigned char *bytes, size_t length, BookFile *out);
// The fault in words for the user, as "chapter 3: its file name is not a plain name".
void book_describe_fault(const BookReadResult &r, char *out, size_t out_size);

// The bytes of a book file, marker first; BOOK_OK, or the fault of a book
// that cannot be written (a field too wide, more than 255 chapters, a
// number wider than its field).
int book_build_bytes(const BookFile &book, std::string *out);

// Copies a read book into the open book's tables (movie/book_header.h):
// title, code, picture name, chapters; returns the chapter count.
int book_store(const BookFile &book);

// The chapter before index with its own entry (an empty title has none):
// back one, then on back past untitled chapters while above 0; never below 0.
int book_previous_index(int index);
// The chapter after index: on one, then past untitled chapters while below
// the last of count chapters.
int book_next_index(int index, int count);

// What the resume record "lastfile" keeps of the open book.
struct BookResumeState {
    int contents_shown = 0;   // the contents page shows, or the chapter was reopened from it
    int chapter = -1;         // the current chapter, -1 none
    int document_mode = 0;    // g_trainer_document_mode
    int movie_page = 0;       // the movie's current page
    int movie_position = 0;   // and position
    int question = -1;        // the question slot whose answer control shows, -1 none
};
// The record's bytes: "<code>.bok", NUL, the chapter, the text step + 1 in
// two bytes (hundreds, units), the question + 10 (9 none), the line in two
// bytes. The step is -1 (bytes 0, 0) on the contents page; a problem (mode
// 1) keeps step 1 and line position + 1; a movie (mode 2) its page and
// position. Numbers beyond what two bytes hold keep the largest they hold.
std::string book_resume_bytes(const char *book_code, const BookResumeState &state);
