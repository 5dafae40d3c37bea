// Suit signs of every painter. The table's suit fonts are made in the
// "Symbol" face, whose characters 0xAA, 0xA9, 0xA8, 0xA7 are the spade,
// heart, diamond and club. Some systems install a "Symbol" face without
// those characters (a stray letter would then stand where the suit
// belongs): the fonts are then made in the text face instead and the signs
// written as the Unicode card suits, which every Windows text face carries.
#pragma once

#include <windows.h>

// 1 while the suit fonts are in the text face and the signs go out as
// Unicode; set each time the table fonts are made.
extern int g_paint_suits_unicode;

// Whether the font selected into dc holds the "Symbol" suit characters.
bool paint_font_has_symbol_suits(HDC dc);

// Size of suit's sign (1 spades .. 4 clubs) in the font selected into dc;
// 0 x 0 for a suit out of range.
SIZE paint_suit_sign_size(HDC dc, int suit);
// DrawText of suit's sign into r with the given format (the font and the
// colour are the caller's); nothing for a suit out of range.
void paint_draw_suit_sign(HDC dc, int suit, RECT r, UINT format);
// TextOut of suit's sign at (x, y).
void paint_text_out_suit_sign(HDC dc, int x, int y, int suit);
