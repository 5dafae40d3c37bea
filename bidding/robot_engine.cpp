// The local robot program's run (robot_engine.h). The run's thread and the
// main thread share the session below; the input lines and the answer
// handed over go through a lock, the rest are plain integers each written
// by one side at a time. The run's thread never reads the table: the main
// thread runs the whole movie again for each message from the server, and
// a table read in the middle of that is a deal half rebuilt. The view the
// run starts from is taken on the main thread, and each answer is checked
// against the table there.
#include "bidding/robot_engine.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bidding/robot_advice.h"
#include "bidding/robot_play_advice.h"
#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/main_window.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"

namespace {

enum { READ_BLOCK = 19999, SLEEP_MS = 200, MAX_MISFITS = 3 };

struct RobotEngineSession {
    CRITICAL_SECTION lock;
    std::string input_text;
    int single_seat = 0;
    int engine_seats[5] = {};
    int seat_blink = 0;
    int chosen_suit = 0, chosen_rank = 0;
    int chosen_level = 0, chosen_kind = 0;
    char chosen_explanation[81] = "";
    RobotTableView start_view; // taken on the main thread before the run
    RobotAnswer answer;        // the last answer handed to the main thread
    int misfits = 0;           // answers in a row that did not fit the table
    int explain_round = 0, explain_seat = 0;
    int dealer_check_done = 0;
    HANDLE child_in = nullptr, child_out = nullptr; // our ends
    HANDLE their_in = nullptr, their_out = nullptr;
    HANDLE process_thread = nullptr;
    RobotEngineSession() { InitializeCriticalSection(&lock); }
};

RobotEngineSession &session()
{
    static RobotEngineSession s;
    return s;
}

struct Locked {
    Locked() { EnterCriticalSection(&session().lock); }
    ~Locked() { LeaveCriticalSection(&session().lock); }
};

void post(int command)
{
    if (g_tbl_main_window)
        PostMessageA(g_tbl_main_window, WM_COMMAND, (WPARAM)command, 0);
}

void close_handle(HANDLE &h)
{
    if (h)
        CloseHandle(h);
    h = nullptr;
}

RobotTableView table_now()
{
    RobotTableView v;
    if (g_robot_world.read_table)
        g_robot_world.read_table(&v);
    return v;
}

// The next-seat rule: the seat on turn when the robot plays it (for the
// dummy: when it plays the declarer), else 0.
void next_seat_rule()
{
    const RobotTableView v = table_now();
    const int turn = v.seat_on_turn;
    const int *seats = session().engine_seats;
    if (turn >= 1 && turn <= 4 &&
        ((turn != v.dummy && seats[turn]) ||
         (turn == v.dummy && v.declarer >= 1 && v.declarer <= 4 && seats[v.declarer])))
        g_robot_engine_seat = turn;
    else
        g_robot_engine_seat = 0;
}

// Sleeps one turn of the loop; every fourth sleep the seat marker blinks.
void nap(int &sleeps, int ms)
{
    Sleep((DWORD)ms);
    if (++sleeps % 4 == 0)
        session().seat_blink = -session().seat_blink;
    if (g_robot_engine_seat && g_robot_world.invalidate_seat)
        g_robot_world.invalidate_seat(g_robot_engine_seat);
}

void wait_for_table(int &sleeps)
{
    // The main thread clears the busy flag once the call or card is in;
    // a stop request ends the wait too.
    for (int i = 0; i < 3000 && !g_app_robot_stop &&
                    (g_robot_engine_busy || (g_robot_world.trick_end_pause && g_robot_world.trick_end_pause()));
         i++)
        nap(sleeps, SLEEP_MS);
}

void explanation_capture(const char *block)
{
    RobotEngineSession &s = session();
    const RobotTableView &v = s.start_view;
    const int own = v.own_seat;
    const int partner = own >= 1 && own <= 4 ? (own + 1) % 4 + 1 : 0;
    const bool partner_robot = partner && g_robot_world.seat_is_robot && g_robot_world.seat_is_robot(partner);
    if (!s.explain_round && !s.dealer_check_done && strstr(block, "That bid shows") && v.dealer == own &&
        partner_robot) {
        s.dealer_check_done = 1;
        s.explain_round = 1;
        s.explain_seat = own;
    }
    if (!s.explain_round)
        return;
    char text[200];
    if (robot_block_explanation(block, text, sizeof text) && g_robot_world.set_call_explanation)
        g_robot_world.set_call_explanation(s.explain_round, s.explain_seat, text);
    s.explain_round = s.explain_seat = 0;
}

// Shows (or speaks) the robot's hint once; the run ends.
void show_hint(const RobotAnswer &a)
{
    g_robot_values_shown = 2;
    if (g_robot_world.repaint)
        g_robot_world.repaint();
    g_app_robot_stop = 1;
    g_robot_engine_seat = 0;
    const std::string &hint = g_robot_world.voice_hints && g_robot_world.voice_hints() ? a.hint : a.cut;
    util_copy_text(g_robot_engine_message, sizeof g_robot_engine_message, hint.c_str());
    post(CMD_ROBOT_MESSAGE);
}

// On the run's thread: the answer is handed to the main thread (1157 a
// card, 1158 a call), which takes it or shows it as a hint; a run for one
// seat only gives hints.
void handle_answer(const char *answer)
{
    RobotEngineSession &s = session();
    if (!g_robot_world.at_table || !g_robot_world.at_table() || g_app_robot_stop || g_robot_bid_lookup) {
        g_robot_engine_busy = 0;
        return;
    }
    RobotAnswer a;
    robot_parse_answer(answer, a);
    DBG_WRITE(0, "ROBOT", "answer %s", a.cut.c_str());
    if (a.kind && s.single_seat) {
        show_hint(a);
    } else if (a.kind) {
        {
            Locked l;
            s.answer = a;
            if (a.kind == 2)
                s.input_text.clear();
        }
        post(a.kind == 1 ? CMD_ROBOT_PLAY_CARD : CMD_ROBOT_MAKE_BID);
        return;
    } else {
        g_robot_engine_busy = 0;
    }
    Locked l;
    s.input_text.clear();
}

// On the main thread: the answer of the kind handed over (1 a card, 2 a
// call), when the table as it stands lets a robot seat act on it (false:
// shown as a hint or dropped).
bool take_answer(int kind, RobotAnswer &a, RobotTableView &v)
{
    RobotEngineSession &s = session();
    {
        Locked l;
        a = s.answer;
        s.answer = RobotAnswer{};
    }
    if (a.kind != kind || !g_robot_world.at_table || !g_robot_world.at_table() || g_app_robot_stop) {
        g_robot_engine_busy = 0;
        return false;
    }
    v = table_now();
    const int turn = v.seat_on_turn;
    auto robot = [](int seat) { return g_robot_world.seat_is_robot && g_robot_world.seat_is_robot(seat); };
    const bool act = g_robot_world.hosts_table && g_robot_world.hosts_table() &&
                     !(g_robot_world.broadcast_operator && g_robot_world.broadcast_operator()) && turn >= 1 &&
                     turn <= 4 &&
                     ((turn != v.dummy && robot(turn)) || (turn == v.dummy && robot(v.declarer)) ||
                      (v.table_kind == 100 && g_setup_opps_bidding == 3 && turn % 2 == 0));
    if (!act) {
        DBG_WRITE(0, "ROBOT", "%s for seat %s: a hint", a.cut.c_str(), std::to_string(turn).c_str());
        show_hint(a);
        g_robot_engine_busy = 0;
        return false;
    }
    if (!robot_answer_fits(v, a)) {
        // The robot's picture of the deal is not the table's: nothing is
        // played or called for it, and the run starts again from the table.
        // A robot that keeps answering beside the table is reported as a
        // failed one instead of being started for ever.
        DBG_WRITE(-1, "ROBOT", "%s for seat %s does not fit the table", a.cut.c_str(), std::to_string(turn).c_str());
        g_app_robot_stop = 1;
        g_robot_engine_busy = 0;
        if (++s.misfits < MAX_MISFITS) {
            g_robot_reset_request = 1;
        } else {
            s.misfits = 0;
            post(CMD_ROBOT_DONE);
        }
        return false;
    }
    s.misfits = 0;
    DBG_WRITE(0, "ROBOT", "%s for seat %s", a.cut.c_str(), std::to_string(turn).c_str());
    return true;
}

// claim_cut_off: the robot ended while it judged a claim and 1160 is on
// its way; the claim stays pending for the main thread, which cancels it
// there instead of reporting a failed run.
void end_run(bool claim_cut_off = false)
{
    RobotEngineSession &s = session();
    g_robot_advice_mode = 0;
    robot_play_advice_clear();
    g_robot_values_shown = 0;
    g_app_robot_stop = 0;
    if (!claim_cut_off)
        g_robot_claim_pending = 0;
    g_robot_engine_seat = 0;
    s.seat_blink = 0;
    g_robot_claim_verdict = 0;
    if (g_robot_world.claim_wait_up && g_robot_world.claim_wait_up())
        post(CMD_ROBOT_CLAIM);
    g_robot_feed_skip = 0;
    g_robot_engine_busy = 0;
    if (g_robot_world.clear_trick_end_pause)
        g_robot_world.clear_trick_end_pause();
    if (g_robot_engine_process) {
        TerminateProcess(g_robot_engine_process, 0);
        CloseHandle(g_robot_engine_process);
        g_robot_engine_process = nullptr;
    }
    close_handle(s.process_thread);
    close_handle(s.child_in);
    close_handle(s.child_out);
    close_handle(s.their_in);
    close_handle(s.their_out);
    g_robot_engine_running = 0;
    if (g_robot_world.update_robot_button)
        g_robot_world.update_robot_button();
    if (g_robot_world.repaint)
        g_robot_world.repaint();
    // A run asked to start again: the seat on turn is woken on the main
    // thread, where the table is read whole.
    if (g_robot_reset_request) {
        g_robot_reset_request = 0;
        post(CMD_ROBOT_AGAIN);
    }
    g_robot_bid_lookup = 0;
}

// The answers of one block: each "I bid" or "I play" in turn, waiting for
// the table to take the one before.
bool handle_block(char *block, int &prompted, int &sleeps)
{
    char *play = strstr(block, "I play");
    char *bid = strstr(block, "I bid");
    while (play || bid) {
        char *at = bid ? bid : play;
        if (bid && play && play < bid)
            at = bid; // "I bid" is taken when both occur
        if (!session().single_seat)
            g_robot_engine_busy = 1;
        handle_answer(at);
        wait_for_table(sleeps);
        if (g_app_robot_stop)
            return false;
        *at = ' ';
        play = strstr(at, "I play");
        bid = strstr(at, "I bid");
        if (strstr(at, "Enter"))
            prompted = 1;
    }
    return true;
}

// The run failed or the program ended: 1160 for the main thread; true when
// a claim waited on the robot (the main thread cancels it).
bool program_ended()
{
    const bool cut_off = g_robot_claim_pending != 0;
    if (cut_off)
        DBG_WRITE(-1, "ROBOT", "the robot program ended during a claim");
    post(CMD_ROBOT_DONE);
    return cut_off;
}

// Returns true when the robot program ended while a claim waited on it.
bool polling_loop()
{
    RobotEngineSession &s = session();
    static char buffer[READ_BLOCK + 1];
    int prompted = 0, first_block = 1, sleeps = 0;
    for (;;) {
        if (WaitForSingleObject(g_robot_engine_process, 0) == WAIT_OBJECT_0) {
            DBG_WRITE(-1, "ROBOT", "the robot program ended");
            return program_ended();
        }
        if (g_app_robot_stop)
            return false;
        DWORD waiting = 0;
        if (!PeekNamedPipe(s.child_out, nullptr, 0, nullptr, &waiting, nullptr)) {
            return program_ended();
        }
        if (waiting > 0) {
            memset(buffer, 0, sizeof buffer);
            DWORD got = 0;
            if (!ReadFile(s.child_out, buffer, READ_BLOCK, &got, nullptr)) {
                return program_ended();
            }
            buffer[got < (DWORD)READ_BLOCK ? got : (DWORD)READ_BLOCK] = 0;
            if (first_block && (got < 5 || buffer[4] != 'v')) {
                // Only the start of what came, its bytes made printable.
                char start[41] = "";
                for (size_t i = 0; i < 40 && i < got; i++)
                    start[i] = buffer[i] >= 32 && buffer[i] < 127 ? buffer[i] : '.';
                start[got < 40 ? got : 40] = 0;
                DBG_WRITE(-1, "ROBOT", "not the robot's banner: %s", start);
                return program_ended();
            }
            first_block = 0;
            if (g_robot_advice_mode)
                robot_play_advice_block(buffer);
            else
                explanation_capture(buffer);
            if (strstr(buffer, "Enter"))
                prompted = 1;
            if (g_robot_claim_pending) {
                const int verdict = robot_claim_verdict(buffer);
                if (verdict >= 0) {
                    g_robot_claim_pending = 0;
                    g_robot_claim_verdict = verdict;
                    post(CMD_ROBOT_CLAIM);
                }
            }
            wait_for_table(sleeps);
            if (!handle_block(buffer, prompted, sleeps) || g_app_robot_stop)
                return false;
            continue;
        }
        std::string line;
        {
            Locked l;
            if (prompted && !s.input_text.empty()) {
                const size_t end = s.input_text.find('\n');
                const size_t n = end == std::string::npos ? s.input_text.size() : end + 1;
                line = s.input_text.substr(0, n);
                s.input_text.erase(0, n);
            }
        }
        if (!line.empty()) {
            if (g_robot_advice_mode)
                robot_play_advice_line(line);
            DWORD put = 0;
            WriteFile(s.child_in, line.data(), (DWORD)line.size(), &put, nullptr);
            DBG_WRITE(0, "ROBOT", "to the robot: %s", line.c_str());
            prompted = 0;
        }
        nap(sleeps, SLEEP_MS);
    }
}

bool short_path(const char *path, char *out, DWORD size)
{
    const DWORD n = GetShortPathNameA(path, out, size);
    return n > 0 && n < size;
}

void run_engine_process(const RobotTableView &view, const RobotRunPlan &plan)
{
    RobotEngineSession &s = session();
    s.explain_round = s.explain_seat = 0;
    s.dealer_check_done = 0;
    g_robot_feed_skip = 0;
    g_robot_engine_busy = 0;
    g_app_robot_stop = 0;
    g_robot_reset_request = 0;
    if (g_robot_world.clear_trick_end_pause)
        g_robot_world.clear_trick_end_pause();
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    if (!CreatePipe(&s.their_in, &s.child_in, &sa, 0) || !CreatePipe(&s.child_out, &s.their_out, &sa, 0)) {
        robot_report_system_error("CreatePipe");
        close_handle(s.their_in);
        close_handle(s.child_in);
        close_handle(s.child_out);
        close_handle(s.their_out);
        g_robot_engine_running = 0;
        g_robot_bid_lookup = 0;
        post(CMD_ROBOT_DONE);
        return;
    }
    // Our ends stay ours: a child holding them would keep its own input
    // open for ever.
    SetHandleInformation(s.child_in, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(s.child_out, HANDLE_FLAG_INHERIT, 0);
    char exe_short[MAX_PATH], folder_short[MAX_PATH];
    PROCESS_INFORMATION pi = {};
    if (!robot_program_paths(exe_short, sizeof exe_short, folder_short, sizeof folder_short) ||
        !robot_start_program(exe_short, folder_short,
                             g_robot_advice_mode ? std::string(" -Cwd tovo.txt")
                                                 : robot_command_tail(view, s.single_seat, plan),
                             s.their_in, s.their_out, g_robot_advice_mode ? "advice" : "run", &pi)) {
        end_run();
        post(CMD_ROBOT_DONE);
        return;
    }
    g_robot_engine_process = pi.hProcess;
    s.process_thread = pi.hThread;
    g_robot_values_shown = 0;
    g_robot_engine_seat = view.seat_on_turn;
    s.seat_blink = 1;
    end_run(polling_loop());
}

} // namespace

bool robot_program_paths(char *exe_short, size_t exe_size, char *folder_short, size_t folder_size)
{
    char exe[MAX_PATH + 40], folder[MAX_PATH + 40];
    snprintf(exe, sizeof exe, "%s\\robots\\tovo\\bridge.exe", g_app_folder);
    snprintf(folder, sizeof folder, "%s\\robots\\tovo\\", g_app_folder);
    if (!short_path(exe, exe_short, (DWORD)exe_size) || !short_path(folder, folder_short, (DWORD)folder_size)) {
        DBG_WRITE(-1, "ROBOT", "the robot program %s is not installed", exe);
        return false;
    }
    return true;
}

bool robot_start_program(const char *exe_short, const char *folder_short, const std::string &tail, HANDLE in,
                         HANDLE out, const char *what, PROCESS_INFORMATION *pi)
{
    std::string command = std::string(exe_short) + tail;
    std::vector<char> line(command.begin(), command.end());
    line.push_back(0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
    si.hStdInput = in;
    si.hStdOutput = out;
    si.hStdError = out;
    *pi = PROCESS_INFORMATION{};
    DBG_WRITE(0, "ROBOT", "%s: %s", what, command.c_str());
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, folder_short,
                        &si, pi)) {
        robot_report_system_error("CreateProcess");
        return false;
    }
    return true;
}

