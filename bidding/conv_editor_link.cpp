// The bidding-editor link (conv_editor_link.h): the editor processes, their
// watcher threads, the command block and the answers on standard output.
#include "bidding/conv_editor_link.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bidding/conv_card.h"
#include "bidding/conv_editor_meanings.h"
#include "bidding/conv_explain_box.h"
#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/util_safety.h"

// Runs the bidding editors as separate processes, one to a slot, and talks to each over two
// channels. Commands go out through a shared memory block and a window message that announces
// them; answers come back on the editor's standard output and are read when
// conv_read_editor_output is told of them. conv_start_editor quits the old editor, resets the slot
// and leaves the launch to a watcher thread, which stays until the process ends. Posting needs
// both a process and a mapped block, and quitting unmaps the block, so conv_create_editor_memory
// has to run again for the next editor.
CardEditorLink g_conv_editor_links[CONV_EDITOR_SLOTS];
// Indexed by round and seat, both counted from 1, hence the extra row and column. An entry is a
// heap string owned by this table; null means no explanation.
char *g_conv_call_explanations[CONV_ROUNDS + 1][5];
char g_conv_published_card[1100];

namespace {

// The fields the watcher threads share with the window thread: process,
// start state, quit flag and the shared block.
CRITICAL_SECTION g_link_lock;
// Both the window thread and a watcher may be the first to take the lock, so the critical section
// is set up through a one-time initialiser that makes the others wait.
INIT_ONCE g_link_lock_once = INIT_ONCE_STATIC_INIT;

BOOL CALLBACK init_lock(PINIT_ONCE, PVOID, PVOID *)
{
    InitializeCriticalSection(&g_link_lock);
    return TRUE;
}

// Holds the lock for the enclosing scope, so early returns release it too. Keep the scopes short:
// a watcher needs the same lock to record its editor's start and end.
struct LinkLock {
    LinkLock()
    {
        InitOnceExecuteOnce(&g_link_lock_once, init_lock, nullptr, nullptr);
        EnterCriticalSection(&g_link_lock);
    }
    ~LinkLock() { LeaveCriticalSection(&g_link_lock); }
    // A copy would leave the critical section a second time without having entered it.
    LinkLock(const LinkLock &) = delete;
    LinkLock &operator=(const LinkLock &) = delete;
};

bool valid_slot(int slot) { return slot >= 0 && slot < CONV_EDITOR_SLOTS; }

// Nulling the handle makes a second call harmless and lets link.process double as the test for a
// slot that has an editor.
void close_handle(HANDLE &h)
{
    if (h)
        CloseHandle(h);
    h = nullptr;
}

// The caller holds LinkLock. With the view null, conv_post_editor_command turns commands away and
// conv_create_editor_memory may map a new block.
void close_slot_memory(CardEditorLink &link)
{
    if (link.view)
        UnmapViewOfFile(link.view);
    if (link.memory)
        CloseHandle(link.memory);
    link.view = nullptr;
    link.memory = nullptr;
}

// Call it straight after the failing call, since another system call could replace the last error.
// Inserts are ignored because no arguments are passed for them.
void print_system_error(const char *what)
{
    char message[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0,
                   message, sizeof message, nullptr);
    printf("%s: %s\n", what, message);
}

const ConvEditorWorld &world() { return g_conv_editor_world; }

// Without a hook the auction is all zero: is_call finds nothing in it, and its start seat 0 ends
// conv_request_auction_explanations at once.
ConvAuction read_auction()
{
    ConvAuction a{};
    if (world().read_auction)
        world().read_auction(&a);
    return a;
}

void current_position(int *round, int *seat)
{
    *round = 1;
    *seat = 1;
    if (world().auction_position)
        world().auction_position(round, seat);
}

// A call is either a bid, with level 1 or more, or one of the kinds 1 to 3, which may have level
// 0. Level 0 with kind 0 is an empty place. The caller keeps round and seat inside the arrays.
bool is_call(const ConvAuction &a, int round, int seat)
{
    return a.level[round][seat] >= 1 || (a.kind[round][seat] >= 1 && a.kind[round][seat] <= 3);
}

// Quits a slot's editor and waits a little for its watcher to see it end.
void quit_editor(int slot)
{
    CardEditorLink &link = g_conv_editor_links[slot];
    if (!link.process)
        return;
    // Command 1 may itself block for up to two seconds; the loop below then adds at most 10 x 50
    // ms. It ends early when the watcher has cleared link.process.
    conv_post_editor_command(slot, 1, "");
    for (int i = 0; i < 10 && link.process; i++) {
        DWORD code = 0;
        if (GetExitCodeProcess(link.process, &code) && code != STILL_ACTIVE)
            break;
        Sleep(50);
    }
    LinkLock lock;
    // This gives up the slot's handle and does not end the process. The watcher goes on waiting on
    // its own duplicate.
    close_handle(link.process);
}

} // namespace

