// What is left of the monthly bidding-problem contest and of the deal
// viewer's own main window: their dialogs are not among the program's
// resources, so of all this only the frame's caption changes. The contest's
// sets are never available; its window hooks act on contest windows, of
// which none is ever made.
#include "trainer/contest.h"

#include <windows.h>

#include "core/app_globals.h"

int g_trainer_contest_state = -1;

void trainer_contest_open()
{
    g_trainer_contest_state = -1;
    if (g_app_frame_window)
        SetWindowTextA(g_app_frame_window, "Movola");
}

int trainer_contest_available()
{
    return -1;
}

void trainer_contest_close() {}
void trainer_contest_set_fonts() {}
void trainer_contest_store_comment() {}
