// Settings and colours as start-up and shutdown use them: defaults and the
// colour brushes made before the windows exist.
#pragma once

#include <windows.h>

#include "settings/cfg_profile_io.h"
#include "settings/cfg_settings.h"

extern HWND g_cfg_options_sheet;  // the options property sheet while open
extern HWND g_cfg_options_dialog; // the OPTIONS dialog while open

// Colours (COLORREF) and their brushes. The brushes and the border pen are
// this module's: only the functions below make, remake or delete them.
extern COLORREF g_cfg_bg_frame, g_cfg_bg_auction, g_cfg_bg_names, g_cfg_bg_current_trick,
    g_cfg_bg_deal, g_cfg_bg_players, g_cfg_bg_dummy, g_cfg_bg_whose_turn, g_cfg_bg_team2,
    g_cfg_bg_vul, g_cfg_bg_not_vul;
// Text colours of the dummy's and the players' cards written as text, and
// of played cards in a text hand.
extern COLORREF g_cfg_fg_dummy, g_cfg_fg_players, g_cfg_bg_played_cards;
extern HBRUSH g_cfg_brush_space, g_cfg_brush_auction, g_cfg_brush_names,
    g_cfg_brush_current_trick, g_cfg_brush_deal, g_cfg_brush_frame, g_cfg_brush_players,
    g_cfg_brush_dummy, g_cfg_brush_whose_turn, g_cfg_brush_team2, g_cfg_brush_vul,
    g_cfg_brush_not_vul;

// Wide black border pen: made with the main window, rebuilt in the BORDER
// colour by the colour code.
extern HPEN g_cfg_pen_border_wide;

void cfg_set_default_settings();
void cfg_reset_colors(int mode);
void cfg_import_legacy_colors();
// Makes the colour brushes in the current colours, deleting any made before:
// at start-up (app_register_classes) and whenever the colours change. The
// "Rate Window" class was registered with the auction brush: a remake after
// start-up must hand the class the new one.
void cfg_create_start_brushes();
// Makes the wide border pen anew (the main window's creation).
void cfg_create_border_pen();
// Deletes the wide border pen and the second team's brush: they end with the
// main window.
void cfg_delete_window_brushes();
// Deletes every colour brush and the border pen (shutdown).
void cfg_delete_brushes();
// The options property sheet (lobby and profile flags 0 from the table).
void cfg_show_options(int lobby_flag, int profile_flag);
// The dialog procedure of the offline "OPTIONS" dialog.
INT_PTR CALLBACK cfg_options_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The colour chooser for one table-diagram colour (1051-1054, 1056-1059).
void cfg_choose_diagram_color(HWND owner, int id);
