// Card pictures: the two decks (plain, yellow and grey copies, each with its
// mask), the decks' palette, the server's card backs, and paint_card, the one
// routine that draws a card or back through its mask.
#pragma once

#include <windows.h>

#include "paint/kit/paint_card_cells.h"

// [0] WDECK, [1] DECK2 (both and their copies through paint_deck_picture,
// which loads them), [2] the server's lying back (null when absent).
extern HBITMAP g_paint_decks[3], g_paint_deck_masks[3];
extern HBITMAP g_paint_decks_yellow[2], g_paint_deck_masks_yellow[2];
extern HBITMAP g_paint_decks_grey[2], g_paint_deck_masks_grey[2];
extern HPALETTE g_paint_deck_palette;
// The server's upright back and its mask; the lying back's mask. Both
// server backs are present, or neither.
extern HBITMAP g_paint_back_picture, g_paint_back_mask, g_paint_lying_back_mask;

// Card metrics (deal_set_card_size): normal 71 x 96 step 74, big 87 x 120 step 91.
extern int g_deal_card_width, g_deal_card_height, g_deal_card_step;

// The transparent colour around the card corners.
const COLORREF PAINT_CARD_KEY = RGB(49, 156, 0);

// Makes the decks' palette and drops every deck picture, so that each is
// loaded again (from the language's deck file or the resource) at its first
// use.
void paint_load_card_decks();
// The plain (PAINT_DECK_PLAIN), yellow or grey picture of deck d (0 WDECK,
// 1 DECK2) and its mask in *mask (when mask is not null): the one way to a
// deck picture, loaded at its first use. Null (and a null mask) when d or
// kind is out of range or the picture did not load.
enum { PAINT_DECK_PLAIN = 0, PAINT_DECK_YELLOW = 1, PAINT_DECK_GREY = 2 };
HBITMAP paint_deck_picture(int kind, int d, HBITMAP *mask);
// Deletes every deck picture, mask and the palette.
void paint_free_card_decks();
// The server's card backs "temp\\98_98.bmp" and "temp\\99_99.bmp".
void paint_load_custom_pictures();
void paint_free_custom_pictures();
// New monochrome mask of a picture (key pixels white); the picture's key
// pixels become black. The screen form works against the display's format.
HBITMAP paint_make_mask(HBITMAP picture, COLORREF key);
HBITMAP paint_make_mask_screen(HBITMAP picture, COLORREF key);
// Turns every pixel of colour index 118 into index; ignores pictures
// without accessible 8-bit pixels.
void paint_recolour_deck(HBITMAP deck, char index);
// Draws the cell (src_x, src_y) of deck at (x, y); big 1 allows big cards.
void paint_card(HDC dc, HBITMAP deck, HBITMAP mask, int x, int y, int cx, int cy, int src_x,
                int src_y, int big);
// Red for hearts and diamonds (suits 2 and 3), black for the others.
COLORREF paint_suit_ink(int suit);
// Called when the board or the room changes; nothing to do.
void paint_board_change_stub();
