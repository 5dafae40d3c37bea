// Screenshots for the tests.
#pragma once

#include <windows.h>

#include <string>

// Copies the screen area r into a 24-bit PNG file; false when r is empty or
// the file cannot be written.
bool test_capture_png(RECT r, const std::string &path);
// The same from any device context (a memory DC holding a picture).
bool test_save_dc_png(HDC dc, RECT r, const std::string &path);
// The colour of one pixel of a bitmap (CLR_INVALID outside it).
COLORREF test_bitmap_pixel(HBITMAP bitmap, int x, int y);
