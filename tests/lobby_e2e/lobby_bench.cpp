// Benchmark (scripts/bench lobby [CREATES]): the lobby's table messages
// through the real dispatcher and its handler chain under Wine, against the
// time to only cut the same frames out of the byte stream (net_cut_frames).
// CREATES table creations (default 5,000) are followed by ten times as many
// joins and leaves of other users, mixed, as one burst on the shown lobby's
// table list, which is then painted once. Reported per message, as the
// repaint requests the burst made (one is the goal), as the time of the
// burst and its paint, and as ratios to the cutting. Then the same burst
// comes as the program gets it: one write of a loopback server, every
// message a frame with its own receive notification through the real
// connection and the main window's message loop, timed until the client
// has answered the probe behind it. The program checks the tables it holds
// afterwards, so a fast but wrong handler does not pass.
#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_queue.h"
#include "core/net_wire.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "table/tbl_main.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

unsigned s_seed = 2101;
unsigned next_random()
{
    s_seed = s_seed * 1103515245u + 12345u;
    return (s_seed >> 16) & 0x7fff;
}

const int kUser = 7;
const int kFirstPlayer = 300;

void put_player(Bytes &m, int n)
{
    uint8_t b[2];
    net_player_bytes_encode(n, b);
    m.push_back(b[0]);
    m.push_back(b[1]);
}

// A player of the server's table message, in its one-based reading.
void put_table_player(Bytes &m, int n)
{
    uint8_t b[2];
    net_player_bytes_encode_one(n, b);
    m.push_back(b[0]);
    m.push_back(b[1]);
}

void put_frame(Bytes &stream, const Bytes &m)
{
    uint8_t h[2];
    net_frame_header((int)m.size() + 2, h);
    stream.insert(stream.end(), h, h + 2);
    stream.insert(stream.end(), m.begin(), m.end());
}

std::string player_name(int n)
{
    // Distinct names in a scattered order, so insertions land all over.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    unsigned h = (unsigned)n * 2654435761u;
    std::string s = "p";
    for (int i = 0; i < 5; i++, h /= 26)
        s += letters[h % 26];
    return s + std::to_string(n % 1000);
}

struct Scenario {
    std::vector<Bytes> users;   // set-up: user joined messages
    std::vector<Bytes> creates; // timed
    std::vector<Bytes> moves;   // timed: joins and leaves
    int joins = 0, leaves = 0;
    std::vector<int> people;    // per table, expected at the end
    std::vector<int> hosts;
};

Scenario make_scenario(int creates)
{
    Scenario s;
    const int others = creates * 2;
    for (int n = kFirstPlayer; n < kFirstPlayer + creates + others; n++) {
        Bytes m = {3};
        put_player(m, n);
        std::string name = player_name(n);
        m.insert(m.end(), name.begin(), name.end());
        m.push_back(0);
        s.users.push_back(m);
    }
    static const uint8_t types[] = {1, 2, 3, 7, 8, 9, 98, 100};
    for (int t = 0; t < creates; t++) {
        int host = kFirstPlayer + t;
        uint8_t type = types[next_random() % sizeof types];
        uint8_t room = type >= 98 ? 1 : (uint8_t)(2 + next_random() % 87); // no room, 0..86
        Bytes m = {9, 1};
        put_table_player(m, host);
        m.push_back(type);
        m.push_back(room);
        m.push_back(1);
        s.creates.push_back(m);
        s.hosts.push_back(host);
        s.people.push_back(1);
    }
    // Joins and leaves of the other players: an idle player joins a random
    // table, or a seated one leaves, about half each.
    std::vector<int> idle, at_table, table_of(creates + others, -1);
    for (int n = 0; n < others; n++)
        idle.push_back(kFirstPlayer + creates + n);
    const int moves = creates * 10;
    for (int k = 0; k < moves; k++) {
        bool join = at_table.empty() || (!idle.empty() && next_random() % 2 == 0);
        if (join) {
            size_t i = next_random() % idle.size();
            int u = idle[i];
            idle[i] = idle.back();
            idle.pop_back();
            int t = (int)(((unsigned)next_random() << 15 | next_random()) % (unsigned)creates);
            table_of[u - kFirstPlayer] = t;
            s.people[t]++;
            at_table.push_back(u);
            Bytes m = {9, 3};
            put_table_player(m, s.hosts[t]);
            put_table_player(m, u);
            s.moves.push_back(m);
            s.joins++;
        } else {
            size_t i = next_random() % at_table.size();
            int u = at_table[i];
            at_table[i] = at_table.back();
            at_table.pop_back();
            int t = table_of[u - kFirstPlayer];
            table_of[u - kFirstPlayer] = -1;
            s.people[t]--;
            idle.push_back(u);
            Bytes m = {9, 4};
            put_table_player(m, s.hosts[t]);
            put_table_player(m, u);
            s.moves.push_back(m);
            s.leaves++;
        }
    }
    return s;
}

