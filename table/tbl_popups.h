// The pop-ups placed over boxes the painters draw (the tool-tip and the
// profile card) so that they can overlap the table window's children, and
// the hover box drawn at the end of each table paint.
#pragma once

#include <windows.h>

#include "core/tbl_popup_overlap.h"

struct TblPopupPlace {
    int x, y, width, height; // table-window client coordinates; x -1 none
};
extern TblPopupPlace g_tbl_tooltip_placed, g_tbl_profile_placed;

// Registers "VRXTooltip" and "VRXProfile" (a failed registration is
// ignored); always 1.
int tbl_register_popup_classes(HINSTANCE instance);
LRESULT CALLBACK tbl_tooltip_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tbl_profile_wndproc(HWND, UINT, WPARAM, LPARAM);
// Places the pop-up over the box whose top-left corner is (x, y), in the
// main window's client coordinates: 2 pixels wider and 1 higher than asked
// (the profile pop-up also 1 pixel higher up). Made on first use, and only
// while the lobby's page layout is active; destroyed instead while a web
// page fills the lobby area outside the classic view.
void tbl_show_tooltip_window(int x, int y, int width, int height);
void tbl_show_profile_window(int x, int y, int width, int height);
// Destroy the pop-up of the kind and make it anew (hidden tool-tip,
// visible profile pop-up, placed at (100, 200), 600 x 50).
void tbl_create_tooltip_window();
void tbl_create_profile_window();

// The hover box: up to four lines of text in a rounded box that the table
// paint draws last; empty lines take no room, no line at all means no box.
enum { TBL_HOVER_LINES = 4, TBL_HOVER_LINE_SIZE = 200 };
struct HoverBox {
    char lines[TBL_HOVER_LINES][TBL_HOVER_LINE_SIZE]; // longer texts are cut
    int left, top, right, bottom;                     // main-window client coordinates
};
extern HoverBox g_tbl_hover_box;
// Null lines count as empty.
void tbl_set_hover_box(int left, int top, int right, int bottom, const char *line1,
                       const char *line2, const char *line3, const char *line4);
// Replaces line n (0-3); other n are ignored.
void tbl_set_hover_box_line(int n, const char *text);
// The end of a table paint: the card held back, then the hover box.
void tbl_paint_hover_box(HDC dc);

// The kibitzer box's hit rectangle (top 0, bottom -1 while none is drawn).
extern RECT g_tbl_kibitz_box_rect;
// The explanation of the bidding box's hovered call; 1 when one was drawn.
int tbl_paint_call_explanation(HDC dc);
// The hint box of the hovered text link (tbl_links.cpp), painted while
// g_tbl_hover_state is 0 or more.
void tbl_paint_link_hint(HDC dc);
