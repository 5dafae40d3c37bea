// Deal files and movie viewer: the state and operations that start-up,
// the message loop and shutdown use.
#pragma once

#include "movie/movie_board_set.h"

#include <windows.h>

#include <commdlg.h>

#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/lin_match.h"

extern int g_lin_run_state;    // 1 a forward run goes on, 2 it went one step too far, 0 idle
extern int g_lin_stop_request; // 1 asks a forward run to stop
// The board a resumed movie goes back to; a followed deal link clears it.
extern int g_lin_resume_board;
extern int g_lin_hold_repaint;
extern int g_deal_played_count;
extern int g_deal_match_building[2]; // first entry 1 while a match set is being built
extern HWND g_movie_window;          // "Bridge Movie"
extern HWND g_movie_continue_button; // the movie's continue button, null when none
extern HWND g_tbl_linear_box;        // the "Linear box" movie text panel, null when none
// 1 when, with a problem file, the content item's commentary movie was read.
extern int g_movie_problem_movie_loaded;

// The viewer's file dialogs (deal_dialogs.cpp). Commands of the main window
// that open files; any other command opens a book.
enum {
    DEAL_CMD_OPEN_MOVIE = 1025,
    DEAL_CMD_OPEN_PROBLEM_RULES = 1086,
    DEAL_CMD_KESTRUM = 1097,
    DEAL_DIALOG_BUFFER = 256,
};

// The trainer's verdict word in the UI language, copied into the table's
// caption (g_tbl_caption_text) by the three below.
void deal_text_incorrect();
void deal_text_incomplete();
void deal_text_correct();

void deal_read_hand_types();     // reads "HTYPES." at start-up
void deal_reopen_last_file();    // the command-line file or the "lastfile" record
void deal_write_last_file();
extern char g_lin_match_path[500]; // the loaded match's path, empty when none
void deal_save_settings_on_exit();
void lin_free_page_texts();

// Sets the card metrics (paint/kit/paint_cards.h) from g_cfg_big_cards_active.
void deal_set_card_size();
extern int g_lin_seats_fixed;   // 1 while a movie keeps the seats unturned
extern int g_movie_preloading;  // 1 while a new movie runs to its first stop
void deal_write_vugraph_status();
// Frees the attached text of every board of both rooms.
void deal_free_board_texts();
void deal_flush_board_log(int flag);

// The trainer's play-line file of the current deal and user.
void deal_write_play_line();
// Loads the board g_deal_board of room g_tbl_closed_room of the loaded match set.
void deal_load_match_board();
void deal_read_play_line();
// The team match's log, the saved deal history and its writer.
struct TourneyRecord;
void deal_write_tourney_log(TourneyRecord *tourney);
void deal_delete_hand_history();
// Shows the saved page g_movie_history_page of the own-boards history; 0
// when that page is not saved (the caller asks the server).
int deal_load_history_page();
void deal_close_history_file();
// The saved deal history: the deals stored so far this session and the
// store of the history messages (codes '<' to 'E'); the parse of one
// history or score message is movie/win/deal_history_parse.h.
extern int g_deal_history_count;
void deal_store_history_message(const char *message, int replaying);
// The text attached to a broadcast board of a room (0 open, 1 closed) and
// board index 0-63: stored (a copy), or "" when none.
void deal_set_board_text(int room, int board, const char *text);
const char *deal_board_text(int room, int board);
// The match set's boards of a room (0 open, 1 closed) indexed from its
// records; the board shown reset (flag 0: to the first board); the board
// just played at a partnership-bidding table added to its record.
void match_index_room_boards(int room);
void movie_reset_board(int flag);
void deal_record_played_board();
// 1 after the broadcast operator uploaded a match record; cleared at login
// and when the next long record completes.
extern int g_deal_match_uploaded;

// Finds the first free hand-log file name "%s\\hands\\%s\\%s-%i.lin".
void deal_next_hand_log_name();

// The broadcast operator's match: set up from the board files under the
// folder prefix (boards "%so%i"; from_list 1 for the match list), resp.
// started.
void deal_setup_vugraph_match(int from_list);
void deal_start_vugraph_match();
