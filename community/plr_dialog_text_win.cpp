/*
 * Looks a key's text up in the language table and sets it as the caption or a control's text.
 */
#include "community/plr_dialog_text_win.h"

#include "core/lang_table.h"

void plr_set_key_text(HWND dialog, int id, const char *key)
{
    char text[1000] = "";
    if (lang_text(key, text, sizeof text) < 0 || !text[0])
        return;
    if (id == 0)
        SetWindowTextA(dialog, text);
    else if (HWND control = GetDlgItem(dialog, id))
        SetWindowTextA(control, text);
}
