// Tournaments: the least the core needs until the score window is built.
#include "tourney/trn_services.h"

HWND g_trn_tourneyman_hwnd;
HWND g_trn_tourney_dialog_hwnd;
HBRUSH g_res_panel_brush;

LRESULT CALLBACK match_score_wndproc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    return DefWindowProcA(window, message, wp, lp);
}
