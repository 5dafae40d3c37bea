// Small functions the table window uses: closing the bidding box, the hover
// marks of a deal back at its start and the end of the deal editor's card
// recording.
#include <windows.h>

#include "core/app_utils.h"
#include "core/main_window.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "table/rules/tbl_bidbox.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

void res_close_result_popup()
{
    g_tbl_bidbox_open = 0;
    if (g_tbl_bidbox_pressed > 0 || g_tbl_bidbox_hover > 0) {
        app_empty_hook();
        g_tbl_bidbox_pressed = 0;
        g_tbl_bidbox_hover = 0;
    }
    if (g_tbl_explanation_edit) {
        DestroyWindow(g_tbl_explanation_edit);
        g_tbl_explanation_edit = nullptr;
    }
}

void res_clear_hover_marks()
{
    g_tbl_auction_hover_cell = g_tbl_auction_click_cell = -1;
    g_lesson_hover_choice = -1;
}

void res_stop_play_recording()
{
    if (g_tbl_recording_play != 1)
        return;
    res_play_state_stub();
    g_tbl_recording_play = 0;
    lesson_save_seat_controls(1);
    lesson_close_question_box();
}
