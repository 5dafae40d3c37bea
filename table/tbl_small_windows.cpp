// Procedures of the table's small child window classes that are registered
// but whose windows are not built: each passes every message to the default
// procedure. A class that gets its window moves to a file of its own.
#include "table/tbl_small_windows.h"

// CORVANE_LEAST_FORM: the web page host is not built; the browser control gets no keys
LRESULT CALLBACK tbl_sub_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the separate auction box is not built
LRESULT CALLBACK tbl_auct_dialog_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the badge window is not built; no book picture is shown
LRESULT CALLBACK tbl_badge_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the point-count pane is not built
LRESULT CALLBACK tbl_count_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the movie text pane is not built
LRESULT CALLBACK tbl_movi_name_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the annotation window is not built
LRESULT CALLBACK tbl_annotation_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the rate window is not built; nothing is painted
LRESULT CALLBACK tbl_rate_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the auction box's call cells are not built
LRESULT CALLBACK tbl_auct_call_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the question text pane is not built; its keys and commands are not handled
LRESULT CALLBACK tbl_quest_innr_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
