// The window classes of the program, registered at start-up in this order,
// one a line: a class record (name, style, procedure, background, icon) or a
// subsystem's own registration step. A failed entry fails start-up.
#include "app/app_main.h"
#include "app/app_tables.h"

#include "settings/cfg_settings.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

namespace {

// The start colours' brushes exist before the first class that paints with one.
int create_start_brushes(HINSTANCE)
{
    g_cfg_bg_frame = 0;
    cfg_create_start_brushes();
    return 1;
}

int register_lesson_classes(HINSTANCE)
{
    return lesson_register_window_classes();
}

HBRUSH black()
{
    return (HBRUSH)GetStockObject(BLACK_BRUSH);
}

HBRUSH white()
{
    return (HBRUSH)GetStockObject(WHITE_BRUSH);
}

HBRUSH auction()
{
    return g_cfg_brush_auction;
}

const UINT k_redraw = CS_HREDRAW | CS_VREDRAW;

} // namespace

// clang-format off
const AppClassEntry g_app_classes[] = {
    {nullptr,            0,          nullptr,                   nullptr, false, tbl_register_popup_classes},
    {nullptr,            0,          nullptr,                   nullptr, false, create_start_brushes},
    {"Halvend",          0,          app_frame_wndproc,         black,   false, nullptr},
    {nullptr,            0,          nullptr,                   nullptr, false, register_lesson_classes},
    {"New Deal Window",  CS_DBLCLKS, tbl_main_wndproc,          nullptr, false, nullptr},
    {"New Score Window", CS_DBLCLKS, match_score_wndproc,       nullptr, true,  nullptr},
    {"Sub Window",       k_redraw,   tbl_sub_window_wndproc,    nullptr, true,  nullptr},
    {"Auct Dialog",      k_redraw,   tbl_auct_dialog_wndproc,   nullptr, true,  nullptr},
    {"ACBL Window",      k_redraw,   tbl_badge_window_wndproc,  black,   true,  nullptr},
    {"Count Window",     k_redraw,   tbl_count_window_wndproc,  nullptr, true,  nullptr},
    {"Movi Name",        0,          tbl_movi_name_wndproc,     nullptr, true,  nullptr},
    {"Annotation",       0,          tbl_annotation_wndproc,    nullptr, true,  nullptr},
    {"Rate Window",      0,          tbl_rate_window_wndproc,   auction, true,  nullptr},
    {"Auct Call",        0,          tbl_auct_call_wndproc,     nullptr, true,  nullptr},
    {"Quest Innr",       0,          tbl_quest_innr_wndproc,    white,   true,  nullptr},
};
// clang-format on
const int g_app_class_count = (int)(sizeof g_app_classes / sizeof g_app_classes[0]);
