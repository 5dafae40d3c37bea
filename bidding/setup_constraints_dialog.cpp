// The "CONSTRAINTS" dialog: the six lines of South's or North's deal
// constraints, each with its "Use" box, cleared, saved to and opened from a
// file of their text form.
#include <windows.h>

#include <commdlg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bidding/setup_constraints.h"
#include "bidding/setup_constraints_dialog.h"
#include "bidding/setup_host.h"
#include "bidding/setup_world.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lang_table.h"

int g_setup_constraints_seat = 1;
// Set when the dialog starts up and nulled when it is destroyed. While it is null, filling and
// reading the dialog do nothing.
HWND g_setup_constraints_dialog;

namespace {

enum {
    ID_CLEAR_ALL = SETUP_CONSTRAINTS_CLEAR_ALL,
    ID_HELP = SETUP_CONSTRAINTS_HELP,
    ID_OPEN = SETUP_CONSTRAINTS_OPEN,
    ID_SAVE = SETUP_CONSTRAINTS_SAVE,
};

// The ten edits of line k in the order of the text form: spades, hearts,
// diamonds, clubs (minimum, maximum), then the points.
int field_control(int k, int field)
{
    return field == 0 ? 1210 + k : 1066 + 9 * k + field;
}
// Use boxes take the even ids from 1216 and clear buttons the odd ids from 1217, so six lines end
// at 1227. A seventh would collide with the Open button's 1228.
int use_box(int k) { return 1216 + 2 * k; }
int clear_button(int k) { return 1217 + 2 * k; }

// Even fields are minimums and odd ones maximums, with the suit at field / 2 + 1: field 5 is
// max_length[3], the diamond maximum. Returning a pointer lets reading and writing share one
// mapping.
int *field_value(DealConstraint &l, int field)
{
    if (field == 8)
        return &l.min_points;
    if (field == 9)
        return &l.max_points;
    return field % 2 == 0 ? &l.min_length[field / 2 + 1] : &l.max_length[field / 2 + 1];
}

// Folds a stray value to 1, so the result can index the per-seat arrays without a further check.
int seat() { return g_setup_constraints_seat == 3 ? 3 : 1; }

// When the text lookup fails or gives an empty string, the control keeps the text it already has.
void set_key(HWND dialog, int control, const char *key, const char *arg = nullptr)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) < 0 || !text[0])
        return;
    if (arg) {
        char filled[LANG_SCRATCH_SIZE];
        lang_format1(text, filled, sizeof filled, arg);
        SetDlgItemTextA(dialog, control, filled);
    } else {
        SetDlgItemTextA(dialog, control, text);
    }
}

// Guests at another player's table see the lines but change none of them.
bool read_only()
{
    return g_setup_world.at_table() && !g_setup_world.hosts_table();
}

bool ends_in_txt(const char *name)
{
    // The length test comes first because name + n - 4 would point before the start of a shorter
    // name.
    const size_t n = strlen(name);
    return n >= 4 && _stricmp(name + n - 4, ".txt") == 0;
}

// The record stores the path pointer, not a copy, so the caller's buffer must outlive the file
// dialog. It must also hold a string beforehand, since the dialog takes it as the initial name.
void file_record(OPENFILENAMEA &record, HWND dialog, char *path, int size, const char *title)
{
    memset(&record, 0, sizeof record);
    record.lStructSize = sizeof record;
    record.hwndOwner = dialog;
    // The list of label and pattern must end in two zero characters; the second is the literal's
    // own terminator.
    record.lpstrFilter = "Constraints files\0*.txt\0";
    record.lpstrFile = path;
    record.nMaxFile = (DWORD)size;
    record.lpstrInitialDir = "constraints";
    record.lpstrTitle = title;
}

} // namespace

void setup_fill_constraints_dialog(int line)
{
    HWND dialog = g_setup_constraints_dialog;
    if (!dialog)
        return;
    const int s = seat();
    for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++) {
        if (line != 0 && k != line - 1)
            continue;
        DealConstraint &l = g_setup_deal_constraints[s][k];
        for (int field = 0; field < 10; field++)
            SetDlgItemInt(dialog, field_control(k, field), (UINT)*field_value(l, field), TRUE);
        CheckDlgButton(dialog, use_box(k),
                       k <= g_setup_constraint_count[s] ? BST_CHECKED : BST_UNCHECKED);
    }
}

