// The keys of the main window that no accelerator took: the end-of-trick
// pause, the chat pane, the team-tournament display's gate, lobby paging and
// scrolling, chat bubbles, the movie's and the problem's keys, and Escape.
// The steps run in a fixed order; some stop the key, others let it go on.
// Also the chat pane's clearing and the chat log's deletion.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bidding/conv_explain_box.h"
#include "community/chat_services.h"
#include "community/plr_lobby_actions.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_table_messages.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/win/deal_vugraph_win.h"
#include "movie/win/lin_host_win.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_cursor_keys.h"
#include "table/tbl_key_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_stepping.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"
#include "tourney/trn_btt_rules.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

namespace {

enum { VIEW_TABLE = -4, VIEW_HOME = 0, VIEW_BROADCASTS = 3, VIEW_ACCOUNT = 4 };

bool is_shift_down()
{
    return (GetKeyState(VK_LSHIFT) & 0x8000) != 0 || (GetKeyState(VK_RSHIFT) & 0x8000) != 0;
}

void send_command(int id)
{
    if (g_tbl_main_window)
        SendMessageA(g_tbl_main_window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// Left and Right page the lobby's user grid: on the classic home view, when
// the page layout has more users than the grid holds, or at a table with
// the people tab beside it (not in the big-deal layout of a window that is
// not maximised).
bool user_paging_applies()
{
    if (g_lobby_view == VIEW_HOME && g_cfg_classic_view)
        return true;
    if (lobby_page_layout_active() &&
        g_lobby_shown_user_count > (lobby_user_rows() - 1) * g_cfg_lobby_columns)
        return true;
    return g_lobby_view == VIEW_TABLE && g_lobby_table_tab == LOBBY_TAB_PEOPLE &&
           !(g_cfg_big_deal == 1 && g_tbl_maximized == 0);
}

// Escape online ends the first chat bubble with lines, unless a claim, undo
// or redeal request is being shown. True when a bubble was ended.
bool end_first_bubble()
{
    if (g_net_claim_seat != -1 || g_net_undo_seat != -1 || g_net_redeal_seat != -1)
        return false;
    for (int slot = 0; slot < 7; slot++) {
        if (chat_bubbles_slot_count(slot) > 0) {
            chat_play_sound(SOUND_KILLCHAT);
            chat_advance_bubble(slot);
            tbl_request_repaint(1);
            return true;
        }
    }
    return false;
}

// The lobby list's scroll bar (else the lower text pane's) follows the
// cursor keys online. True when the key was taken.
bool scroll_lobby(HWND window, int key)
{
    HWND bar = g_lobby_list_scrollbar ? g_lobby_list_scrollbar : g_lobby_text_scrollbar;
    if (g_net_online != 1 || !bar)
        return false;
    int low = 0, high = 0;
    switch (key) {
    case VK_UP: lobby_on_list_scroll(window, bar, SB_LINEUP, 0); return true;
    case VK_DOWN: lobby_on_list_scroll(window, bar, SB_LINEDOWN, 0); return true;
    case VK_PRIOR: lobby_on_list_scroll(window, bar, SB_PAGEUP, 0); return true;
    case VK_NEXT: lobby_on_list_scroll(window, bar, SB_PAGEDOWN, 0); return true;
    case VK_HOME:
    case VK_END:
        GetScrollRange(bar, SB_CTL, &low, &high);
        lobby_on_list_scroll(window, bar, SB_THUMBPOSITION, key == VK_HOME ? low : high);
        return true;
    default: return false;
    }
}

bool toolbar_button_enabled(int id)
{
    return g_tbl_toolbar_window &&
           SendMessageA(g_tbl_toolbar_window, TB_ISBUTTONENABLED, (WPARAM)id, 0) != 0;
}

// Right, Left, Home and End step a problem's explanation; Right, Left and
// Home step a problem whose text bubble waits for the user; otherwise a
// movie document (not at a table, no deal running) takes the key.
void movie_or_problem_key(int key)
{
    if (tbl_text_steps_on()) {
        // A problem's explanation: Right and Left as the toolbar's forward
        // and back, Home its first step, End its last.
        if (!g_tbl_main_window)
            return;
        if (key == VK_RIGHT && toolbar_button_enabled(CMD_STEP_FORWARD))
            PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_STEP_FORWARD, 0);
        else if (key == VK_LEFT && toolbar_button_enabled(CMD_STEP_BACK))
            PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_STEP_BACK, 0);
        else if (key == VK_HOME && g_prob_current_text_step > tbl_text_step_base())
            tbl_text_pane_goto_line(tbl_text_step_base());
        else if (key == VK_END && g_prob_current_text_step < g_prob_last_text_step)
            PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_GO_TO_END, 0);
        return;
    }
    if (g_prob_has_text && g_app_bubble_prompt) {
        if (!g_tbl_main_window)
            return;
        // The training set's own step buttons (the keyboard's ids).
        if (key == VK_RIGHT && toolbar_button_enabled(CMD_STEP_FORWARD_KEY))
            PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_STEP_FORWARD_KEY, 0);
        else if (key == VK_LEFT && toolbar_button_enabled(CMD_STEP_BACK_KEY))
            PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_STEP_BACK_KEY, 0);
        else if (key == VK_HOME && toolbar_button_enabled(CMD_STEP_BACK_KEY))
            PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_SHOW_PROBLEM_TEXT, 0);
        return;
    }
    if (g_trainer_document_mode == 2 && g_srv_deal_state == 0 && g_lobby_view != VIEW_TABLE)
        movie_handle_char(key);
}

