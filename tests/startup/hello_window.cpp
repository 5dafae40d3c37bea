// The smallest program that starts like Corvane.exe: it imports the same
// system DLLs (one function of each is referenced so the linker keeps the
// import), registers one window class, shows one window of the main
// window's size in the wide layout (1024 x 738) and paints it. scripts/bench
// startup times both programs to their first drawn window and reads their
// peak memory; what Corvane.exe takes beyond this program is its own.
#include <windows.h>
#include <winsock.h>
#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <nb30.h>
#include <objbase.h>
#include <shellapi.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

namespace {

// One entry of each DLL Corvane.exe imports beyond the C runtime, KERNEL32,
// USER32 and GDI32 (which this program uses anyway). Never called; the
// volatile entries are read at start, so neither they nor the imports can
// be left out.
const void *volatile g_imports[] = {
    (const void *)&RegCloseKey,        // ADVAPI32
    (const void *)&InitCommonControlsEx, // COMCTL32
    (const void *)&GetOpenFileNameA,   // COMDLG32
    (const void *)&CertGetNameStringA, // CRYPT32
    (const void *)&Netbios,            // NETAPI32
    (const void *)&CoCreateGuid,       // ole32
    (const void *)&ShellExecuteA,      // SHELL32
    (const void *)&PlaySoundA,         // WINMM
    (const void *)&WinVerifyTrust,     // WINTRUST
    (const void *)&closesocket,        // WSOCK32
};

LRESULT CALLBACK hello_proc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        RECT r;
        GetClientRect(window, &r);
        HBRUSH felt = CreateSolidBrush(RGB(0, 128, 0));
        FillRect(dc, &r, felt);
        DeleteObject(felt);
        TextOutA(dc, 10, 10, "Hello", 5);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wp, lp);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    for (const void *volatile &entry : g_imports)
        if (entry == nullptr)
            return 1;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = hello_proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "Hello Window";
    if (!RegisterClassA(&wc))
        return 1;
    HWND window = CreateWindowExA(0, wc.lpszClassName, "Hello", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  0, 0, 1024, 738, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    return 0;
}
