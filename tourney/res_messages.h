// The server's board results and team-match table results, as the
// dispatcher's handler chain hands them over.
#pragma once

#include "core/srv_dispatch.h"

// MSG_BOARD_RESULTS (15 '('): a result line, or the summary (byte 2 ',')
// that scores the board, makes its record and ends the wait for reply 40.
SrvStep srv_board_results(SrvFrame &f);
// MSG_TEAM_RESULT (15 '*', '>', '?'): a table result for a board record;
// the history answers '>' and '?' only while the board list takes more.
SrvStep srv_team_result(SrvFrame &f);
