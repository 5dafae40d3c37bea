// What the open book asks of the folders above the trainer: the table window
// made, its menus set for no deal, the server's content page asked for its
// current item. The wiring fills it in (app/book_hooks.cpp).
#pragma once

struct BookWorld {
    int (*create_table_window)();  // tbl_create_main_window: non-zero when the window exists
    void (*menu_state_no_deal)();  // tbl_menu_state_no_deal
    void (*request_current_item)(); // lobby_request_current_item (server content pages)
};
extern const BookWorld g_book_world;
