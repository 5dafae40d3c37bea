// Files and folders for the start-up tests.
#include "tests/app/app_test_util.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

// The name joins the process id and a counter that lives as long as the process, so neither two
// programs running side by side nor two objects in one test share a folder. CreateDirectoryA fails
// on a name that already exists, such as a leftover of an earlier process with the same id, and
// the loop then moves on to the next number, so the folder starts out empty.
TempFolder::TempFolder()
{
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    static int counter;
    for (;;) {
        char name[MAX_PATH + 64];
        snprintf(name, sizeof name, "%scorvane_%lu_%d", base, GetCurrentProcessId(), ++counter);
        if (CreateDirectoryA(name, nullptr)) {
            path_ = name;
            break;
        }
    }
}

TempFolder::~TempFolder()
{
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    // Windows does not remove a folder that is a process's current directory, so step out of it
    // first. The compare ignores case, as Windows paths do.
    if (_strnicmp(cwd, path_.c_str(), path_.size()) == 0) {
        char base[MAX_PATH];
        GetTempPathA(sizeof base, base);
        SetCurrentDirectoryA(base);
    }
    remove_tree(path_);
}

TestProcessLock::TestProcessLock(const char *name, DWORD wait_ms)
    : mutex_(CreateMutexA(nullptr, FALSE, name))
{
    // A holder that died without releasing (WAIT_ABANDONED) handed it on.
    DWORD got = mutex_ ? WaitForSingleObject(mutex_, wait_ms) : WAIT_FAILED;
    if (got == WAIT_OBJECT_0 || got == WAIT_ABANDONED)
        return;
    // A constructor that throws gets no destructor call, so the handle has to be closed here.
    if (mutex_)
        CloseHandle(mutex_);
    char text[160];
    snprintf(text, sizeof text, "could not take the test lock %s within %lu s", name,
             (unsigned long)(wait_ms / 1000));
    fprintf(stderr, "%s\n", text);
    fflush(stderr);
    // Not owned: the test must not go on as if it were alone. GoogleTest
    // reports the text as this test's failure and runs the next one.
    throw std::runtime_error(text);
}

HostFileLock::HostFileLock(const char *name, DWORD wait_ms) : file_(INVALID_HANDLE_VALUE)
{
    // One lock file per X display, in the host's /tmp (Wine's Z: drive).
    char display[64] = "";
    if (!GetEnvironmentVariableA("DISPLAY", display, sizeof display) || display[0] == '\0')
        strcpy(display, "none");
    // Keeps the display name usable as part of a file name: ":0.0" becomes "_0_0".
    for (char *c = display; *c; c++)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z')))
            *c = '_';
    char path[MAX_PATH];
    snprintf(path, sizeof path, "Z:\\tmp\\%s-%s.lock", name, display);
    // Every sharing mode is allowed so that all the test programs can have the file open at once;
    // only the byte lock below keeps them apart.
    file_ = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD start = GetTickCount();
    // A file that could not be opened skips the loop and ends in the same message and throw as a
    // timeout.
    while (file_ != INVALID_HANDLE_VALUE) {
        OVERLAPPED at = {};
        if (LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
            return;
        // Checked after an attempt, so even a wait of 0 tries once. The unsigned difference stays
        // right when the tick count wraps.
        if (GetTickCount() - start > wait_ms)
            break;
        // Polled: a blocking byte-range wait is not seen across Wine servers.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, 0);
    }
    if (file_ != INVALID_HANDLE_VALUE)
        CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    char text[MAX_PATH + 160];
    snprintf(text, sizeof text, "could not take the test lock %s within %lu s", path,
             (unsigned long)(wait_ms / 1000));
    fprintf(stderr, "%s\n", text);
    fflush(stderr);
    throw std::runtime_error(text);
}

HostFileLock::~HostFileLock()
{
    if (file_ != INVALID_HANDLE_VALUE) {
        OVERLAPPED at = {};
        // The range must match the one locked: one byte at offset 0.
        UnlockFileEx(file_, 0, 1, 0, &at);
        CloseHandle(file_);
    }
}

// A mutex belongs to the thread that took it, so the object has to be destroyed on the thread that
// made it.
TestProcessLock::~TestProcessLock()
{
    if (mutex_) {
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }
}

// Works depth first, because RemoveDirectoryA takes only empty folders. Failures are not reported:
// a file that cannot be deleted stays, and so do the folders above it.
void remove_tree(const std::string &path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            std::string full = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                remove_tree(full);
            else
                DeleteFileA(full.c_str());
        } while (FindNextFileA(search, &found));
        // The open search holds the folder, so it is closed before the removal.
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}

