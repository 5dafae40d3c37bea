// The small child window classes of the table, registered at start-up:
// "Sub Window" (the web page host), "Quest Innr" (the inner pane of the
// question and linear movie boxes) and the classes no window is made of.
#pragma once

#include <windows.h>

LRESULT CALLBACK tbl_sub_window_wndproc(HWND, UINT, WPARAM, LPARAM);   // "Sub Window"
LRESULT CALLBACK tbl_auct_dialog_wndproc(HWND, UINT, WPARAM, LPARAM);  // "Auct Dialog"
LRESULT CALLBACK tbl_badge_window_wndproc(HWND, UINT, WPARAM, LPARAM); // "ACBL Window"
LRESULT CALLBACK tbl_count_window_wndproc(HWND, UINT, WPARAM, LPARAM); // "Count Window"
LRESULT CALLBACK tbl_movi_name_wndproc(HWND, UINT, WPARAM, LPARAM);    // "Movi Name"
LRESULT CALLBACK tbl_annotation_wndproc(HWND, UINT, WPARAM, LPARAM);   // "Annotation"
LRESULT CALLBACK tbl_rate_window_wndproc(HWND, UINT, WPARAM, LPARAM);  // "Rate Window"
LRESULT CALLBACK tbl_auct_call_wndproc(HWND, UINT, WPARAM, LPARAM);    // "Auct Call"
LRESULT CALLBACK tbl_quest_innr_wndproc(HWND, UINT, WPARAM, LPARAM);   // "Quest Innr"
// The pane's commands: the question box to the top; 104 the card note,
// 100 and 101 the frame window, 1087 continues the movie; then the focus
// to the first enabled answer control.
void tbl_quest_innr_command(HWND pane, int id, HWND control, int code);
// The pane's background: nothing is erased (0).
int tbl_quest_innr_erase(HWND pane, HDC dc);
