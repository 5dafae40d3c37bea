// The table window's match commands: the new match, the "Bridge match" open
// dialog with the merge of a "!" match and the closed room of "closed.lin"
// written back by the match writer, and the flag pictures of the teams and
// of the players of a pairs event.
#include "movie/deal_match_open.h"

#include <windows.h>

#include <commdlg.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/app_platform.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/deal_open.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/movie_world.h"
#include "paint/kit/paint_cards.h"

int g_deal_player_flag_count;
char g_deal_player_flag_names[DEAL_PLAYER_FLAGS][DEAL_FLAG_NAME_SIZE];
int g_deal_player_flag_sizes[DEAL_PLAYER_FLAGS][2];
int g_deal_player_flag_index[64][5];

namespace {

const char k_match_filter[] = "Bridge match\0*.lin\0";

bool file_exists(const char *path)
{
    FILE *f = fopen(path, "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}

// A box with the program's name as its caption; the text from the
// catalogue (its built-in English when the key is missing) with {1}, {2}.
void tell(const char *key, const char *english, const char *a1, const char *a2)
{
    char format[600];
    util_copy_text(format, sizeof format, english);
    lang_text(key, format, sizeof format);
    char text[1500];
    lang_format2(format, text, sizeof text, a1, a2 ? a2 : "");
    char caption[100] = "Corvane";
    lang_text("A0000", caption, sizeof caption);
    app_message_box(g_tbl_main_window, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// Loads "flags\\<name>.bmp" of the program folder into a picture slot; a
// name that cannot be a file name loads nothing (and is logged). True when
// the slot got a picture.
bool load_flag(const char *name, int slot)
{
    if (!util_is_plain_file_name(name, 40)) {
        DBG_WRITE(-1, "MATCH", "No flag for the name %s: not a file name", dbg_printable(name).c_str());
        return false;
    }
    char file[64], path[APP_FOLDER_SIZE + 80];
    snprintf(file, sizeof file, "%s.bmp", name);
    char flags[APP_FOLDER_SIZE + 8];
    if (!util_join_file_name(flags, sizeof flags, g_app_folder, "flags") ||
        !util_join_file_name(path, sizeof path, flags, file))
        return false;
    if (!file_exists(path))
        return false;
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, path);
    g_deal_picture_slot = slot;
    deal_load_bitmap(g_tbl_main_window);
    g_deal_picture_slot = 0;
    return true;
}

// The boards of a room are in the match's store once any card of any board
// is: the opener keeps them there when it read the match whole.
bool room_recorded(int room)
{
    for (int index = 0; index < DEAL_MATCH_BOARDS; index++)
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 0; rank < 13; rank++)
                if (g_deal_match_store[room][index].dealt[suit][rank])
                    return true;
    return false;
}

// Runs the match text on the table once more in recording mode, so that
// its boards land in the store (the writer writes them from there), and
// shows again the board and room shown.
void record_room(int room)
{
    if (room_recorded(room) || g_rules_board_remap_on != 1)
        return;
    const int board = g_deal_board, closed = g_tbl_closed_room;
    g_lin_recording = 1;
    lin_reset_movie();
    lin_run_movie(1, LIN_SOURCE_LOCAL);
    g_lin_recording = 0;
    g_deal_board = board;
    g_tbl_closed_room = closed;
}

void report_boards_cut(const char *path)
{
    if (g_lin_match_asked_last_board <= g_deal_last_board)
        return;
    char range[48];
    snprintf(range, sizeof range, "%d to %d", g_deal_first_board, g_lin_match_asked_last_board);
    tell("AH203",
         "The match in {1} names boards {2}. A match holds at most 64 boards: only the first 64 are "
         "shown and written, and {1} itself is not changed.",
         path, range);
}

} // namespace

void deal_load_team_flags()
{
    load_flag(g_lin_team1_name, DEAL_TEAM1_FLAG_SLOT);
    load_flag(g_lin_team2_name, DEAL_TEAM2_FLAG_SLOT);
    g_deal_picture_slot = 0;
    if (g_deal_pairs_scoring == 1)
        deal_load_player_flags();
}

void deal_load_player_flags()
{
    for (int n = 0; n < DEAL_PLAYER_FLAGS; n++)
        deal_free_picture_slot(DEAL_FLAG_SLOT_FIRST + n);
    memset(g_deal_player_flag_names, 0, sizeof g_deal_player_flag_names);
    memset(g_deal_player_flag_sizes, 0, sizeof g_deal_player_flag_sizes);
    load_flag("usa", DEAL_FLAG_SLOT_FIRST);
    util_copy_text(g_deal_player_flag_names[0], DEAL_FLAG_NAME_SIZE, "USA");
    g_deal_player_flag_count = 1;
    const long long span = (long long)g_deal_last_board - g_deal_first_board + 1;
    const int boards = span < 0 ? 0 : span > 64 ? 64 : (int)span;
    for (int index = 0; index < 64; index++)
        for (int seat = 0; seat <= 4; seat++)
            g_deal_player_flag_index[index][seat] = -1;
    for (int index = 0; index < boards; index++)
        for (int seat = 1; seat <= 4; seat++) {
            char name[DEAL_FLAG_NAME_SIZE];
            util_copy_text(name, sizeof name, g_deal_board_players[0][index][seat]);
            for (char *p = name; *p; p++)
                *p = (char)toupper((unsigned char)*p);
            if (!name[0])
                continue;
            int found = -1;
            for (int n = 0; n < g_deal_player_flag_count && found < 0; n++)
                if (strcmp(g_deal_player_flag_names[n], name) == 0)
                    found = n;
            if (found < 0) {
                int at = g_deal_player_flag_count;
                if (at >= DEAL_PLAYER_FLAGS - 1) {
                    // The cache is full: each further new flag takes the last entry.
                    MessageBeep(MB_ICONEXCLAMATION);
                    at = DEAL_PLAYER_FLAGS - 1;
                }
                if (load_flag(g_deal_board_players[0][index][seat], DEAL_FLAG_SLOT_FIRST + at) &&
                    g_deal_flag_pictures[at].bitmap) {
                    util_copy_text(g_deal_player_flag_names[at], DEAL_FLAG_NAME_SIZE, name);
                    g_deal_player_flag_sizes[at][0] = g_deal_flag_pictures[at].width;
                    g_deal_player_flag_sizes[at][1] = g_deal_flag_pictures[at].height;
                    if (g_deal_player_flag_count < DEAL_PLAYER_FLAGS - 1)
                        g_deal_player_flag_count++;
                    found = at;
                }
            }
            g_deal_player_flag_index[index][seat] = found;
        }
}

void deal_record_match()
{
    if (room_recorded(0) || !g_lin_movie_text || !g_lin_movie_text[0])
        return;
    // The run reads the match header again: a "!" event would mark the
    // match as played apart once more.
    const int board = g_deal_board, closed = g_tbl_closed_room, remap = g_rules_board_remap_on,
              special = g_lin_special_event;
    g_lin_recording = 1;
    lin_reset_movie();
    lin_run_movie(1, LIN_SOURCE_LOCAL);
    g_lin_recording = 0;
    g_deal_board = board;
    g_tbl_closed_room = closed;
    g_rules_board_remap_on = remap;
    g_lin_special_event = special;
}

void deal_reset_match()
{
    g_movie_world.reset_match_defaults();
    deal_load_team_flags();
    if (g_match_open_world.end_hand_entry)
        g_match_open_world.end_hand_entry();
    g_lin_match_path[0] = 0;
    g_deal_set_name[0] = 0;
    g_deal_match_letter = 'T';
    if (g_match_open_world.answer_by_pointing)
        *g_match_open_world.answer_by_pointing = 0;
    g_deal_match_building[0] = 1;
    g_deal_bam_scoring = 0;
    if (g_match_open_world.open_score_sheet)
        g_match_open_world.open_score_sheet();
    paint_board_change_stub();
    if (g_match_open_world.edit_board_range)
        g_match_open_world.edit_board_range();
    if (g_match_open_world.edit_scoring)
        g_match_open_world.edit_scoring();
}

int deal_open_match_file()
{
    static char file[DEAL_PATH_SIZE], title[DEAL_PATH_SIZE];
    char start[DEAL_PATH_SIZE];
    if (g_deal_match_folder[0])
        util_copy_text(start, sizeof start, g_deal_match_folder);
    else if (!util_join_file_name(start, sizeof start, g_app_folder, "matches"))
        util_copy_text(start, sizeof start, "matches");
    OPENFILENAMEA r;
    memset(&r, 0, sizeof r);
    r.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    r.hwndOwner = g_tbl_main_window;
    r.lpstrFilter = k_match_filter;
    r.nFilterIndex = 1;
    file[0] = title[0] = 0;
    r.lpstrFile = file;
    r.nMaxFile = sizeof file;
    r.lpstrFileTitle = title;
    r.nMaxFileTitle = sizeof title;
    r.lpstrInitialDir = start;
    r.lpstrTitle = "Open Bridge Match";
    r.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!app_get_open_file_name(&r))
        return -1;
    file[sizeof file - 1] = 0;

    g_lobby_problem_active = 0;
    if (g_deal_match_building[0] != 1)
        g_tbl_window_hooks.recreate_toolbar();
    char path[DEAL_PATH_SIZE];
    util_copy_text(path, sizeof path, file);
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path);
    util_copy_text(g_deal_match_folder, sizeof g_deal_match_folder, path);
    if (char *cut = strrchr(g_deal_match_folder, '\\'))
        *cut = 0;
    else
        g_deal_match_folder[0] = 0;
    g_movie_world.open_file();
    report_boards_cut(path);

