// Files written whole or not at all. See app_files.h.
#include "core/app_files.h"

#include <windows.h>

#include <cstdio>
#include <string>

// Writes the data to a sibling file and renames it over the target only after each write step
// succeeded, so a failure leaves the old content readable.
bool app_replace_file(const char *path, const void *data, size_t size)
{
    if (!path || !path[0])
        return false;
    const std::string part = std::string(path) + ".part";
    FILE *file = fopen(part.c_str(), "wb");
    if (!file)
        return false;
    const bool wrote = size == 0 || fwrite(data, 1, size, file) == size;
    // Buffered bytes may fail only now, after fwrite has reported success.
    const bool flushed = fflush(file) == 0 && !ferror(file);
    const bool closed = fclose(file) == 0;
    // The file is already closed here, because Windows refuses to move one that fopen still holds
    // open.
    if (!(wrote && flushed && closed) ||
        !MoveFileExA(part.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(part.c_str());
        return false;
    }
    return true;
}
