// The auction grid's cells and scroll buttons. See paint_auction_layout.h.
#include "paint/paint_auction_layout.h"

#include <cstring>

#include "movie/lin_deal_state.h"

namespace {

// Columns the grid turns by when another seat than West sits at the left;
// the same turn as the grid's hit test.
int column_shift(int left_seat)
{
    // The shift takes the left seat's grid column to screen column 1: seat 3 sits in grid column
    // 2, and 2 + 3 = 5 wraps to 1.
    return left_seat == 3 ? 3 : left_seat == 4 ? 2 : left_seat == 1 ? 1 : 0;
}

} // namespace

// Walks the auction call by call from the dealer's column. Only the screen position is turned for
// the left seat; round and column in a cell keep the deal's own numbering.
int paint_auction_cells(const PaintAuctionFacts &f, PaintAuctionCell *out, int max)
{
    if (!out || max <= 0 || f.row_height <= 0 || f.col_width <= 0)
        return 0;
    if (f.start_column < 1 || f.start_column > 4)
        return 0;
    const int k = column_shift(f.left_seat);
    // When the dealer's own column wraps past 4, the first call would land on display row 2, so
    // one row is taken off throughout. Start column 4 with shift 1 gives 5, hence column 1, and
    // row 1 - 1 + 1 = 1.
    const int wrap = f.start_column + k > 4 ? 1 : 0;
    int n = 0;
    for (int round = 1, column = f.start_column; round < DEAL_AUCTION_ROUNDS && n < max;) {
        const AuctionCell call = deal_auction_cell(round, column);
        const bool end = (call.level == 0 && call.kind == 0) || call.kind < 0;
        if (end && !f.ask)
            break;
        // Screen column and display row (1 = the first round row).
        int c = column + k, row = round - wrap;
        if (c > 4) {
            c -= 4;
            row++;
        }
        const int shown_row = row - f.first_row + 1;
        // Display rows never decrease along the walk, so the first call below the visible rows
        // ends it. Calls scrolled off above are stepped through without a cell.
        if (shown_row > f.rows_shown)
            break;
        if (shown_row >= 1) {
            PaintAuctionCell &cell = out[n++];
            cell.rect.left = f.grid.left + (c - 1) * f.col_width;
            cell.rect.right = cell.rect.left + f.col_width;
            cell.rect.top = f.grid.top + shown_row * f.row_height;
            cell.rect.bottom = cell.rect.top + f.row_height;
            cell.round = round;
            cell.column = column;
            cell.level = end ? 0 : call.level;
            cell.kind = end ? 6 : call.kind;
            cell.alert = end ? 0 : deal_alert(round, column);
        }
        if (end)
            break;   // the "?" is the last cell
        if (++column > 4) {
            column = 1;
            round++;
        }
    }
    return n;
}

PaintScrollButtons paint_layout_scroll_buttons(const TblRect &grid, int s, int first_row,
                                               int rows_shown, int rows, int pictures)
{
    PaintScrollButtons b = {};
    if (s <= 0)
        return b;
    const int p = pictures == 1 ? 0 : 1;
    const int right = grid.right - p, left = right - s;
    if (first_row > 1) {
        const int top = grid.top + s + 2 * p - 1;
        b.rect[0] = TblRect{left, top, right, top + s};
        b.shown[0] = 1;
    }
    // rows counts the header, so 8 rows hold 7 rounds: with 6 shown from round 1, 1 + 6 < 8 and
    // the button appears; from round 2, 2 + 6 = 8 and it does not.
    if (first_row + rows_shown < rows) {
        const int top = grid.bottom - s - p;
        b.rect[1] = TblRect{left, top, right, top + s};
        b.shown[1] = 1;
    }
    return b;
}

namespace {

int suit_of_letter(char c)
{
    switch (c) {
    case 'S': case 's': return 1;
    case 'H': case 'h': return 2;
    case 'D': case 'd': return 3;
    case 'C': case 'c': return 4;
    default: return 0;
    }
}

} // namespace

std::vector<PaintExplainLine> paint_explanation_lines(const char *text, size_t max, int split,
                                                      int japanese)
{
    std::vector<PaintExplainLine> lines(1);
    if (!text)
        return lines;
    const size_t length = strnlen(text, max);
    int breaks = 0, count = 0;   // count: characters on the current line
    for (size_t i = 0; i < length; i++) {
        const char ch = text[i];
        if (split && !japanese && ch == '~' && breaks < 4) {
            breaks++;
            lines.emplace_back();
            count = 0;
            continue;
        }
        PaintExplainLine &line = lines.back();
        // The scan runs on, since a later '~' can still open a new line with count back at 0.
        if (!japanese && count >= 99)
            continue;   // the rest of an over-long line is not shown
        // A mark with no suit letter after it stays plain text. A sign counts as one of the 99
        // characters, although it uses two of the text.
        const int suit = (ch == '@' || ch == '!') && i + 1 < length ? suit_of_letter(text[i + 1]) : 0;
        if (suit) {
            PaintExplainPiece sign;
            sign.suit = suit;
            line.push_back(sign);
            i++;
            count++;
            continue;
        }
        if (line.empty() || line.back().suit)
            line.emplace_back();
        line.back().text += ch;
        count++;
        // A double-byte character keeps its second byte with it.
        if (japanese && (unsigned char)ch >= 0x81 && i + 1 < length) {
            line.back().text += text[++i];
        }
    }
    return lines;
}

TblRect paint_explanation_box(const PaintExplainBoxFacts &f)
{
    TblRect box;
    box.right = f.cell.right;
    box.left = box.right - f.widest - 6;
    if (f.at_table) {
        box.top = f.cell.top - 18;
        // Moves the box from above the cell to below it: with cell.top 100 and row height 20, top
        // goes from 82 to 118, 2 pixels above the row's lower edge.
        if (!f.high)
            box.top += f.row_height + 16;
        box.bottom = box.top + f.lines * 18;
    } else {
        box.top = f.cell.bottom - 2;
        box.bottom = box.top + f.lines * (f.t + 5);
    }
    if (f.min_width > 0) {
        if (box.right - box.left < f.min_width)
            box.left = box.right - f.min_width;
        if (box.right > f.client_right - 5) {
            const int shift = box.right - (f.client_right - 5);
            box.left -= shift;
            box.right -= shift;
        }
    }
    // Comes last, so the left limit wins over the right one. The width is kept: -20 to 80 becomes
    // 5 to 105.
    if (box.left < 0) {
        box.right += 5 - box.left;
        box.left = 5;
    }
    return box;
}
