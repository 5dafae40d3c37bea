// Loading the country list and its flag pictures from the program folder,
// and freeing the pictures at shutdown.
#include "settings/cfg_countries.h"

#include <cstdio>
#include <vector>

#include "core/app_globals.h"
#include "core/util_safety.h"
#include "movie/deal_pictures.h"
#include "table/tbl_main.h"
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
