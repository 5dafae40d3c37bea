// MSG_PERMISSION_ASKED (type 21). Sub-code 1 asks the user, who hosts the
// table, to let somebody in; 2 and 3 answer the user's own request (2 let
// in: take the seat asked for at the table, or join the host's table).
// Handled only for a host or while the user waits for such an answer.
#include "app/srv_permissions.h"

#include "community/plr_permissions.h"
#include "community/plr_permissions_win.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"

SrvStep srv_permission_message(SrvFrame &f)
{
    const int sub = f.byte(1);
    if (!(sub == 1 && lobby_is_table_host(0)) && g_net_wait_kind != 21)
        return SRV_TO_END;
    int player = -1, seat = -1;
    const bool read = plr_perm_read_asked(f.message.data(), f.length, &player, &seat);
    net_release_wait(21);
    g_net_permission_host = -1;
    if (!read && (sub == 1 || sub == 2))
        return SRV_TO_END;
    if (sub == 1) {
        plr_add_permission_request(player, seat, f.message.data(), f.length);
    } else if (sub == 2 && g_net_permission_seat > 0) {
        const char take[3] = {5, (char)g_net_permission_seat, 0};
        g_net_permission_seat = -1;
        net_send(g_net_connection, take, 3, 0);
        net_wait_for_reply(-5);
    } else if (sub == 2) {
        // The lobby list comes back where it was when the user leaves.
        g_tbl_saved_list_top = g_lobby_list_top_row;
        net_join_table(player, seat);
    } else {
        char text[SRV_BOX_TEXT_SIZE] = "";
        lang_text("AE126", text, sizeof text);
        srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
    }
    return SRV_TO_END;
}
