// What the tournament and match code asks of the folders above it: of the
// table window and its painters a linked deal, a call drawn in a cell, the
// card messages of the play (the toolbar through g_tbl_window_hooks,
// core/main_window.h); of the chat a spoken call, the next speech bubble,
// the recipients list and whether a seat is a robot. The wiring fills it in
// (app/app_hooks.cpp).
#pragma once

#include <windows.h>

#include <cstddef>

#include "paint/kit/paint_call.h"

struct TrnWorld {
    void (*paint_call)(const CallPaint &call);
    void (*goto_linked_deal)();
    int (*append_card_tag)(char *text, size_t size, int suit, int rank);
    int (*format_card_message)(char *out, int size, int suit, int rank, const char *explanation);
    void (*chat_speak_lin_call)(const char *tag, int flag);
    void (*chat_advance_bubble)(int slot);
    void (*chat_fill_recipient_list)();
    int (*plr_seat_is_robot)(int seat);
};
extern const TrnWorld g_trn_world;
