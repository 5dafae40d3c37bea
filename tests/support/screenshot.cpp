// Screenshots for the tests: a screen area saved as a 24-bit PNG, so a person
// can look at what a test showed.
#include "tests/support/screenshot.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

// Appends v with its high byte first, the byte order PNG uses for its integers: 738 (0x2E2) goes
// out as 00 00 02 E2.
static void put32(std::vector<unsigned char> &out, unsigned long v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back((unsigned char)(v >> s));
}

// Appends one PNG chunk: length, type, data, checksum. The length counts the data alone, while the
// CRC covers type and data, so those two are joined in body first. An empty data vector gives a
// valid 12-byte chunk, as IEND needs.
static void chunk(std::vector<unsigned char> &png, const char *type, const std::vector<unsigned char> &data)
{
    put32(png, (unsigned long)data.size());
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(0, body.data(), (uInt)body.size()));
}

// The screen area of rect as a 24-bit PNG file.
bool test_capture_png(RECT r, const std::string &path)
{
    HDC screen = GetDC(nullptr);
    bool saved = test_save_dc_png(screen, r, path);
    ReleaseDC(nullptr, screen);
    return saved;
}

// Copies the area into memory, lays it out as PNG scanlines, compresses them and writes the file.
// An empty area, a failed copy or a failed compression returns false before the file is opened, so
// an older picture at path stays.
bool test_save_dc_png(HDC screen, RECT r, const std::string &path)
{
    TestPixels pixels = TestPixels::of_dc(screen, r);
    int w = pixels.width(), h = pixels.height();
    if (w <= 0 || h <= 0)
        return false;
    std::vector<unsigned char> raw;
    // Each row is one filter byte and three bytes a pixel: 2 x 1 pixels take 7 bytes.
    raw.reserve((size_t)h * (1 + (size_t)w * 3));
    for (int y = 0; y < h; y++) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < w; x++) {
            COLORREF c = pixels.at(x, y);
            raw.insert(raw.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    }
    // size goes in as the room available and comes back as the length used; without the resize
    // below, the IDAT chunk would carry trailing bytes.
    uLongf size = compressBound((uLong)raw.size());
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, raw.data(), (uLong)raw.size(), 6) != Z_OK)
        return false;
    packed.resize(size);
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    put32(ihdr, (unsigned long)w);
    put32(ihdr, (unsigned long)h);
    // Eight bits a channel, colour type 2 (RGB without a palette), then the standard compression
    // and filter methods and no interlacing.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write((const char *)png.data(), (std::streamsize)png.size());
    return (bool)out;
}

// A bitmap can be selected into only one DC at a time, so the caller must not have it selected
// elsewhere. A point outside it gives CLR_INVALID.
COLORREF test_bitmap_pixel(HBITMAP bitmap, int x, int y)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

// Blits the area into a 32-bit DIB section, whose memory can be read directly instead of through a
// GetPixel call for each point.
TestPixels TestPixels::of_dc(HDC dc, RECT r)
{
    TestPixels p;
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return p;
    HDC mem = CreateCompatibleDC(dc);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    // A negative height makes the rows run top down, so that index y * width + x matches at().
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib && bits) {
        HGDIOBJ old = SelectObject(mem, dib);
        BitBlt(mem, 0, 0, w, h, dc, r.left, r.top, SRCCOPY);
        // GDI may still hold the blit in its batch; the bits are only sure to be there after the
        // flush.
        GdiFlush();
        const unsigned char *px = (const unsigned char *)bits;
        p.pixels_.resize((size_t)w * h);
        // The DIB stores blue, green, red and an unused byte, hence the reversed indexes. Four
        // bytes a pixel leave no padding between rows.
        for (size_t i = 0; i < p.pixels_.size(); i++)
            p.pixels_[i] = RGB(px[4 * i + 2], px[4 * i + 1], px[4 * i]);
        p.width_ = w;
        p.height_ = h;
        SelectObject(mem, old);
    }
    if (dib)
        DeleteObject(dib);
    DeleteDC(mem);
    return p;
}

TestPixels TestPixels::of_bitmap(HBITMAP bitmap)
{
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info))
        return TestPixels();
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, info.bmWidth, info.bmHeight};
    TestPixels p = of_dc(dc, all);
    SelectObject(dc, old);
    DeleteDC(dc);
    return p;
}

// Points outside the picture give CLR_INVALID, which no RGB() value equals, so callers may probe
// past the edges.
COLORREF TestPixels::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return CLR_INVALID;
    return pixels_[(size_t)y * width_ + x];
}

