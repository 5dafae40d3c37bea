// Link-time stand-in for core/app_platform.cpp (every function of it, so the
// real file is never linked into a test): records, never blocks.
#include "tests/app/app_platform_fake.h"

#include <cstring>

#include "core/app_platform.h"

FakePlatform g_fake;

int app_message_box(HWND, const char *text, const char *caption, UINT type)
{
    // A null string is recorded as an empty one, so the record cannot tell the two apart.
    g_fake.boxes.push_back({text ? text : "", caption ? caption : "", type});
    return g_fake.box_answer;
}

INT_PTR app_dialog_box(HINSTANCE, const char *template_name, HWND owner, DLGPROC proc, LPARAM param)
{
    g_fake.dialog_owner = owner;
    g_fake.dialog_proc = proc;
    g_fake.dialog_param = param;
    // A template may be an integer id packed into the pointer, which must not be read as text.
    // Such ids are all recorded as "#".
    g_fake.dialogs.push_back(IS_INTRESOURCE(template_name) ? "#" : template_name);
    // Owner, procedure and parameter are stored before this call, so the callback can use them to
    // drive the dialog. With no callback set, the dialog counts as cancelled.
    if (g_fake.dialog_answer)
        return g_fake.dialog_answer(IS_INTRESOURCE(template_name) ? "#" : template_name);
    return IDCANCEL;
}

HINSTANCE app_shell_execute(HWND, const char *, const char *file, const char *, const char *, int)
{
    g_fake.shell_files.push_back(file ? file : "");
    if (g_fake.shell_hook)
        g_fake.shell_hook(file);
    // Read after the hook has run, so the hook can still change the result of this very call.
    return (HINSTANCE)g_fake.shell_result;
}

BOOL app_disk_free_bytes(const char *folder, unsigned long long *free_bytes)
{
    g_fake.disk_folders.push_back(folder ? folder : "");
    *free_bytes = g_fake.disk_free;
    return TRUE;
}

BOOL app_verify_installer_signature(HANDLE, const char *path)
{
    g_fake.signature_files.push_back(path ? path : "");
    if (g_fake.signature_hook)
        g_fake.signature_hook(path);
    return g_fake.signature_answer;
}

// Records the dialog and answers with g_fake.file_answer, as the user's choice.
static BOOL file_dialog(OPENFILENAMEA *record, bool save)
{
    // The filter is a list of NUL-ended strings ended by an empty one.
    std::string filter;
    // Joins the pairs into readable text: "Text\0*.txt\0\0" becomes "Text|*.txt|".
    for (const char *p = record->lpstrFilter; p && *p; p += strlen(p) + 1)
        filter += std::string(p) + "|";
    g_fake.file_dialogs.push_back({save, filter,
                                   record->lpstrInitialDir ? record->lpstrInitialDir : "",
                                   record->lpstrTitle ? record->lpstrTitle : "", record->Flags,
                                   record->lStructSize, (int)record->nMaxFile, record->hwndOwner});
    // An empty answer means the user cancelled. A size equal to nMaxFile is refused too, since the
    // terminator needs a place: 10 characters need a buffer of 11. The request is already recorded
    // either way.
    if (g_fake.file_answer.empty() || !record->lpstrFile ||
        g_fake.file_answer.size() >= record->nMaxFile)
        return FALSE;
    strcpy(record->lpstrFile, g_fake.file_answer.c_str());
    size_t slash = g_fake.file_answer.find_last_of('\\');
    // For "C:\a\b.txt" the last backslash is at index 4, so the offset is 5, where "b.txt" starts.
    // Without a backslash the whole answer is the name.
    record->nFileOffset = (WORD)(slash == std::string::npos ? 0 : slash + 1);
    if (record->lpstrFileTitle && record->nMaxFileTitle)
        lstrcpynA(record->lpstrFileTitle, record->lpstrFile + record->nFileOffset,
                  (int)record->nMaxFileTitle);
    return TRUE;
}

BOOL app_get_open_file_name(OPENFILENAMEA *record)
{
    return file_dialog(record, false);
}

BOOL app_get_save_file_name(OPENFILENAMEA *record)
{
    return file_dialog(record, true);
}

// Records the chooser and answers with g_fake.color_answer.
BOOL app_choose_color(CHOOSECOLORA *record)
{
    g_fake.color_dialogs.push_back({record->hwndOwner, record->rgbResult, record->Flags,
                                    record->lStructSize, record->lpCustColors});
    // Done before the cancel check, so a cancelled chooser can still change the caller's first
    // custom colour.
    if (g_fake.color_custom != CLR_INVALID && record->lpCustColors)
        record->lpCustColors[0] = g_fake.color_custom;
    if (g_fake.color_answer == CLR_INVALID)
        return FALSE;
    record->rgbResult = g_fake.color_answer;
    return TRUE;
}

BOOL app_win_help(HWND, const char *file, UINT command, ULONG_PTR data)
{
    // The three lists grow together, so one index describes one call.
    g_fake.help_commands.push_back(command);
    g_fake.help_files.push_back(file ? file : "");
    g_fake.help_data.push_back(data);
    return TRUE;
}

BOOL app_play_sound(const char *sound, HMODULE, DWORD flags)
{
    g_fake.sounds.push_back({sound ? sound : "", flags});
    return TRUE;
}

int app_system_metrics(int index)
{
    if (index == SM_CXSCREEN)
        return g_fake.screen_width;
    if (index == SM_CYSCREEN)
        return g_fake.screen_height;
    // Zero here means not set and falls through to the real metric, whereas the screen width and
    // height are returned even when zero.
    if (index == SM_CYMAXIMIZED && g_fake.cy_maximized)
        return g_fake.cy_maximized;
    if (index == SM_CYFULLSCREEN && g_fake.cy_fullscreen)
        return g_fake.cy_fullscreen;
    return GetSystemMetrics(index);
}

LANGID app_system_language()
{
    return g_fake.language;
}

BOOL app_windows_version(OSVERSIONINFOA *info)
{
    info->dwMajorVersion = g_fake.major;
    info->dwMinorVersion = g_fake.minor;
    info->dwBuildNumber = 7601;
    info->dwPlatformId = g_fake.platform;
    strcpy(info->szCSDVersion, "Service Pack 1");
    return TRUE;
}

DWORD app_clock_ms()
{
    // Time stands still until the field is changed, and the seconds clock is a separate field that
    // does not follow it.
    return g_fake.clock_ms;
}

time_t app_clock_seconds()
{
    return g_fake.clock_seconds;
}
