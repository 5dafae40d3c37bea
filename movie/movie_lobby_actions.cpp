// The movie viewer's and the deal files' answers to the lobby's buttons.
#include "movie/movie_lobby_actions.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"

#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_board.h"
#include "movie/movie_lin_writer.h"
#include "movie/vugraph_files.h"
#include "core/util_safety.h"

int g_vugraph_saved_segment;

int deal_read_vugraph_status()
{
    g_vugraph_saved_segment = 0;
    char path[MAX_PATH];
    if (!util_join_file_name(path, sizeof path, g_app_folder, "vugraph_status.txt"))
        return 0;
    FILE *file = fopen(path, "rb");
    if (!file)
        return 0;
    char question[500] = "";
    lang_text("AE100", question, sizeof question);
    if (app_message_box(g_tbl_main_window, question, "Message", MB_YESNO | MB_ICONQUESTION) !=
        IDYES) {
        fclose(file);
        DeleteFileA(path);
        return 0;
    }
    char head[2] = {};
    const size_t got = fread(head, 1, sizeof head, file);
    fclose(file);
    int segment = 0;
    char room = 'B';
    if (!vugraph_status_read(head, got, &segment, &room)) {
        // A damaged file would ask for a wrong slot: it is not offered again.
        DBG_WRITE(0, "VUGRAPH", "The status file %s is damaged and was removed",
                  dbg_printable(path).c_str());
        DeleteFileA(path);
        return 0;
    }
    g_vugraph_saved_segment = segment;
    g_lobby_vugraph_room = room;
    return 1;
}

int movie_attached_chat_text(std::string &text)
{
    text.clear();
    movie_build_lin(MOVIE_LIN_CHAT);
    // A text refused as too long left the window's text as it was: only a
    // chat deal (byte 127 first) goes out.
    if (g_movie_board_text[0] != 0x7f || !g_movie_board_text[1])
        return 0;
    text.assign(g_movie_board_text, strnlen(g_movie_board_text, sizeof g_movie_board_text));
    return 1;
}

// CORVANE_LEAST_FORM: in free review the offered deal's seat names are not copied to the table's seat names
void movie_open_offered_deal(const char *text)
{
    if (!text || strnlen(text, LIN_MOVIE_TEXT_SIZE) >= LIN_MOVIE_TEXT_SIZE)
        return;
    g_movie_edit_stage = -2;
    g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
    movie_clear_results(0, 64);
    // Text from another player: the interpreter must not act on its file,
    // address, language or quit tags.
    g_lin_text_source = LIN_SOURCE_NETWORK;
    movie_open_window();
    // The movie window reads only the deal, auction, play, names and notes
    // of the text; it is cut to the window's board text.
    util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, text);
    movie_parse_board_text(1);
}
