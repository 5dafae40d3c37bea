// The command dispatcher: every WM_COMMAND of the main window (toolbar
// buttons, accelerator keys and the commands other code sends or posts),
// with the small commands carried out here: navigation, chat prompts, help
// pages, the session log and the display switches. The larger ones go to
// their handlers (tbl_command_handlers.h) and the other subsystems.
#include "table/tbl_main.h"

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_login.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "movie/win/deal_dialogs.h"
#include "settings/cfg_color_dialogs.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_startup.h"
#include "table/tbl_about.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_play.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"
#include "trainer/lesson_items_win.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

namespace {

// A command bound to a toolbar button runs only while the main toolbar
// reports that button as enabled and nothing else (so also from its key).
bool button_enabled(int command)
{
    return tbl_toolbar_button_enabled(command);
}

bool online()
{
    // Tests for exactly 1, so any other connection state counts as offline in this file.
    return g_net_online == 1;
}

// The own profile page follows the steps through the table query 20, sub.
void send_profile_step(int sub)
{
    // Does nothing unless the own profile page is showing, so the step functions can call it
    // unconditionally.
    if (!lobby_is_own_profile_shown())
        return;
    // The sub-command is 3 for a step forward and 4 for a step back. The length of 3 passed to
    // net_send includes the closing NUL.
    const char message[3] = {20, (char)sub, 0};
    net_send(g_net_connection, message, 3, 0);
}

void step_back()
{
    send_profile_step(4);
    // Replay mode is on just for the duration of the backward step. It is then set to 0, not to
    // the value it had before.
    g_tbl_replay_mode = 1;
    tbl_step_back();
    g_tbl_replay_mode = 0;
}

void step_forward()
{
    send_profile_step(3);
    // The forward step runs with replay mode off. The former mode is kept in its own global and is
    // not put back here.
    g_tbl_saved_replay_mode = g_tbl_replay_mode;
    g_tbl_replay_mode = 0;
    // Remembered so that the count can be compared after the step; an unchanged count means the
    // interpreter did not run.
    const int runs = g_lin_run_count;
    tbl_step_forward();
    // A step the movie interpreter did not make leaves nothing deferred.
    if (g_lin_run_count == runs)
        g_tbl_update_suppressed = 0;
}

void go_to_movie_start()
{
    // The flag makes the difference from the plain go-to-start command, which calls the same
    // function without it. It is cleared at once so that the next plain command is not affected.
    g_tbl_restart_whole_movie = 1;
    tbl_go_to_start();
    g_tbl_restart_whole_movie = 0;
}

// A catalogue text, cut to the prompt's label (at most 199 characters).
void set_prompt_label(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, text);
}

