// The live text links of the main window: the link under the pointer and
// its hint box, the press and release on a link, and what a clicked link
// does (join a table, open a web page, jump to a deal record, open a linked
// file, or talk to a player named in the chat).
#pragma once

#include <windows.h>

#include "core/tbl_state.h" // g_tbl_hover_player

extern int g_tbl_opened_by_link; // 1 once a file link opened its file

// The mouse-move step: finds the link under (x, y) and sets the hint.
// False when the move handling ends here (an empty chat name).
bool tbl_link_hover(HWND window, int x, int y);
// The press step: true when the press was on the hovered link and taken.
bool tbl_link_press(HWND window, int x, int y);
// The release step while a link is pressed: true when it was handled.
bool tbl_link_release(HWND window, int x, int y);

// Sets g_tbl_hover_state to the open book's glossary entry of the hovered
// link, or -1.
void tbl_find_glossary_term(int source);
void tbl_follow_link();
void tbl_goto_linked_deal();
void tbl_open_linked_file();
// The one way a link's address reaches the shell: checked by
// tbl_link_url_check, refused addresses are logged and not opened. True
// when the shell was asked to open it.
bool tbl_open_link_address(HWND owner, const char *address);
