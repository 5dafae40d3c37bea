// Typed characters of the table window: card and call entry by keyboard,
// and online the start of a chat line for a key that is not the user's.
#pragma once

// Handles one typed character (WM_CHAR of the table window).
void tbl_keyboard_entry(int character);
