// The rubber score card beside the board box at an online rubber table:
// "We" and "They" with the points above the line, each game below it and
// the totals.
#pragma once

#include <windows.h>

// Draws the card when the table shows one (paint_rubber_card decides);
// reads the board box as last drawn, so it runs after paint_board_box.
void paint_rubber_score_card(HDC dc);
