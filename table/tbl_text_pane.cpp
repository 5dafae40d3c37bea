// The movie text pane: the current page of a problem file and the pane's
// position. The pane window itself is never made, so it has no lines; what
// remains is the choice of the page and what it shows on the table.
#include "table/tbl_services.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "table/tbl_main.h"
#include "table/tbl_stepping.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_file.h"
#include "trainer/trainer_services.h"

int g_tbl_previous_page = -1;
int g_tbl_text_pane_top;

void tbl_text_pane_goto_line(int line)
{
    const int old = g_prob_current_text_step;
    int now = line > g_prob_last_text_step ? g_prob_last_text_step : line;
    if (now < -1)
        now = -1;
    const bool steps = tbl_text_steps_on() != 0;
    // Leaving the table of a played problem for its explanation: the table
    // is kept, to be put back when the problem is played again.
    if (steps && g_trainer_document_mode == 1 && old == 0 && now != 0)
        tbl_keep_play_display();
    g_prob_current_text_step = now;
    if (g_trainer_document_mode == 4) {
        lesson_highlight_hand_stub(old, 0);
        lesson_refresh_hand_stub(old);
    }
    if (now != old && (g_trainer_document_mode == 1 || steps)) {
        tbl_apply_page_display();
        g_tbl_previous_page = old;
    }
    if (steps && now >= 0)
        tbl_show_text_step();
    if (g_tbl_text_pane_on || steps) {
        tbl_text_pane_keep_visible();
        tbl_request_table_repaint(1);
    }
    // Reported once the step's repaint is asked for: a reader of the log
    // that then waits for the window to paint sees the step drawn.
    if (steps && now >= 0) {
        char shown[16], last[16];
        snprintf(shown, sizeof shown, "%d", now);
        snprintf(last, sizeof last, "%d", g_prob_last_text_step);
        DBG_WRITE(0, "PLAY", "Problem text step %s of %s", shown, last);
    }
    lesson_focus_answer_control();
}

void tbl_show_text_step()
{
    int new_from = 0;
    prob_step_display_text(g_prob_current_text_step, g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE, &new_from);
    g_lin_new_text_start = new_from;
    g_app_bubble_prompt = g_app_text_buffer_b[0] != 0;
}

int tbl_text_pane_keep_visible()
{
    g_tbl_text_pane_top = 0;
    g_tbl_previous_page = -1;
    tbl_update_text_nav_buttons();
    return 0;
}