void robot_report_system_error(const char *step)
{
    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, text,
                   sizeof text, nullptr);
    printf("%s: %s\n", step ? step : "", text);
}

DWORD WINAPI robot_engine_thread(LPVOID)
{
    RobotEngineSession &s = session();
    s.single_seat = g_robot_started_by_request;
    if (g_robot_bid_lookup && !g_robot_advice_mode)
        return robot_run_meaning_lookup(s.start_view);
    if (g_robot_advice_mode) {
        // The deal was taken by the window when advice was asked for; the
        // robot reads it from the advice file and is asked "p" at once.
        const RobotTableView view = robot_play_advice_view();
        if (!robot_play_advice_write_file()) {
            g_robot_engine_running = 0;
            g_robot_bid_lookup = 0;
            g_app_robot_stop = 0;
            g_robot_advice_mode = 0;
            robot_play_advice_clear();
            if (g_robot_world.update_robot_button)
                g_robot_world.update_robot_button();
            return 0;
        }
        s.single_seat = 1;
        for (int seat = 0; seat <= 4; seat++)
            s.engine_seats[seat] = 0;
        {
            Locked l;
            s.input_text = "p\r\n";
        }
        run_engine_process(view, RobotRunPlan{});
        return 0;
    }
    robot_play_advice_clear();
    const RobotTableView view = s.start_view;
    DBG_WRITE(0, "ROBOT", "a run starts, seat %s on turn, trick %s card %s", std::to_string(view.seat_on_turn).c_str(),
              std::to_string(view.trick_number).c_str(), std::to_string(view.trick_position).c_str());
    RobotRunPlan plan;
    const bool any = robot_compose_input(view, s.single_seat, plan);
    for (int seat = 0; seat <= 4; seat++)
        s.engine_seats[seat] = plan.engine_seats[seat];
    if (!any) {
        DBG_WRITE(0, "ROBOT", "no robot seat: the run ends");
        g_robot_engine_running = 0;
        if (g_robot_world.update_robot_button)
            g_robot_world.update_robot_button();
        return 0;
    }
    {
        Locked l;
        s.input_text = plan.input;
    }
    run_engine_process(view, plan);
    return 0;
}

