// The card decks and the card drawing. Decks come from the program's
// resources, or from deck files in the program folder's "decks" folder when
// the language asks for them and their headers pass the checks; every deck
// has a yellow and a grey copy made once, so marked and played cards cost one
// mask and one picture transfer like any other card.
#include "paint/kit/paint_cards.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app_globals.h"
#include "core/gdi_object.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/util_safety.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"

HBITMAP g_paint_decks[3], g_paint_deck_masks[3];
HBITMAP g_paint_decks_yellow[2], g_paint_deck_masks_yellow[2];
HBITMAP g_paint_decks_grey[2], g_paint_deck_masks_grey[2];
HPALETTE g_paint_deck_palette;
HBITMAP g_paint_back_picture, g_paint_back_mask, g_paint_lying_back_mask;
int g_deal_card_width = 71, g_deal_card_height = 96, g_deal_card_step = 74;

namespace {

const char *const k_deck_names[2] = {"WDECK", "DECK2"};
const int k_deck_heights[2] = {PAINT_WDECK_HEIGHT, PAINT_DECK2_HEIGHT};

HINSTANCE instance()
{
    return g_app_instance ? g_app_instance : GetModuleHandleA(nullptr);
}

bool read_small_file(const char *path, std::vector<unsigned char> &bytes)
{
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    bytes.clear();
    unsigned char chunk[16384];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (bytes.size() + n > PAINT_DECK_FILE_MAX) {
            fclose(f);
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    fclose(f);
    return true;
}

// A DIB section made from a checked bitmap file in memory: the pixels come
// from the bytes that were checked, not from a second read of the file.
HBITMAP section_from_file_bytes(const std::vector<unsigned char> &bytes)
{
    const unsigned char *info = bytes.data() + 14;
    BITMAPINFOHEADER header;
    memcpy(&header, info, sizeof header);
    DWORD colours = header.biClrUsed ? header.biClrUsed : 256;
    std::vector<unsigned char> bmi(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
    header.biSize = sizeof header;
    memcpy(bmi.data(), &header, sizeof header);
    memcpy(bmi.data() + sizeof header, info + ((const BITMAPINFOHEADER *)info)->biSize,
           colours * sizeof(RGBQUAD));
    void *bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, (BITMAPINFO *)bmi.data(), DIB_RGB_COLORS, &bits,
                                       nullptr, 0);
    if (!section || !bits)
        return section;
    DWORD offset;
    memcpy(&offset, bytes.data() + 10, sizeof offset);
    LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    size_t stride = ((size_t)header.biWidth + 3) & ~(size_t)3;
    memcpy(bits, bytes.data() + offset, stride * (size_t)height);
    return section;
}

// The deck file, when the language asks for one and it is a good deck of
// the right size; null otherwise.
HBITMAP load_deck_file(int deck, bool device_dependent)
{
    char relative[64];
    int wanted = paint_deck_file_name(k_deck_names[deck], g_cfg_ui_language, g_cfg_language,
                                      relative, sizeof relative);
    if (!wanted && !device_dependent)
        return nullptr;
    // Deck files live in the program folder, never in the current folder.
    char path[MAX_PATH + 80];
    snprintf(path, sizeof path, "%s\\%s", g_app_folder, relative);
    std::vector<unsigned char> bytes;
    if (!read_small_file(path, bytes) ||
        !paint_check_deck_file(bytes.data(), bytes.size(), PAINT_WDECK_WIDTH, k_deck_heights[deck]))
        return nullptr;
    HBITMAP section = section_from_file_bytes(bytes);
    if (!section || !device_dependent)
        return section;
    // The compatibility path keeps a device-dependent copy.
    HBITMAP ddb = (HBITMAP)CopyImage(section, IMAGE_BITMAP, 0, 0, 0);
    DeleteObject(section);
    return ddb;
}

HBITMAP load_deck(int deck)
{
    bool compat = g_app_windows_40 != 0;
    HBITMAP b = load_deck_file(deck, compat);
    if (!b)
        b = (HBITMAP)LoadImageA(instance(), k_deck_names[deck], IMAGE_BITMAP, 0, 0,
                                compat ? 0 : LR_CREATEDIBSECTION);
    return b;
}

void make_palette()
{
    gdi_delete(g_paint_deck_palette);
    HRSRC found = FindResourceA(instance(), "DECK2", MAKEINTRESOURCEA(2)); // RT_BITMAP
    HGLOBAL loaded = found ? LoadResource(instance(), found) : nullptr;
    const unsigned char *data = loaded ? (const unsigned char *)LockResource(loaded) : nullptr;
    DWORD size = found ? SizeofResource(instance(), found) : 0;
    if (!data || size < sizeof(BITMAPINFOHEADER))
        return;
    BITMAPINFOHEADER header;
    memcpy(&header, data, sizeof header);
    DWORD count = header.biClrUsed;
    if (!count)
        count = header.biBitCount == 1 ? 2 : header.biBitCount == 4 ? 16 : header.biBitCount == 8 ? 256 : 0;
    if (count > 256 || header.biSize < sizeof header ||
        (DWORD)header.biSize + count * sizeof(RGBQUAD) > size)
        return; // a table that does not fit its resource gives no palette
    std::vector<unsigned char> buf(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY), 0);
    LOGPALETTE *pal = (LOGPALETTE *)buf.data();
    pal->palVersion = 0x300;
    pal->palNumEntries = (WORD)count;
    const RGBQUAD *table = (const RGBQUAD *)(data + header.biSize);
    for (DWORD i = 0; i < count; i++) {
        pal->palPalEntry[i].peRed = table[i].rgbRed;
        pal->palPalEntry[i].peGreen = table[i].rgbGreen;
        pal->palPalEntry[i].peBlue = table[i].rgbBlue;
        pal->palPalEntry[i].peFlags = 0;
    }
    if (count)
        g_paint_deck_palette = CreatePalette(pal);
}

// Compatibility path: white pixels of a device-dependent copy become colour.
void tint_white(HBITMAP picture, COLORREF colour)
{
    BITMAP info;
    if (!picture || !GetObjectA(picture, sizeof info, &info))
        return;
    HBITMAP white_mask = paint_make_mask_screen(picture, RGB(255, 255, 255));
    if (!white_mask)
        return;
    // The white pixels are black now; paint the colour through the mask.
    PaintMemoryDc pic(nullptr, picture), mask(nullptr, white_mask);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old = SelectObject(pic.get(), brush);
    SetBkColor(pic.get(), RGB(255, 255, 255));
    SetTextColor(pic.get(), RGB(0, 0, 0));
    BitBlt(pic.get(), 0, 0, info.bmWidth, info.bmHeight, mask.get(), 0, 0, 0x00EA02E9); // (P & S) | D
    SelectObject(pic.get(), old);
    DeleteObject(brush);
    DeleteObject(white_mask);
}

// False only for a palette picture whose colour table lacks the colour.
bool palette_has(HDC dc, HBITMAP picture, COLORREF colour)
{
    DIBSECTION dib;
    if (GetObjectA(picture, sizeof dib, &dib) != (int)sizeof dib || dib.dsBm.bmBitsPixel > 8)
        return true;
    RGBQUAD table[256];
    UINT n = GetDIBColorTable(dc, 0, 256, table);
    for (UINT i = 0; i < n; i++)
        if (RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue) == colour)
            return true;
    return false;
}

