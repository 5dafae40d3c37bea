// The lower text pane's repaint rules (match_bottom_panel_rules.h).
#include "tourney/match_bottom_panel_rules.h"

// Decides from plain numbers whether the pane is painted again and from which line. The caller
// hands the answer of match_pane_repaints to match_pane_choose, and neither keeps state.
bool match_pane_repaints(const MatchPaneFacts &f)
{
    if (f.view == 8 && f.text_bottom > 460)
        return true;
    if (f.view != 8 && f.client_height - f.toolbar_height < f.text_bottom && !f.lobby_area)
        return true;
    return f.maximized || f.wide_client || f.view == 1 || f.view == 7 || f.view == 11;
}

MatchPaneChoice match_pane_choose(const MatchPaneLines &lines, int top_line, int follow_end, int pane_height,
                                  bool repaints, int lobby_area)
{
    MatchPaneChoice out{top_line, 0};
    if (!repaints) {
        if (out.top_line > 0 && !lobby_area)
            out.top_line = 0;
        return out;
    }
    if (!lines.y || lines.count <= 0)
        return MatchPaneChoice{0, 0};
    if (follow_end) {
        const int overflow = lines.total - pane_height - lines.y[0];
        out.top_line = 0;
        if (overflow > 0) {
            out.top_line = lines.count - 1;
            for (int i = 0; i < lines.count; i++)
                if (lines.y[i] - lines.y[0] >= overflow) {
                    out.top_line = i;
                    break;
                }
        }
    }
    if (out.top_line < 0 || out.top_line >= lines.count)
        out.top_line = 0;
    out.start_line = out.top_line;
    return out;
}
