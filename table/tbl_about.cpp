// The About box and the book splash (tbl_about.h).
#include "table/tbl_about.h"

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/net_session.h"
#include "core/paint_dc.h"
#include "core/tbl_state.h"
#include "core/upg_version.h"
#include "core/util_safety.h"
#include "movie/book_header.h"
#include "movie/deal_open.h"
#include "movie/deal_pictures.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "trainer/book_state.h"
#include "trainer/trainer_services.h"

// Runs one dialog procedure for two looks, told apart by g_tbl_splash_mode. tbl_show_about_dialog
// settles the mode, the picture and its size first, because the WM_INITDIALOG, WM_PAINT and click
// handling read them from these globals. The dialog then closes on a button, a timer or, as a
// splash, on a click or key. The loaded splash bitmap is freed when the window is destroyed, or
// after the dialog call if the window never got that far.
int g_tbl_splash_mode;
int g_tbl_splash_width, g_tbl_splash_height;
HBITMAP g_tbl_splash_bitmap;
// The auxiliary deal-view dialog is not built: the handle stays null.
HWND g_tbl_aux_dialog;

namespace {

const char kAppName[] = "Halvend";
const COLORREF kGround = RGB(0, 255, 255);
const COLORREF kVersionColour = RGB(224, 224, 64);

bool book_open()
{
    return g_trainer_document_mode == 5;
}

void close_dialog(HWND dialog)
{
    EndDialog(dialog, 1);
}

// The open book's header picture, "hands\<code>\<picture>" in the program
// folder, into the book's picture slot; a name that is not a plain file
// name, or a picture that cannot be read, leaves the slot empty.
void load_book_picture(HWND dialog)
{
    char path[600];
    if (!g_book_picture_name[0] || !book_folder_file(path, sizeof path, g_app_folder, g_book_picture_name))
        return;
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, path);
    // The call takes only the dialog, so the path and the slot are handed over in globals, and the
    // slot goes back to 0 afterwards.
    g_deal_picture_slot = DEAL_BOOK_PICTURE_SLOT;
    deal_load_bitmap(dialog);
    g_deal_picture_slot = 0;
}

void copy_picture(HDC dc, HBITMAP picture, int x, int y, int width, int height)
{
    if (!picture)
        return;
    PaintMemoryDc memory(dc, picture);
    if (memory.get())
        BitBlt(dc, x, y, width, height, memory.get(), 0, 0, SRCCOPY);
}

void on_init(HWND dialog)
{
    // In splash mode the picture was already chosen before the dialog started, so only a book that
    // ended up in the About box tries its header picture here.
    if (book_open() && !g_tbl_splash_mode)
        load_book_picture(dialog);
    if (g_tbl_start_choice == 1 && g_tbl_hand_end_state == 99)
        SetTimer(dialog, TBL_ABOUT_TIMER, TBL_ABOUT_OPENED_MS, nullptr);
    SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
    // Both timers use the same id, and a second SetTimer with that id replaces the first: a splash
    // closes after 5000 ms even where 10000 was just set.
    if (g_tbl_splash_mode)
        SetTimer(dialog, TBL_ABOUT_TIMER, TBL_SPLASH_MS, nullptr);

    const int width = g_tbl_splash_mode ? g_tbl_splash_width
                                        : tbl_about_width(app_system_metrics(SM_CXFRAME));
    const int height = g_tbl_splash_mode ? g_tbl_splash_height : TBL_ABOUT_HEIGHT;
    // Centres the dialog on the primary screen: a width of 737 on a 1024 pixel screen gives x =
    // 143.
    const int x = (app_system_metrics(SM_CXSCREEN) - width) / 2;
    const int y = (app_system_metrics(SM_CYSCREEN) - height) / 2;
    MoveWindow(dialog, x, y, width, height, FALSE);
    if (g_tbl_splash_mode)
        return;

    char caption[64];
    snprintf(caption, sizeof caption, "About %s", kAppName);
    SetWindowTextA(dialog, caption);
    RECT client = {0, 0, 0, 0};
    GetClientRect(dialog, &client);
    // The button spans the middle half of the client area and leaves 5 pixels below it. Its id is
    // IDOK, so a press arrives as the WM_COMMAND that closes the dialog.
    HWND ok = CreateWindowExA(0, "BUTTON", "&OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER |
                                                        BS_DEFPUSHBUTTON,
                              (int)(client.right * 0.25), client.bottom - 40,
                              (int)(client.right * 0.5), 35, dialog, (HMENU)(INT_PTR)IDOK,
                              g_app_instance, nullptr);
    if (ok && g_paint_font_heading)
        SendMessageA(ok, WM_SETFONT, (WPARAM)g_paint_font_heading, 0);
}

void erase(HWND dialog, HDC dc)
{
    RECT client = {0, 0, 0, 0};
    GetClientRect(dialog, &client);
    HBRUSH ground = CreateSolidBrush(kGround);
    if (!ground)
        return;
    PaintSelected brush(dc, ground);
    PaintSelected pen(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, client.left, client.top, client.right, client.bottom);
    // The brush goes back out of the DC before it is deleted.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(ground);
}

void paint_version(HDC dc)
{
    char format[LANG_SCRATCH_SIZE] = "";
    lang_text("AA000", format, sizeof format);
    char line[LANG_SCRATCH_SIZE] = "";
    lang_format1(format, line, sizeof line, upg_version_text());
    const size_t used = strnlen(line, sizeof line);
    // The letter needs two bytes, itself and the closing zero, so it is left out when the line
    // already fills the buffer.
    if (g_app_wine_mode && used + 1 < sizeof line) {
        line[used] = 'L';
        line[used + 1] = 0;
    }
    PaintSelected font(dc, g_paint_font_small_bold);
    // With a transparent background the second TextOutA does not wipe out the black copy under it.
    SetBkMode(dc, TRANSPARENT);
    const int length = (int)strnlen(line, sizeof line);
    // The black copy goes first, one pixel right and down, and the coloured text over it, which
    // leaves the black as a shadow.
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, 26, 141, line, length);
    SetTextColor(dc, kVersionColour);
    TextOutA(dc, 25, 140, line, length);
    SetTextColor(dc, RGB(0, 0, 0));
}