// Replaces an existing file. Binary mode writes line ends just as the caller gives them.
void write_file(const std::string &path, const std::string &text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
}

bool file_exists(const std::string &path)
{
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool folder_exists(const std::string &path)
{
    DWORD a = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass as a folder.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// A missing file reads as "", the same as an empty one, so callers can poll a log that is not
// there yet.
std::string read_file(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Recurses into sub-folders and overwrites files already in the target. Only the last part of the
// target path is created, so its parent must exist.
void copy_folder(const std::string &from, const std::string &to)
{
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((from + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            copy_folder(from + "\\" + name, to + "\\" + name);
        else
            CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

std::string source_languages_folder()
{
    // The build passes the Unix path; Wine maps it under drive Z.
    std::string p = "Z:" CORVANE_SOURCE_DIR "/languages";
    // With a source folder of /home/x the result is Z:\home\x\languages.
    for (char &c : p)
        if (c == '/')
            c = '\\';
    return p;
}

void pump_messages(int ms)
{
    DWORD end = GetTickCount() + ms;
    // The signed difference survives a wrap of the tick count: with end at 5 and the count at
    // 0xFFFFFFFB, 10 ms remain.
    while ((LONG)(end - GetTickCount()) > 0) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

std::string bin_folder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string p = path;
    // Cuts before the last backslash, so callers add their own separator: C:\t\a.exe gives C:\t.
    return p.substr(0, p.find_last_of('\\'));
}

std::string screenshot_folder()
{
    std::string shots = bin_folder() + "\\screenshots";
    CreateDirectoryA(shots.c_str(), nullptr);
    return shots;
}

namespace {

// Carries the query into the EnumWindows callback and the match back out, through the LPARAM.
struct WindowSearch {
    DWORD pid;
    const char *cls;
    const char *title; // null: any
    HWND found;
};

BOOL CALLBACK find_process_window(HWND window, LPARAM param)
{
    WindowSearch *s = (WindowSearch *)param;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char cls[64], title[128];
    GetClassNameA(window, cls, sizeof cls);
    GetWindowTextA(window, title, sizeof title);
    if (pid == s->pid && !strcmp(cls, s->cls) && IsWindowVisible(window) &&
        (!s->title || !strcmp(title, s->title))) {
        s->found = window;
        // FALSE ends the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND wait_for_process_window(HANDLE process, DWORD pid, const char *cls, const char *title,
                             int tries)
{
    WindowSearch s = {pid, cls, title, nullptr};
    for (int i = 0; i < tries && !s.found; i++) {
        // This wait is also the pause between looks, and it ends at once when the process exits.
        // 300 tries therefore come to about 30 seconds.
        if (WaitForSingleObject(process, 100) == WAIT_OBJECT_0)
            break;
        EnumWindows(find_process_window, (LPARAM)&s);
    }
    return s.found;
}

// The result covers the program file alone; a failed copy of the catalogues does not show in it.
// The folder must already exist.
bool copy_program_into(const std::string &folder)
{
    bool copied = CopyFileA((bin_folder() + "\\Corvane.exe").c_str(), (folder + "\\Corvane.exe").c_str(), FALSE);
    copy_folder(source_languages_folder(), folder + "\\languages");
    return copied;
}
