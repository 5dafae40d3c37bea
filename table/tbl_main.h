// The table window "New Deal Window": the program's live main window, its
// command dispatcher and timers, the pop-up and child window classes, and the
// table-view state that the core reads and writes.
#pragma once

#include <windows.h>

#include <cstdio>

// Window messages and commands the core relies on.
enum {
    TBL_MSG_RECEIVE = 1152,     // receive notification: run the receive step
    TBL_TIMER_CONNECTION = 36,  // 500 ms connection and deferral timer
    CMD_STARTUP = 1146,         // start-up command (also the back command)
    CMD_LEAVE_TABLE = 40122,
    CMD_WIDE_LAYOUT = 40153,
};

extern HWND g_tbl_main_window;   // "New Deal Window", null while none
extern HWND g_tbl_toolbar;       // its toolbar, null while none
extern int g_tbl_button_held;    // 1 while a mouse button pressed on the main window is held
extern int g_tbl_hand_end_state; // 99 during start-up, -1 suppressed
extern int g_tbl_show_on_choice; // initial 1
extern int g_tbl_deal_list_level;
extern int g_tbl_chapter;
extern int g_tbl_view_mode;
extern int g_tbl_session_log_state;
extern FILE *g_tbl_session_log_file;
extern char g_tbl_trainer_user_id[4];
extern int g_tbl_window_width, g_tbl_window_height, g_tbl_toolbar_height;
extern HFONT g_tbl_font_title, g_tbl_font_text, g_tbl_font_chat, g_tbl_font_call;
extern HWND g_tbl_popup_tooltip, g_tbl_popup_profile; // "VRXTooltip", "VRXProfile"

// Registers "VRXTooltip" and "VRXProfile"; 1 on success.
int tbl_register_popup_classes(HINSTANCE instance);
// Creates "New Deal Window" into g_tbl_main_window (not shown); 1 on success.
int tbl_create_main_window();
void tbl_create_view_fonts();
void tbl_delete_view_fonts();
void tbl_menu_state_no_deal();
void tbl_startup_hook();
void tbl_document_changed_hook();
void tbl_language_changed_hook();
void tbl_set_idle_marker();
void tbl_request_repaint(int update_now);
void tbl_step_forward();
void tbl_step_back();

// The main window's command dispatcher and timers.
void tbl_on_command(HWND window, int command, HWND control, int notify);
void tbl_on_timer(HWND window, UINT_PTR timer);
// The receive notification: runs the receive step, or defers it while held.
void tbl_on_receive(HWND window);
// The character handler: drops one character after an online accelerator.
void tbl_on_char(HWND window, WPARAM ch);

LRESULT CALLBACK tbl_main_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_sub_window_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_auct_dialog_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_badge_window_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_count_window_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_movi_name_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_annotation_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_rate_window_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_auct_call_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_quest_innr_wndproc(HWND, UINT, WPARAM, LPARAM);

// The "Annotation" window while it exists.
extern HWND g_tbl_annotation_window;
extern int g_tbl_replay_mode;     // 2 = fast replay without painting
extern int g_tbl_replaying;
extern int g_tbl_repaint_blocked;
extern int g_tbl_calls_done, g_tbl_calls_total;