// The chat prompts 40112-40115, 40143-40145 and 1154.
void chat_prompt(HWND window, int command)
{
    if (!online())
        return;
    // Only one chat prompt exists at a time. While its window is open, another chat command just
    // brings it to the front and keeps its recipient and text.
    if (g_lobby_input_is_chat == 1 && g_chat_dialog) {
        BringWindowToTop(g_chat_dialog);
        return;
    }
    const char *title = "AD203";
    // A negative number names a group or direction by its command, for example -40112 for command
    // 40112, while a positive one is a player number. Only the reply case replaces it.
    int recipient = -command;
    switch (command) {
    case CMD_CHAT_OPPONENTS:
        // Needs a seat at a table of a kind below 98, since a user without a seat has no opponents
        // to write to.
        if (g_lobby_view != -4 || g_net_table_kind >= 98 || g_net_own_seat < 1)
            return;
        break;
    case CMD_CHAT_TABLE:
        // Refused only when all three tests agree: neither view -4 nor view 8 is showing and there
        // is no current room.
        if (g_lobby_view != -4 && g_lobby_view != 8 && g_lobby_current_room == -1)
            return;
        title = "AD235";
        break;
    case CMD_CHAT_REPLY: {
        // The player number may have passed to someone else since his line.
        const int sender = g_chat_last_private_player;
        if (sender <= 0 || strncmp(srv_player_name(sender), g_chat_last_private_name,
                                   sizeof g_chat_last_private_name) != 0)
            return;
        recipient = sender;
        // A null title selects the branch below that builds the label from the sender's name.
        title = nullptr;
        break;
    }
    case CMD_CHAT_KIBITZERS:
        if (g_lobby_view != -4 || g_lobby_kibitzer_count == 0)
            return;
        title = "AD206";
        break;
    case CMD_CHAT_TOURNEY:
        // Keeps the general title AD203, so this prompt differs from the plain one only by its
        // recipient.
        if (!g_srv_current_tourney)
            return;
        break;
    }
    // All refusals lie above this point, so a prompt that is turned down leaves the label,
    // recipient and input text unchanged.
    if (title) {
        set_prompt_label(title);
    } else {
        char format[1001] = "", text[1001] = "";
        lang_text("AE500", format, sizeof format);
        lang_format1(format, text, sizeof text, g_chat_last_private_name);
        util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, text);
    }
    // Set once the command has been accepted, together with the position and the empty text that
    // the prompt starts from.
    g_chat_recipient = recipient;
    RECT client = {};
    GetClientRect(window, &client);
    g_lobby_input_box_x = 140;
    // Measured upwards from the bottom edge: a client height of 700 and a toolbar of 60 put the
    // top at 545.
    g_match_prompt_top = client.bottom - g_tbl_toolbar_height - 95;
    // These three commands came through the switch with the general title, and their own labels
    // replace it here.
    if (command == CMD_CHAT_RHO)
        set_prompt_label("AD226");
    else if (command == CMD_CHAT_LHO)
        set_prompt_label("AD225");
    else if (command == CMD_CHAT_OPPONENTS)
        set_prompt_label("AD227");
    g_lobby_input_text[0] = 0;
    // This flag and the dialog handle together are what the test at the top of this function
    // reads, so it is set before the prompt opens.
    g_lobby_input_is_chat = 1;
    chat_prompt_text();
}

// The table page of the help site, with the anchor of what the table waits for.
const char *table_help_page()
{
    // The first match wins, so the order is a priority: with a claim and an undo pending together,
    // the claim's page is shown.
    if (g_setup_options_dialog)
        return "club.html#starttable";
    if (g_net_table_kind == 6 && g_deal_phase < 3)
        return "clubtable.html#mini";
    // Covers both sides of a claim: one waiting in the network state, and the user's own dialog
    // still open.
    if (g_net_claim_state == 1 || g_tbl_claim_dialog)
        return "clubtable.html#claiming";
    if (g_net_undo_state == 1)
        return "clubtable.html#undoing";
    if (g_net_redeal_state == 1)
        return "clubtable.html#redeal";
    if (g_conv_card_window)
        return "clubtable.html#convbut";
    if (g_tbl_bidbox_open)
        return "clubtable.html#bidding";
    // Without the test for a real seat, an own seat of 0 would match a seat on turn of 0, and a
    // user who is not playing would get the playing page.
    if (g_net_own_seat >= 1 && g_prob_seat_on_turn == g_net_own_seat)
        return "clubtable.html#playing";
    return "clubtable.html";
}

