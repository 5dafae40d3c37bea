/*
 * run_options_sheet parks the test's callback and a timer id in file globals, then blocks in
 * cfg_show_options. Meanwhile drive_step polls from the timer and, once the sheet is visible,
 * takes the callback and runs it. The globals hold one run at a time. The remaining helpers turn a
 * user's action or question into messages to the sheet or a page.
 */
#include "tests/options/options_driver.h"

namespace {

std::function<void(HWND)> g_drive;
UINT_PTR g_timer;

void CALLBACK drive_step(HWND, UINT, UINT_PTR, DWORD)
{
    HWND sheet = g_cfg_options_sheet;
    if (!sheet || !IsWindowVisible(sheet))
        return; // not shown yet: the next tick
    // Stopped before drive runs: drive may pump messages, and another tick would then re-enter
    // this function.
    KillTimer(nullptr, g_timer);
    g_timer = 0;
    std::function<void(HWND)> drive;
    drive.swap(g_drive);
    if (drive)
        drive(sheet);
    if (options_sheet_open(sheet))
        options_cancel(sheet);
}

} // namespace

INT_PTR run_options_sheet(int lobby_flag, int profile_flag, const std::function<void(HWND sheet)> &drive)
{
    g_drive = drive;
    // With no window the id argument is ignored, so KillTimer needs the id returned here.
    g_timer = SetTimer(nullptr, 0, 20, drive_step);
    const INT_PTR result = cfg_show_options(lobby_flag, profile_flag);
    // Still set when cfg_show_options returned before a tick saw the sheet visible; drive has then
    // not run.
    if (g_timer)
        KillTimer(nullptr, g_timer);
    g_timer = 0;
    g_drive = nullptr;
    return result;
}

HWND options_page(HWND sheet, int index)
{
    return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_INDEXTOHWND, static_cast<WPARAM>(index), 0));
}

int options_current_page(HWND sheet)
{
    HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    return static_cast<int>(SendMessageA(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0));
}

void options_show_page(HWND sheet, int index)
{
    SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void options_click(HWND page, int id)
{
    SendDlgItemMessageA(page, id, BM_CLICK, 0, 0);
}

void options_type(HWND page, int id, const char *text)
{
    SetDlgItemTextA(page, id, text); // an edit sends EN_CHANGE for WM_SETTEXT
}

void options_select(HWND page, int id, int item, bool on)
{
    HWND control = GetDlgItem(page, id);
    char cls[32] = "";
    GetClassNameA(control, cls, sizeof cls);
    int code = LBN_SELCHANGE;
    if (lstrcmpiA(cls, "ComboBox") == 0) {
        SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        code = CBN_SELCHANGE;
    } else if (GetWindowLongA(control, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
        // LB_SETSEL takes the state first and the item second; the other two branches ignore on.
        SendMessageA(control, LB_SETSEL, on, item);
    } else {
        SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    }
    // Selecting by message sends no notification, so the page is told by hand: list 1554 with code
    // 1 packs to 0x10612.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

void options_apply(HWND sheet)
{
    SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
}

void options_ok(HWND sheet)
{
    SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
}

void options_cancel(HWND sheet)
{
    SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

bool options_apply_enabled(HWND sheet)
{
    HWND apply = GetDlgItem(sheet, 0x3021); // the sheet's Apply button
    return apply && IsWindowEnabled(apply);
}

bool options_sheet_open(HWND sheet)
{
    // A modal sheet closed by OK or Cancel is destroyed when its loop ends;
    // until then its "closed" state is what PSM_GETCURRENTPAGEHWND reads.
    return IsWindow(sheet) && SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
}