// The checked lines, in order, become the seat's lines 0, 1, ...: unchecked
// lines close up.
void setup_read_constraints_dialog()
{
    HWND dialog = g_setup_constraints_dialog;
    if (!dialog)
        return;
    const int s = seat();
    // If the boxes at k = 1 and k = 4 are ticked, their values land in lines[0] and lines[1] and
    // the count becomes 1. Shared lines past the new count keep their old values.
    DealConstraint lines[SETUP_CONSTRAINT_LINES];
    int used = 0;
    for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++) {
        if (IsDlgButtonChecked(dialog, use_box(k)) != BST_CHECKED)
            continue;
        DealConstraint &l = lines[used++];
        // The reset also fills suit index 0, which no edit maps to.
        setup_reset_line(l);
        for (int field = 0; field < 10; field++) {
            // The buffer holds the longest number the text form accepts. An empty edit leaves an
            // empty string, which atoi reads as 0.
            char text[SETUP_CONSTRAINT_NUMBER_CHARS + 1] = "";
            GetDlgItemTextA(dialog, field_control(k, field), text, sizeof text);
            // A '-' would end the number in the text form: a negative value
            // (pasted past the digits-only edit) is read as 0.
            const int value = atoi(text);
            *field_value(l, field) = value < 0 ? 0 : value;
        }
    }
    for (int k = 0; k < used; k++)
        g_setup_deal_constraints[s][k] = lines[k];
    // With no box ticked this gives -1, which setup_hand_matches treats as no restriction.
    g_setup_constraint_count[s] = used - 1;
}

void setup_constraints_texts(HWND dialog)
{
    const char *name = g_setup_world.seat_name(seat());
    {
        char text[LANG_SCRATCH_SIZE] = "", caption[LANG_SCRATCH_SIZE];
        if (lang_text("AG247", text, sizeof text) >= 0 && text[0]) {
            lang_format1(text, caption, sizeof caption, name ? name : "");
            SetWindowTextA(dialog, caption);
        }
    }
    for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++) {
        char number[8];
        snprintf(number, sizeof number, "%i", k + 1);
        set_key(dialog, 1413 + k, "AG243", number);
        set_key(dialog, 1419 + k, "AG252");
        set_key(dialog, 1425 + 2 * k, "AG250");
        set_key(dialog, 1426 + 2 * k, "AG251");
        set_key(dialog, use_box(k), "AG245");
        set_key(dialog, clear_button(k), "AG244");
    }
    set_key(dialog, ID_CLEAR_ALL, "AG246");
    set_key(dialog, ID_OPEN, "AD002");
    set_key(dialog, ID_SAVE, "AD003");
    set_key(dialog, IDOK, "A0001");
    set_key(dialog, IDCANCEL, "A0002");
    set_key(dialog, ID_HELP, "A0005");
}

// A suit sign left of each minimum-length box, centred on it: hearts and
// diamonds red, spades and clubs black.
void setup_constraints_paint(HWND dialog)
{
    PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(dialog, &ps);
    // In the same suit order as the fields, so suit * 2 finds that suit's minimum edit.
    static const wchar_t signs[4] = {0x2660, 0x2665, 0x2666, 0x2663};
    SetBkMode(dc, TRANSPARENT);
    HFONT font = (HFONT)SendMessageA(dialog, WM_GETFONT, 0, 0);
    // A dialog without a font of its own returns null; the context's default font then stays and
    // nothing has to be restored.
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++)
        for (int suit = 0; suit < 4; suit++) {
            HWND edit = GetDlgItem(dialog, field_control(k, suit * 2));
            if (!edit)
                continue;
            RECT r;
            GetWindowRect(edit, &r);
            // Converts screen to dialog coordinates, treating the rectangle as its two corner
            // points.
            MapWindowPoints(nullptr, dialog, (POINT *)&r, 2);
            SIZE size{};
            GetTextExtentPoint32W(dc, &signs[suit], 1, &size);
            SetTextColor(dc, suit == 1 || suit == 2 ? RGB(255, 64, 64) : RGB(0, 0, 0));
            // For an edit from 100 to 120 and a sign 16 high, the top is (220 - 16) / 2 = 102. The
            // sign ends 3 pixels left of the edit.
            TextOutW(dc, r.left - size.cx - 3, (r.top + r.bottom - size.cy) / 2, &signs[suit], 1);
        }
    if (old)
        SelectObject(dc, old);
    EndPaint(dialog, &ps);
}

void setup_save_constraints_file(HWND dialog)
{
    char path[MAX_PATH] = "";
    OPENFILENAMEA record;
    file_record(record, dialog, path, MAX_PATH - 4, "Save Constraints File");
    record.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    if (!app_get_save_file_name(&record))
        return;
    // Caps the name at MAX_PATH - 5 characters, so four more and the terminator just fill the
    // buffer.
    path[MAX_PATH - 5] = 0;
    if (!ends_in_txt(path))
        strcat(path, ".txt"); // room kept: nMaxFile leaves four bytes
    char text[SETUP_CONSTRAINT_TEXT_SIZE];
    // Formats the shared lines, not the controls, so the dialog has to be read before this is
    // called.
    setup_format_seat_constraints(seat(), text, sizeof text);
    FILE *file = fopen(path, "wb");
    if (!file)
        return;
    fwrite(text, 1, strlen(text), file);
    fclose(file);
}

