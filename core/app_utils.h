// Small shared services of the core: the language's dialog font, running a
// loaded deal forward to its stop point, the empty hooks other subsystems
// call at fixed moments, and the (always empty) list of play variations.
#pragma once

#include <windows.h>

struct AppVariationNode;

// Destroys the window when it still exists; the handle becomes null.
void app_destroy_window(HWND &window);
void app_set_dialog_font(HWND dialog, HFONT font);
BOOL CALLBACK app_enum_set_font(HWND child, LPARAM font);
void app_play_forward_to_stop();

void app_empty_hook();
void app_empty_window_hook(HWND window);
void app_handgen_read_hook();
void app_handgen_show_hook();
void app_play_turn_hook(int seat);
void app_variation_move_hook(int flag, int value_a, int value_b);
void app_variation_pick_hook(int variation);
void app_question_close_hook();

extern AppVariationNode *g_app_variation_cursor;
void app_variation_reset();
AppVariationNode *app_variation_next_node();
int app_variation_has_branch();
int app_variation_current_value();
int app_variation_at_end();
void app_variation_step_to_node(int mode);
// 1 while app_variation_step_to_node walks the cursor back to a node.
extern int g_app_variation_walking;
