// Dialog font, forward stepping, empty hooks and the variation list. The
// variation list is kept but nothing adds a node to it, so its operations
// give their empty-list results.
#include "core/app_utils.h"

#include <cstring>

#include "movie/deal_files.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "trainer/trainer_services.h"


// A node counts as a branch point when its branch differs from the index of the node after it:
// branch 5 followed by index 5 runs straight on, branch 5 followed by index 6 does not.
struct AppVariationNode {
    int index;
    int branch;
    int value;
    AppVariationNode *next;
};

static AppVariationNode *s_app_variation_head;

BOOL CALLBACK app_enum_set_font(HWND child, LPARAM font)
{
    SendMessageA(child, WM_SETFONT, (WPARAM)font, FALSE);
    return TRUE;
}

// Takes the handle by reference so the caller's own variable ends up null. IsWindow covers a
// window that already went down with its parent.
void app_destroy_window(HWND &window)
{
    if (window && IsWindow(window))
        DestroyWindow(window);
    window = nullptr;
}

void app_set_dialog_font(HWND dialog, HFONT font)
{
    // An open options sheet or dialog gets the font in every language; otherwise only these five
    // codes do. "1A" is compared without case because it holds a letter.
    bool apply = g_cfg_options_sheet || g_cfg_options_dialog || !strcmp(g_cfg_language, "11") ||
                 !strcmp(g_cfg_language, "18") || !strcmp(g_cfg_language, "15") ||
                 !strcmp(g_cfg_language, "05") || !_stricmp(g_cfg_language, "1A");
    if (apply)
        EnumChildWindows(dialog, app_enum_set_font, (LPARAM)font);
}

void app_play_forward_to_stop()
{
    g_lin_run_state = 1;
    g_tbl_replay_mode = 2;
    g_lin_stop_request = 0;
    // With neither a resume position nor calls or cards left to replay, the loop is skipped and
    // the run state stays 1, so no step back follows.
    if (g_lin_resume_pos > 0 ||
        (g_prob_deal_list_open == 1 &&
         (g_tbl_calls_done < g_tbl_calls_total || g_prob_play_count < g_deal_played_count))) {
        // tbl_step_forward has to end this loop itself, by changing the run state or raising the
        // stop request.
        while (g_lin_run_state == 1 && g_lin_stop_request == 0)
            tbl_step_forward();
    }
    // Kept before the reset below, because the outcome 2 decides whether one step is taken back.
    int run_state = g_lin_run_state;
    g_lin_run_state = 0;
    g_tbl_replay_mode = 0;
    g_tbl_repaint_suspended = 1;
    g_lin_hold_repaint = 0;
    // The step back runs with the replaying flag forced on and repainting suspended; the caller's
    // flag is restored afterwards.
    int replaying = g_tbl_replaying;
    g_tbl_replaying = 1;
    if (run_state == 2)
        tbl_step_back();
    g_tbl_replaying = replaying;
    g_tbl_repaint_suspended = 0;
    g_lin_stop_request = 0;
}

void app_empty_hook() {}
void app_empty_window_hook(HWND) {}
void app_handgen_read_hook() {}
void app_handgen_show_hook() {}
void app_play_turn_hook(int) {}
void app_variation_move_hook(int, int, int) {}
void app_variation_pick_hook(int) {}
// Does nothing, but the shutdown table calls it by name, so it has to stay defined.
void app_question_close_hook() {}

void app_variation_reset()
{
    s_app_variation_head = nullptr;
    g_app_variation_cursor = nullptr;
}

// Returns the node the cursor stood on before moving. The cursor never leaves the last node, so
// further calls return that node again; with no cursor the result is null.
AppVariationNode *app_variation_next_node()
{
    AppVariationNode *node = g_app_variation_cursor;
    if (node && node->next)
        g_app_variation_cursor = node->next;
    app_empty_hook();
    return node;
}

int app_variation_has_branch()
{
    for (AppVariationNode *n = s_app_variation_head; n && n->next; n = n->next) {
        if (n->branch != n->next->index)
            return 1;
    }
    return 0;
}

int app_variation_current_value()
{
    return g_app_variation_cursor ? g_app_variation_cursor->value : 0;
}

int app_variation_at_end()
{
    // Without an open deal list or a cursor the answer is 1, whatever the list holds.
    if (g_prob_deal_list_open && g_app_variation_cursor &&
        (g_app_variation_cursor->next || app_variation_has_branch()))
        return 0;
    return 1;
}


void app_variation_step_to_node(int)
{
    // Only reached after app_variation_has_branch returned 1; bounded so a
    // step back that cannot move the cursor cannot loop for ever.
    g_app_variation_walking = 1;
    for (int steps = 0; steps < 1000 && g_app_variation_cursor &&
                        !app_variation_has_branch(); steps++)
        tbl_step_back();
    g_app_variation_walking = 0;
    app_variation_pick_hook(0);
}
