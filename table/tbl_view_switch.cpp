// The small operations the main window runs when it switches between lobby
// views, tables and training deals: the toolbar and the state reset around
// a restored lobby page, the way home to the lobby's start page, the room's
// name for the club message, and the way out of a training deal.
#include "table/tbl_command_handlers.h"

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_link_table.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

int g_tbl_leave_without_asking;

// Room numbers hold the list and the index together: 0 and up is the first list, 100 and up the
// second, so 103 is entry 3 of the second. A number outside both gives an empty name rather than
// reading past the table.
const char *tbl_room_name(int room)
{
    if (room >= 0 && room < SRV_CLUBS_PER_LIST)
        return g_srv_room_names[0][room];
    if (room >= 100 && room - 100 < SRV_CLUBS_PER_LIST)
        return g_srv_room_names[1][room - 100];
    return "";
}

void tbl_send_club_message(int room)
{
    // 24, 'C', the name (at most 10 characters of its 11-byte entry), NUL.
    char message[4 + SRV_CLUB_NAME_SIZE];
    // The precision stops the read after ten characters even if the entry has no terminator. The
    // result is at most 12 characters, which fits the buffer, and length + 1 sends the closing NUL
    // as well.
    const int length = snprintf(message, sizeof message, "%c%c%.*s", 24, 'C',
                                SRV_CLUB_NAME_SIZE - 1, tbl_room_name(room));
    net_send(g_net_connection, message, length + 1, 0);
}

void tbl_clear_seat_balloons()
{
    for (int slot = 3; slot <= 6; slot++)
        chat_empty_bubble_slot(slot);
}

void tbl_end_pause_leaving_view()
{
    if (g_app_pause_timer_on <= 0)
        return;
    // The suppression flag is put back to its earlier value, not cleared, so a caller that had
    // already suppressed updates keeps them suppressed. Both flags must be up before the pause is
    // ended, since they are meant to cover that call.
    const int suppressed = g_tbl_update_suppressed;
    g_tbl_leaving_view = 1;
    g_tbl_update_suppressed = 1;
    tbl_end_trick_pause();
    g_tbl_update_suppressed = suppressed;
    g_tbl_leaving_view = 0;
}

void tbl_clear_lobby_hover_state()
{
    g_tbl_question_shown = 0;
    g_paint_link_count = -1;
    // The call is a toggle, so it may run only while the display is on; otherwise it would switch
    // it on.
    if (trn_btt_display_is_on())
        trn_btt_toggle_display();
    res_close_result_popup();
    g_lobby_list_hover[0] = g_lobby_list_hover[1] = -1;
    g_lobby_hover_seat = -1;
}

void tbl_apply_money_room_settings()
{
    // This points at the saved options themselves, so the correction below stays in them for the
    // next use. Only the type and the invisible option are replaced; entries 1 to 4 are applied as
    // they were saved.
    int *saved = g_lobby_money_saved_options;
    // A type the server could not have given: the plain money table, seen.
    if (saved[0] < 1 || saved[0] > 97) {
        saved[0] = 8;
        saved[5] = 0;
    }
    g_setup_table_type = saved[0];
    g_net_table_kind = saved[0];
    g_lobby_saved_table_type = saved[0];
    g_setup_allow_kibitzers = saved[1];
    g_setup_kibitzer_chat = saved[2];
    g_setup_perm_players = saved[3];
    g_setup_perm_kibitzers = saved[4];
    g_tbl_opt_invisible = saved[5];
}

