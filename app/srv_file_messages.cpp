// The files the server sends for a table: a teaching table's demo movie,
// deal constraints and introduction text (type 18) and the lesson and
// demonstration deals (type 14), and the answers of the server's per-user
// store (15, 't'). Every file has a fixed plain name in the program folder;
// its first piece comes with the opening message, the following messages
// are written to it raw by the dispatcher's capture until the message that
// ends it. Only one file is open at a time, in the shared scratch handle.
#include "app/srv_line_lists.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_wait.h"
#include "core/srv_prelude.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_open.h"
#include "movie/lin_interp.h"
#include "movie/win/deal_opener.h"
#include "community/chat_services.h"
#include "community/plr_store_answers.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "settings/cfg_login.h"
#include "table/tbl_toolbar.h"

namespace {

enum FileKind { FILE_NONE = 0, FILE_DEMO = 1, FILE_CONSTRAINTS = 2, FILE_INTRO = 4 };
int s_file_kind = FILE_NONE;

void program_path(const char *name, char *out, size_t size)
{
    snprintf(out, size, "%s\\%s", g_app_folder, name);
}

// A new file replaces an open one only after that one is written out.
bool open_for_writing(const char *name)
{
    deal_close_file();
    char path[APP_FOLDER_SIZE + 40];
    program_path(name, path, sizeof path);
    g_deal_file = fopen(path, "wb");
    return g_deal_file != nullptr;
}

// The text after the stripped header, unchanged, up to its NUL.
void write_piece(SrvFrame &f)
{
    if (!g_deal_file)
        return;
    const size_t n = strnlen(f.text(), (size_t)f.length);
    if (n)
        fwrite(f.text(), 1, n, g_deal_file);
}

// The introduction text goes into the news text: a first digit means the
// text starts after the first '|'. The file is read back at once and
// deleted.
void take_intro()
{
    char path[APP_FOLDER_SIZE + 40];
    program_path("intro.txt", path, sizeof path);
    FILE *in = fopen(path, "rb");
    if (!in)
        return;
    int c = fgetc(in);
    if (c >= '0' && c <= '9') {
        while (c != EOF && c != '|')
            c = fgetc(in);
        if (c == '|')
            c = fgetc(in);
    }
    size_t n = 0;
    while (c != EOF && n < sizeof g_lobby_news_text - 1) {
        g_lobby_news_text[n++] = (char)c;
        c = fgetc(in);
    }
    g_lobby_news_text[n] = 0;
    fclose(in);
    DeleteFileA(path);
}

} // namespace

SrvStep srv_file_to_table(SrvFrame &f)
{
    switch (f.subject) {
    case 1:
        s_file_kind = open_for_writing("demo.lin") ? FILE_DEMO : FILE_NONE;
        break;
    case 2:
        s_file_kind = open_for_writing("constraints.txt") ? FILE_CONSTRAINTS : FILE_NONE;
        if (s_file_kind)
            g_srv_capture_flag2 = 1;
        break;
    case 4:
        s_file_kind = open_for_writing("intro.txt") ? FILE_INTRO : FILE_NONE;
        break;
    case 3:
        if (!g_deal_file)
            return SRV_NEXT;
        deal_close_file();
        if (s_file_kind == FILE_INTRO)
            take_intro();
        s_file_kind = FILE_NONE;
        return SRV_NEXT;
    default: break;
    }
    if (!g_deal_file)
        return SRV_NEXT; // a piece with no open file is dropped
    write_piece(f);
    g_srv_capture_on = 1;
    return SRV_NEXT;
}

SrvStep srv_lesson_deal(SrvFrame &f)
{
    const int sub = f.sub_code;
    if (sub == 11) {
        g_tbl_chapter = 0;
        return SRV_NEXT;
    }
    if (sub >= 12 && g_deal_file) {
        deal_close_file();
        s_file_kind = FILE_NONE;
        if (sub > 12) {
            program_path("care1.a1", g_tbl_current_file, sizeof g_tbl_current_file);
            movie_open_file_from(LIN_SOURCE_NETWORK);
            tbl_enable_viewer_buttons();
            g_tbl_chapter = sub - 12;
            g_lobby_problem_layout = 0;
            if (g_trainer_document_mode == 1) {
                g_tbl_view_mode = 0;
                lobby_update_caption();
            } else {
                g_tbl_view_mode = 2;
                g_lobby_view = 5;
            }
            tbl_update_card_style_button();
        }
        return SRV_NEXT;
    }
    if (sub > 5) {
        net_release_wait(14);
        open_for_writing("a1.lin");
    } else {
        open_for_writing("care1.a1");
    }
    s_file_kind = FILE_NONE;
    if (!g_deal_file)
        return SRV_NEXT;
    write_piece(f);
    g_srv_capture_on = 1;
    return SRV_NEXT;
}

SrvStep srv_user_lists(SrvFrame &f)
{
    const int sub = f.byte(2);
    char text[SRV_STORE_ANSWER_SIZE];
    int k = 0;
    for (; k < (int)sizeof text - 1 && 3 + k < f.length && f.byte(3 + k); k++)
        text[k] = (char)f.byte(3 + k);
    text[k] = 0;
    if (sub == 1 && strncmp(text, "12345", 5) == 0) {
        // The store was emptied: the local copies of the two lists go. The
        // name becomes part of a path only when it is a plain file name.
        if (!util_is_plain_file_name(g_cfg_login_name, SRV_NAME_SIZE))
            return SRV_NEXT;
        char path[APP_FOLDER_SIZE + 40];
        snprintf(path, sizeof path, "%s\\%s_friends.txt", g_app_folder, g_cfg_login_name);
        DeleteFileA(path);
        snprintf(path, sizeof path, "%s\\%s_enemies.txt", g_app_folder, g_cfg_login_name);
        DeleteFileA(path);
    } else if (sub == 2 && strncmp(text, "12346", 5) == 0) {
        if (g_plr_friend_count == 0 && g_plr_enemy_count == 0)
            plr_parse_friend_enemy_list(text + 5);
    } else if (sub == 2 && strncmp(text, "12347", 5) == 0) {
        plr_parse_player_notes(text + 5);
    }
    return SRV_NEXT;
}
