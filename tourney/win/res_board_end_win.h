// The end of a board at an online table as the lobby and the table show it.
#pragma once

// The end of a board at an online table (team-match announcements, board
// reset, next board), run when the end-of-trick pause ends.
void res_finish_board();
// The comparison of the table's result with room 0 (open) or 1 (closed)
// of the loaded match for the board, written into the text pane.
void res_build_board_announcement(int room, int board);
