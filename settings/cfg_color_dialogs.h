// Recolouring the colour scheme by hand: the command handler and item colour
// chooser shared by the windows that show the colour-item list ("Online
// colors" and the options sheet's COLORS page), the chooser of the table
// diagram's colours, and the restore of the user's own saved colours. Every
// chooser is the Windows colour chooser with one set of custom colours.
#pragma once

#include <windows.h>

#include "settings/cfg_colors.h"

// The item selected in the shown colour-item list, null when none.
extern ColorItem *g_cfg_color_selected;
// The preview box's background and text colours: white and black while no
// item is selected.
extern COLORREF g_cfg_color_preview_bg, g_cfg_color_preview_fg;
// The custom colours of every chooser, kept for the whole run.
extern COLORREF g_cfg_custom_colors[16];
// The open "Online colors" dialog, null while it is closed.
extern HWND g_cfg_onlinecolors_hwnd;

// The WM_COMMAND handler of a window showing the colour-item list in list
// box 1521: a selection change selects the item and sets the preview and
// the edit buttons (6 background, 7 foreground); 6 and 7 run the item
// colour chooser; 1072 and 1073 load a colour file the user picks; 1071
// opens the help page; 1 and 2 end the "Online colors" dialog.
void cfg_color_list_command(HWND window, int id, HWND control, int code);
// The chooser for the selected item's background (which 6) or foreground
// (7), owned by owner; nothing without such a colour.
void cfg_choose_item_color(int which, HWND owner);
// The chooser for one diagram colour: ids 1051-1054 and 1056-1059, -1503
// for TEAM2. 1 when a colour was chosen and stored, 0 when cancelled (or
// for an id that names no colour).
int cfg_choose_diagram_color(HWND owner, int id);
// Brings back the colours saved in the user's own profile file: the
// defaults first, the changed mark cleared, then the file's colour keys.
void cfg_restore_my_colors();

// The colour preview's box: box filled with the chosen background colour
// (a rectangle in the current pen), then, when an item is selected, the
// text colour set to the chosen foreground and the background mode made
// transparent for the sample text. Returns whether an item is selected.
// The caller keeps the dc's selection (PaintDcSelection).
bool cfg_paint_color_preview(HDC dc, const RECT &box);