// The help site's page for the current view, first match wins; "" none.
const char *help_page_name()
{
    const int view = g_lobby_view, kind = g_net_table_kind;
    // These views decide the page alone, even when one of the dialogs tested further down is open.
    // Other views fall through to the ordered tests.
    switch (view) {
    case 12: return "tourneylist.html";
    case 14: return "play.html";
    case 15: return "explore.html";
    case 17: return "moneybridge.html";
    case 11: return "inatourney.html";
    case 13: return "onlinestore.html";
    case -11: return "vrxstandard.html";
    case -10: return "wendrick.html";
    }
    // Must come before the general test for view -2 further down, which would otherwise answer
    // with the article page for these entries too.
    if (view == -2 && g_lobby_selected_entry >= 1000)
        return "onlinestore.html";
    // The open dialogs are tested ahead of the lobby and club views, so help describes the dialog
    // in front and not the page behind it.
    if (g_lobby_club_dialog)
        return "club.html#startclub";
    if (g_plr_member_dialog)
        return g_plr_member_dialog_own ? "up.html" : "newmember.html";
    if (g_plr_login_dialog)
        return "login.html";
    if (view == 0)
        return "lobby.html";
    if (view == 1 || view == 10) {
        // Only view 1 can be a money room. View 10 shares the remaining club tests.
        if (view == 1 && lobby_is_money_room(g_lobby_current_room))
            return "moneybridgeroom.html";
        if (g_setup_options_dialog)
            return "clubstarttable.html";
        if (g_lobby_room_list_kind == 2)
            return "privateclub.html";
        if (g_lobby_room_list_kind == 3)
            return "publicclub.html";
        return "club.html";
    }
    // Kind 100 reaches the table pages only with the convention card open. Otherwise it goes on to
    // the two tests below, where an open options dialog is checked before the general partnership
    // page.
    if (view == -4 && (kind <= 8 || (kind == 100 && g_conv_card_window)))
        return table_help_page();
    if (view == 7 || (view == -4 && kind == 100 && g_setup_options_dialog))
        return "startpbtable.html";
    if (view == -4 && kind == 100)
        return "partnerbid.html";
    if (view == -5)
        return "kestrum.html";
    // The player number is checked against both ends of the array before it is used as an index.
    if (g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT &&
        g_srv_player_status_flag[g_net_own_player])
        return "lecturehall.html";
    if (view == 8 || view == 6)
        return g_setup_options_dialog ? "startchatroom.html"
                                      : view == 8 ? "inchatroom.html" : "chatrooms.html";
    if (view == 2 || view == -2)
        return view == -2 ? "readarticle.html" : "library.html";
    if (view == 3 || view == -3)
        return "vugraphtheatre.html";
    if (view == 9 || view == -9)
        return "dbldummy.html";
    if (view == 5)
        return "trainingrooms.html";
    // With an empty name the address built by help_page ends at the language folder.
    return "";
}

// The offline help file's context for what is shown, first match wins.
int help_context()
{
    // The order matters here as well: match building or board remapping hides the other states,
    // and 10 is the answer when nothing more specific applies.
    if (g_deal_match_building[0] == 1 || g_rules_board_remap_on == 1)
        return g_match_score_sheet_shown ? 8 : 9;
    if (g_tbl_view_mode > 0)
        return 4;
    if (g_trainer_document_mode == 1)
        return 6;
    if (g_tbl_question_shown > 0)
        return 5;
    if (g_lin_step_count == 1 && g_lin_board_count > 0)
        return 3;
    return 10;
}

// 1071: online, or while the LOGIN dialog is open, the help site's page in
// the browser; offline the help file.
void help_page(HWND window)
{
    // The open login dialog counts as online because its help page, login.html, is on the site and
    // the user has not connected yet.
    if (online() || g_plr_login_dialog) {
        // The extra 64 bytes take the fixed path, the language number and the page name behind the
        // site's base; url is larger still to leave room for the checked form.
        char address[CFG_HELP_SITE_SIZE + 64], url[CFG_HELP_SITE_SIZE + 80];
        snprintf(address, sizeof address, "%s/help/%d/%s", g_cfg_help_site, g_app_help_language,
                 help_page_name());
        // The site's base is a setting: it passes the link check first.
        if (util_check_url(address, url, sizeof url))
            app_shell_execute(window, "open", url, "", "", SW_SHOW);
        return;
    }
    app_win_help(window, g_app_help_file, HELP_CONTEXT, (ULONG_PTR)help_context());
}

// 40156: the session log "vrxlog.txt" in the program folder, on or off.
void session_log(HWND window)
{
    // States 1 and 2 both mean that logging is on, and the command stops it; any other state
    // starts it. Message boxes appear only when going from 0 to 1 and from 1 to 0, so a start from
    // another state or a stop from 2 is silent.
    const int state = g_tbl_session_log_state;
    if (state == 1 || state == 2) {
        if (g_tbl_session_log_file) {
            // Logged while the file is still open. The handle is cleared after fclose so that no
            // later call uses or closes it again.
            net_log_line("Logging stopped.");
            fclose(g_tbl_session_log_file);
            g_tbl_session_log_file = nullptr;
            if (state == 1)
                app_message_box(window, "Logging stopped. File name is vrxlog.txt.", "Message",
                                MB_OK);
        }
        g_tbl_session_log_state = 0;
        return;
    }
    char path[APP_FOLDER_SIZE + 16];
    // A path that would be cut off is not opened, and the logging state stays as it was.
    if (snprintf(path, sizeof path, "%s\\vrxlog.txt", g_app_folder) >= (int)sizeof path)
        return;
    // Append mode keeps the logs of earlier sessions, and binary mode writes line ends exactly as
    // given.
    FILE *file = fopen(path, "ab");
    if (!file)
        return;
    // A handle still held from an earlier state is closed before it is replaced. This happens
    // after the new file has opened, so a failed open keeps the old one.
    if (g_tbl_session_log_file)
        fclose(g_tbl_session_log_file);
    g_tbl_session_log_file = file;
    char text[64];
    snprintf(text, sizeof text, "Logging started (%i).", state);
    // The file and the state are both set before the first line is logged, so that line is written
    // with logging already on.
    g_tbl_session_log_state = 1;
    net_log_line(text);
    if (state == 0)
        app_message_box(window, "Logging started. File name is vrxlog.txt.", "Message", MB_OK);
    snprintf(text, sizeof text, "Number of countries: %i", g_cfg_country_count);
    net_log_line(text);
}

