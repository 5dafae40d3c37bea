// The program's command line: a document to open and, after a '|', a deal
// link. Window-free, so the split is also checked natively.
#pragma once

#include <cstddef>

// Splits command_line (null reads as empty): a leading '"' takes the quoted
// part only (anything after the closing quote is dropped); the text is cut
// to file_size - 1 characters; a '|' in it ends the file and starts the link
// (cut to link_size - 1). Both outputs are always NUL-terminated; sizes must
// be at least 1.
void app_split_command_line(const char *command_line, char *file, size_t file_size, char *link,
                            size_t link_size);