// Empties what a movie page leaves behind: the movie, its title and picture, the text buffer, the
// seats' balloons and the deal count. tbl_reset_room_state uses it for the double dummy, bidding
// table, beginner course and entry movie views.
void tbl_reset_movie_collection()
{
    lin_reset_movie();
    g_lobby_list_top_row = 0;
    g_tbl_view_mode = 0;
    g_trainer_document_mode = 2;
    if (g_app_text_buffer_c)
        g_app_text_buffer_c[0] = 0;
    g_tbl_full_repaint = 1;
    for (int seat = 1; seat <= 4; seat++)
        tbl_set_hand_visible(seat, -1);
    tbl_clear_seat_balloons();
    g_paint_link_count = -1;
    deal_free_picture_slot(0);
    g_lobby_problem_active = 0;
    g_lin_movie_title[0] = 0;
    // The handle is cleared along with the window, so a second reset does not destroy it again.
    if (g_movie_window) {
        DestroyWindow(g_movie_window);
        g_movie_window = nullptr;
    }
    g_lobby_deal_count = 0;
}

// Resets the training display but, unlike tbl_reset_movie_collection, leaves the loaded movie and
// its title alone. The bubble prompt it sets to 1 is also read by tbl_leave_training_deal, which
// then writes a play line only for a decided deal.
void tbl_reset_training_mode()
{
    g_tbl_full_repaint = 1;
    g_lobby_list_top_row = 0;
    g_tbl_view_mode = 0;
    g_tbl_chapter = 0;
    g_lobby_kestrum_mode = 0;
    g_tbl_auction_empty = 0;
    g_tbl_text_pane_on = 0;
    for (int seat = 1; seat <= 4; seat++)
        tbl_set_hand_visible(seat, -1);
    g_app_bubble_prompt = 1;
}

// The club list keeps the toolbar it has; the other views handled here get a new one. Viewer
// buttons are greyed after the new toolbar is made, so that the greying applies to the control now
// on screen.
void tbl_update_toolbar_for_room(int view)
{
    switch (view) {
    case LOBBY_VIEW_CLUB_LIST: tbl_update_table_buttons(); return;
    case LOBBY_VIEW_MONEY_ROOMS:
        tbl_update_table_buttons();
        tbl_recreate_toolbar();
        tbl_update_card_style_button();
        return;
    case LOBBY_VIEW_KESTRUM:
    case LOBBY_VIEW_DOUBLE_DUMMY:
    case LOBBY_VIEW_BIDDING_TABLES:
    case LOBBY_VIEW_BEGINNER_COURSE:
    case LOBBY_VIEW_ENTRY_MOVIE:
        tbl_recreate_toolbar();
        tbl_grey_viewer_buttons();
        tbl_update_card_style_button();
        return;
    }
    // Views not named above go on only when positive; zero and the remaining negative ones leave
    // the toolbar untouched.
    if (view <= 0)
        return;
    tbl_recreate_toolbar();
    tbl_grey_viewer_buttons();
    tbl_update_table_buttons();
    tbl_update_card_style_button();
}

// Hover state and a running trick pause are ended first, while the old view is still current. The
// view is then read once, because the room tables case may change g_lobby_view.
void tbl_reset_room_state()
{
    tbl_clear_lobby_hover_state();
    tbl_end_pause_leaving_view();
    const int view = g_lobby_view;
    switch (view) {
    case LOBBY_VIEW_CLUB_LIST:
    case LOBBY_VIEW_MONEY_ROOMS:
        g_lobby_list_top_row = 0;
        g_lobby_club_list_mode = 0;
        g_lobby_current_room = -1;
        g_tbl_lobby_page_title[0] = 0;
        if (view == LOBBY_VIEW_MONEY_ROOMS)
            tbl_apply_money_room_settings();
        return;
    case LOBBY_VIEW_KESTRUM: tbl_reset_training_mode(); return;
    case LOBBY_VIEW_DOUBLE_DUMMY:
    case LOBBY_VIEW_BIDDING_TABLES:
    case LOBBY_VIEW_BEGINNER_COURSE:
    case LOBBY_VIEW_ENTRY_MOVIE: tbl_reset_movie_collection(); return;
    case LOBBY_VIEW_TOURNEY_LIST:
        g_lobby_tourney_list_mode = LOBBY_TOURNEY_LIST_TOURNEYS;
        g_lobby_list_top_row = 0;
        return;
    case LOBBY_VIEW_ROOM_TABLES:
        g_lobby_saved_table_type = g_setup_table_type;
        // A room of a list: the server is told the user left it. The main
        // room: the "Play Bridge!" page with the user grid at its start.
        if (g_lobby_club_list_mode > 1) {
            // The message has to go out before g_lobby_current_room becomes -1 below, as the
            // room's name is looked up from that number.
            if (g_lobby_current_room >= 0)
                tbl_send_club_message(g_lobby_current_room);
        } else {
            g_lobby_view = LOBBY_VIEW_PLAY_HUB;
            g_tbl_lobby_scroll_row = 0;
            g_lobby_first_user_shown = g_net_own_player;
        }
        g_lobby_current_room = -1;
        g_lobby_list_top_row = 0;
        return;
    }
    if (view > 0)
        g_lobby_list_top_row = 0;
}

