// The commands that act on offline documents and training material (the
// problem text, a team match's boards and rooms, printing, the movie
// window, pictures of cards, training chapters) and the operations named
// after the auction, count and annotation windows, which have no window of
// their own: the table painter draws what they would show.
#include "table/tbl_command_handlers.h"

#include <commctrl.h>

#include "bidding/robot_services.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_lobby_actions.h"
#include "movie/win/movie_window_win.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_marks.h"
#include "paint/kit/paint_suit_order.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_print.h"
#include "table/tbl_services.h"
#include "table/tbl_stepping.h"
#include "table/tbl_toolbar.h"
#include "table/tbl_view_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/res_panel_rules.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

// CORVANE_LEAST_FORM: the deal picture and the trainer's user id are not kept yet
void tbl_show_problem_text()
{
    if (!g_prob_has_text)
        return;
    if (g_app_bubble_prompt == 1) {
        // Shown already: the explanation starts again at its first page.
        lin_run_movie(-1, lin_loaded_source());
        tbl_update_contents_buttons();
        return;
    }
    g_app_bubble_prompt = 1;
    g_tbl_text_pane_on = 1;
    tbl_set_hand_visible(2, -1);
    tbl_set_hand_visible(4, -1);
    g_prob_current_player = 0;
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    tbl_enable_nav_button(0, 1);
    tbl_enable_nav_button(1, 0);
    tbl_enable_nav_button(3, 0);
    tbl_enable_nav_button(4, 0);
    g_trainer_document_mode = 2;
    tbl_update_claim_button();
    lin_run_movie(1, lin_loaded_source());
    tbl_update_bigdeal_button();
    tbl_update_contents_buttons();
}

void tbl_match_board_command(int command)
{
    // Read before the board or room moves: the remapped table shows the
    // board the command names from where the user was.
    const int room = g_tbl_closed_room, board = g_deal_board;
    if (g_deal_match_building[0] == 1 && (command != CMD_SWITCH_ROOM || g_deal_pairs_scoring != 1)) {
        paint_board_change_stub();
        if (command == CMD_NEXT_MATCH_BOARD)
            g_deal_board++;
        else if (command == CMD_PREVIOUS_MATCH_BOARD)
            g_deal_board--;
        else
            g_tbl_closed_room = g_tbl_closed_room ? 0 : 1;
        deal_load_match_board();
    }
    if (g_rules_board_remap_on == 1) {
        if (command == CMD_NEXT_MATCH_BOARD)
            match_select_room_board(room, board + 1);
        else if (command == CMD_PREVIOUS_MATCH_BOARD)
            match_select_room_board(room, board - 1);
        else
            match_select_room_board(room ? 0 : 1, board);
    }
}
// Offline with a team match's score sheet shown the user may export the
// match as text instead; otherwise the table window is printed.
void tbl_print_command(HWND window)
{
    if (g_match_score_sheet_shown == 1 && g_net_online != 1) {
        char text[LANG_SCRATCH_SIZE] = "";
        lang_text("AE015", text, sizeof text);
        if (app_message_box(window, text, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // The match as the sheet shows it, results edited there
            // included: the document is not read again.
            match_export_text();
            tbl_request_table_repaint(1);
            return;
        }
    }
    tbl_print_window(g_tbl_main_window);
}
namespace {

// The result row of a record the movie window shows: in a team match the
// row of the window's room, else the record's own row.
int movie_record_row(const BoardRecord *record)
{
    const bool team = g_srv_current_tourney && g_srv_current_tourney->kind == 2;
    return record ? (team ? g_movie_room : record->own_row) : -1;
}

// The four player names of a record's row go to the movie window's seats.
void movie_names_from_record(const BoardRecord *record, int row)
{
    if (!record || row < 0 || row >= RES_MAX_ROWS)
        return;
    for (int seat = 1; seat <= 4; seat++)
        if (record->rows[row].names[seat][0])
            util_copy_text(g_movie_seat_names[seat], RES_NAME_SIZE, record->rows[row].names[seat]);
}

} // namespace

// CORVANE_LEAST_FORM: the window's last list mode (3 with entries: the stage starts at -1) is kept nowhere yet; the stage starts at 0
void tbl_movie_window_command()
{
    if (g_movie_window) {
        ShowWindow(g_movie_window, SW_RESTORE);
        BringWindowToTop(g_movie_window);
        return;
    }
    g_movie_edit_stage = 0;
    g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
    if (g_lobby_view != -4)
        res_clear_board_records();
    movie_open_window();
    const bool team = g_srv_current_tourney && g_srv_current_tourney->kind == 2;
    const int room = g_movie_room == 1 ? 1 : 0;
    BoardRecord *first = g_res_board_records;
    if (trn_in_tourney_play() && !g_movie_selected_record && first && !(team && first->rows[room].strain < 0)) {
        // The window starts at the event's first board (in a team match the
        // last one in a row with a result for the window's room).
        BoardRecord *record = first;
        if (team)
            while (record->next && record->next->rows[room].strain >= 0)
                record = record->next;
        BoardRecord *top = record;
        for (int steps = 15; team && steps > 0 && top->previous; steps--)
            top = top->previous;
        g_movie_list_first_record = top;
        g_movie_selected_record = g_movie_shown_record = record;
        util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, record->deal_text);
        g_movie_board_index = movie_record_row(record);
        movie_parse_board_text(1);
        movie_names_from_record(record, g_movie_board_index);
        movie_request_repaint(1);
    } else if (trn_in_tourney_play() || (g_lobby_view == -4 && g_net_online && (g_net_table_kind == 7 || g_net_table_kind == 8))) {
        BoardRecord *current = g_res_current_board_record;
        util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, current ? current->deal_text : "");
        g_movie_board_index = movie_record_row(current);
        // A seated team player is not shown a board his own room has not finished.
        const bool unfinished = team && g_net_own_seat > 0 && (!current || current->rows[room].strain < 0);
        if (!unfinished)
            movie_parse_board_text(1);
        movie_names_from_record(current, g_movie_board_index);
        movie_request_repaint(1);
    }
    // The broadcast operator sees the board being played, or the one before
    // it when this one has no result yet.
    if (g_net_broadcast_operator == 1 && g_lin_movie_text[0]) {
        int index = g_deal_board - g_deal_first_board;
        index = index < 0 ? 0 : index > 63 ? 63 : index;
        const int shown_room = g_tbl_closed_room == 1 ? 1 : 0;
        for (int tries = 0; tries < 2 && index >= 0; tries++, index--) {
            const char *text = g_res_room_results[shown_room][index].movie_text;
            if (text && text[0]) {
                movie_build_board_text(shown_room, index);
                g_movie_operator_top = index - 14 > 0 ? index - 14 : 0;
                g_movie_board_index = index;
                break;
            }
        }
    }
    if (res_free_review_allowed() && !lobby_am_host_of_teaching_table() && !lobby_am_host_of_bidding_table()) {
        movie_board_vulnerability(1, &g_movie_vul_ns, &g_movie_vul_ew);
        g_movie_note_cell = 12;   // row 1, column 2: the board's first call
        movie_request_repaint(0);
    }
}

