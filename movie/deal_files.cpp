// Deal files and movie viewer: the least that start-up and shutdown need
// until the viewer is built. State lives here under its owner's names.
#include "movie/deal_files.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "core/app_globals.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_board.h"
#include "movie/match_scores.h"
#include "tourney/records/trn_records.h"

#include "core/main_window.h"
#include "movie/deal_archive.h"
#include "movie/deal_open.h"
#include "movie/movie_world.h"
#include "paint/kit/paint_cards.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"

int g_lin_run_state;
// The board a movie resumes at; the deal-link jump clears it (nothing sets
// it yet: the resume position is not kept per board).
int g_lin_resume_board;
int g_lin_stop_request;
int g_lin_hold_repaint;
HWND g_movie_window;
HWND g_tbl_linear_box;
int g_movie_problem_movie_loaded;
HWND g_movie_continue_button;

char g_lin_match_path[500];

namespace {

bool file_exists(const char *path)
{
    FILE *f = fopen(path, "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}

} // namespace

void deal_reopen_last_file()
{
    if (g_app_command_file[0]) {
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, g_app_command_file);
        g_movie_world.open_file();
        if (g_trainer_document_mode == 5 && g_movie_world.resume_book)
            g_movie_world.resume_book(-1, -1, -1, 0);
        return;
    }
    // Written as "lastfile", read and deleted as "LASTFILE": one file in the
    // program folder, since Windows names are not case-sensitive.
    char record_path[APP_FOLDER_SIZE + 16];
    snprintf(record_path, sizeof record_path, "%s%sLASTFILE", g_app_folder, g_app_folder[0] ? "\\" : "");
    FILE *f = fopen(record_path, "rb");
    if (!f)
        return;
    unsigned char bytes[DEAL_LAST_NAME_MAX + 16];
    size_t length = fread(bytes, 1, sizeof bytes, f);
    fclose(f);
    DealLastFile record;
    if (!deal_parse_last_file(bytes, length, &record))
        return;
    remove(record_path);
    switch (record.form) {
    case DEAL_LAST_MATCH:
        g_movie_world.reset_match_defaults();
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, record.name);
        g_movie_world.open_file();
        if (g_deal_match_building[0] == 1) {
            g_deal_board = record.current_board;
            g_deal_first_board = record.first_board;
        }
        break;
    case DEAL_LAST_CONTEST:
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, record.name);
        g_movie_world.open_file();
        break;
    default: {
        char path[sizeof g_tbl_current_file];
        // The name came from a file: a plain name in the books folder only.
        if (!deal_path_name_ok(record.name, DEAL_LAST_NAME_MAX))
            return;
        snprintf(path, sizeof path, "%s%sBOOKS\\%s", g_app_folder, g_app_folder[0] ? "\\" : "", record.name);
        if (!file_exists(path)) {
            size_t n = strlen(path);
            if (n >= 3)
                memcpy(path + n - 3, "lin", 3); // the movie of the same name
            if (!file_exists(path))
                return;
        }
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path);
        // Resumed at start-up: the opener leaves the windows and the focus alone.
        g_deal_reopening = 1;
        g_movie_world.open_file();
        if (g_trainer_document_mode == 5 && g_movie_world.resume_book)
            g_movie_world.resume_book(record.chapter, record.page, record.question, record.position);
        g_deal_reopening = 0;
        if (g_tbl_main_window)
            ShowWindow(g_tbl_main_window, g_cfg_wide_client ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        break;
    }
    }
}

void deal_write_last_file()
{
    if (!(g_lin_match_path[0] && g_deal_match_building[0] == 1))
        return;
    char record_path[APP_FOLDER_SIZE + 16];
    snprintf(record_path, sizeof record_path, "%s%slastfile", g_app_folder, g_app_folder[0] ? "\\" : "");
    FILE *f = fopen(record_path, "wb");
    g_deal_match_building[0] = 0;
    if (!f)
        return;
    std::string bytes = deal_last_file_match_bytes(g_tbl_current_file, g_deal_first_board, g_deal_board);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// The verdict word is shown where the trick caption is.
static void fill_verdict(int verdict)
{
    util_copy_text(g_tbl_caption_text, sizeof g_tbl_caption_text,
                   deal_verdict_word(verdict, g_cfg_ui_language));
}

void deal_text_incorrect() { fill_verdict(DEAL_VERDICT_INCORRECT); }
void deal_text_incomplete() { fill_verdict(DEAL_VERDICT_INCOMPLETE); }
void deal_text_correct() { fill_verdict(DEAL_VERDICT_CORRECT); }

// Without a login name the "Default_Settings" profile is saved: the
// choices made offline are there at the next start.
void deal_save_settings_on_exit()
{
    cfg_save_settings();
}

// CORVANE_LEAST_FORM: the movie's page texts are not kept yet; nothing to free
void lin_free_page_texts() {}

int g_lin_seats_fixed;
int g_movie_preloading;

void deal_set_card_size()
{
    bool big = g_cfg_big_cards_active != 0;
    g_deal_card_width = big ? 87 : 71;
    g_deal_card_height = big ? 120 : 96;
    g_deal_card_step = big ? 91 : 74;
}




// The broadcast boards' texts of both rooms.
static std::string s_board_texts[2][DEAL_MATCH_BOARDS];

void deal_set_board_text(int room, int board, const char *text)
{
    if (room >= 0 && room < 2 && board >= 0 && board < DEAL_MATCH_BOARDS)
        s_board_texts[room][board] = text ? text : "";
}

const char *deal_board_text(int room, int board)
{
    if (room >= 0 && room < 2 && board >= 0 && board < DEAL_MATCH_BOARDS)
        return s_board_texts[room][board].c_str();
    return "";
}

void deal_free_board_texts()
{
    for (auto &room : s_board_texts)
        for (std::string &text : room)
            std::string().swap(text);
}
void match_index_room_boards(int room)
{
    match_find_room_boards(g_tbl_send_buffer, TBL_SEND_BUFFER_SIZE, room, g_trn_btt_display_on);
    if (room < 0 || room > 1)
        return;
    // The indexed match is the table's deal set: "md|*n|" and "md|^n|"
    // deal its boards.
    g_tbl_deal_set_text = g_tbl_send_buffer;
    g_tbl_deal_set_length = (int)strnlen(g_tbl_send_buffer, TBL_SEND_BUFFER_SIZE);
    const int shift = g_trn_btt_display_on ? 3 : 0;
    const long long boards = (long long)g_deal_last_board - g_deal_first_board + 1;
    for (int index = 0; index < 64 && index < MATCH_BOARDS; index++) {
        const int pos = index < boards ? g_match_room_board_pos[room][index] : -1;
        g_tbl_set_board_offsets[room][index] = pos >= 0 ? pos + shift : -1;
    }
}
int g_deal_match_uploaded;
