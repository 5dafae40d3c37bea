// The colour item table, made from settings/cfg_color_items.inc, and the
// window-free rules of the colour scheme.
#include "settings/cfg_color_table.h"

// clang-format off
#define CFG_COLOR_BRUSH(NAME, name, bg, fg, list, order)  {#NAME, bg, fg, true, true, true, list, order, -1},
// In these macros the last value is the lobby area. Only the area form fills it; the other forms
// give -1, which no area index equals.
#define CFG_COLOR_PAIR(NAME, name, bg, fg, list, order)   {#NAME, bg, fg, true, true, false, list, order, -1},
#define CFG_COLOR_BG(NAME, name, bg, list)                {#NAME, bg, 0, true, false, false, list, 0, -1},
#define CFG_COLOR_BG_BRUSH(NAME, name, bg, list)          {#NAME, bg, 0, true, false, true, list, 0, -1},
#define CFG_COLOR_FG(NAME, name, fg, list, order)         {#NAME, 0, fg, false, true, false, list, order, -1},
#define CFG_COLOR_AREA(NAME, area, bg, fg, list, order)   {#NAME, bg, fg, true, true, false, list, order, area},
// clang-format on
const CfgColorRow g_cfg_color_rows[CFG_COLOR_ITEM_COUNT] = {
#include "settings/cfg_color_items.inc"
};
#undef CFG_COLOR_BRUSH
#undef CFG_COLOR_PAIR
#undef CFG_COLOR_BG
#undef CFG_COLOR_BG_BRUSH
#undef CFG_COLOR_FG
#undef CFG_COLOR_AREA

const char *cfg_color_section_name(int section)
{
    return section == CFG_BACKGROUND_COLORS ? "BACKGROUND_COLORS" : "FOREGROUND_COLORS";
}

static bool cfg_color_row_shown(const CfgColorRow &row, int money_bridge)
{
    // Tests for exactly 1, so any other money_bridge value hides the row. Rows of other areas, and
    // rows with area -1, pass whatever the value is.
    return row.area != CFG_AREA_MONEY_BRIDGE || money_bridge == 1;
}

// The rows that have a value in the given column, ordered by it.
static int cfg_color_rows_by(int CfgColorRow::*column, int money_bridge, int rows[CFG_COLOR_ITEM_COUNT])
{
    // Goes once through the whole table for each place from 1 up, so the result is sorted without
    // a sort. A row with 0 in the column never matches, a gap in the places does no harm, and rows
    // sharing a place come in table order. A row holds one place and is added at most once, so
    // rows cannot overflow.
    int count = 0;
    for (int place = 1; place <= CFG_COLOR_ITEM_COUNT; place++)
        for (int i = 0; i < CFG_COLOR_ITEM_COUNT; i++)
            if (g_cfg_color_rows[i].*column == place && cfg_color_row_shown(g_cfg_color_rows[i], money_bridge))
                rows[count++] = i;
    return count;
}

int cfg_color_save_rows(int section, int money_bridge, int rows[CFG_COLOR_ITEM_COUNT])
{
    if (section == CFG_FOREGROUND_COLORS)
        return cfg_color_rows_by(&CfgColorRow::foreground_order, money_bridge, rows);
    // Backgrounds have no order column: the table's own order is the writing order, so moving a
    // row there moves its keys in the profile.
    int count = 0;
    for (int i = 0; i < CFG_COLOR_ITEM_COUNT; i++)
        if (g_cfg_color_rows[i].has_background && cfg_color_row_shown(g_cfg_color_rows[i], money_bridge))
            rows[count++] = i;
    return count;
}

int cfg_color_list_rows(int money_bridge, int rows[CFG_COLOR_ITEM_COUNT])
{
    return cfg_color_rows_by(&CfgColorRow::list, money_bridge, rows);
}

int cfg_color_component(const char *text)
{
    if (!text)
        return 0;
    const char *p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    int value = 0;
    // Digits past the limit are skipped, not added, so value never exceeds 255 * 10 + 9 = 2559 and
    // cannot overflow. "1234" grows to 1234, ignores what follows and is returned as 255.
    for (; *p >= '0' && *p <= '9'; p++)
        if (value <= 255)
            value = value * 10 + (*p - '0');
    if (negative)
        return 0;
    return value > 255 ? 255 : value;
}

int cfg_decode_legacy_colors(const unsigned char *data, size_t size, uint32_t colors[CFG_LEGACY_COLOR_COUNT])
{
    if (!data || size != CFG_LEGACY_COLOR_FILE_SIZE)
        return 0;
    // Colour i starts at byte 3 * i: the frame colour, i = 4, takes bytes 12, 13 and 14 as red,
    // green and blue.
    for (int i = 0; i < CFG_LEGACY_COLOR_COUNT; i++)
        colors[i] = CFG_RGB(data[3 * i], data[3 * i + 1], data[3 * i + 2]);
    return 1;
}
