// The lower text pane of the table window without windows: whether the
// pane is painted again from its first visible line, and which line that is
// (the user's scroll position, the page's end while the user follows the
// end, or the top once the text fits).
#pragma once

struct MatchPaneFacts {
    int view;            // g_lobby_view
    int text_bottom;     // the text's total height: the y its last line ends at
    int client_height;
    int toolbar_height;
    int lobby_area;      // a lobby area shown beside the table
    int maximized;
    int wide_client;
};
// The pane is painted again: in the broadcast operator's view (8) when the
// text is taller than 460; in other views when the text runs past the
// window above the toolbar and no lobby area is beside the table; always
// when maximized, wide, or in views 1, 7 and 11.
bool match_pane_repaints(const MatchPaneFacts &f);

// The pane's line table: the top of each line and the text's end, in one
// coordinate.
struct MatchPaneLines {
    const int *y;
    int count;
    int total;
};
struct MatchPaneChoice {
    int top_line;    // the first visible line from now on
    int start_line;  // the line the pane is painted from again; 0 none
};
// With repaints the pane starts at the first visible line, or, while the
// user follows the end and the text overflows the pane, at the first line
// from which the rest fits (the last line when none does); a first line
// the table no longer holds becomes 0. Without repaints a scrolled first
// line goes back to 0 unless a lobby area is shown, and nothing is painted
// again.
MatchPaneChoice match_pane_choose(const MatchPaneLines &lines, int top_line, int follow_end, int pane_height,
                                  bool repaints, int lobby_area);
