// The trainer's contents page: entering it (the page's title, the greyed
// buttons, the settings saved under the user's id, the demonstration movie
// in the problem layout, the page listing the current deal) and choosing a
// deal on it (the user's id taken from its edit, the deal's file opened).
#include "table/tbl_contents_mouse.h"

#include <cstring>

#include <windows.h>
#include <commctrl.h>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_commands.h"
#include "core/tbl_contents.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/deal_hand_records.h"
#include "movie/win/deal_opener.h"
#include "paint/kit/paint_link_table.h"
#include "settings/cfg_profile_io.h"
#include "settings/cfg_settings.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "trainer/trainer_product.h"
#include "trainer/trainer_services.h"

char g_tbl_trainer_user_id_loaded[4];
int g_tbl_contents_mark_level, g_tbl_contents_mark_deal = -1, g_tbl_contents_played_level;

namespace {

void grey(int command)
{
    if (g_tbl_toolbar_window)
        SendMessageA(g_tbl_toolbar_window, TB_SETSTATE, (WPARAM)command, MAKELPARAM(0, 0));
}

} // namespace

const char *tbl_trainer_contents_title(int language)
{
    switch (language) {
    case 1: return "Kestrum 2000 - Indholdsfortegnelse";
    case 2: return "Kestrum 2000 - Inhoudsopgave";
    case 4: return "Kestrum 2000 - Table des mati\xe8res";
    case 5: return "Kestrum 2000 - Inhalt";
    case 6: return "Kestrum 2000 - Tavolo dei Contenuti";
    case 7: return "Kestrum 2000 - Men\xfa principal";
    case 8: return "Kestrum 2000 - Innhold";
    case 9: return "Kestrum 2000 - Inneh\xe5llsf\xf6rteckning";
    case 10: return "Kestrum 2000 - \xd0\xdf\xed\xe1\xea\xe1\xf2 \xd0\xe5\xf1\xe9\xe5\xf7\xef\xec\xdd\xed\xf9\xed";
    case 11: return "Kestrum 2000 - Cuprins";
    case 12: return "Kestrum 2000 - \x96\xda\x8e\x9f";
    case 13: return "Kestrum 2000 - \xc4\xbf\xc2\xbc";
    default: return "Kestrum 2000 - Table of Contents";
    }
}

// Takes the user's id from the page's edit (its first three characters of
// at most ten read, when they may be an id), destroys the edit and reloads the settings when the
// id is not the one they were loaded under.
void tbl_take_trainer_user_id()
{
    if (!g_tbl_user_id_edit)
        return;
    char id[11] = "";
    GetWindowTextA(g_tbl_user_id_edit, id, sizeof id);
    // The trainer keeps the id only when it may name the result files; a
    // refused one is told and the id stays as it was.
    trainer_take_user_id(id);
    DestroyWindow(g_tbl_user_id_edit);
    g_tbl_user_id_edit = nullptr;
    if (strcmp(g_tbl_trainer_user_id, g_tbl_trainer_user_id_loaded) != 0)
        cfg_reload_settings();
}

void tbl_show_trainer_contents()
{
    tbl_clear_hover_hint();
    g_paint_link_count = -1;
    tbl_force_pictures_of_cards(0);
    tbl_update_claim_button();
    HWND window = g_tbl_main_window;
    if (g_tbl_view_mode == 2) {
        if (window)
            SetWindowTextA(window, tbl_trainer_contents_title(g_cfg_ui_language));
        grey(1024);
        grey(1111);
        if (window) {
            RECT strip = {10, 314, 80, 347};
            InvalidateRect(window, &strip, FALSE);
        }
        util_copy_text(g_tbl_trainer_user_id_loaded, sizeof g_tbl_trainer_user_id_loaded, g_tbl_trainer_user_id);
        deal_save_settings_on_exit();
        g_app_bubble_prompt = 1;
        g_lobby_problem_layout = 1;
        if (g_app_text_buffer_b)
            g_app_text_buffer_b[0] = 0;
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, "demo.lin");
        g_deal_archive_member_pos = -1;
        movie_open_file();
        g_tbl_view_mode = 2;
        // The movie's opening named its file and board in the caption: the
        // page's title is the one the user sees while the page is shown.
        if (window)
            SetWindowTextA(window, tbl_trainer_contents_title(g_cfg_ui_language));
        if (window) {
            InvalidateRect(window, nullptr, FALSE);
            UpdateWindow(window);
        }
    }
    for (int c : {1143, 1076, 1081, 1077, 1078, 1032})
        grey(c);
    // The page that lists the current deal; the first when none does.
    g_tbl_contents_page = 0;
    const ContentsLayout &l = g_tbl_contents_layout;
    const int last = g_tbl_contents_last_page < TBL_CONTENTS_PAGES ? g_tbl_contents_last_page : TBL_CONTENTS_PAGES - 1;
    for (int p = 0; p <= last; p++)
        if (g_lobby_deal_index >= l.page_first_item[p] && g_lobby_deal_index <= l.page_last_item[p]) {
            g_tbl_contents_page = p;
            break;
        }
}

void tbl_select_trainer_deal(int index)
{
    tbl_take_trainer_user_id();
    g_lobby_deal_index = index;
    g_book_chapter_index = index;
    g_app_bubble_prompt = 0;
    g_prob_has_text = 0;
    g_tbl_view_mode = 0;
    g_tbl_contents_mark_level = g_tbl_chapter;
    g_tbl_contents_mark_deal = index;
    // A deal whose file is not found opens nothing (the finder beeps).
    if (!trainer_locate_deal_file(g_tbl_main_window))
        return;
    g_tbl_contents_played_level = g_tbl_chapter;
    movie_open_file();
    tbl_enable_viewer_buttons();
}