void robot_append_call(int level, int strain, int seat)
{
    RobotEngineSession &s = session();
    if (!g_robot_engine_running || s.single_seat)
        return;
    const std::string line = robot_call_line(level, strain);
    if (line.empty())
        return;
    {
        Locked l;
        s.input_text += line;
    }
    const RobotTableView v = table_now();
    const int own = v.own_seat;
    const int partner = own >= 1 && own <= 4 ? (own + 1) % 4 + 1 : 0;
    if (seat == own && partner && g_robot_world.seat_is_robot && g_robot_world.seat_is_robot(partner)) {
        // The call's cell: the cursor moved back one seat.
        int round = 1, count = v.call_count;
        const int index = count > 0 ? count - 1 : 0;
        round = (index + v.dealer - 1) / 4 + 1;
        s.explain_round = round;
        s.explain_seat = own;
    }
    next_seat_rule();
}

void robot_append_card(int suit, int rank)
{
    RobotEngineSession &s = session();
    if (!g_robot_engine_running || (s.single_seat && !g_robot_advice_mode))
        return;
    const std::string line = robot_card_line(suit, rank, g_robot_advice_mode);
    if (line.empty())
        return;
    const RobotTableView v = table_now();
    if (g_robot_advice_mode)
        robot_play_advice_card_played(suit, rank);
    Locked l;
    s.input_text += line;
    if (v.trick_number == 1 && v.trick_position == 2 && v.dummy >= 1 && v.dummy <= 4 &&
        !s.engine_seats[v.dummy] && !g_robot_advice_mode)
        s.input_text += robot_hand_line(v.owners, v.dummy) + "\r\n";
}

