// What the training-product mode asks of the table window above it: a hook
// table filled in by the program's wiring (app/trainer_product_hooks.cpp).
#pragma once

struct TrainerProductWorld {
    // Makes the main window when there is none; 0 when it cannot be made.
    int (*create_main_window)();
    // The contents toolbar buttons and the menu state without a deal.
    void (*update_contents_buttons)();
    void (*menu_state_no_deal)();
    // Shows the trainer's contents page (view mode 2 set before the call).
    void (*show_trainer_contents)();
};

extern const TrainerProductWorld g_trainer_product_world;
