// Printing a window on one page (see tbl_print.h). The picture is taken
// from the screen after the window was brought to the top and updated, so
// it shows what the user sees; the page geometry is tbl_print_rules.cpp's.
#include "table/tbl_print.h"

#include <commdlg.h>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/paint_dc.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_print_rules.h"

namespace {

HDC system_choose_printer()
{
    return tbl_print_choose_printer();
}

void system_page_size(HDC printer, int *width, int *height)
{
    *width = GetDeviceCaps(printer, HORZRES);
    *height = GetDeviceCaps(printer, VERTRES);
}

int system_start_doc(HDC printer, const DOCINFOA *document)
{
    return StartDocA(printer, document);
}

void system_delete_printer(HDC printer)
{
    DeleteDC(printer);
}

// The window's DC for a scope.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc()
    {
        if (dc_)
            ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc &) = delete;
    WindowDc &operator=(const WindowDc &) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// The printer DC, given back through g_tbl_printer at the end of the scope.
class PrinterDc {
public:
    explicit PrinterDc(HDC dc) : dc_(dc) {}
    ~PrinterDc()
    {
        if (dc_)
            g_tbl_printer.delete_printer(dc_);
    }
    PrinterDc(const PrinterDc &) = delete;
    PrinterDc &operator=(const PrinterDc &) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// The printer's refusal, told to the user.
void tell_print_failed(HWND owner)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text("AZ602", text, sizeof text) < 0 || !text[0])
        lstrcpynA(text, "The printer did not take the page: nothing was printed.", sizeof text);
    app_message_box(owner, text, "Error", MB_OK | MB_ICONWARNING);
}

// Height of the title line in the printer's current font.
int title_height(HDC printer, const char *title, int length)
{
    SIZE size = {};
    if (length > 0 && GetTextExtentPoint32A(printer, title, length, &size) && size.cy > 0)
        return size.cy;
    TEXTMETRICA metrics = {};
    return GetTextMetricsA(printer, &metrics) ? metrics.tmHeight : 0;
}

// Puts the picture with its title and footer on the page already started.
// False when the picture could not be stretched onto it.
bool draw_page(HDC printer, const TblPrintLayout &layout, const BITMAPINFO &info,
               const void *bits, const char *title, int title_length)
{
    SetStretchBltMode(printer, COLORONCOLOR);
    const int lines = StretchDIBits(printer, layout.x, layout.y, layout.width, layout.height, 0, 0,
                                    info.bmiHeader.biWidth, info.bmiHeader.biHeight, bits, &info,
                                    DIB_RGB_COLORS, SRCCOPY);
    if (lines == 0 || lines == (int)GDI_ERROR)
        return false;
    if (title_length > 0)
        TextOutA(printer, layout.x, layout.title_y, title, title_length);
    const char *footer = tbl_print_footer(g_cfg_ui_language);
    TextOutA(printer, layout.x, layout.footer_y, footer, lstrlenA(footer));
    return true;
}

// The page and document calls in the seam's calling convention (the
// system's own are stdcall in the 32-bit build).
int system_start_page(HDC printer) { return StartPage(printer); }
int system_end_page(HDC printer) { return EndPage(printer); }
int system_end_doc(HDC printer) { return EndDoc(printer); }
int system_abort_doc(HDC printer) { return AbortDoc(printer); }

} // namespace

const TblPrinterCalls g_tbl_system_printer = {
    system_choose_printer, system_page_size, system_start_doc, system_start_page,
    system_end_page,       system_end_doc,   system_abort_doc, system_delete_printer,
};
TblPrinterCalls g_tbl_printer = g_tbl_system_printer;

HDC tbl_print_choose_printer()
{
    PRINTDLGA dialog;
    ZeroMemory(&dialog, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_tbl_main_window;
    dialog.Flags = PD_RETURNDC;
    dialog.nFromPage = 1;
    dialog.nToPage = 1;
    dialog.nMinPage = 1;
    dialog.nMaxPage = 1;
    dialog.nCopies = 1;
    dialog.hInstance = g_app_instance;
    if (!PrintDlgA(&dialog))
        return nullptr;
    // The dialog's device records belong to the caller.
    if (dialog.hDevMode)
        GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames)
        GlobalFree(dialog.hDevNames);
    return dialog.hDC;
}

