// Benchmark (scripts/bench content [ITEMS]): a content page's list file of
// ITEMS items (default 5,000), asked for as the library's root page
// (lobby_open_root_page, which sends the request over a loopback connection
// to a server that only reads), received as 50 chunk messages through the
// real dispatcher and the transfer state, parsed into its page on the last
// chunk, made the current page and painted by the main window's own paint
// (WM_PAINT, drawn off-screen and copied to the shown window). The floor is
// only copying the bytes of the 50 chunk messages. Reported, as medians of
// several repetitions: the time from the last chunk to the painted page and
// the time of all 50 chunks and the paint, in ms and as ratios to the copy.
// Target: the page appears within 50 ms of the last chunk.
#include <winsock2.h>
#include <windows.h>

#include <algorithm>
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
#include "core/main_window.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_content.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_menus.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_frame.h"
#include "settings/cfg_catalogue.h"
#include "table/tbl_main.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

const int kUser = 7, kChunks = 50, kRepeats = 15, kCopies = 20;
const int kRoot = 0; // the library's root page
// The rows' own background (view 2 paints an item in its own colours).
const COLORREF kRowBack = RGB(0xF0, 0xE8, 0xD8);

volatile unsigned s_sink; // keeps the floor's copies

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void dispatch(const Bytes &m)
{
    net_queue_message((int)m.size(), m.data());
    srv_dispatch_message();
}

// Whatever the window system has queued (the waiting window, the main
// window's paint requested with the page's request), as the program's
// message loop serves it between two frames.
void pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

// A movie folder of the library: a header of three columns, then folders
// and movies, every line in the rows' own colours.
std::string list_file(int items)
{
    std::string f = "hdr\t\t000000 C0D0E0\tTitle+50\tPlayers+30\tDate\n";
    for (int i = 0; i < items; i++) {
        const std::string n = std::to_string(i);
        if (i % 10 == 0)
            f += "list\t0\t\tmovies/f" + n + "/index.list\t202020 F0E8D8\tFolder " + n +
                 "\tFolder " + n + "\t\t\n";
        else
            f += "lin\t0\t\tmovies/m" + n + ".lin\t202020 F0E8D8\tBoard " + n +
                 " of the club final\tBoard " + n + "\tNorth-South " + std::to_string(i % 97) +
                 "\t2026-12-" + std::to_string(1 + i % 28) + "\n";
    }
    return f;
}

// The list file as the server sends it under request n: 50 chunk messages,
// {15, 'x', 2, request, keep, save, file name, last mark, length, total,
// TAB-terminated each, then the chunk's bytes}.
std::vector<std::string> chunk_messages(const std::string &file, long long n)
{
    std::vector<std::string> out;
    const size_t per = file.size() / kChunks;
    for (int i = 0; i < kChunks; i++) {
        const size_t at = per * (size_t)i;
        const size_t length = i == kChunks - 1 ? file.size() - at : per;
        std::string m = std::string("\x0f" "x\x02") + std::to_string(n) + "\tN\t\tindex.list\t" +
                        (i == kChunks - 1 ? "1" : "0") + "\t" + std::to_string(length) + "\t" +
                        std::to_string(file.size()) + "\t";
        m.append(file, at, length);
        out.push_back(m);
    }
    return out;
}

// The server end of the link: takes the client's requests and answers
// none of them (the bench feeds the answers to the dispatcher itself).
struct SinkServer {
    SOCKET listener = INVALID_SOCKET;
    int port = 0;
    std::string got;
    HANDLE thread = nullptr;

    bool start()
    {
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
        SinkServer &s = *static_cast<SinkServer *>(p);
        SOCKET c = accept(s.listener, nullptr, nullptr);
        if (c == INVALID_SOCKET)
            return 1;
        char buf[4096];
        for (int n; (n = recv(c, buf, sizeof buf, 0)) > 0;)
            s.got.append(buf, (size_t)n);
        closesocket(c);
        return 0;
    }
    // The requests for path that came, once the client has closed its end.
    int requests_for(const char *path)
    {
        if (thread)
            WaitForSingleObject(thread, 5000);
        const std::string want = std::string("list\t");
        int count = 0;
        for (size_t at = got.find(want); at != std::string::npos; at = got.find(want, at + 1)) {
            const size_t tab = got.find('\t', at + want.size());
            count += tab != std::string::npos && got.compare(tab + 1, strlen(path), path) == 0;
        }
        return count;
    }
    ~SinkServer()
    {
        if (listener != INVALID_SOCKET)
            closesocket(listener);
        if (thread)
            CloseHandle(thread);
    }
};

} // namespace

