// The play advice between the run's thread and the window (robot_play_advice.h).
#include "bidding/robot_play_advice.h"

#include <windows.h>

#include <cstdio>

#include "bidding/robot_engine.h"
#include "bidding/robot_play_advice_rules.h"
#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/main_window.h"
#include "core/tbl_commands.h"

namespace {

// Carries play advice from the robot's run to the window through one shared record guarded by a
// critical section. robot_play_advice_begin stores the deal before the run starts; lines and
// blocks then update the ratings through the rules functions, and a change posts CMD_ROBOT_ADVICE.
// On that command robot_play_advice_show copies the ratings into the globals the painter reads, so
// painting needs no lock.
struct AdviceShared {
    CRITICAL_SECTION lock;
    RobotPlayAdvice advice;
    RobotTableView view; // the deal the run began on
    AdviceShared()
    {
        InitializeCriticalSection(&lock);
        for (auto &suit : advice.values)
            for (int &value : suit)
                value = -1;
    }
};

AdviceShared &shared()
{
    // Built on first use, so the critical section is initialised before the first Locked can enter
    // it.
    static AdviceShared s;
    return s;
}

// Holds the lock for the enclosing scope and releases it on every way out, early returns included.
struct Locked {
    Locked() { EnterCriticalSection(&shared().lock); }
    ~Locked() { LeaveCriticalSection(&shared().lock); }
};

void post_ratings()
{
    if (g_tbl_main_window)
        PostMessageA(g_tbl_main_window, WM_COMMAND, (WPARAM)CMD_ROBOT_ADVICE, 0);
}

} // namespace

void robot_play_advice_begin()
{
    RobotTableView view;
    // The table is read before the lock is taken, so the hook never runs while it is held.
    if (g_robot_world.read_table)
        g_robot_world.read_table(&view);
    Locked l;
    shared().view = view;
    robot_advice_begin(shared().advice, view);
}

RobotTableView robot_play_advice_view()
{
    Locked l;
    return shared().view;
}

void robot_play_advice_card_played(int suit, int rank)
{
    Locked l;
    robot_advice_card_played(shared().advice, suit, rank);
}

bool robot_play_advice_write_file()
{
    std::string text;
    {
        // Only the text is composed under the lock; the slower file write works on the copy.
        Locked l;
        text = robot_advice_file(shared().view, robot_advice_contract_strain(shared().view));
    }
    char path[MAX_PATH + 40];
    const int n = snprintf(path, sizeof path, "%s\\robots\\tovo\\tovo.txt", g_app_folder);
    // snprintf returns the full length needed, so a result of sizeof path or more means a cut
    // path, which is not opened.
    FILE *f = n > 0 && n < (int)sizeof path ? fopen(path, "wb") : nullptr;
    if (!f) {
        DBG_WRITE(-1, "ROBOT", "the advice file %s cannot be written", path);
        return false;
    }
    const bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that the file is closed even after a short write, and its own failure
    // counts too.
    return fclose(f) == 0 && ok;
}

void robot_play_advice_line(const std::string &line)
{
    bool changed;
    {
        Locked l;
        changed = robot_advice_line_written(shared().advice, line.c_str());
    }
    if (changed)
        post_ratings();
}

void robot_play_advice_block(const char *block)
{
    bool read;
    std::string text;
    {
        Locked l;
        read = robot_advice_block(shared().advice, block);
        if (read)
            text = shared().advice.advice_text.substr(0, 200);
    }
    if (read) {
        DBG_WRITE(0, "ROBOT", "advice read: %s", text.c_str());
        post_ratings();
    }
}

void robot_play_advice_clear()
{
    {
        Locked l;
        RobotPlayAdvice &a = shared().advice;
        for (auto &suit : a.values)
            for (int &value : suit)
                value = -1;
        // With collecting at 0, blocks that still arrive are ignored until the next "p" line.
        a.collecting = 0;
        a.advice_state = 0;
    }
    post_ratings();
}

void robot_play_advice_show()
{
    int state;
    {
        Locked l;
        const RobotPlayAdvice &a = shared().advice;
        for (int s = 0; s < 5; s++)
            for (int k = 0; k < 15; k++)
                g_robot_card_values[s][k] = a.values[s][k];
        state = a.advice_state;
    }
    if (g_robot_advice_mode && state == 2)
        g_robot_values_shown = 2;
    if (g_robot_world.repaint)
        g_robot_world.repaint();
}
