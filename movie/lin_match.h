// Readers of the match tags (vg, pn, rs, mp, bn, pw) of a deal record: they
// read the current item's argument (g_lin_tag_arg) into the loaded match.
// Window-free.
#pragma once

void lin_read_match_header();
void lin_read_player_names();
void lin_read_scores();
void lin_read_board_scores();
void lin_read_board_numbers();
void lin_read_board_players();
