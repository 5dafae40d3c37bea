// What the training-product mode reads above the trainer: its hook table,
// filled in here.
#include "trainer/trainer_product_world.h"

#include <windows.h>

#include "core/main_window.h"
#include "core/tbl_state.h"
#include "table/tbl_contents_mouse.h"
#include "table/tbl_main.h"
#include "table/tbl_toolbar.h"

namespace {

// The user's id is typed in the edit in the page's button strip; the page
// takes it when a level or a deal is chosen (and destroys the edit).
void make_user_id_edit()
{
    if (g_tbl_user_id_edit || !g_tbl_main_window || g_tbl_view_mode != 2)
        return;
    g_tbl_user_id_edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", g_tbl_trainer_user_id,
                                         WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_UPPERCASE, 10, 314, 70,
                                         33, g_tbl_main_window, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (g_tbl_user_id_edit) {
        SendMessageA(g_tbl_user_id_edit, EM_LIMITTEXT, 10, 0);
        SendMessageA(g_tbl_user_id_edit, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), TRUE);
    }
}

} // namespace

extern const TrainerProductWorld g_trainer_product_world = {
    [] { return tbl_create_main_window(); },
    [] { tbl_update_contents_buttons(); },
    [] { tbl_menu_state_no_deal(); },
    // The page: its title, greyed buttons, demonstration movie and the
    // page of the current deal; the list is drawn on the next paint.
    [] {
        tbl_show_trainer_contents();
        make_user_id_edit();
    },
};
