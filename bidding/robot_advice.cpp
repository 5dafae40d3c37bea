// The robot's meaning look-up (robot_advice.h). The run keeps its own pipes
// and process; the meanings go into the shared table one cell at a time, a
// new text published before the old one is freed.
#include "bidding/robot_advice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bidding/robot_advice_rules.h"
#include "bidding/robot_engine.h"
#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/main_window.h"
#include "core/srv_state.h"

#include <wininet.h>

namespace {

// An idle turn sleeps 20 ms, so 30000 turns bound a silent run at about ten minutes (30000 x 20 ms
// = 600 s). Turns that read output don't sleep but count too.
enum { READ_BLOCK = 19999, SLEEP_MS = 20, MAX_TURNS = 30000 };

// Owns one handle and closes it whichever way the run returns. reset closes it sooner and nulls
// it, so the destructor won't close it twice. A copy would close the same handle again.
struct Handle {
    HANDLE h = nullptr;
    ~Handle() { reset(); }
    void reset()
    {
        if (h)
            CloseHandle(h);
        h = nullptr;
    }
};

// The cell [level][kind] gets the record (or none when it is empty).
void store_meaning(const RobotCandidate &c, const std::string &record)
{
    // A level or kind outside the table's bounds is dropped here, so callers needn't check.
    if (c.level < 0 || c.level >= CONV_EXTRA_LEVELS || c.kind < 0 || c.kind >= CONV_EXTRA_STRAINS)
        return;
    conv_set_extra_explanation(c.level, c.kind, record);
    if (g_tbl_main_window)
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
}

// Each way out of robot_run_meaning_lookup passes through here; a return that skipped it would
// leave the flags set as if the look-up still went on.
void finish()
{
    g_robot_bid_lookup = 0;
    g_robot_engine_running = 0;
    g_app_robot_stop = 0;
    if (g_robot_world.update_robot_button)
        g_robot_world.update_robot_button();
}

} // namespace

