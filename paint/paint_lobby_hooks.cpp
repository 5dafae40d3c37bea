// The lobby's answers to the table painters (paint_lobby_hooks.h):
// the wording of an empty seat of the user's table and the information box
// of a player's table.
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_box.h"
#include "paint/paint_lobby_hooks.h"

namespace {

int table_box_shown(int player)
{
    const TableRecord *table =
        player > 0 && player < SRV_PLAYER_COUNT ? g_srv_player_table[player] : nullptr;
    return lobby_table_box_shown(table) ? 1 : 0;
}

} // namespace

void paint_install_lobby_hooks()
{
    g_paint_lobby_hooks.format_seat_name = lobby_format_seat_name;
    g_paint_lobby_hooks.table_box_shown = table_box_shown;
    g_paint_lobby_hooks.paint_table_box = lobby_paint_table_info_box;
}