// The top left of a card in the deck picture: suit 2, rank 14 gives (882, 295). Bad arguments give
// a point far outside, where at() finds no pixel. Ranks start at 2, so column's first two entries
// are fillers.
POINT test_deck_cell(int suit, int rank)
{
    // Column lefts of the ranks 2..ace; rows clubs, diamonds, spades, hearts, backs.
    static const int column[15] = {0, 0, 1, 74, 148, 222, 295, 369, 444, 517, 590, 663, 736, 809, 882};
    static const int row_of_suit[5] = {393, 197, 295, 99, 1};
    if (suit < 0 || suit > 4 || rank < 2 || rank > 14)
        return POINT{-1000, -1000};
    return POINT{column[rank], row_of_suit[suit]};
}

TestPixels test_load_deck(HMODULE module, const char *name)
{
    // A DIB section keeps the picture's own colours instead of mapping them to the display's.
    HBITMAP deck = (HBITMAP)LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    TestPixels p = TestPixels::of_bitmap(deck);
    if (deck)
        DeleteObject(deck);
    return p;
}

// Counts the pixels that differ from the deck's face, leaving out key-coloured ones and expecting
// the caller's white for pure white. Returns -1 when nothing was compared, so an all-key cell
// cannot pass as a perfect match.
int test_face_mismatches(const TestPixels &painted, int x, int y, const TestPixels &deck, POINT cell,
                         int w, int h, COLORREF white)
{
    int wrong = 0, compared = 0;
    for (int v = 0; v < h; v++)
        for (int u = 0; u < w; u++) {
            COLORREF want = deck.at(cell.x + u, cell.y + v);
            if (want == TEST_DECK_KEY)
                continue;
            if (want == RGB(255, 255, 255))
                want = white;
            // A deck pixel outside the picture counts as wrong by itself; otherwise it would match
            // a painted pixel that is also outside, both being CLR_INVALID.
            wrong += want == CLR_INVALID || painted.at(x + u, y + v) != want;
            compared++;
        }
    return compared ? wrong : -1;
}

void test_raise_window(HWND window)
{
    HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (top && !(GetWindowLongA(top, GWL_EXSTYLE) & WS_EX_TOPMOST))
        SetWindowPos(top, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TestPixels test_client_pixels(HWND window)
{
    // The pixels are read from the screen, so a window lying on top would be in the picture.
    test_raise_window(window);
    RECT client;
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    RECT r = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    // Only what is on the screen can be read (a read that reaches past its
    // edge reads nothing at all); the part below or right of it is outside
    // the picture.
    r.right = std::min<LONG>(r.right, GetSystemMetrics(SM_CXSCREEN));
    r.bottom = std::min<LONG>(r.bottom, GetSystemMetrics(SM_CYSCREEN));
    HDC screen = GetDC(nullptr);
    TestPixels p = TestPixels::of_dc(screen, r);
    ReleaseDC(nullptr, screen);
    return p;
}

// Flood-fills each area of exactly this colour through its four direct neighbours; areas touching
// only at a corner give separate boxes. Rows above y_min are not entered, so an area crossing that
// line is cut there.
std::vector<TestBox> test_colour_boxes(const TestPixels &shot, COLORREF colour, int y_min, int min_w, int min_h)
{
    const int w = shot.width(), h = shot.height();
    std::vector<char> seen((size_t)w * h, 0);
    std::vector<TestBox> boxes;
    std::vector<POINT> stack;
    for (int y = (y_min > 0 ? y_min : 0); y < h; y++)
        for (int x = 0; x < w; x++) {
            if (seen[(size_t)y * w + x] || shot.at(x, y) != colour)
                continue;
            TestBox b = {x, y, x, y};
            stack.assign(1, POINT{x, y});
            // Pixels are marked when pushed, not when popped, so none is put on the stack twice.
            seen[(size_t)y * w + x] = 1;
            while (!stack.empty()) {
                POINT p = stack.back();
                stack.pop_back();
                b.left = std::min(b.left, (int)p.x);
                // Right and bottom lie one past the last pixel: columns 10 to 12 give left 10,
                // right 13, width 3.
                b.right = std::max(b.right, (int)p.x + 1);
                b.top = std::min(b.top, (int)p.y);
                b.bottom = std::max(b.bottom, (int)p.y + 1);
                const POINT next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
                for (POINT n : next)
                    if (n.x >= 0 && n.x < w && n.y >= y_min && n.y < h && !seen[(size_t)n.y * w + n.x] &&
                        shot.at(n.x, n.y) == colour) {
                        seen[(size_t)n.y * w + n.x] = 1;
                        stack.push_back(n);
                    }
            }
            if (b.right - b.left >= min_w && b.bottom - b.top >= min_h)
                boxes.push_back(b);
        }
    std::sort(boxes.begin(), boxes.end(), [](const TestBox &a, const TestBox &b) {
        if (std::abs(a.top - b.top) > 4)
            return a.top < b.top;
        return a.left < b.left;
    });
    return boxes;
}