int highlight_kind(HBITMAP deck)
{
    for (HBITMAP b : g_paint_decks_yellow)
        if (b && b == deck)
            return PAINT_DECK_YELLOW;
    for (HBITMAP b : g_paint_decks_grey)
        if (b && b == deck)
            return PAINT_DECK_GREY;
    return PAINT_DECK_PLAIN;
}

// An empty monochrome bitmap of the picture's size; null for no picture.
HBITMAP new_mask_for(HBITMAP picture, BITMAP &info)
{
    if (!picture || !GetObjectA(picture, sizeof info, &info))
        return nullptr;
    return CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
}

} // namespace

HBITMAP paint_make_mask(HBITMAP picture, COLORREF key)
{
    BITMAP info;
    HBITMAP mask = new_mask_for(picture, info);
    if (!mask)
        return nullptr;
    PaintMemoryDc src(nullptr, picture), dst(nullptr, mask);
    if (!palette_has(src.get(), picture, key)) {
        // A palette picture without the key colour has no transparent pixel;
        // matched to its nearest entry, the key would mask out real colours.
        PatBlt(dst.get(), 0, 0, info.bmWidth, info.bmHeight, BLACKNESS);
        return mask;
    }
    // Colour to monochrome: pixels of the background colour become white.
    SetBkColor(src.get(), key);
    BitBlt(dst.get(), 0, 0, info.bmWidth, info.bmHeight, src.get(), 0, 0, SRCCOPY);
    // Monochrome to colour turns white into the key, black into black: the
    // exclusive-or clears the key pixels and leaves the others alone.
    SetTextColor(src.get(), RGB(0, 0, 0));
    BitBlt(src.get(), 0, 0, info.bmWidth, info.bmHeight, dst.get(), 0, 0, SRCINVERT);
    return mask;
}

