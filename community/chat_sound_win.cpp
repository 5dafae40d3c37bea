// The "SOUND" and "VOICE" dialogs. Each lists its switches in a list box
// with multiple selection; OK takes the selection and saves the profile's
// sound or voice keys only when a switch changed, so pressing OK alone
// writes nothing.
#include "community/chat_sound_win.h"

#include <cstdio>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/util_safety.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_profile_io.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_help.h"

// Fills each dialog's multi-selection list from an array of switches when the window opens, and
// copies the selection back into the same array on OK. Both dialog procedures work alike:
// WM_INITDIALOG fills the controls, IDOK takes them and ends the dialog, IDCANCEL ends it with the
// arrays untouched. The link between entry and switch is position alone, so list box, name table
// and switch array must keep the same order and count. The two window handles are set at the start
// of initialisation and cleared on WM_DESTROY.
HWND g_chat_sound_dialog;
HWND g_chat_voice_dialog;

namespace {

void set_text(HWND dialog, int control, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    // A negative result or an empty text leaves the control with the wording of the dialog
    // template, so a missing key does not blank it.
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, control, text);
}

void set_caption(HWND dialog, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetWindowTextA(dialog, text);
}

void set_font_and_icon(HWND dialog)
{
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

// Lists the switches, each entry selected when its switch is on.
void fill_list(HWND dialog, int list, const char (*names)[100], const int *switches, int count)
{
    HWND box = GetDlgItem(dialog, list);
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; i++) {
        SendMessageA(box, LB_ADDSTRING, 0, (LPARAM)names[i]);
        // LB_SETSEL takes the state in wParam and the index in lParam, and works only in a
        // multiple-selection list box. Index i means the entry just added only while the list box
        // does not sort its entries.
        SendMessageA(box, LB_SETSEL, switches[i] != 0, i);
    }
    SendMessageA(box, LB_SETTOPINDEX, 0, 0);
}

// Each switch takes its entry's selection; a switch already on keeps its
// stored value. Returns whether any switch changed.
bool take_list(HWND dialog, int list, int *switches, int count)
{
    bool changed = false;
    for (int i = 0; i < count; i++) {
        // LB_GETSEL gives a positive value for a selected entry, 0 for an unselected one and
        // LB_ERR (-1) on failure, so a failed query counts as off.
        const bool on = SendDlgItemMessageA(dialog, list, LB_GETSEL, i, 0) > 0;
        // Compared as on or off, not as numbers: a stored 2 whose entry is still selected stays 2
        // and reports no change, while deselecting it stores 0.
        if (on != (switches[i] != 0)) {
            switches[i] = on ? 1 : 0;
            changed = true;
        }
    }
    return changed;
}

void open_help(HWND dialog, const char *page)
{
    cfg_open_help_page(dialog, page);
}

void init_sound_dialog(HWND dialog)
{
    g_chat_sound_dialog = dialog;
    fill_list(dialog, CHAT_SOUND_LIST, g_cfg_sound_event_names, g_cfg_sound_effect, 20);
    set_caption(dialog, "AD109");
    set_text(dialog, CHAT_SOUND_DESCRIPTION, "C0302");
    char path[APP_FOLDER_SIZE + 16];
    // The 16 extra bytes of the buffer hold the ten characters of the added folder name and the
    // NUL.
    snprintf(path, sizeof path, "%s\\Netsounds", g_app_folder);
    SetDlgItemTextA(dialog, CHAT_SOUND_PATH, path);
    set_font_and_icon(dialog);
}

void take_sound_dialog(HWND dialog)
{
    if (take_list(dialog, CHAT_SOUND_LIST, g_cfg_sound_effect, 20))
        cfg_save_sound_settings();
}

void init_voice_dialog(HWND dialog)
{
    g_chat_voice_dialog = dialog;
    fill_list(dialog, CHAT_VOICE_LIST, g_cfg_voice_event_names, g_cfg_voice_effect, 16);
    set_caption(dialog, "AL000");
    set_text(dialog, CHAT_VOICE_LABEL, "AL001");
    set_text(dialog, CHAT_VOICE_PURGE, "AL015");
    CheckDlgButton(dialog, CHAT_VOICE_PURGE, g_cfg_voice_purge ? BST_CHECKED : BST_UNCHECKED);
    set_font_and_icon(dialog);
}

void take_voice_dialog(HWND dialog)
{
    // The purge tick is not part of the list, so it is compared separately; a change in either one
    // saves the voice keys.
    bool changed = take_list(dialog, CHAT_VOICE_LIST, g_cfg_voice_effect, 16);
    const bool purge = IsDlgButtonChecked(dialog, CHAT_VOICE_PURGE) == BST_CHECKED;
    if (purge != (g_cfg_voice_purge != 0)) {
        g_cfg_voice_purge = purge ? 1 : 0;
        changed = true;
    }
    if (changed)
        cfg_save_voice_settings();
}

} // namespace

void chat_show_sound_dialog(HWND owner)
{
    app_dialog_box(g_app_instance, "SOUND", owner, chat_sound_dlgproc, 0);
}

void chat_show_voice_dialog(HWND owner)
{
    app_dialog_box(g_app_instance, "VOICE", owner, chat_voice_dlgproc, 0);
}

INT_PTR CALLBACK chat_sound_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_sound_dialog(dialog); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        // The selection is read before EndDialog, while the list box still exists. Cancel skips
        // this step, which is all that discards the user's changes.
        case IDOK: take_sound_dialog(dialog); EndDialog(dialog, IDOK); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case CHAT_DIALOG_HELP: open_help(dialog, "/customizesound.html"); return TRUE;
        }
        return FALSE;
    // FALSE leaves the message to the default handling as well; only the handle is dropped here,
    // whichever way the dialog ended.
    case WM_DESTROY: g_chat_sound_dialog = nullptr; return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK chat_voice_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_voice_dialog(dialog); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK: take_voice_dialog(dialog); EndDialog(dialog, IDOK); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case CHAT_DIALOG_HELP: open_help(dialog, "/customizevoice.html"); return TRUE;
        }
        return FALSE;
    case WM_DESTROY: g_chat_voice_dialog = nullptr; return FALSE;
    }
    return FALSE;
}
