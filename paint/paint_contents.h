// The contents page of a book (view mode 1) or of the trainer (view mode 2),
// drawn by the paint frame into its off-screen picture: the background and
// picture, the trainer's level buttons, the boxed columns of entries of the
// page shown and the page arrows. Publishes the geometry in
// g_tbl_contents_layout for the main window's mouse code.
#pragma once

#include <windows.h>

// dc: the drawing DC; scratch: a memory DC for the pictures; width and
// height: the paint rectangle. In a wide or maximised window the page ends
// with the board; the frame paints the pane under it.
void paint_contents_page(HDC dc, HDC scratch, int width, int height);

// After each paint the main window carries the page's places as window
// properties (value MAKELONG(a, b), 0 for a thing not drawn), read by the
// user journeys: "contents.arrow0" / "contents.arrow1" the centre of the
// previous / next arrow; "contents.level1".."contents.level5" the centre of
// a level button; "contents.column0".."contents.column12" (x inside the
// column's titles, index of its first entry); "contents.rows" (y of the
// first row's middle, distance between rows); "contents.page" (page shown,
// last page). Entry first + k of a column is at (x, y + k x distance).

// Number k of a bk header's layout as the page reads it (list left 0, top 1, row
// height 2, row gap 3; then five colours of three numbers each: entry text,
// hovered background, hovered text, pressed background, pressed text),
// counted over the header's 19 numbers (its font's three fields passed over).
int paint_contents_book_number(int k);
