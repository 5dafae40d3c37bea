// Fuzz driver of the command line's split into a document and a deal link,
// at the program's sizes and at small ones chosen by the input.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app_command_line.h"

namespace {

void check(const char *line, size_t file_size, size_t link_size)
{
    char file[512 + 8], link[20 + 8];
    memset(file, 'x', sizeof file);
    memset(link, 'x', sizeof link);
    app_split_command_line(line, file, file_size, link, link_size);
    size_t nf = strnlen(file, file_size), nl = strnlen(link, link_size);
    if (nf >= file_size || nl >= link_size)
        abort(); // both outputs NUL-terminated inside their sizes
    if (file[file_size] != 'x' || link[link_size] != 'x')
        abort(); // nothing written past them
    if (strchr(file, '|'))
        abort(); // a bar always ends the document
    // The document is the start of the (unquoted) text; the link follows
    // its bar.
    const char *text = line[0] == '"' ? line + 1 : line;
    if (strncmp(text, file, nf) != 0)
        abort();
    if (nl && (text[nf] != '|' || strncmp(text + nf + 1, link, nl) != 0))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string line((const char *)data, size);
    check(line.c_str(), 512, 20);
    if (size > 0)
        check(line.c_str() + 1, 1 + data[0] % 16, 1 + (data[0] >> 4));
    return 0;
}
