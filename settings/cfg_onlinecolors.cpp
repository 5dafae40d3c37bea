// The "Online colors" dialog: the colour items listed in list order (row i
// is node i of the colour-item list), the preview box drawn under the list
// and everything else handed to the colour-item list's command handler.
#include "settings/cfg_onlinecolors.h"

#include <cstring>
#include <initializer_list>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "settings/cfg_color_dialogs.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_options_dialog.h"

namespace {

enum {
    ID_EDIT_BACKGROUND = 6,
    ID_EDIT_FOREGROUND = 7,
    ID_CLOSE = 1,
    ID_OPEN = 1072,
    ID_HELP = 1071,
    ID_ITEM_LIST = 1521,
};

// The preview box in pixels: its size and its gap under the list.
const int k_preview_width = 140, k_preview_height = 90, k_preview_gap = 10;

struct ControlKey {
    int id;
    const char *key;
};
const ControlKey k_control_keys[] = {
    {ID_EDIT_BACKGROUND, "AM102"}, {ID_EDIT_FOREGROUND, "AM101"}, {ID_CLOSE, "A0003"},
    {ID_OPEN, "AD002"},            {ID_HELP, "A0005"},
};

// A catalogue text, or false (the template's English stays) when the
// catalogue lacks the key or its text does not fit.
bool catalogue_text(const char *key, char *text, int size)
{
    text[0] = '\0';
    return lang_text(key, text, size) >= 0 && text[0];
}

void init(HWND dialog)
{
    g_cfg_onlinecolors_hwnd = dialog;
    for (int id : {ID_EDIT_FOREGROUND, ID_EDIT_BACKGROUND})
        if (HWND button = GetDlgItem(dialog, id))
            EnableWindow(button, FALSE);
    g_cfg_color_preview_bg = RGB(255, 255, 255);
    g_cfg_color_preview_fg = RGB(0, 0, 0);
    cfg_onlinecolors_set_texts(dialog);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(g_app_main_icon[0]));
    g_cfg_color_selected = nullptr;
    HWND list = GetDlgItem(dialog, ID_ITEM_LIST);
    if (!list)
        return;
    // Row i is node i: when a row cannot be added the rest stay out too.
    for (const ColorItem *item = g_cfg_color_items; item; item = item->next)
        if (SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item->name)) < 0)
            break;
}

void destroyed()
{
    cfg_free_color_items();
    g_cfg_color_selected = nullptr;
    g_cfg_onlinecolors_hwnd = nullptr;
}

// The preview box in the dialog's client area: as wide as it is, under the
// list's left edge.
RECT preview_box(HWND dialog)
{
    RECT box = {};
    HWND list = GetDlgItem(dialog, ID_ITEM_LIST);
    if (!list)
        return box;
    RECT r;
    GetWindowRect(list, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT *>(&r), 2);
    box.left = r.left;
    box.right = box.left + k_preview_width;
    box.top = r.bottom + k_preview_gap;
    box.bottom = box.top + k_preview_height;
    return box;
}

void paint_preview(HWND dialog, HDC dc)
{
    RECT box = preview_box(dialog);
    PaintDcSelection keep(dc);
    if (!cfg_paint_color_preview(dc, box))
        return;
    if (g_tbl_font_title)
        SelectObject(dc, g_tbl_font_title);
    box.top += 10;
    char sample[LANG_SCRATCH_SIZE] = "Sample";
    lang_text("AM103", sample, sizeof sample);
    // The table's title font of a wide layout is taller and wider than the
    // box: the sample word then takes the text font, whole.
    SIZE extent = {};
    if (g_tbl_font_text &&
        (!GetTextExtentPoint32A(dc, sample, static_cast<int>(strlen(sample)), &extent) ||
         extent.cx > box.right - box.left - 10 || extent.cy > (box.bottom - box.top) / 2))
        SelectObject(dc, g_tbl_font_text);
    DrawTextA(dc, sample, -1, &box, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    if (g_tbl_font_text)
        SelectObject(dc, g_tbl_font_text);
    box.left += 5;
    box.right -= 5;
    box.bottom -= 5;
    DrawTextA(dc, g_cfg_color_selected->name, -1, &box, DT_LEFT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

} // namespace

void cfg_onlinecolors_set_texts(HWND dialog)
{
    if (!dialog)
        return;
    char text[LANG_SCRATCH_SIZE];
    if (catalogue_text("AM100", text, sizeof text))
        SetWindowTextA(dialog, text);
    for (const ControlKey &c : k_control_keys)
        if (catalogue_text(c.key, text, sizeof text))
            SetDlgItemTextA(dialog, c.id, text);
}

void cfg_onlinecolors_paint(HWND dialog)
{
    PAINTSTRUCT ps;
    if (HDC dc = BeginPaint(dialog, &ps))
        paint_preview(dialog, dc);
    EndPaint(dialog, &ps);
}

INT_PTR CALLBACK cfg_onlinecolors_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG: init(dialog); return TRUE;
    case WM_PAINT: cfg_onlinecolors_paint(dialog); return TRUE;
    case WM_COMMAND:
        cfg_color_list_command(dialog, LOWORD(wparam), reinterpret_cast<HWND>(lparam), HIWORD(wparam));
        return TRUE;
    case WM_DESTROY: destroyed(); return FALSE;
    }
    return FALSE;
}

void cfg_show_onlinecolors()
{
    cfg_free_color_items();
    cfg_build_color_items();
    HWND owner = g_cfg_options_dialog ? g_cfg_options_dialog : g_tbl_main_window;
    app_dialog_box(g_app_instance, "ONLINECOLORS", owner, cfg_onlinecolors_dlgproc, 0);
    // The dialog frees the list when it ends; one the platform never ran
    // leaves it built, with nothing holding it.
    cfg_free_color_items();
    g_cfg_color_selected = nullptr;
}
