// The back command (1146) and leave table (40122): one step back in the
// lobby's views, out of the session, or into the start step that shows the
// LOGIN dialog or the file dialog.
#include "table/tbl_command_handlers.h"

#include <cstring>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_login.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_blink.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "movie/win/deal_dialogs.h"
#include "paint/kit/paint_cards.h"
#include "settings/cfg_profile_io.h"
#include "settings/cfg_settings.h"
#include "table/tbl_key_entry_rules.h"
#include "table/tbl_lobby_news.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

namespace {

// Takes the user one step back from whatever g_lobby_view shows. tbl_back_command first runs
// common_steps, which can end the command through a refusal, a page that handled it or a No to a
// question. It then picks a helper by view: lobby pages set the new view themselves and refresh
// the caption, toolbar and list, while tables and chat rooms send a leave message and wait for the
// server. Only when no view claims the command does it reach log_off and start_step. The helpers
// share the lobby globals, so values that describe the old page are read before they are reset.
enum { CHOICE_LOG_IN = 'q', CHOICE_OFFLINE = 'k' };

bool online()
{
    return g_net_online == 1;
}

int ask(HWND owner, const char *key)
{
    char text[500] = "";
    lang_text(key, text, sizeof text);
    return app_message_box(owner, text, "Message", MB_YESNO | MB_ICONQUESTION);
}

// Taking the handle by reference lets the caller's global become null as well, so a second call
// finds nothing to destroy.
void destroy(HWND &window)
{
    if (window)
        DestroyWindow(window);
    window = nullptr;
}

void destroy_list_scrollbar()
{
    destroy(g_lobby_list_scrollbar);
}

// The leave message (9, 4); the view changes when the server's answer comes.
void send_leave_and_wait(int wait_kind)
{
    static const char message[3] = {9, 4, 0};
    // The length 3 counts the closing zero byte.
    net_send(g_net_connection, message, 3, 0);
    net_wait_for_reply(wait_kind);
}

// The common steps before the cases; false when the command ends here.
bool common_steps(HWND window, int command)
{
    g_tbl_card_pressed = 0;
    // A money table cannot be left while a deal runs.
    if (online() && g_net_own_seat > 0 && g_srv_deal_running &&
        lobby_is_money_room(g_lobby_current_room))
        return false;
    robot_reset_plugin_analysis(); // an absent plug-in stays absent
    if (g_deal_match_building[0] == 1)
        paint_board_change_stub();
    tbl_set_idle_marker();
    if (online())
        movie_destroy_continue_button();
    if (command == CMD_LEAVE_TABLE && g_lobby_view == LOBBY_VIEW_TOURNEY_LIST && online()) {
        g_lobby_tourney_list_filter[0] = 0;
        g_lobby_tourney_list_title[0] = 0;
    }
    // lobby_page_back is called only online and with a view open; a nonzero result ends the
    // command here.
    if (online() && g_lobby_view != LOBBY_VIEW_NONE && lobby_page_back() != 0)
        return false;
    // A player registered in the tournament stays at its table.
    if (trn_tourney_user_state(g_srv_current_tourney) == 2 && g_lobby_view == LOBBY_VIEW_TABLE &&
        g_net_own_seat > 0)
        return false;
    // A broadcast operator who hosts the table is kept out of the first question and gets the
    // second one, AE013, instead, so nobody is asked twice.
    const bool operator_host = g_net_broadcast_operator == 1 && lobby_is_table_host(0);
    // Only someone with a seat or the host is asked; a mere onlooker leaves at once, and
    // g_tbl_leave_without_asking skips this question for the others too.
    if (command == CMD_LEAVE_TABLE && g_lobby_view == LOBBY_VIEW_TABLE && online() &&
        !g_tbl_leave_without_asking && !operator_host &&
        (g_net_own_seat > 0 || lobby_is_table_host(0))) {
        if (ask(window, "AE012") != IDYES)
            return false;
        // Set only after a Yes, so a refused question leaves the robot running.
        g_app_robot_stop = 1;
    }
    if (command == CMD_LEAVE_TABLE && online() && operator_host && ask(window, "AE013") != IDYES)
        return false;
    if (command == CMD_LEAVE_TABLE) {
        tbl_clear_lobby_hover_state();
        app_empty_hook();
    }
    if (online())
        tbl_end_pause_leaving_view();
    return true;
}

// Back in view 4: the lecture hall's movie goes to the server, or only its
// end when no file was chosen.
void lecture_movie_upload()
{
    // A result of -1 means that the file dialog was cancelled; the four bytes written then form
    // the message that is sent in place of a movie.
    const int chosen = deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE);
    if (chosen == -1) {
        g_tbl_send_buffer[0] = 18;
        g_tbl_send_buffer[1] = 2;
        g_tbl_send_buffer[2] = ' ';
        g_tbl_send_buffer[3] = 0;
        // After a choice, a movie is sent only if the opened file left document mode 2; with
        // another mode nothing goes out.
        net_send_movie_and_wait(1);
    } else if (g_trainer_document_mode == 2) {
        net_send_movie_and_wait(1);
    }
}

