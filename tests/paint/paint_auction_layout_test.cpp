// The auction grid's call cells and scroll buttons, window-free: where each
// call of the deal's auction grid is drawn for every dealer and table turn,
// the "?" cell, scrolling, and that every drawn cell is the one the grid's
// hit test finds the call in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "movie/lin_deal_state.h"
#include "paint/paint_auction_layout.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_play.h"

namespace {

const TblRect k_grid = {400, 100, 600, 400};   // columns 50 wide, rows 20 high

// Enters calls from the dealer on, the way the auction stores them: round 1
// from the dealer's grid column (1 West .. 4 South), wrapping to column 1.
void enter_calls(int dealer, int count, int alert_at = -1)
{
    memset(g_deal_auction_grid, 0, sizeof g_deal_auction_grid);
    memset(g_deal_alerts, 0, sizeof g_deal_alerts);
    int round = 1, column = tbl_seat_grid_column(dealer);
    for (int i = 0; i < count; i++) {
        // 1C, 1D, 1H, ... so each call is told apart by its strain and level.
        deal_set_auction_cell(round, column, AuctionCell{1 + i / 5, 4 - i % 5});
        if (i == alert_at)
            deal_set_alert(round, column, 1);
        if (++column > 4) {
            column = 1;
            round++;
        }
    }
}

PaintAuctionFacts facts(int dealer, int left_seat, int first_row = 1, int ask = 0)
{
    PaintAuctionFacts f;
    f.grid = k_grid;
    f.row_height = 20;
    f.col_width = 50;
    f.first_row = first_row;
    f.rows_shown = 9;
    f.left_seat = left_seat;
    f.start_column = tbl_seat_grid_column(dealer);
    f.ask = ask;
    return f;
}

// Seat letters of the calls row by row as the grid shows them: "....S" is a
// row with only the fourth column filled by South; '?' the asked call.
std::string rows_of(const PaintAuctionCell *cells, int n)
{
    std::string out;
    int last_top = -1;
    for (int i = 0; i < n; i++) {
        const PaintAuctionCell &c = cells[i];
        if (c.rect.top != last_top) {
            if (last_top >= 0)
                out += "|";
            last_top = c.rect.top;
            out += std::string((c.rect.left - k_grid.left) / 50, '.');
        }
        out += c.kind == 6 ? '?' : " SWNE"[tbl_grid_column_seat(c.column)];
    }
    return out;
}

} // namespace

