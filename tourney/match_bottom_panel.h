// The lower text pane of the table window: painted again from its first
// visible line once the page text is painted, kept at its end while the
// user follows the end. What it reads of the lobby's pane and how the pane
// is painted come from above (the world record, app/).
#pragma once

#include <windows.h>

#include "tourney/match_bottom_panel_rules.h"

struct MatchBottomPanelWorld {
    MatchPaneFacts (*facts)(int text_bottom);
    MatchPaneLines (*lines)();
    int (*pane_height)();
    int *(*top_line)();            // the pane's first visible line
    int (*follow_end)();           // the user follows the pane's end
    void (*top_line_changed)();    // the pane's scroll bar follows
};
extern const MatchBottomPanelWorld g_match_bottom_panel_world;

// 1 while the pane is painted (the text painter then paints the lower pane).
extern int g_match_lower_pane;

// Paints the pane again from its first visible line when the repaint rules
// want it: repaint(dc, target, line) draws the pane's text from that line
// (target is the painter's own). Called after the page text was painted.
void match_paint_bottom_panel(HDC dc, void *target, void (*repaint)(HDC dc, void *target, int line));
