// The program's picture slots and their loader: a caller names the file in
// g_lesson_item_path and the slot in g_deal_picture_slot, then calls
// deal_load_bitmap. Slot 100 + n holds flag picture n of the country list;
// slot 1000 + n loads server picture n (g_srv_pictures, core/srv_pictures.h).
#pragma once

#include <windows.h>

enum {
    DEAL_MAIN_PICTURE_SLOT = 0, // the movie's main picture (bm) and a lesson's picture item
    DEAL_BOOK_PICTURE_SLOT = 1, // the open book's header picture
    DEAL_FLAG_SLOT_FIRST = 100, // slots 100-999: the country flag cache
    DEAL_FLAG_SLOT_COUNT = 900,
    DEAL_SLOT_PICTURE_FIRST = 2000, // slots 2000-2009: the deal record's bs pictures
    DEAL_SLOT_PICTURE_COUNT = 10,
    DEAL_BOOK_HEADER_FIRST = 10000, // slots 10000-10003: a bk header's tc, ch, sp, tp pictures
    DEAL_BOOK_HEADER_COUNT = 4,
};

struct DealPicture {
    HBITMAP bitmap; // owned by the slot table: freed only through deal_free_picture_slot
    int width, height;
};

extern int g_deal_picture_slot; // the slot the next deal_load_bitmap fills; callers put it back to 0
// The flag cache: slot 100 + n is entry n (flag n of the country list).
extern DealPicture g_deal_flag_pictures[DEAL_FLAG_SLOT_COUNT];
// Slot 0: the main picture of the movie or lesson (null when none) and its
// size, which the text panel also scales by while a deal list is open.
extern HBITMAP g_deal_picture; // owned by the slot table, as the other slots' bitmaps
extern int g_book_picture_width, g_book_picture_height;
// Slot 1: the open book's header picture (null bitmap when none).
extern DealPicture g_book_picture;
// Slots 2000 + n: the deal record's slot pictures (bs n), read by the text panel painter.
extern DealPicture g_lin_slot_pictures[DEAL_SLOT_PICTURE_COUNT];
// Slots 10000-10003: the pictures of a deal record's book header; 10000 is
// the contents picture.
extern DealPicture g_deal_book_header_pictures[DEAL_BOOK_HEADER_COUNT];

// Loads the picture file g_lesson_item_path names into the slot chosen by
// g_deal_picture_slot as a device-dependent bitmap for window's device
// context (the screen's when window is null). A missing file or one whose
// header fails the checks leaves the slot as it was.
void deal_load_bitmap(HWND window);

// Deletes the picture of a slot and empties it.
void deal_free_picture_slot(int slot);
