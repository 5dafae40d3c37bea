// Offline trainer: the least start-up and shutdown need. The lesson windows
// are registered; building them only fills in their procedures.
#include "trainer/trainer_services.h"

#include "trainer/trainer_services_win.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/deal_files.h"
#include "movie/deal_open.h"

// Registers the trainer's three window classes at start-up, and drives problem play once a deal is
// open. A tick plays for a seat when the state allows it, and once the deal is decided the verdict
// goes to the caption and the log. Both work on shared globals for the seat on turn, the tricks
// and the contract, which the play code must have set beforehand. The stubs are empty hooks.
int g_trainer_status_shown[4];
int g_trainer_list_index;
int g_trainer_list_last;
int g_prob_tricks_remaining = 13;

// "Linear box" is registered for its callers; no window of it is made, so
// it answers with the default procedure.
static LRESULT CALLBACK lesson_unused_wndproc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    return DefWindowProcA(window, message, wp, lp);
}

int lesson_register_window_classes()
{
    static const char *const names[] = {"Contents window", "Question box", "Linear box"};
    // With its small form given, the icon is not copied again for each class.
    HICON icon = LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION);
    // LR_SHARED leaves the icon owned by the system, so it must not be destroyed here.
    HICON small_icon = (HICON)LoadImageA(nullptr, (LPCSTR)IDI_APPLICATION, IMAGE_ICON,
                                         GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                         LR_SHARED);
    for (const char *name : names) {
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof wc;
        wc.hIconSm = small_icon;
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = strcmp(name, "Question box") == 0      ? lesson_question_box_wndproc
                         : strcmp(name, "Contents window") == 0 ? book_contents_window_proc
                                                                : lesson_unused_wndproc;
        wc.hInstance = g_app_instance;
        wc.hIcon = icon;
        wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
        wc.lpszClassName = name;
        // A failure stops at once; classes registered earlier in the loop stay registered.
        if (!RegisterClassExA(&wc))
            return 0;
    }
    return 1;
}

void prob_init_stub() {}




int g_prob_line_present, g_prob_line_stopped;
char g_lesson_return_file[100];

void prob_auto_play_tick()
{
    if (g_trainer_document_mode != 1 || g_prob_trick_number > 13 || g_prob_contract_made || g_prob_line_failed)
        return;
    const int seat = g_prob_seat_on_turn;
    // Seat 3 is never played from here, nor is a seat whose visibility is not exactly 1: seat 2 at
    // 1 goes on, seat 2 at 0 returns.
    if (seat < 1 || seat > 4 || seat == 3 || tbl_hand_visible(seat) != 1)
        return;
    // Timer 1 is stopped only when a play follows; the early returns above leave it running.
    if (g_app_frame_window)
        KillTimer(g_app_frame_window, 1);
    prob_computer_play();
}

void prob_finish_deal_verdict()
{
    lesson_close_question_box();
    // The verdict text is set before the log line below, which reads the caption.
    switch (prob_deal_verdict(g_tbl_text_pane_on ? 1 : 0)) {
    case DEAL_VERDICT_INCORRECT: deal_text_incorrect(); break;
    case DEAL_VERDICT_CORRECT: deal_text_correct(); break;
    default: deal_text_incomplete(); break;
    }
    // Twelve bytes hold the longest 32-bit value, -2147483648, with its terminator.
    char ns[12], ew[12];
    snprintf(ns, sizeof ns, "%d", g_res_ns_tricks);
    snprintf(ew, sizeof ew, "%d", g_prob_ew_tricks);
    DBG_WRITE(0, "PLAY", "Problem verdict: %s (NS %s, EW %s)", g_tbl_caption_text, ns, ew);
    tbl_request_repaint(0);
}





void lesson_annotate_card_stub() {}

void prob_after_trick_stub() {}
void lesson_highlight_hand_stub(int, int) {}
void lesson_refresh_hand_stub(int) {}

