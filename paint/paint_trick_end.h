// The end-of-hand notice: composed when a hand ends at the table, kept in
// g_tbl_notice_text (table/tbl_state.h) for the information panel, with the
// table held for the end-of-hand pause. paint_announce_trick_end itself is
// declared with the fonts (paint/paint_fonts.h), where its callers find it.
#pragma once

#include <windows.h>

// The procedure of the "TrickEnd" dialog: ends it on OK or Cancel, answers
// 0 to everything else.
INT_PTR CALLBACK paint_trickend_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
