// What the friends, enemies and notes need of the program: the connection,
// the warning boxes, the lobby's lists and the hover name.
#include <windows.h>

#include "community/plr_relationship.h"
#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_table_predicates.h"
#include "table/tbl_profile_hover.h"

namespace {

void send_store(const char *message, int length)
{
    net_send(g_net_connection, message, length, 0);
}

void warn_box(const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    char caption[LANG_SCRATCH_SIZE] = "Message";
    lang_text(key, text, sizeof text);
    lang_text("AE000", caption, sizeof caption);
    app_message_box(g_tbl_main_window, text, caption, MB_OK | MB_ICONWARNING);
}

// After a user moved within the lobby's list: the shown lists recounted,
// their scroll bars laid out, the window repainted.
void refresh_lobby()
{
    if (g_lobby_view == -4)
        lobby_collect_kibitzers();
    lobby_count_shown_users();
    if (g_lobby_view == 1 || (g_lobby_view == -4 && g_lobby_table_tab == 2)) {
        lobby_count_shown_tables();
        lobby_update_scrollbars();
    } else {
        lobby_layout_user_scrollbar();
    }
    tbl_request_repaint(1);
}

const char *hover_name()
{
    return g_tbl_hover_name;
}

} // namespace

void app_wire_player_lists()
{
    g_plr_lists_hooks = PlrListsHooks{send_store, warn_box, refresh_lobby, hover_name};
}
