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

// A named mutex shared by the test programs that CTest runs side by side,
// held for the object's life. The wait for it is bounded: when the time runs
// out the constructor prints "could not take the test lock NAME within N s"
// and throws, which fails the test (GoogleTest reports the text) before it
// runs unguarded.
class TestProcessLock {
public:
    TestProcessLock(const char *name, DWORD wait_ms);
    ~TestProcessLock();
    TestProcessLock(const TestProcessLock &) = delete;
    TestProcessLock &operator=(const TestProcessLock &) = delete;

private:
    HANDLE mutex_;
};

// Held by every test that makes a "VRX_Server_Stub" window or relies on none
// existing: the window class is seen by every process on the desktop, so
// such tests must not overlap when CTest runs them side by side.
class ServerStubLock : public TestProcessLock {
public:
    ServerStubLock() : TestProcessLock("CorvaneServerStubTests", 100000) {}
};

// A lock on a file of the host, held for the object's life. A named mutex
// lives in one Wine server, but the test programs run in several Wine
// prefixes (each with its own server) on one X display: the byte-range lock
// of a host file is the one lock all of them see. The wait is bounded as for
// TestProcessLock, with the same message and throw when it runs out.
class HostFileLock {
public:
    HostFileLock(const char *name, DWORD wait_ms);
    ~HostFileLock();
    HostFileLock(const HostFileLock &) = delete;
    HostFileLock &operator=(const HostFileLock &) = delete;

private:
    HANDLE file_;
};

// Held by every test that reads its window back from the screen or moves
// the real pointer: CTest runs tests side by side on one display, and a
// window shown by one test must not cover the window another test is
// reading, nor one test's pointer land in another's window. One lock for
// the whole display, whatever Wine prefix the test runs in.
class ScreenLock : public HostFileLock {
public:
    ScreenLock() : HostFileLock("CorvaneScreenTests", 100000) {}
};

void write_file(const std::string &path, const std::string &text);
bool file_exists(const std::string &path);
bool folder_exists(const std::string &path);
std::string read_file(const std::string &path);
// Copies every file of from (one level of sub-folders) into to.
void copy_folder(const std::string &from, const std::string &to);
// Puts the built Corvane.exe and the language catalogues into folder, as
// an installation has them; false when the program could not be copied.
bool copy_program_into(const std::string &folder);
void remove_tree(const std::string &path);
// The source tree's "languages" folder as a Windows path.
std::string source_languages_folder();
// Pumps this thread's messages for about ms milliseconds (bounded).
void pump_messages(int ms);
// The folder of the running test program (where Corvane.exe is built).
std::string bin_folder();
// bin_folder()'s "screenshots", made when missing: where the tests leave
// pictures for a person to look at.
std::string screenshot_folder();
// The first visible window of class cls (and of that title unless title is
// null) owned by the process pid, looked for every 100 ms at most tries
// times while the process runs; null when none comes.
HWND wait_for_process_window(HANDLE process, DWORD pid, const char *cls, const char *title,
                             int tries);
