// The interface language number (1 Danish ... 3 English ... 12 Japanese,
// 13 Chinese) that window-free readers consult. Window-free.
#pragma once

extern int g_cfg_ui_language;
