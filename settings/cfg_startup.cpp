// Settings at start-up: the defaults (the profile's through
// cfg_profile_io.cpp, then the built-in colours), the login fields, the
// colour brushes and the border pen. The brushes and the pen are this
// file's: it alone makes, remakes and deletes them.
#include "settings/cfg_startup.h"

#include "core/gdi_object.h"
#include "tourney/trn_services.h"

HWND g_cfg_options_sheet;
HWND g_cfg_options_dialog;

COLORREF g_cfg_fg_dummy = RGB(0, 0, 0), g_cfg_fg_players = RGB(0, 0, 0),
         g_cfg_bg_played_cards = RGB(128, 128, 128);
COLORREF g_cfg_bg_frame, g_cfg_bg_auction, g_cfg_bg_names, g_cfg_bg_current_trick,
    g_cfg_bg_deal, g_cfg_bg_players, g_cfg_bg_dummy, g_cfg_bg_whose_turn, g_cfg_bg_team2,
    g_cfg_bg_vul, g_cfg_bg_not_vul;
HBRUSH g_cfg_brush_space, g_cfg_brush_auction, g_cfg_brush_names, g_cfg_brush_current_trick,
    g_cfg_brush_deal, g_cfg_brush_frame, g_cfg_brush_players, g_cfg_brush_dummy,
    g_cfg_brush_whose_turn, g_cfg_brush_team2, g_cfg_brush_vul, g_cfg_brush_not_vul;
HPEN g_cfg_pen_border_wide;

// Brushes of fixed colours that have no name of their own.
static HBRUSH s_cfg_fixed_brushes[4]; // 0x40FF40, 0x4040FF, yellow, 0xFFFF80

void cfg_set_default_settings()
{
    cfg_set_profile_defaults();
    g_cfg_bg_auction = RGB(255, 255, 224);
    g_cfg_bg_names = RGB(192, 192, 192);
    g_cfg_bg_current_trick = RGB(0, 96, 0);
    g_cfg_bg_deal = RGB(0, 112, 0);
    g_cfg_bg_players = RGB(224, 224, 224);
    g_cfg_bg_dummy = RGB(208, 208, 255);
    g_cfg_bg_whose_turn = RGB(255, 255, 0);
    g_cfg_bg_team2 = RGB(255, 224, 224);
    g_cfg_bg_vul = RGB(255, 0, 0);
    g_cfg_bg_not_vul = RGB(255, 255, 255);
}

// CORVANE_LEAST_FORM: the colour sets are not built; the built-in colours stay
void cfg_reset_colors(int) {}
// CORVANE_LEAST_FORM: older colour files are not read yet
void cfg_import_legacy_colors() {}

static void cfg_replace_brush(HBRUSH &brush, COLORREF colour)
{
    gdi_delete(brush);
    brush = CreateSolidBrush(colour);
}

void cfg_create_start_brushes()
{
    cfg_replace_brush(s_cfg_fixed_brushes[0], 0x40FF40);
    cfg_replace_brush(s_cfg_fixed_brushes[1], 0x4040FF);
    cfg_replace_brush(g_cfg_brush_space, 0xE0E0E0);
    cfg_replace_brush(g_cfg_brush_auction, g_cfg_bg_auction);
    cfg_replace_brush(g_cfg_brush_names, g_cfg_bg_names);
    cfg_replace_brush(g_cfg_brush_current_trick, g_cfg_bg_current_trick);
    cfg_replace_brush(g_cfg_brush_deal, g_cfg_bg_deal);
    cfg_replace_brush(s_cfg_fixed_brushes[2], 0x00FFFF);
    cfg_replace_brush(g_cfg_brush_frame, g_cfg_bg_frame);
    cfg_replace_brush(g_cfg_brush_players, g_cfg_bg_players);
    cfg_replace_brush(g_cfg_brush_dummy, g_cfg_bg_dummy);
    cfg_replace_brush(g_cfg_brush_whose_turn, g_cfg_bg_whose_turn);
    cfg_replace_brush(g_res_panel_brush, 0xFFFFFF);
    cfg_replace_brush(s_cfg_fixed_brushes[3], 0xFFFF80);
    cfg_replace_brush(g_cfg_brush_team2, g_cfg_bg_team2);
    cfg_replace_brush(g_cfg_brush_vul, g_cfg_bg_vul);
    cfg_replace_brush(g_cfg_brush_not_vul, g_cfg_bg_not_vul);
}

void cfg_delete_brushes()
{
    HBRUSH *all[] = {&s_cfg_fixed_brushes[0], &s_cfg_fixed_brushes[1], &s_cfg_fixed_brushes[2],
                     &s_cfg_fixed_brushes[3], &g_cfg_brush_space, &g_cfg_brush_auction,
                     &g_cfg_brush_names, &g_cfg_brush_current_trick, &g_cfg_brush_deal,
                     &g_cfg_brush_frame, &g_cfg_brush_players, &g_cfg_brush_dummy,
                     &g_cfg_brush_whose_turn, &g_res_panel_brush, &g_cfg_brush_team2,
                     &g_cfg_brush_vul, &g_cfg_brush_not_vul};
    for (HBRUSH *b : all)
        gdi_delete(*b);
    gdi_delete(g_cfg_pen_border_wide);
}

void cfg_create_border_pen()
{
    gdi_delete(g_cfg_pen_border_wide);
    g_cfg_pen_border_wide = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
}

void cfg_delete_window_brushes()
{
    gdi_delete(g_cfg_pen_border_wide);
    gdi_delete(g_cfg_brush_team2);
}

// CORVANE_LEAST_FORM: the options property sheet is not built
void cfg_show_options(int, int) {}

// CORVANE_LEAST_FORM: the offline OPTIONS dialog is not built; it closes at once
INT_PTR CALLBACK cfg_options_dlgproc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

// CORVANE_LEAST_FORM: the diagram colours are not chosen yet
void cfg_choose_diagram_color(HWND, int) {}
