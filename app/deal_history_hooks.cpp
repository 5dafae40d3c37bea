// What the saved deal history asks of the folders above it: the parse of a
// saved page's messages and the showing of a finished page in the movie
// window. Its hook table, filled in here.
#include "movie/deal_history_store.h"
#include "movie/win/deal_history_parse.h"
#include "tourney/res_board_records.h"

extern const DealHistoryWorld g_deal_history_world = {
    deal_parse_history_deal,
    match_apply_table_result,
    deal_show_history_page,
};