// Escape offline goes back from the team-match score sheet, opens the score
// sheet while a match set is built or boards are renumbered, else goes back.
void offline_escape()
{
    if (g_match_score_sheet_shown == 1)
        send_command(CMD_BACK);
    else if (g_deal_match_building[0] == 1 || g_rules_board_remap_on == 1)
        send_command(CMD_SCORE_SHEET);
    else
        send_command(CMD_BACK);
}

// The operator's broadcast keys apply online when the user operates a
// broadcast and hosts the table.
bool operator_hosts()
{
    return g_net_online == 1 && g_net_broadcast_operator == 1 && lobby_is_table_host(0);
}

int ask(const char *text_key, const char *caption_key, UINT icon)
{
    char text[300] = "", caption[100] = "";
    lang_text(text_key, text, sizeof text);
    lang_text(caption_key, caption, sizeof caption);
    return app_message_box(g_tbl_main_window, text, caption, MB_YESNO | icon);
}

// The general input box with the given place, label, initial text and
// length; false when cancelled.
bool prompt(int x, int top, const char *label, const char *initial, int max)
{
    g_lobby_input_box_x = x;
    g_match_prompt_top = top;
    g_lobby_input_is_chat = 0;
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, label);
    util_copy_text(g_lobby_input_text, sizeof g_lobby_input_text, initial);
    g_deal_input_max = max;
    g_deal_input_text[0] = '\0';
    chat_prompt_text();
    return !g_match_prompt_cancelled;
}

// F4 with the big-team display on: a match number (up to 3 digits) pins the
// display to that match.
void ask_single_match()
{
    char label[101] = "";
    lang_text("AE502", label, sizeof label);
    if (!prompt(140, 445, label, "", 3) || g_deal_input_text[0] == '\0')
        return;
    char *end = nullptr;
    const long match = strtol(g_deal_input_text, &end, 10);
    if (end != g_deal_input_text && *end == '\0' && match >= 0 && match <= 999)
        trn_btt_show_single_match((int)match);
}

