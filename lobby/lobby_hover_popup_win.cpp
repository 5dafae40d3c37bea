// The lobby's hover pop-ups: the profile card or hint of the item the
// pointer rests on, shown when timer 77 runs out or at once on a press.
#include "lobby/lobby_hit.h"

#include "core/main_window.h"
#include "lobby/lobby_services.h"

int g_lobby_popup_group = -1, g_lobby_popup_item;

// The user grid's hover box is drawn by the grid painter once the delay is
// over: recording the entry and repainting the lobby shows it. The other
// groups' pop-ups are recorded the same way for their painters.
void lobby_show_hover_popup(int group, int item)
{
    g_lobby_popup_group = group;
    g_lobby_popup_item = item;
    tbl_request_repaint(1);
}

int g_lobby_seat_menu = -1;

// lobby_paint_tourney_details and lobby_paint_broadcast_box are in
// lobby_tourney_details_win.cpp.

// The broadcast entry under the mouse in the table list beside the table;
// the list does not mark one yet, so it stays -1.
int g_lobby_hovered_broadcast = -1;