HPALETTE tbl_print_system_palette()
{
    HDC screen = GetDC(nullptr);
    if (!screen)
        return nullptr;
    HPALETTE palette = nullptr;
    // Only a palette screen has system colours to carry over; elsewhere the
    // entries would read as black.
    if (GetDeviceCaps(screen, DRIVERVERSION) != 0 && (GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE)) {
        struct {
            LOGPALETTE header;
            PALETTEENTRY more[255];
        } colours;
        ZeroMemory(&colours, sizeof colours);
        colours.header.palVersion = 0x300;
        colours.header.palNumEntries = 256;
        if (GetSystemPaletteEntries(screen, 0, 256, colours.header.palPalEntry) == 256)
            palette = CreatePalette(&colours.header);
    }
    ReleaseDC(nullptr, screen);
    return palette;
}

HBITMAP tbl_print_create_dib(HDC dc, int width, int height, void **bits)
{
    if (bits)
        *bits = nullptr;
    if (!dc || width <= 0 || height <= 0 || !bits)
        return nullptr;
    BITMAPINFO info;
    ZeroMemory(&info, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    if (!bitmap || !*bits) {
        if (bitmap)
            DeleteObject(bitmap);
        *bits = nullptr;
        return nullptr;
    }
    return bitmap;
}

int tbl_print_window_image(HWND window)
{
    if (!window || !IsWindow(window))
        return 0;
    PrinterDc printer(g_tbl_printer.choose_printer());
    if (!printer.get())
        return 0;
    // The screen shows the whole window as it is now.
    BringWindowToTop(window);
    UpdateWindow(window);
    RECT client = {};
    GetClientRect(window, &client);
    const int image_width = client.right - client.left;
    const int image_height = tbl_print_image_height(client.bottom - client.top,
                                                    g_tbl_toolbar_height, window == g_tbl_main_window);
    int page_width = 0, page_height = 0;
    g_tbl_printer.page_size(printer.get(), &page_width, &page_height);
    if (image_width <= 0 || image_height <= 0)
        return 0; // nothing above the toolbar: no picture to make
    WindowDc window_dc(window);
    if (!window_dc.get())
        return 0;
    void *bits = nullptr;
    GdiObject<HBITMAP> image(tbl_print_create_dib(window_dc.get(), image_width, image_height, &bits));
    if (!image.get())
        return 0;
    PaintMemoryDc memory(window_dc.get(), image.get());
    if (!memory.get())
        return 0;
    GdiObject<HPALETTE> palette(tbl_print_system_palette());
    HPALETTE window_old = nullptr, memory_old = nullptr;
    if (palette.get()) {
        window_old = SelectPalette(window_dc.get(), palette.get(), FALSE);
        RealizePalette(window_dc.get());
        memory_old = SelectPalette(memory.get(), palette.get(), FALSE);
        RealizePalette(memory.get());
    }
    BitBlt(memory.get(), 0, 0, image_width, image_height, window_dc.get(), 0, 0, SRCCOPY);
    GdiFlush();
    if (palette.get()) {
        SelectPalette(window_dc.get(), window_old, FALSE);
        SelectPalette(memory.get(), memory_old, FALSE);
    }

    char title[101] = "";
    const int title_length = GetWindowTextA(window, title, sizeof title);

    BITMAPINFO info;
    ZeroMemory(&info, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image_width;
    info.bmiHeader.biHeight = image_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;

    TblPrintLayout layout;
    const int line_height = title_height(printer.get(), title, title_length);
    if (!tbl_print_page_layout(page_width, page_height, image_width, image_height, line_height,
                               &layout)) {
        tell_print_failed(window);
        return 0; // a printer that reports no page
    }

    DOCINFOA document;
    ZeroMemory(&document, sizeof document);
    document.cbSize = sizeof document;
    document.lpszDocName = g_tbl_print_document_name;
    if (g_tbl_printer.start_doc(printer.get(), &document) <= 0) {
        tell_print_failed(window);
        return 0;
    }
    bool printed = false;
    if (g_tbl_printer.start_page(printer.get()) > 0) {
        printed = draw_page(printer.get(), layout, info, bits, title, title_length);
        // A page ended after a failed picture still leaves it blank: the
        // document is dropped instead.
        printed = printed && g_tbl_printer.end_page(printer.get()) > 0;
    }
    if (printed)
        printed = g_tbl_printer.end_doc(printer.get()) > 0;
    else
        g_tbl_printer.abort_doc(printer.get());
    if (!printed) {
        tell_print_failed(window);
        return 0;
    }
    return 1;
}

int tbl_print_window(HWND window)
{
    return tbl_print_window_image(window);
}
