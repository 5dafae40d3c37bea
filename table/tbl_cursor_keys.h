// The card cursor's keys of the table window and the broadcast operator's
// quick play: steps of the key handler (tbl_keys.cpp). The decisions are in
// tbl_cursor_rules.cpp; here the card is played and the hand repainted.
#pragma once

#include <windows.h>

// Enter or Backspace of the broadcast operator at his teaching table: the
// seat on turn plays its lowest (Enter) or highest (Backspace) card of the
// suit led, and the key's character is dropped. True when a card was played.
bool tbl_operator_quick_play(int key);
// The cursor keys: false when they do not apply now (the key then goes to
// the movie and problem keys).
bool tbl_cursor_keys(HWND window, int key);
// The entry card was moved (by a typed letter or a cursor key): the hand is
// drawn again. old_player is the player before the move, or 0; update_now
// updates the window at once.
void tbl_selection_changed(int old_player, int update_now);
