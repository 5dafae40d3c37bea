// Reading a name list file. See plr_name_list.h.
#include "community/plr_name_list.h"

#include <cstdio>
#include <vector>

#include "core/app_platform.h"

namespace {

// A list file larger than this cannot hold a list that fits.
const long k_file_limit = 4L * 1024 * 1024;

// Loads a name list file into memory in pieces, hands it to the parser and reports a failure in a
// message box.
void error_box(HWND dialog, const char *text)
{
    app_message_box(dialog, text, "Error", MB_OK | MB_ICONWARNING);
}

} // namespace

int plr_read_name_list_file(HWND dialog, const char *path, std::string &out, const char *prefix)
{
    FILE *file = path ? fopen(path, "rb") : nullptr;
    if (!file) {
        error_box(dialog, "Cannot open file.");
        return 0;
    }
    std::vector<char> data;
    char chunk[8192];
    size_t n;
    bool too_big = false;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0) {
        // Checked before the piece is added, so data stays within the 4 MB limit.
        if ((long)(data.size() + n) > k_file_limit) {
            too_big = true;
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    fclose(file);
    // With too_big set the parser is not called. An oversized file and too many names share one
    // message, and out stays unchanged in both cases.
    if (too_big || !plr_parse_name_list(data.data(), data.size(), prefix, out)) {
        error_box(dialog, "File too big.");
        return 0;
    }
    return 1;
}
