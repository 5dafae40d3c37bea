// The open book as the trainer keeps it: its header and chapter tables
// (movie/book_header.h), the return to the chapter and the glossary.
#pragma once

#include "movie/book_header.h"

// Where the return to the chapter goes after a lesson link opened another
// document: the text step shown and the chapter's position then.
extern int g_book_return_step;
extern int g_book_return_position;

// Reads the glossary of the open book ("hands\<code>\glossary.txt").
void book_load_glossary();
