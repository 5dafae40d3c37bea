// The seat message balloon: the last chat line of a seat, of the table
// speaker or of the lobby speaker, word-wrapped in an eight-cornered box
// pointing at its owner, with the answer buttons of a claim, undo or redeal
// question or a small reply or close label. It records the rectangles that
// the lobby's mouse code hits (g_lobby_bubble_rects, g_lobby_answer_rects,
// g_lobby_bubble_close_rects).
#pragma once

#include <windows.h>

// index: 1-4 a screen slot (tbl_seat_to_slot of the seat), 0 the table
// speaker, -2 the lobby speaker.
void paint_seat_balloon(HDC dc, int index);

