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

// The fonts the deal record made, read by the text panel painter: the
// commentary's font slots 0-4 (fm; g_lin_font_pixels holds their heights),
// the book font of a bk header and the two panel fonts of p1. Null: none.
extern HFONT g_lin_fonts[5];
extern HFONT g_lin_book_font;
extern HFONT g_lin_panel_fonts[2];

// Makes the window side the interpreter's host (tbl_create_main_window).
void movie_install_window_host();
// The host's font callback: makes font slot (LinFontSlot) anew, deleting
// its previous font; an empty face only deletes it.
void movie_make_font(int slot, int pixel_height, int weight, int italic, int underline, const char *face);
// The host's bg callback: the text panel brush g_res_panel_brush becomes a
// solid brush of the colour (the previous brush is deleted).
void movie_set_panel_brush(int red, int green, int blue);
// Deletes the fonts of the deal record (the main window's end).
void movie_delete_fonts();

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
// Opens the document at path through the file opener: the member of the
// current document's folder's archive named member (null: none), else the
// file, run with the trust of source (LIN_SOURCE_LOCAL or _NETWORK). 0, with
// nothing changed, when neither is there.
int movie_open_document_at(const char *path, const char *member, int source);
