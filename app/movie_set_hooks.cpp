// What clearing the movie window's board set asks of the lobby and of the
// window: its hook table, filled in here.
#include <windows.h>

#include <initializer_list>

#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_table_predicates.h"
#include "movie/deal_files.h"
#include "movie/movie_board_set.h"
#include "movie/movie_window_rules.h"

extern const MovieSetWorld g_movie_set_world = {
    // A teaching table's host (not operating a broadcast) and a
    // partnership-bidding table's host sitting at it keep their set.
    [] {
        return (lobby_am_host_of_teaching_table() && g_net_broadcast_operator != 1) ||
                       (lobby_am_host_of_bidding_table() && g_lobby_view == -4)
                   ? 1
                   : 0;
    },
    lobby_am_host_of_bidding_table,
    // The open window's notes, event and segment edits empty with the set.
    [] {
        if (!g_movie_window || !g_movie_annotating)
            return;
        for (int id : {MOVIE_ID_NOTES, MOVIE_ID_EVENT, MOVIE_ID_SEGMENT}) {
            SetDlgItemTextA(g_movie_window, id, "");
            if (HWND edit = GetDlgItem(g_movie_window, id))
                InvalidateRect(edit, nullptr, TRUE);
        }
    },
};
