// The user-name grid and the chat room's people, painted into the lobby's
// list pane.
#include "lobby/lobby_user_grid.h"

// CORVANE_LEAST_FORM: the user-name grid is not painted yet; nothing is drawn or recorded
void lobby_paint_user_grid(HDC) {}

// CORVANE_LEAST_FORM: the chat room's people are not painted; nothing is drawn or recorded
void lobby_paint_chat_room_people(HDC) {}
