// Match defaults: the reset that every match importer, the new-match
// command and the reopening of the last match file run first.
#include "table/tbl_match_defaults.h"

#include "lobby/lobby_state.h"
#include "movie/lin_match.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_main.h"
#include "trainer/trainer_services.h"

void tbl_reset_match_defaults()
{
    if (g_lobby_problem_active == 1)
        book_close(0);
    lin_reset_match_defaults();
}

void tbl_show_match_sheet(int)
{
    tbl_open_score_sheet();
}
