// The step texts of a variation-list movie (tbl_step_texts.h).
#include "table/tbl_step_texts.h"

#include <cstring>

#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/tbl_state.h"
#include "movie/lin_interp.h"
#include "table/tbl_command_handlers.h"
#include "trainer/trainer_services.h"

int g_tbl_step_text_offsets[TBL_STEP_TEXTS];
int g_tbl_annotation_edited;

void tbl_clear_annotation_index()
{
    memset(g_tbl_step_text_offsets, 0, sizeof g_tbl_step_text_offsets);
    g_tbl_annotation_edited = 0;
}

void tbl_store_annotation_edit(int) {}

void tbl_show_step_annotation(int step)
{
    if (g_trainer_document_mode == 2) {
        const int value = app_variation_current_value();
        step = step < 0 ? -value : value;
    }
    if (g_app_variation_walking || g_srv_deal_state != 0)
        return;
    // Without a variation list there is no step text: a value of 0 would
    // restart the whole movie at every step.
    if (step == 0 && !g_app_variation_cursor)
        return;
    lin_run_movie(step, lin_loaded_source());
}

void tbl_open_annotation_window()
{
    if (g_srv_deal_state != 0 && g_tbl_followed_seat > 0)
        tbl_toggle_hand_view(g_tbl_followed_seat);
    tbl_show_step_annotation(-app_variation_current_value());
}
