// The command line's split into a document and a deal link. The text comes
// from whoever started the program: every copy is bounded by its output.
#include "core/app_command_line.h"

#include <cstring>
#include <vector>

#include "core/util_safety.h"

void app_split_command_line(const char *command_line, char *file, size_t file_size, char *link,
                            size_t link_size)
{
    const char *text = command_line ? command_line : "";
    std::vector<char> whole(file_size);
    if (text[0] == '"') {
        const char *start = text + 1;
        const char *end = strchr(start, '"');
        size_t len = end ? (size_t)(end - start) : file_size - 1;
        util_copy_text(whole.data(), len < file_size ? len + 1 : file_size, start);
    } else {
        util_copy_text(whole.data(), file_size, text);
    }
    link[0] = 0;
    char *bar = strchr(whole.data(), '|');
    if (bar) {
        *bar = 0;
        util_copy_text(link, link_size, bar + 1);
    }
    util_copy_text(file, file_size, whole.data());
}
