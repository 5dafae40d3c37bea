// Filling the server's URL templates: each byte 1 of a template stands for
// the user's login name, which goes in %-escaped, and the filled link must
// pass the client's one link check (util_check_url) before anything opens
// or shows it. Window-free.
#pragma once

#include <cstddef>
#include <string>

enum { LOBBY_URL_SIZE = 2048 }; // a filled link with its NUL

// The name %-escaped for a URL: every byte other than letters, digits and
// "-._~" becomes '%' and two upper-case hex digits.
std::string lobby_escape_url_name(const char *name);

// Copies text into out (size bytes, always NUL-ended), writing the twelve
// characters ^ & ` { } | ] [ " < > \ as their %-escapes; every other
// character is copied. A character whose escape would not fit ends the copy
// there (nothing is cut in the middle of an escape). False when cut.
bool lobby_escape_url(const char *text, char *out, size_t size);

// Fills the template (byte 1 -> escaped name) and checks the result. True
// with the link to open in out; false with out "" when the link is refused
// or does not fit (a cut link would lead elsewhere, so none is cut).
bool lobby_fill_url_template(const char *url_template, const char *name, char *out,
                             size_t out_size);

// The template filled with the name, then checked, opened in the system
// browser (open 1) or written back over the template (open 0; "" when
// refused). False when refused; a refused link is logged and opens nothing.
bool lobby_open_url_template(char *url_template, size_t size, const char *name, int open);
