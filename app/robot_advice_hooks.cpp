// The robot meaning look-up's view of the lobby (bidding/robot_advice.h).
#include "bidding/robot_advice.h"

#include "lobby/lobby_services.h"

const RobotAdviceWorld g_robot_advice_world = {lobby_current_room_is_money};
