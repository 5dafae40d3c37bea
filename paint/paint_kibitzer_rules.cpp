// The kibitzer box without windows (see paint_kibitzer_rules.h).
#include "paint/paint_kibitzer_rules.h"

#include <algorithm>

namespace {

// Decides the box's contents and looks from plain values, without reading globals or drawing. The
// layout first collects the lines that take a place, then numbers them down the columns and gives
// rectangles to those on the shown page. The line codes it hands out are what the highlight
// function later compares with the hovered, pressed and menu codes. The functions keep no state,
// so equal facts give equal results.
unsigned long rgb(int r, int g, int b)
{
    // Red is the lowest byte, as in a COLORREF, so callers can cast the value: (64, 192, 64) gives
    // 0x40C040.
    return (unsigned long)r | ((unsigned long)g << 8) | ((unsigned long)b << 16);
}

const LobbyRect k_none = {0, -1, 0, -2};

} // namespace

bool paint_kibitz_box_shown(const KibitzShowFacts &f)
{
    if (f.view != -4)
        return false;
    // A menu on cell 0 counts, a press on it does not.
    return f.in_area == 1 || f.pressed_code > 0 || (f.menu_code >= 0 && f.menu_state == 0);
}

int paint_kibitz_heading_total(int watchers, int invisible)
{
    // A negative number counts as 0, so it can't reduce the other.
    return std::max(0, watchers) + std::max(0, invisible);
}

KibitzBox paint_kibitz_box_layout(const KibitzBoxFacts &f)
{
    KibitzBox box;
    box.next = box.prev = k_none;
    // The lines in order: the heading, the invisible watchers, the names.
    std::vector<KibitzLine> all;
    KibitzLine heading;
    heading.kind = KIBITZ_LINE_HEADING;
    all.push_back(heading);
    if (f.invisible > 0) {
        KibitzLine inv;
        inv.kind = KIBITZ_LINE_INVISIBLE;
        all.push_back(inv);
    }
    // A null list counts as empty, leaving the heading and perhaps the invisible line.
    const int count = f.watchers ? std::max(0, f.watcher_count) : 0;
    for (int i = 0; i < count; i++) {
        const int p = f.watchers[i];
        if (p <= 0 || p >= f.player_limit)
            continue;
        if (f.hide_listed && f.listed && f.listed[i])
            continue;
        KibitzLine line;
        line.kind = KIBITZ_LINE_PLAYER;
        line.player = p;
        all.push_back(line);
    }
    const int n = (int)all.size();

    const int left = KIBITZ_BOX_LEFT, top = KIBITZ_BOX_TOP;
    // A board too low for one line still gets one, never a division by 0.
    box.rows = std::max(1, (f.board_bottom - 5 - top) / KIBITZ_LINE_HEIGHT);
    // Rounds up; n is at least 1 because of the heading. At 24 rows, 48 lines need 2 columns and
    // 49 need 3.
    const int total_columns = (n - 1) / box.rows + 1;
    box.columns = std::min((int)KIBITZ_COLUMNS_SHOWN, total_columns);
    const int bottom = top + KIBITZ_LINE_HEIGHT * std::min(n, box.rows) + 3;
    int right = left + KIBITZ_COLUMN_WIDTH * box.columns;
    // The extra 50 pixels give the paging buttons room beside the names when not all columns fit.
    // The product is widened so that it can't overflow.
    if ((long long)box.columns * box.rows < n)
        right += 50;
    box.rect = LobbyRect{left, top, right, bottom};
    // With 9 columns, a wanted column of 12 becomes 8, the last.
    box.first_column = std::max(0, std::min(f.first_column, total_columns - 1));

    const int stop_column = box.first_column + KIBITZ_COLUMNS_SHOWN;
    for (int k = 0; k < n; k++) {
        KibitzLine line = all[k];
        line.row = k % box.rows;
        line.column = k / box.rows;
        // Lines run column by column, so all later ones lie beyond the page too and the walk can
        // stop.
        if (line.column >= stop_column) {
            box.more = 1;
            break;
        }
        // The column counts from the list's start, so paging leaves codes unchanged: row 3, column
        // 2 is 302 on any page.
        line.code = line.row * 100 + line.column;
        line.drawn = line.column >= box.first_column;
        if (line.drawn) {
            const int x = left + 3 + KIBITZ_COLUMN_WIDTH * (line.column - box.first_column);
            const int y = top + KIBITZ_LINE_HEIGHT * line.row;
            line.rect = LobbyRect{x, y, x + KIBITZ_ENTRY_WIDTH, y + KIBITZ_LINE_HEIGHT};
        }
        box.lines.push_back(line);
    }
    if (box.more)
        box.next = LobbyRect{right - 40, bottom - 40, right - 5, bottom - 5};
    box.back = box.first_column > 0;
    if (box.back)
        box.prev = LobbyRect{right - 40, bottom - 80, right - 5, bottom - 45};
    return box;
}

// The first matching test wins: a friend who is seeking shows green, and the away colour appears
// only when nothing else applies.
unsigned long paint_kibitz_name_colour(const KibitzNameFacts &f, unsigned long brb_colour)
{
    if (f.seeking)
        return rgb(64, 192, 64);
    if (f.staff)
        return rgb(255, 255, 64);
    if (f.listed)
        return rgb(255, 255, 255);
    if (f.friend_)
        return rgb(255, 0, 255);
    if (f.enemy)
        return rgb(0, 0, 0);
    return f.away ? brb_colour : rgb(0, 0, 160);
}

KibitzHighlight paint_kibitz_highlight(int code, int hover, int pressed, int menu)
{
    // Keeps a negative code from matching a hover, press or menu value of -1.
    if (code < 0)
        return KIBITZ_PLAIN;
    if (hover == code && (menu == code || pressed == code))
        return KIBITZ_DOWN;
    if (hover == code || menu == code || pressed == code)
        return KIBITZ_OVER;
    return KIBITZ_PLAIN;
}

KibitzButtonLook paint_kibitz_button_look(int button, int hover, int pressed)
{
    if (hover == button && pressed == button)
        return KIBITZ_BUTTON_DOWN;
    if (hover == button || pressed == button)
        return KIBITZ_BUTTON_OVER;
    return KIBITZ_BUTTON_PLAIN;
}

LobbyRect paint_kibitz_hint_box(const KibitzLine &entry, int hover_column, int first_column, int wide,
                                int paint_width, int text_width)
{
    // An entry at top 85 gets its hint at 63 to 83. The first row, at top 5, gets it at 23 to 43,
    // below the entry, as there is no room above.
    const int remembered = entry.rect.top + (entry.row == 0 ? 40 : 0);
    const int bottom = std::max(21, remembered - 2);
    const int top = bottom - 20;
    const int at_right = first_column + 3 + (wide ? 1 : 0);
    // At the right edge, 5 pixels stay free: width 1024 and text 200 give 807 to 1019.
    const int left = hover_column > at_right ? paint_width - text_width - 17 : 10;
    return LobbyRect{left, top, left + text_width + 12, bottom};
}
