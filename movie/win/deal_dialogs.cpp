// The viewer's open and save dialogs: one shared OPENFILENAME record, the
// last movie and match folders, the opening of the chosen file (or, online
// at a table, its upload to the table) and the copy of the current deal into
// the match being built. The dialogs go through the platform seam, so tests
// answer them without a window.
#include "movie/win/deal_dialogs.h"

#include "movie/deal_files.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_in_play.h"
#include "movie/win/deal_opener.h"
#include "movie/movie_world.h"
#include "settings/cfg_settings.h"
#include "trainer/trainer_services.h"

OPENFILENAMEA g_deal_open_file_name;
char g_deal_match_file_title[DEAL_DIALOG_BUFFER];
int g_deal_upload_length;

namespace {

char s_movie_folder[DEAL_DIALOG_BUFFER]; // "" until a movie was chosen: "hands"
char s_match_folder[DEAL_DIALOG_BUFFER]; // "" until a match was saved: "matches"
char s_file[DEAL_DIALOG_BUFFER], s_title[DEAL_DIALOG_BUFFER];

const char k_movie_filter[] = "Bridge movie\0*.lin*; *.pbn; *.rec; *.log; *.dup\0";
const char k_book_filter[] = "Bridge Book\0*.bok\0";
const char k_match_save_filter[] = "Bridge match\0*.lin\0";
const char k_movie_save_filter[] = "Bridge movie\0*.lin\0";

// The chosen path cut before its last '\'.
void remember_folder(char *folder, const char *path)
{
    util_copy_text(folder, DEAL_DIALOG_BUFFER, path);
    char *cut = strrchr(folder, '\\');
    if (cut)
        *cut = 0;
    else
        folder[0] = 0;
}

void fill_record(HWND owner, const char *filter, const char *folder, const char *title, DWORD flags)
{
    OPENFILENAMEA &r = g_deal_open_file_name;
    memset(&r, 0, sizeof r);
    // The record size of the oldest common dialogs (76 bytes in the 32-bit build).
    r.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    r.hwndOwner = owner;
    r.lpstrFilter = filter;
    r.nFilterIndex = 1;
    s_file[0] = 0;
    s_title[0] = 0;
    r.lpstrFile = s_file;
    r.nMaxFile = sizeof s_file;
    r.lpstrFileTitle = s_title;
    r.nMaxFileTitle = sizeof s_title;
    r.lpstrInitialDir = folder;
    r.lpstrTitle = title;
    r.Flags = flags;
}

// Online at a table the chosen movie goes to the table: MSG_MOVIE_UPLOAD in
// g_tbl_send_buffer, read through the one scratch handle.
void build_upload(const char *path)
{
    deal_close_file();
    g_deal_file = fopen(path, "rb");
    // Nothing past the message's limit can be sent: read no further.
    std::vector<unsigned char> bytes = deal_read_scratch_file(DEAL_UPLOAD_MAX);
    int n = deal_build_movie_upload(bytes.data(), bytes.size(), g_tbl_send_buffer,
                                    sizeof g_tbl_send_buffer);
    g_deal_upload_length = n < 0 ? 0 : n + 1; // the NUL is sent too
}

} // namespace

const char *deal_last_movie_folder()
{
    return s_movie_folder;
}

int deal_open_file_dialog(int command)
{
    g_tbl_shown_seat = 0;
    g_tbl_deal_list_level = 0;
    g_deal_upload_length = 0;
    if (command == DEAL_CMD_KESTRUM) {
        if (g_app_frame_window)
            SetWindowTextA(g_app_frame_window, "Kestrum");
        if (trainer_enter_kestrum_mode() == 1)
            movie_open_file();
        return 0;
    }
    const bool movie = command == DEAL_CMD_OPEN_MOVIE || command == DEAL_CMD_OPEN_PROBLEM_RULES;
    const char *folder = movie ? (s_movie_folder[0] ? s_movie_folder : "hands") : "books";
    fill_record(g_tbl_main_window, movie ? k_movie_filter : k_book_filter, folder, "Open Bridge Movie",
                OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
    g_deal_open_command = command;
    if (!app_get_open_file_name(&g_deal_open_file_name))
        return -1;
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, s_file);
    util_copy_text(g_deal_archive_item, sizeof g_deal_archive_item, s_title);
    if (movie)
        remember_folder(s_movie_folder, s_file);

    if (g_net_online && (g_lobby_view == -4 || g_lobby_view == 4)) {
        build_upload(s_file);
        g_deal_open_command = 0;
        return 0;
    }
    if (g_lobby_problem_active == 1) {
        g_lobby_problem_active = 0;
        g_tbl_window_hooks.recreate_toolbar();
    }
    // An archive's DATA file is never opened as a document itself (Windows
    // names: any case): choosing it unpacks the archive's members into
    // loose files of its folder.
    const bool unpack = lstrcmpiA(s_title, "DATA") == 0;
    if (unpack) {
        util_copy_text(g_deal_archive_extract_folder, sizeof g_deal_archive_extract_folder, s_file);
        char *cut = strrchr(g_deal_archive_extract_folder, '\\');
        if (cut)
            *cut = 0;
        else
            g_deal_archive_extract_folder[0] = 0;
        snprintf(g_deal_archive_path, sizeof g_deal_archive_path, "%s\\INDEX", g_deal_archive_extract_folder);
        g_deal_archive_member_pos = -2;
        g_deal_archive_extract = 1;
    }
    deal_find_archive_member();
    if (unpack)
        return 0;
    g_deal_match_building[0] = 0;
    movie_open_file();
    // A book opens on its contents page, in the single-problem mode.
    if (g_trainer_document_mode == 5) {
        g_cfg_big_deal = -1;
        g_lobby_problem_active = 1;
        g_tbl_window_hooks.recreate_toolbar();
        book_show_contents();
    }
    return 0;
}

void deal_open_command(int command)
{
    if (deal_open_file_dialog(command) == 0 && g_deal_upload_length > 0) {
        net_send(g_net_connection, g_tbl_send_buffer, g_deal_upload_length, 0);
        g_deal_upload_length = 0;
    }
}

int deal_save_file_dialog()
{
    const bool match = g_deal_match_building[0] == 1;
    const char *folder = match ? (s_match_folder[0] ? s_match_folder : "matches")
                               : (s_movie_folder[0] ? s_movie_folder : "hands");
    fill_record(g_app_frame_window ? g_app_frame_window : g_tbl_main_window,
                match ? k_match_save_filter : k_movie_save_filter, folder, nullptr,
                OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
    if (!app_get_save_file_name(&g_deal_open_file_name))
        return 0;
    if (match) {
        util_copy_text(g_lin_match_path, sizeof g_lin_match_path, s_file);
        util_copy_text(g_deal_match_file_title, sizeof g_deal_match_file_title, s_title);
        remember_folder(s_match_folder, s_file);
    } else {
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, s_file);
        remember_folder(s_movie_folder, s_file);
        deal_store_board_deal();
    }
    return 1;
}

int deal_store_board_deal()
{
    if (g_deal_match_building[0] != 1)
        return 0;
    // The board must lie inside the match's store: a board number outside
    // it writes nothing.
    const int index = g_deal_board - g_deal_first_board;
    if (index < 0 || index >= DEAL_MATCH_BOARDS)
        return 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            int owner = prob_card_owner(suit, rank);
            if (owner < 0)
                owner = -owner; // a played card counts for its owner
            for (int room = 0; room < 2; room++)
                g_deal_match_store[room][index].dealt[suit][rank - 2] = owner;
        }
    return 1;
}
