// The picture slots and their loader. Every file (or deal-archive member)
// is read whole (bounded), its header checked by bitmap_check_header, and
// the device-dependent bitmap made from the checked bytes, so a short or
// lying file never makes the loader read past what it holds: it empties the
// slot and says why in the debug log.
#include "movie/deal_pictures.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/gdi_object.h"
#include "core/lobby_state.h"
#include "core/srv_pictures.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/bitmap_header.h"
#include "movie/book_header.h"
#include "movie/deal_archive.h"
#include "movie/deal_hand_records.h"
#include "movie/deal_open.h"
#include "paint/kit/paint_cards.h"

int g_deal_picture_slot;
int g_deal_picture_colours;
DealPicture g_deal_flag_pictures[DEAL_FLAG_SLOT_COUNT];
HBITMAP g_deal_picture;
int g_book_picture_width, g_book_picture_height;
DealPicture g_book_picture;
DealPicture g_deal_flag_picture1, g_deal_flag_picture2;
DealPicture g_deal_deck_picture;
DealPicture g_lin_slot_pictures[DEAL_SLOT_PICTURE_COUNT];
DealPicture g_deal_book_header_pictures[DEAL_BOOK_HEADER_COUNT];
int g_deal_picture_fault;
namespace {

// The main picture lives in its three globals; this record stands for it
// while a slot is filled or emptied (main_picture_back writes it back).
DealPicture s_main_picture;

DealPicture *slot_record(int slot)
{
    if (slot == DEAL_MAIN_PICTURE_SLOT || slot == DEAL_PLAYER_PICTURE_SLOT) {
        s_main_picture = DealPicture{g_deal_picture, g_book_picture_width, g_book_picture_height};
        return &s_main_picture;
    }
    if (slot == DEAL_BOOK_PICTURE_SLOT)
        return &g_book_picture;
    if (slot == DEAL_TEAM_FLAG_SLOT_FIRST)
        return &g_deal_flag_picture1;
    if (slot == DEAL_TEAM_FLAG_SLOT_FIRST + 1)
        return &g_deal_flag_picture2;
    if (slot == DEAL_DECK_PICTURE_SLOT)
        return &g_deal_deck_picture;
    if (slot >= DEAL_FLAG_SLOT_FIRST && slot < DEAL_FLAG_SLOT_FIRST + DEAL_FLAG_SLOT_COUNT)
        return &g_deal_flag_pictures[slot - DEAL_FLAG_SLOT_FIRST];
    if (slot >= DEAL_SLOT_PICTURE_FIRST && slot < DEAL_SLOT_PICTURE_FIRST + DEAL_SLOT_PICTURE_COUNT)
        return &g_lin_slot_pictures[slot - DEAL_SLOT_PICTURE_FIRST];
    if (slot >= DEAL_BOOK_HEADER_FIRST && slot < DEAL_BOOK_HEADER_FIRST + DEAL_BOOK_HEADER_COUNT)
        return &g_deal_book_header_pictures[slot - DEAL_BOOK_HEADER_FIRST];
    return nullptr;
}

// Reads a whole file, at most one byte over the largest picture (so that a
// larger one is seen as such). False when it cannot be opened.
bool read_picture_file(const char *path, std::vector<unsigned char> &bytes)
{
    bytes.clear();
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    unsigned char chunk[16384];
    size_t n;
    while (bytes.size() <= (size_t)BITMAP_FILE_MAX && (n = fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    fclose(f);
    return true;
}

// The bitmap of checked file bytes: the file's own information header (cut
// to its first 40 bytes), colour table and pixels, made device-dependent for
// the device context.
HBITMAP bitmap_from_checked_bytes(HDC dc, const std::vector<unsigned char> &bytes, const BitmapHeader &h)
{
    std::vector<unsigned char> bmi(sizeof(BITMAPINFOHEADER) + BITMAP_COLOURS_MAX * sizeof(RGBQUAD), 0);
    BITMAPINFOHEADER header;
    memcpy(&header, bytes.data() + BITMAP_FILE_HEADER, sizeof header);
    header.biSize = sizeof header;
    header.biClrUsed = h.colours;
    header.biSizeImage = h.pixel_bytes;
    memcpy(bmi.data(), &header, sizeof header);
    memcpy(bmi.data() + sizeof header, bytes.data() + h.table_offset, (size_t)h.colours * sizeof(RGBQUAD));
    return CreateDIBitmap(dc, &header, CBM_INIT, bytes.data() + h.pixel_offset, (BITMAPINFO *)bmi.data(),
                          DIB_RGB_COLORS);
}

// The file name part of a path (after its last separator).
const char *file_part(const char *path)
{
    const char *cut = strrchr(path, '\\');
    const char *slash = strrchr(path, '/');
    if (!cut || (slash && slash > cut))
        cut = slash;
    return cut ? cut + 1 : path;
}

// The picture's bytes from the deal archive of g_lesson_item_path's folder
// when its INDEX lists the file, else from the loose file. False when
// neither can be read.
bool read_archived_or_loose(std::vector<unsigned char> &bytes)
{
    util_copy_text(g_deal_archive_item, sizeof g_deal_archive_item, file_part(g_lesson_item_path));
    g_deal_archive_member_pos = -2;
    deal_archive_names(2);
    deal_find_archive_member();
    if (g_deal_archive_member_pos >= 0) {
        const long pos = g_deal_archive_member_pos, end = g_deal_archive_member_end;
        g_deal_archive_member_pos = -1;
        deal_archive_names(3);
        const int fault = deal_archive_read_member(g_deal_archive_path, pos, end, (size_t)BITMAP_FILE_MAX + 1, &bytes);
        if (fault == DEAL_ARCHIVE_OK)
            return true;
        DBG_WRITE(-1, "PICTURE", "%s: member %s not read: %s", g_deal_archive_path, g_deal_archive_item,
                  deal_archive_fault_text(fault));
    }
    return read_picture_file(g_lesson_item_path, bytes);
}

bool deletes_before_open(int slot)
{
    return slot == DEAL_TEAM_FLAG_SLOT_FIRST || slot == DEAL_TEAM_FLAG_SLOT_FIRST + 1 ||
           (slot >= DEAL_BOOK_HEADER_FIRST && slot < DEAL_BOOK_HEADER_FIRST + DEAL_BOOK_HEADER_COUNT);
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

void deal_load_bitmap(HWND window)
{
    const int slot_number = g_deal_picture_slot;
    DealPicture server_picture = {};
    HBITMAP *server = server_slot(slot_number);
    DealPicture *slot = server ? &server_picture : slot_record(slot_number);
    g_deal_picture_fault = BITMAP_OK;
    if (!slot)
        return;
    if (deletes_before_open(slot_number))
        deal_free_picture_slot(slot_number);
    const int entries = deal_picture_table_entries(slot_number, g_deal_picture_colours, g_lobby_problem_active,
                                                   g_book_code);
    std::vector<unsigned char> bytes;
    bool opened = false;
    try {
        char path[sizeof g_lesson_item_path];
        if (slot_number == DEAL_DECK_PICTURE_SLOT) {
            opened = read_picture_file(g_lesson_item_path, bytes);     // the decks: never an archive
        } else if (slot_number == DEAL_PLAYER_PICTURE_SLOT) {
            // "players\\<first 8 characters of the verdict word>.bmp": a plain name only.
            char name[9];
            util_copy_text(name, sizeof name, g_tbl_caption_text);
            char file[32], players[sizeof path];
            snprintf(file, sizeof file, "%s.bmp", name);
            if (!deal_path_name_ok(name, 8) ||
                !util_join_file_name(players, sizeof players, g_app_folder, "players") ||
                !util_join_file_name(path, sizeof path, players, file)) {
                DBG_WRITE(-1, "PICTURE", "No player picture for %s: not a file name", dbg_printable(name).c_str());
                return;
            }
            util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, path);
            opened = read_picture_file(g_lesson_item_path, bytes);
        } else {
            opened = read_archived_or_loose(bytes);
        }
    } catch (const std::bad_alloc &) {
        opened = false;
        bytes.clear();
    }
    if (!opened)
        return;     // a missing file leaves the slot as it was
    // g_lin_picture_name stays the movie's "bm" name: the interpreter
    // compares it after each step and reopens the picture when it changed.
    BitmapHeader header;
    const int fault = bitmap_check_header(bytes.data(), bytes.size(), entries, &header);
    if (fault != BITMAP_OK) {
        g_deal_picture_fault = fault;
        DBG_WRITE(-1, "PICTURE", "%s not shown: %s", g_lesson_item_path, bitmap_header_fault_text(fault));
        if (server)
            gdi_delete(*server);
        else if (slot_number != DEAL_DECK_PICTURE_SLOT)
            deal_free_picture_slot(slot_number);
        return;
    }
    HDC dc = GetDC(window);
    if (!dc)
        return;
    HPALETTE old_palette = nullptr;
    if (g_paint_deck_palette) {
        old_palette = SelectPalette(dc, g_paint_deck_palette, FALSE);
        RealizePalette(dc);
    }
    HBITMAP made = bitmap_from_checked_bytes(dc, bytes, header);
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
    // The decks' picture is the caller's to keep: it took the last one out.
    if (slot_number != DEAL_DECK_PICTURE_SLOT)
        gdi_delete(slot->bitmap);
    slot->bitmap = made;
    slot->width = header.width;
    slot->height = header.height;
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
