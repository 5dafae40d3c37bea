// Dispamo.dll: reports the display's current mode as text and, when asked,
// changes the screen resolution. One export, Dispamo; the returned text lives
// in a static buffer that the next call overwrites.
#include <windows.h>

#include <cstdio>

#include "dispamo_parse.h"

static char g_dispamo_mode[128];

extern "C" const char *__stdcall Dispamo(const char *request)
{
    DEVMODEA dm;
    ZeroMemory(&dm, sizeof dm);
    dm.dmSize = sizeof dm;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &dm);

    snprintf(g_dispamo_mode, sizeof g_dispamo_mode, "%d,%d,%d,%d,%d",
             (int)dm.dmPelsWidth, (int)dm.dmPelsHeight, (int)dm.dmBitsPerPel,
             (int)dm.dmDisplayFlags, (int)dm.dmDisplayFrequency);

    if (request != nullptr && request[0] != '\0') {
        int f[5] = {(int)dm.dmPelsWidth, (int)dm.dmPelsHeight, (int)dm.dmBitsPerPel,
                    (int)dm.dmDisplayFlags, (int)dm.dmDisplayFrequency};
        dispamo_parse_mode(request, f);
        dm.dmPelsWidth = (DWORD)f[0];
        dm.dmPelsHeight = (DWORD)f[1];
        dm.dmBitsPerPel = (DWORD)f[2];
        dm.dmDisplayFlags = (DWORD)f[3];
        dm.dmDisplayFrequency = (DWORD)f[4];
        // Only the resolution is applied; depth, flags and frequency are read
        // but stay as they are.
        dm.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
        ChangeDisplaySettingsA(&dm, CDS_UPDATEREGISTRY);
    }
    return g_dispamo_mode;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(instance);
    return TRUE;
}
