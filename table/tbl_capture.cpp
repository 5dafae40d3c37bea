// The screen capture: the table picture the painter composed last (its
// off-screen bitmap, so no repaint), written to "capture.bmp" in the program
// folder. Before the first paint there is no picture and no file is written;
// a file that could not be written whole is deleted again.
#include <windows.h>

#include <vector>

#include "core/app_globals.h"
#include "core/paint_dc.h"
#include "core/util_safety.h"
#include "paint/kit/paint_marks.h"
#include "table/tbl_bmp.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_main.h"

namespace {

BOOL write_file(HANDLE file, const void *data, DWORD size)
{
    DWORD written = 0;
    return WriteFile(file, data, size, &written, nullptr) && written == size;
}

// The info header and room for a full colour table, as GetDIBits fills it.
struct DibHeader {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

// Reads the bitmap's header and bottom-up pixels in its own depth,
// uncompressed. False when the bitmap cannot be read whole.
bool read_picture(HDC dc, HBITMAP bitmap, DibHeader &dib, std::vector<BYTE> &pixels)
{
    BITMAP info = {};
    if (GetObjectA(bitmap, sizeof info, &info) != (int)sizeof info || info.bmHeight <= 0)
        return false;
    ZeroMemory(&dib, sizeof dib);
    dib.header.biSize = sizeof dib.header;
    auto *as_info = reinterpret_cast<BITMAPINFO *>(&dib);
    if (!GetDIBits(dc, bitmap, 0, (UINT)info.bmHeight, nullptr, as_info, DIB_RGB_COLORS))
        return false;
    dib.header.biCompression = BI_RGB;
    const uint32_t size =
        tbl_dib_image_size(dib.header.biWidth, dib.header.biHeight, dib.header.biBitCount);
    if (size == 0 || dib.header.biHeight <= 0)
        return false;
    dib.header.biSizeImage = size;
    if (dib.header.biBitCount > 8)
        dib.header.biClrUsed = 0; // no colour table for 16, 24 and 32 bits
    else if (dib.header.biClrUsed == 0 || dib.header.biClrUsed > 256)
        dib.header.biClrUsed = 1u << dib.header.biBitCount;
    pixels.assign(size, 0);
    const int lines = GetDIBits(dc, bitmap, 0, (UINT)dib.header.biHeight, pixels.data(), as_info,
                                DIB_RGB_COLORS);
    return lines == dib.header.biHeight;
}

} // namespace

BOOL (*g_tbl_capture_writer)(HANDLE file, const void *data, DWORD size) = write_file;

void tbl_capture_screen()
{
    if (!g_tbl_main_window || !g_tbl_offscreen_bitmap)
        return; // nothing painted yet: no picture to write
    HDC window_dc = GetDC(g_tbl_main_window);
    if (!window_dc)
        return;
    PaintMemoryDc memory(window_dc);
    ReleaseDC(g_tbl_main_window, window_dc);
    if (!memory.get())
        return;
    DibHeader dib;
    std::vector<BYTE> pixels;
    if (!read_picture(memory.get(), g_tbl_offscreen_bitmap, dib, pixels))
        return;
    uint8_t file_header[TBL_BMP_FILE_HEADER_SIZE];
    if (!tbl_bmp_file_header(file_header, dib.header.biSizeImage, dib.header.biClrUsed))
        return;
    char path[MAX_PATH];
    if (!util_join_file_name(path, sizeof path, g_app_folder, "capture.bmp"))
        return;
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    const bool ok =
        g_tbl_capture_writer(file, file_header, sizeof file_header) &&
        g_tbl_capture_writer(file, &dib.header, sizeof dib.header) &&
        (dib.header.biClrUsed == 0 ||
         g_tbl_capture_writer(file, dib.colours, 4 * dib.header.biClrUsed)) &&
        g_tbl_capture_writer(file, pixels.data(), (DWORD)pixels.size());
    const bool closed = CloseHandle(file) != 0;
    if (!ok || !closed)
        DeleteFileA(path); // no half picture stays behind
}
