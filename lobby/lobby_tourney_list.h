// The lobby's tournament list in the program: the filter and the row count
// over the program's records and settings, the group header rows, and the
// rows of view 12 and of the tournaments tab at a table. The rules are in
// lobby_tourney_rules.h.
#pragma once

#include <windows.h>

struct TourneyRecord;

// 1 when the record passes the filter (null or empty: the page's filter,
// g_lobby_tourney_list_filter) in the current view and list mode.
int lobby_tourney_matches_filter(TourneyRecord *tourney, const char *filter);

// Paints the header row of group (0..3) at top and records it as the next
// painted row (g_lobby_row_count, g_lobby_row_rects, g_lobby_tourney_group_rows).
void lobby_paint_tourney_group_row(HDC dc, int group, int top, int left, int right,
                                   int row_height);

// Paints the rows of the tournament list under the header bar whose
// bottom is header_bottom, from left to right (last_right for the stored
// rectangles); columns by lefts and rights (count of them). Returns the
// rows painted.
int lobby_paint_tourney_list(HDC dc, int header_bottom, int left, int right, int last_right,
                             const int *lefts, const int *rights, int count);
