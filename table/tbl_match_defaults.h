// The team-match state put back to its defaults before a match, a deal set
// or a broadcast set is loaded or built; the match score sheet; the restart
// of the auction for bidding practice on a deal of the viewer.
#pragma once

// An untitled two-team match of boards 1 to 64 with empty results, the open
// room shown, the seat names as player names.
void tbl_reset_match_defaults();
// Shows the team-match score sheet (ask has no effect).
void tbl_show_match_sheet(int ask);
// Restarts the auction entry of the deal on the table (a viewed document
// only, kind 2): no call yet, the dealer on turn, the auction entry on and
// the cursor in the dealer's column of round 1. keep 0, or no dealer, makes
// West the dealer and drops the stored play; keep 1 keeps the dealer, and
// the recorded calls stay to be stepped through.
void tbl_reset_auction_entry(int keep);
