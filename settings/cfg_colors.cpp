// The colour scheme: the colour globals made from the item table, their
// loading from and saving to the profile, the reset to the built-in colours
// and the colour-defaults file, the legacy colour file, the colour-item list
// of the colour dialogs, and the brushes and pens, which this file alone
// makes, remakes and deletes.
#include "settings/cfg_colors.h"

#include "core/app_globals.h"
#include "core/gdi_object.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/util_safety.h"
#include "settings/cfg_login.h"
#include "settings/cfg_profile.h"
#include "settings/cfg_profile_io.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_world.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// The table's defaults and the decoded legacy colours are uint32_t values assigned straight to
// COLORREF variables, which must therefore be equally wide.
static_assert(sizeof(COLORREF) == sizeof(uint32_t), "a colour is 32 bits");

// clang-format off
#define CFG_COLOR_BRUSH(NAME, name, bg, fg, list, order) \
    COLORREF g_cfg_bg_##name = bg, g_cfg_fg_##name = fg; HBRUSH g_cfg_brush_##name;
#define CFG_COLOR_PAIR(NAME, name, bg, fg, list, order) COLORREF g_cfg_bg_##name = bg, g_cfg_fg_##name = fg;
#define CFG_COLOR_BG(NAME, name, bg, list) COLORREF g_cfg_bg_##name = bg;
#define CFG_COLOR_BG_BRUSH(NAME, name, bg, list) COLORREF g_cfg_bg_##name = bg; HBRUSH g_cfg_brush_##name;
#define CFG_COLOR_FG(NAME, name, fg, list, order) COLORREF g_cfg_fg_##name = fg;
// Areas get no named globals: this form expands to nothing here, and their colours go into the two
// arrays below, which the painters can index.
#define CFG_COLOR_AREA(NAME, area, bg, fg, list, order)
// clang-format on
#include "settings/cfg_color_items.inc"
#undef CFG_COLOR_BRUSH
#undef CFG_COLOR_PAIR
#undef CFG_COLOR_BG
#undef CFG_COLOR_BG_BRUSH
#undef CFG_COLOR_FG
#undef CFG_COLOR_AREA

// The area rows stand in the item list in area order.
#define CFG_COLOR_BRUSH(NAME, name, bg, fg, list, order)
#define CFG_COLOR_PAIR(NAME, name, bg, fg, list, order)
#define CFG_COLOR_BG(NAME, name, bg, list)
#define CFG_COLOR_BG_BRUSH(NAME, name, bg, list)
#define CFG_COLOR_FG(NAME, name, fg, list, order)
// Only this form yields an initializer, so the n-th area row fills element n whatever its area
// argument says. An area row out of order would put its default colours into another area's
// element.
#define CFG_COLOR_AREA(NAME, area, bg, fg, list, order) bg,
COLORREF g_cfg_area_bg[CFG_AREA_COUNT] = {
#include "settings/cfg_color_items.inc"
};
#undef CFG_COLOR_AREA
// Only the area form is redefined; the other five are still empty from the pass above, so this
// array is filled with foregrounds in the same way.
#define CFG_COLOR_AREA(NAME, area, bg, fg, list, order) fg,
COLORREF g_cfg_area_fg[CFG_AREA_COUNT] = {
#include "settings/cfg_color_items.inc"
};
#undef CFG_COLOR_BRUSH
#undef CFG_COLOR_PAIR
#undef CFG_COLOR_BG
#undef CFG_COLOR_BG_BRUSH
#undef CFG_COLOR_FG
#undef CFG_COLOR_AREA

// The frame colour has no row in the item table. The loops over the table, such as loading, saving
// and resetting, therefore pass it by, and its brush is handled by name wherever brushes are
// remade or deleted.
COLORREF g_cfg_bg_frame;
HBRUSH g_res_panel_brush;
HBRUSH g_cfg_brush_frame;
HPEN g_cfg_pen_border, g_cfg_pen_border_wide;
int g_cfg_colors_changed;
ColorItem *g_cfg_color_items;
// Meaningful only while g_cfg_color_items is not null; it lets an item be appended without walking
// the list.
static ColorItem *s_cfg_color_items_tail;

