// The end-of-hand notice: composed when a hand ends at the table, kept in
// g_tbl_notice_text (core/tbl_state.h) for the information panel, with the
// table held for the end-of-hand pause.
#pragma once

#include <windows.h>

// Composes the notice of the hand that just ended and holds the table.
void paint_announce_trick_end();

// The procedure of the "TrickEnd" dialog: ends it on OK or Cancel, answers
// 0 to everything else.
INT_PTR CALLBACK paint_trickend_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