void paint(HWND dialog)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (!dc)
        return;
    HPALETTE old_palette = nullptr;
    // The palette must be realized before the first BitBlt for the pictures to get their colours
    // on a palette display.
    if (g_paint_deck_palette) {
        old_palette = SelectPalette(dc, g_paint_deck_palette, FALSE);
        RealizePalette(dc);
    }
    RECT client = {0, 0, 0, 0};
    GetClientRect(dialog, &client);

    HBITMAP picture = g_tbl_splash_bitmap;
    int width = g_tbl_splash_width, height = g_tbl_splash_height;
    // The book's own picture wins over the loaded splash, and the logo is used when neither
    // exists.
    if (g_book_picture.bitmap) {
        picture = g_book_picture.bitmap;
        width = g_book_picture.width;
        height = g_book_picture.height;
    } else if (!g_tbl_splash_bitmap) {
        picture = g_tbl_logo_bitmap;
        width = TBL_LOGO_WIDTH;
        height = TBL_LOGO_HEIGHT;
    }
    if (g_tbl_splash_mode) {
        // The window is the picture's size: the picture fills it, alone.
        copy_picture(dc, picture, 0, 0, width, height);
    } else {
        // With a frame width of 4 the client area is 729 wide, so the logo starts at (729 - 419 -
        // 300) / 2 = 5 and the service picture at (729 - 693) / 2 - 2 = 16.
        copy_picture(dc, picture, (client.right - width - 300) / 2, 5, width, height);
        copy_picture(dc, g_tbl_service_bitmap, (client.right - 693) / 2 - 2, client.bottom - 210,
                     TBL_SERVICE_WIDTH, TBL_SERVICE_HEIGHT);
    }
    if (!book_open())
        paint_version(dc);

    if (old_palette)
        SelectPalette(dc, old_palette, FALSE);
    EndPaint(dialog, &ps);
}

void cleanup(HWND dialog)
{
    if (g_tbl_hand_end_state == 99)
        KillTimer(dialog, TBL_ABOUT_TIMER);
    // Clearing the handle keeps tbl_show_about_dialog from deleting the same bitmap again when the
    // dialog returns.
    if (g_tbl_splash_bitmap) {
        DeleteObject(g_tbl_splash_bitmap);
        g_tbl_splash_bitmap = nullptr;
    }
}

} // namespace

int tbl_about_width(int frame_width)
{
    // A frame width of 4 gives 419 + 8 + 310 = 737, so the client part stays 729 whatever the
    // frame.
    return TBL_LOGO_WIDTH + 2 * frame_width + 310;
}

INT_PTR CALLBACK tbl_splash_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        on_init(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)
            close_dialog(dialog);
        return TRUE;
    case WM_TIMER:
        close_dialog(dialog);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_KEYDOWN:
        if (g_tbl_splash_mode)
            close_dialog(dialog);
        return TRUE;
    case WM_ERASEBKGND:
        erase(dialog, (HDC)wparam);
        // TRUE from a dialog procedure only says that the message was handled; the answer that the
        // background is erased goes through DWLP_MSGRESULT.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 1);
        return TRUE;
    case WM_PAINT:
        paint(dialog);
        return TRUE;
    case WM_DESTROY:
        cleanup(dialog);
        return TRUE;
    }
    return FALSE;
}

void tbl_show_about_dialog(int kind)
{
    // on_init compares the stored choice with 1, so a plain 0 has to become 1 before it is stored.
    if (kind == 0)
        kind = 1;
    g_net_reconnect_count = 0;
    HWND aux = g_tbl_aux_dialog && IsWindow(g_tbl_aux_dialog) ? g_tbl_aux_dialog : nullptr;
    if (aux)
        EnableWindow(aux, FALSE);
    g_tbl_start_choice = kind;
    g_tbl_splash_mode = 0;
    // If the book has no picture and "SPLASH" cannot be loaded, the mode stays 0 and the About box
    // is shown instead.
    if (book_open()) {
        if (g_book_picture.bitmap) {
            g_tbl_splash_mode = 1;
            g_tbl_splash_width = g_book_picture.width;
            g_tbl_splash_height = g_book_picture.height;
        } else {
            g_tbl_splash_bitmap = LoadBitmapA(g_app_instance, "SPLASH");
            if (g_tbl_splash_bitmap) {
                g_tbl_splash_mode = 1;
                g_tbl_splash_width = TBL_SPLASH_PICTURE_WIDTH;
                g_tbl_splash_height = TBL_SPLASH_PICTURE_HEIGHT;
            }
        }
    }
    if (g_tbl_splash_mode)
        app_dialog_box(g_app_instance, "SPLASH", g_tbl_main_window, tbl_splash_dialog_proc, 0);
    else
        app_dialog_box(g_app_instance, "ABOUT", nullptr, tbl_splash_dialog_proc, 0);
    // A dialog that never ran (the template failed) leaves no picture behind.
    if (g_tbl_splash_bitmap) {
        DeleteObject(g_tbl_splash_bitmap);
        g_tbl_splash_bitmap = nullptr;
    }
    // The window may have been destroyed while the modal dialog ran its messages, so it is checked
    // again before it is enabled.
    if (aux && IsWindow(aux))
        EnableWindow(aux, TRUE);
}
