/*
 * Runs the program as a child process in a folder of its own, set up by the constructor, and
 * drives its login dialog with window messages. All methods that deal with the run go by
 * process_.hProcess: it is null until a start succeeds and stays open after the process ends, so
 * that the exit code can still be read. The next start or the destructor closes it.
 */
#include "tests/net/online_program.h"

#include <vector>

#include "tests/net/wire_server.h"

OnlineProgram::OnlineProgram()
{
    ready_ = copy_program_into(folder_.path());
    port_ = free_loopback_port();
    write_file(folder_ / "vrxver.ini", "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" +
                                           std::to_string(port_) + "\r\n");
}

OnlineProgram::~OnlineProgram()
{
    if (!process_.hProcess)
        return;
    terminate();
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
}

bool OnlineProgram::start(const std::string &arguments)
{
    if (process_.hProcess) {
        // Once the last run has ended the folder can start the program again.
        if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0)
            return false;
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
        process_ = {};
    }
    // The quotes keep a folder path with spaces together as the program's name, since
    // CreateProcessA gets no separate one.
    std::string line = "\"" + (folder_ / "Corvane.exe") + "\"";
    if (!arguments.empty())
        line += " " + arguments;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    // CreateProcessA takes the command line as a non-const pointer, hence the copy with its own
    // NUL.
    std::vector<char> cmd(line.begin(), line.end());
    cmd.push_back(0);
    if (CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folder_.path().c_str(), &si, &process_))
        return true;
    process_ = {};
    return false;
}

HWND OnlineProgram::log_in(const char *name, const char *password)
{
    HWND dialog = login_dialog();
    if (!dialog)
        return nullptr;
    SendDlgItemMessageA(dialog, 1135, WM_SETTEXT, 0, (LPARAM)name);
    SendDlgItemMessageA(dialog, 1128, WM_SETTEXT, 0, (LPARAM)password);
    // The texts are sent and so are in place before the click, which is posted so that the test
    // does not wait for its handling.
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    return dialog;
}

HWND OnlineProgram::start_and_log_in(const char *name, const char *password)
{
    return start() ? log_in(name, password) : nullptr;
}

HWND OnlineProgram::window(const char *cls, const char *title, int tries) const
{
    if (!process_.hProcess)
        return nullptr;
    return wait_for_process_window(process_.hProcess, process_.dwProcessId, cls, title, tries);
}

bool OnlineProgram::ended(DWORD ms) const
{
    return process_.hProcess && WaitForSingleObject(process_.hProcess, ms) == WAIT_OBJECT_0;
}

DWORD OnlineProgram::exit_code() const
{
    DWORD code = 999;
    // STILL_ACTIVE is 259, so a program that exits with that value also reads as 999.
    if (!process_.hProcess || !GetExitCodeProcess(process_.hProcess, &code) ||
        code == STILL_ACTIVE)
        return 999;
    return code;
}

DWORD OnlineProgram::terminate()
{
    if (!process_.hProcess)
        return 999;
    // A run that ended by itself keeps its own exit code; a killed one reports 1. TerminateProcess
    // does not wait for the end, so the wait below does.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(process_.hProcess, 1);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
        return 999;
    return exit_code();
}

std::string fresh_go_file(const std::string &name)
{
    std::string here(MAX_PATH, 0);
    // The call returns the length without the NUL, which cuts the string to the path itself.
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    std::string path = here + "\\" + name;
    DeleteFileA(path.c_str());
    return path;
}
