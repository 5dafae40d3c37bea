// Profile settings that the language code needs. One global per ini key,
// named after the key (g_cfg_ + key in lower case); the rest of the profile
// settings join them here.
#pragma once

// LANGUAGE: the catalogue code of the chosen language, two characters.
extern char g_cfg_language[3];
// FONT: face of the main fonts (-1 Arial, 1 Times New Roman, 2 Verdana).
extern int g_cfg_font;
// Built-in language number (1..14) of the texts held in the program: 3
// English, 12 Japanese (which switches Shift-JIS handling on); set after
// each catalogue load and by a movie's choice of language.
extern int g_cfg_ui_language;
// 1 once a fatal error box was shown (English catalogue unusable); start-up
// then ends.
extern int g_cfg_fatal_error;
