// Starting and watching the scripted test server from a Wine test.
#include <winsock2.h>

#include "wire_server.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

// Makes the path absolute first, then lets Wine translate it; without Wine's own function, or when
// that returns null, the drive is dropped and the slashes turned. A path that can't be made
// absolute comes back unchanged.
std::string host_path(const std::string &windows_path)
{
    char full[MAX_PATH];
    if (!GetFullPathNameA(windows_path.c_str(), MAX_PATH, full, nullptr))
        return windows_path;
    typedef char *(CDECL * UnixName)(const WCHAR *);
    auto unix_name = reinterpret_cast<UnixName>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (unix_name) {
        WCHAR wide[MAX_PATH];
        MultiByteToWideChar(CP_ACP, 0, full, -1, wide, MAX_PATH);
        if (char *u = unix_name(wide)) {
            std::string s(u);
            // Wine allocates the name on the process heap, so it is freed here, after the copy.
            HeapFree(GetProcessHeap(), 0, u);
            return s;
        }
    }
    // For example, Z:\tmp\a.script becomes /tmp/a.script.
    std::string s(full + 2); // Z: is the host's root
    for (char &c : s)
        if (c == '\\')
            c = '/';
    return s;
}

// A TCP socket bound to a port the system picks on 127.0.0.1 (Winsock
// started for it); *port is 0 when none could be had.
static SOCKET bind_loopback_port(int *port)
{
    WSADATA wsa;
    // Winsock counts its starts, so each caller owes one WSACleanup, even when no port was had.
    WSAStartup(MAKEWORD(2, 0), &wsa);
    *port = 0;
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int len = sizeof a;
    // The port in a is still 0, which lets the system choose; getsockname then writes the chosen
    // one back in network order.
    if (s != INVALID_SOCKET && bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        *port = ntohs(a.sin_port);
    return s;
}

int free_loopback_port()
{
    int port;
    SOCKET s = bind_loopback_port(&port);
    if (s != INVALID_SOCKET)
        closesocket(s);
    WSACleanup();
    return port;
}

RefusedPort::RefusedPort()
{
    // The socket and the Winsock start stay held until the destructor, which gives back both.
    socket_ = (uintptr_t)bind_loopback_port(&port_);
}

RefusedPort::~RefusedPort()
{
    if ((SOCKET)socket_ != INVALID_SOCKET)
        closesocket((SOCKET)socket_);
    WSACleanup();
}

void pump_pending()
{
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

static bool exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

WireServer::~WireServer()
{
    // A result() that timed out leaves finished_ false, so such a server is still told to stop
    // here.
    if (started_ && !finished_) {
        // Tell it to stop and give it a moment, so no server outlives a test.
        std::ofstream(file(".stop")) << "stop\n";
        result(3000);
    }
}

bool WireServer::start(const std::string &script, int timeout_s)
{
    // Files left by an earlier run with the same name would mislead the waits: an old .done would
    // pass for this run's result.
    for (const char *ext : {".ready", ".done", ".stop", ".rec", ".go"})
        DeleteFileA(file(ext).c_str());
    std::ofstream(file(".script"), std::ios::binary) << script;
    std::ostringstream cmd;
    cmd << CORVANE_PYTHON3 << " " << CORVANE_WIRE_SERVER << " --script " << host_path(file(".script"))
        << " --ready " << host_path(file(".ready")) << " --done " << host_path(file(".done"))
        << " --stop " << host_path(file(".stop")) << " --record " << host_path(file(".rec"))
        << " --timeout " << timeout_s;
    std::string line = cmd.str();
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    if (pi.hProcess)
        CloseHandle(pi.hProcess);
    if (pi.hThread)
        CloseHandle(pi.hThread);
    // Set before the wait, so the destructor stops the server even if it never gets ready.
    started_ = true;
    // The ready file is written whole once listening: the word, then the
    // ports. Read until the word and the first port are in.
    return pump_until(
               [&] {
                   // A server that has already ended stops the wait; the .ready check below then
                   // tells one that had listened from one that failed earlier.
                   if (exists(file(".done")))
                       return true;
                   std::ifstream f(file(".ready"));
                   std::string word;
                   port_ = 0;
                   f >> word >> port_;
                   // A script beginning with "listen " also needs a port above 0; one beginning
                   // with "accept 90000" needs only the word.
                   return word == "ready" && (port_ > 0 || script.compare(0, 7, "listen ") != 0);
               },
               30000) &&
           exists(file(".ready"));
}

// Gives the first line of the .done file. After a timeout it may be called again to wait longer.
std::string WireServer::result(DWORD ms)
{
    if (!started_)
        return "not started";
    if (!pump_until([&] { return exists(file(".done")); }, ms))
        return "no result in time";
    finished_ = true;
    std::ifstream f(file(".done"));
    std::string s;
    std::getline(f, s);
    return s;
}

// Reads the file afresh on each call, so polling it sees the record grow; a file that can't be
// opened gives no bytes.
std::vector<uint8_t> WireServer::recorded() const
{
    std::ifstream f(file(".rec"), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
