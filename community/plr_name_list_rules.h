// Name list files: one player name per line (lines end with CR, CR LF or
// LF); a name is at most 10 characters of letters, digits, blanks and '_',
// and starts with neither a blank nor '_'. Other lines are skipped.
// Window-free.
#pragma once

#include <cstddef>
#include <string>

enum { PLR_NAME_LIST_LIMIT = 31000 }; // most characters the gathered names may take

// Appends prefix and '|', then every acceptable name followed by '|', to
// out. 0 when out would pass PLR_NAME_LIST_LIMIT (out is then left as it
// was), else 1.
int plr_parse_name_list(const char *data, size_t size, const char *prefix, std::string &out);
