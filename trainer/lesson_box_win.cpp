// The lesson question's window side: the "Question box" (a hidden child of
// the table window that holds a program-raised question's life and takes
// its answer commands), the pointer and press tracking over the answer
// targets the question panel published, and the host the window-free
// question code calls.
#include <windows.h>
#include <mmsystem.h>

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_table_messages.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_colors.h"
#include "table/rules/paint_question_targets.h"
#include "table/rules/tbl_bidbox.h"
#include "trainer/lesson_items_win.h"
#include "trainer/lesson_question.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"
#include "trainer/trainer_world.h"

// Doubles as the "box exists" flag: WM_CREATE sets it and WM_DESTROY clears it. While it is null,
// closing destroys nothing and posted commands are dropped.
HWND g_lesson_question_hwnd;

namespace {

// The brush stays owned by the settings globals or, for the white fallback, by the system, so
// callers must not delete it.
HBRUSH box_brush()
{
    HBRUSH b = lesson_current_kind() == LESSON_KIND_BID ? g_cfg_brush_auction : g_cfg_brush_whose_turn;
    return b ? b : (HBRUSH)GetStockObject(WHITE_BRUSH);
}

// Without a table window the box keeps its creation size. With a client area of 800 by 600, a
// toolbar of 40 and a board bottom of 400, height is 560 and the box becomes 600 by 160 at (100,
// 400). In the seat 0, deal state 2 case it takes the right half instead, x 400 and width 400,
// about a third of the height.
void place_box(HWND box)
{
    HWND table = g_tbl_main_window;
    if (!table)
        return;
    RECT client = {};
    GetClientRect(table, &client);
    const int height = client.bottom - g_tbl_toolbar_height;
    int width = client.right * 3 / 4;
    int x = (client.right - width) / 2;
    int box_height = height - g_tbl_board_bottom;
    if (g_lesson_question_seat == 0 && g_srv_deal_state == 2) {
        box_height = height / 3 + GetSystemMetrics(SM_CYBORDER);
        x = client.right / 2;
        width = client.right - x;
    }
    MoveWindow(box, x, height - box_height, width, box_height, FALSE);
}

void box_destroyed(HWND box)
{
    // Cleared before the rest of the teardown, so code testing the handle no longer sees the
    // window that is going away.
    g_lesson_question_hwnd = nullptr;
    g_lesson_card_answered = 0;
    if (KillTimer(box, 2))
        MessageBeep((UINT)-1);
    g_lesson_question_seat = 0;
    g_lesson_given_hand = -2;
    res_stop_play_recording();
    g_lesson_current_question = 0;
    g_lesson_last_question = 0;
    g_tbl_bidbox_open = 0;
    g_tbl_question_shown = 0;
}

} // namespace

