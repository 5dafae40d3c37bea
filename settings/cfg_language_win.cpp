// The Win32 side of the language choice: the error box, the language's
// fonts and the redraws after a change of language.
#include "settings/cfg_language_win.h"

#include "core/lang_table.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"

HFONT g_cfg_banner_font;
HFONT g_cfg_title_font;
HFONT g_cfg_dialog_font;

static void make_font(HFONT *font, int height, int weight)
{
    if (*font)
        DeleteObject(*font);
    char face[LANG_FACE_SIZE] = "Arial";
    char *saved = g_lang_face_name;
    g_lang_face_name = face;
    int charset = lang_charset();
    g_lang_face_name = saved;
    *font = CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE,
                        static_cast<DWORD>(charset), OUT_TT_ONLY_PRECIS, CLIP_STROKE_PRECIS,
                        PROOF_QUALITY, DEFAULT_PITCH, face);
}

void cfg_make_language_fonts()
{
    make_font(&g_cfg_banner_font, 40, 800);
    make_font(&g_cfg_title_font, 28, 800);
    make_font(&g_cfg_dialog_font, strcmp(g_cfg_language, "11") == 0 ? 12 : 14, 400);
}

void cfg_language_seat_names_changed()
{
}

void cfg_language_redraw()
{
}

void cfg_language_selected_hooks()
{
}
