// Test stand-in for the platform calls of core/app_platform.h: nothing
// blocks or leaves the process; each call is recorded and the machine facts
// come from fields a test sets.
#pragma once

#include <windows.h>

#include <ctime>
#include <string>
#include <vector>

struct FakeBox {
    std::string text, caption;
    UINT type;
};

// One file dialog as the program filled it.
struct FakeFileDialog {
    bool save;
    std::string filter, folder, title;
    DWORD flags;
    DWORD struct_size;
    int buffer_size;
    HWND owner;
};

// One colour chooser as the program filled it.
struct FakeColorDialog {
    HWND owner;
    COLORREF initial;
    DWORD flags;
    DWORD struct_size;
    COLORREF *custom; // the custom colours the chooser was given
};

struct FakePlatform {
    int screen_width = 1024, screen_height = 768;
    int cy_maximized = 0, cy_fullscreen = 0; // 0: the real display's value
    LANGID language = 0x0409;
    DWORD major = 6, minor = 1, platform = VER_PLATFORM_WIN32_NT;
    int box_answer = IDOK;
    // Answers a modal dialog by template name (null: IDCANCEL).
    INT_PTR (*dialog_answer)(const char *template_name) = nullptr;
    // What the last app_dialog_box was called with, for an answer that runs
    // the real dialog.
    HWND dialog_owner = nullptr;
    DLGPROC dialog_proc = nullptr;
    LPARAM dialog_param = 0;
    DWORD clock_ms = 100000;
    time_t clock_seconds = 1700000000; // app_clock_seconds
    std::vector<FakeBox> boxes;
    std::vector<std::string> shell_files;
    // app_disk_free_bytes: the folders asked about, and the free bytes
    // answered (~0: plenty).
    std::vector<std::string> disk_folders;
    unsigned long long disk_free = ~0ull;
    // The installers whose signature was asked for, and the answer.
    std::vector<std::string> signature_files;
    BOOL signature_answer = FALSE;
    // Runs inside the signature call (null: nothing), as another program
    // would while the installer is being checked.
    void (*signature_hook)(const char *path) = nullptr;
    // What app_shell_execute returns (above 32: success), and what runs
    // inside it (null: nothing).
    INT_PTR shell_result = 42;
    void (*shell_hook)(const char *file) = nullptr;
    std::vector<std::string> dialogs;
    std::vector<UINT> help_commands;
    // app_win_help: the help file and the context (or other data) of each call.
    std::vector<std::string> help_files;
    std::vector<ULONG_PTR> help_data;
    // app_play_sound calls: the file ("" for a stop) and the flags.
    struct Sound {
        std::string file;
        DWORD flags;
    };
    std::vector<Sound> sounds;
    // The path a file dialog answers with (empty: cancelled).
    std::string file_answer;
    std::vector<FakeFileDialog> file_dialogs;
    // The colour a colour chooser answers with; CLR_INVALID: cancelled.
    // The whole value is handed back, bits 24-31 too.
    COLORREF color_answer = CLR_INVALID;
    // When not CLR_INVALID, the chooser stores it as the first custom
    // colour, as a user defining a custom colour does.
    COLORREF color_custom = CLR_INVALID;
    std::vector<FakeColorDialog> color_dialogs;
};

extern FakePlatform g_fake;
