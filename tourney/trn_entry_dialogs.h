// The partnership desk and the registration dialog as the user messages
// keep them: names of users who log in or off.
#pragma once

// A user logged in (joined 1) or off (0): the desk's list of logged-in
// names and the registration dialog's partner follow.
void trn_note_user_logged(const char *name, int joined);