// F2 asks for the board files' folder first (Cancel ends the key); F11 sets
// up the match from the list without asking. False when cancelled.
bool operator_setup(int key)
{
    if (key == VK_F2) {
        if (!prompt(310, 400, "Path for Quennard files", g_vugraph_files_folder, 99))
            return false;
        if (g_deal_input_text[0])
            util_copy_text(g_vugraph_files_folder, sizeof g_vugraph_files_folder,
                           g_deal_input_text);
    } else {
        g_lobby_input_box_x = 310;
        g_match_prompt_top = 400;
    }
    deal_setup_vugraph_match(key == VK_F11 ? 1 : 0);
    return true;
}

// Sends "vugraph.lin" of the program folder as the broadcast movie: kind 18,
// 2, the file's text, NUL. A missing file is reported; so is a file that
// does not fit the message or holds a NUL byte, since the server would get
// only part of it.
void upload_broadcast_file()
{
    char path[MAX_PATH];
    FILE *file = nullptr;
    if (util_join_file_name(path, sizeof path, g_app_folder, "vugraph.lin"))
        file = fopen(path, "rb");
    if (!file) {
        char text[300] = "";
        lang_text("AE021", text, sizeof text);
        app_message_box(g_tbl_main_window, text, "Message", MB_OK | MB_ICONWARNING);
        return;
    }
    enum { FIRST = 2, LIMIT = 20000 };
    const size_t got = fread(g_tbl_send_buffer + FIRST, 1, LIMIT - FIRST, file);
    const bool more = fgetc(file) != EOF;
    fclose(file);
    if (more || memchr(g_tbl_send_buffer + FIRST, '\0', got) != nullptr) {
        g_tbl_send_buffer[0] = '\0';
        app_message_box(g_tbl_main_window,
                        "The broadcast file \"vugraph.lin\" is too large or not a text file; "
                        "nothing was sent.",
                        "Message", MB_OK | MB_ICONWARNING);
        return;
    }
    g_lin_segment_name[0] = '\0';
    g_tbl_send_buffer[0] = 18;
    g_tbl_send_buffer[1] = 2;
    g_tbl_send_buffer[FIRST + got] = '\0';
    net_send_movie_and_wait(1);
}

void speak_hand(const char *intro_key, int seat)
{
    char intro[120] = "";
    lang_text(intro_key, intro, sizeof intro);
    const std::string text = tbl_hand_speech(intro, g_prob_card_owners, seat, g_app_rank_letters);
    chat_speak_text(text.c_str(), 0);
}

} // namespace

void tbl_speak_own_hand()
{
    if (g_net_online == 1 && g_lobby_view == VIEW_TABLE && g_net_own_seat > 0 &&
        g_prob_trick_number < 13)
        speak_hand("AG115", g_net_own_seat);
}

void tbl_speak_dummy_hand()
{
    if (g_net_online == 1 && g_lobby_view == VIEW_TABLE && g_prob_dummy_seat > 0 &&
        g_prob_trick_number + g_prob_trick_position > 2 && g_prob_trick_number < 13)
        speak_hand("AD130", g_prob_dummy_seat);
}

