// The "CONSTRAINTS" dialog of South's or North's deal constraints (opened
// by setup_open_constraints_dialog from the table options' Define buttons).
#pragma once

#include <windows.h>

enum {
    SETUP_CONSTRAINTS_CLEAR_ALL = 1143,
    SETUP_CONSTRAINTS_HELP = 1142,
    SETUP_CONSTRAINTS_OPEN = 1228,
    SETUP_CONSTRAINTS_SAVE = 1229,
};

// The seat being edited (1 South, 3 North) and the dialog while open.
extern int g_setup_constraints_seat;
extern HWND g_setup_constraints_dialog;

INT_PTR CALLBACK setup_constraints_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
void setup_constraints_texts(HWND dialog);
void setup_constraints_paint(HWND dialog);
void setup_constraints_command(HWND dialog, int control);
// The checked lines into the seat's lines, in order; one line (1..6) or all
// (0) shown from them.
void setup_read_constraints_dialog();
void setup_fill_constraints_dialog(int line);
void setup_save_constraints_file(HWND dialog);
void setup_open_constraints_file(HWND dialog);
