// What the match writer asks of the table and of the results: its hook
// table, filled in here.
#include "core/app_globals.h"
#include "movie/deal_files.h"
#include "movie/lin_match_writer.h"
#include "tourney/res_field_rules.h"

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
