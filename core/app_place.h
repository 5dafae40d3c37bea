// Where the program's dialogs and message boxes stand: centred on the window
// that owns them and kept inside the work area of that window's monitor, so
// a box never opens away from the table it belongs to.
#pragma once

#include <windows.h>

// The top-left corner of a width x height window centred on owner and moved
// just enough to lie inside work (its left and top edges win when it is
// larger than work).
POINT app_centred_origin(const RECT &owner, int width, int height, const RECT &work);

// Moves window (its size kept) so that its centre is its owner's centre,
// inside the owner's monitor work area. Nothing when it has no owner.
void app_centre_on_owner(HWND window);

// The work area of the monitor that holds window (the primary monitor's when
// there is none): the screen less the task bar and docked bars.
RECT app_work_area(HWND window);