int main(int argc, char **argv)
{
    int items = argc > 1 ? atoi(argv[1]) : 5000;
    if (items < kChunks)
        items = kChunks;
    cfg_apply_defaults(800, 600, 1);
    if (app_register_classes(GetModuleHandleA(nullptr)) != 1 || tbl_create_main_window() != 1) {
        fprintf(stderr, "no main window\n");
        return 1;
    }
    HWND window = g_tbl_main_window;
    WSADATA wsa;
    SinkServer server;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0 || net_start_adapter(GetModuleHandleA(nullptr)) != 1 ||
        !server.start()) {
        fprintf(stderr, "no loopback link\n");
        return 1;
    }
    g_net_connection = net_open_connection(window, TBL_MSG_RECEIVE, "", server.port);
    if (g_net_connection <= 0) {
        fprintf(stderr, "the client did not connect\n");
        return 1;
    }
    g_net_online = 1;
    g_lobby_view = -1;
    Bytes welcome = {1};
    uint8_t me[2];
    net_player_bytes_encode(kUser, me);
    welcome.insert(welcome.end(), me, me + 2);
    dispatch(welcome);
    g_srv_initial_load = 0;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    pump();

    const std::string file = list_file(items);
    std::vector<double> last_ms, all_ms, copy_ms, handled_ms, paint_ms, parse_ms;
    std::vector<char> copy(file.size() + (size_t)kChunks * 64);
    int wrong = 0;
    // One round more than measured: the first makes the root page, the
    // fonts and the off-screen bitmap.
    for (int round = 0; round <= kRepeats; round++) {
        ContentPage *root = g_lobby_root_pages[kRoot].get();
        if (root) {
            // Left in the state of a page emptied when it was left: its list
            // is asked for again.
            lobby_clear_content_page(root);
            std::fill(std::begin(g_lobby_page_row_items), std::end(g_lobby_page_row_items), nullptr);
            g_lobby_row_count = 0;
        }
        const std::vector<std::string> chunks = chunk_messages(file, g_lobby_transfers.next_request());
        std::vector<Bytes> messages;
        for (const std::string &c : chunks)
            messages.emplace_back(c.begin(), c.end());

        // The floor: the bytes of the 50 messages copied once (the mean of
        // 20 copies).
        auto start = Clock::now();
        for (int k = 0; k < kCopies; k++) {
            size_t at = 0;
            for (const Bytes &m : messages) {
                memcpy(copy.data() + at, m.data(), m.size());
                at += m.size();
            }
            s_sink = s_sink + (unsigned char)copy[(size_t)k * 977 % at];
        }
        const double copy_s = seconds_since(start) / kCopies;

        g_lobby_view = 2; // the library's view, as the navigation panel opens it
        if (lobby_open_root_page(kRoot) != 1 ||
            g_lobby_transfers.loading_page() != g_lobby_root_pages[kRoot].get()) {
            fprintf(stderr, "the root page was not asked for\n");
            return 1;
        }
        root = g_lobby_root_pages[kRoot].get();
        pump();
        double chunks_s = 0;
        for (int i = 0; i < kChunks - 1; i++) {
            start = Clock::now();
            dispatch(messages[(size_t)i]);
            chunks_s += seconds_since(start);
            if (i % 10 == 9)
                pump();
        }
        pump();
        start = Clock::now();
        dispatch(messages.back());
        const double handled_s = seconds_since(start);
        UpdateWindow(window);
        GdiFlush();
        const double last_s = seconds_since(start);

        // A fast round that left the page unparsed, not current or not
        // painted does not count.
        if (root->item_count != items || lobby_current_page() != root || g_net_wait_window ||
            g_lobby_page_row_items[0] != root->items[0].get() || g_lobby_row_count < 5) {
            fprintf(stderr, "round %d: the page was not received and painted (%d items of %d, "
                    "%d rows painted)\n",
                    round, root->item_count, items, g_lobby_row_count);
            wrong++;
        }
        if (round == 0)
            continue;
        last_ms.push_back(last_s * 1e3);
        handled_ms.push_back(handled_s * 1e3);
        paint_ms.push_back((last_s - handled_s) * 1e3);
        // The parser's share: the same file parsed into a page of its own.
        auto scratch = lobby_new_content_page(nullptr);
        start = Clock::now();
        lobby_parse_content_list_into(*scratch, file.data(), file.size(), 100);
        parse_ms.push_back(seconds_since(start) * 1e3);
        all_ms.push_back((chunks_s + last_s) * 1e3);
        copy_ms.push_back(copy_s * 1e3);
    }
    if (wrong)
        return 1;

    // The rows must be in the drawn frame in their own background.
    BITMAP info = {};
    GetObjectA(g_tbl_offscreen_bitmap, sizeof info, &info);
    HDC screen = GetDC(window);
    HDC draw = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(draw, g_tbl_offscreen_bitmap);
    int row_pixels = 0;
    for (int y = 0; y < info.bmHeight; y += 2)
        for (int x = 0; x < info.bmWidth; x += 2)
            row_pixels += GetPixel(draw, x, y) == kRowBack;
    SelectObject(draw, old);
    DeleteDC(draw);
    ReleaseDC(window, screen);
    const int rows_painted = g_lobby_row_count;
    net_close_connection(g_net_connection);
    g_net_connection = 0;
    const int requests = server.requests_for(g_lobby_root_paths[kRoot]);
    if (row_pixels < 500 || requests != kRepeats + 1) {
        fprintf(stderr, "the page's rows were not painted (%d pixels) or not every request went "
                "out (%d of %d)\n", row_pixels, requests, kRepeats + 1);
        return 1;
    }

    const double last = median(last_ms), all = median(all_ms), floor = median(copy_ms);
    printf("list file of %d items, %zu bytes in %d chunks; %d rows painted, frame %ldx%ld; "
           "medians of %d rounds\n",
           items, file.size(), kChunks, rows_painted, info.bmWidth, info.bmHeight, kRepeats);
    printf("  last chunk to the painted page:  %.2f ms\n", last);
    printf("    of it the last chunk's message %.2f ms (the parse alone %.2f ms), the paint %.2f ms\n",
           median(handled_ms), median(parse_ms), median(paint_ms));
    printf("  all 50 chunks and the paint:     %.2f ms\n", all);
    printf("  floor, copying the chunks' bytes: %.3f ms\n", floor);
    printf("  ratio last chunk to page / copy: %.0f\n", floor > 0 ? last / floor : 0.0);
    printf("  ratio all chunks and page / copy: %.0f\n", floor > 0 ? all / floor : 0.0);
    printf("  target: the page appears within 50 ms of the last chunk: %s\n",
           last < 50.0 ? "met" : "NOT met");
    return 0;
}
