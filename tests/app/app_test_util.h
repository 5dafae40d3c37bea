// Helpers of the start-up tests: a fresh program folder on disk, files in it,
// and the catalogue folder of the source tree copied in.
#pragma once

#include <windows.h>

#include <string>

// A new empty folder under the temporary folder; removed with its contents
// when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::string &path() const { return path_; }
    std::string operator/(const std::string &name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// Held by every test that makes a "VRX_Server_Stub" window or relies on none
// existing: the window class is seen by every process on the desktop, so
// such tests must not overlap when CTest runs them side by side.
class ServerStubLock {
public:
    ServerStubLock();
    ~ServerStubLock();
    ServerStubLock(const ServerStubLock &) = delete;
    ServerStubLock &operator=(const ServerStubLock &) = delete;

private:
    HANDLE mutex_;
};

// Held by every test that reads its window back from the screen: CTest runs
// tests side by side on one display, and a window shown by one test must not
// cover the window another test is reading. The wait is bounded.
class ScreenLock {
public:
    ScreenLock();
    ~ScreenLock();
    ScreenLock(const ScreenLock &) = delete;
    ScreenLock &operator=(const ScreenLock &) = delete;

private:
    HANDLE mutex_;
};

void write_file(const std::string &path, const std::string &text);
bool file_exists(const std::string &path);
bool folder_exists(const std::string &path);
std::string read_file(const std::string &path);
// Copies every file of from (one level of sub-folders) into to.
void copy_folder(const std::string &from, const std::string &to);
void remove_tree(const std::string &path);
// The source tree's "languages" folder as a Windows path.
std::string source_languages_folder();
// Pumps this thread's messages for about ms milliseconds (bounded).
void pump_messages(int ms);