void conv_create_editor_memory(int slot)
{
    if (!valid_slot(slot))
        return;
    LinkLock lock;
    CardEditorLink &link = g_conv_editor_links[slot];
    // An existing block is kept with its contents, so repeated calls do not wipe queued commands.
    if (link.view)
        return;
    char name[32];
    wsprintfA(name, "VRX-FD-SPACE-%i", slot);
    link.memory = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     CONV_EDITOR_MEMORY_SIZE, name);
    if (!link.memory) {
        printf("Could not create file mapping object (%d).\n", (int)GetLastError());
        return;
    }
    link.view = (char *)MapViewOfFile(link.memory, FILE_MAP_ALL_ACCESS, 0, 0, CONV_EDITOR_MEMORY_SIZE);
    if (!link.view) {
        printf("Could not map view of file (%d).\n", (int)GetLastError());
        // Memory and view are either both set or both null, so a later call can try again from the
        // start.
        close_handle(link.memory);
        return;
    }
    // If a mapping of this name was still open elsewhere, Windows returns that one with its old
    // contents, so it has to be cleared here.
    memset(link.view, 0, CONV_EDITOR_MEMORY_SIZE);
}

void conv_close_editor_memory()
{
    LinkLock lock;
    for (CardEditorLink &link : g_conv_editor_links)
        close_slot_memory(link);
}

// The command goes at the start of the block while nothing is queued, else
// after what is there; when it would pass the block's end the block starts
// again, and a command longer than the whole block is dropped.
void conv_post_editor_command(int slot, int command, const char *text)
{
    if (!valid_slot(slot))
        return;
    CardEditorLink &link = g_conv_editor_links[slot];
    HWND editor = nullptr;
    int queued = 0;
    {
        LinkLock lock;
        if (!link.process || !link.view)
            return;
        // The queue count tells conv_block_write where to append. A null text is sent as an empty
        // one.
        if (!conv_block_write(link.view, CONV_EDITOR_MEMORY_SIZE, link.commands_queued, command, text ? text : "")) {
            // The block is full (the keep-alives alone fill it in a long
            // session): start again at its start, which the editor knows by
            // the notification numbered 1.
            if (link.commands_queued == 0 ||
                !conv_block_write(link.view, CONV_EDITOR_MEMORY_SIZE, 0, command, text ? text : "")) {
                printf("Editor command %d dropped: it does not fit the shared block.\n", command);
                return;
            }
            link.commands_queued = 0;
        }
        // The number goes along with the message: the first command after an empty queue is 1, the
        // next 2. conv_read_editor_output counts it down again as answers arrive.
        queued = ++link.commands_queued;
        // Copied under the lock so that the messages below go out after its release; waiting on
        // the editor with the lock held would stall the watchers.
        editor = link.editor_window;
    }
    if (command != 1) {
        // Shown at the user's request: the editor may come to the front.
        if (command == 2 && text && text[0] == 'Y' && link.process_id)
            AllowSetForegroundWindow(link.process_id);
        if (editor)
            PostMessageA(editor, 1163, 1, queued);
        return;
    }
    // Command 1 quits the editor. Normally the message is sent, not posted, so that the editor can
    // handle it before the block is unmapped, with two seconds as the limit. During a relayout the
    // process is terminated without waiting.
    if (!g_lobby_relayout) {
        if (editor)
            SendMessageTimeoutA(editor, 1163, 1, queued, SMTO_ABORTIFHUNG, 2000, nullptr);
        LinkLock lock;
        close_slot_memory(link);
        return;
    }
    LinkLock lock;
    // Set before the process is ended, under the lock: the watcher then sees that the slot has
    // been cleared here and leaves its fields alone.
    link.quit_by_client = 1;
    if (link.process)
        TerminateProcess(link.process, 0);
    close_handle(link.process);
    close_slot_memory(link);
}

