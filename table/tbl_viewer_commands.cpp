// The commands that act on offline documents and training material (the
// problem text, a team match's boards and rooms, printing, the movie
// window, pictures of cards, training chapters) and the operations named
// after the auction, count and annotation windows, which have no window of
// their own: the table painter draws what they would show.
#include "table/tbl_command_handlers.h"

#include "bidding/robot_services.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/rules_board.h"
#include "movie/deal_files.h"
#include "movie/deal_opener.h"
#include "paint/paint_cards.h"
#include "paint/paint_fonts.h"
#include "paint/paint_hands.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_print.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"

// CORVANE_LEAST_FORM: the problem's explanation movie is not built
void tbl_show_problem_text() {}
// CORVANE_LEAST_FORM: the team match's board and room switches are not built
void tbl_match_board_command(int) {}
// Offline with a team match's score sheet shown the user may export the
// match as text instead; otherwise the table window is printed.
void tbl_print_command(HWND window)
{
    if (g_match_score_sheet_shown == 1 && g_net_online != 1) {
        char text[LANG_SCRATCH_SIZE] = "";
        lang_text("AE015", text, sizeof text);
        if (app_message_box(window, text, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            movie_open_file();
            g_deal_match_building[0] = 1;
            g_rules_board_remap_on = 0;
            match_export_text();
            movie_open_file();
            return;
        }
    }
    tbl_print_window(g_tbl_main_window);
}
// CORVANE_LEAST_FORM: the "Bridge Movie" window is not built
void tbl_movie_window_command() {}

// CORVANE_LEAST_FORM: the dummy's suit count for the text layout is not kept yet
void tbl_card_pictures_command()
{
    // The painter lays the four hands out again.
    paint_reset_suit_orders();
    tbl_toggle_card_pictures();
    // A movie's forced card style, when it ends, gives back the latest choice.
    if (g_tbl_saved_pictures_of_cards != -99)
        g_tbl_saved_pictures_of_cards = g_cfg_pictures_of_cards;
}

// CORVANE_LEAST_FORM: training deal lists and book chapters are not built
void tbl_chapter_command(HWND, int) {}

void tbl_open_score_sheet()
{
    paint_board_change_stub();
    paint_update_table_fonts();
    match_show_score_sheet();
}

void tbl_toggle_card_pictures()
{
    g_cfg_pictures_of_cards = -g_cfg_pictures_of_cards;
    if (!g_tbl_main_window)
        return;
    tbl_display_mode_hook();
    tbl_hands_shown_hook(1);
    tbl_request_repaint(1);
}

// No count pane opens: the first constraint line of each seat goes back to
// its widest ranges.
void tbl_open_count_window()
{
    for (int seat = 1; seat <= 4; seat++)
        setup_reset_constraint_line(seat, 0);
}

// The auction box is drawn inside the table: there is no box to dock.
void tbl_dock_auction_window() {}

// CORVANE_LEAST_FORM: the step texts of a variation list are not built
void tbl_open_annotation_window() {}