HBITMAP paint_make_mask_screen(HBITMAP picture, COLORREF key)
{
    BITMAP info;
    HBITMAP mask = new_mask_for(picture, info);
    if (!mask)
        return nullptr;
    HDC screen = GetDC(g_tbl_main_window);
    {
        PaintMemoryDc src(screen, picture), dst(screen, mask);
        SetBkColor(src.get(), key);
        BitBlt(dst.get(), 0, 0, info.bmWidth, info.bmHeight, src.get(), 0, 0, SRCCOPY);
        // White mask pixels become black, black ones white; "and" clears the key.
        SetBkColor(src.get(), RGB(0, 0, 0));
        SetTextColor(src.get(), RGB(255, 255, 255));
        BitBlt(src.get(), 0, 0, info.bmWidth, info.bmHeight, dst.get(), 0, 0, SRCAND);
    }
    ReleaseDC(g_tbl_main_window, screen);
    return mask;
}

void paint_recolour_deck(HBITMAP deck, char index)
{
    DIBSECTION dib;
    if (!deck || GetObjectA(deck, sizeof dib, &dib) != (int)sizeof dib || !dib.dsBm.bmBits ||
        dib.dsBm.bmBitsPixel != 8)
        return;
    GdiFlush();
    unsigned char *bits = (unsigned char *)dib.dsBm.bmBits;
    for (LONG y = 0; y < dib.dsBm.bmHeight; y++) {
        unsigned char *row = bits + (size_t)y * dib.dsBm.bmWidthBytes;
        for (LONG x = 0; x < dib.dsBm.bmWidth; x++)
            if (row[x] == PAINT_DECK_INDEX_WHITE)
                row[x] = (unsigned char)index;
    }
}

// Which pictures of each deck were asked for since the decks were last
// (re)loaded, by kind (plain, yellow, grey): a picture that fails to load is
// not tried again at every paint.
static bool s_deck_tried[2][3];

// Deletes the three copies of deck d and their masks.
static void drop_deck(int d)
{
    gdi_delete(g_paint_decks[d]);
    gdi_delete(g_paint_deck_masks[d]);
    gdi_delete(g_paint_decks_yellow[d]);
    gdi_delete(g_paint_deck_masks_yellow[d]);
    gdi_delete(g_paint_decks_grey[d]);
    gdi_delete(g_paint_deck_masks_grey[d]);
    for (bool &tried : s_deck_tried[d])
        tried = false;
}

void paint_free_card_decks()
{
    for (int d = 0; d < 2; d++) {
        drop_deck(d);
    }
    gdi_delete(g_paint_deck_palette);
}

static HBITMAP make_mask(HBITMAP picture)
{
    return g_app_windows_40 ? paint_make_mask_screen(picture, PAINT_CARD_KEY)
                            : paint_make_mask(picture, PAINT_CARD_KEY);
}

