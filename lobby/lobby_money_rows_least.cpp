// The money-bridge actions of the list rows until the money-bridge window
// side lands (this file goes then).
#include "lobby/lobby_money.h"

// CORVANE_LEAST_FORM: the money-bridge room entry is not built; nothing is sent
void lobby_join_money_room(MoneyRoom *) {}
// CORVANE_LEAST_FORM: the money-bridge seat request is not built; nothing is sent
void lobby_request_money_seat(int, const char *) {}
// CORVANE_LEAST_FORM: the money-bridge room list is not built; nothing is sent
void lobby_open_money_rooms() {}
