// A tournament's entry and progress events as the program shows them: the
// answer to an entry request (7 refused, 8 entered), the end of a board's
// play (120), the running values (121), the round results (125) and the
// end of the event (119). The records' part is in trn_entry_rules.cpp.
#include <windows.h>

#include <cstdio>

#include "bidding/robot_services.h"
#include "core/app_services.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "movie/deal_files.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_board_list.h"
#include "paint/kit/paint_link_table.h"
#include "tourney/trn_entry_rules.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/win/trn_messages_win.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "tourney/trn_world.h"

namespace {

// The reply kind an entry request waits for ('u').
enum { MAIN_WINDOW_TIMER = 2, CONVCARD_EVENT_CONTROL = 1190, ENTRY_WAIT_KIND = 117 };

// Both warnings of an entry answer go through here, so they share the title, the icon and the main
// window as owner.
void show_warning(const char *text)
{
    srv_defer_message_box(g_tbl_main_window, text, "Message", MB_ICONWARNING);
}

void show_unknown_tourney()
{
    // The buffer starts empty, so if lang_text writes nothing the box gets an empty string and not
    // whatever was on the stack.
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text("AE080", text, sizeof text);
    show_warning(text);
}

// 7: the server refused the entry.
void entry_refused(const char *message, int length)
{
    // An answer that does not belong to the request now pending is dropped here, before the wait
    // or the join stage is touched.
    if (!trn_entry_answer_pending(7, g_trn_pending_request))
        return;
    net_release_wait(ENTRY_WAIT_KIND);
    g_trn_pending_request = 0;
    // The server's own refusal text is built only when the id in the message names a tournament
    // the program holds. Otherwise the general text AE080 is shown.
    if (trn_find_tourney(trn_entry_message_id(message, length))) {
        char text[TRN_REFUSAL_TEXT_SIZE];
        trn_entry_refusal_text(message, length, text, sizeof text);
        show_warning(text);
    } else {
        show_unknown_tourney();
    }
    g_lobby_join_stage = 0;
}

// The convention card may be sent for a waiting pairs or team event in
// which the own user is registered.
bool convcard_event(const TourneyRecord *t)
{
    return t->run_state == 0 && (t->kind == 1 || t->kind == 2) && t->my_state == 2;
}

// 8: the user is on the event's page.
void entered(const char *message, int length)
{
    // The request number is copied first because both branches below clear g_trn_pending_request,
    // while the answer test and the comparison with 6 still need the old value.
    const int pending = g_trn_pending_request;
    if (!trn_entry_answer_pending(8, pending))
        return;
    TourneyRecord *t = trn_find_tourney(trn_entry_message_id(message, length));
    // Only request 6 has an ENTRY_WAIT_KIND wait to release and a list position to save, and only
    // it warns about an unknown tournament. For other requests an unknown id just resets the join
    // stage.
    if (pending == 6) {
        net_release_wait(ENTRY_WAIT_KIND);
        // The list position has to be saved here, because the page set-up below puts
        // g_lobby_list_top_row back to 0.
        g_tbl_saved_list_top = g_lobby_list_top_row;
        g_trn_pending_request = 0;
        if (!t) {
            show_unknown_tourney();
            g_lobby_join_stage = 0;
            return;
        }
    } else {
        g_trn_pending_request = 0;
        if (!t) {
            g_lobby_join_stage = 0;
            return;
        }
    }
    // From here on the tournament is known, so the lobby state can be switched. The returns above
    // leave the view and the current tournament as they were.
    g_lobby_view = LOBBY_VIEW_TOURNEY_PAGE;
    g_lobby_list_top_row = 0;
    // The free-seats order is switched off before lobby_sort_tables runs, so that the sort already
    // sees the flag cleared.
    if (g_lobby_sort_by_free_seats) {
        g_lobby_sort_by_free_seats = 0;
        lobby_sort_tables();
    }
    app_destroy_window(g_movie_window);
    g_lobby_marked_row = -1;
    res_clear_board_records();
    g_deal_first_board = 1;
    g_deal_table_board_loaded = 0;
    g_lobby_table_tab = LOBBY_TAB_CLOSED;
    g_trn_match_result_flag = 0;
    // Set before the toolbar, button, recipient list and caption updates further down, so that
    // they run with the new event as the current one.
    g_srv_current_tourney = t;
    for (auto &text : g_lobby_tourney_texts)
        text[0] = 0;
    g_lobby_tourney_list_mode =
        t->kind == 2 ? LOBBY_TOURNEY_LIST_TEAM_MATCHES : LOBBY_TOURNEY_LIST_TOURNEYS;
    g_lobby_current_room = LOBBY_ROOM_TOURNEY;
    match_create_board_records();
    // True for a flags text that is neither empty nor exactly "0". So "" and "0" skip the toolbar,
    // while "1" and also "00" rebuild it.
    if (t->flags[0] && !(t->flags[0] == '0' && t->flags[1] == 0)) {
        g_tbl_window_hooks.recreate_toolbar();
        g_tbl_window_hooks.update_card_style_button();
    }
    app_destroy_window(g_lobby_list_scrollbar);
    g_tbl_window_hooks.update_table_buttons();
    // The button is only ever enabled here. An event that does not qualify leaves it in the state
    // it had.
    if (g_conv_card_window && convcard_event(t)) {
        if (HWND control = GetDlgItem(g_conv_card_window, CONVCARD_EVENT_CONTROL))
            EnableWindow(control, TRUE);
    }
    g_trn_world.chat_fill_recipient_list();
    lobby_leave_page_on_join(-1);
    lobby_update_caption();
}

// 120: the board's play is over; the end-of-board wait ends here.
void play_done()
{
    // The mark is set even when no wait is running, so it does not depend on whether the user was
    // held at the end of the board.
    if (g_srv_current_tourney)
        g_srv_current_tourney->play_done = 1;
    // Only wait 1001 is ended here. During any other wait the focus and g_srv_wait_from_chat stay
    // untouched.
    if (g_net_wait_kind != 1001)
        return;
    net_release_wait(1001);
    // The focus goes back to the chat dialog's control if the wait began there, else to the movie
    // window unless it is minimised, else to the main window.
    if (g_srv_wait_from_chat == 1 && g_chat_dialog)
        SetFocus(GetDlgItem(g_chat_dialog, 1066));
    else if (g_movie_window && !IsIconic(g_movie_window))
        SetFocus(g_movie_window);
    else if (g_tbl_main_window)
        SetFocus(g_tbl_main_window);
    g_srv_wait_from_chat = 0;
}

// Player number 0 counts as no player. The range is tested before the array is read, so only 1 to
// SRV_PLAYER_COUNT - 1 are used as an index.
bool own_player_has_table()
{
    const int own = g_net_own_player;
    return own > 0 && own < SRV_PLAYER_COUNT && g_srv_player_table[own];
}

// 119: the event is over and the user goes back to the lobby.
void event_over()
{
    g_lobby_join_stage = 4;
    g_lobby_tourney_list_filter[0] = 0;
    g_lobby_tourney_list_title[0] = 0;
    app_cancel_main_mode();
    lobby_close_web_widgets();
    if (g_trn_btt_display_on)
        trn_btt_toggle_display();
    // SendMessageA returns only after the dialog has handled its cancel, so it has done so before
    // the state below is reset. IsWindow guards against a handle whose window is already gone.
    if (g_lobby_viewlist_dialog && IsWindow(g_lobby_viewlist_dialog))
        SendMessageA(g_lobby_viewlist_dialog, WM_COMMAND, IDCANCEL, 0);
    g_lobby_options_popup_open = 0;
    g_lobby_list_hover[0] = g_lobby_list_hover[1] = -1;
    g_srv_board_finished = 0;
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, MAIN_WINDOW_TIMER);
    if (g_plr_payment_dialog && IsWindow(g_plr_payment_dialog))
        SendMessageA(g_plr_payment_dialog, WM_COMMAND, IDCANCEL, 0);
    // At the home view the display flag is saved before it is overwritten with 1. The order
    // matters, since the old value would otherwise be lost.
    if (g_lobby_view == LOBBY_VIEW_HOME) {
        g_lin_display_flag_saved = g_lin_display_flag;
        g_lin_display_flag = 1;
        g_paint_link_count = -1;
    }
    if (g_lobby_view != LOBBY_VIEW_TABLE)
        g_lobby_list_top_row = 0;
    g_lobby_relayout = 1;
    lobby_close_page();
    // Each leave command moves the lobby one view back; a server that never
    // seats the user anywhere must not keep the program in this loop.
    int tries = 0;
    // The commands are sent synchronously, so the table and the view are read afresh after each
    // one. The loop ends when the own player has a table, the view is no longer negative, the main
    // window is gone or TRN_LEAVE_TRIES commands were sent. The last case is logged.
    while (!own_player_has_table() && g_lobby_view < 0 && g_tbl_main_window) {
        if (tries == TRN_LEAVE_TRIES) {
            char line[80];
            snprintf(line, sizeof line, "Tourney over: view %i after %i leave commands",
                     g_lobby_view, tries);
            net_log_line(line);
            break;
        }
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_LEAVE_TABLE, 0);
        tries++;
    }
    deal_free_picture_slot(0);
    g_net_pending_view = LOBBY_VIEW_TABLE;
    g_deal_match_building[0] = 0;
    g_rules_board_remap_on = 0;
    g_match_score_sheet_shown = 0;
    g_tbl_view_mode = 0;
    g_tbl_question_shown = 0;
    g_lobby_selected_entry = -1;
    // Read after the leave commands have run, so if one of them clears the current tournament the
    // other branch is taken, which makes all four hands visible.
    if (TourneyRecord *t = g_srv_current_tourney) {
        t->play_done = 0;
        g_lobby_tourney_list_mode =
            t->kind == 2 ? LOBBY_TOURNEY_LIST_TEAM_MATCHES : LOBBY_TOURNEY_LIST_TOURNEYS;
    } else {
        for (int seat = 1; seat <= 4; seat++)
            tbl_set_hand_visible(seat, 1);
        g_lin_state_flag = 0;
    }
    // The pending seat, like the pending view above, is set before the wait for the reply starts,
    // so both are in place when the answer arrives.
    g_net_pending_seat = 1;
    net_wait_for_reply(5);
}

} // namespace

// trn_install_record_effects hooks this in as the entry_event effect. A null message, one shorter
// than three bytes or an unlisted sub-code changes nothing.
void trn_handle_entry_event(int sub_code, const char *message, int length)
{
    if (!message || length < 3)
        return;
    switch (sub_code) {
    case 7:
        entry_refused(message, length);
        break;
    case 8:
        entered(message, length);
        break;
    case 120:
        play_done();
        break;
    // Sets the same mark as 120 but leaves the wait and the focus alone.
    case 123:
        if (g_srv_current_tourney)
            g_srv_current_tourney->play_done = 1;
        break;
    case 121:
        trn_apply_running_values(g_srv_current_tourney, message, length);
        break;
    case 125:
        trn_apply_round_results(g_srv_current_tourney, message, length);
        // The new results are applied before the repaint is asked for, so the movie window draws
        // them and not the old ones.
        if (g_movie_window)
            movie_request_repaint(1);
        break;
    case 119:
        event_over();
        break;
    }
}
