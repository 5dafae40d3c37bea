// Fuzz driver: arbitrary bytes as a movie, run through the scanner, the
// opener's deal check and the interpreter (start, a few continues, a step back), as local or network
// text, in the single- or double-byte interface language, at an online
// table or offline, chosen by the first byte.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "movie/deal_open.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_format.h"
#include "movie/lin_interp.h"
#include "movie/movie_board.h"
#include "movie/movie_board_set.h"
#include "settings/cfg_language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    uint8_t mode = data[0];
    const char *text = reinterpret_cast<const char *>(data + 1);
    size_t len = size - 1;

    // The scanner on its own, over the whole text.
    for (size_t pos = 0; pos < len;) {
        LinItem item = lin_scan_item(text, pos, len, mode & 1);
        if (item.kind != LIN_ITEM_TAG || item.next <= pos)
            break;
        pos = item.next;
    }

    // The opener's check of the deals before the movie runs, and its words.
    DealCheck check;
    deal_check_movie_deals(text, len, &check);
    char words[100];
    deal_describe_fault(check, words, sizeof words);

    g_cfg_ui_language = (mode & 1) ? 12 : 3;
    g_lobby_view = (mode & 2) ? -4 : 0;
    g_lin_recording = (mode & 4) ? 1 : 0;
    static const char set[] = "SAKQ,HAKQ,DAKQ,|C23,D23|";
    g_tbl_deal_set_text = set;
    g_tbl_deal_set_length = (int)sizeof set - 1;
    g_tbl_set_board_offsets[0][0] = 0;
    g_tbl_set_board_offsets[0][1] = 16;
    const int source = (mode & 8) ? LIN_SOURCE_NETWORK : LIN_SOURCE_LOCAL;
    lin_load_movie(text, len, source);
    lin_reset_movie();
    lin_run_movie(-1, source);
    for (int i = 0; i < 8 && g_lin_resume_pos > 0; i++)
        movie_continue();
    if (g_lin_step_count > 1) {
        g_lin_target_step = g_lin_step_count - 1;
        g_lin_step_count = 0;
        lin_run_movie(-g_lin_last_page, source);
    }
    g_lin_target_step = -1;
    g_lin_recording = 0;

    // The movie window's reader over the same bytes (cut to its board
    // text), and a replay of every card it recorded, forward and back.
    char board[MOVIE_BOARD_TEXT_SIZE];
    const size_t kept = len < sizeof board - 1 ? len : sizeof board - 1;
    memcpy(board, text, kept);
    board[kept] = 0;
    movie_read_board_text(board, (mode & 16) ? 7 : 0, 0, (mode & 32) ? 1 : 0);
    while (movie_play_recorded_card()) {
    }
    while (movie_take_back_card()) {
    }
    // The same bytes as a board-set file: every row, name and text bounded.
    MovieSetReadResult read;
    movie_read_set_text(text, len, &read);
    movie_clear_set(0, MOVIE_SET_BOARDS, 0);
    return 0;
}