void robot_append_claim()
{
    const std::string line = robot_claim_line(g_robot_world.claim_tricks ? g_robot_world.claim_tricks() : -1);
    if (line.empty())
        return;
    Locked l;
    session().input_text += line;
    g_robot_claim_pending = 1;
}

void robot_engine_prepare_run()
{
    session().start_view = table_now();
}

void robot_play_engine_card()
{
    RobotEngineSession &s = session();
    RobotAnswer a;
    RobotTableView v;
    if (!take_answer(1, a, v))
        return;
    s.chosen_suit = a.suit;
    s.chosen_rank = a.rank;
    const int turn = v.seat_on_turn;
    const int player = turn == v.dummy && v.declarer >= 1 ? v.declarer : turn;
    if (turn >= 1 && turn <= 4 && g_robot_world.seat_checked && !g_robot_world.seat_checked(player)) {
        g_app_robot_stop = 1;
        return;
    }
    if (g_robot_world.end_trick_pause)
        g_robot_world.end_trick_pause();
    if (g_robot_world.play_card)
        g_robot_world.play_card(s.chosen_suit, s.chosen_rank);
    const RobotTableView after = table_now();
    if (after.trick_number == 1 && after.trick_position == 2 && after.dummy >= 1 && after.dummy <= 4 &&
        !s.engine_seats[after.dummy]) {
        Locked l;
        s.input_text = robot_hand_line(after.owners, after.dummy) + "\r\n";
    }
    g_robot_engine_busy = 0;
    if (g_robot_engine_running && after.seat_on_turn >= 1)
        next_seat_rule();
    else
        g_robot_engine_seat = 0;
}

