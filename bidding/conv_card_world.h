// What the convention card window asks of the folders above it: the table,
// the lobby, the tournaments and the settings. The wiring fills one record
// (app/conv_card_hooks.cpp); a null slot means "no" or "do nothing".
#pragma once

#include <windows.h>

struct ConvCardWorld {
    int (*hosts_teaching_table)();    // the user hosts the teaching table
    int (*in_money_room)();           // the user's room is a money room
    int (*tourney_waiting)();         // registered in a pairs or team event not yet started
    void (*register_with_tourney)();  // sends the work card to that event
    int (*print_window)(HWND window); // prints the window's picture
    void (*open_help)(HWND owner, const char *page);
    HFONT (*dialog_font)();           // the user's dialog font, null none
    void (*start_editor)(int slot);   // the bidding editor of a card slot
    void (*show_editor_meaning)(int slot);
    void (*drop_side_card)(int side, int by_editor);
    void (*open_explanation_options)(HWND owner);
};
extern const ConvCardWorld g_conv_card_world;