void conv_start_editor(int slot)
{
    if (!g_conv_card_feature_on || !valid_slot(slot))
        return;
    CardEditorLink &link = g_conv_editor_links[slot];
    // The old editor must go first, because quitting it still uses the queue count and window that
    // are reset below.
    quit_editor(slot);
    conv_meanings_editor_restarted(slot);
    {
        LinkLock lock;
        link.saved_path[0] = 0;
        // Slots 0 and 1 belong to the two sides, slot 2 to the work card, which keeps its pending
        // request.
        if (slot < 2)
            link.pending_request = -1;
        link.commands_queued = 0;
        // 1 means a start is under way, 0 that none is, and -1 asks the watcher thread to give the
        // start up.
        link.start_state = 1;
        link.editor_window = nullptr;
    }
    HANDLE thread = CreateThread(nullptr, 0, conv_editor_thread, (LPVOID)(INT_PTR)slot, 0, nullptr);
    if (thread)
        CloseHandle(thread);
    else {
        // No thread will clear the state now, so it is done here; otherwise the slot would seem to
        // be starting for good.
        LinkLock lock;
        link.start_state = 0;
    }
}

DWORD WINAPI conv_editor_thread(LPVOID arg)
{
    const int slot = (int)(INT_PTR)arg;
    if (!valid_slot(slot))
        return 0;
    CardEditorLink &link = g_conv_editor_links[slot];
    if (slot < 2)
        g_conv_side_web_card_name[slot][0] = 0;
    link.commands_queued = 0;
    // Pipe handles must be inheritable for the editor to use them as its standard streams; the two
    // ends kept by the client are taken out again below.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE in_read = nullptr, in_write = nullptr, out_read = nullptr, out_write = nullptr;
    if (!CreatePipe(&in_read, &in_write, &inherit, 0)) {
        print_system_error("CreatePipe");
        LinkLock lock;
        link.start_state = 0;
        return 0;
    }
    if (!CreatePipe(&out_read, &out_write, &inherit, 0)) {
        print_system_error("CreatePipe");
        CloseHandle(in_read);
        CloseHandle(in_write);
        LinkLock lock;
        link.start_state = 0;
        return 0;
    }
    // The client's ends stay out of the editor.
    SetHandleInformation(in_write, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    si.wShowWindow = SW_HIDE;
    si.hStdInput = in_read;
    si.hStdOutput = out_write;
    si.hStdError = out_write;
    // The program is always the one in our own folder, named in full.
    char folder[MAX_PATH] = "";
    if (!GetShortPathNameA(g_app_folder, folder, sizeof folder) || !folder[0])
        util_copy_text(folder, sizeof folder, g_app_folder);
    char program[MAX_PATH + 20], command[MAX_PATH + 60];
    snprintf(program, sizeof program, "%s\\tabrisk.exe", folder);
    // Slot and window handle follow -B with nothing between them: slot 2 and handle 1234 give
    // -B21234.
    snprintf(command, sizeof command, "\"%s\" -B%i%u", program, slot,
             (unsigned)(UINT_PTR)g_tbl_main_window);
    PROCESS_INFORMATION pi = {};
    bool cancelled = false;
    {
        LinkLock lock;
        // A cancel that came in while the pipes were being made skips the launch and falls through
        // to the same cleanup as a failed one.
        cancelled = link.start_state == -1;
        if (cancelled)
            link.start_state = 0;
    }
    const bool made = !cancelled && CreateProcessA(program, command, nullptr, nullptr, TRUE, 0, nullptr,
                                                   folder, &si, &pi);
    // The editor has its own copies of these ends. If the client kept out_write open, reading the
    // output would never report a broken pipe after the editor's end.
    CloseHandle(in_read);
    CloseHandle(out_write);
    if (!made) {
        CloseHandle(in_write);
        CloseHandle(out_read);
        LinkLock lock;
        link.start_state = 0;
        return 0;
    }
    CloseHandle(pi.hThread);
    HANDLE watched = nullptr;
    // The watcher needs a handle of its own, because quit_editor or a quit command may close
    // link.process while it waits. The original serves only if duplication fails.
    DuplicateHandle(GetCurrentProcess(), pi.hProcess, GetCurrentProcess(), &watched, SYNCHRONIZE | PROCESS_QUERY_INFORMATION,
                    FALSE, 0);
    {
        LinkLock lock;
        // The pipe ends of the previous editor stay open after its exit and are replaced here.
        close_handle(link.stdin_write);
        close_handle(link.stdout_read);
        link.stdin_write = in_write;
        link.stdout_read = out_read;
        link.process = pi.hProcess;
        link.process_id = pi.dwProcessId;
        if (link.start_state != -1)
            link.start_state = 0;
    }
    HANDLE wait_on = watched ? watched : pi.hProcess;
    for (;;) {
        DWORD code = 0;
        if (!GetExitCodeProcess(wait_on, &code) || code != STILL_ACTIVE)
            break;
        WaitForSingleObject(wait_on, 100);
    }
    LinkLock lock;
    if (!link.quit_by_client) {
        // The slot may have been emptied by quit_editor or may hold a newer editor's handle by
        // now; only this thread's own process is closed.
        if (link.process == pi.hProcess)
            close_handle(link.process);
        close_slot_memory(link);
        link.editor_window = nullptr;
    }
    link.quit_by_client = 0;
    if (watched)
        CloseHandle(watched);
    return 0;
}

// The code names both slot and kind of answer: 1 is an explanation from slot 1, 102 a file answer
// from slot 2. Only explanations take a command off the queue count.
void conv_read_editor_output(int code, int count)
{
    const int slot = code >= 100 ? code - 100 : code;
    if (!valid_slot(slot))
        return;
    CardEditorLink &link = g_conv_editor_links[slot];
    if (!link.process || !link.stdout_read)
        return;
    link.output[0] = 0;
    // Counted down before the pipe is looked at, so an answer without text still frees its place.
    if (code < 100 && link.commands_queued > 0)
        link.commands_queued--;
    DWORD waiting = 0;
    if (!PeekNamedPipe(link.stdout_read, nullptr, 0, nullptr, &waiting, nullptr) || waiting == 0 || count <= 0)
        return;
    // Never more than waits (no hang) nor than the buffer holds with its NUL.
    DWORD want = (DWORD)count;
    // ReadFile on a pipe blocks when nothing is there: with 500 bytes announced and 120 waiting,
    // 120 are read.
    if (want > waiting)
        want = waiting;
    if (want > CONV_EDITOR_MEMORY_SIZE - 1)
        want = CONV_EDITOR_MEMORY_SIZE - 1;
    DWORD got = 0;
    if (!ReadFile(link.stdout_read, link.output, want, &got, nullptr))
        got = 0;
    link.output[got] = 0;
    if (code >= 100) {
        const ConvFileAnswer answer = conv_parse_file_answer(link.output, got);
        if (!answer.ok)
            return;
        util_copy_text(link.saved_description, sizeof link.saved_description, answer.description.c_str());
        util_copy_text(link.saved_path, sizeof link.saved_path, answer.path.c_str());
        // An empty path means the side has no card file any more, so its card is dropped, with the
        // 1 marking the editor as the cause.
        if (slot < 2 && answer.path.empty())
            conv_drop_side_card(slot, 1);
        return;
    }
    const ConvExplanationAnswer answer = conv_parse_explanation(link.output, got);
    if (!answer.ok)
        return;
    if (answer.possible) {
        // An answer asked for by an earlier bidding box is not this one's.
        if (!conv_accept_possible_meaning(slot, answer.row, answer.column))
            return;
        conv_set_extra_explanation(answer.row, answer.column, answer.record);
    } else {
        // A reference to the table entry, so the old string is freed and replaced in place. An
        // empty record leaves null and so erases the explanation.
        char *&entry = g_conv_call_explanations[answer.row][answer.column];
        free(entry);
        entry = nullptr;
        if (!answer.record.empty())
            entry = _strdup(answer.record.c_str());
    }
    tbl_request_repaint(0);
}

void conv_send_card_folders(int slot)
{
    if (!valid_slot(slot) || !g_conv_editor_links[slot].editor_window)
        return;
    const char *login = srv_player_name(g_net_own_player);
    // Two folders with a tab between them: the shared default cards first, then those of the
    // logged-in player.
    std::string text = std::string(g_app_folder) + "\\convcards\\default convcards\t" + g_app_folder +
                       "\\convcards\\" + login + " convcards";
    conv_post_editor_command(slot, 10, text.c_str());
}

void conv_send_work_card_command()
{
    conv_post_editor_command(2, 9, "");
}

void conv_hide_editor_windows()
{
    // The work card's editor in slot 2 is left as it is.
    for (int slot = 0; slot < 2; slot++)
        if (g_conv_editor_links[slot].editor_window)
            conv_post_editor_command(slot, 2, "N");
}

void conv_send_auction_to_editor(int slot, int round, int seat, int kind, int level, int strain)
{
    const ConvAuction a = read_auction();
    const ConvAuctionRequest request = conv_encode_auction(a, round, seat, kind, level, strain);
    // Only slot 2 is taken as given. For other values, -1 included, the encoder picks the side
    // whose editor gets the request.
    const int target = slot == 2 ? 2 : request.side;
    if (!g_conv_editor_links[target].process || request.text.empty())
        return;
    conv_post_editor_command(target, kind == 1 ? 7 : 6, request.text.c_str());
    // Callers that want to mark a current explanation must do so after this call, which resets it.
    g_conv_current_explanation = -1;
}

void conv_show_editor_meaning(int slot)
{
    if (!valid_slot(slot))
        return;
    const ConvAuction a = read_auction();
    int round = 1, seat = 1;
    current_position(&round, &seat);
    // Back from the current position to the last call of the slot's side.
    for (int steps = 0; steps < CONV_ROUNDS * 4; steps++) {
        // From round 2, seat 1 the first step back gives round 1, seat 4, and the next seat 3.
        // Running below round 1 means there was no call to show.
        if (--seat < 1) {
            seat = 4;
            if (--round < 1)
                break;
        }
        // The auction arrays are not read past CONV_ROUNDS; the walk just goes on backwards until
        // it is in range.
        if (round > CONV_ROUNDS)
            continue;
        const int side = seat == 1 || seat == 3 ? 1 : 0;
        if ((slot == 2 || side == slot) && is_call(a, round, seat)) {
            conv_send_auction_to_editor(slot, round, seat, 1, 0, 0);
            break;
        }
    }
    // Posted after the auction, so the editor receives the call before it is told to show itself.
    // It is shown even when no call was found.
    conv_post_editor_command(slot, 2, "Y");
    if (HWND editor = g_conv_editor_links[slot].editor_window)
        SetForegroundWindow(editor);
}

void conv_request_last_call_explanation(int force)
{
    if (!world().deal_phase || world().deal_phase() >= 3)
        return;
    int round = 1, seat = 1;
    current_position(&round, &seat);
    // At round 1, seat 1 this gives round 0, which the range check below turns away: nobody has
    // called yet.
    if (--seat < 1) {
        seat = 4;
        round--;
    }
    if (round < 1 || round > CONV_ROUNDS)
        return;
    // Column c is table seat c + 1, column 4 seat 1.
    const int table_seat = seat == 4 ? 1 : seat + 1;
    const int player = g_srv_table_seats[table_seat];
    // The user's own call is not explained unless forced.
    if (!force && player > 0 && player == g_net_own_player)
        return;
    const ConvAuction a = read_auction();
    if (is_call(a, round, seat)) {
        conv_send_auction_to_editor(-1, round, seat, 0, 0, 0);
        // Round and seat in one number: round 1, seat 4 gives 24. It is set after the send, which
        // resets it to -1.
        g_conv_current_explanation = round * 20 + seat;
    } else {
        g_conv_current_explanation = -1;
    }
}

void conv_request_auction_explanations()
{
    g_conv_current_explanation = -1;
    const ConvAuction a = read_auction();
    if (a.start_seat < 1 || a.start_seat > 4)
        return;
    int end_round = 1, end_seat = 1;
    current_position(&end_round, &end_seat);
    int walked = 0;
    bool bid_seen = false;
    int round = 1, seat = a.start_seat;
    // Goes forward from the opening seat to the current position, or to the first empty place if
    // that comes sooner.
    while (round <= 19 && !(round == end_round && seat == end_seat)) {
        if (!is_call(a, round, seat))
            break;
        walked++;
        bid_seen = bid_seen || a.level[round][seat] >= 1;
        // Passes before the first bid are counted but not sent; from that bid on, each call is.
        if (bid_seen)
            conv_send_auction_to_editor(-1, round, seat, 0, 0, 0);
        // The round changes after seat 4, not after four calls: a start at seat 3 runs 3, 4, then
        // round 2, seat 1.
        if (++seat > 4) {
            seat = 1;
            round++;
        }
    }
    // With a single call so far, it becomes the current explanation, in the same form as above:
    // start seat 3 in round 1 gives 23.
    if (walked == 1)
        g_conv_current_explanation = 20 + a.start_seat;
}

// Frees rounds a to b for seats c to d; a = -1 stands for the whole table. Limits outside the
// table are clamped, so 0, 99, 2, 2 clears seat 2 in every round, and a reversed range frees
// nothing.
void conv_free_call_explanations(int a, int b, int c, int d)
{
    if (a == -1) {
        a = 1;
        b = CONV_ROUNDS;
        c = 1;
        d = 4;
    }
    if (a < 1)
        a = 1;
    if (b > CONV_ROUNDS)
        b = CONV_ROUNDS;
    if (c < 1)
        c = 1;
    if (d > 4)
        d = 4;
    for (int round = a; round <= b; round++)
        for (int seat = c; seat <= d; seat++) {
            free(g_conv_call_explanations[round][seat]);
            // Nulling the entry lets it be freed again or refilled by the next answer.
            g_conv_call_explanations[round][seat] = nullptr;
        }
}
