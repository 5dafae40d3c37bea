// Stepping through a loaded deal and the navigation buttons that follow it.
#include "table/tbl_stepping.h"

#include "core/app_globals.h"
#include "core/app_services.h"
#include "movie/deal_files.h"
#include "movie/lin_host_win.h"
#include "movie/lin_interp.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"

int g_tbl_restart_whole_movie;

void tbl_step_forward()
{
    tbl_end_trick_pause();
    // A movie paused mid-page goes on to its next stop.
    if (g_lin_resume_pos > 0) {
        movie_continue_and_update();
        return;
    }
    // Nothing else is loaded to step through: a forward run ends here.
    g_lin_stop_request = 1;
}
// CORVANE_LEAST_FORM: stepping back through a deal or movie is not built
void tbl_step_back() {}
// CORVANE_LEAST_FORM: go to start is not built
void tbl_go_to_start() {}
// CORVANE_LEAST_FORM: go to end is not built
void tbl_go_to_end() {}
// CORVANE_LEAST_FORM: stopping an automatic run is not built
void tbl_stop_stepping() {}

// CORVANE_LEAST_FORM: book replay is not built; no step is taken
int tbl_replay_book_step(int)
{
    return 0;
}

// CORVANE_LEAST_FORM: the lesson question box is not closed before a step
void tbl_close_step_question() {}
// CORVANE_LEAST_FORM: Escape in problem play is not built
void tbl_problem_escape() {}
// CORVANE_LEAST_FORM: the navigation buttons are not set yet
void tbl_enable_nav_button(int, int) {}
// CORVANE_LEAST_FORM: the navigation buttons' state does not follow the deal yet
void tbl_update_nav_buttons() {}
// CORVANE_LEAST_FORM: the text pane's navigation buttons are not set yet
void tbl_update_text_nav_buttons() {}

void tbl_update_board_caption()
{
    tbl_create_main_window();
}
