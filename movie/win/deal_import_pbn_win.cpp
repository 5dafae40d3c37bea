// The PBN importer's glue: the open file's bytes converted (movie/pbn_import.h),
// the movie written beside the input under a temporary name and renamed
// when whole, then opened. A movie of that name already there is kept: the
// import goes to a free name beside it and the user is told.
#include "movie/win/deal_opener.h"

#include "core/app_files.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_world.h"
#include "movie/pbn_import.h"

namespace {

bool file_exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The input's path in full: a relative one is taken from the program folder.
std::string full_input_path()
{
    const char *path = g_tbl_current_file;
    const bool absolute = path[0] == '\\' || path[0] == '/' || (path[0] && path[1] == ':');
    if (absolute || !g_app_folder[0])
        return path;
    // A relative path may name a folder under the program folder.
    std::string joined = g_app_folder;
    if (joined.back() != '\\' && joined.back() != '/')
        joined += '\\';
    return joined + path;
}

void tell_new_name(const std::string &wanted, const std::string &written)
{
    char text[400];
    util_copy_text(text, sizeof text, "The file {1} exists already: the imported deals were written to {2}.");
    lang_text("PB001", text, sizeof text);
    char message[1400];
    lang_format2(text, message, sizeof message, wanted.c_str(), written.c_str());
    DBG_WRITE(-1, "OPEN", "%s", message);
    char caption[100];
    util_copy_text(caption, sizeof caption, "Corvane");
    lang_text("A0000", caption, sizeof caption);
    app_message_box(g_tbl_main_window, message, caption, MB_OK | MB_ICONINFORMATION);
}

} // namespace

int deal_import_pbn()
{
    // One byte past the bound tells a file that is too large.
    const std::vector<unsigned char> bytes = deal_read_scratch_file((size_t)PBN_MAX_FILE_BYTES + 1);
    if (g_movie_world.reset_match_defaults)
        g_movie_world.reset_match_defaults();
    PbnImport result;
    if (!pbn_import_text((const char *)bytes.data(), bytes.size(), result))
        return deal_import_failed(result.error.c_str());
    if (result.lin.size() >= LIN_MOVIE_TEXT_SIZE) {
        char why[160];
        snprintf(why, sizeof why, "its %d boards make a movie of %u bytes, more than the viewer holds (%d)",
                 result.boards, (unsigned)result.lin.size(), LIN_MOVIE_TEXT_SIZE - 1);
        return deal_import_failed(why);
    }
    const std::string wanted = pbn_output_path(full_input_path());
    std::string output = wanted;
    if (!output.empty() && file_exists(output))
        output = pbn_free_output_path(wanted, file_exists);
    if (output.empty() || output.size() >= sizeof g_tbl_current_file)
        return deal_import_failed("no name is free beside it for the movie");
    if (!app_replace_file(output.c_str(), result.lin.data(), result.lin.size())) {
        std::string why = "the movie could not be written to " + output;
        return deal_import_failed(why.c_str());
    }
    char boards[32];
    snprintf(boards, sizeof boards, "%d", result.boards);
    DBG_WRITE(0, "OPEN", "PBN %s: %s boards", dbg_printable(output.c_str()).c_str(), boards);
    if (output != wanted)
        tell_new_name(wanted, output);
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, output.c_str());
    const int opened = movie_open_file();
    // A movie the table refuses (told to the user) is not left beside the
    // user's file: it was written by this import and holds nothing shown.
    if (deal_open_was_refused() && DeleteFileA(output.c_str()))
        DBG_WRITE(-1, "OPEN", "PBN movie %s refused and removed", dbg_printable(output.c_str()).c_str());
    return opened;
}
