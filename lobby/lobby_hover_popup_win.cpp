// The lobby's hover pop-ups: the profile card or hint of the item the
// pointer rests on, shown when timer 77 runs out or at once on a press.
#include "lobby/lobby_hit.h"

#include "core/main_window.h"
#include "lobby/lobby_services.h"

int g_lobby_popup_group = -1, g_lobby_popup_item;

// CORVANE_LEAST_FORM: the hover pop-up painters are not built; the item is recorded and the lobby repainted
void lobby_show_hover_popup(int group, int item)
{
    g_lobby_popup_group = group;
    g_lobby_popup_item = item;
    tbl_request_repaint(1);
}

int g_lobby_seat_menu = -1;

// CORVANE_LEAST_FORM: the tournament details box is not built; nothing is drawn
void lobby_paint_tourney_details(HDC, int) {}

// The broadcast entry under the mouse in the table list beside the table;
// the list does not mark one yet, so it stays -1.
int g_lobby_hovered_broadcast = -1;

// CORVANE_LEAST_FORM: the broadcast entry's box is not built (nor is the hovered entry marked); nothing is drawn
void lobby_paint_broadcast_box(HDC, int) {}