// Fault: calls drawn in the dealer's column wrong, or a row broken at the
// wrong column, for some dealer or turn of the table.
TEST(AuctionCells, EveryDealerAndTurnPutsEachCallInItsCallersColumn)
{
    struct Case {
        const char *what;
        int dealer, left_seat;
        const char *rows;
    } cases[] = {
        {"South deals, West at the left", 1, 2, "...S|WNES|W"},
        {"West deals", 2, 2, "WNES|WN"},
        {"North deals", 3, 2, ".NES|WNE"},
        {"East deals", 4, 2, "..ES|WNES"},
        {"South deals, North at the left", 1, 3, "..SW|NESW"},
        {"West deals, South at the left", 2, 1, ".WNE|SWN"},
        {"North deals, East at the left", 3, 4, "...N|ESWN|E"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        enter_calls(c.dealer, 6);
        PaintAuctionCell cells[100];
        int n = paint_auction_cells(facts(c.dealer, c.left_seat), cells, 100);
        ASSERT_EQ(6, n);
        EXPECT_EQ(c.rows, rows_of(cells, n));
        // The first round row lies right under the header row.
        EXPECT_EQ(k_grid.top + 20, cells[0].rect.top);
        for (int i = 0; i < n; i++) {
            SCOPED_TRACE(i);
            const TblRect &r = cells[i].rect;
            EXPECT_EQ(50, r.right - r.left);
            EXPECT_EQ(20, r.bottom - r.top);
            // One layout: the grid's hit test finds this call at the centre.
            TblGridHit h = tbl_auction_grid_hit(k_grid, 20, 50, 1, c.left_seat, facts(c.dealer, 2).start_column,
                                                (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            EXPECT_EQ(1, h.usable);
            EXPECT_EQ(cells[i].round, h.round);
            EXPECT_EQ(cells[i].column, h.position);
        }
    }
}

// Fault: the calls and alerts not carried into the cells, or the "?" drawn
// before the last call, after it with calls following, or when nobody asks.
TEST(AuctionCells, TheAskedCellComesOnlyAfterTheLastCall)
{
    enter_calls(3, 5, 2);   // North deals; the third call (South's) is alerted
    PaintAuctionCell cells[100];
    int n = paint_auction_cells(facts(3, 2), cells, 100);
    ASSERT_EQ(5, n);
    EXPECT_EQ(".NES|WN", rows_of(cells, n));
    EXPECT_EQ(1, cells[0].level);
    EXPECT_EQ(4, cells[0].kind);   // 1 club
    EXPECT_EQ(1, cells[2].alert);
    EXPECT_EQ(0, cells[1].alert + cells[3].alert);
    n = paint_auction_cells(facts(3, 2, 1, 1), cells, 100);
    ASSERT_EQ(6, n);
    EXPECT_EQ(".NES|WN?", rows_of(cells, n));
    EXPECT_EQ(6, cells[5].kind);
    EXPECT_EQ(0, cells[5].level);
    // With no call yet the "?" stands in the dealer's cell, alone.
    enter_calls(4, 0);
    n = paint_auction_cells(facts(4, 2, 1, 1), cells, 100);
    ASSERT_EQ(1, n);
    EXPECT_EQ("..?", rows_of(cells, n));
}

// Fault: rows above the first shown round drawn over the header, or rows
// below the grid drawn past its bottom.
TEST(AuctionCells, ScrolledGridShowsOnlyTheRowsThatFit)
{
    enter_calls(2, 4 * 12);   // West deals: twelve full rounds
    PaintAuctionCell cells[100];
    PaintAuctionFacts f = facts(2, 2, 4);
    int n = paint_auction_cells(f, cells, 100);
    ASSERT_EQ(4 * 9, n);
    EXPECT_EQ(4, cells[0].round);
    EXPECT_EQ(12, cells[n - 1].round);
    EXPECT_EQ(k_grid.top + 20, cells[0].rect.top);
    EXPECT_EQ(k_grid.top + 9 * 20, cells[n - 1].rect.top);
    f.first_row = 1;
    n = paint_auction_cells(f, cells, 100);
    ASSERT_EQ(4 * 9, n);
    EXPECT_EQ(9, cells[n - 1].round);
    // A short output table is never written past.
    EXPECT_EQ(3, paint_auction_cells(f, cells, 3));
}

// Fault: a button shown while nothing is hidden on its side, or the
// picture-less offsets lost.
TEST(AuctionScrollButtons, ShownOnlyWhileRoundsAreHiddenOnTheirSide)
{
    struct Case {
        const char *what;
        int first_row, rows, pictures;
        int up, down;
    } cases[] = {
        {"short auction: no button", 1, 5, 1, 0, 0},
        {"at the top of a long auction: down only", 1, 13, 1, 0, 1},
        {"in the middle: both", 2, 13, 1, 1, 1},
        {"scrolled to the last rounds: up only", 4, 13, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PaintScrollButtons b = paint_layout_scroll_buttons(k_grid, 20, c.first_row, 9, c.rows, c.pictures);
        EXPECT_EQ(c.up, b.shown[0]);
        EXPECT_EQ(c.down, b.shown[1]);
        if (!c.up) {
            EXPECT_EQ(b.rect[0].left, b.rect[0].right) << "a hidden button holds no point";
        }
    }
    PaintScrollButtons pic = paint_layout_scroll_buttons(k_grid, 20, 2, 9, 13, 1);
    EXPECT_EQ((TblRect{580, 119, 600, 139}.top), pic.rect[0].top);
    EXPECT_EQ(580, pic.rect[0].left);
    EXPECT_EQ(600, pic.rect[0].right);
    EXPECT_EQ(400 - 20, pic.rect[1].top);
    PaintScrollButtons text = paint_layout_scroll_buttons(k_grid, 20, 2, 9, 13, 0);
    EXPECT_EQ(579, text.rect[0].left) << "one pixel further left";
    EXPECT_EQ(121, text.rect[0].top) << "two pixels lower";
    EXPECT_EQ(400 - 20 - 1, text.rect[1].top);
}

namespace {

// A line as text: a suit sign as its letter in brackets.
std::string line_text(const PaintExplainLine &line)
{
    std::string out;
    for (const PaintExplainPiece &p : line)
        out += p.suit ? std::string("[") + "SHDC"[p.suit - 1] + "]" : p.text;
    return out;
}

std::string lines_text(const std::vector<PaintExplainLine> &lines)
{
    std::string out;
    for (size_t i = 0; i < lines.size(); i++)
        out += (i ? "|" : "") + line_text(lines[i]);
    return out;
}

} // namespace

// Faults: a tilde written out away from a table or split at one, more than
// five lines, a suit code not turned into its sign (either case, "@" or
// "!"), a non-suit letter swallowed, an over-long line kept whole, and a
// text read past its bound.
TEST(PaintExplanation, LinesSignsAndLimits)
{
    struct Case {
        const char *what, *text;
        int split;
        const char *lines;
    } cases[] = {
        {"a tilde and a heart away from a table", "strong~@H", 1, "strong|[H]"},
        {"at a table the tilde stays", "strong~@H", 0, "strong~[H]"},
        {"either case and either mark", "!s@d!C@h", 1, "[S][D][C][H]"},
        {"not a suit letter: both stay", "@X!1", 1, "@X!1"},
        {"a mark at the end stays", "5+ @", 1, "5+ @"},
        {"at most five lines", "a~b~c~d~e~f", 1, "a|b|c|d|e~f"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.lines, lines_text(paint_explanation_lines(c.text, 200, c.split, 0)));
    }
    const std::string long_line(150, 'x');
    EXPECT_EQ(std::string(99, 'x'), lines_text(paint_explanation_lines(long_line.c_str(), 200, 1, 0)));
    // Only max bytes are read, with no NUL among them.
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ("abc", lines_text(paint_explanation_lines(unterminated, 3, 1, 0)));
}

// Faults: the balloon not right-aligned with its call, not under it away
// from a table, its lines not t + 5 apart (18 at a table), a first-row call
// at a table covered by its own balloon's place below, and a box left of the
// window.
TEST(PaintExplanation, BoxPlace)
{
    PaintExplainBoxFacts f;
    f.cell = TblRect{500, 140, 550, 160};
    f.widest = 60;
    f.lines = 2;
    f.t = 20;
    f.row_height = 20;
    TblRect b = paint_explanation_box(f);
    EXPECT_EQ(550, b.right);
    EXPECT_EQ(550 - 66, b.left);
    EXPECT_EQ(158, b.top);
    EXPECT_EQ(158 + 2 * 25, b.bottom);
    f.at_table = 1;
    b = paint_explanation_box(f);
    EXPECT_EQ(140 - 18 + 20 + 16, b.top) << "below a later row";
    EXPECT_EQ(b.top + 2 * 18, b.bottom);
    f.high = 1;
    b = paint_explanation_box(f);
    EXPECT_EQ(140 - 18, b.top) << "over a call that opens the grid";
    f.at_table = 0;
    f.cell = TblRect{0, 140, 40, 160};
    b = paint_explanation_box(f);
    EXPECT_EQ(5, b.left);
    EXPECT_EQ(5 + 66, b.right);
}
