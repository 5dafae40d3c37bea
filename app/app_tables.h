// The lists every subsystem extends, each a table of this folder with one
// entry a line, run in the table's order: the window classes registered at
// start-up, the modeless dialogs offered the keyboard, the steps of the
// orderly exit and the per-session resets. A subsystem adds its function in
// its own folder and one line to the table.
#pragma once

#include <windows.h>

// One window class, or a subsystem's own registration step (name null).
struct AppClassEntry {
    const char *name;
    UINT style;
    WNDPROC proc;
    HBRUSH (*background)();        // read at registration; null: no brush
    bool score_icon;               // "ICON_SCORE", else the main icon
    int (*step)(HINSTANCE);        // when name is null; 0 fails start-up
};
extern const AppClassEntry g_app_classes[];    // app_classes.cpp
extern const int g_app_class_count;

// A modeless dialog that IsDialogMessage is offered each message to.
struct AppDialogKeys {
    HWND (*window)();              // the dialog now, or null when it is closed
    bool (*offer)(const MSG &msg); // which messages; null: every one
};
extern const AppDialogKeys g_app_dialog_keys[]; // app_dialog_keys.cpp
extern const int g_app_dialog_key_count;

// The steps of app_shutdown after its once-only guard, before WM_QUIT.
// window: the frame whose timers stop, or null.
typedef void (*AppShutdownStep)(HWND window);
extern const AppShutdownStep g_app_shutdown_steps[]; // app_shutdown_steps.cpp
extern const int g_app_shutdown_step_count;

// The per-session state of the whole client back at its session start
// (net_session_resets.cpp); run at each connect before the login dialog.
void net_reset_session_state();

// The program's own release steps, called from the shutdown table.
void app_delete_late_bitmaps();
void app_delete_early_bitmaps();
void app_free_buffers();
