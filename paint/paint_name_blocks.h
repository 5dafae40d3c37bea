// The seat name blocks: after each hand, a rounded box in the hand's name
// band with the seat's compass letter and the name of the seat or player,
// coloured for the seat on turn and the second team.
#pragma once

#include <windows.h>

// The block's rectangle as last drawn, by seat 1-4 and by screen position 1-4.
extern RECT g_paint_name_rects_by_seat[5];

// Draws the name block of screen position slot (1-4) into dc.
void paint_name_block(HDC dc, int slot);
