// The lobby's answers to the table painters (paint/paint_lobby_hooks.h):
// the wording of an empty seat of the user's table.
#include "lobby/lobby_services.h"
#include "paint/paint_lobby_hooks.h"

void lobby_install_paint_hooks()
{
    g_paint_lobby_hooks.format_seat_name = lobby_format_seat_name;
}
