// Printing a window: its client area as the screen shows it, stretched onto
// one page with the window's title above and the copyright line below. The
// print dialog and the printer's document calls go through g_tbl_printer,
// which a test points at a memory page.
#pragma once

#include <windows.h>

// The printer as printing uses it. The program's own calls are the print
// dialog, GetDeviceCaps and the spooler's document and page calls.
struct TblPrinterCalls {
    HDC (*choose_printer)();                  // the print dialog: a printer DC or 0
    void (*page_size)(HDC printer, int *width, int *height); // printable pixels
    int (*start_doc)(HDC printer, const DOCINFOA *document);
    int (*start_page)(HDC printer);
    int (*end_page)(HDC printer);
    int (*end_doc)(HDC printer);
    int (*abort_doc)(HDC printer);
    void (*delete_printer)(HDC printer);
};
extern TblPrinterCalls g_tbl_printer;
// The program's own printer calls (what g_tbl_printer holds at start).
extern const TblPrinterCalls g_tbl_system_printer;

// Prints window on one page. 1 when the page went to the printer; 0 when
// window is not a window, the print dialog was cancelled, the picture
// cannot be made, or the printer refused the document or the page (the
// user is told so in a message box owned by the window).
int tbl_print_window(HWND window);

// Its steps.
// The print dialog (owner the main window, one page, one copy): the printer
// DC it returns, 0 when cancelled.
HDC tbl_print_choose_printer();
// A palette of the screen's system colours on a palette screen, else null.
HPALETTE tbl_print_system_palette();
// A 24-bit bottom-up bitmap section of width x height; null on failure.
HBITMAP tbl_print_create_dib(HDC dc, int width, int height, void **bits);
int tbl_print_window_image(HWND window);
