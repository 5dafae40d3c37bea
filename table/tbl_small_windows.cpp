// Procedures of the table's small child window classes. "Sub Window" hosts
// an embedded web page and hands it the keys; "Quest Innr" is the inner pane
// of the lesson question box and of the linear movie text box and passes
// the user's keys, clicks and commands on. The other classes are registered
// but no window of them is made: their procedures answer with the default
// procedure ("Annotation" refuses its creation).
#include "table/tbl_small_windows.h"

#include "core/app_globals.h"
#include "lobby/lobby_services.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "table/tbl_main.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

LRESULT CALLBACK tbl_sub_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    // Keys go to the browser control first; what it does not take is
    // swallowed here, never passed to default processing.
    if (m >= WM_KEYDOWN && m <= WM_KEYDOWN + 8) { // 256-264
        MSG message = {};
        message.hwnd = w;
        message.message = m;
        message.wParam = wp;
        message.lParam = lp;
        return lobby_browser_translate_accelerator(w, &message) ? 1 : 0;
    }
    return DefWindowProcA(w, m, wp, lp);
}

void tbl_quest_innr_command(HWND, int id, HWND, int)
{
    if (g_lesson_question_hwnd)
        SetWindowPos(g_lesson_question_hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    switch (id) {
    case 104: lesson_annotate_card_stub(); break;
    case 100:
    case 101:
        // The frame window: null here, so the focus moves on below.
        if (g_app_frame_window)
            SetFocus(g_app_frame_window);
        break;
    case CMD_CONTINUE_MOVIE: movie_continue(); break;
    }
    lesson_focus_answer_control();
}

int tbl_quest_innr_erase(HWND, HDC)
{
    return 0;
}

LRESULT CALLBACK tbl_quest_innr_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    switch (m) {
    case WM_SETFOCUS:
        lesson_focus_answer_control();
        return 1;
    case WM_PAINT:
        ValidateRect(w, nullptr);
        return 0;
    case WM_ERASEBKGND:
        return tbl_quest_innr_erase(w, (HDC)wp);
    case WM_COMMAND:
        tbl_quest_innr_command(w, LOWORD(wp), (HWND)lp, HIWORD(wp));
        return 0;
    case WM_KEYDOWN:
        tbl_on_keydown(w, (int)wp, 1, LOWORD(lp), HIWORD(lp));
        return 0;
    case WM_CHAR:
        tbl_on_char(w, wp);
        return 0;
    case WM_MOUSEMOVE:
        lesson_answer_mouse_move(w, (short)LOWORD(lp), (short)HIWORD(lp), (int)wp);
        return 0;
    case WM_LBUTTONDOWN:
        lesson_answer_mouse_down(w, 0, (short)LOWORD(lp), (short)HIWORD(lp), (int)wp);
        return 0;
    case WM_LBUTTONUP:
        lesson_answer_mouse_up(w, (short)LOWORD(lp), (short)HIWORD(lp), (int)wp);
        return 0;
    }
    return DefWindowProcA(w, m, wp, lp);
}

// A window of this class cannot be made: every message, creation
// included, is answered 0.
LRESULT CALLBACK tbl_annotation_wndproc(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

// CORVANE_LEAST_FORM: the separate auction box is not built
LRESULT CALLBACK tbl_auct_dialog_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// The badge window's class is registered, but nothing places a window of it
// (its one placement routine names a parent that is never set): the book
// picture is shown by the contents page and the about box instead.
LRESULT CALLBACK tbl_badge_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the point-count pane is not built
LRESULT CALLBACK tbl_count_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the movie text pane is not built
LRESULT CALLBACK tbl_movi_name_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the rate window is not built; nothing is painted
LRESULT CALLBACK tbl_rate_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
// CORVANE_LEAST_FORM: the auction box's call cells are not built
LRESULT CALLBACK tbl_auct_call_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
