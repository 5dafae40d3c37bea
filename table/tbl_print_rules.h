// The printed page without windows: how big the window's picture is, where
// it lands on the page with its title above and the copyright line below,
// and the copyright line of each language.
#pragma once

// Height of the picture taken of a window's client area: the main window
// loses its toolbar's height at the bottom, any other window (the
// convention-card window has no toolbar) keeps its whole client area.
// 0 or less when nothing is left to print.
int tbl_print_image_height(int client_height, int toolbar_height, bool main_window);

// Where the picture goes on a page, in printer pixels.
struct TblPrintLayout {
    int x, y;          // top left of the picture: a tenth of the page in from the edges
    int width, height; // the picture's size on paper, its shape kept
    int title_y;       // top of the title line, 1.3 title heights above the picture
    int footer_y;      // top of the copyright line, 0.3 title heights below it
};

// Lays a picture of image_width x image_height out on a page of
// page_width x page_height pixels whose title line is title_height tall.
// The picture fills 80 % of the page's width, or 80 % of its height when it
// is too tall for that (the smaller of the two fits), so that it never runs
// past the lower margin. False (out untouched) for an empty picture or page.
bool tbl_print_page_layout(int page_width, int page_height, int image_width,
                           int image_height, int title_height, TblPrintLayout *out);

// The copyright line under the picture: Dutch for user-interface language 2
// (Nederlands), English for every other.
const char *tbl_print_footer(int ui_language);

// The name the print spooler shows for the document.
extern const char g_tbl_print_document_name[];
