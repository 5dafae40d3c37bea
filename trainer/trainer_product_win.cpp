// The training-product mode: levels of deals, the user's results on each.
#include "trainer/trainer_services.h"

#include "trainer/trainer_services_win.h"

#include <windows.h>

#include "core/lobby_state.h"
#include "core/tbl_state.h"

// CORVANE_LEAST_FORM: the training-product mode is not built; no deal file is chosen through it
int trainer_enter_kestrum_mode()
{
    return 0;
}

// CORVANE_LEAST_FORM: the trainer's user is not kept yet; no user is known
int trainer_user_id_set()
{
    return 0;
}

// CORVANE_LEAST_FORM: the training deal lists are not read; every level's list is empty
void trainer_build_deal_list(int level, HWND)
{
    g_tbl_chapter = level;
    g_lobby_deal_count = 0;
    g_trainer_list_last = 0;
}
