// The big team tournament display's windows: the painter of the table
// area while the display is on, the control bar "BTTCONTROL" over the table
// window and the management dialog "BTT".
#pragma once

#include <windows.h>

#include "tourney/trn_btt_rules.h"

// Paints the display into the table window's client width, down to y 519;
// source is a memory device context for the pictures (null: one is made).
void trn_btt_paint_display(HDC target, HDC source);

extern HWND g_trn_btt_control_bar;
// Creates the control bar (once) and closes it.
void trn_btt_open_control_bar();
void trn_btt_close_control_bar();
// The bar's Stop button says "Go" while the rotation is paused (by the bar
// or by Space), "Stop" while it runs.
void trn_btt_label_stop_button();

// The management dialog while open, else null.
extern HWND g_trn_btt_dialog;
// Loads a match into the score sheet's state (the scoreboard page).
void trn_btt_load_scoreboard(BttMatch *match);
// Opens a board of the broadcast match in the movie window (check 1: only
// when the shown scoreboard's match has played it).
void trn_btt_open_board_deal(int board, int check);
