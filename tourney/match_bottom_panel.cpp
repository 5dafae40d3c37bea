// The lower text pane's repaint (match_bottom_panel.h).
#include "tourney/match_bottom_panel.h"

// Repaints the lower text pane from the line the pane rules pick, with g_match_lower_pane at 1
// from before the hooks run until repaint has returned.
int g_match_lower_pane;

void match_paint_bottom_panel(HDC dc, void *target, void (*repaint)(HDC dc, void *target, int line))
{
    const MatchBottomPanelWorld &w = g_match_bottom_panel_world;
    if (!dc || !w.facts || !w.lines || !w.pane_height || !w.top_line || !w.follow_end)
        return;
    g_match_lower_pane = 1;
    const MatchPaneLines lines = w.lines();
    // The line table is fetched first because its total height goes into the facts as text_bottom.
    const MatchPaneFacts facts = w.facts(lines.total);
    int &top = *w.top_line();
    const int was = top;
    const MatchPaneChoice choice = match_pane_choose(lines, top, w.follow_end(), w.pane_height(),
                                                     match_pane_repaints(facts), facts.lobby_area);
    top = choice.top_line;
    // The scroll bar hook runs only on a real change of the first line.
    if (top != was && w.top_line_changed)
        w.top_line_changed();
    if (choice.start_line > 0 && repaint)
        repaint(dc, target, choice.start_line);
    g_match_lower_pane = 0;
}
