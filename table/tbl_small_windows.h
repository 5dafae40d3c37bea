// The small child window classes of the table that are registered at
// start-up but not built yet: the registration table names their
// procedures here, and each answers with the default procedure.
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
