// Checks for text from outside (server, deal records, chat, received files)
// before it becomes a path, a link the shell opens or a line of an ini
// file. Window-free.
#pragma once

#include <cstddef>

// True when name is a plain file name that stays in whatever folder it is
// joined to: not empty, at most max_len characters, no '\\', '/', ':', "..",
// control characters or characters Windows forbids in names, no trailing dot
// or space, and not a device name (CON, NUL, COM1, ...; with or without an
// extension).
bool util_is_plain_file_name(const char *name, size_t max_len = 255);

// Writes folder + '\\' + name into out (an empty folder gives just name).
// False, with out set to "", when the name is not plain or the result does
// not fit.
bool util_join_file_name(char *out, size_t out_size, const char *folder, const char *name);

// Copies text into out, cut to size - 1 characters and always ended by a
// NUL (nothing is written when size is 0). The one bounded copy for texts
// going into the fixed-size fields of the client's records.
void util_copy_text(char *out, size_t size, const char *text);
// Clears size bytes at data (a password or other secret) through volatile
// stores, so the clearing is never dropped as a dead store.
void util_wipe(void *data, size_t size);

// Checks a link before it is handed to the shell. Only http and https links
// with a host pass; a link beginning "www." gets "http://" in front. Writes
// the link to open into out and returns true, or returns false (out "") for
// anything else: file links, UNC and drive paths, relative paths, other
// schemes, control characters, a result that does not fit.
bool util_check_url(const char *text, char *out, size_t out_size);

// True when text may stand in an ini file as a section name, key or value:
// no control character (bytes below 32, CR, LF and TAB among them, and 127),
// so it stays on its line and cannot start a section or key of its own. A
// null text passes (it writes nothing). A refused text is logged with what
// names it ("[DOWNLOAD] Major"); the text itself is not logged.
bool util_is_ini_text(const char *text, const char *what);