    if (g_lin_special_event == 1) {
        // The closed room is played apart and kept in "closed.lin" beside
        // the match: read into the closed room, the merged match is written.
        char closed[DEAL_PATH_SIZE + 16];
        const int n = g_deal_match_folder[0]
                          ? snprintf(closed, sizeof closed, "%s\\closed.lin", g_deal_match_folder)
                          : snprintf(closed, sizeof closed, "closed.lin");
        const bool merge = n > 0 && (size_t)n < sizeof closed && file_exists(closed);
        if (merge)
            record_room(0);
        g_lin_special_event = 2;
        if (merge) {
            util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, closed);
            g_movie_world.open_file();
            record_room(1);
            util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path);
            int *pointing = g_match_open_world.answer_by_pointing;
            const int saved = pointing ? *pointing : 0;
            if (pointing)
                *pointing = 0;
            lin_write_match_file();
            if (pointing)
                *pointing = saved;
            const LinMatchWriteReport &written = lin_last_match_write();
            if (written.result != LIN_MATCH_WRITTEN)
                tell("AH204",
                     "The match could not be written to {1}. Nothing was saved: {2} and closed.lin are as they "
                     "were.",
                     written.path.empty() ? path : written.path.c_str(), path);
            else
                DBG_WRITE(0, "MATCH", "The match %s was merged with its closed room into %s",
                          dbg_printable(path).c_str(), dbg_printable(written.path.c_str()).c_str());
            // The view shows the merged match with both rooms, not the
            // closed room's file read last.
            if (written.result == LIN_MATCH_WRITTEN && !written.path.empty()) {
                util_copy_text(path, sizeof path, written.path.c_str());
                util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path);
                g_lin_special_event = 0;
                g_movie_world.open_file();
            }
        }
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path);
        g_lin_special_event = 0;
    }
    // A whole team match opens on its score sheet, its boards kept for the
    // sheet's edits (which write the match back) and its text export.
    if (g_rules_board_remap_on == 1 && g_net_online != 1) {
        deal_record_match();
        if (g_match_open_world.open_score_sheet)
            g_match_open_world.open_score_sheet();
    }
    return 1;
}
