// The picture slots and their loader. Every file is read whole (bounded),
// its header checked by the one bitmap check of the painting code, and the
// device-dependent bitmap made from the checked bytes, so a short or lying
// file never makes the loader read past what it holds.
#include "movie/deal_pictures.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/gdi_object.h"
#include "core/srv_pictures.h"
#include "movie/deal_open.h"
#include "paint/kit/paint_card_cells.h"
#include "paint/kit/paint_cards.h"

int g_deal_picture_slot;
DealPicture g_deal_flag_pictures[DEAL_FLAG_SLOT_COUNT];
HBITMAP g_deal_picture;
int g_book_picture_width, g_book_picture_height;
DealPicture g_book_picture;
DealPicture g_lin_slot_pictures[DEAL_SLOT_PICTURE_COUNT];
DealPicture g_deal_book_header_pictures[DEAL_BOOK_HEADER_COUNT];

namespace {

// The main picture lives in its three globals; this record stands for it
// while a slot is filled or emptied (main_picture_back writes it back).
DealPicture s_main_picture;

DealPicture *slot_record(int slot)
{
    if (slot == DEAL_MAIN_PICTURE_SLOT) {
        s_main_picture = DealPicture{g_deal_picture, g_book_picture_width, g_book_picture_height};
        return &s_main_picture;
    }
    if (slot == DEAL_BOOK_PICTURE_SLOT)
        return &g_book_picture;
    if (slot >= DEAL_FLAG_SLOT_FIRST && slot < DEAL_FLAG_SLOT_FIRST + DEAL_FLAG_SLOT_COUNT)
        return &g_deal_flag_pictures[slot - DEAL_FLAG_SLOT_FIRST];
    if (slot >= DEAL_SLOT_PICTURE_FIRST && slot < DEAL_SLOT_PICTURE_FIRST + DEAL_SLOT_PICTURE_COUNT)
        return &g_lin_slot_pictures[slot - DEAL_SLOT_PICTURE_FIRST];
    if (slot >= DEAL_BOOK_HEADER_FIRST && slot < DEAL_BOOK_HEADER_FIRST + DEAL_BOOK_HEADER_COUNT)
        return &g_deal_book_header_pictures[slot - DEAL_BOOK_HEADER_FIRST];
    return nullptr;
}

bool read_picture_file(const char *path, std::vector<unsigned char> &bytes)
{
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    unsigned char chunk[16384];
    size_t n;
    bool fits = true;
    while (fits && (n = fread(chunk, 1, sizeof chunk, f)) > 0) {
        fits = bytes.size() + n <= PAINT_DECK_FILE_MAX;
        if (fits)
            bytes.insert(bytes.end(), chunk, chunk + n);
    }
    fclose(f);
    return fits;
}

// The bitmap of checked file bytes: the file's own header, colour table and
// pixels, made device-dependent for the device context.
HBITMAP bitmap_from_checked_bytes(HDC dc, const std::vector<unsigned char> &bytes)
{
    const unsigned char *info = bytes.data() + 14;
    BITMAPINFOHEADER header;
    memcpy(&header, info, sizeof header);
    DWORD info_size;
    memcpy(&info_size, info, sizeof info_size);
    DWORD colours = header.biClrUsed ? header.biClrUsed : 1u << header.biBitCount;
    std::vector<unsigned char> bmi(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
    header.biSize = sizeof header;
    header.biClrUsed = colours;
    memcpy(bmi.data(), &header, sizeof header);
    memcpy(bmi.data() + sizeof header, info + info_size, colours * sizeof(RGBQUAD));
    DWORD offset;
    memcpy(&offset, bytes.data() + 10, sizeof offset);
    return CreateDIBitmap(dc, &header, CBM_INIT, bytes.data() + offset, (BITMAPINFO *)bmi.data(),
                          DIB_RGB_COLORS);
}

void main_picture_back(const DealPicture *slot)
{
    if (slot != &s_main_picture)
        return;
    g_deal_picture = s_main_picture.bitmap;
    g_book_picture_width = s_main_picture.width;
    g_book_picture_height = s_main_picture.height;
}

// The server picture a selector of 1000 + n names, or null.
HBITMAP *server_slot(int selector)
{
    int n = selector - SRV_PICTURE_SELECTOR_FIRST;
    return n >= 0 && n < SRV_PICTURE_SLOTS ? &g_srv_pictures[n] : nullptr;
}

} // namespace

// CORVANE_LEAST_FORM: only the main picture (0), the book picture (1), the flag slots (100-999), the server pictures (1000-1029), the bs slots (2000-2009) and the book header's pictures (10000-10003) load; the other slots, the deal archive look-up and the colour-table rules are not built
void deal_load_bitmap(HWND window)
{
    DealPicture server_picture = {};
    HBITMAP *server = server_slot(g_deal_picture_slot);
    DealPicture *slot = server ? &server_picture : slot_record(g_deal_picture_slot);
    if (!slot)
        return;
    std::vector<unsigned char> bytes;
    int width = 0, height = 0;
    // Flags are 16-colour pictures; 256-colour ones are taken as well.
    if (!read_picture_file(g_lesson_item_path, bytes) ||
        !(paint_check_bitmap_file(bytes.data(), bytes.size(), 4, PAINT_BITMAP_MAX_SIDE, &width,
                                  &height) ||
          paint_check_bitmap_file(bytes.data(), bytes.size(), 8, PAINT_BITMAP_MAX_SIDE, &width,
                                  &height)))
        return;
    HDC dc = GetDC(window);
    if (!dc)
        return;
    HPALETTE old_palette = nullptr;
    if (g_paint_deck_palette) {
        old_palette = SelectPalette(dc, g_paint_deck_palette, FALSE);
        RealizePalette(dc);
    }
    HBITMAP made = bitmap_from_checked_bytes(dc, bytes);
    if (old_palette)
        SelectPalette(dc, old_palette, FALSE);
    ReleaseDC(window, dc);
    if (!made)
        return;
    if (server) {
        gdi_delete(*server);
        *server = made;
        return;
    }
    gdi_delete(slot->bitmap);
    slot->bitmap = made;
    slot->width = width;
    slot->height = height;
    main_picture_back(slot);
}

void deal_free_picture_slot(int slot)
{
    DealPicture *p = slot_record(slot);
    if (!p)
        return;
    gdi_delete(p->bitmap);
    p->width = p->height = 0;
    main_picture_back(p);
}