// Cuts the stream as the receive path does: socket-sized reads, complete
// frames taken, the rest kept. Returns the frames found.
long cut_stream(const Bytes &stream)
{
    static uint8_t buffer[NET_BUFFER_SIZE];
    size_t pos = 0;
    int count = 0;
    long frames = 0;
    while (pos < stream.size() || count > 0) {
        size_t n = stream.size() - pos;
        if (n > (size_t)(NET_BUFFER_SIZE - count))
            n = (size_t)(NET_BUFFER_SIZE - count);
        memcpy(buffer + count, stream.data() + pos, n);
        pos += n;
        count += (int)n;
        bool broken = false;
        int taken = net_cut_frames(buffer, count, &broken);
        if (broken || (taken == 0 && n == 0))
            return -1;
        for (int i = 0; i < taken; i += net_frame_length(buffer + i))
            frames++;
        memmove(buffer, buffer + taken, (size_t)(count - taken));
        count -= taken;
    }
    return frames;
}

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the messages through the dispatcher as the receive notification
// does: queued, then dispatched in one go; returns the seconds taken.
double dispatch_all(const std::vector<Bytes> &messages)
{
    auto t0 = Clock::now();
    for (const Bytes &m : messages)
        net_queue_message((int)m.size(), m.data());
    tbl_dispatch_received();
    return seconds_since(t0);
}

// A loopback server for the link half: accepts one client, writes the
// stream in one go and waits until the client's probe answer comes back.
struct LoopbackServer {
    SOCKET listener = INVALID_SOCKET;
    int port = 0;
    Bytes stream;
    std::atomic<bool> answered{false};
    HANDLE thread = nullptr;

    bool start(const Bytes &bytes)
    {
        stream = bytes;
        listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int len = sizeof a;
        if (listener == INVALID_SOCKET || bind(listener, (sockaddr *)&a, sizeof a) != 0 ||
            listen(listener, 1) != 0 || getsockname(listener, (sockaddr *)&a, &len) != 0)
            return false;
        port = ntohs(a.sin_port);
        thread = CreateThread(nullptr, 0, run, this, 0, nullptr);
        return thread != nullptr;
    }
    static DWORD WINAPI run(void *p)
    {
        LoopbackServer &s = *static_cast<LoopbackServer *>(p);
        SOCKET c = accept(s.listener, nullptr, nullptr);
        if (c == INVALID_SOCKET)
            return 1;
        for (size_t pos = 0; pos < s.stream.size();) {
            int n = send(c, (const char *)s.stream.data() + pos, (int)(s.stream.size() - pos), 0);
            if (n <= 0)
                break;
            pos += (size_t)n;
        }
        const std::string echo("\x0fp\x03" "9", 4);
        std::string got;
        char buf[4096];
        for (int n; (n = recv(c, buf, sizeof buf, 0)) > 0;) {
            got.append(buf, (size_t)n);
            if (got.find(echo) != std::string::npos) {
                s.answered = true;
                break;
            }
        }
        closesocket(c);
        return 0;
    }
    ~LoopbackServer()
    {
        if (listener != INVALID_SOCKET)
            closesocket(listener);
        if (thread) {
            WaitForSingleObject(thread, 5000);
            CloseHandle(thread);
        }
    }
};

// The floor of a notification: a trip through the message loop that does
// nothing else, each posted message posting the next, as the connection's
// notifications do; returns the seconds for count trips.
int s_trips_left;

