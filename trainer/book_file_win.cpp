// The open training book: its contents, chapters and resume record.
#include "trainer/trainer_services.h"

#include "trainer/trainer_services_win.h"

#include <windows.h>

#include "core/lobby_state.h"
#include "core/tbl_state.h"

// CORVANE_LEAST_FORM: books are not built; nothing to close
void book_close(int) {}

// CORVANE_LEAST_FORM: books are not built; there is no previous chapter to open
void book_previous_chapter() {}

// CORVANE_LEAST_FORM: books are not built; there is no next chapter to open
void book_next_chapter() {}

// CORVANE_LEAST_FORM: books are not built; there are no contents to show
void book_show_contents() {}
