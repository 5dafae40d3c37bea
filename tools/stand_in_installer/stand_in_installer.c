/* A stand-in for the service's installer in the upgrade tests: it leaves
   the marker file "installer_ran.txt" in its current folder, holding the
   path it was started from, and ends. It installs nothing. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show)
{
    char self[MAX_PATH + 1] = "";
    DWORD length = GetModuleFileNameA(NULL, self, MAX_PATH);
    HANDLE marker;
    DWORD written = 0;
    (void)instance;
    (void)previous;
    (void)command_line;
    (void)show;
    marker = CreateFileA("installer_ran.txt", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, NULL);
    if (marker == INVALID_HANDLE_VALUE)
        return 1;
    WriteFile(marker, self, length, &written, NULL);
    CloseHandle(marker);
    return 0;
}
