// The return to the chapter and the glossary of the open book. See book_state.h.
#include "trainer/book_state.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "core/util_safety.h"
#include "movie/deal_archive.h"
#include "settings/cfg_settings.h"
#include "trainer/book_glossary.h"

// book_return_to_chapter lends this pair to the chapter's table entries for one opening.
int g_book_return_step = -1;
int g_book_return_position;

void book_load_glossary_in(const char *program_folder)
{
    book_glossary_clear(); // the last book's terms are gone
    if (!deal_path_name_ok(g_book_code, BOOK_CODE_WIDTH))
        return;
    char path[600];
    if (!book_folder_file(path, sizeof path, program_folder, "glossary.txt"))
        return;
    FILE *f = fopen(path, "rb");
    if (!f)
        return; // a book without glossary
    // One byte less than the buffer is read, which is also the most that book_glossary_parse
    // keeps. A longer file is cut without notice.
    std::vector<char> text(BOOK_GLOSSARY_TEXT_SIZE);
    const size_t n = fread(text.data(), 1, text.size() - 1, f);
    fclose(f);
    book_glossary_parse(text.data(), n, g_cfg_ui_language == 12);
}

// The code and the name are both checked before the path is built, since they come from a book's
// contents and must not lead out of its folder.
bool book_folder_file(char *out, size_t out_size, const char *program_folder, const char *name)
{
    if (!out || out_size == 0)
        return false;
    out[0] = 0;
    if (!deal_path_name_ok(g_book_code, BOOK_CODE_WIDTH) || !name || !deal_path_name_ok(name, 60))
        return false;
    const char *folder = program_folder && program_folder[0] ? program_folder : ".";
    const int n = snprintf(out, out_size, "%s\\hands\\%s\\%s", folder, g_book_code, name);
    // A path that was cut would name another file, so it is emptied.
    if (n < 0 || (size_t)n >= out_size) {
        out[0] = 0;
        return false;
    }
    return true;
}
