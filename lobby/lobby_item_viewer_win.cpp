// The viewer of received pictures and texts. See lobby_item_viewer_win.h.
#include "lobby/lobby_item_viewer_win.h"

#include <commctrl.h>

#include <algorithm>

#include "core/app_globals.h"
#include "core/gdi_object.h"

namespace {

// Shows one received picture or text at a time in a window of its own. Both show functions go
// through make_viewer, which closes the previous viewer, registers the window class if needed and
// creates a still hidden window in g_viewer. A picture is painted by viewer_proc from g_picture,
// while a text sits in a child edit control. Every way of closing, whether Escape, the close box
// or lobby_close_item_viewer, passes through WM_DESTROY, which drops the picture and clears
// g_viewer.
const char k_class[] = "CorvaneItemViewer";
enum { EDIT_ID = 1 };

HWND g_viewer;
HBITMAP g_picture;     // owned by the viewer while it shows a picture
SIZE g_picture_size;

void drop_picture()
{
    gdi_delete(g_picture);
    g_picture_size = SIZE{0, 0};
}

LRESULT CALLBACK viewer_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_SIZE:
        // The edit is missing in a picture viewer and while the window is being created, so the
        // lookup may give null.
        if (HWND edit = GetDlgItem(window, EDIT_ID))
            MoveWindow(edit, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        return 0;
    case WM_ERASEBKGND:
        // Returning 1 skips the background erase; WM_PAINT fills the client white itself, which
        // avoids flicker.
        return g_picture ? 1 : DefWindowProcA(window, message, wparam, lparam);
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        if (g_picture) {
            RECT client;
            GetClientRect(window, &client);
            FillRect(dc, &client, (HBRUSH)GetStockObject(WHITE_BRUSH));
            HDC memory = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(memory, g_picture);
            BitBlt(dc, 0, 0, g_picture_size.cx, g_picture_size.cy, memory, 0, 0, SRCCOPY);
            // The bitmap must be out of the memory DC before the DC goes, since a bitmap still
            // selected into a DC cannot be deleted.
            SelectObject(memory, old);
            DeleteDC(memory);
        }
        EndPaint(window, &ps);
        return 0;
    }
    case WM_KEYDOWN:
        if (wparam == VK_ESCAPE)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        drop_picture();
        g_viewer = nullptr;
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

// An edit control passes Escape to nobody: it closes the viewer here.
LRESULT CALLBACK edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_KEYDOWN && wparam == VK_ESCAPE) {
        // This destroys the edit too, so the message must not go on to DefSubclassProc.
        DestroyWindow(GetParent(edit));
        return 0;
    }
    return DefSubclassProc(edit, message, wparam, lparam);
}

// The viewer, made afresh for each item, client size width x height
// (bounded by the work area), centred on the owner.
HWND make_viewer(HWND owner, const char *title, int width, int height, bool resizable)
{
    lobby_close_item_viewer();
    static bool registered = false;
    // A failed registration leaves the flag false, so the next call tries again.
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = viewer_proc;
        wc.hInstance = g_app_instance;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        wc.lpszClassName = k_class;
        registered = RegisterClassA(&wc) != 0;
        if (!registered)
            return nullptr;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | (resizable ? WS_THICKFRAME | WS_MAXIMIZEBOX : 0);
    RECT frame = {0, 0, width, height};
    // Turns the client size into a window size; style and extended style must match those given to
    // CreateWindowExA.
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    // These values stand in if the work area cannot be read.
    RECT work = {0, 0, 1024, 768};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // There is no scaling or scrolling for pictures, so one larger than the work area shows only
    // its upper left part.
    const int w = std::min<int>(frame.right - frame.left, work.right - work.left);
    const int h = std::min<int>(frame.bottom - frame.top, work.bottom - work.top);
    RECT around = work;
    if (owner)
        GetWindowRect(owner, &around);
    int x = around.left + ((around.right - around.left) - w) / 2;
    int y = around.top + ((around.bottom - around.top) - h) / 2;
    // Keeps the window inside the work area: with a work area 1024 wide, an owner from 800 to 1000
    // and w 400, centring gives 700 and this pulls x back to 624.
    x = std::max<int>(work.left, std::min<int>(x, work.right - w));
    y = std::max<int>(work.top, std::min<int>(y, work.bottom - h));
    g_viewer = CreateWindowExA(WS_EX_DLGMODALFRAME, k_class, title ? title : "", style, x, y, w, h, owner,
                               nullptr, g_app_instance, nullptr);
    return g_viewer;
}

} // namespace

bool lobby_show_item_picture(HWND owner, const char *path, const char *title)
{
    HBITMAP picture = (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!picture)
        return false;
    BITMAP info = {};
    GetObjectA(picture, sizeof info, &info);
    // Until it is stored in g_picture the bitmap belongs to this function, so a failure has to
    // delete it here.
    if (info.bmWidth <= 0 || info.bmHeight <= 0 || !make_viewer(owner, title, info.bmWidth, info.bmHeight, false)) {
        DeleteObject(picture);
        return false;
    }
    // Stored only after make_viewer, which drops whatever g_picture held. The window is still
    // hidden, so its first paint already finds the picture.
    g_picture = picture;
    g_picture_size = SIZE{info.bmWidth, info.bmHeight};
    ShowWindow(g_viewer, SW_SHOW);
    SetForegroundWindow(g_viewer);
    return true;
}

bool lobby_show_item_text(HWND owner, const std::string &text, const char *title)
{
    if (!make_viewer(owner, title, 560, 420, true))
        return false;
    // The edit control wants CR LF line ends and no other control bytes.
    std::string shown;
    shown.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); i++) {
        const unsigned char c = (unsigned char)text[i];
        // A lone LF or CR becomes CR LF, while an existing pair passes through byte by byte:
        // "a\nb\r\nc" becomes "a\r\nb\r\nc". Blanking control bytes also covers NUL, which would
        // otherwise end the text early in SetWindowTextA.
        if (c == '\n' && (i == 0 || text[i - 1] != '\r'))
            shown += "\r\n";
        else if (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))
            shown += "\r\n";
        else
            shown += c < 32 && c != '\t' && c != '\r' && c != '\n' ? ' ' : (char)c;
    }
    RECT client;
    GetClientRect(g_viewer, &client);
    HWND edit = CreateWindowExA(0, "EDIT", "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY
                                    | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                                0, 0, client.right, client.bottom, g_viewer, (HMENU)(INT_PTR)EDIT_ID,
                                g_app_instance, nullptr);
    if (!edit) {
        // Without this an empty hidden viewer would remain in g_viewer.
        lobby_close_item_viewer();
        return false;
    }
    SendMessageA(edit, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), FALSE);
    // Zero asks for the largest limit the control allows, not for an empty text.
    SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextA(edit, shown.c_str());
    SetWindowSubclass(edit, edit_proc, 1, 0);
    ShowWindow(g_viewer, SW_SHOW);
    SetForegroundWindow(g_viewer);
    SetFocus(edit);
    return true;
}

HWND lobby_item_viewer()
{
    return g_viewer;
}

void lobby_close_item_viewer()
{
    // DestroyWindow handles WM_DESTROY before it returns, so g_viewer is already null by the next
    // line.
    if (g_viewer)
        DestroyWindow(g_viewer);
    g_viewer = nullptr;
    drop_picture();
}
