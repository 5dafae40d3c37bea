// The handlers the command dispatcher (tbl_command.cpp) hands its larger
// commands to: screen capture, the view switches, the back command, the
// table and robot commands, the lobby and layout commands, and the viewer
// and training commands. Each is entered with the command as received.
#pragma once

#include <windows.h>

// Screen capture (40179): the last composed table picture to "capture.bmp"
// in the program folder; nothing before the first paint, and no file when it
// cannot be written whole.
void tbl_capture_screen();
// Writes one block of the capture file; TRUE when all of it was written.
// The program writes with WriteFile; tests put a failing writer in its place.
extern BOOL (*g_tbl_capture_writer)(HANDLE file, const void *data, DWORD size);

// View switches.
void tbl_send_classic_view_flag();
// Leaves the training deal for the training contents (1) or for the deal at
// the list position (0).
void tbl_leave_training_deal(int to_contents);
// Around the restore of a remembered lobby page: the toolbar for the view
// that was current, and the state of the room, list or deal being left.
void tbl_update_toolbar_for_room(int view);
void tbl_reset_room_state();
// The room's or club's name: rooms 0-99 in the first list, clubs 100-199 in
// the second; "" for any other code.
const char *tbl_room_name(int room);
// The club message (24, 'C', name): the server learns the user left it.
void tbl_send_club_message(int room);
// The four seat balloons of the table emptied.
void tbl_clear_seat_balloons();
// A running end-of-board pause ended as the view is left, painting nothing.
void tbl_end_pause_leaving_view();
// Forgets the lobby's hover and the result and big-team-tournament displays.
void tbl_clear_lobby_hover_state();
// The money-bridge table settings become the next table's settings.
void tbl_apply_money_room_settings();
// The state of an offline deal collection, resp. the training mode, reset.
void tbl_reset_movie_collection();
void tbl_reset_training_mode();

// The back command (1146) and leave table (40122).
void tbl_back_command(HWND window, int command);

// Table and robot commands. The dispatcher has already applied the enabled
// button test where the command requires it.
void tbl_redeal_command();
void tbl_undo_command();
void tbl_explain_own_call();
// The claim after the dispatcher's lobby and button tests (1048).
void tbl_claim_command();
// 1156 (control: the button that sent it, null for keys and code); finish
// is set when it came as 40109.
void tbl_robot_command(HWND window, HWND control, int finish);
// 1157-1162: the robot engine thread's and the forced-card autoplay's reports.
void tbl_robot_notification(HWND window, int command);
void tbl_money_bridge_request();

// Lobby and layout commands.
extern double g_tbl_last_layout_switch; // seconds of the last classic-view or wide-layout switch
void tbl_toggle_classic_view();
void tbl_wide_layout_command();
void tbl_toggle_view_font();
// 40181 (+1) and 40182 (-1).
void tbl_change_lobby_columns(int delta);
// 40128 after the dispatcher's tournament-chat and button tests.
void tbl_tournament_command();
void tbl_toggle_big_deal();
// 1112, 1113, 1147.
void tbl_set_font_face(int command);

// Viewer and training commands.
extern int g_book_chapter_index; // list position of the training deals (1077, 1078)
void tbl_show_problem_text();
// 1043, 1044, 1140.
void tbl_match_board_command(int command);
void tbl_print_command(HWND window);
void tbl_movie_window_command();
void tbl_card_pictures_command();
// 1077, 1078.
void tbl_chapter_command(HWND window, int command);

// The operations named after the auction, count and annotation windows.
void tbl_open_score_sheet();
void tbl_toggle_card_pictures();
void tbl_open_count_window();
void tbl_dock_auction_window();
void tbl_open_annotation_window();
