// The real platform calls behind app_platform.h. Tests link a stand-in file
// in place of this one, so nothing else may live here.
#include "core/app_platform.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <string.h>

#include "core/app_place.h"
#include "core/dbg_log.h"
#include "core/upg_signature.h"

namespace {

// A message box stands centred on the window it belongs to. MessageBoxA
// places it in the middle of the screen, so a hook of this thread moves it
// when it is first activated: before it is drawn, and only the once, so a
// user may still drag it away.
HHOOK s_box_hook;
HWND s_box_owner;

LRESULT CALLBACK centre_box(int code, WPARAM wparam, LPARAM lparam)
{
    if (code == HCBT_ACTIVATE && s_box_owner) {
        HWND box = (HWND)wparam;
        char cls[8] = "";
        GetClassNameA(box, cls, sizeof cls);
        if (strcmp(cls, "#32770") == 0 && GetWindow(box, GW_OWNER) == s_box_owner) {
            s_box_owner = nullptr;
            app_centre_on_owner(box);
        }
    }
    return CallNextHookEx(s_box_hook, code, wparam, lparam);
}

} // namespace

int app_message_box(HWND owner, const char *text, const char *caption, UINT type)
{
    // A box with no owner named belongs to the window the user works in.
    if (!owner)
        owner = GetActiveWindow();
    const HHOOK outer_hook = s_box_hook;
    const HWND outer_owner = s_box_owner;
    s_box_owner = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    s_box_hook = s_box_owner ? SetWindowsHookExA(WH_CBT, centre_box, nullptr, GetCurrentThreadId())
                             : nullptr;
    const int answer = MessageBoxA(owner, text, caption, type);
    if (s_box_hook)
        UnhookWindowsHookEx(s_box_hook);
    s_box_hook = outer_hook;
    s_box_owner = outer_owner;
    return answer;
}

INT_PTR app_dialog_box(HINSTANCE instance, const char *template_name, HWND owner,
                       DLGPROC proc, LPARAM param)
{
    return DialogBoxParamA(instance, template_name, owner, proc, param);
}

HINSTANCE app_shell_execute(HWND owner, const char *verb, const char *file,
                            const char *parameters, const char *folder, int show)
{
    return ShellExecuteA(owner, verb, file, parameters, folder, show);
}

BOOL app_disk_free_bytes(const char *folder, unsigned long long *free_bytes)
{
    ULARGE_INTEGER available;
    if (!free_bytes || !GetDiskFreeSpaceExA(folder, &available, nullptr, nullptr))
        return FALSE;
    *free_bytes = available.QuadPart;
    return TRUE;
}

// The signature of the publisher decides whether a downloaded installer may
// run. The size and the checksum only repeat what the server said, so they
// prove nothing about who made the file: a file nobody can vouch for is
// never run. Wine ships no code-signing roots and its trust provider cannot
// vouch for any publisher, so under Wine no installer passes (the debug log
// says why); the new version is then installed by hand.
BOOL app_verify_installer_signature(HANDLE file, const char *path)
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (ntdll && GetProcAddress(ntdll, "wine_get_version")) {
        DBG_WRITE(-1, "GEN", "%s", "No code-signing roots under Wine: the installer's publisher cannot be checked, so it is not run");
        return FALSE;
    }
    return upg_verify_publisher_signature(file, path) ? TRUE : FALSE;
}

BOOL app_get_open_file_name(OPENFILENAMEA *record)
{
    return GetOpenFileNameA(record);
}

BOOL app_get_save_file_name(OPENFILENAMEA *record)
{
    return GetSaveFileNameA(record);
}

BOOL app_choose_color(CHOOSECOLORA *record)
{
    return ChooseColorA(record);
}

BOOL app_win_help(HWND owner, const char *file, UINT command, ULONG_PTR data)
{
    return WinHelpA(owner, file, command, data);
}

BOOL app_play_sound(const char *sound, HMODULE module, DWORD flags)
{
    return PlaySoundA(sound, module, flags);
}

int app_system_metrics(int index)
{
    return GetSystemMetrics(index);
}

LANGID app_system_language()
{
    return GetSystemDefaultLangID();
}

BOOL app_windows_version(OSVERSIONINFOA *info)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return GetVersionExA(info);
#pragma GCC diagnostic pop
}

DWORD app_clock_ms()
{
    return timeGetTime();
}

time_t app_clock_seconds()
{
    return time(nullptr);
}
