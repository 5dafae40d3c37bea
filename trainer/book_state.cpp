// The return to the chapter and the glossary of the open book. See book_state.h.
#include "trainer/book_state.h"

#include "trainer/book_glossary.h"

int g_book_return_step = -1;
int g_book_return_position;

// CORVANE_LEAST_FORM: the glossary reader is not built; a book opens with an empty glossary
void book_load_glossary()
{
    g_book_glossary_last = -1; // the last book's terms are gone
}
