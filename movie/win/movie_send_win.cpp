// The "Bridge Movie" window's Send and Save. The text comes from the
// window-free writer; here are its outside facts, the message boxes, the
// save dialog (through the platform seam) and the sending. See
// movie_send_win.h.
#include "movie/win/movie_send_win.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_table_predicates.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_lin_writer.h"
#include "movie/win/deal_dialogs.h"
#include "movie/win/deal_opener.h"
#include "settings/cfg_language.h"
#include "tourney/res_board_records.h"
#include "tourney/trn_services.h"

namespace {

// The dialog wants pairs of strings, each ended by a zero byte, and an empty string after the last
// pair. The literal's own terminator supplies that final zero.
const char k_save_filter[] = "Bridge movie\0*.lin\0";
// These outlive the call because the shared g_deal_open_file_name keeps pointers to them after
// open_save_file returns; write_save_file also names s_save_file in its failure message.
char s_save_file[256], s_save_title[256];
char s_save_folder[APP_FOLDER_SIZE + 40];

// The fallback is in the buffer before the lookup by key, and lang_format1 then works the argument
// into the result. A null argument counts as empty text.
void show_message(const char *key, const char *fallback, const char *argument)
{
    char text[600];
    util_copy_text(text, sizeof text, fallback);
    lang_text(key, text, sizeof text);
    char message[800];
    lang_format1(text, message, sizeof message, argument ? argument : "");
    app_message_box(g_movie_window, message, "Message", MB_OK | MB_ICONWARNING);
}

// Gathers the globals into one value, so that movie_lin_build is handed its facts. save_file_open
// is not set here: movie_build_lin adds it for a Save. The strnlen bounds keep a name that fills
// its whole array from being read past its end.
MovieLinFacts read_facts()
{
    MovieLinFacts f;
    f.set_mode = res_free_review_allowed();
    f.lobby_view = g_lobby_view;
    f.table_kind = g_net_table_kind;
    f.opps_bidding = g_setup_opps_bidding;
    f.own_profile_shown = lobby_is_own_profile_shown();
    f.hosts_teaching_table = lobby_am_host_of_teaching_table();
    f.hosts_bidding_table = lobby_am_host_of_bidding_table();
    if (g_net_own_player >= 0 && g_net_own_player < SRV_PLAYER_COUNT)
        f.own_name.assign(g_srv_player_names[g_net_own_player],
                          strnlen(g_srv_player_names[g_net_own_player], SRV_NAME_SIZE));
    char text[60] = "Corvane";
    lang_text("A0000", text, sizeof text);
    f.default_event.assign(text, strnlen(text, 50));
    // Kind 100 lies outside the name table and has its own catalogue text; only 1 to 8 are used as
    // an index. For other kinds table_kind_name is not assigned.
    if (g_net_table_kind == 100) {
        util_copy_text(text, sizeof text, "Partnership Bidding");
        lang_text("AC106", text, sizeof text);
        f.table_kind_name = text;
    } else if (g_net_table_kind >= 1 && g_net_table_kind <= 8) {
        f.table_kind_name.assign(g_cfg_table_type_names[g_net_table_kind],
                                 strnlen(g_cfg_table_type_names[g_net_table_kind],
                                         sizeof g_cfg_table_type_names[0]));
    }
    const BoardRecord *record = g_movie_selected_record;
    // The index must be below both the record's own count and the array's capacity. With row_count
    // 3, index 2 is copied and index 3 leaves the row facts unset.
    if (record && g_movie_board_index >= 0 && g_movie_board_index < record->row_count &&
        g_movie_board_index < RES_MAX_ROWS) {
        const ResultRow &row = record->rows[g_movie_board_index];
        f.row_result.assign(row.names[0], strnlen(row.names[0], sizeof row.names[0]));
        f.row_ns = row.ns_result;
        f.row_ew = row.ew_result;
    }
    return f;
}

// Case is ignored, so "A.LIN" passes. The length test keeps name + n - 4 from pointing before the
// string.
bool ends_in_lin(const char *name)
{
    const size_t n = strlen(name);
    return n >= 4 && strcasecmp(name + n - 4, ".lin") == 0;
}

// The Save dialog; on a chosen name, that file open for writing in
// g_deal_file. The first folder is under the program's folder.
bool open_save_file()
{
    deal_close_file();
    // Cleared before anything can fail, so a cancelled dialog leaves no file here for
    // write_save_file.
    g_deal_file = nullptr;
    char own[SRV_NAME_SIZE + 1] = "";
    if (g_net_own_player >= 0 && g_net_own_player < SRV_PLAYER_COUNT)
        util_copy_text(own, sizeof own, g_srv_player_names[g_net_own_player]);
    // The player's name becomes part of the path only when online and accepted as a plain file
    // name; otherwise the shared "hands" folder is used.
    if (g_net_online == 1 && util_is_plain_file_name(own))
        snprintf(s_save_folder, sizeof s_save_folder, "%s\\hands\\%s", g_app_folder, own);
    else
        snprintf(s_save_folder, sizeof s_save_folder, "%s\\hands", g_app_folder);
    // The dialog starts in the current folder when its first folder is
    // missing (a new user's own folder is): the folders are made first.
    char hands[sizeof s_save_folder];
    snprintf(hands, sizeof hands, "%s\\hands", g_app_folder);
    // CreateDirectoryA makes only the last folder of a path, so "hands" has to come before the
    // player's folder. The results are ignored because the call also fails when the folder already
    // exists.
    CreateDirectoryA(hands, nullptr);
    CreateDirectoryA(s_save_folder, nullptr);
    OPENFILENAMEA &r = g_deal_open_file_name;
    memset(&r, 0, sizeof r);
    // The size of the older structure layout, without the fields added at its end later.
    r.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    r.hwndOwner = g_movie_window;
    r.lpstrFilter = k_save_filter;
    r.nFilterIndex = 1;
    // The dialog reads lpstrFile as the name to propose, so it must start as an empty string.
    s_save_file[0] = s_save_title[0] = 0;
    r.lpstrFile = s_save_file;
    r.nMaxFile = sizeof s_save_file;
    r.lpstrFileTitle = s_save_title;
    r.nMaxFileTitle = sizeof s_save_title;
    r.lpstrInitialDir = s_save_folder;
    r.lpstrTitle = "Save Bridge Movie";
    r.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!app_get_save_file_name(&r))
        return false;
    s_save_file[sizeof s_save_file - 1] = 0;
    // Four extra bytes fit the suffix: a 255-character name plus ".lin" and the terminator is
    // exactly 260.
    char path[sizeof s_save_file + 4];
    util_copy_text(path, sizeof path, s_save_file);
    if (!ends_in_lin(path))
        strncat(path, ".lin", sizeof path - strlen(path) - 1);
    // Binary mode writes the bytes as they are, without newline conversion.
    g_deal_file = fopen(path, "wb");
    if (!g_deal_file) {
        show_message("AH402", "The file {1} could not be written. Nothing was saved.", path);
        return false;
    }
    return true;
}