void back_from_tourney_subpage()
{
    // The letters 'm' and 'd' lead back to the list, others to the tournament's page. The letter
    // is cleared below, so it has to be read first.
    g_lobby_view = (g_tbl_tourney_view_letter == 'm' || g_tbl_tourney_view_letter == 'd')
                       ? LOBBY_VIEW_TOURNEY_LIST
                       : LOBBY_VIEW_TOURNEY_PAGE;
    g_lobby_list_top_row = 0;
    g_tbl_tourney_view_letter = 0;
    g_tbl_full_repaint = 1;
    tbl_recreate_toolbar();
    tbl_request_repaint(1);
    lobby_update_caption();
    tbl_update_table_buttons();
    tbl_update_card_style_button();
    destroy(g_trn_tourneyman_hwnd);
    chat_fill_recipient_list();
}

void leave_my_tourney()
{
    // The global is set to null further down, so the record is kept in a local for the log and the
    // chat text.
    TourneyRecord *tourney = g_srv_current_tourney;
    const int registered = trn_tourney_user_state(tourney) == 2;
    // A log is written only for kind 2 in a run state above 0, under the playing setting for a
    // registered player and the kibitzing setting for others. It is done before the leave message
    // goes out.
    if (trn_tourney_kind(tourney) == 2 && trn_tourney_run_state(tourney) > 0 &&
        (registered ? g_cfg_log_playing : g_cfg_log_kibitzing))
        deal_write_tourney_log(tourney);
    trn_send_leave_tourney();
    destroy(g_trn_tourneyman_hwnd);
    const char *kibitz_chat = trn_tourney_kibitz_chat_text(tourney);
    // Worked out while the tournament is still at hand: an empty text, or one that starts with
    // '0', needs no new toolbar later.
    const bool rebuild = kibitz_chat[0] != 0 && kibitz_chat[0] != '0';
    g_srv_current_tourney = nullptr;
    if (g_conv_card_window)
        EnableWindow(GetDlgItem(g_conv_card_window, 1190), TRUE);
    g_tbl_followed_player = 0;
    g_lobby_current_room = -1;
    res_clear_board_records();
    destroy(g_movie_window);
    // A restored page replaces the return to the tournament list; the view, row and caption are
    // set here only when there is none.
    if (!lobby_restore_saved_page_quiet()) {
        destroy_list_scrollbar();
        g_lobby_view = LOBBY_VIEW_TOURNEY_LIST;
        g_lobby_list_top_row = g_tbl_saved_list_top;
        g_tbl_saved_list_top = 0;
        // Back at the remembered row, unless the list has become too short
        // to fill the pane from there.
        if (g_lobby_list_top_row < 0 ||
            g_lobby_list_top_row + lobby_list_visible_rows() > lobby_count_tourney_rows())
            g_lobby_list_top_row = 0;
        if (rebuild) {
            tbl_recreate_toolbar();
            tbl_update_card_style_button();
        }
        lobby_update_caption();
    }
    tbl_request_repaint(0);
    tbl_update_table_buttons();
    chat_fill_recipient_list();
}