// The slots of one deck picture and its mask in the deck tables.
struct DeckSlot {
    HBITMAP &picture, &mask;
};

static DeckSlot deck_slot(int kind, int d)
{
    switch (kind) {
    case PAINT_DECK_YELLOW: return {g_paint_decks_yellow[d], g_paint_deck_masks_yellow[d]};
    case PAINT_DECK_GREY: return {g_paint_decks_grey[d], g_paint_deck_masks_grey[d]};
    default: return {g_paint_decks[d], g_paint_deck_masks[d]};
    }
}

// One picture of deck d, loaded with its mask: the plain deck, or a further
// load of it with the card white turned yellow or grey.
static void make_deck_picture(int kind, int d)
{
    DeckSlot slot = deck_slot(kind, d);
    HBITMAP &picture = slot.picture;
    picture = load_deck(d);
    if (!picture)
        return;
    if (kind != PAINT_DECK_PLAIN && g_app_windows_40)
        tint_white(picture, kind == PAINT_DECK_YELLOW ? RGB(255, 255, 64) : RGB(191, 191, 191));
    else if (kind != PAINT_DECK_PLAIN)
        paint_recolour_deck(picture, (char)(kind == PAINT_DECK_YELLOW ? PAINT_DECK_INDEX_YELLOW
                                                                       : PAINT_DECK_INDEX_GREY));
    slot.mask = make_mask(picture);
}

// Start-up and a language change drop the decks and make the palette; each
// deck picture (the plain decks and their yellow and grey copies, 2.5 MB in
// all) is loaded the first time a card is drawn from it (paint_deck_picture),
// so a start that shows no card loads none.
void paint_load_card_decks()
{
    for (int d = 1; d >= 0; d--)
        drop_deck(d);
    make_palette();
}

HBITMAP paint_deck_picture(int kind, int d, HBITMAP *mask)
{
    HBITMAP picture = nullptr, picture_mask = nullptr;
    if (d >= 0 && d < 2 && kind >= PAINT_DECK_PLAIN && kind <= PAINT_DECK_GREY) {
        if (!s_deck_tried[d][kind]) {
            s_deck_tried[d][kind] = true;
            make_deck_picture(kind, d);
        }
        const DeckSlot slot = deck_slot(kind, d);
        picture = slot.picture;
        picture_mask = slot.mask;
    }
    if (mask)
        *mask = picture_mask;
    return picture;
}

void paint_free_custom_pictures()
{
    gdi_delete(g_paint_back_picture);
    gdi_delete(g_paint_back_mask);
    gdi_delete(g_paint_decks[2]);
    gdi_delete(g_paint_lying_back_mask);
    g_paint_deck_masks[2] = nullptr;
}

void paint_load_custom_pictures()
{
    paint_free_custom_pictures();
    if (g_app_windows_40)
        return;
    char path[MAX_PATH + 40];
    snprintf(path, sizeof path, "%s\\temp\\98_98.bmp", g_app_folder);
    g_paint_back_picture =
        (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!g_paint_back_picture)
        return;
    g_paint_back_mask = paint_make_mask(g_paint_back_picture, PAINT_CARD_KEY);
    snprintf(path, sizeof path, "%s\\temp\\99_99.bmp", g_app_folder);
    g_paint_decks[2] =
        (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!g_paint_decks[2]) {
        paint_free_custom_pictures(); // both or neither
        return;
    }
    g_paint_lying_back_mask = paint_make_mask(g_paint_decks[2], PAINT_CARD_KEY);
    g_paint_deck_masks[2] = g_paint_lying_back_mask;
}

COLORREF paint_suit_ink(int suit)
{
    return suit == 2 || suit == 3 ? RGB(255, 0, 0) : RGB(0, 0, 0);
}

void paint_board_change_stub() {}

