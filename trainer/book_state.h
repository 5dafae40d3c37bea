// The open book as the trainer keeps it: its header and chapter tables
// (movie/book_header.h), the return to the chapter and the glossary.
#pragma once

#include <stddef.h>

#include "movie/book_header.h"

// Where the return to the chapter goes after a lesson link opened another
// document: the text step shown and the chapter's position then.
extern int g_book_return_step;
extern int g_book_return_position;

// Reads the glossary of the open book ("hands\<code>\glossary.txt" in the
// program folder); a missing file leaves the book without one.
void book_load_glossary();
void book_load_glossary_in(const char *program_folder);
// The path of a file of the open book's folder, "<program>\hands\<code>\<name>";
// false (and "") when the code or the name is not a plain name or the path
// does not fit.
bool book_folder_file(char *out, size_t out_size, const char *program_folder, const char *name);
