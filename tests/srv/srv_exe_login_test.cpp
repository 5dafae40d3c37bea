// The login end to end: the real Corvane.exe against the scripted server on
// loopback. The LOGIN dialog is found and filled with window messages from
// this process, as a user's typing would; the server must receive the login
// burst, and the waiting window stands over the main window meanwhile.
// Screenshots of both go to the bin folder's "screenshots".
#include <winsock2.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

std::string bin_folder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string p = path;
    return p.substr(0, p.find_last_of('\\'));
}

struct Search {
    DWORD pid;
    const char *cls;
    const char *title; // null: any
    HWND found;
};

BOOL CALLBACK find_window(HWND window, LPARAM param)
{
    Search *s = (Search *)param;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char cls[64], title[128];
    GetClassNameA(window, cls, sizeof cls);
    GetWindowTextA(window, title, sizeof title);
    if (pid == s->pid && !strcmp(cls, s->cls) && IsWindowVisible(window) &&
        (!s->title || !strcmp(title, s->title))) {
        s->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND wait_for(DWORD pid, const char *cls, const char *title, HANDLE process)
{
    Search s = {pid, cls, title, nullptr};
    for (int i = 0; i < 200 && !s.found; i++) {
        if (WaitForSingleObject(process, 100) == WAIT_OBJECT_0)
            break;
        EnumWindows(find_window, (LPARAM)&s);
    }
    return s.found;
}

void put32(std::vector<unsigned char> &out, unsigned long v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back((unsigned char)(v >> s));
}

void chunk(std::vector<unsigned char> &png, const char *type, const std::vector<unsigned char> &data)
{
    put32(png, (unsigned long)data.size());
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(0, body.data(), (uInt)body.size()));
}

// The screen area of rect as a 24-bit PNG file.
bool capture_png(RECT r, const std::string &path)
{
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return false;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::vector<unsigned char> raw;
    const unsigned char *px = (const unsigned char *)bits;
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        for (int x = 0; x < w; x++) {
            const unsigned char *p = px + ((size_t)y * w + x) * 4;
            raw.insert(raw.end(), {p[2], p[1], p[0]});
        }
    }
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    uLongf size = compressBound((uLong)raw.size());
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, raw.data(), (uLong)raw.size(), 6) != Z_OK)
        return false;
    packed.resize(size);
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    put32(ihdr, (unsigned long)w);
    put32(ihdr, (unsigned long)h);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    write_file(path, std::string(png.begin(), png.end()));
    return true;
}

} // namespace

TEST(CorvaneLogin, DialogThenWaitingWindowThenLoginBurst)
{
    TempFolder folder;
    CopyFileA((bin_folder() + "\\Corvane.exe").c_str(), (folder / "Corvane.exe").c_str(), FALSE);
    copy_folder(source_languages_folder(), folder / "languages");
    int port = free_loopback_port();
    write_file(folder / "vrxver.ini", "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" +
                                          std::to_string(port) + "\r\n");
    std::string shots = bin_folder() + "\\screenshots";
    CreateDirectoryA(shots.c_str(), nullptr);

    std::string here(MAX_PATH, 0);
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    WireServer server("exe_login");
    // The notes request is the burst's last message; then the server waits
    // for this test to look at the waiting window.
    ASSERT_TRUE(server.start("listen " + std::to_string(port) +
                             "\naccept 20000\nexpect 0f740431323334370909504e00 10000\n"
                             "wait_file exe_login.shot 10000\nclose\n"));

    std::string line = "\"" + (folder / "Corvane.exe") + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::vector<char> cmd(line.begin(), line.end());
    cmd.push_back(0);
    ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               folder.path().c_str(), &si, &pi));
    HWND dialog = wait_for(pi.dwProcessId, "#32770", "Log in to Corvane", pi.hProcess);
    EXPECT_TRUE(dialog) << "no LOGIN dialog";
    if (dialog) {
        Sleep(300);
        RECT r;
        GetWindowRect(dialog, &r);
        EXPECT_TRUE(capture_png(r, shots + "\\login_dialog.png"));
        SendDlgItemMessageA(dialog, 1135, WM_SETTEXT, 0, (LPARAM) "  alice");
        SendDlgItemMessageA(dialog, 1128, WM_SETTEXT, 0, (LPARAM) "secret");
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        HWND main = wait_for(pi.dwProcessId, "New Deal Window", nullptr, pi.hProcess);
        EXPECT_TRUE(main);
        HWND waiting = wait_for(pi.dwProcessId, "#32770", "", pi.hProcess);
        EXPECT_TRUE(waiting) << "no waiting window";
        if (main && waiting) {
            Sleep(500);
            EXPECT_FALSE(IsWindowEnabled(main)) << "the waiting window disables the main window";
            RECT r2;
            GetWindowRect(main, &r2);
            EXPECT_TRUE(capture_png(r2, shots + "\\login_waiting.png"));
        }
    }
    write_file(here + "\\exe_login.shot", "1");
    EXPECT_EQ("ok", server.result(20000));
    Bytes rec = server.recorded();
    std::string text(rec.begin(), rec.end());
    EXPECT_NE(std::string::npos, text.find(std::string("\x03" "alice\t"))) << "login message";
    EXPECT_NE(std::string::npos, text.find("1121111\x01secret")) << "password as the protocol sends it";
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    DeleteFileA((here + "\\exe_login.shot").c_str());
}