void back_from_entry_of_list()
{
    // Entries from 1000 up belong to the shop and lower ones to the articles, so 1003 returns to
    // the shop. This must come before the selection is reset to -1.
    g_lobby_view = g_lobby_selected_entry >= 1000 ? LOBBY_VIEW_SHOP : LOBBY_VIEW_ARTICLES;
    tbl_clear_seat_balloons();
    g_lobby_selected_entry = -1;
    lobby_update_caption();
    tbl_request_repaint(1);
    g_tbl_question_shown = 0;
    lobby_update_scrollbars();
    tbl_grey_viewer_buttons();
}

void back_from_room_news()
{
    g_lobby_view = LOBBY_VIEW_ROOM_TABLES;
    lobby_count_shown_tables();
    g_lobby_list_top_row = 0;
    tbl_clear_seat_balloons();
    // tbl_back_command uses this flag to tell room news from other entries in the same view, so it
    // has to be cleared on the way out.
    g_lobby_club_news_open = 0;
    g_tbl_full_repaint = 1;
    tbl_request_repaint(1);
    lobby_update_caption();
    tbl_recreate_toolbar();
    tbl_update_table_buttons();
    tbl_update_card_style_button();
}

// Opens the lobby's start page where it is missing (never in the classic
// view); true when it opened one. Where none opens, the page reached is
// shown here: its caption, the list's bar made anew, a repaint.
bool open_start_page_or_show()
{
    if (!g_cfg_classic_view && lobby_open_start_page_if_missing())
        return true;
    lobby_update_caption();
    destroy_list_scrollbar();
    tbl_request_repaint(1);
    lobby_update_scrollbars();
    return false;
}

void back_from_room_list()
{
    // The old view is remembered because the toolbar and settings are renewed only when coming
    // from the money rooms.
    const int from = g_lobby_view;
    g_lobby_view = LOBBY_VIEW_PLAY_HUB;
    g_lobby_list_top_row = 0;
    g_lobby_club_list_mode = 0;
    g_lobby_current_room = -1;
    g_tbl_lobby_page_title[0] = 0;
    tbl_update_table_buttons();
    // The classic view never opens a start page, so the hub is refreshed directly.
    if (g_cfg_classic_view) {
        destroy_list_scrollbar();
        tbl_request_repaint(0);
        lobby_update_caption();
    }
    if (from == LOBBY_VIEW_MONEY_ROOMS) {
        tbl_recreate_toolbar();
        tbl_update_card_style_button();
        tbl_apply_money_room_settings();
    }
    open_start_page_or_show();
}

void back_from_archive_entry()
{
    g_lobby_view = LOBBY_VIEW_BROADCASTS;
    g_lobby_ticker_offset = 0;
    g_lobby_selected_entry = -1;
    // The match values go back to 0 with the view, so that they do not carry over into the next
    // entry. common_steps also tests g_deal_match_building[0].
    g_deal_match_building[0] = 0;
    g_rules_board_remap_on = 0;
    g_match_score_sheet_shown = 0;
    lobby_update_caption();
    tbl_request_repaint(1);
    tbl_grey_viewer_buttons();
    lobby_update_scrollbars();
}

void back_from_training_mode()
{
    g_tbl_full_repaint = 1;
    // Without a problem on screen the view itself changes to the hub; otherwise the view stays and
    // only its contents are loaded again.
    if (g_trainer_document_mode != 1 && !g_prob_has_text) {
        g_lobby_view = LOBBY_VIEW_EXPLORE_HUB;
        tbl_reset_training_mode();
        tbl_request_repaint(1);
        lobby_update_caption();
        tbl_recreate_toolbar();
        tbl_grey_viewer_buttons();
        tbl_update_card_style_button();
    } else {
        // A problem on screen: back to the training contents.
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, "demo.lin");
        g_deal_archive_member_pos = -1;
        g_tbl_view_mode = 2;
        lobby_update_caption();
        movie_open_file();
        // The archive position and the view mode are set before the file is opened and again after
        // it, so they hold whatever the opening does to them.
        g_deal_archive_member_pos = -1;
        g_app_bubble_prompt = 1;
        g_tbl_view_mode = 2;
        g_lobby_problem_layout = 1;
        g_prob_has_text = 0;
        tbl_update_card_style_button();
        g_tbl_full_repaint = 1;
        tbl_request_repaint(1);
    }
    open_start_page_or_show();
}