LRESULT CALLBACK trip_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m != WM_APP)
        return DefWindowProcA(w, m, wp, lp);
    if (--s_trips_left > 0)
        PostMessageA(w, WM_APP, 0, 0);
    return 0;
}

double message_trips(int count)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = trip_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "BenchTrips";
    RegisterClassA(&wc);
    HWND w = CreateWindowA("BenchTrips", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    const auto t0 = Clock::now();
    s_trips_left = count;
    PostMessageA(w, WM_APP, 0, 0);
    MSG msg;
    while (s_trips_left > 0 && GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    const double t = seconds_since(t0);
    DestroyWindow(w);
    return t;
}

// Tables the client holds that differ from what the scenario's messages said.
int tables_wrong(const Scenario &s)
{
    int wrong = 0;
    for (size_t t = 0; t < s.hosts.size(); t++) {
        const TableRecord *r = g_srv_player_table[s.hosts[t]];
        if (!r || r->host != s.hosts[t] || r->people != s.people[t])
            wrong++;
    }
    return wrong;
}

} // namespace

int main(int argc, char **argv)
{
    int creates = argc > 1 ? atoi(argv[1]) : 5000;
    if (creates < 100)
        creates = 100;
    Scenario s = make_scenario(creates);

    // The framing half: the same frames cut out of one stream.
    Bytes create_stream, move_stream;
    for (const Bytes &m : s.creates)
        put_frame(create_stream, m);
    for (const Bytes &m : s.moves)
        put_frame(move_stream, m);
    double best_cut_creates = 1e9, best_cut_moves = 1e9;
    for (int round = 0; round < 20; round++) {
        auto t0 = Clock::now();
        long a = cut_stream(create_stream);
        double ta = seconds_since(t0);
        auto t1 = Clock::now();
        long b = cut_stream(move_stream);
        double tb = seconds_since(t1);
        if (a != (long)s.creates.size() || b != (long)s.moves.size()) {
            fprintf(stderr, "cut %ld and %ld frames of %zu and %zu\n", a, b, s.creates.size(),
                    s.moves.size());
            return 1;
        }
        best_cut_creates = ta < best_cut_creates ? ta : best_cut_creates;
        best_cut_moves = tb < best_cut_moves ? tb : best_cut_moves;
    }

    // The model half: a shown main window, the user's welcome and the
    // players, then the timed table messages on the lobby's table list,
    // outside the login's initial load. The table list's window side is
    // installed as the program's start does.
    lobby_install_table_effects();
    if (app_register_classes(GetModuleHandleA(nullptr)) != 1 || tbl_create_main_window() != 1) {
        fprintf(stderr, "no main window\n");
        return 1;
    }
    g_net_online = 1;
    g_lobby_view = -1;
    Bytes welcome = {1};
    put_player(welcome, kUser);
    dispatch_all({welcome});
    dispatch_all(s.users);
    g_srv_initial_load = 0;
    g_lobby_sort_by_free_seats = 1;
    g_lobby_view = 1;
    g_lobby_current_room = 2;
    ShowWindow(g_tbl_main_window, SW_SHOWNOACTIVATE);
    UpdateWindow(g_tbl_main_window);
    const long requests_before = g_tbl_repaint_requests;
    const auto burst_start = Clock::now();
    double model_creates = dispatch_all(s.creates);
    const long create_requests = g_tbl_repaint_requests - requests_before;
    double model_moves = dispatch_all(s.moves);
    const long burst_requests = g_tbl_repaint_requests - requests_before;
    const auto paint_start = Clock::now();
    UpdateWindow(g_tbl_main_window);
    const double paint = seconds_since(paint_start);
    const double burst_and_paint = seconds_since(burst_start);
    const bool painted = !GetUpdateRect(g_tbl_main_window, nullptr, FALSE);
    // The dispatcher alone: as many messages of a kind no handler takes up
    // (15 't' 1, passed over), so the model's own share can be told apart.
    g_lobby_view = -1;
    const std::vector<Bytes> passed(s.moves.size(), Bytes{15, 't', 1, 0});
    double dispatch_only = dispatch_all(passed);
    // And again with the main window's repaint requests held back: what is
    // left of the window system's calls once a burst asks only once.
    g_tbl_repaint_suspended = 1;
    double dispatch_quiet = dispatch_all(passed);
    g_tbl_repaint_suspended = 0;

    // What the client holds now must be what the messages said.
    int wrong = tables_wrong(s);
    if (wrong) {
        fprintf(stderr, "%d of %zu tables wrong after the run\n", wrong, s.hosts.size());
        return 1;
    }

    // The link half: the tables gone again, the same burst over a real
    // connection, each frame notified to the main window on its own.
    lobby_free_table_list();
    memset(g_srv_player_table, 0, sizeof g_srv_player_table);
    g_lobby_view = 1;
    Bytes link_stream = create_stream;
    link_stream.insert(link_stream.end(), move_stream.begin(), move_stream.end());
    put_frame(link_stream, Bytes{15, 'p', 2, '9', 0});
    WSADATA wsa;
    LoopbackServer server;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0 || net_start_adapter(GetModuleHandleA(nullptr)) != 1 ||
        !server.start(link_stream)) {
        fprintf(stderr, "no loopback link\n");
        return 1;
    }
    const long link_rebuilds_before = g_lobby_list_bar_rebuilds;
    const auto link_start = Clock::now();
    g_net_connection = net_open_connection(g_tbl_main_window, TBL_MSG_RECEIVE, "", server.port);
    if (g_net_connection <= 0) {
        fprintf(stderr, "the client did not connect\n");
        return 1;
    }
    MSG msg;
    while (!server.answered && seconds_since(link_start) < 300) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    const double link = seconds_since(link_start);
    const long link_rebuilds = g_lobby_list_bar_rebuilds - link_rebuilds_before;
    net_close_connection(g_net_connection);
    g_net_connection = 0;
    if (!server.answered) {
        fprintf(stderr, "the client did not answer the probe behind the burst\n");
        return 1;
    }
    wrong = tables_wrong(s);
    if (wrong) {
        fprintf(stderr, "%d of %zu tables wrong after the run over the link\n", wrong, s.hosts.size());
        return 1;
    }
    const double trips = message_trips((int)(s.creates.size() + s.moves.size()) + 1);

    const double nc = (double)s.creates.size(), nm = (double)s.moves.size();
    const double cut_all = best_cut_creates + best_cut_moves;
    printf("%zu table creations, %d joins and %d leaves (%zu players)\n", s.creates.size(),
           s.joins, s.leaves, s.users.size());
    printf("cut only (the floor): creations %.3f us/frame, joins/leaves %.3f us/frame, "
           "all %.2f ms\n",
           best_cut_creates * 1e6 / nc, best_cut_moves * 1e6 / nm, cut_all * 1e3);
    printf("dispatched:  creations %.2f us/message, joins/leaves %.2f us/message\n",
           model_creates * 1e6 / nc, model_moves * 1e6 / nm);
    const double per_pass = dispatch_only / nm;
    printf("dispatcher alone (a passed-over message): %.2f us/message, %.2f us of it the "
           "repaint request\n",
           per_pass * 1e6, (dispatch_only - dispatch_quiet) / nm * 1e6);
    printf("the table model's own share: creations %.2f us, joins/leaves %.2f us a message "
           "(goal under 5 us)\n",
           (model_creates / nc - per_pass) * 1e6, (model_moves / nm - per_pass) * 1e6);
    printf("repaint requests: %ld for the creations, %ld for the whole burst (goal 1)\n",
           create_requests, burst_requests);
    printf("burst and one paint: %.1f ms (goal under 100 ms), of it the paint %.1f ms%s; "
           "floor (cut only) %.2f ms\n",
           burst_and_paint * 1e3, paint * 1e3, painted ? "" : " (window left unpainted)",
           cut_all * 1e3);
    printf("over the link (a frame and a notification each): %.1f ms for the %zu messages, "
           "%.2f us/message; the list's bar rebuilt %ld times; floor (an empty trip through "
           "the message loop each) %.1f ms, ratio %.1f\n",
           link * 1e3, s.creates.size() + s.moves.size(), link * 1e6 / (nc + nm), link_rebuilds,
           trips * 1e3, link / trips);
    printf("ratio dispatched / cut: creations %.0f, joins/leaves %.0f, all %.0f\n",
           model_creates / best_cut_creates, model_moves / best_cut_moves,
           (model_creates + model_moves) / cut_all);
    return 0;
}
