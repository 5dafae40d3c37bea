// The viewer's open and save dialogs (deal_dialogs.cpp); the commands that
// open files are in movie/deal_files.h.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "movie/deal_files.h"

extern OPENFILENAMEA g_deal_open_file_name; // the one record of every open and save dialog
extern char g_deal_match_file_title[DEAL_DIALOG_BUFFER]; // file title of the saved match
// Length of the movie upload the open dialog left in g_tbl_send_buffer
// (NUL included), 0 none.
extern int g_deal_upload_length;
// Open dialog and opening of the chosen file; online at a table the file is
// put into g_tbl_send_buffer as the movie upload instead. -1 cancelled, else 0.
int deal_open_file_dialog(int command);
// The main window's open commands: the dialog, then the upload sent if one was built.
void deal_open_command(int command);
// The folder of the movie last chosen in the open or save dialog; "" none yet.
const char *deal_last_movie_folder();
// Save dialog: stores the chosen path (the caller writes the file). 1 chosen, 0 cancelled.
int deal_save_file_dialog();
// Copies the current deal into both rooms' records of the current board of
// the match being built; 0 when none is built or the board lies outside it.
int deal_store_board_deal();
