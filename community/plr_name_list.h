// Reading a name list file (the format: plr_name_list_rules.h).
#pragma once

#include <windows.h>

#include <string>

#include "community/plr_name_list_rules.h"

// Reads the file at path into out as plr_parse_name_list does. A file that
// cannot be opened shows "Cannot open file.", one that gives too many names
// "File too big." (caption "Error", over dialog); both return 0.
int plr_read_name_list_file(HWND dialog, const char *path, std::string &out, const char *prefix);