namespace {

// Where each row of the item table keeps its colours and brush.
struct ColorPlace {
    // A pointer is null where the item has no such colour or brush, so code going over all rows
    // must test it first. The entries come from the same include as g_cfg_color_rows, so one index
    // serves both tables.
    COLORREF *background, *foreground;
    HBRUSH *brush;
};

// clang-format off
#define CFG_COLOR_BRUSH(NAME, name, bg, fg, list, order) {&g_cfg_bg_##name, &g_cfg_fg_##name, &g_cfg_brush_##name},
#define CFG_COLOR_PAIR(NAME, name, bg, fg, list, order)  {&g_cfg_bg_##name, &g_cfg_fg_##name, nullptr},
#define CFG_COLOR_BG(NAME, name, bg, list)               {&g_cfg_bg_##name, nullptr, nullptr},
#define CFG_COLOR_BG_BRUSH(NAME, name, bg, list)         {&g_cfg_bg_##name, nullptr, &g_cfg_brush_##name},
#define CFG_COLOR_FG(NAME, name, fg, list, order)        {nullptr, &g_cfg_fg_##name, nullptr},
#define CFG_COLOR_AREA(NAME, area, bg, fg, list, order)  {&g_cfg_area_bg[area], &g_cfg_area_fg[area], nullptr},
// clang-format on
const ColorPlace k_places[CFG_COLOR_ITEM_COUNT] = {
#include "settings/cfg_color_items.inc"
};
#undef CFG_COLOR_BRUSH
#undef CFG_COLOR_PAIR
#undef CFG_COLOR_BG
#undef CFG_COLOR_BG_BRUSH
#undef CFG_COLOR_FG
#undef CFG_COLOR_AREA

// Brushes of fixed colours that start-up makes with the colour brushes.
HBRUSH s_fixed_brushes[4]; // 0x40FF40, 0x4040FF, yellow, 0xFFFF80

const char *const k_components[3] = {"_RED", "_GREEN", "_BLUE"};

// Null when the item has no colour in that section. load_colour tests for this; save_section need
// not, because cfg_color_save_rows picks only rows that have the colour.
COLORREF *colour_of(int row, int section)
{
    return section == CFG_BACKGROUND_COLORS ? k_places[row].background : k_places[row].foreground;
}

void replace_pen(HPEN &pen, int width, COLORREF colour)
{
    gdi_delete(pen);
    pen = CreatePen(PS_SOLID, width, colour);
}

// The colour of one item's section from its three keys: changed only when
// all three are present.
void load_colour(int row, int section)
{
    COLORREF *colour = colour_of(row, section);
    if (!colour)
        return;
    // The values stay unset for missing keys and are used only when complete is still true. A
    // profile with the red and green keys but no blue one thus leaves the old colour whole instead
    // of mixing two colours.
    int value[3];
    bool complete = true;
    for (int c = 0; c < 3; c++) {
        char key[64], text[CFG_VALUE_SIZE];
        snprintf(key, sizeof key, "%s%s", g_cfg_color_rows[row].name, k_components[c]);
        if (cfg_read_key(CFG_KIND_PROFILE, cfg_color_section_name(section), key, text) != 0)
            complete = false;
        else
            value[c] = cfg_color_component(text);
    }
    if (complete)
        *colour = RGB(value[0], value[1], value[2]);
}

void save_section(int section)
{
    int rows[CFG_COLOR_ITEM_COUNT];
    int count = cfg_color_save_rows(section, g_lobby_money_bridge_enabled == 1, rows);
    for (int i = 0; i < count; i++) {
        // The colour is split into the three numbers that load_colour joins again: 0x4040FF is
        // written as red 255, green 64, blue 64.
        const COLORREF colour = *colour_of(rows[i], section);
        const int value[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
        for (int c = 0; c < 3; c++) {
            char key[64];
            snprintf(key, sizeof key, "%s%s", g_cfg_color_rows[rows[i]].name, k_components[c]);
            cfg_write_key(CFG_KIND_PROFILE, cfg_color_section_name(section), key, nullptr, value[c]);
        }
    }
}

// The leading number of text as atoi reads it, within low..high (the upper
// bound first); long digit runs saturate instead of overflowing.
int clamped_number(const char *text, int low, int high)
{
    // An empty text or one without a leading number gives 0, which is then moved into the range
    // like any other value.
    long long value = strtoll(text, nullptr, 10);
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return (int)value;
}

// Tests by opening the file for reading, so a file that exists but cannot be opened counts as
// absent.
bool profile_file_exists()
{
    char path[MAX_PATH];
    if (!cfg_profile_path(CFG_KIND_PROFILE, path, sizeof path))
        return false;
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    fclose(f);
    return true;
}

} // namespace

// Either output may be null when the caller needs only the other colour. Any vulnerable value but
// 0 selects the vulnerable pair.
void cfg_vulnerability_colours(int vulnerable, unsigned long *fill, unsigned long *text)
{
    if (fill)
        *fill = vulnerable ? g_cfg_bg_vul : g_cfg_bg_not_vul;
    if (text)
        *text = vulnerable ? g_cfg_fg_vul : g_cfg_fg_not_vul;
}

// The handle changes with each call, so users must read the brush variable anew and not keep a
// copy. The old brush must not be selected into a device context at that moment, as GDI does not
// delete a selected brush.
void cfg_replace_brush(HBRUSH &brush, COLORREF colour)
{
    gdi_delete(brush);
    brush = CreateSolidBrush(colour);
}

// Brushes and pens do not follow the colour variables by themselves: after a change to a
// background colour that has a brush, or to the border colour, this must run before the next
// painting shows it. Both pens take the border colour and differ only in width.
void cfg_rebuild_brushes()
{
    cfg_replace_brush(g_cfg_brush_frame, g_cfg_bg_frame);
    for (int i = 0; i < CFG_COLOR_ITEM_COUNT; i++)
        if (k_places[i].brush)
            cfg_replace_brush(*k_places[i].brush, *k_places[i].background);
    replace_pen(g_cfg_pen_border, 1, g_cfg_bg_border);
    replace_pen(g_cfg_pen_border_wide, 2, g_cfg_bg_border);
}

// True means that the file was there and a load was run, not that it held any colour key. A path
// too long for the override buffer is refused, since a shortened one would name another file.
bool cfg_load_color_file(const char *path)
{
    // A missing file has no key to read; asked key by key, the system
    // looks for it anew each time (hundreds of times at every start).
    if (!path || !path[0] || strlen(path) >= sizeof g_cfg_read_override ||
        GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return false;
    // The override is set only around the load. It must be emptied afterwards, or later profile
    // reads would still be directed to the colour file.
    util_copy_text(g_cfg_read_override, sizeof g_cfg_read_override, path);
    cfg_load_colors();
    g_cfg_read_override[0] = '\0';
    return true;
}

// Colours without a complete set of keys keep their present values, so loads can be laid over one
// another: the built-in colours, then the defaults file, then the user's own file.
void cfg_load_colors()
{
    for (int i = 0; i < CFG_COLOR_ITEM_COUNT; i++) {
        load_colour(i, CFG_BACKGROUND_COLORS);
        load_colour(i, CFG_FOREGROUND_COLORS);
    }
    char text[CFG_VALUE_SIZE];
    // A stored 5 becomes 1 and a stored -2 becomes 0; without the key the present setting stays.
    if (cfg_read_key(CFG_KIND_PROFILE, "INTERFACE", "SHADED_HEADINGS", text) == 0)
        g_cfg_shaded_headings = clamped_number(text, 0, 1);
    cfg_rebuild_brushes();
    tbl_request_repaint(0);
}

void cfg_save_colors()
{
    // The lobby content colours are separate copies of area 0's, so a change to the area arrays
    // does not reach them until they are copied here.
    g_lobby_content_bg = g_cfg_area_bg[0];
    g_lobby_content_fg = g_cfg_area_fg[0];
    save_section(CFG_BACKGROUND_COLORS);
    save_section(CFG_FOREGROUND_COLORS);
}

// Lays the defaults file over the present colours; without that file, or in the classic view, they
// stay as they are.
void cfg_load_default_colors()
{
    if (g_cfg_classic_view)
        return;
    char path[MAX_PATH];
    if (cfg_profiles_file("VRX_color_defaults.ini", path, sizeof path))
        cfg_load_color_file(path);
}

// Mode 1 also saves the settings and reads them back, mode 2 leaves the final repaint request to
// the caller, and any other mode resets and repaints. cfg_restore_my_colors uses mode 2 because it
// loads the user's file afterwards and then asks for the repaint itself.
void cfg_reset_colors(int mode)
{
    for (int i = 0; i < CFG_COLOR_ITEM_COUNT; i++) {
        if (k_places[i].background)
            *k_places[i].background = g_cfg_color_rows[i].background;
        if (k_places[i].foreground)
            *k_places[i].foreground = g_cfg_color_rows[i].foreground;
    }
    cfg_load_default_colors();
    // Set after the defaults file is loaded, so a SHADED_HEADINGS value in that file does not
    // survive the reset.
    g_cfg_shaded_headings = 1;
    g_cfg_colors_changed = 1;
    // At the first start the "Default_Settings" profile is written once;
    // when it exists already the reset only remakes the brushes.
    if (mode == 1 && g_cfg_login_name[0] == '\0' && profile_file_exists())
        mode = 0;
    if (mode == 1) {
        cfg_save_settings();
        cfg_load_settings();
        g_cfg_colors_changed = 0;
    } else {
        cfg_rebuild_brushes();
    }
    if (mode != 2)
        tbl_request_repaint(0);
}

void cfg_import_legacy_colors()
{
    char path[MAX_PATH];
    if (!cfg_profiles_file("ncolor", path, sizeof path))
        return;
    FILE *f = fopen(path, "rb");
    if (!f)
        return;
    // One byte more than the file holds shows a longer file.
    unsigned char bytes[CFG_LEGACY_COLOR_FILE_SIZE + 1];
    // A 28-byte file or a longer one gives size 28 and a shorter one its own length; the decoder
    // accepts only 27, and until it does no colour has been touched.
    size_t size = fread(bytes, 1, sizeof bytes, f);
    fclose(f);
    uint32_t colors[CFG_LEGACY_COLOR_COUNT];
    if (!cfg_decode_legacy_colors(bytes, size, colors))
        return;
    // The order is that of the colours in the file, with the frame at CFG_LEGACY_FRAME; changing
    // it would assign the colours to the wrong parts of the diagram.
    COLORREF *const targets[CFG_LEGACY_COLOR_COUNT] = {
        &g_cfg_bg_deal,    &g_cfg_bg_auction, &g_cfg_bg_names,        &g_cfg_bg_current_trick,
        &g_cfg_bg_frame,   &g_cfg_bg_players, &g_cfg_bg_dummy,        &g_cfg_bg_played_cards,
        &g_cfg_bg_whose_turn};
    for (int i = 0; i < CFG_LEGACY_COLOR_COUNT; i++)
        *targets[i] = colors[i];
    g_cfg_bg_team2 = RGB(142, 156, 204); // not in the file
    // Only the brushes of the colours set above are remade. Played cards are missing here because
    // that colour has no brush.
    cfg_replace_brush(g_cfg_brush_deal, g_cfg_bg_deal);
    cfg_replace_brush(g_cfg_brush_auction, g_cfg_bg_auction);
    cfg_replace_brush(g_cfg_brush_current_trick, g_cfg_bg_current_trick);
    cfg_replace_brush(g_cfg_brush_names, g_cfg_bg_names);
    cfg_replace_brush(g_cfg_brush_players, g_cfg_bg_players);
    cfg_replace_brush(g_cfg_brush_frame, g_cfg_bg_frame);
    cfg_replace_brush(g_cfg_brush_dummy, g_cfg_bg_dummy);
    cfg_replace_brush(g_cfg_brush_whose_turn, g_cfg_bg_whose_turn);
    cfg_replace_brush(g_cfg_brush_team2, g_cfg_bg_team2);
    if (g_tbl_main_window)
        tbl_request_table_repaint(0);
}

// Appends to the list's end and returns the new item, or null with the list unchanged when memory
// runs out. The name is copied, but the colour pointers are kept, so the variables must outlive
// the item; a null pointer means that the item has no such colour to edit.
ColorItem *cfg_add_color_item(const char *name, COLORREF *background, COLORREF *foreground)
{
    ColorItem *item = new (std::nothrow) ColorItem();
    if (!item)
        return nullptr;
    util_copy_text(item->name, sizeof item->name, name);
    item->background = background;
    item->foreground = foreground;
    item->next = nullptr;
    if (!g_cfg_color_items)
        g_cfg_color_items = item;
    else
        s_cfg_color_items_tail->next = item;
    s_cfg_color_items_tail = item;
    return item;
}

// Appends without clearing, so an existing list must first be freed or its items would appear
// twice. The order matters: the colour dialogs find an item by counting as many links as the
// selected list box row.
void cfg_build_color_items()
{
    int rows[CFG_COLOR_ITEM_COUNT];
    int count = cfg_color_list_rows(g_lobby_money_bridge_enabled == 1, rows);
    for (int i = 0; i < count; i++)
        cfg_add_color_item(g_cfg_color_rows[rows[i]].name, k_places[rows[i]].background,
                           k_places[rows[i]].foreground);
}

void cfg_free_color_items()
{
    while (g_cfg_color_items) {
        // The link is read before the delete, as it is gone with the item.
        ColorItem *next = g_cfg_color_items->next;
        delete g_cfg_color_items;
        g_cfg_color_items = next;
    }
    s_cfg_color_items_tail = nullptr;
}

// The numbers have red in the lowest byte: 0x00FFFF is full red and green, thus yellow. The colour
// variables start with the built-in defaults, so this works even before a profile is loaded.
void cfg_create_start_brushes()
{
    cfg_replace_brush(s_fixed_brushes[0], 0x40FF40);
    cfg_replace_brush(s_fixed_brushes[1], 0x4040FF);
    cfg_replace_brush(s_fixed_brushes[2], 0x00FFFF);
    cfg_replace_brush(s_fixed_brushes[3], 0xFFFF80);
    cfg_replace_brush(g_res_panel_brush, 0xFFFFFF);
    cfg_rebuild_brushes();
}

// Makes the wide pen black whatever the border colour is; the next cfg_rebuild_brushes gives it
// the border colour again.
void cfg_create_border_pen()
{
    replace_pen(g_cfg_pen_border_wide, 2, RGB(0, 0, 0));
}

// Drops just these two objects; cfg_rebuild_brushes makes both again.
void cfg_delete_window_brushes()
{
    gdi_delete(g_cfg_pen_border_wide);
    gdi_delete(g_cfg_brush_team2);
}

// Covers every brush and pen made in this file, so an object added to the creating functions needs
// its deletion here too.
void cfg_delete_brushes()
{
    for (HBRUSH &b : s_fixed_brushes)
        gdi_delete(b);
    gdi_delete(g_res_panel_brush);
    gdi_delete(g_cfg_brush_frame);
    for (int i = 0; i < CFG_COLOR_ITEM_COUNT; i++)
        if (k_places[i].brush)
            gdi_delete(*k_places[i].brush);
    gdi_delete(g_cfg_pen_border);
    gdi_delete(g_cfg_pen_border_wide);
}