void tbl_card_pictures_command()
{
    // The painter lays the four hands out again.
    paint_reset_suit_orders();
    if (g_prob_dummy_seat > 0)
        g_paint_dummy_suit_count = tbl_dummy_suit_count(g_prob_card_owners, g_prob_dummy_seat);
    tbl_toggle_card_pictures();
    // A movie's forced card style, when it ends, gives back the latest choice.
    if (g_tbl_saved_pictures_of_cards != -99)
        g_tbl_saved_pictures_of_cards = g_cfg_pictures_of_cards;
}

// The list position of the training deals (and the open book's chapter).
int g_book_chapter_index;

static int build_training_list(int level, void *window)
{
    trainer_build_deal_list(level, (HWND)window);
    return g_lobby_deal_count;
}

void tbl_chapter_command(HWND window, int command)
{
    const bool next = command == CMD_NEXT_CHAPTER;
    auto grey_own_button = [&] {
        if (g_tbl_toolbar_window)
            SendMessageA(g_tbl_toolbar_window, TB_SETSTATE, (WPARAM)command, MAKELONG(0, 0));
    };
    auto end_pause = [] {
        g_tbl_stepping_back = 1;
        tbl_end_trick_pause();
        g_tbl_stepping_back = 0;
    };
    if (next) {
        grey_own_button();
        end_pause();
    } else {
        end_pause();
        grey_own_button();
    }
    const bool training_list = g_trainer_document_mode == 1 || g_prob_has_text;
    if (training_list && g_lobby_problem_active != 1) {
        TblTrainingPlace place = {g_tbl_chapter, g_book_chapter_index};
        place = tbl_training_move(place, g_lobby_deal_count, next, build_training_list, window);
        g_tbl_chapter = place.level;
        g_book_chapter_index = place.position;
        tbl_leave_training_deal(0);
        return;
    }
    if (next)
        book_next_chapter();
    else
        book_previous_chapter();
}

void tbl_open_score_sheet()
{
    paint_board_change_stub();
    paint_update_table_fonts();
    match_show_score_sheet();
    tbl_grey_match_buttons();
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
