// The hover boxes of the tournament and broadcast lists (the two painters
// are declared with the lobby's services, lobby_services.h).
#pragma once

#include <windows.h>

#include "lobby/lobby_tourney_details.h"

struct TourneyRecord;

// A team match's two tables in the area: the open room's in the upper
// half, the closed room's in the lower, each player's name tag at his seat
// and the watchers; nothing when t is null.
void lobby_paint_team_tables(HDC dc, TourneyRecord *t, int left, int top, int right, int bottom);
