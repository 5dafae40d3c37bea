// The colour choosers and the colour-item list's commands: what "Online
// colors" and the options sheet's COLORS page share, the diagram colour
// chooser of the COLORS page, the OPTIONS dialog and the main window's
// colour commands, and the restore of the user's own colours.
#include "settings/cfg_color_dialogs.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/gdi_object.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "settings/cfg_profile.h"
#include "settings/cfg_settings.h"

ColorItem *g_cfg_color_selected;
COLORREF g_cfg_color_preview_bg = RGB(255, 255, 255), g_cfg_color_preview_fg = RGB(0, 0, 0);
COLORREF g_cfg_custom_colors[16];
HWND g_cfg_onlinecolors_hwnd;

namespace {

enum {
    ID_OK = 1,
    ID_CANCEL = 2,
    ID_EDIT_BACKGROUND = 6,
    ID_EDIT_FOREGROUND = 7,
    ID_HELP = 1071,
    ID_OPEN = 1072,
    ID_OPEN_PAGE = 1073,
    ID_ITEM_LIST = 1521,
    ID_TEAM2 = 1503,
};

// Runs the chooser from colour; true with the chosen colour in colour.
// The chooser answers a plain red-green-blue value; any other bits of its
// answer (a palette or system colour flag) are dropped, so the stored
// colour is always the three components 0..255 and nothing else.
bool choose_colour(HWND owner, COLORREF &colour)
{
    CHOOSECOLORA record = {};
    record.lStructSize = sizeof record;
    record.hwndOwner = owner;
    record.rgbResult = colour & 0x00FFFFFF;
    record.lpCustColors = g_cfg_custom_colors;
    record.Flags = CC_RGBINIT;
    if (!app_choose_color(&record))
        return false;
    colour = record.rgbResult & 0x00FFFFFF;
    return true;
}

// A diagram colour id's colour and brush (null brush: the colour has none).
struct DiagramColour {
    int id;
    COLORREF *colour;
    HBRUSH *brush;
};

const DiagramColour k_diagram_colours[] = {
    {1051, &g_cfg_bg_deal, &g_cfg_brush_deal},
    {1052, &g_cfg_bg_auction, &g_cfg_brush_auction},
    {1053, &g_cfg_bg_current_trick, &g_cfg_brush_current_trick},
    {1054, &g_cfg_bg_names, &g_cfg_brush_names},
    {1056, &g_cfg_bg_players, &g_cfg_brush_players},
    {1057, &g_cfg_bg_dummy, &g_cfg_brush_dummy},
    {1058, &g_cfg_bg_played_cards, nullptr},
    {1059, &g_cfg_bg_whose_turn, &g_cfg_brush_whose_turn},
    {-ID_TEAM2, &g_cfg_bg_team2, &g_cfg_brush_team2},
};

void enable(HWND window, int id, bool on)
{
    if (HWND control = GetDlgItem(window, id))
        EnableWindow(control, on);
}

// The list box's selection: the item, the preview colours, the edit buttons.
void selection_changed(HWND window)
{
    HWND list = GetDlgItem(window, ID_ITEM_LIST);
    const LRESULT row = list ? SendMessageA(list, LB_GETCURSEL, 0, 0) : LB_ERR;
    g_cfg_color_preview_bg = RGB(255, 255, 255);
    g_cfg_color_preview_fg = RGB(0, 0, 0);
    g_cfg_color_selected = nullptr;
    ColorItem *item = nullptr;
    if (row >= 0) {
        item = g_cfg_color_items;
        for (LRESULT i = 0; item && i < row; ++i)
            item = item->next;
    }
    if (item) {
        if (item->background)
            g_cfg_color_preview_bg = *item->background;
        if (item->foreground)
            g_cfg_color_preview_fg = *item->foreground;
        g_cfg_color_selected = item;
    }
    enable(window, ID_EDIT_FOREGROUND, item && item->foreground);
    enable(window, ID_EDIT_BACKGROUND, item && item->background);
    InvalidateRect(window, nullptr, FALSE);
}

// Asks for a colour file and loads it over the current colours.
void open_colour_file(HWND window)
{
    char folder[MAX_PATH] = "";
    cfg_profiles_file("", folder, sizeof folder);
    const size_t length = strlen(folder);
    if (length > 0 && folder[length - 1] == '\\')
        folder[length - 1] = '\0';
    char file[256] = "", title[256] = "";
    OPENFILENAMEA record = {};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    record.hwndOwner = window;
    record.lpstrFilter = "VRX Color File\0*.ini\0";
    record.lpstrFile = file;
    record.nMaxFile = sizeof file;
    record.lpstrFileTitle = title;
    record.nMaxFileTitle = sizeof title;
    record.lpstrInitialDir = folder[0] ? folder : nullptr;
    record.lpstrTitle = "Open Color File";
    record.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (!app_get_open_file_name(&record))
        return;
    file[sizeof file - 1] = '\0';
    g_cfg_colors_changed = 1;
    cfg_load_color_file(file);
}

void show_help()
{
    std::string address = g_cfg_help_site;
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    char tail[64];
    snprintf(tail, sizeof tail, "/help/%d/onlinecolors.html", g_app_help_language);
    address += tail;
    char url[CFG_HELP_SITE_SIZE + 80];
    if (util_check_url(address.c_str(), url, sizeof url))
        app_shell_execute(g_tbl_main_window, "open", url, "", "", SW_SHOW);
}

} // namespace

