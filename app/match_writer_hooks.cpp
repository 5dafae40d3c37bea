// What the match writer and the match commands ask of the table, the
// results and the lessons: their hook tables, filled in here.
#include "core/app_globals.h"
#include "movie/deal_files.h"
#include "movie/deal_match_open.h"
#include "movie/lin_match_writer.h"
#include "table/tbl_key_entry_rules.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_toolbar.h"
#include "trainer/lesson_state.h"
#include "tourney/res_field_rules.h"
#include "tourney/win/match_sheet_win.h"

extern const MatchWriterWorld g_match_writer_world = {
    deal_load_match_board,
    // The broadcast room's text of a board, kept with its result.
    [](int room, int board) -> const char * {
        if (room < 0 || room > 1 || board < 0 || board >= RES_ROOM_BOARDS)
            return "";
        const char *text = g_res_room_results[room][board].movie_text;
        return text ? text : "";
    },
    [] { return (const char *)g_app_folder; },
};

extern const MatchOpenWorld g_match_open_world = {
    tbl_open_score_sheet,
    [] { g_tbl_deal_entry = 0; },
    &g_lesson_answer_by_pointing[0],
    match_edit_board_range,
    match_edit_scoring,
    tbl_grey_match_buttons,
};
