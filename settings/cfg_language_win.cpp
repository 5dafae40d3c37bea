// The Win32 side of the language choice: the start-up entry that finds the
// program folder and the system language, the language's fonts and their
// use in the open dialogs, and the redraws after a change of language.
#include "settings/cfg_language_win.h"

#include <cstring>
#include <initializer_list>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_utils.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "settings/cfg_world.h"

static_assert(LF_FACESIZE >= LANG_FACE_SIZE, "lang_charset writes LANG_FACE_SIZE bytes");

LOGFONTA g_paint_logfont;
HFONT g_cfg_banner_font;
HFONT g_cfg_title_font;
HFONT g_cfg_dialog_font;

void cfg_load_languages()
{
    // lang_charset writes a language's own face into the shared font
    // description that the painters fill.
    g_lang_face_name = g_paint_logfont.lfFaceName;
    char system_code[3];
    cfg_language_code_of(app_system_language(), system_code);
    if (cfg_load_languages_from(g_app_folder, system_code))
        return;
    // No English entry: the program cannot speak to its user.
    if (g_tbl_main_window)
        DestroyWindow(g_tbl_main_window);
    app_shutdown(nullptr);
}

// The box of a language failure: caption "Error", OK, no owner window.
void cfg_language_error_box(const char *text)
{
    app_message_box(nullptr, text, "Error", MB_OK);
}

static void make_font(HFONT *font, int height, int weight)
{
    gdi_delete(*font);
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
    if (g_cfg_options_dialog)
        app_set_dialog_font(g_cfg_options_dialog, g_cfg_dialog_font);
    g_cfg_world.dialogs_font_changed(g_cfg_dialog_font);
}

void cfg_delete_language_fonts()
{
    for (HFONT *font : {&g_cfg_banner_font, &g_cfg_title_font, &g_cfg_dialog_font})
        gdi_delete(*font);
}

void cfg_language_seat_names_changed()
{
    g_cfg_world.seat_names_changed();
}

void cfg_language_redraw()
{
    int command = 0;
    switch (g_cfg_font) {
    case -1: command = 1112; break;   // Arial
    case 2: command = 1147; break;    // Verdana
    case 1: command = 1113; break;    // Times New Roman
    }
    if (command && g_tbl_main_window)
        SendMessageA(g_tbl_main_window, WM_COMMAND, command, 0);
    if (g_tbl_main_window)
        tbl_request_repaint(0);
}

void cfg_language_selected_hooks()
{
    g_cfg_world.language_changed();
    g_cfg_world.card_decks_changed();
}
