// The movie interpreter's window side in the program: the continue button of
// "aq" (a child button of the main window), timer 2 for "pa" pauses, the
// keys that drive a paused movie, table repaints and linked files. Installed
// once the main window exists.
#pragma once

#include <windows.h>

enum {
    CMD_CONTINUE_MOVIE = 1087,   // the continue button's control id and command
    MOVIE_PAUSE_TIMER = 2,       // timer of the main window that ends a pa pause
};

// Makes the window side the interpreter's host (tbl_create_main_window).
void movie_install_window_host();

// Creates the continue button hidden, or moves an existing one, as the
// table's size and the hq line give it.
void movie_show_continue_button();
// Destroys the continue button (its own procedure restored first).
void movie_destroy_continue_button();

// Continues after a pause and updates the navigation buttons.
void movie_continue_and_update();
// Main-window keys while a movie runs: Enter continues at a continue
// button; End, Home, Left and Right post the toolbar's stepping commands.
void movie_handle_char(int key);
// True while the continue button is shown and the character, upper-cased,
// is its hot key.
bool movie_is_continue_hotkey(int character);
// Continues when the character is the continue button's hot key.
void movie_handle_hotkey(int character);

// Opens the file named by the last lf/lm (0) or by g_tbl_link_target (1,
// then emptied) in the current document's folder (online: in "temp").
// 1 when a file was opened.
int lin_open_linked_file(int use_link_target);
