// Centring of dialogs and message boxes on their owner. See app_place.h.
#include "core/app_place.h"

// Computes a centred position, then pulls it inside the work area, right and bottom edges first.
// The left and top tests come last so that they win for an oversized window: 1000 wide in a work
// area from 0 to 800, x becomes -200 and then 0.
POINT app_centred_origin(const RECT &owner, int width, int height, const RECT &work)
{
    LONG x = owner.left + ((owner.right - owner.left) - width) / 2;
    LONG y = owner.top + ((owner.bottom - owner.top) - height) / 2;
    if (x + width > work.right)
        x = work.right - width;
    if (y + height > work.bottom)
        y = work.bottom - height;
    if (x < work.left)
        x = work.left;
    if (y < work.top)
        y = work.top;
    return POINT{x, y};
}

void app_centre_on_owner(HWND window)
{
    HWND owner = GetWindow(window, GW_OWNER);
    RECT own, box;
    // The owner test must come first, since GetWindowRect needs a valid window.
    if (!owner || !GetWindowRect(owner, &own) || !GetWindowRect(window, &box))
        return;
    const RECT work = app_work_area(owner);
    const POINT at = app_centred_origin(own, box.right - box.left, box.bottom - box.top, work);
    // The two zeros for the size are ignored because of SWP_NOSIZE.
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT app_work_area(HWND window)
{
    MONITORINFO monitor = {};
    // GetMonitorInfoA fails unless the structure's size is filled in beforehand.
    monitor.cbSize = sizeof monitor;
    RECT work = {};
    if (GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        work = monitor.rcWork;
    else
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}
