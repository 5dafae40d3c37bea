// Table set-up and bidding aids: the analysis plug-in state, the local robot
// engine's process and the convention-card window.
#pragma once

#include <windows.h>

extern int g_robot_plugin_state;      // -1 when "df_main.dll" or its entry is missing
extern HANDLE g_robot_engine_process; // the local robot engine's child process, null when none
extern HWND g_conv_card_window;       // the modeless "CONVCARD" window
