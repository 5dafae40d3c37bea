// The movie text pane: the current page of a problem file and the pane's
// position. The pane window itself is never made, so it has no lines; what
// remains is the choice of the page and what it shows on the table.
#include "table/tbl_services.h"

#include "table/tbl_main.h"
#include "table/tbl_state.h"
#include "table/tbl_stepping.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

int g_tbl_previous_page = -1;
int g_tbl_text_pane_top;

void tbl_text_pane_goto_line(int line)
{
    const int old = g_tbl_text_pane_line;
    int now = line > g_prob_last_text_step ? g_prob_last_text_step : line;
    if (now < -1)
        now = -1;
    g_tbl_text_pane_line = now;
    if (g_trainer_document_mode == 4) {
        lesson_highlight_hand_stub(old, 0);
        lesson_refresh_hand_stub(old);
    } else if (now != old && g_trainer_document_mode == 1) {
        tbl_apply_page_display();
        g_tbl_previous_page = old;
    }
    if (g_tbl_text_pane_on) {
        tbl_text_pane_keep_visible();
        tbl_request_table_repaint(1);
    }
    lesson_focus_answer_control();
}

int tbl_text_pane_keep_visible()
{
    g_tbl_text_pane_top = 0;
    g_tbl_previous_page = -1;
    tbl_update_text_nav_buttons();
    return 0;
}
