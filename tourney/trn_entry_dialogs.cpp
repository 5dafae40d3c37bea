// The partnership desk and the registration dialog (trn_entry_dialogs.h).
#include "tourney/trn_entry_dialogs.h"

// CORVANE_LEAST_FORM: the partnership desk and registration dialogs are not built; no list shows logged-in names
void trn_note_user_logged(const char *, int) {}
