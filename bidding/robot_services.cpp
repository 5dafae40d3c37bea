// Table set-up and bidding aids: state the core reads until the subsystem is built.
#include "bidding/robot_services.h"

int g_robot_plugin_state;
HANDLE g_robot_engine_process;
HWND g_conv_card_window;