LRESULT CALLBACK lesson_question_box_wndproc(HWND box, UINT message, WPARAM wp, LPARAM lp)
{
    switch (message) {
    case WM_CREATE:
        // Stored here rather than from CreateWindowExA's return value, so the handle is already
        // valid when creation returns to the caller.
        g_lesson_question_hwnd = box;
        place_box(box);
        return 0;
    case WM_DESTROY:
        box_destroyed(box);
        return 0;
    case WM_ERASEBKGND: {
        RECT r = {};
        GetClientRect(box, &r);
        FillRect((HDC)wp, &r, box_brush());
        return 0;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        // Transparent mode lets label text sit on the returned brush instead of painting its own
        // background colour behind it.
        SetBkMode((HDC)wp, TRANSPARENT);
        return (LRESULT)box_brush();
    case WM_MEASUREITEM: {
        auto *item = reinterpret_cast<MEASUREITEMSTRUCT *>(lp);
        RECT r = {};
        GetClientRect(box, &r);
        const UINT id = item ? item->CtlID : 0;
        // The divisor sets a square size from the box width: at 600 pixels, the four listed ids
        // get 120 and the others 60. A null item falls to id 0 and nothing is written.
        const int part = id == 504 || id == 505 || id == 506 || id == 514 ? 5 : 10;
        if (item)
            item->itemWidth = item->itemHeight = (UINT)(r.right / part);
        return TRUE;
    }
    case WM_DRAWITEM:
    case WM_TIMER:
        return 0;
    case WM_COMMAND:
        lesson_answer_command(box, LOWORD(wp), lp, HIWORD(wp));
        return 0;
    case WM_KEYDOWN:
    case WM_GETDLGCODE:
        MessageBeep((UINT)-1);
        return 0;
    default:
        return DefWindowProcA(box, message, wp, lp);
    }
}

// Adapts the window message form to the one-argument overload in the question code; window,
// control handle and notification code are dropped.
void lesson_answer_command(HWND, int command, LPARAM, int)
{
    lesson_answer_command(command);
}

// DestroyWindow delivers WM_DESTROY before it returns, so the question state has been reset by
// box_destroyed once this is done. With no box, just the shown flag changes. Must run on the
// thread that created the box.
void lesson_close_question_box()
{
    g_tbl_question_shown = 0;
    if (g_lesson_question_hwnd)
        DestroyWindow(g_lesson_question_hwnd);
}

void lesson_focus_answer_control()
{
    // The frame is used when there is no table window, not when the table is merely hidden; in
    // that case focus stays where it was.
    HWND target = g_tbl_main_window ? g_tbl_main_window : g_app_frame_window;
    if (target && IsWindowVisible(target))
        SetFocus(target);
}

void lesson_focus_frame(int, int)
{
    if (g_app_frame_window)
        SetFocus(g_app_frame_window);
}

// --- Pointer and presses over the answer targets -------------------------------

namespace {

// The null check matters: InvalidateRect with a null window would invalidate every window on the
// screen. Empty or inverted rectangles are skipped.
void invalidate(HWND window, const TblRect &r)
{
    if (!window || r.right <= r.left || r.bottom <= r.top)
        return;
    RECT rc = {r.left, r.top, r.right, r.bottom};
    InvalidateRect(window, &rc, FALSE);
}

// A choice of -1 means no target. Going from 2 to 3 repaints both rectangles, from -1 to 3 just
// the new one, and from 2 to 2 neither.
void invalidate_changes(HWND window, int old_choice, int new_choice, bool tell_me_changed)
{
    if (tell_me_changed)
        invalidate(window, g_paint_tellme_rect);
    if (old_choice != new_choice) {
        if (old_choice != -1)
            invalidate(window, lesson_target_rect(old_choice));
        if (new_choice != -1)
            invalidate(window, lesson_target_rect(new_choice));
    }
    if (window)
        UpdateWindow(window);
}

} // namespace

// Hover is worked out afresh on each move. While a choice is held, no other can light up: press 2
// and drag to 3 and the hover is -1, then drag back and it is 2 again. Holding "tell me" blocks
// choice hover, and holding a choice blocks "tell me" hover.
void lesson_answer_mouse_move(HWND window, int x, int y, int)
{
    const int old_hover = g_lesson_hover_choice, old_tell = g_lesson_hover_tell_me;
    g_lesson_hover_choice = -1;
    g_lesson_hover_tell_me = -1;
    // The table's own move handler passes the point to the bidding box.
    if (lesson_answer_state() != 1 && g_lesson_pressed_tell_me != 1) {
        const int i = lesson_target_at(x, y);
        if (i != -1 && (g_lesson_pressed_choice == -1 || i == g_lesson_pressed_choice))
            g_lesson_hover_choice = i;
    }
    if (lesson_tell_me_hit(x, y) && g_lesson_pressed_choice == -1 && g_tbl_bidbox_hover == 0)
        g_lesson_hover_tell_me = 1;
    invalidate_changes(window, old_hover, g_lesson_hover_choice, old_tell != g_lesson_hover_tell_me);
}

void lesson_answer_mouse_down(HWND window, int, int x, int y, int)
{
    // Runs before the early return, so a press ends the trick pause even when no question can take
    // an answer.
    g_tbl_window_hooks.end_trick_pause();
    if (lesson_answer_state() == 1 || g_tbl_question_shown != 1)
        return;
    // Set even if the press hits no target, because the release must still reach the bidding box
    // branch in lesson_answer_mouse_up.
    g_lesson_press_active = 1;
    // The table's own press handler passes the press to the bidding box.
    const int old_pressed = g_lesson_pressed_choice, old_tell = g_lesson_pressed_tell_me;
    g_lesson_pressed_choice = lesson_target_at(x, y);
    g_lesson_pressed_tell_me = lesson_tell_me_hit(x, y) ? 1 : -1;
    if (old_tell != g_lesson_pressed_tell_me)
        invalidate(window, g_paint_tellme_rect);
    if (old_pressed != g_lesson_pressed_choice && g_lesson_pressed_choice != -1)
        invalidate(window, lesson_target_rect(g_lesson_pressed_choice));
    if (window)
        UpdateWindow(window);
}

// An answer counts when the release lands on the same target that was pressed, so sliding off
// cancels it.
void lesson_answer_mouse_up(HWND window, int x, int y, int)
{
    if (!g_lesson_press_active)
        return;
    g_lesson_press_active = 0;
    // The pressed state is copied and then cleared before any command or check runs, so a repaint
    // they cause shows nothing held down.
    const int b = g_lesson_pressed_choice, t = g_lesson_pressed_tell_me;
    g_lesson_pressed_choice = -1;
    g_lesson_pressed_tell_me = -1;
    if (t == 1 && lesson_tell_me_hit(x, y)) {
        lesson_answer_command(LESSON_CMD_TELL_ME);
        if (window)
            InvalidateRect(window, nullptr, FALSE);
        return;
    }
    const int kind = lesson_current_kind();
    // This branch does not return; a pressed answer target is still tested below it. The call is
    // checked once both level and strain are set, and zero counts as set.
    if (g_tbl_bidbox_open == 1 && kind == LESSON_KIND_BID) {
        if (tbl_bidding_box_click(x, y) == 1 && g_lesson_call_level >= 0 && g_lesson_call_strain >= 0)
            lesson_check_call();
        if (window)
            InvalidateRect(window, nullptr, FALSE);
    }
    if (b != -1 && lesson_target_hit(b, x, y)) {
        switch (kind) {
        case LESSON_KIND_CARD:
            // Stored first because lesson_check_card takes no argument.
            g_lesson_given_answer = b;
            lesson_check_card();
            break;
        case LESSON_KIND_HAND:
            g_lesson_given_answer = b;
            g_lesson_given_hand = b;
            lesson_check_hand();
            break;
        case LESSON_KIND_POINTS:
            g_lesson_given_answer = b;
            // Turns the target index into a point count. With a total of 12 and an offset of 2,
            // index 0 means 10 and index 2 means 12; the stored answer remains the index.
            lesson_check_points(b + g_lesson_points_total - g_lesson_points_offset);
            break;
        default:
            lesson_answer_command(LESSON_CMD_ANSWER + b);
            break;
        }
        if (window)
            InvalidateRect(window, nullptr, FALSE);
        return;
    }
    // Reached when no answer was taken; repaints the released target and, if it was held, "tell
    // me".
    invalidate_changes(window, b, -1, t != -1);
}

// --- The host ------------------------------------------------------------------

namespace {

// The log keeps each question raised and each verdict, for support.
int s_logged_state = 99;
char s_logged_feedback[LESSON_FEEDBACK_SIZE];

// Called on every host repaint, so an unchanged verdict must be filtered out. The blank state 0 is
// remembered but not written, which lets the same verdict be logged again after a reset.
void log_verdict()
{
    const int state = lesson_answer_state();
    if (state == s_logged_state && strcmp(s_logged_feedback, g_lesson_feedback_text) == 0)
        return;
    s_logged_state = state;
    util_copy_text(s_logged_feedback, sizeof s_logged_feedback, g_lesson_feedback_text);
    if (state == 0 && !g_lesson_feedback_text[0])
        return;
    // Twelve characters hold the longest 32-bit value, "-2147483648", and its terminator.
    char number[12];
    snprintf(number, sizeof number, "%d", state);
    DBG_WRITE(0, "LESSON", "Lesson answer state %s: %s", number, g_lesson_feedback_text);
}

} // namespace

void lesson_note_question(const char *arg)
{
    // Takes the current verdict as already logged, so text left from before is not reported
    // against the new question. This happens even if no question is shown.
    s_logged_state = lesson_answer_state();
    util_copy_text(s_logged_feedback, sizeof s_logged_feedback, g_lesson_feedback_text);
    if (g_tbl_question_shown != 1)
        return;
    const int kind = lesson_current_kind();
    char facts[64];
    if (kind == LESSON_KIND_POINTS)
        snprintf(facts, sizeof facts, "%d (points %d at %d)", kind, g_lesson_points_total, g_lesson_points_offset);
    else
        snprintf(facts, sizeof facts, "%d", kind);
    char question[LESSON_TEXT_SIZE];
    // The argument is tested for null but not logged; the text comes from the current slot.
    util_copy_text(question, sizeof question, arg ? g_lin_question_text[lesson_slot()] : "");
    DBG_WRITE(0, "LESSON", "Lesson question kind %s: %s", facts, question);
}

void lesson_install_window_host()
{
    // Static so the address given to lesson_set_host outlives this call. The callbacks ignore
    // their context pointer and read the globals when called, so windows may come and go after
    // installation.
    static LessonHost host = {};
    host.table_window = [](void *) { return g_tbl_main_window ? 1 : 0; };
    host.repaint = [](void *) {
        log_verdict();
        tbl_request_repaint(0);
    };
    host.step_forward = [](void *) { g_trainer_world.step_forward(); };
    host.play_sound = [](void *, const char *name) {
        // Asynchronously from the file under the program's folder; a missing
        // file plays nothing (no default sound).
        char path[MAX_PATH];
        // snprintf returns the length it needed, so a path too long for the buffer is skipped
        // rather than played truncated.
        const int n = snprintf(path, sizeof path, "%s\\%s.wav", g_app_folder, name);
        if (n > 0 && (size_t)n < sizeof path)
            app_play_sound(path, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    };
    host.open_clip = [](void *, const char *item) { lesson_open_clip(item); };
    host.focus_answer = [](void *) { lesson_focus_answer_control(); };
    host.focus_frame = [](void *) { lesson_focus_frame(0, 0); };
    host.send_quiz_answer = [](void *, int right) { net_send_quiz_answer(right); };
    host.send_contract_auction = [](void *, int, int) { net_send_contract_auction(); };
    // The pending flag must be set before the next event is played, and the phase returned is the
    // one after that event.
    host.make_practice_call = [](void *, int, int) {
        g_tbl_user_entry_pending = 1;
        tbl_play_next_event();
        tbl_request_repaint(0);
        return g_deal_phase;
    };
    host.open_bidding_box = [](void *) { g_trainer_world.open_bidding_box(); };
    host.create_question_box = [](void *) {
        // The 10 by 10 size is a placeholder, as WM_CREATE places the box. The window class must
        // already be registered.
        if (g_tbl_main_window && !g_lesson_question_hwnd)
            CreateWindowExA(0, "Question box", "", WS_CHILD, 0, 0, 10, 10, g_tbl_main_window, nullptr,
                            g_app_instance, nullptr);
    };
    host.destroy_question_box = [](void *) { lesson_close_question_box(); };
    host.post_box_command = [](void *, int command) {
        // Posted, so the caller finishes before the command runs from the message loop. The box
        // reads the low word, so command numbers must fit in 16 bits.
        if (g_lesson_question_hwnd)
            PostMessageA(g_lesson_question_hwnd, WM_COMMAND, (WPARAM)command, 0);
    };
    host.movie_continue = [](void *) { movie_continue(); };
    lesson_set_host(&host);
}
