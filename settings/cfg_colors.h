// The colour scheme: the colours of the 65 colour items and the lobby areas,
// the brushes and border pens made from them, and their loading, saving and
// resetting. The painters read the globals directly; only this module, the
// colour choosers and start-up change them, and only this module makes,
// remakes and deletes the brushes and pens.
#pragma once

#include <windows.h>

#include "settings/cfg_color_table.h"

// The text panel's brush: white as the colours make it at start-up, the
// deal record's or the result window's panel colour later; deleted with the
// colour brushes.
extern HBRUSH g_res_panel_brush;

// Per item of settings/cfg_color_items.inc: g_cfg_bg_<item> (its background),
// g_cfg_fg_<item> (its text colour) and g_cfg_brush_<item> (a solid brush in
// the background colour) where the item has them, e.g. g_cfg_bg_deal,
// g_cfg_fg_chat_url, g_cfg_brush_deal. The lobby areas are entries of
// g_cfg_area_bg and g_cfg_area_fg.
// clang-format off
#define CFG_COLOR_BRUSH(NAME, name, bg, fg, list, order) \
    extern COLORREF g_cfg_bg_##name, g_cfg_fg_##name; extern HBRUSH g_cfg_brush_##name;
#define CFG_COLOR_PAIR(NAME, name, bg, fg, list, order) extern COLORREF g_cfg_bg_##name, g_cfg_fg_##name;
#define CFG_COLOR_BG(NAME, name, bg, list) extern COLORREF g_cfg_bg_##name;
#define CFG_COLOR_BG_BRUSH(NAME, name, bg, list) extern COLORREF g_cfg_bg_##name; extern HBRUSH g_cfg_brush_##name;
#define CFG_COLOR_FG(NAME, name, fg, list, order) extern COLORREF g_cfg_fg_##name;
#define CFG_COLOR_AREA(NAME, area, bg, fg, list, order)
// clang-format on
#include "settings/cfg_color_items.inc"
#undef CFG_COLOR_BRUSH
#undef CFG_COLOR_PAIR
#undef CFG_COLOR_BG
#undef CFG_COLOR_BG_BRUSH
#undef CFG_COLOR_FG
#undef CFG_COLOR_AREA

// Background and text colours of the 18 lobby areas, indexed by area
// (LOBBY 0 ... MONEY_BRIDGE 17).
extern COLORREF g_cfg_area_bg[CFG_AREA_COUNT], g_cfg_area_fg[CFG_AREA_COUNT];
// The frame window class's background: black from start-up, changed only by
// a legacy colour file; no key of its own, and a reset leaves it.
extern COLORREF g_cfg_bg_frame;
extern HBRUSH g_cfg_brush_frame;
// Solid pens of widths 1 and 2 in the BORDER colour. The main window makes
// the wide one black when it is created and deletes it with itself.
extern HPEN g_cfg_pen_border, g_cfg_pen_border_wide;
// 1 when a colour changed since the settings were last loaded: the profile
// save then writes every colour key.
extern int g_cfg_colors_changed;

// The auction header's colours of a vulnerable (1) or not-vulnerable (0)
// side: the VUL or NOT_VUL item's background and text colour.
void cfg_vulnerability_colours(int vulnerable, unsigned long *fill, unsigned long *text);

// Reads every colour key and INTERFACE/SHADED_HEADINGS of the profile (or of
// the file in g_cfg_read_override while it is set), remakes the brushes and
// repaints. A colour changes only when all three of its keys are present.
void cfg_load_colors();
// Writes every colour key to the profile (MONEY_BRIDGE only while money
// bridge is offered).
void cfg_save_colors();
// Sets the built-in colours, reads "profiles\VRX_color_defaults.ini" over
// them (not in classic view) and marks the colours changed; then mode 1
// saves and loads the profile (first start; with no login name and an
// existing "Default_Settings" profile it acts as 0), mode 0 remakes the
// brushes and repaints, mode 2 remakes them without repainting.
void cfg_reset_colors(int mode);
// Reads the colour-defaults file over the current colours unless classic
// view is on.
void cfg_load_default_colors();
// Deletes and remakes every colour brush, the frame brush and both border
// pens from the current colours.
void cfg_rebuild_brushes();
// Deletes one of the scheme's brushes (a g_cfg_brush_ global) and makes it
// anew in colour: the diagram colour chooser's single-brush update.
void cfg_replace_brush(HBRUSH &brush, COLORREF colour);
// Loads the colours of a file other than the profile (a colour file, the
// defaults file): the keys it holds over the current colours, then the
// brushes and a repaint. A missing file, or a path too long for the reader
// override (it would name another file), loads nothing; true when loaded.
bool cfg_load_color_file(const char *path);
// Imports the legacy colour file "profiles\ncolor" (exactly 27 bytes; any
// other file changes nothing) and remakes the brushes it concerns.
void cfg_import_legacy_colors();

// One row of the colour-item list of the colour dialogs.
struct ColorItem {
    char name[100];        // the item name (its key stem)
    COLORREF *foreground;  // its text colour, null when it has none
    COLORREF *background;  // its background colour, null when it has none
    ColorItem *next;
};
// The colour-item list, null when empty; it exists while a colour dialog is open.
extern ColorItem *g_cfg_color_items;
// Appends the colour items in list order to the (emptied) list; an item
// whose node cannot be allocated is left out.
void cfg_build_color_items();
// Appends one node and returns it; null when no memory is left.
ColorItem *cfg_add_color_item(const char *name, COLORREF *background, COLORREF *foreground);
// Frees every node and empties the list.
void cfg_free_color_items();

// Start-up's first brushes (before the first window class that paints with
// one): the colour brushes and pens, and the fixed brushes of the start set.
void cfg_create_start_brushes();
// Makes the wide border pen anew in black (the main window's creation).
void cfg_create_border_pen();
// Deletes the wide border pen and the second team's brush: they end with the
// main window.
void cfg_delete_window_brushes();
// Deletes every brush and pen of the scheme and of the start set (shutdown).
void cfg_delete_brushes();