namespace {

enum { WEB_PIECE = 64999, WEB_REPLY_MAX = 1000000 };

// Closes the session or request when web_lookup returns. The request is declared after the
// session, so it is closed first.
struct NetHandle {
    HINTERNET h;
    explicit NetHandle(HINTERNET handle) : h(handle) {}
    ~NetHandle()
    {
        if (h)
            InternetCloseHandle(h);
    }
};

// The web look-up: one request for the auction; every meaning of the reply
// replaces the table's, passes are not asked for.
void web_lookup(const RobotTableView &view)
{
    // The call asked about is noted before the download and compared after it: if the globals have
    // moved on meanwhile, the reply is dropped.
    const int level = g_robot_lookup_level, kind = g_robot_lookup_strain;
    char ini[MAX_PATH + 40], base[500] = "";
    snprintf(ini, sizeof ini, "%s\\robots\\tovo\\tovo.ini", g_app_folder);
    GetPrivateProfileStringA("SYSTEM", "BMURL", "", base, sizeof base, ini);
    // Without a BMURL entry there is no service to ask, and the meanings in the table stay as they
    // are.
    if (!base[0])
        return;
    const std::string url = robot_meaning_url(base, view);
    NetHandle session(InternetOpenA("zodoredur", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    g_app_robot_stop = 0;
    if (!session.h)
        return;
    NetHandle request(InternetOpenUrlA(session.h, url.c_str(), nullptr, 0, 0, 0));
    if (!request.h) {
        DBG_WRITE(-1, "ROBOT", "the meanings could not be fetched from %s", url.c_str());
        return;
    }
    // The reply in pieces, joined up to a bound: a longer reply is cut
    // there (its meanings further on are not read).
    std::string reply;
    std::vector<char> piece(WEB_PIECE);
    DWORD got = 0;
    // The last piece is cut to the room left: with 990000 bytes joined and 64999 read, 10000 are
    // appended and the size test ends the loop. A failed read ends it too, and what came so far is
    // kept.
    while (reply.size() < WEB_REPLY_MAX && InternetReadFile(request.h, piece.data(), WEB_PIECE, &got) && got > 0)
        reply.append(piece.data(), got < WEB_REPLY_MAX - reply.size() ? got : WEB_REPLY_MAX - reply.size());
    if (!robot_web_reply_ok(reply) || g_app_robot_stop || level != g_robot_lookup_level ||
        kind != g_robot_lookup_strain) {
        DBG_WRITE(0, "ROBOT", "the web meanings are dropped");
        return;
    }
    // All 40 cells are written, so a call the reply says nothing of loses its old meaning. At
    // level 0 only kinds 2 and 3, double and redouble, are looked up; the others are emptied.
    for (int l = 0; l <= 7; l++)
        for (int k = 0; k <= 4; k++)
            store_meaning(RobotCandidate{l, k}, l == 0 && k != 2 && k != 3 ? "" : robot_web_meaning(reply, l, k));
}

} // namespace

DWORD robot_run_meaning_lookup(const RobotTableView &view)
{
    if (g_srv_current_tourney || (g_robot_advice_world.in_money_room && g_robot_advice_world.in_money_room())) {
        web_lookup(view);
        finish();
        return 0;
    }
    RobotCandidate candidate{g_robot_lookup_level, g_robot_lookup_strain};
    const RobotCallRights rights = robot_call_rights(view);
    const std::string input = robot_lookup_input(view, candidate);
    const std::string tail = robot_lookup_command_tail(view);
    // The input is empty when the starting candidate is no call, the tail when no seat is on turn;
    // either way no program is started.
    if (input.empty() || tail.empty()) {
        finish();
        return 0;
    }
    char exe_short[MAX_PATH], folder_short[MAX_PATH];
    if (!robot_program_paths(exe_short, sizeof exe_short, folder_short, sizeof folder_short)) {
        finish();
        return 0;
    }
    Handle child_in, child_out, their_in, their_out, process, thread;
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    if (!CreatePipe(&their_in.h, &child_in.h, &sa, 0) || !CreatePipe(&child_out.h, &their_out.h, &sa, 0)) {
        robot_report_system_error("CreatePipe");
        finish();
        return 0;
    }
    // CreatePipe made all four ends inheritable. The run's own two must not reach the program,
    // which would otherwise hold the far ends of its own pipes open.
    SetHandleInformation(child_in.h, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(child_out.h, HANDLE_FLAG_INHERIT, 0);
    PROCESS_INFORMATION pi = {};
    if (!robot_start_program(exe_short, folder_short, tail, their_in.h, their_out.h, "meaning look-up", &pi)) {
        finish();
        return 0;
    }
    process.h = pi.hProcess;
    thread.h = pi.hThread;
    g_app_robot_stop = 0; // a stop asked of an earlier run is not this run's
    // The program has its own copies by now. With these closed, the output pipe has no writer left
    // once the program exits, so PeekNamedPipe fails and the loop ends.
    their_in.reset();
    their_out.reset();

    // The queued lines go one per prompt. The counter walks the auction's
    // cells, one per answer that explains a call, up to the candidate's.
    std::string queued = input;
    // Static keeps 20000 bytes off the thread's stack, but two look-ups at once would share them.
    // The extra byte holds the ending NUL.
    static char block[READ_BLOCK + 1];
    int prompted = 0, first = 1, counter = -1, target = 0, done = 0;
    const int candidate_cell = view.call_count;
    for (int turn = 0; turn < MAX_TURNS && !done && !g_app_robot_stop; turn++) {
        if (WaitForSingleObject(process.h, 0) == WAIT_OBJECT_0)
            break;
        DWORD waiting = 0;
        if (!PeekNamedPipe(child_out.h, nullptr, 0, nullptr, &waiting, nullptr))
            break;
        if (waiting > 0) {
            DWORD got = 0;
            if (!ReadFile(child_out.h, block, READ_BLOCK, &got, nullptr))
                break;
            block[got < (DWORD)READ_BLOCK ? got : (DWORD)READ_BLOCK] = 0;
            if (first && (got < 5 || block[4] != 'v')) {
                DBG_WRITE(-1, "ROBOT", "not the robot's banner: %s", block);
                break;
            }
            first = 0;
            const bool explains = strstr(block, "That bid shows") != nullptr;
            // counter starts at -1, so the first explained call is cell 0. With three calls made,
            // answers 0, 1 and 2 explain the auction and the fourth brings counter to 3, the
            // candidate's cell.
            if (explains && !target && ++counter >= candidate_cell)
                target = 1;
            // Once target is set, an explanation or a refusal belongs to the current candidate.
            // "Not a call" stores an empty record, and the walk goes on.
            if (target && (explains || strstr(block, "Not a call"))) {
                const std::string record = explains ? robot_meaning_record(block) : "";
                // The + 4 skips the "!", CR, LF and "+" before the call, the + 1 the record's
                // leading byte 1.
                DBG_WRITE(0, "ROBOT", "meaning of %s: %s", robot_candidate_line(candidate).c_str() + 4,
                          record.empty() ? "(none)" : record.c_str() + 1);
                store_meaning(candidate, record);
                if (!robot_next_candidate(candidate, rights))
                    done = 1;
                else
                    queued += robot_candidate_line(candidate);
            }
            if (strstr(block, "Enter"))
                prompted = 1;
            // Look for more output before writing: a line is sent only when the pipe is empty and
            // a prompt has been seen.
            continue;
        }
        if (prompted && !queued.empty()) {
            // The line goes out with its LF. Each further candidate queues two lines, "!" and the
            // call, so it takes two prompts.
            const size_t end = queued.find('\n');
            const size_t n = end == std::string::npos ? queued.size() : end + 1;
            DWORD put = 0;
            WriteFile(child_in.h, queued.data(), (DWORD)n, &put, nullptr);
            queued.erase(0, n);
            prompted = 0;
        }
        Sleep(SLEEP_MS);
    }
    DBG_WRITE(0, "ROBOT", "the meaning look-up ends (%s)",
              done ? "every call asked" : g_app_robot_stop ? "stopped" : "the robot failed");
    // Ended by force whichever way the loop ended, as the program may still be waiting at a
    // prompt.
    TerminateProcess(process.h, 0);
    finish();
    if (g_tbl_main_window)
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
    return 0;
}
