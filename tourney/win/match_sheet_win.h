// The score sheet page of the table window: shown, laid out and painted,
// its mouse input (tourney/trn_services.h declares the three handlers the
// table window calls), its edit prompts and the match's text export.
#pragma once

#include <windows.h>

void match_layout_score_sheet();
// Paints the whole sheet into the table window's off-screen picture.
void match_paint_score_sheet(HDC dc);
void match_paint_contract_cell(int room, int board, RECT cell, HDC dc);
void match_paint_seat_header(int column, RECT cell, HDC dc);
void match_paint_cell_text(const char *text, RECT cell, HDC dc);

// The prompts of a new match: its board range, then its scoring (and for
// IMPs the carry-overs).
void match_edit_board_range();
void match_edit_scoring();
// The result of board g_deal_board in room g_tbl_closed_room; an answer
// that is no result is refused with a message and nothing changes.
void match_edit_result();
// The two matchpoint texts of board g_deal_board of a pairs match.
void match_edit_matchpoints();