// 107: ends the practice quiz or a running deal's entry, or starts the quiz.
void practice()
{
    // While a problem is active the command only repaints. Otherwise a positive deal state means
    // an entry is under way and is ended; with no entry the quiz starts.
    if (!g_lobby_problem_active) {
        if (g_srv_deal_state > 0) {
            g_srv_deal_state = 0;
            prob_choose_entry_suit();
            g_tbl_auction_entry_on = 0;
        } else {
            lesson_start_practice_quiz();
        }
    }
    tbl_request_repaint(0);
}

// 1076: back to the training contents.
void contents()
{
    // The flag is up only while the trick pause is being ended, and it is down again before the
    // training deal is left.
    g_tbl_stepping_back = 1;
    tbl_end_trick_pause();
    g_tbl_stepping_back = 0;
    tbl_leave_training_deal(1);
    // Tested after leaving the deal, so the contents appear only if a problem is still active at
    // that point.
    if (g_lobby_problem_active)
        book_show_contents();
}

void toggle_annotate_cards()
{
    // The setting is kept as 1 or -1 and switched by its sign; 0 would stay 0.
    g_cfg_annotate_cards = -g_cfg_annotate_cards;
    tbl_request_repaint(1);
    // In document mode 4 only the setting and the picture change; the question window is neither
    // closed nor opened.
    if (g_trainer_document_mode == 4)
        return;
    if (g_cfg_annotate_cards == -1) {
        if (g_lesson_question_hwnd) {
            // The handle is cleared together with the window, so switching off again later does
            // not destroy a stale handle.
            DestroyWindow(g_lesson_question_hwnd);
            g_lesson_question_hwnd = nullptr;
        }
    } else if (g_cfg_annotate_cards == 1 &&
               (g_prob_trick_number > 1 || g_prob_trick_position == 5)) {
        lesson_annotate_card_stub();
    }
}

// F10: the own player's menu in the middle of the board.
void player_menu(HWND window)
{
    app_cancel_main_mode();
    RECT client = {};
    GetClientRect(window, &client);
    // Centred across the client area but placed at half the board height, not half the window.
    // Adding 1 rounds up: a height of 501 gives 251.
    plr_run_player_menu(g_net_own_player, client.right / 2, (tbl_board_height() + 1) / 2, -1);
}

void options(HWND window)
{
    if (online())
        cfg_show_options(0, 0);
    else
        app_dialog_box(g_app_instance, "OPTIONS", window, cfg_options_dlgproc, 0);
}

// 1048: outside a table online Ctrl+C switches the classic view.
void claim(HWND window)
{
    // Views -4 and -5 are the ones where the key means a claim; elsewhere online it is passed on
    // as the classic view command.
    if (online() && g_lobby_view != -4 && g_lobby_view != -5) {
        SendMessageA(window, WM_COMMAND, CMD_TOGGLE_CLASSIC_VIEW, 0);
        return;
    }
    // The button decides only online. Offline the claim goes ahead without asking the toolbar.
    if (online() && !button_enabled(CMD_CLAIM))
        return;
    // A pause at the end of a trick is finished first, so that the claim command starts from the
    // position after that trick.
    tbl_end_trick_pause();
    tbl_claim_command();
}

