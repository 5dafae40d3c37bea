// Stepping through a loaded deal (start, back, stop, forward, end), the
// book and item replay, and the navigation buttons that follow the position.
#pragma once

extern int g_tbl_restart_whole_movie;  // 1 while go-to-start restarts the whole movie
extern int g_tbl_rewinding;            // 1 while a return to the start rewinds the movie
extern int g_tbl_restarting;           // 1 while go-to-start replays the movie to its stop
extern int g_tbl_fast_to_end;          // 1 while a problem is played to the end of its line

void tbl_step_forward();
void tbl_step_back();
void tbl_go_to_start();
void tbl_go_to_end();
void tbl_stop_stepping();
int tbl_replay_book_step(int kind);
void tbl_close_step_question();
void tbl_problem_escape();

// Navigation slots: 0 start, 1 back, 2 stop, 3 forward, 4 end, 5 restart.
void tbl_enable_nav_button(int slot, int enable);
void tbl_update_nav_buttons();
void tbl_update_text_nav_buttons();
void tbl_update_board_caption();
