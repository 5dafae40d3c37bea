// The About box and the book splash: one modal dialog that shows either the
// About template (the program's logo and service pictures, the version line
// and an OK button) or, when a book is opened, its picture borderless in the
// "Splash" template. The templates hold no controls: the button is made at
// run time and everything else is painted by hand on a cyan ground.
#pragma once

#include <windows.h>

enum {
    TBL_SPLASH_PICTURE_WIDTH = 794,  // the built-in "SPLASH" picture
    TBL_SPLASH_PICTURE_HEIGHT = 519,
    TBL_LOGO_WIDTH = 419, TBL_LOGO_HEIGHT = 170,       // "MOVOLA"
    TBL_SERVICE_WIDTH = 393, TBL_SERVICE_HEIGHT = 200, // "VELMORA"
    TBL_ABOUT_HEIGHT = 420,          // the About box's outer height
    TBL_ABOUT_TIMER = 1,             // closes the dialog
    TBL_ABOUT_OPENED_MS = 10000,     // About box right after a file was opened
    TBL_SPLASH_MS = 5000,            // the splash picture
};

extern int g_tbl_splash_mode;      // 1 while the dialog shows a picture borderless
extern int g_tbl_splash_width, g_tbl_splash_height;
extern HBITMAP g_tbl_splash_bitmap; // "SPLASH", only while the splash shows it
extern HWND g_tbl_aux_dialog;      // the auxiliary deal-view dialog, null when none

// Shows the dialog and returns when it has closed; kind 0 counts as 1.
void tbl_show_about_dialog(int kind);
INT_PTR CALLBACK tbl_splash_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The About box's outer size for a sizing-frame width.
int tbl_about_width(int frame_width);