void setup_open_constraints_file(HWND dialog)
{
    char path[MAX_PATH] = "";
    OPENFILENAMEA record;
    file_record(record, dialog, path, MAX_PATH, "Open Constraints File");
    record.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!app_get_open_file_name(&record))
        return;
    FILE *file = fopen(path, "rb");
    if (!file)
        return;
    char text[SETUP_CONSTRAINT_READ_SIZE + 1];
    int n = 0;
    // Stops at the size limit, the end of the file, a zero byte or a byte outside ASCII. Line
    // breaks are kept here, but the parser stops at the first one.
    for (int c; n < SETUP_CONSTRAINT_READ_SIZE && (c = fgetc(file)) != EOF && c > 0 && c < 128;)
        text[n++] = (char)c;
    text[n] = 0;
    fclose(file);
    const int s = seat();
    // The parser writes just the lines it finds, so without this reset the remaining ones would
    // keep their earlier ranges.
    for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++)
        setup_reset_constraint_line(s, k);
    g_setup_constraint_count[s] = -1;
    setup_parse_seat_constraints(s, text);
    setup_fill_constraints_dialog(0);
}

void setup_constraints_command(HWND dialog, int control)
{
    const int s = seat();
    switch (control) {
    case IDOK:
        setup_read_constraints_dialog();
        EndDialog(dialog, IDOK);
        return;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return;
    case ID_SAVE:
        setup_read_constraints_dialog();
        // Reading has closed up the ticked lines, so the controls are filled again to show the
        // same order that goes into the file.
        setup_fill_constraints_dialog(0);
        setup_save_constraints_file(dialog);
        return;
    case ID_OPEN: setup_open_constraints_file(dialog); return;
    case ID_CLEAR_ALL:
        for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++)
            setup_reset_constraint_line(s, k);
        g_setup_constraint_count[s] = -1;
        setup_fill_constraints_dialog(0);
        return;
    case ID_HELP: g_setup_deal_world.open_help_page(dialog, "/userdefconstr.html"); return;
    }
    for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++)
        if (control == clear_button(k)) {
            setup_reset_constraint_line(s, k);
            CheckDlgButton(dialog, use_box(k), BST_UNCHECKED);
            int checked = 0;
            for (int j = 0; j < SETUP_CONSTRAINT_LINES; j++)
                checked += IsDlgButtonChecked(dialog, use_box(j)) == BST_CHECKED ? 1 : 0;
            g_setup_constraint_count[s] = checked - 1;
            // The line's fields show its reset ranges; its box stays clear.
            DealConstraint &l = g_setup_deal_constraints[s][k];
            for (int field = 0; field < 10; field++)
                SetDlgItemInt(dialog, field_control(k, field), (UINT)*field_value(l, field), TRUE);
            return;
        }
}

INT_PTR CALLBACK setup_constraints_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        // Must come before the fill further down, which returns at once while the handle is null.
        g_setup_constraints_dialog = dialog;
        setup_constraints_texts(dialog);
        if (HFONT font = g_setup_world.dialog_font())
            for (HWND child = GetWindow(dialog, GW_CHILD); child;
                 child = GetWindow(child, GW_HWNDNEXT))
                SendMessageA(child, WM_SETFONT, (WPARAM)font, FALSE);
        // Keeps typed numbers within the length that the text form's parser accepts.
        for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++)
            for (int field = 0; field < 10; field++)
                SendDlgItemMessageA(dialog, field_control(k, field), EM_LIMITTEXT,
                                    SETUP_CONSTRAINT_NUMBER_CHARS, 0);
        setup_fill_constraints_dialog(0);
        // OK, Cancel, Save and Help stay enabled, so a guest can still save the lines to a file.
        if (read_only()) {
            for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++) {
                for (int field = 0; field < 10; field++)
                    EnableWindow(GetDlgItem(dialog, field_control(k, field)), FALSE);
                EnableWindow(GetDlgItem(dialog, use_box(k)), FALSE);
                EnableWindow(GetDlgItem(dialog, clear_button(k)), FALSE);
            }
            EnableWindow(GetDlgItem(dialog, ID_CLEAR_ALL), FALSE);
            EnableWindow(GetDlgItem(dialog, ID_OPEN), FALSE);
        }
        return TRUE;
    }
    case WM_PAINT: setup_constraints_paint(dialog); return TRUE;
    case WM_COMMAND:
        // Enter and Escape arrive as IDOK and IDCANCEL with code 0, which equals BN_CLICKED, so
        // they pass too. Change notices from the edits are dropped here.
        if (HIWORD(wparam) == BN_CLICKED)
            setup_constraints_command(dialog, LOWORD(wparam));
        return TRUE;
    case WM_DESTROY: g_setup_constraints_dialog = nullptr; return FALSE;
    }
    return FALSE;
}

// The dialog of South (1) or North (3), over the table options.
void setup_open_constraints_dialog(HWND owner, int which)
{
    // Set before the dialog exists, because its start-up reads the seat for the caption and the
    // lines.
    g_setup_constraints_seat = which == 3 ? 3 : 1;
    app_dialog_box(g_app_instance, "CONSTRAINTS", owner, setup_constraints_dlgproc, 0);
}
