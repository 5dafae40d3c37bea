// A released press on a row of the lobby's list pane.
#include "lobby/lobby_click.h"
#include "lobby/lobby_records.h"

// CORVANE_LEAST_FORM: the list rows' actions are not built; the press is only cleared
void lobby_on_row_click(int, int)
{
    g_lobby_row_pressed = g_lobby_row_seat_pressed = -1;
}
