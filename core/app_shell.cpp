// The one way a link from outside reaches the shell: checked first, refused
// links logged and dropped.
#include "core/app_globals.h"
#include "core/app_services.h"
#include "core/app_platform.h"
#include "core/dbg_log.h"
#include "core/util_safety.h"

bool app_shell_open_url(HWND owner, const char *text)
{
    char url[2048];
    if (!util_check_url(text, url, sizeof url)) {
        char shown[120];
        util_copy_text(shown, sizeof shown, text);
        DBG_WRITE(-1, "GEN", "Refused to open link: %s", shown);
        return false;
    }
    DBG_WRITE(-1, "GEN", "Opening link: %s", url);
    HINSTANCE rc = app_shell_execute(owner, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
    return (INT_PTR)rc > 32;
}
