// Room entry and the seat requests at the user's own table
// (deal_seat_requests_win.cpp).
#pragma once

// Ends a change of lobby room: the user has no table any more and enters
// the room chosen (g_lobby_enter_room, core/lobby_state.h), which the
// server is told.
void deal_leave_table();
// A click on a seat (1 South .. 4 East) of the user's own table: checked
// locally, then the host's permission is asked or the seat taken.
void deal_request_seat(int seat);
