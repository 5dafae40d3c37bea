// The open book's hooks into the table window and the lobby
// (trainer/book_world.h).
#include "trainer/book_world.h"

#include "lobby/lobby_predicates.h"
#include "table/tbl_main.h"

extern const BookWorld g_book_world = {
    tbl_create_main_window,
    tbl_menu_state_no_deal,
    lobby_request_current_item,
};
