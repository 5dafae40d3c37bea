// The main window's toolbar: the button set of the current situation.
#include "table/tbl_toolbar.h"

#include <commctrl.h>

#include "core/app_globals.h"
#include "table/tbl_main.h"

// CORVANE_LEAST_FORM: an empty toolbar; the button sets are not built
HWND tbl_create_toolbar(HWND window)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    RECT client;
    GetClientRect(window, &client);
    HWND bar = CreateWindowExA(
        0, TOOLBARCLASSNAMEA, "",
        WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER | TBSTYLE_TOOLTIPS,
        0, client.bottom - 26, g_tbl_window_width, 26, window, nullptr, g_app_instance, nullptr);
    if (bar)
        SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    return bar;
}

// CORVANE_LEAST_FORM: the toolbar is not rebuilt for a new layout yet
void tbl_recreate_toolbar() {}
// CORVANE_LEAST_FORM: the back button's state does not follow the deal yet
void tbl_update_back_button() {}

int tbl_toolbar_button_width()
{
    return 40;
}

int tbl_toolbar_button_height()
{
    return 16;
}

// CORVANE_LEAST_FORM: the button records are not kept; no picture is found
int tbl_toolbar_button_x(int, int)
{
    return -1;
}

bool tbl_toolbar_button_enabled(int command)
{
    return g_tbl_toolbar_window
           && SendMessageA(g_tbl_toolbar_window, TB_GETSTATE, (WPARAM)command, 0) == TBSTATE_ENABLED;
}
