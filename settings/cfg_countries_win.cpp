// Loading the country list and its flag pictures from the program folder,
// freeing the pictures at shutdown; showing the lobby news text; the
// settings hooks.
#include "settings/cfg_countries.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app_globals.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "movie/deal_pictures.h"
#include "movie/lin_interp.h"
#include "table/tbl_main.h"
#include "table/tbl_stepping.h"
#include "trainer/trainer_services.h"

namespace {

// More than 199 lines of 99 characters with room to spare; a longer file is
// read up to here.
const size_t kCountryFileMax = 1024 * 1024;

void load_flag(void *, int index, const char *flag_name)
{
    char folder[APP_FOLDER_SIZE + 8];
    snprintf(folder, sizeof folder, "%s\\flags", g_app_folder);
    if (!util_join_file_name(g_lesson_item_path, sizeof g_lesson_item_path, folder, flag_name))
        return;
    g_deal_picture_slot = DEAL_FLAG_SLOT_FIRST + index;
    deal_load_bitmap(g_tbl_main_window);
    g_deal_picture_slot = 0;
}

} // namespace

void cfg_load_countries()
{
    char path[APP_FOLDER_SIZE + 32];
    snprintf(path, sizeof path, "%s\\flags\\countries.txt", g_app_folder);
    std::vector<char> text;
    if (FILE *f = fopen(path, "rb")) {
        char chunk[8192];
        size_t n;
        while (text.size() < kCountryFileMax && (n = fread(chunk, 1, sizeof chunk, f)) > 0)
            text.insert(text.end(), chunk, chunk + n);
        fclose(f);
    }
    cfg_read_country_text(text.data(), text.size(), load_flag, nullptr);
}

void cfg_free_country_pictures()
{
    for (int n = 0; n < g_cfg_country_count; n++)
        deal_free_picture_slot(DEAL_FLAG_SLOT_FIRST + n);
}

void cfg_show_lobby_news_text()
{
    if (g_srv_news_url[0])
        return; // the news is a web page, shown elsewhere
    size_t length = strnlen(g_lobby_news_text, sizeof g_lobby_news_text - 1);
    // Server text: it may set the deal shown, never act outside it.
    lin_load_movie(g_lobby_news_text, length, LIN_SOURCE_NETWORK);
    util_copy_text(g_cfg_lobby_news, sizeof g_cfg_lobby_news, g_lobby_news_text);
    lin_run_movie(-1, LIN_SOURCE_NETWORK);
    // Back to the page the lobby was on when it left its home view; a step
    // that no longer moves ends the walk.
    if (g_lin_step_count == 0)
        g_lin_step_count = 1;
    if (g_lobby_saved_page == 0)
        g_lobby_saved_page = 1;
    while (g_lin_step_count != g_lobby_saved_page) {
        int before = g_lin_step_count;
        tbl_step_forward();
        if (g_lin_step_count == before)
            break;
    }
}

void cfg_user_folders_hook_stub() {}
void cfg_user_folders_hook2_stub() {}
void cfg_disconnect_hook_stub() {}
void cfg_lobby_return_hook_stub() {}
void cfg_load_voice_effects_stub() {}
