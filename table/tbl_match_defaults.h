// The team-match state put back to its defaults before a match, a deal set
// or a broadcast set is loaded or built; the match score sheet.
#pragma once

// An untitled two-team match of boards 1 to 64 with empty results, the open
// room shown, the seat names as player names.
void tbl_reset_match_defaults();
// Shows the team-match score sheet (ask has no effect).
void tbl_show_match_sheet(int ask);
