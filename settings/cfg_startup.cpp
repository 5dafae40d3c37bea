// Settings at start-up: the defaults of the profile (cfg_profile_io.cpp);
// the colours get theirs from cfg_reset_colors, which start-up runs next.
#include "settings/cfg_startup.h"

#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/tbl_commands.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_world.h"

HWND g_cfg_options_sheet;
HWND g_cfg_options_dialog;

void cfg_set_default_settings()
{
    cfg_set_profile_defaults();
}

namespace {

enum {
    OPT_ANNOTATE_CARDS = 1047,
    OPT_CONFIRM_TRICK_END = 1064,
    OPT_COLOR_AUCTION = 1060,
    CMD_COLOR_AUCTION = 1052,   // the main window's command for the AUCTION colour
    OPT_APPLY = 1061,
    OPT_SOUND = 1046,
    OPT_SOUND_CUSTOMIZE = 3,
    OPT_VOICE = 1062,
    OPT_VOICE_CUSTOMIZE = 4,
};

bool options_checked(HWND dialog, int control)
{
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void options_text(HWND dialog, int control, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, control, text);
}

// The table's display boxes, the sound and voice boxes and their
// "Customize" buttons from the settings. A deal record that decides the
// narration, the card display or hides the auction greys what it decides.
void fill_options(HWND dialog)
{
    CheckDlgButton(dialog, OPT_ANNOTATE_CARDS, g_cfg_annotate_cards == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, OPT_CONFIRM_TRICK_END, g_cfg_confirm_trick_end == 1 ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, OPT_ANNOTATE_CARDS), g_cfg_world.record_shows_annotation() != 1);
    EnableWindow(GetDlgItem(dialog, OPT_CONFIRM_TRICK_END), g_cfg_world.record_card_mode() == 0);
    EnableWindow(GetDlgItem(dialog, OPT_COLOR_AUCTION), g_cfg_world.record_auction_colour() != 1);
    CheckDlgButton(dialog, OPT_SOUND, g_cfg_sound == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, OPT_VOICE, g_cfg_voice == 1 ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, OPT_VOICE_CUSTOMIZE), g_cfg_voice == 1 && g_cfg_world.voice_ready() == 1);
    EnableWindow(GetDlgItem(dialog, OPT_SOUND_CUSTOMIZE), g_cfg_sound == 1);
    EnableWindow(GetDlgItem(dialog, OPT_VOICE), g_cfg_world.voice_ready() == 1);
    options_text(dialog, IDOK, "A0001");
    options_text(dialog, OPT_APPLY, "A0004");
    options_text(dialog, IDCANCEL, "A0002");
    options_text(dialog, OPT_ANNOTATE_CARDS, "AD106");
    options_text(dialog, OPT_CONFIRM_TRICK_END, "AD102");
    options_text(dialog, OPT_COLOR_AUCTION, "AD133");
    options_text(dialog, OPT_SOUND, "AD109");
    options_text(dialog, OPT_SOUND_CUSTOMIZE, "AD110");
    options_text(dialog, OPT_VOICE, "AL000");
    options_text(dialog, OPT_VOICE_CUSTOMIZE, "AD110");
    app_set_dialog_font(dialog, g_cfg_dialog_font);
}

// A box that differs from its setting (1 on, -1 off) sends the main
// window's toggle for it.
void apply_toggle(HWND dialog, int control, int setting, int command)
{
    const int wanted = options_checked(dialog, control) ? 1 : -1;
    if (wanted != setting && g_tbl_main_window)
        SendMessageA(g_tbl_main_window, WM_COMMAND, command, 0);
}

// "Annotate cards", "Confirm end of trick" and "Sound" go through the main
// window's toggles, in this order; VOICE is taken directly.
void apply_options(HWND dialog)
{
    apply_toggle(dialog, OPT_ANNOTATE_CARDS, g_cfg_annotate_cards, CMD_TOGGLE_ANNOTATE_CARDS);
    apply_toggle(dialog, OPT_CONFIRM_TRICK_END, g_cfg_confirm_trick_end, CMD_TOGGLE_CONFIRM_TRICK_END);
    apply_toggle(dialog, OPT_SOUND, g_cfg_sound, CMD_TOGGLE_SOUND);
    const int voice = options_checked(dialog, OPT_VOICE) ? 1 : 0;
    if (voice != g_cfg_voice) {
        g_cfg_voice = voice;
        EnableWindow(GetDlgItem(dialog, OPT_VOICE_CUSTOMIZE), voice == 1 && g_cfg_world.voice_ready() == 1);
    }
}

void options_command(HWND dialog, int id)
{
    switch (id) {
    case IDOK: apply_options(dialog); EndDialog(dialog, IDOK); return;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return;
    case OPT_APPLY: apply_options(dialog); fill_options(dialog); return;
    case OPT_SOUND_CUSTOMIZE:
        g_cfg_world.show_sound_dialog(dialog);
        return;
    case OPT_VOICE_CUSTOMIZE:
        g_cfg_world.show_voice_dialog(dialog);
        return;
    case OPT_COLOR_AUCTION:
        // The colour is chosen at once, not on OK.
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_COLOR_AUCTION, 0);
        return;
    case OPT_SOUND:
        EnableWindow(GetDlgItem(dialog, OPT_SOUND_CUSTOMIZE), options_checked(dialog, OPT_SOUND));
        return;
    case OPT_VOICE:
        EnableWindow(GetDlgItem(dialog, OPT_VOICE_CUSTOMIZE),
                     options_checked(dialog, OPT_VOICE) && g_cfg_world.voice_ready() == 1);
        return;
    }
}

} // namespace

// CORVANE_LEAST_FORM: only "Annotate cards", "Confirm end of trick", the "Auction" colour and the sound and voice part of the OPTIONS dialog are built; the other display, font, deck, language and colour controls are not
INT_PTR CALLBACK cfg_options_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        g_cfg_options_dialog = dialog;
        app_centre_on_owner(dialog);
        fill_options(dialog);
        return TRUE;
    case WM_COMMAND: options_command(dialog, LOWORD(wparam)); return TRUE;
    case WM_DESTROY:
        g_cfg_options_dialog = nullptr;
        // The sound and voice dialogs opened from here end with it.
        g_cfg_world.end_sound_dialogs();
        return FALSE;
    }
    return FALSE;
}
