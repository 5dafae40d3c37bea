// The lower text pane's repaint rules: when the pane is painted again from
// its first visible line, and which line that is.
#include <gtest/gtest.h>

#include "tourney/match_bottom_panel_rules.h"

// Catches: a condition of the repaint left out or taken for another (the
// operator's 460-pixel test applied in other views, the window test made
// in the operator's view, a lobby area not stopping it).
TEST(MatchBottomPanel, RepaintConditions)
{
    struct Case {
        MatchPaneFacts f;
        bool repaints;
    } cases[] = {
        // view, text bottom, client height, toolbar, lobby area, maximized, wide
        {{8, 461, 2000, 30, 0, 0, 0}, true},
        {{8, 460, 400, 30, 0, 0, 0}, false},   // past the window, but the operator's test is 460
        {{-4, 600, 630, 30, 0, 0, 0}, false},  // the text ends on the pane's bottom
        {{-4, 601, 630, 30, 0, 0, 0}, true},
        {{-4, 601, 630, 30, 1, 0, 0}, false},  // a lobby area beside the table
        {{-4, 100, 630, 30, 1, 1, 0}, true},   // maximized
        {{-4, 100, 630, 30, 1, 0, 1}, true},   // wide
        {{1, 100, 630, 30, 1, 0, 0}, true},
        {{7, 100, 630, 30, 1, 0, 0}, true},
        {{11, 100, 630, 30, 1, 0, 0}, true},
        {{2, 100, 630, 30, 0, 0, 0}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.repaints, match_pane_repaints(c.f)) << "view " << c.f.view << " bottom " << c.f.text_bottom;
}

namespace {

// Ten lines of 20 pixels from y 400: the text ends at 600.
const int kTops[] = {400, 420, 440, 460, 480, 500, 520, 540, 560, 580};
const MatchPaneLines kLines = {kTops, 10, 600};

} // namespace

// Catches: the three cases of the pane: a text that fits not reset from a
// stale first line (or reset though a lobby area owns the pane); the end
// not followed as lines are added (the last line cut off, or the first
// line of the old end kept); an unscrolled pane painted a second time.
TEST(MatchBottomPanel, FirstLineFollowsTheEndAndStaleLinesAreReset)
{
    // Fits: no repaint; a stale first line goes back to the top unless a
    // lobby area is shown.
    MatchPaneChoice c = match_pane_choose(kLines, 6, 0, 300, false, 0);
    EXPECT_EQ(0, c.top_line);
    EXPECT_EQ(0, c.start_line);
    EXPECT_EQ(6, match_pane_choose(kLines, 6, 0, 300, false, 1).top_line);

    // Following the end in a pane of 100 pixels: 200 overflow, lines 5..9
    // (500 to 600) fit exactly.
    c = match_pane_choose(kLines, 0, 1, 100, true, 0);
    EXPECT_EQ(5, c.top_line);
    EXPECT_EQ(5, c.start_line);
    // One more line appended: the end moves on by one line.
    const int more[] = {400, 420, 440, 460, 480, 500, 520, 540, 560, 580, 600};
    EXPECT_EQ(6, match_pane_choose(MatchPaneLines{more, 11, 620}, 5, 1, 100, true, 0).top_line);
    // A pane of 90 pixels: line 5 would cut the last line, line 6 is the first that fits.
    EXPECT_EQ(6, match_pane_choose(kLines, 0, 1, 90, true, 0).top_line);
    // A pane lower than one line still shows the last line.
    EXPECT_EQ(9, match_pane_choose(kLines, 0, 1, 10, true, 0).top_line);
    // Following the end of a text that fits: the top, not painted again.
    c = match_pane_choose(kLines, 3, 1, 300, true, 0);
    EXPECT_EQ(0, c.top_line);
    EXPECT_EQ(0, c.start_line);

    // Not following: the line scrolled to; at the top nothing is painted twice.
    c = match_pane_choose(kLines, 3, 0, 100, true, 0);
    EXPECT_EQ(3, c.top_line);
    EXPECT_EQ(3, c.start_line);
    c = match_pane_choose(kLines, 0, 0, 100, true, 0);
    EXPECT_EQ(0, c.start_line);
    // A first line the table no longer holds (the chat was cut).
    c = match_pane_choose(kLines, 14, 0, 100, true, 0);
    EXPECT_EQ(0, c.top_line);
    EXPECT_EQ(0, c.start_line);
    EXPECT_EQ(0, match_pane_choose(MatchPaneLines{nullptr, 0, 0}, 4, 1, 100, true, 0).top_line);
}
