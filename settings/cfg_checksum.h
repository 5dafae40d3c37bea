// The checksum by which the convention cards and the service's default
// convention files are told current: the CRC-32 of a text file. Window-free.
#pragma once

#include <cstdint>

// The CRC-32 of the file, read in pieces of at most 998 bytes that end at a
// line feed, each counted up to its first NUL byte (for a file without NUL
// bytes: the CRC-32 of the whole file). 0 for a null or empty path, a file
// that cannot be opened, and an empty file.
uint32_t cfg_file_checksum(const char *path);
