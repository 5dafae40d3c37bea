// What the training-product mode reads above the trainer: its hook table,
// filled in here.
#include "trainer/trainer_product_world.h"

#include "core/main_window.h"
#include "table/tbl_main.h"
#include "table/tbl_toolbar.h"

extern const TrainerProductWorld g_trainer_product_world = {
    [] { return tbl_create_main_window(); },
    [] { tbl_update_contents_buttons(); },
    [] { tbl_menu_state_no_deal(); },
    // The contents page's painter draws the list on the next paint.
    [] { tbl_request_repaint(1); },
};
