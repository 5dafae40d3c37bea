// What the options sheet's profile pages change in the subsystems above the
// settings: their hook table, filled in here.
#include "community/chat_services.h"
#include "community/plr_member_services.h"
#include "core/app_utils.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/records/plr_robot_names.h"
#include "paint/kit/paint_cards.h"
#include "settings/cfg_profile_pages_world.h"
#include "table/tbl_main.h"

namespace {

int user_not_seated()
{
    return plr_is_not_seated(0);
}

int login_invisible()
{
    return g_plr_login_invisible;
}

void keep_profile_entry(const MemberProfileEntry &entry)
{
    // Assigns the whole entry, so fields the page left alone are replaced along with the edited
    // ones.
    g_plr_profile_entry = entry;
}

void update_caption()
{
    lobby_update_caption();
}

int list_scrollbar_exists()
{
    return g_lobby_list_scrollbar != nullptr;
}

void destroy_list_scrollbar()
{
    // Also sets the global to null, so list_scrollbar_exists answers 0 straight afterwards.
    app_destroy_window(g_lobby_list_scrollbar);
}

} // namespace

// Filled by position: user_not_seated, login_invisible and list_scrollbar_exists share one
// signature, so a swap among them would go unnoticed by the compiler. The order must follow the
// struct's.
const CfgProfilePagesWorld g_cfg_profile_pages_world = {
    user_not_seated,
    login_invisible,
    plr_send_looking_for_game,
    plr_paint_country_flag,
    plr_country_flag_box,
    keep_profile_entry,
    tbl_language_changed_hook,
    paint_load_card_decks,
    update_caption,
    list_scrollbar_exists,
    destroy_list_scrollbar,
    lobby_update_scrollbars,
    lobby_layout_web_page,
};
