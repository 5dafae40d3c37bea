// The colour scheme's item table and its window-free rules: the items with
// their defaults and places (settings/cfg_color_items.inc), the orders in
// which the save writes the keys and the colour-item list shows the items,
// the reading of one stored colour component, and the decoding of the
// legacy 27-byte colour file.
#pragma once

#include <cstddef>
#include <cstdint>

// A colour as the painters hold it: red in bits 0-7, green 8-15, blue 16-23.
#define CFG_RGB(red, green, blue) ((uint32_t)(red) | ((uint32_t)(green) << 8) | ((uint32_t)(blue) << 16))

enum {
    CFG_COLOR_ITEM_COUNT = 65,
    CFG_AREA_COUNT = 18,        // lobby areas, indexed as the lobby painters index them
    CFG_AREA_MONEY_BRIDGE = 17, // its keys and list row exist only while money bridge is offered
    CFG_LEGACY_COLOR_COUNT = 9,
    CFG_LEGACY_COLOR_FILE_SIZE = 27,
    CFG_LEGACY_FRAME = 4, // the frame colour's place among the legacy file's nine
};

struct CfgColorRow {
    const char *name;           // the stem of the item's ini keys
    uint32_t background;        // built-in default, when has_background
    uint32_t foreground;        // built-in default, when has_foreground
    bool has_background, has_foreground;
    bool brush;                 // a solid brush is kept in the background colour
    int list;                   // 1-based row in the colour-item list, 0 not listed
    int foreground_order;       // 1-based place of the foreground keys in the save, 0 none
    int area;                   // lobby area index, -1 when the item is no area
};

// The items in the order the save writes the background keys.
extern const CfgColorRow g_cfg_color_rows[CFG_COLOR_ITEM_COUNT];

enum CfgColorSection { CFG_BACKGROUND_COLORS, CFG_FOREGROUND_COLORS };
// The ini section name of a CfgColorSection.
const char *cfg_color_section_name(int section);

// Fills rows with the indices into g_cfg_color_rows whose keys the save
// writes to the section, in writing order; MONEY_BRIDGE only when
// money_bridge is 1. Returns the count.
int cfg_color_save_rows(int section, int money_bridge, int rows[CFG_COLOR_ITEM_COUNT]);

// Fills rows with the indices of the colour-item list's items in list
// order; MONEY_BRIDGE only when money_bridge is 1. Returns the count.
int cfg_color_list_rows(int money_bridge, int rows[CFG_COLOR_ITEM_COUNT]);

// One stored colour component: the leading decimal number of text (leading
// white space and one sign allowed; no digits reads as 0), clamped to 0..255.
int cfg_color_component(const char *text);

// The nine colours of a legacy colour file (DEAL, AUCTION, NAMES,
// CURRENT_TRICK, frame, PLAYERS, DUMMY, PLAYED_CARDS, WHOSE_TURN backgrounds,
// three bytes red, green, blue each). Returns 1 and fills colors only when
// the file is exactly 27 bytes; any other size is not such a file and gives 0.
int cfg_decode_legacy_colors(const unsigned char *data, size_t size,
                             uint32_t colors[CFG_LEGACY_COLOR_COUNT]);
