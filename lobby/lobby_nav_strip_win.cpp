// The navigation buttons of a lobby page.
#include "lobby/lobby_nav_strip.h"

// CORVANE_LEAST_FORM: the navigation buttons are not painted yet; nothing is drawn or recorded
void lobby_paint_nav_strip(HDC, int, int, const LobbyRect &) {}
