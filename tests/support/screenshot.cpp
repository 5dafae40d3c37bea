// Screenshots for the tests: a screen area saved as a 24-bit PNG, so a person
// can look at what a test showed.
#include "tests/support/screenshot.h"

#include <zlib.h>

#include <fstream>
#include <vector>

static void put32(std::vector<unsigned char> &out, unsigned long v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back((unsigned char)(v >> s));
}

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

bool test_save_dc_png(HDC screen, RECT r, const std::string &path)
{
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return false;
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::vector<unsigned char> raw;
    const unsigned char *px = (const unsigned char *)bits;
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        for (int x = 0; x < w; x++) {
            const unsigned char *p = px + ((size_t)y * w + x) * 4;
            raw.insert(raw.end(), {p[2], p[1], p[0]});
        }
    }
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    uLongf size = compressBound((uLong)raw.size());
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, raw.data(), (uLong)raw.size(), 6) != Z_OK)
        return false;
    packed.resize(size);
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    put32(ihdr, (unsigned long)w);
    put32(ihdr, (unsigned long)h);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write((const char *)png.data(), (std::streamsize)png.size());
    return (bool)out;
}

COLORREF test_bitmap_pixel(HBITMAP bitmap, int x, int y)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}