void robot_make_engine_bid()
{
    RobotEngineSession &s = session();
    RobotAnswer a;
    RobotTableView v;
    if (!take_answer(2, a, v))
        return;
    s.chosen_level = a.level;
    s.chosen_kind = a.level ? a.strain : a.call_kind;
    util_copy_text(s.chosen_explanation, sizeof s.chosen_explanation, a.explanation);
    g_tbl_call_alert = 0;
    g_robot_feed_skip++;
    util_copy_text(g_net_call_explanation, sizeof g_net_call_explanation, s.chosen_explanation);
    s.chosen_explanation[0] = 0;
    const int robot_flag = v.table_kind == 100 && v.seat_on_turn % 2 == 0 ? 0 : 1;
    if (g_robot_world.make_call)
        g_robot_world.make_call(s.chosen_level, s.chosen_kind, robot_flag);
    g_robot_engine_busy = 0;
    const RobotTableView after = table_now();
    if (after.table_kind == 100 && after.seat_on_turn == 0) {
        g_robot_engine_seat = 0;
        g_app_robot_stop = 1;
    } else if (g_robot_engine_running && after.table_kind == 100 && after.seat_on_turn % 2 == 0 &&
               after.seat_on_turn > 0) {
        g_robot_engine_seat = after.seat_on_turn;
    } else if (g_robot_engine_running && after.seat_on_turn >= 1) {
        next_seat_rule();
    } else {
        g_robot_engine_seat = 0;
    }
}
