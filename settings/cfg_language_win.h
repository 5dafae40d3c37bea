// Fonts of the chosen language, made by the language code (Win32 side):
// cfg_make_language_fonts remakes them, cfg_delete_language_fonts deletes
// them; no other file does either.
#pragma once

#include <windows.h>

// The shared scratch font description: the painters fill it for each font
// they make, and the language code writes its face name into it.
extern LOGFONTA g_paint_logfont;
extern HFONT g_cfg_banner_font;   // Arial 40, weight 800
extern HFONT g_cfg_title_font;    // Arial 28, weight 800
extern HFONT g_cfg_dialog_font;   // Arial 14 (12 for the catalogue "11"), weight 400

// Deletes the three fonts (at exit).
void cfg_delete_language_fonts();
