// The program's picture slots and their loader: a caller names the file in
// g_lesson_item_path and the slot in g_deal_picture_slot, then calls
// deal_load_bitmap. The file is looked up first in the deal archive (INDEX
// and DATA) of its folder, by its file name. Slot 100 + n holds flag
// picture n of the country list; slot 1000 + n loads server picture n
// (g_srv_pictures, core/srv_pictures.h).
#pragma once

#include <windows.h>

enum {
    DEAL_MAIN_PICTURE_SLOT = 0, // the movie's main picture (bm) and a lesson's picture item
    DEAL_BOOK_PICTURE_SLOT = 1, // the open book's header picture
    DEAL_TEAM_FLAG_SLOT_FIRST = 2, // slots 2 and 3: the two teams' flags of a match
    DEAL_PLAYER_PICTURE_SLOT = 4, // the main picture, from "players\\<verdict word>.bmp"
    DEAL_DECK_PICTURE_SLOT = 5, // a card deck's picture: never from an archive, handed to the caller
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
// 256 when the caller asks for a 256-colour table in slots 0-3 (else 16 there
// while a problem is played); pictures with more colours than their slot's
// table are refused.
extern int g_deal_picture_colours;
// The header fault of the last picture refused (movie/bitmap_header.h), 0 none.
extern int g_deal_picture_fault;
// The flag cache: slot 100 + n is entry n (flag n of the country list).
extern DealPicture g_deal_flag_pictures[DEAL_FLAG_SLOT_COUNT];
// Slot 0: the main picture of the movie or lesson (null when none) and its
// size, which the text panel also scales by while a deal list is open.
extern HBITMAP g_deal_picture; // owned by the slot table, as the other slots' bitmaps
extern int g_book_picture_width, g_book_picture_height;
// Slot 1: the open book's header picture (null bitmap when none).
extern DealPicture g_book_picture;
// Slots 2 and 3: the flags of the first and second team of a match.
extern DealPicture g_deal_flag_picture1, g_deal_flag_picture2;
// Slot 5: the last deck picture loaded; the caller takes the bitmap out (and
// owns it) before it loads the next one.
extern DealPicture g_deal_deck_picture;
// Slots 2000 + n: the deal record's slot pictures (bs n), read by the text panel painter.
extern DealPicture g_lin_slot_pictures[DEAL_SLOT_PICTURE_COUNT];
// Slots 10000-10003: the pictures of a deal record's book header; 10000 is
// the contents picture.
extern DealPicture g_deal_book_header_pictures[DEAL_BOOK_HEADER_COUNT];

// Loads the picture file g_lesson_item_path names into the slot chosen by
// g_deal_picture_slot as a device-dependent bitmap for window's device
// context (the screen's when window is null). A missing file leaves the
// slot as it was (slots 2, 3 and 10000-10003 are emptied first); a file
// whose header fails the checks (bitmap_check_header) empties the slot.
// Slot 4 reads "players\\<name>.bmp" of the program folder, the name being
// the first 8 characters of the verdict word (g_tbl_caption_text), and only
// a plain name (deal_path_name_ok).
void deal_load_bitmap(HWND window);

// Deletes the picture of a slot and empties it.
void deal_free_picture_slot(int slot);