void back_from_movie_collection()
{
    tbl_reset_movie_collection();
    g_lobby_view = LOBBY_VIEW_EXPLORE_HUB;
    tbl_recreate_toolbar();
    tbl_grey_viewer_buttons();
    tbl_update_card_style_button();
    if (g_cfg_classic_view) {
        tbl_request_repaint(1);
        lobby_update_caption();
    }
    // The start page is tried only when no saved page could be restored.
    if (!lobby_restore_saved_page())
        open_start_page_or_show();
}

void back_from_tourney_list()
{
    g_lobby_view = LOBBY_VIEW_PLAY_HUB;
    g_lobby_list_top_row = 0;
    if (g_cfg_classic_view) {
        lobby_update_caption();
        tbl_request_repaint(1);
    }
    if (!lobby_restore_saved_page())
        open_start_page_or_show();
}

void scroll_user_grid_to_start()
{
    // The user grid starts again at scroll row 0 with the own player as the first one shown.
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
}

// Any other lobby list or page: one level up.
void back_from_lobby_page()
{
    if (g_lobby_view == LOBBY_VIEW_ROOM_TABLES) {
        g_lobby_saved_table_type = g_setup_table_type;
        // A room's table list has three ways up: a money room to the money rooms, a club room to
        // the club list or the hub, and any other room to the hub. The room number decides this,
        // so it is reset only inside the branches.
        if (lobby_is_money_room(g_lobby_current_room)) {
            g_lobby_view = LOBBY_VIEW_MONEY_ROOMS;
            g_lobby_list_top_row = 0;
            g_lobby_current_room = -1;
            g_tbl_lobby_page_title[0] = 0;
            lobby_update_scrollbars();
            g_lobby_money_current_room = nullptr;
            lobby_update_caption();
        } else if (g_lobby_club_list_mode > 1) {
            const int room = g_lobby_current_room;
            // Room numbers from 100 up carry a name index, so room 107 tests index 7. A match
            // returns to the hub and not to the club list.
            if (room >= 100 && tbl_is_robot_name(1, room - 100)) {
                g_lobby_view = LOBBY_VIEW_PLAY_HUB;
                scroll_user_grid_to_start();
                g_lobby_club_list_mode = 0;
            } else {
                g_lobby_view = LOBBY_VIEW_CLUB_LIST;
            }
            // The club message goes out for both targets, from the local copy of the room number.
            if (room >= 0)
                tbl_send_club_message(room);
            g_lobby_current_room = -1;
            g_tbl_lobby_page_title[0] = 0;
        } else {
            g_lobby_view = LOBBY_VIEW_PLAY_HUB;
            scroll_user_grid_to_start();
        }
    } else {
        const int view = g_lobby_view;
        if (view == LOBBY_VIEW_LECTURE_HALL)
            destroy(g_movie_window);
        // Broadcasts count as a page of the explore hub only while the lobby root has no vugraph
        // list of its own; otherwise they return to the home view.
        if (view == LOBBY_VIEW_CHAT_ROOMS || view == LOBBY_VIEW_ARTICLES ||
            view == LOBBY_VIEW_SHOP_LIST ||
            (view == LOBBY_VIEW_BROADCASTS && !lobby_root_has_vugraph_list())) {
            g_lobby_view = LOBBY_VIEW_EXPLORE_HUB;
        } else {
            g_lobby_view = LOBBY_VIEW_HOME;
            lobby_refresh_home_page();
        }
        scroll_user_grid_to_start();
    }
    g_lobby_list_top_row = 0;
    if (g_lobby_view == LOBBY_VIEW_HOME)
        cfg_show_lobby_news_text();
    tbl_recreate_toolbar();
    tbl_grey_viewer_buttons();
    tbl_update_table_buttons();
    tbl_update_card_style_button();
    // A newly opened start page skips the repaint in open_start_page_or_show, so it is asked for
    // here; in the other case that function has already done it.
    if (open_start_page_or_show())
        tbl_request_repaint(0);
}

