// Files written whole or not at all.
#pragma once

#include <cstddef>

// Writes size bytes as the whole of the file at path: into "<path>.part"
// first, flushed and closed, then moved over path in one step. On any
// failure the part is removed and the file at path (or its absence) stays
// as it was. False on failure.
bool app_replace_file(const char *path, const void *data, size_t size);
