// The table's deal record as the server streams it: text appended to the
// record (999), a record replacing it (1000) or a long record completed
// from its pieces (1001), each run through the movie interpreter to bring
// the table up to date.
#include "core/app/srv_chain.h"

#include <cstring>

#include "core/app_state.h"
#include "core/srv_dispatch.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_state.h"
#include "tourney/res_state.h"
#include "trainer/prob_play.h"

// CORVANE_LEAST_FORM: only the record, its run, the bidding box and the deal start; the rest of the table's update is not built
SrvStep srv_deal_record(SrvFrame &f)
{
    if (g_srv_record_pieces != 0)
        return SRV_NEXT;
    const size_t size = LIN_MOVIE_TEXT_SIZE;
    const size_t incoming = strnlen(f.text(), (size_t)(f.length > 0 ? f.length : 0));
    if (f.kind == SRV_KIND_MOVIE_REPLACE)
        g_lin_movie_text[0] = 0;
    if (f.kind != SRV_KIND_MOVIE_RECORD) {
        // Bounded: what does not fit is dropped, the record stays a text.
        size_t have = strnlen(g_lin_movie_text, size - 1);
        size_t room = size - 1 - have;
        size_t n = incoming < room ? incoming : room;
        memcpy(g_lin_movie_text + have, f.text(), n);
        g_lin_movie_text[have + n] = 0;
    }
    g_app_text_length = (int)strnlen(g_lin_movie_text, size - 1);
    const int replay = g_tbl_replay_mode;
    g_tbl_replay_mode = 2;
    g_res_declarer = 0;
    g_deal_phase = 0;
    lin_run_movie(1);
    g_tbl_replay_mode = replay;
    if (g_srv_deal_state == 4333 && g_deal_phase < 3 && g_net_own_seat >= 1 &&
        g_prob_seat_on_turn == g_net_own_seat)
        tbl_open_bidding_box();
    srv_start_table_deal();
    tbl_request_repaint(0);
    return SRV_NEXT;
}
