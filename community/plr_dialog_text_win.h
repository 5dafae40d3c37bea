// The catalogue's text of a key put into a dialog: its caption (id 0) or one
// of its controls. A key without text, or a control the dialog lacks,
// leaves the dialog as it is.
#pragma once

#include <windows.h>

void plr_set_key_text(HWND dialog, int id, const char *key);