namespace {

// Left and right edge nudges of a big card's corner rank text.
struct CornerNudge {
    int upper, lower;
};

CornerNudge corner_nudge(int rank, int language, char letter)
{
    if (rank == 10)
        return {-2, 2};
    if (rank == 11 && language == 9)
        return {-2, 2}; // Swedish "kn": -3 then +1, +3 then -1
    if (rank == 11 && language == 2)
        return {-1, 5};
    if (rank <= 11)
        return {1, -1};
    if (rank == 14)
        return {0, 4};
    int upper = letter == g_app_rank_letters_english[rank] ? -1 : 0;
    int lower = rank == 12 ? (language == 2 ? 4 : 6) : 5;
    return {upper, lower};
}

void draw_text_at(HDC dc, const char *text, int n, RECT r, UINT format)
{
    DrawTextA(dc, text, n, &r, format | DT_SINGLELINE | DT_NOCLIP);
}

// Where the ten's digits start, from the card's left edge, so that their
// ink runs from one pixel in with one pixel between them; no font when the
// ten's font is not made or cannot be measured.
struct TenIndex {
    HFONT font = nullptr;
    int one = 0, zero = 0;
};

TenIndex ten_index(HDC dc, HFONT font)
{
    TenIndex at;
    if (!font)
        return at;
    HGDIOBJ old = SelectObject(dc, font);
    ABC digits[2] = {}; // '0', '1'
    const bool measured = GetCharABCWidthsA(dc, '0', '1', digits) != FALSE;
    SelectObject(dc, old);
    if (!measured)
        return at;
    at.font = font;
    at.one = 1 - digits[1].abcA;
    at.zero = 1 + (int)digits[1].abcB + 1 - digits[0].abcA;
    return at;
}

void draw_big_corners(HDC dc, int x, int y, int src_x, int src_y)
{
    int rank = paint_cell_rank(src_x), suit = paint_cell_suit(src_y);
    if (rank < 2 || rank > 14)
        return;
    const int w = g_deal_card_width, h = g_deal_card_height;
    const int language = g_cfg_ui_language;
    char first[2] = {0, 0}, second[2] = {0, 0};
    if (rank == 10) {
        first[0] = '1';
        second[0] = '0';
    } else if (rank == 11 && language == 9) {
        first[0] = 'k';
        second[0] = 'n';
    } else {
        first[0] = language == 6 ? g_app_rank_letters_english[rank] : g_app_rank_letters[rank];
    }
    CornerNudge nudge = corner_nudge(rank, language, first[0]);
    COLORREF old_colour = SetTextColor(dc, paint_suit_ink(suit));
    int old_mode = SetBkMode(dc, TRANSPARENT);
    const int spade = suit == 1 ? 1 : 0, ten = rank == 10 ? 1 : 0;

    RECT r = {x + 2, y - 2, x + w - 2, y + h - 4};
    HGDIOBJ old_font = SelectObject(dc, g_tbl_font_card_rank);
    RECT t = r;
    // The ten keeps both digits in the strip that the next card of a row
    // leaves uncovered: the "1" from the card's edge, the "0" one pixel
    // after the "1" ends, in the ten's narrowed font.
    const TenIndex ten_at = ten ? ten_index(dc, g_tbl_font_card_ten) : TenIndex{};
    if (ten_at.font) {
        SelectObject(dc, ten_at.font);
        t.left = x + ten_at.one;
        draw_text_at(dc, first, 1, t, DT_LEFT | DT_TOP);
        t.left = x + ten_at.zero;
        draw_text_at(dc, second, 1, t, DT_LEFT | DT_TOP);
    } else {
        t.left += nudge.upper;
        draw_text_at(dc, first, 1, t, DT_LEFT | DT_TOP);
        if (second[0]) {
            t.left += 11;
            draw_text_at(dc, second, 1, t, DT_LEFT | DT_TOP);
        }
    }
    SelectObject(dc, g_tbl_font_card_suit);
    t = r;
    t.top += 14;
    t.left -= 2 + spade - ten + (ten ? 2 : 0);
    paint_draw_suit_sign(dc, suit, t, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);

    RECT b = {x + 2, y - 2, x + w + 12, y + h + 29};
    SelectObject(dc, g_tbl_font_card_rank_flip);
    t = b;
    t.right += nudge.lower;
    if (ten_at.font && g_tbl_font_card_ten_flip) {
        // Turned, the same spacing from the right: "0" left of the "1".
        SelectObject(dc, g_tbl_font_card_ten_flip);
        draw_text_at(dc, first, 1, t, DT_RIGHT | DT_BOTTOM);
        t.right -= ten_at.zero - ten_at.one;
        draw_text_at(dc, second, 1, t, DT_RIGHT | DT_BOTTOM);
    } else {
        draw_text_at(dc, first, 1, t, DT_RIGHT | DT_BOTTOM);
        if (second[0]) {
            t.right -= 11;
            draw_text_at(dc, second, 1, t, DT_RIGHT | DT_BOTTOM);
        }
    }
    SelectObject(dc, g_tbl_font_card_suit_flip);
    t = b;
    t.bottom -= 7;
    t.right += 10 + spade;
    paint_draw_suit_sign(dc, suit, t, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP);

    SelectObject(dc, old_font);
    SetBkMode(dc, old_mode);
    SetTextColor(dc, old_colour);
}

} // namespace

