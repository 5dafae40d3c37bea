// The server's widgets and URL templates on the Windows side: a filled and
// checked link goes to the shell through app_shell_open_url, the one way a
// link from outside is opened; a widget is shown for now as the dispatch's
// deferred message box, which also sends its answer.
#include "lobby/lobby_widgets.h"

#include <windows.h>

#include "core/app_services.h"
#include "core/dbg_log.h"
#include "core/main_window.h"
#include "core/srv_dispatch.h"
#include "core/util_safety.h"
#include "lobby/lobby_url_template.h"

bool lobby_open_url_template(char *url_template, size_t size, const char *name, int open)
{
    if (!url_template || size == 0)
        return false;
    char url[LOBBY_URL_SIZE];
    if (!lobby_fill_url_template(url_template, name, url, sizeof url)) {
        char shown[120];
        util_copy_text(shown, sizeof shown, url_template);
        for (char *p = shown; *p; p++)
            if ((unsigned char)*p < 32)
                *p = '?'; // the byte 1 and other control bytes stay out of the log line
        DBG_WRITE(-1, "GEN", "Refused to open link: %s", shown);
        if (!open)
            url_template[0] = 0;
        return false;
    }
    if (open)
        return app_shell_open_url(g_tbl_main_window, url);
    util_copy_text(url_template, size, url);
    return true;
}

// CORVANE_LEAST_FORM: widget dialogs are not built; text widgets show as the deferred box, web widgets open in the system browser
int lobby_create_widget(int type, int mode, const char *title, const char *text, int style,
                        const char *, const char *, const char *, const char *)
{
    static int s_last_id;
    if (type == 6 || type == 7) {
        // The text is the filled and checked link (lobby_open_url_template).
        if (!app_shell_open_url(g_tbl_main_window, text))
            return 0;
    } else {
        // Modes 2 and 4 put the box over the main window. The dispatcher
        // sends the answer prefix plus the button pressed.
        HWND parent = mode == 2 || mode == 4 ? g_tbl_main_window : nullptr;
        srv_defer_message_box(parent, text, title, style);
    }
    return ++s_last_id;
}
