// The information box of a player's table beside the player's profile card;
// its texts and lines come from lobby_table_box.cpp.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_paint_util.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_box.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"

namespace {

const int k_line_height = 16, k_title_height = 22, k_icon_width = 25, k_stake_height = 25;

const TableRecord *table_of(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT ? g_srv_player_table[player] : nullptr;
}

LobbyTableBoxSources sources()
{
    LobbyTableBoxSources s;
    s.match_line = srv_match_list_line;
    s.lesson_line = srv_lesson_set_line;
    s.type_names = g_cfg_table_type_names;
    s.type_name_count = (int)(sizeof g_cfg_table_type_names / sizeof g_cfg_table_type_names[0]);
    return s;
}

int text_width(HDC dc, const char *text)
{
    SIZE size{};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    return size.cx;
}

// One line of text on one line of the box, without prefix processing.
void draw_single(HDC dc, const char *text, int length, RECT r, UINT align)
{
    DrawTextA(dc, text, length, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | align);
}

void fill_white(HDC dc, int left, int top, int right, int bottom)
{
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
}

// A marker centred on a row of the given height, in its own width: rows
// beyond the height are cut evenly from top and bottom.
void draw_icon(HDC dc, const char *name, int x, int top, int height, int picture_height)
{
    const int cut = picture_height > height ? (picture_height - height) / 2 : 0;
    const int shown = picture_height - 2 * cut;
    lobby_draw_marker(dc, name, x, top + (height - shown) / 2, 0, shown, cut);
}

} // namespace

void lobby_paint_table_info_box(HDC dc, int player, int left, int top, int right, int bottom)
{
    LobbyTableBox box;
    if (!dc || !lobby_table_box(table_of(player), sources(), box))
        return;
    PaintDcSelection keep(dc);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    left -= LOBBY_TABLE_BOX_SHIFT;
    right = right - LOBBY_TABLE_BOX_SHIFT + 1;
    // The box in the brush and pen the card left selected, its title bar in
    // the AUCTION colours.
    RoundRect(dc, left, top, right, bottom, 8, 8);
    if (g_cfg_brush_auction)
        SelectObject(dc, g_cfg_brush_auction);
    RoundRect(dc, left, top, right, top + k_title_height, 8, 8);
    top += 2;
    if (g_cfg_pen_border)
        SelectObject(dc, g_cfg_pen_border);

    // The title on one line: centred when it fits, else from the left.
    SetTextColor(dc, g_cfg_fg_auction);
    const RECT title{left + 5, top, right - 5, top + k_title_height - 4};
    const bool fits = text_width(dc, box.title) <= title.right - title.left;
    draw_single(dc, box.title, -1, title, fits ? DT_CENTER : DT_LEFT);

    // The option lines on white, each after its icon's place.
    int y = top + 25;
    SetTextColor(dc, RGB(0, 0, 0));
    if (box.line_count > 0)
        fill_white(dc, left + 5, y, right - 5, y + box.line_count * k_line_height);
    for (int i = 0; i < box.line_count; i++, y += k_line_height) {
        const LobbyTableBoxLine &line = box.lines[i];
        if (line.icon == LOBBY_TABLE_BOX_ICON_LOCK)
            draw_icon(dc, "TRANSLOCK", left + 10, y, k_line_height, 24);
        else if (line.icon == LOBBY_TABLE_BOX_ICON_NO_KIBITZERS)
            draw_icon(dc, "TRANSNO", left + 10, y, k_line_height, 22);
        char text[200] = "";
        lang_text(line.key, text, sizeof text);
        if (line.full_stop)
            strncat(text, ".", sizeof text - strlen(text) - 1);
        draw_single(dc, text, -1, RECT{left + 10 + k_icon_width, y, right - 10, y + k_line_height},
                    DT_LEFT);
    }
    if (box.line_count > 0)
        y += 4;

    // The stake on a white strip after the coin.
    if (box.stake > 0) {
        fill_white(dc, left + 5, y, right - 5, y + k_stake_height);
        lobby_draw_marker(dc, "TRANSDOLLARB", left + 10, y);
        char amount[32], format[100] = "", text[200] = "";
        lobby_format_cents(box.stake, amount, sizeof amount);
        lang_text("AC326", format, sizeof format);
        lang_format1(format, text, (int)sizeof text, amount);
        draw_single(dc, text, -1, RECT{left + 10 + k_icon_width + 5, y, right - 10, y + k_stake_height},
                    DT_LEFT);
        y += k_stake_height + 4;
    }

    // The description, the table host's own words, fills the rest.
    if (box.description_length > 0) {
        SetTextColor(dc, g_cfg_fg_profile);
        RECT rest{left + 5, y, right - 5, bottom - 5};
        DrawTextA(dc, box.description, (int)box.description_length, &rest,
                  DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    }
    SetBkMode(dc, old_mode);
}