void cfg_color_list_command(HWND window, int id, HWND, int code)
{
    switch (id) {
    case ID_ITEM_LIST:
        if (code == LBN_SELCHANGE)
            selection_changed(window);
        return;
    case ID_EDIT_BACKGROUND:
    case ID_EDIT_FOREGROUND: cfg_choose_item_color(id, window); return;
    case ID_OPEN:
    case ID_OPEN_PAGE: open_colour_file(window); return;
    case ID_HELP: show_help(); return;
    case ID_OK:
    case ID_CANCEL:
        // Only the modal dialog ends: a page of the options sheet is no
        // dialog of its own.
        if (window && window == g_cfg_onlinecolors_hwnd)
            EndDialog(window, id);
        return;
    }
}

void cfg_choose_item_color(int which, HWND owner)
{
    ColorItem *item = g_cfg_color_selected;
    if (!item || (which != ID_EDIT_BACKGROUND && which != ID_EDIT_FOREGROUND))
        return;
    COLORREF *target = which == ID_EDIT_BACKGROUND ? item->background : item->foreground;
    if (!target)
        return;
    COLORREF colour = *target;
    if (!choose_colour(owner, colour))
        return;
    *target = colour;
    if (which == ID_EDIT_FOREGROUND) {
        g_cfg_color_preview_fg = colour;
    } else {
        g_cfg_color_preview_bg = colour;
        cfg_rebuild_brushes();
    }
    g_cfg_colors_changed = 1;
    tbl_request_repaint(0);
    if (g_cfg_onlinecolors_hwnd)
        InvalidateRect(g_cfg_onlinecolors_hwnd, nullptr, FALSE);
}

int cfg_choose_diagram_color(HWND owner, int id)
{
    const DiagramColour *entry = nullptr;
    for (const DiagramColour &d : k_diagram_colours)
        if (d.id == id)
            entry = &d;
    if (!entry)
        return 0;
    COLORREF colour = *entry->colour;
    if (!choose_colour(owner, colour))
        return 0;
    *entry->colour = colour;
    if (entry->brush)
        cfg_replace_brush(*entry->brush, colour);
    tbl_request_table_repaint(1);
    g_cfg_colors_changed = 1;
    return 1;
}

void cfg_restore_my_colors()
{
    cfg_reset_colors(2);
    g_cfg_colors_changed = 0;
    // The own name comes from the server: it must name a file in the
    // profiles folder and nothing else.
    const char *name = srv_player_name(g_net_own_player);
    char file[SRV_NAME_SIZE + 16], path[MAX_PATH];
    if (util_is_plain_file_name(name, SRV_NAME_SIZE - 1)) {
        snprintf(file, sizeof file, "VRX_%s.ini", name);
        if (cfg_profiles_file(file, path, sizeof path))
            cfg_load_color_file(path);
    }
    tbl_request_repaint(0);
}

bool cfg_paint_color_preview(HDC dc, const RECT &box)
{
    GdiObject<HBRUSH> fill(CreateSolidBrush(g_cfg_color_preview_bg));
    HGDIOBJ old = SelectObject(dc, fill.get());
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    SelectObject(dc, old);
    if (!g_cfg_color_selected)
        return false;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, g_cfg_color_preview_fg);
    return true;
}