// Does nothing offline, in the classic view, in a negative view or when a root page is already
// current. Otherwise it leaves the present page, telling the server where needed, and clears the
// page state before the home page opens.
void tbl_go_lobby_home()
{
    if (g_net_online != 1 || g_cfg_classic_view != 0 || g_lobby_view < 0 ||
        lobby_is_root_page_current())
        return;
    if (g_lobby_web_page_window) {
        DestroyWindow(g_lobby_web_page_window);
        g_lobby_web_page_window = nullptr;
    }
    if (g_lobby_view == LOBBY_VIEW_LECTURE_HALL || g_lobby_view == LOBBY_VIEW_CHAT_ROOM) {
        // SendMessageA returns only after the window has handled the command, so the reopen flag
        // must be set before it to be seen during the leaving. The rest of the way home is skipped
        // here.
        g_lobby_home_reopen = 1;
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_LEAVE_TABLE, 0);
        return;
    }
    // Money rooms are left without a club message.
    if (g_lobby_view == LOBBY_VIEW_ROOM_TABLES && g_lobby_current_room >= 0 &&
        !lobby_is_money_room(g_lobby_current_room))
        tbl_send_club_message(g_lobby_current_room);
    if (g_lobby_view == LOBBY_VIEW_TOURNEY_PAGE) {
        g_tbl_followed_player = 0;
        g_lobby_current_room = -1;
        res_clear_board_records();
        // Sent while g_srv_current_tourney still points at the tournament; the pointer is cleared
        // only afterwards.
        trn_send_leave_tourney();
        g_srv_current_tourney = nullptr;
    }
    g_tbl_lobby_page_title[0] = 0;
    g_lobby_tourney_list_mode = LOBBY_TOURNEY_LIST_TOURNEYS;
    g_lobby_current_room = -1;
    lobby_open_home_root();
}

void tbl_leave_training_deal(int to_contents)
{
    // Either document mode 1 or a problem with text counts as a training list, but the deal list
    // level must also be above 0, or nothing happens.
    const int training_list = g_trainer_document_mode == 1 || g_prob_has_text;
    if (!training_list || g_tbl_deal_list_level <= 0)
        return;
    // A deal played to its verdict keeps its result although the verdict's
    // text still waits for a click.
    const int decided = g_prob_contract_made == 1 || g_prob_line_failed == 1;
    // The result is written before moving on, because tbl_select_trainer_deal may take a new user
    // id and clears the bubble prompt tested here. Without a user id nothing is written. With the
    // prompt still up, the line is written only when the contract was made or the line failed.
    if (trainer_user_id_set() && (g_app_bubble_prompt == 0 || decided))
        deal_write_play_line();
    // Only the value 1 leads to the contents; any other opens the deal at g_trainer_list_index.
    if (to_contents == 1)
        trainer_enter_kestrum_mode();
    else
        tbl_select_trainer_deal(g_trainer_list_index);
}
