// The real Corvane.exe against the scripted test server: a program folder of
// its own (the program, its catalogues and a "vrxver.ini" that points at a
// free loopback port), the process started there, its LOGIN dialog filled as
// a user fills it, and its windows found by class and title. The process is
// ended (if it still runs) and its handles closed when the object goes.
#pragma once

#include <windows.h>

#include <string>

#include "tests/app/app_test_util.h"

class OnlineProgram {
public:
    OnlineProgram();
    ~OnlineProgram();
    OnlineProgram(const OnlineProgram &) = delete;
    OnlineProgram &operator=(const OnlineProgram &) = delete;

    // False when the program could not be copied into the folder.
    bool ready() const { return ready_; }
    const TempFolder &folder() const { return folder_; }
    int port() const { return port_; }
    // "listen PORT\n": the first line of the server's script.
    std::string listen_line() const { return "listen " + std::to_string(port_) + "\n"; }

    // Starts Corvane.exe in its folder (arguments after the program's name,
    // may be empty); false when it did not start or the last run still runs.
    bool start(const std::string &arguments = "");
    // Starts the program and logs in through its LOGIN dialog; the dialog
    // filled, or null when none came.
    HWND start_and_log_in(const char *name, const char *password);
    // Fills the LOGIN dialog that is open and presses its OK button; the
    // dialog, or null when none came.
    HWND log_in(const char *name, const char *password);

    // The first visible window of the process of class cls (and title,
    // unless null), looked for every 100 ms at most tries times.
    HWND window(const char *cls, const char *title, int tries) const;
    HWND login_dialog(int tries = 300) const { return window("#32770", "Log in to Corvane", tries); }
    HWND message_box(int tries = 300) const { return window("#32770", "Message", tries); }
    HWND main_window(int tries = 300) const { return window("New Deal Window", nullptr, tries); }

    // True when the process ended within ms.
    bool ended(DWORD ms) const;
    // Ends the process now and waits for it (bounded); its exit code, or
    // 999 when it did not end.
    DWORD terminate();
    DWORD exit_code() const;
    const PROCESS_INFORMATION &process() const { return process_; }

private:
    TempFolder folder_;
    PROCESS_INFORMATION process_ = {};
    int port_ = 0;
    bool ready_ = false;
};

// The current folder of the test (where the scripted server's files lie)
// joined with name, and that file removed: a go-file the test writes later.
std::string fresh_go_file(const std::string &name);
