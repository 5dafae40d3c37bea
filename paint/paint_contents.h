// The contents page of a book (view mode 1) or of the trainer (view mode 2),
// drawn by the paint frame into its off-screen picture: the background and
// picture, the trainer's level buttons, the boxed columns of entries of the
// page shown and the page arrows. Publishes the geometry in
// g_tbl_contents_layout for the main window's mouse code.
#pragma once

#include <windows.h>

// dc: the drawing DC; scratch: a memory DC for the pictures; width and
// height: the paint rectangle.
void paint_contents_page(HDC dc, HDC scratch, int width, int height);

// Number k of a bk header's layout as the page reads it (list left 0, top 1, row
// height 2, row gap 3; then five colours of three numbers each: entry text,
// hovered background, hovered text, pressed background, pressed text),
// counted over the header's 19 numbers (its font's three fields passed over).
int paint_contents_book_number(int k);
