// Screenshots for the tests, and the pixel reads that check what a painter
// drew: a picture read once into memory, the deck art's own grid, and the
// comparison of a painted card with its cell in the deck.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Copies the screen area r into a 24-bit PNG file; false when r is empty or
// the file cannot be written.
bool test_capture_png(RECT r, const std::string &path);
// The same from any device context (a memory DC holding a picture).
bool test_save_dc_png(HDC dc, RECT r, const std::string &path);
// The colour of one pixel of a bitmap (CLR_INVALID outside it).
COLORREF test_bitmap_pixel(HBITMAP bitmap, int x, int y);

// The pixels of a picture, read once: a bitmap, or an area of a DC (the
// screen). Empty when the picture cannot be read.
class TestPixels {
public:
    static TestPixels of_bitmap(HBITMAP bitmap);
    static TestPixels of_dc(HDC dc, RECT r);
    int width() const { return width_; }
    int height() const { return height_; }
    // CLR_INVALID outside the picture.
    COLORREF at(int x, int y) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<COLORREF> pixels_;
};

// Two pictures of one size that agree on every other pixel of every other
// row: the window held still between them.
inline bool same_picture(const TestPixels &a, const TestPixels &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2)
            if (a.at(x, y) != b.at(x, y))
                return false;
    return true;
}

// The colour around the cards of our decks (tools/make_deck.py).
const COLORREF TEST_DECK_KEY = RGB(49, 156, 0);
// Top left of a card's cell in the decks WDECK and DECK2 (suit 1-4 spades,
// hearts, diamonds, clubs; rank 2-14), from the deck art's grid, not from
// the painter; suit 0 rank 2 is WDECK's upright back.
POINT test_deck_cell(int suit, int rank);
// The deck picture (from the resources of module, the program or a test
// program holding them) named "WDECK" or "DECK2", as loaded from its file.
TestPixels test_load_deck(HMODULE module, const char *name);
// The window's client area as it is on the screen now, as far as the
// screen shows it (a part past the screen's right or bottom edge is not in
// the picture).
TestPixels test_client_pixels(HWND window);
// Puts the window's top-level window above every window that is not
// topmost, without activating it: the tests share one display, and another
// test's program window may lie over the part read from the screen.
void test_raise_window(HWND window);
// Pixels of the w x h top left part of the card's cell that the painter got
// wrong at (x, y) of painted: the deck's colour expected wherever the deck
// is not TEST_DECK_KEY, the card's white as white. Pixels outside painted
// count as wrong; -1 when the area holds no pixel of the face (an empty
// rectangle: nothing was painted there).
int test_face_mismatches(const TestPixels &painted, int x, int y, const TestPixels &deck, POINT cell,
                         int w, int h, COLORREF white = RGB(255, 255, 255));

// A filled box of one colour on the screen (an answer button, a bidding
// box's cell).
struct TestBox {
    int left, top, right, bottom;
    int cx() const { return (left + right) / 2; }
    int cy() const { return (top + bottom) / 2; }
};
// The boxes of one colour below y_min, at least min_w x min_h, in reading
// order (rows top to bottom, left to right in a row).
std::vector<TestBox> test_colour_boxes(const TestPixels &shot, COLORREF colour, int y_min, int min_w, int min_h);
