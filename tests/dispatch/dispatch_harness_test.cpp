// Hostile server streams through the real dispatcher and its whole handler
// chain, on the real main window with a live (silent) link: the seed
// messages of tests/dispatch/seeds/ go in first, then fixed and random
// variants of each (dispatch_mutator.h). The run passes when every message
// returns, no modal loop opens (the platform stand-in answers the boxes; a
// dialog or box run directly is caught by a message filter and closed) and
// no file appears or changes outside the run's own temporary folder.
// CORVANE_DISPATCH_ROUNDS (default 1) gives the random rounds per message;
// CORVANE_DISPATCH_TRACE=1 prints each message before it is dispatched;
// CORVANE_DISPATCH_GUARD=0 turns off the guarded heap (guard_heap.cpp);
// CORVANE_DISPATCH_ONLY=TEXT plays only the seed files whose name has TEXT.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "app/app_tables.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_queue.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/dispatch/dispatch_mutator.h"
#include "tests/dispatch/guard_heap.h"
#include "tests/net/wire_server.h"
#include "tests/table/table_fixture.h"
#include "tourney/win/trn_messages_win.h"

namespace {

using dispatch_seeds::Bytes;

// The modal loops met while a message was handled: the caption of each
// dialog or box, closed by the filter as soon as its loop looked at a
// message.
std::vector<std::string> g_modal_loops;
HWND g_modal_last;

LRESULT CALLBACK modal_filter(int code, WPARAM wparam, LPARAM lparam)
{
    if (code == MSGF_DIALOGBOX || code == MSGF_MESSAGEBOX) {
        const MSG *m = (const MSG *)lparam;
        HWND dialog = m && m->hwnd ? GetAncestor(m->hwnd, GA_ROOT) : nullptr;
        // The loop also passes on its owner's messages: only the box or
        // dialog itself is ended.
        char class_name[16] = "";
        if (dialog)
            GetClassNameA(dialog, class_name, sizeof class_name);
        if (dialog && dialog != g_modal_last && strcmp(class_name, "#32770") == 0) {
            g_modal_last = dialog;
            char caption[200] = "";
            GetWindowTextA(dialog, caption, sizeof caption);
            g_modal_loops.push_back(caption);
            EndDialog(dialog, IDCANCEL);
        }
    } else if (code == MSGF_MENU) {
        g_modal_loops.push_back("(menu)");
        EndMenu();
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The message being handled, named when the process meets an access
// violation (the framework reports the exception, not the message).
std::string g_current_message;

LONG CALLBACK name_the_message(EXCEPTION_POINTERS *info)
{
    const DWORD code = info->ExceptionRecord->ExceptionCode;
    if (code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_STACK_OVERFLOW ||
        code == EXCEPTION_INT_DIVIDE_BY_ZERO || code == EXCEPTION_ARRAY_BOUNDS_EXCEEDED) {
        fprintf(stderr, "exception %08lx at %p while handling %s\n", (unsigned long)code,
                info->ExceptionRecord->ExceptionAddress, g_current_message.c_str());
        fflush(stderr);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// Every file under a folder with its size and write time; skip names a
// sub-folder (by its full path) left out.
using Listing = std::map<std::string, std::pair<ULONGLONG, ULONGLONG>>;
void list_files(const std::string &folder, const std::string &skip, Listing &out, int depth = 0,
                int max_depth = 8)
{
    // Other test programs' own temporary folders ("corvane_<process>_<n>",
    // tests/app/app_test_util.cpp) are theirs to change.
    const bool temp_root = !skip.empty() && depth == 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        std::string path = folder + "\\" + name;
        if (_stricmp(path.c_str(), skip.c_str()) == 0)
            continue;
        if (temp_root && name.compare(0, 8, "corvane_") == 0)
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            out[path + "\\"] = {0, 0};
            if (depth < max_depth)
                list_files(path, skip, out, depth + 1, max_depth);
            continue;
        }
        ULONGLONG size = ((ULONGLONG)found.nFileSizeHigh << 32) | found.nFileSizeLow;
        ULONGLONG time = ((ULONGLONG)found.ftLastWriteTime.dwHighDateTime << 32) |
                         found.ftLastWriteTime.dwLowDateTime;
        out[path] = {size, time};
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

std::vector<std::string> listing_changes(const Listing &before, const Listing &after)
{
    std::vector<std::string> changed;
    for (auto &entry : after) {
        auto was = before.find(entry.first);
        if (was == before.end())
            changed.push_back("new: " + entry.first);
        else if (was->second != entry.second)
            changed.push_back("changed: " + entry.first);
    }
    for (auto &entry : before)
        if (!after.count(entry.first))
            changed.push_back("gone: " + entry.first);
    return changed;
}

std::string hex_of(const Bytes &m, size_t limit = 80)
{
    std::string s;
    char digits[4];
    for (size_t i = 0; i < m.size() && i < limit; i++) {
        snprintf(digits, sizeof digits, "%02x", m[i]);
        s += digits;
    }
    if (m.size() > limit)
        s += "...(" + std::to_string(m.size()) + " bytes)";
    return s;
}

int env_number(const char *name, int fallback)
{
    const char *value = getenv(name);
    return value && *value ? atoi(value) : fallback;
}

struct SeedFile {
    std::string name;
    std::vector<Bytes> messages;
    dispatch_seeds::FileOptions options;
};

std::vector<SeedFile> read_seeds(std::string &error)
{
    std::vector<SeedFile> files;
    const std::string folder = "Z:" CORVANE_SOURCE_DIR "/tests/dispatch/seeds/";
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*.txt").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        error = "no seed files in " + folder;
        return files;
    }
    do {
        std::ifstream in(folder + found.cFileName, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        SeedFile file{found.cFileName, {}, {}};
        std::string why;
        if (!dispatch_seeds::parse_file(text.str(), file.messages, file.options, why)) {
            error = file.name + ": " + why;
            break;
        }
        files.push_back(file);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(files.begin(), files.end(),
              [](const SeedFile &a, const SeedFile &b) { return a.name < b.name; });
    return files;
}

class DispatchHarness : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof base_, base_);
        char exe[MAX_PATH];
        GetModuleFileNameA(nullptr, exe, sizeof exe);
        *strrchr(exe, '\\') = 0;
        exe_folder_ = exe;
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        temp_root_ = temp;
        if (!temp_root_.empty() && temp_root_.back() == '\\')
            temp_root_.pop_back();
        list_files(exe_folder_, exe_folder_ + "\\screenshots", before_exe_);
        list_files(temp_root_, run_.path(), before_temp_);
        // The drive's root and the user's profile, one level: a name from
        // the server that climbs out of the program's folder lands there.
        list_files("C:", "", before_roots_, 0, 0);
        if (const char *profile = getenv("USERPROFILE"))
            list_files(profile, "", before_roots_, 0, 0);

        // The program's folder is the run's own: the deal files, the cache,
        // the logs and "temp" all land there.
        ASSERT_TRUE(SetCurrentDirectoryA(run_.path().c_str()));
        CreateDirectoryA("temp", nullptr);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", run_.path().c_str());
        // What start-up sets before the main window.
        cfg_set_default_settings();
        cfg_reset_colors(1);
        app_create_work_folders();
        lobby_install_table_effects();
        trn_install_record_effects();
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(true));
        g_fake.boxes.clear();
        g_fake.box_answer = IDOK;
        vectored_ = AddVectoredExceptionHandler(1, name_the_message);
        filter_ = SetWindowsHookExA(WH_MSGFILTER, modal_filter, nullptr, GetCurrentThreadId());
        ASSERT_TRUE(filter_);

        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_NE(INVALID_SOCKET, listener_);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(0, bind(listener_, (sockaddr *)&address, sizeof address));
        ASSERT_EQ(0, listen(listener_, 4));
        int size = sizeof address;
        getsockname(listener_, (sockaddr *)&address, &size);
        port_ = ntohs(address.sin_port);
        ASSERT_EQ(1, net_start_adapter(GetModuleHandleA(nullptr)));
        go_online();
    }

    void TearDown() override
    {
        if (filter_)
            UnhookWindowsHookEx(filter_);
        if (vectored_)
            RemoveVectoredExceptionHandler(vectored_);
        if (g_tbl_session_log_file)
            fclose(g_tbl_session_log_file);
        g_tbl_session_log_file = nullptr;
        if (g_net_connection > 0)
            net_close_connection(g_net_connection);
        g_net_connection = 0;
        g_net_online = 0;
        if (g_net_wait_window)
            DestroyWindow(g_net_wait_window);
        g_net_wait_window = nullptr;
        g_net_wait_kind = 0;
        if (g_cache_db)
            cache_close(g_cache_db);
        g_cache_db = nullptr;
        destroy_test_main_window();
        if (peer_ != INVALID_SOCKET)
            closesocket(peer_);
        if (listener_ != INVALID_SOCKET)
            closesocket(listener_);
        SetCurrentDirectoryA(base_);
    }

    // A live link to our silent listener and the state of a user who has
    // logged in and sits in the lobby.
    void go_online()
    {
        if (peer_ != INVALID_SOCKET)
            closesocket(peer_);
        peer_ = INVALID_SOCKET;
        if (g_net_connection > 0)
            net_close_connection(g_net_connection);
        net_reset_session_state();
        g_net_connection = net_open_connection(g_tbl_main_window, TBL_MSG_RECEIVE, "", port_);
        ASSERT_GT(g_net_connection, 0);
        ASSERT_TRUE(pump_until([] { return g_net_slots[g_net_connection].up == 1; }, 20000));
        peer_ = accept(listener_, nullptr, nullptr);
        ASSERT_NE(INVALID_SOCKET, peer_);
        u_long on = 1;
        ioctlsocket(peer_, FIONBIO, &on);
        strcpy(g_cfg_login_name, "alice");
        g_net_own_player = 1;
        strcpy(g_srv_player_names[1], "alice");
        g_net_online = 1;
        g_lobby_view = 0;
        g_srv_initial_load = 0;
        g_srv_message_source = 0;
        g_net_wait_kind = 0;
        restarts_++;
    }

    // The client's messages are read and thrown away, so its sends never
    // back up.
    void drain()
    {
        char buffer[8192];
        while (peer_ != INVALID_SOCKET && recv(peer_, buffer, sizeof buffer, 0) > 0) {
        }
    }

    // One message from the server as the socket hands it over, in a heap
    // buffer of exactly its length; then the window messages it caused.
    void feed(const Bytes &m, const std::string &where)
    {
        g_current_message = where + " " + hex_of(m, 200);
        if (trace_)
            fprintf(stderr, "%s\n", g_current_message.c_str());
        g_guard_heap_on = guard_;
        // The boxes' answers take turns, so both ways out of a question run.
        static const int answers[] = {IDOK, IDYES, IDNO, IDCANCEL};
        g_fake.box_answer = answers[dispatched_ % 4];
        {
            std::vector<unsigned char> exact(m.begin(), m.end());
            exact.shrink_to_fit();
            net_queue_message((int)exact.size(), exact.data());
        }
        try {
            for (int i = 0; i < 64 && net_queue_not_empty(); i++)
                srv_dispatch_message();
        } catch (const std::exception &e) {
            // The client lets no exception out of a handler: one here would
            // end the program.
            ADD_FAILURE() << "exception \"" << e.what() << "\" at " << g_current_message;
        }
        net_queue_clear();
        MSG msg;
        for (int i = 0; i < 200 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); i++) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        g_guard_heap_on = 0;
        dispatched_++;
        drain();
        if (!g_modal_loops.empty()) {
            for (const std::string &caption : g_modal_loops)
                ADD_FAILURE() << "a modal loop (\"" << caption << "\") opened at " << where << ": "
                              << hex_of(m);
            g_modal_loops.clear();
        }
        if (g_net_online != 1 || g_net_connection <= 0 ||
            net_connection_status(g_net_connection) != 0)
            go_online();
    }

    // The state a seed file starts from: no collection, no capture, no wait;
    // in the login phase the lobby is not yet shown, the login's wait runs
    // and the record cache of the run's folder is open.
    void fresh_stream(bool login = false,
                      const std::vector<std::pair<std::string, int>> *settings = nullptr)
    {
        srv_reset_collectors();
        if (g_net_wait_kind)
            net_release_wait(g_net_wait_kind);
        g_net_wait_kind = 0;
        g_srv_message_source = 0;
        g_srv_initial_load = 0;
        g_lobby_view = 0;
        if (login) {
            g_lobby_view = -1;
            cache_open_at_login();
            net_wait_for_reply(31);
        }
        for (size_t i = 0; settings && i < settings->size(); i++) {
            const std::string &name = (*settings)[i].first;
            const int value = (*settings)[i].second;
            if (name == "lobby_view")
                g_lobby_view = value;
            else if (name == "room")
                g_lobby_current_room = value;
            else if (name == "wait")
                net_wait_for_reply(value);
            else
                ADD_FAILURE() << "no client state named " << name;
        }
    }

    std::vector<std::string> files_outside()
    {
        Listing exe, temp;
        Listing roots;
        list_files(exe_folder_, exe_folder_ + "\\screenshots", exe);
        list_files(temp_root_, run_.path(), temp);
        list_files("C:", "", roots, 0, 0);
        if (const char *profile = getenv("USERPROFILE"))
            list_files(profile, "", roots, 0, 0);
        std::vector<std::string> changes = listing_changes(before_exe_, exe);
        for (const std::string &c : listing_changes(before_temp_, temp))
            changes.push_back(c);
        for (const std::string &c : listing_changes(before_roots_, roots))
            changes.push_back(c);
        return changes;
    }

    TempFolder run_;
    char base_[MAX_PATH] = "";
    std::string exe_folder_, temp_root_;
    Listing before_exe_, before_temp_, before_roots_;
    HHOOK filter_ = nullptr;
    void *vectored_ = nullptr;
    SOCKET listener_ = INVALID_SOCKET, peer_ = INVALID_SOCKET;
    int port_ = 0;
    bool trace_ = env_number("CORVANE_DISPATCH_TRACE", 0) != 0;
    int guard_ = env_number("CORVANE_DISPATCH_GUARD", 1);

public:
    long dispatched_ = 0;
    int restarts_ = 0;
};

// Fault: a handler that reads past a message's length, trusts a count or a
// number from the server, or opens a box of its own crashes or blocks here;
// a handler that writes a file named by the server writes outside the run's
// folder.
TEST_F(DispatchHarness, HostileStreamsReturnWithoutBoxesOrStrayFiles)
{
    std::string error;
    std::vector<SeedFile> seeds = read_seeds(error);
    ASSERT_EQ("", error);
    ASSERT_GE(seeds.size(), 20u);
    const int rounds = env_number("CORVANE_DISPATCH_ROUNDS", 1);
    const int per_round = 12;
    const DWORD start = GetTickCount();
    int restarts_seen = restarts_;
    const char *only = getenv("CORVANE_DISPATCH_ONLY");
    for (const SeedFile &file : seeds) {
        if (only && *only && file.name.find(only) == std::string::npos)
            continue;
        SCOPED_TRACE(file.name);
        const DWORD file_start = GetTickCount();
        const long file_dispatched = dispatched_;
        // The file as it stands, then each message's variants. A file with a
        // lead has it fed again before every batch of variants and after a
        // session start, so most variants meet the state it sets up.
        const int lead = file.options.lead;
        const bool login = file.options.login;
        fresh_stream(login, &file.options.settings);
        for (size_t i = 0; i < file.messages.size(); i++)
            feed(file.messages[i], file.name + ":" + std::to_string(i + 1));
        dispatch_seeds::Random random(0xC0FFEEu + (uint32_t)file.messages.size());
        const bool stream = file.name.compare(0, 6, "stream") == 0;
        for (size_t i = (size_t)lead; i < file.messages.size(); i++) {
            const std::string where = file.name + ":" + std::to_string(i + 1) + " variant";
            std::vector<Bytes> variants;
            const std::vector<Bytes> fixed = dispatch_seeds::fixed_variants(file.messages[i]);
            for (size_t f = 0; f < fixed.size(); f += (size_t)file.options.sample)
                variants.push_back(fixed[f]);
            for (int r = 0; r < rounds; r++) {
                std::vector<Bytes> more =
                    dispatch_seeds::random_variants(file.messages[i], random, per_round);
                variants.insert(variants.end(), more.begin(), more.end());
            }
            for (size_t v = 0; v < variants.size(); v++) {
                if (!lead && !stream)
                    fresh_stream(login, &file.options.settings);
                if (lead && (v % 16 == 0 || restarts_ != restarts_seen)) {
                    fresh_stream(login, &file.options.settings);
                    for (int j = 0; j < lead; j++)
                        feed(file.messages[(size_t)j], where + " (lead)");
                }
                restarts_seen = restarts_;
                // A stream's variant follows the messages before it.
                if (stream && !lead) {
                    fresh_stream(login, &file.options.settings);
                    for (size_t j = 0; j < i; j++)
                        feed(file.messages[j], where + " (before)");
                }
                feed(variants[v], where);
            }
        }
        // Streams out of order: the collectors and the table state meet
        // ends before starts, repeats and missing pieces.
        if (stream) {
            for (int r = 0; r < rounds * 4; r++) {
                fresh_stream(login, &file.options.settings);
                const std::string where = file.name + " shuffle " + std::to_string(r + 1);
                std::vector<Bytes> order = dispatch_seeds::shuffled_stream(
                    std::vector<Bytes>(file.messages.begin() + lead, file.messages.end()), random);
                for (int j = 0; j < lead; j++)
                    feed(file.messages[(size_t)j], where + " (lead)");
                for (size_t j = 0; j < order.size(); j++)
                    feed(order[j], where + ":" + std::to_string(j + 1));
            }
        }
        printf("[ harness  ] %-30s %6ld messages %6lu ms\n", file.name.c_str(),
               dispatched_ - file_dispatched, (unsigned long)(GetTickCount() - file_start));
    }
    printf("[ harness  ] %ld messages dispatched in %lu ms, %d session starts, "
           "%d seed files\n",
           dispatched_, (unsigned long)(GetTickCount() - start), restarts_, (int)seeds.size());
    EXPECT_EQ(std::vector<std::string>{}, files_outside());
}

// Fault: a seed line read wrongly feeds other bytes than the seed shows, and
// the harness then tests something else than it claims.
TEST(DispatchSeeds, LinesAreReadByTheirEscapes)
{
    const struct {
        const char *line;
        Bytes bytes;
    } cases[] = {
        {"\\x0fv\\x01abc", {15, 'v', 1, 'a', 'b', 'c', 0}},
        {"a\\tb\\\\c", {'a', 9, 'b', '\\', 'c', 0}},
        {"\\x16\\x00\\-", {22, 0}},
        {"x\\r\\n\\0", {'x', 13, 10, 0, 0}},
    };
    for (auto &c : cases) {
        Bytes out;
        std::string error;
        EXPECT_TRUE(dispatch_seeds::parse_line(c.line, out, error)) << c.line << ": " << error;
        EXPECT_EQ(c.bytes, out) << c.line;
    }
    for (const char *bad : {"\\x1", "\\q", "ab\\", "\\-x"}) {
        Bytes out;
        std::string error;
        EXPECT_FALSE(dispatch_seeds::parse_line(bad, out, error)) << bad;
    }
}

// Fault: a guarded block that does not end right at an untouchable page lets
// a handler's read past it go unseen, and the harness proves nothing.
TEST(GuardHeap, BlocksEndAtAnUntouchablePage)
{
    g_guard_heap_on = 1;
    char *p = new char[24];
    std::string *s = new std::string(100, 'x');
    g_guard_heap_on = 0;
    EXPECT_FALSE(IsBadReadPtr(p, 24));
    EXPECT_TRUE(IsBadReadPtr(p + 24, 1));
    delete[] p;
    delete s; // its own text was guarded too: both go back without a fault
    char *plain = new char[24];
    EXPECT_FALSE(IsBadReadPtr(plain + 24, 1)) << "off, the C heap serves";
    delete[] plain;
}

} // namespace