void tbl_on_keydown(HWND window, int key, int, int, int)
{
    if (g_lobby_view == VIEW_ACCOUNT)
        return;
    if (key == VK_F7)
        tbl_speak_own_hand();
    if (key == VK_F8)
        tbl_speak_dummy_hand();
    if (key == VK_F6 && g_net_online == 1) {
        tbl_clear_chat_input();
        return;
    }
    if (key == VK_F3 && g_lobby_view == VIEW_BROADCASTS && trn_btt_display_permitted()) {
        trn_btt_toggle_display();
        return;
    }
    if (key == VK_F4 && g_lobby_view == VIEW_BROADCASTS && trn_btt_display_permitted() &&
        g_trn_btt_display_on) {
        ask_single_match();
        return;
    }
    if (g_trn_btt_display_on) {
        if (key == VK_RIGHT)
            trn_btt_next_page();
        else if (key == VK_LEFT)
            trn_btt_previous_page();
        else if (key == VK_HOME)
            trn_btt_restart_display();
        else if (key == VK_SPACE) {
            g_trn_btt_paused = -g_trn_btt_paused;
            tbl_request_repaint(0);
        }
        return;
    }
    if (tbl_operator_quick_play(key))
        return;
    bool skip_paging = false;
    if ((key == VK_LEFT || key == VK_RIGHT) && lobby_page_layout_active() && is_shift_down()) {
        send_command(key == VK_LEFT ? CMD_MORE_LOBBY_COLUMNS : CMD_FEWER_LOBBY_COLUMNS);
        skip_paging = true;
    }
    if (!skip_paging && (key == VK_LEFT || key == VK_RIGHT) && user_paging_applies()) {
        if (key == VK_LEFT)
            lobby_user_page_back();
        else
            lobby_user_page_forward();
        lobby_layout_user_scrollbar();
        tbl_request_repaint(1);
        return;
    }
    if (key == VK_F5 && operator_hosts() && ask("AE020", "AE156", MB_ICONQUESTION) != IDYES)
        return;
    if (key == VK_F9 && operator_hosts()) {
        if (ask("AE160", "AE156", MB_ICONQUESTION) == IDYES)
            deal_start_vugraph_match();
        return;
    }
    if ((key == VK_F2 || key == VK_F11) && g_net_online == 1 &&
        g_net_own_player >= 0 && g_net_own_player < SRV_PLAYER_COUNT &&
        g_srv_player_status[g_net_own_player] == 2 && lobby_is_special_account()) {
        if (!operator_setup(key))
            return;
        key = VK_F5; // the upload follows without the question
    }
    if (key == VK_F5 && operator_hosts())
        upload_broadcast_file();
    // A key online at a table takes the bidding editor's explanation of a
    // call away; Escape then leaves the chat bubbles alone.
    bool explanation_dismissed = false;
    if (g_net_online == 1 && g_lobby_view == VIEW_TABLE && g_conv_explanation_painted != 0 &&
        g_conv_current_explanation >= 0) {
        g_conv_current_explanation = -1;
        tbl_request_repaint(0);
        explanation_dismissed = true;
    }
    if (!explanation_dismissed && key == VK_ESCAPE && g_net_online == 1 && end_first_bubble())
        return;
    if (scroll_lobby(window, key))
        return;
    if (key == VK_RETURN && g_trainer_document_mode == 4 && g_prob_current_text_step >= 0)
        tbl_text_pane_goto_line(g_prob_current_text_step); // shows the current page again
    if (!tbl_cursor_keys(window, key))
        movie_or_problem_key(key);
    if (key == VK_ESCAPE && g_trainer_document_mode == 1 && g_tbl_main_window)
        tbl_problem_escape();
    if (key == VK_ESCAPE && g_net_online != 1)
        offline_escape();
}

void tbl_clear_chat_input()
{
    if (g_app_chat_text)
        g_app_chat_text[0] = '\0';
    g_lobby_text_top_line = 0;
    tbl_request_repaint(1);
    lobby_layout_text_scrollbar();
}

// The chat log "<name>_chat.txt" lies in the program folder. The user's name
// comes from the server, so it must be a plain file name: a name with a
// folder separator or ".." deletes nothing.
int tbl_chat_log_path(char *out, size_t out_size)
{
    const char *name = srv_player_name(g_net_own_player);
    char file[64];
    if (name[0] == '\0' || !util_is_plain_file_name(name) ||
        snprintf(file, sizeof file, "%s_chat.txt", name) >= (int)sizeof file)
        return 0;
    return util_join_file_name(out, out_size, g_app_folder, file) ? 1 : 0;
}

void tbl_delete_chat_log(HWND owner)
{
    char path[MAX_PATH];
    if (!tbl_chat_log_path(path, sizeof path))
        return;
    char text[300] = "";
    lang_text("AE161", text, sizeof text);
    if (app_message_box(owner, text, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES)
        DeleteFileA(path); // a log that does not exist fails quietly
}

