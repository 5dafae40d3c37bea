// The main window's toolbar: the button sets by situation, building and
// rebuilding the control, the back button's visibility, the picture offsets
// of buttons drawn inside texts, and the rules that enable and grey the
// buttons afterwards (tbl_button_rules.cpp).
#pragma once

#include <windows.h>

// Builds the toolbar for the current situation as a child of parent (the
// main window); null when the situation has none.
HWND tbl_create_toolbar(HWND parent);
// Destroys the toolbar and builds the one for the current situation.
void tbl_recreate_toolbar();
void tbl_update_back_button();
int tbl_toolbar_button_width();
int tbl_toolbar_button_height();
// The x offset of a command's picture in the picture strip, or -1.
int tbl_toolbar_button_x(int command, int by_tile);
// TB_GETSTATE of the current toolbar's button for command is exactly
// TBSTATE_ENABLED (4): the test that commands bound to a button obey.
bool tbl_toolbar_button_enabled(int command);
// The tool-tip of a toolbar button: the text for what the button does now,
// at most 79 characters; empty for a command without a text.
enum { TBL_TIP_TEXT_SIZE = 80 };
void tbl_toolbar_tip_text(int command, char *text);
// The main window's answer to its toolbar's tool-tip request (WM_NOTIFY
// TTN_NEEDTEXTA): fills the request's own text; 0 for any other notice.
int tbl_answer_tooltip(NMHDR *header);
// The toolbar's custom-draw notification: its face is laid before its
// buttons are drawn. 1 when header was that notification (result set).
int tbl_paint_toolbar_face(NMHDR *header, LRESULT *result);

// The user's card style while a movie forces cards as pictures or as text;
// -99 while nothing is forced.
extern int g_tbl_saved_pictures_of_cards;

// Button-state rules: each looks at the state and sets its buttons.
void tbl_update_claim_button();
void tbl_update_undo_button();
void tbl_update_movie_button();
void tbl_update_leave_button();
void tbl_update_redeal_button();
void tbl_update_card_style_button();
void tbl_update_bigdeal_table_button();
void tbl_update_robot_button();
void tbl_update_table_buttons();
void tbl_grey_viewer_buttons();
void tbl_update_robot_finish_button();
void tbl_grey_match_buttons();
void tbl_update_match_buttons();
void tbl_update_board_buttons();
void tbl_enable_viewer_buttons();
void tbl_update_bigdeal_button();
void tbl_update_display_buttons();
void tbl_update_contents_buttons();
// 'Y' forces cards as pictures, 'N' hands written as text, any other code
// restores the user's style; returns the style now in force.
int tbl_force_pictures_of_cards(int code);
void tbl_select_button_colors(HDC dc, int style);
// The toolbar's picture strip: "NETTOOLBAR" (online_strip 1) or "TOOLBAR".
HBITMAP tbl_toolbar_picture_strip(int online_strip);