// 40128: a key or code in a tournament opens the tournament chat.
void tournament(HWND window, HWND control)
{
    // A press of the toolbar button brings its control handle and so skips this branch, reaching
    // the tournament command even inside a tournament.
    if (g_srv_current_tourney && !control) {
        SendMessageA(window, WM_COMMAND, CMD_CHAT_TOURNEY, 0);
        return;
    }
    if (button_enabled(CMD_TOURNAMENT))
        tbl_tournament_command();
}

} // namespace

// Each case ends in a return, so only numbers no case takes reach the diagram colour test at the
// end, and a command unknown there too is ignored. Several handlers send a further command to the
// window and so come back through here.
void tbl_on_command(HWND window, int command, HWND control, int)
{
    int finish = 0;
    // Folded into the ordinary robot command, with finish as the only difference, so that both
    // share one handler.
    if (command == CMD_ROBOT_FINISH) {
        command = CMD_ROBOT;
        finish = 1;
    }
    switch (command) {
    // Table play and robot.
    case CMD_REDEAL:
        if (button_enabled(CMD_REDEAL))
            tbl_redeal_command();
        return;
    case CMD_UNDO:
        if (button_enabled(CMD_UNDO))
            tbl_undo_command();
        return;
    case CMD_EXPLAIN_OWN_CALL: tbl_explain_own_call(); return;
    case CMD_CLAIM: claim(window); return;
    case CMD_ROBOT: tbl_robot_command(window, control, finish); return;
    case CMD_ROBOT_PLAY_CARD:
    case CMD_ROBOT_MAKE_BID:
    case CMD_ROBOT_MESSAGE:
    case CMD_ROBOT_DONE:
    case CMD_PLAY_FORCED_CARD:
    case CMD_ROBOT_CLAIM:
    case CMD_ROBOT_AGAIN:
    case CMD_ROBOT_ADVICE: tbl_robot_notification(window, command); return;
    case CMD_MONEY_BRIDGE_REQUEST: tbl_money_bridge_request(); return;
    case CMD_BACK:
    // Both commands go to the same handler, which receives the number to tell them apart.
    case CMD_LEAVE_TABLE: tbl_back_command(window, command); return;

    // Chat prompts.
    case CMD_CHAT_CHOOSE:
    case CMD_CHAT_RHO:
    case CMD_CHAT_LHO:
    case CMD_CHAT_OPPONENTS:
    case CMD_CHAT_REPLY:
    case CMD_CHAT_TABLE:
    case CMD_CHAT_KIBITZERS:
    case CMD_CHAT_TOURNEY: chat_prompt(window, command); return;

    // Lobby, people and layout.
    case CMD_TOGGLE_CLASSIC_VIEW: tbl_toggle_classic_view(); return;
    case CMD_WIDE_LAYOUT: tbl_wide_layout_command(); return;
    case CMD_TOGGLE_VIEW_FONT: tbl_toggle_view_font(); return;
    case CMD_TOGGLE_CHAT_FONT:
        // This setting switches between 0 and 1, unlike the sound and annotation settings, which
        // change sign between 1 and -1. The two forms cannot be exchanged.
        g_cfg_small_chat_font = 1 - g_cfg_small_chat_font;
        tbl_request_repaint(1);
        // The scrollbar is laid out again because the font setting for the chat text has just
        // changed.
        lobby_layout_text_scrollbar();
        return;
    case CMD_MORE_LOBBY_COLUMNS: tbl_change_lobby_columns(1); return;
    case CMD_FEWER_LOBBY_COLUMNS: tbl_change_lobby_columns(-1); return;
    case CMD_LOBBY_HOME:
        tbl_go_lobby_home();
        tbl_request_repaint(0);
        return;
    case CMD_MY_PROFILE: plr_edit_member_profile(1); return;
    case CMD_PLAYER_MENU: player_menu(window); return;
    case CMD_TOURNAMENT: tournament(window, control); return;
    case CMD_CONVENTION_CARD: conv_run_card_menu(); return;
    case CMD_OPTIONS: options(window); return;

    // Viewer, movie and team match.
    case CMD_GO_TO_START:
    // Both numbers do the same here. Restarting the whole movie is the separate command below,
    // which sets its flag first.
    case CMD_GO_TO_START_MOVIE: tbl_go_to_start(); return;
    case CMD_GO_TO_MOVIE_START: go_to_movie_start(); return;
    case CMD_STEP_BACK:
    case CMD_STEP_BACK_MOVIE:
    case CMD_STEP_BACK_KEY: step_back(); return;
    case CMD_STEP_FORWARD:
    case CMD_STEP_FORWARD_MOVIE:
    case CMD_STEP_FORWARD_KEY: step_forward(); return;
    case CMD_GO_TO_END:
    case CMD_GO_TO_END_MOVIE: tbl_go_to_end(); return;
    case CMD_STOP_REPLAY:
    case CMD_STOP_REPLAY_ALIAS: tbl_stop_stepping(); return;
    case CMD_SHOW_PROBLEM_TEXT: tbl_show_problem_text(); return;
    case CMD_PRACTICE: practice(); return;
    case CMD_SWITCH_ROOM:
    case CMD_NEXT_MATCH_BOARD:
    case CMD_PREVIOUS_MATCH_BOARD: tbl_match_board_command(command); return;
    case CMD_SCORE_SHEET:
    case CMD_SCORE_SHEET_ALIAS: tbl_open_score_sheet(); return;
    case CMD_PRINT: tbl_print_command(window); return;
    case CMD_MOVIE_WINDOW: tbl_movie_window_command(); return;
    case CMD_CARD_PICTURES: tbl_card_pictures_command(); return;
    case CMD_SHOW_PLAYED_CARDS: tbl_toggle_played_cards(); return;
    case CMD_CONTINUE_MOVIE: movie_continue_and_update(); return;
    case CMD_OPEN_LINKED_ITEM: lesson_open_queued_item(); return;
    case CMD_DOCK_AUCTION_WINDOW: tbl_dock_auction_window(); return;
    case CMD_OPEN_ANNOTATION: tbl_open_annotation_window(); return;
    case CMD_OPEN_COUNT_WINDOW: tbl_open_count_window(); return;

    // Training and books.
    case CMD_ABOUT: tbl_show_about_dialog(1); return;
    case CMD_CONTENTS: contents(); return;
    case CMD_PREVIOUS_CHAPTER:
    case CMD_NEXT_CHAPTER: tbl_chapter_command(window, command); return;

    // Display and settings.
    case CMD_TOGGLE_CONFIRM_TRICK_END: g_cfg_confirm_trick_end = -g_cfg_confirm_trick_end; return;
    case CMD_TOGGLE_ANNOTATE_CARDS: toggle_annotate_cards(); return;
    case CMD_TOGGLE_SOUND: g_cfg_sound = -g_cfg_sound; return;
    case CMD_TOGGLE_BIG_DEAL: tbl_toggle_big_deal(); return;
    case CMD_FONT_ARIAL:
    case CMD_FONT_TIMES:
    case CMD_FONT_VERDANA: tbl_set_font_face(command); return;
    case CMD_TOGGLE_DECK:
        // Any value other than 1 becomes 1, so an unexpected stored setting is brought back into
        // the pair 0 and 1 by the first switch.
        g_cfg_deck = g_cfg_deck == 1 ? 0 : 1;
        tbl_request_repaint(1);
        return;
    case CMD_RELOAD_COLORS:
        // The older colours are imported first, and the reset follows as the second step; the
        // order is part of the command.
        cfg_import_legacy_colors();
        cfg_reset_colors(0);
        return;

    // Help, logs and capture.
    case CMD_HELP: help_page(window); return;
    case CMD_SESSION_LOG: session_log(window); return;
    case CMD_SCREEN_CAPTURE: tbl_capture_screen(); return;

    // The file opener's commands.
    case DEAL_CMD_OPEN_MOVIE:
    case DEAL_CMD_OPEN_PROBLEM_RULES:
    case DEAL_CMD_KESTRUM:
        // The open book is closed (without its resume record) first.
        if (command != DEAL_CMD_OPEN_PROBLEM_RULES && g_lobby_problem_active == 1)
            book_close(0);
        // The command number is passed on unchanged, so the opener decides between the three kinds
        // itself.
        deal_open_command(command);
        return;
    }
    // The diagram colours of the "OPTIONS" dialog: 1051-1054 and 1056-1059.
    if (command >= CMD_DIAGRAM_COLOR_FIRST && command <= CMD_DIAGRAM_COLOR_LAST &&
        command != CMD_DIAGRAM_COLOR_FIRST + 4)
        cfg_choose_diagram_color(g_cfg_options_dialog, command);
}