// Log off: asked in the home view; the window keeps its place for the next
// session. False when the user said No.
bool log_off(HWND window)
{
    if (g_lobby_view == LOBBY_VIEW_HOME) {
        char question[500] = "", name[200] = "", text[700] = "";
        lang_text("AE014", question, sizeof question);
        lang_text("A0000", name, sizeof name);
        // The buffer of 700 bytes has room for a full question of 500 and a full name of 200
        // together.
        lang_format1(question, text, sizeof text, name);
        if (app_message_box(window, text, "Message", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    // The status is written while the session still stands, before net_end_session.
    deal_write_vugraph_status();
    net_end_session();
    HWND main = g_tbl_main_window;
    if (!main)
        return true;
    RECT r = {};
    // A minimized window reports a place off the screen, so the last stored position is kept for
    // it. Negative edges become 0: a left edge of -8 is saved as 0.
    if (!IsIconic(main) && GetWindowRect(main, &r)) {
        g_cfg_window_left = r.left < 0 ? 0 : r.left;
        g_cfg_window_top = r.top < 0 ? 0 : r.top;
    }
    ShowWindow(main, SW_HIDE);
    cfg_save_settings();
    // The window is hidden by now, so the move to the saved place is not seen. The height adds the
    // caption and the toolbar to the table's own height.
    MoveWindow(main, g_cfg_window_left, g_cfg_window_top, g_tbl_window_width,
               GetSystemMetrics(SM_CYCAPTION) + g_tbl_window_height + g_tbl_toolbar_height, FALSE);
    return true;
}

// The offline choice of the LOGIN dialog ("Open"): the open-file dialog;
// cancelled, the LOGIN dialog comes again.
void open_offline(HWND window)
{
    // Offline the window has no maximize box.
    const LONG_PTR visible = GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE;
    // The whole style is replaced, so the visible bit read above has to be put back or the window
    // would count as hidden.
    SetWindowLongPtrA(window, GWL_STYLE,
                      WS_POPUP | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | visible);
    // SWP_FRAMECHANGED makes the new frame style take effect; the other flags leave place, size
    // and stacking alone.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    const int chosen = deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE);
    // The choice goes back to logging in before anything else, so the next start step shows the
    // LOGIN dialog and not the file dialog again.
    g_tbl_start_choice = CHOICE_LOG_IN;
    if (chosen == -1) {
        // Posted and not sent, so this command finishes before the start step comes round again.
        PostMessageA(window, WM_COMMAND, CMD_STARTUP, 0);
        return;
    }
    g_tbl_deal_entry = 0;
    if (IsWindow(window))
        ShowWindow(window, SW_SHOW);   // a file that showed nothing leaves the table
}

// The start step: the LOGIN dialog, or with its "Open" the file dialog.
void start_step(HWND window)
{
    // Any choice but offline becomes a login. The main window is hidden for it only with a refusal
    // code of 0 or 5; with other codes it stays as it is.
    if (g_tbl_start_choice != CHOICE_OFFLINE) {
        if ((g_net_login_refusal == 0 || g_net_login_refusal == 5) && g_tbl_main_window)
            ShowWindow(g_tbl_main_window, SW_HIDE);
        g_tbl_start_choice = CHOICE_LOG_IN;
    }
    if (g_tbl_start_choice == CHOICE_OFFLINE) {
        open_offline(window);
        return;
    }
    // Cleared first, so that a 1 after net_connect_and_login can only come from this login.
    g_net_online = 0;
    net_connect_and_login();
    // An exit request goes through the main window's own closing when there is one, else straight
    // to app_shutdown.
    if (g_net_exit_requested == 1) {
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_CLOSE, 0, 0);
        else
            app_shutdown(nullptr);
    } else if (g_net_online != 1) {
        // Cancel or "Open": the dialog was left to work offline, from the
        // home view; "Open" then shows the open-file dialog.
        if (g_tbl_start_choice == CHOICE_OFFLINE)
            g_lobby_view = LOBBY_VIEW_HOME;
        PostMessageA(window, WM_COMMAND, CMD_STARTUP, 0);
    }
}

} // namespace

void tbl_back_command(HWND window, int command)
{
    if (!common_steps(window, command))
        return;
    const int view = g_lobby_view;
    if (command == CMD_BACK && view == LOBBY_VIEW_ENTRY && g_net_table_kind == 4) {
        // The teaching table's entry: back to the table and its movie.
        g_lobby_view = LOBBY_VIEW_TABLE;
        g_app_bubble_prompt = 0;
        tbl_recreate_toolbar();
        g_cfg_show_played_cards = -1;
        if (g_app_text_buffer_b)
            g_app_text_buffer_b[0] = 0;
        lin_run_movie(-1, lin_loaded_source());
        tbl_request_repaint(0);
        return;
    }
    // The back command does not leave these three views: in the lecture hall it offers a movie to
    // upload, in the other two it does nothing. Leaving needs the other command, which goes on to
    // the cases below.
    if (command == CMD_BACK && (view == LOBBY_VIEW_LECTURE_HALL || view == LOBBY_VIEW_TABLE ||
                                view == LOBBY_VIEW_BIDDING_TABLES)) {
        if (view == LOBBY_VIEW_LECTURE_HALL)
            lecture_movie_upload();
        return;
    }
    switch (view) {
    case LOBBY_VIEW_TOURNEY_SUBPAGE: back_from_tourney_subpage(); return;
    case LOBBY_VIEW_TOURNEY_PAGE: leave_my_tourney(); return;
    case LOBBY_VIEW_ENTRY:
        if (g_lobby_club_news_open == 1)
            back_from_room_news();
        else
            back_from_entry_of_list();
        return;
    case LOBBY_VIEW_CLUB_LIST:
    case LOBBY_VIEW_MONEY_ROOMS: back_from_room_list(); return;
    case LOBBY_VIEW_ARCHIVE_ENTRY: back_from_archive_entry(); return;
    case LOBBY_VIEW_DD_ENTRY:
        g_lobby_view = LOBBY_VIEW_DOUBLE_DUMMY;
        g_lobby_selected_entry = -1;
        lobby_update_caption();
        tbl_request_repaint(1);
        tbl_grey_viewer_buttons();
        return;
    case LOBBY_VIEW_CHAT_ROOM:
        // The wanted view is noted before the message goes out, so it is in place when the answer
        // comes; g_lobby_view itself is not changed here.
        g_net_pending_view = LOBBY_VIEW_CHAT_ROOMS;
        {
            static const char message[3] = {9, 4, 0};
            net_send(g_net_connection, message, 3, 0);
        }
        destroy(g_movie_window);
        net_wait_for_reply(9);
        return;
    }
    // The numeric order of the view constants matters here: each view numbered at or below
    // LOBBY_VIEW_BOARD_RESULT is left like a table, with timer 5 and its flag switched off first.
    if (view == LOBBY_VIEW_TABLE || view == LOBBY_VIEW_LECTURE_HALL ||
        view <= LOBBY_VIEW_BOARD_RESULT) {
        if (view <= LOBBY_VIEW_BOARD_RESULT && g_tbl_main_window) {
            KillTimer(g_tbl_main_window, 5);
            g_app_pause_timer_on = 0;
        }
        send_leave_and_wait(view == LOBBY_VIEW_LECTURE_HALL ? 20 : 9);
        return;
    }
    switch (view) {
    case LOBBY_VIEW_KESTRUM: back_from_training_mode(); return;
    case LOBBY_VIEW_DOUBLE_DUMMY:
    // The back command has already returned for the bidding tables, so only another command gets
    // here with that view.
    case LOBBY_VIEW_BIDDING_TABLES:
    case LOBBY_VIEW_BEGINNER_COURSE:
    case LOBBY_VIEW_ENTRY_MOVIE: back_from_movie_collection(); return;
    case LOBBY_VIEW_TOURNEY_LIST: back_from_tourney_list(); return;
    }
    // Any positive view not caught above is a plain list or page and goes one level up.
    if (view > 0) {
        back_from_lobby_page();
        return;
    }
    if (view != LOBBY_VIEW_HOME && view != LOBBY_VIEW_NONE && online()) {
        // No view of the lobby leads here while a session runs: going on
        // would log in again over the running session. The command is
        // ignored.
        return;
    }
    // A No in log_off keeps the session and the page; offline there is nothing to log off, and the
    // start step follows directly.
    if (online() && !log_off(window))
        return;
    start_step(window);
}