void paint_card(HDC dc, HBITMAP deck, HBITMAP mask, int x, int y, int cx, int cy, int src_x,
                int src_y, int big)
{
    if (!dc || !deck)
        return;
    const int kind = highlight_kind(deck);
    PaintMemoryDc pic(dc, deck), msk(dc, mask);
    if (!pic.get() || !msk.get())
        return;
    COLORREF old_text = SetTextColor(dc, RGB(0, 0, 0));
    COLORREF old_bk = SetBkColor(dc, RGB(255, 255, 255));
    if (!g_cfg_big_cards_active || !big) {
        if (mask) {
            BitBlt(dc, x, y, cx, cy, msk.get(), src_x, src_y, SRCAND);
            BitBlt(dc, x, y, cx, cy, pic.get(), src_x, src_y, SRCPAINT);
        } else {
            BitBlt(dc, x, y, cx, cy, pic.get(), src_x, src_y, SRCCOPY);
        }
    } else {
        const int w = g_deal_card_width, h = g_deal_card_height;
        bool lying = cx == h && cy == w;
        int dw = lying ? h : w, dh = lying ? w : h;
        int sw = lying ? 96 : 71, sh = lying ? 71 : 96;
        int old_mode = SetStretchBltMode(dc, COLORONCOLOR);
        if (mask)
            StretchBlt(dc, x, y, dw, dh, msk.get(), src_x, src_y, sw, sh, SRCAND);
        if (lying || src_y == 0 || src_y > 350) {
            StretchBlt(dc, x, y, dw, dh, pic.get(), src_x, src_y, sw, sh, mask ? SRCPAINT : SRCCOPY);
        } else {
            HBRUSH yellow = nullptr;
            HGDIOBJ brush = GetStockObject(WHITE_BRUSH);
            if (kind == PAINT_DECK_YELLOW)
                brush = yellow = CreateSolidBrush(RGB(255, 255, 0));
            else if (kind == PAINT_DECK_GREY)
                brush = GetStockObject(LTGRAY_BRUSH);
            HGDIOBJ old_brush = SelectObject(dc, brush);
            RoundRect(dc, x, y, x + w, y + h, 8, 8);
            SelectObject(dc, old_brush);
            if (yellow)
                DeleteObject(yellow);
            // The middle of the face comes from WDECK of the same highlight
            // (the highlight kinds are the deck kinds).
            HBITMAP face = paint_deck_picture(kind, 0, nullptr);
            if (face) {
                PaintMemoryDc mid(dc, face);
                int inset = paint_big_inset(src_x);
                int pw = 71 - 2 * inset, ph = 86;
                BitBlt(dc, x + (w - pw) / 2, y + (h - ph) / 2, pw, ph, mid.get(), src_x + inset,
                       src_y + 5, SRCCOPY);
            }
            draw_big_corners(dc, x, y, src_x, src_y);
        }
        SetStretchBltMode(dc, old_mode);
    }
    SetBkColor(dc, old_bk);
    SetTextColor(dc, old_text);
}