void write_save_file(const std::string &bytes)
{
    if (!g_deal_file)
        return;
    const bool written = fwrite(bytes.data(), 1, bytes.size(), g_deal_file) == bytes.size();
    // Closing counts towards success because buffered bytes may reach the disk only then.
    const bool closed = fclose(g_deal_file) == 0;
    g_deal_file = nullptr;
    if (!written || !closed)
        show_message("AH402", "The file {1} could not be written. Nothing was saved.", s_save_file);
}

} // namespace

// Reads the facts, has movie_lin_build turn them into an outcome, then carries that out: a short
// hand or an overlong text ends the call with a message before any action runs; otherwise the
// actions run in list order, and a Save writes its file last.
int movie_build_lin(int command)
{
    MovieLinFacts facts = read_facts();
    // The dialog comes before the build because the writer takes its result as a fact. A cancelled
    // dialog does not stop the build.
    if (command == MOVIE_LIN_SAVE)
        facts.save_file_open = open_save_file();
    const MovieLinOutcome outcome = movie_lin_build(command, facts);
    if (outcome.result == 0) {
        // A seat outside 1 to 4 falls back to 1, which keeps the name index in range.
        const int seat = outcome.short_seat >= 1 && outcome.short_seat <= 4 ? outcome.short_seat : 1;
        show_message("AE024", "{1} does not hold 13 cards.", g_movie_seat_names[seat]);
        return 0;
    }
    if (outcome.too_long) {
        deal_close_file();
        g_deal_file = nullptr;
        show_message("AH401",
                     "This board's text would be longer than 10,000 characters, so it was neither sent nor "
                     "stored. Shorten its notes and try again.",
                     nullptr);
        return 1;
    }
    // Each upload sends the board text as it stood at that point.
    const std::string final_text(g_movie_board_text, strnlen(g_movie_board_text, sizeof g_movie_board_text));
    for (const MovieLinAction &a : outcome.actions) {
        switch (a.kind) {
        case MOVIE_LIN_CLOSE_RESULT_POPUP:
            res_close_result_popup();
            break;
        case MOVIE_LIN_CHAT_LINE:
            net_send(g_net_connection, a.bytes.data(), (int)a.bytes.size(), 0);
            break;
        case MOVIE_LIN_UPLOAD:
            // net_send_movie_and_wait is given no text, so each upload's text is put in the global
            // first.
            util_copy_text(g_movie_board_text, sizeof g_movie_board_text, a.bytes.c_str());
            net_send_movie_and_wait(0);
            break;
        default:
            break;
        }
    }
    // Uploads have overwritten the global, so the text captured after the build is put back for
    // later readers.
    util_copy_text(g_movie_board_text, sizeof g_movie_board_text, final_text.c_str());
    if (command == MOVIE_LIN_SAVE) {
        if (outcome.write_file)
            write_save_file(outcome.file_bytes);
        else
            deal_close_file();
        g_deal_file = nullptr;
    }
    return 1;
}
