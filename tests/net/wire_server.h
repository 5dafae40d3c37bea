// Runs the scripted test server (tools/wire_server/wire_server.py) from a
// test under Wine: writes its script, starts it as a host program, and talks
// to it through files only (ready, done, record, stop). Every wait is
// bounded; the server also ends by itself.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Converts a Windows path of this process to the host's path.
std::string host_path(const std::string &windows_path);
// A free loopback port (bound and released at once).
int free_loopback_port();

// A loopback port this test holds closed: a socket bound to 127.0.0.1 that
// never listens, so every connect to it is refused and no other program can
// take the port while the object lives.
class RefusedPort {
public:
    RefusedPort();
    ~RefusedPort();
    RefusedPort(const RefusedPort &) = delete;
    RefusedPort &operator=(const RefusedPort &) = delete;
    int port() const { return port_; }

private:
    uintptr_t socket_;
    int port_ = 0;
};
// Runs queued window messages until done() or the time is over.
template <typename F>
bool pump_until(F done, DWORD ms)
{
    DWORD start = GetTickCount();
    for (;;) {
        MSG m;
        // done() is asked after every message, so it sees passing states.
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
            if (done())
                return true;
        }
        if (done())
            return true;
        if (GetTickCount() - start > ms)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}
// Runs the window messages already queued, and returns when none is left.
void pump_pending();

class WireServer {
public:
    // name: a file prefix in the current folder.
    explicit WireServer(const std::string &name) : name_(name) {}
    ~WireServer();
    // Starts the server on the script and waits until it listens.
    bool start(const std::string &script, int timeout_s = 20);
    // Waits for the end of the script; "ok" or the failure reason.
    std::string result(DWORD ms = 15000);
    // Everything the client sent, as recorded.
    std::vector<uint8_t> recorded() const;
    // The port the script's first "listen" took (the system's pick for
    // "listen 0"), once started; 0 before.
    int port() const { return port_; }

private:
    int port_ = 0;
    std::string file(const char *ext) const { return name_ + ext; }
    std::string name_;
    bool started_ = false;
    bool finished_ = false;
};
