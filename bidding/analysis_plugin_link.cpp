// The analysis plug-in link. See analysis_plugin_link.h.
#include "bidding/analysis_plugin_link.h"

#include <cstdio>
#include <cstring>

#include "bidding/analysis_plugin_link_rules.h"
#include "core/dbg_log.h"

// Talks to the analysis plug-in as a small state machine around g_robot_plugin_state, which the
// functions below share. Commands are built by the rules module and sent through ask, and the
// copied answer decides the next state. The analysis command sets up the deal when the state is 0,
// replays the cards already played and then fetches the card classes. A card told later drops the
// state back to 1, so the classes have to be fetched again. A callback the host leaves null is
// skipped.
RobotPluginEntry g_robot_plugin_entry;
int g_robot_plugin_state;
int g_robot_plugin_card_class[5][15];

namespace {

RobotPluginHost g_host; // all slots null

// The plug-in's answer, copied at once (bounded): a missing answer counts
// as an error.
struct Answer {
    char text[PLUGIN_ANSWER_LIMIT + 1] = "";
    bool error = false;
};

Answer ask(const char *command)
{
    Answer a;
    const char *reply = g_robot_plugin_entry ? g_robot_plugin_entry(command) : nullptr;
    if (!reply) {
        snprintf(a.text, sizeof a.text, "error: no answer to %s", command);
        a.error = true;
        return a;
    }
    size_t n = 0;
    // Reading stops at the limit, so an answer with no NUL in its first 4096 characters is cut
    // there and still ends inside text.
    while (n < PLUGIN_ANSWER_LIMIT && reply[n])
        n++;
    memcpy(a.text, reply, n);
    a.text[n] = 0;
    a.error = plugin_answer_is_error(a.text);
    return a;
}

void show_box(const char *text, const char *caption)
{
    if (g_host.show_box)
        g_host.show_box(text, caption);
}

void retry_timer(int start)
{
    if (g_host.retry_timer)
        g_host.retry_timer(start);
}

void clear_classes()
{
    memset(g_robot_plugin_card_class, 0, sizeof g_robot_plugin_card_class);
}

// "setlingoxEnglish" and the deal; then the cards played so far. False
// when the set-up ends (analysis stays or goes off).
bool set_up_deal()
{
    if (ask("setlingoxEnglish").error)
        return false;
    RobotPluginDeal deal;
    if (g_host.read_deal)
        g_host.read_deal(&deal);
    char command[PLUGIN_COMMAND_SIZE];
    // Without a read_deal callback the declarer stays 0, which has no seat letter, so the command
    // is refused here.
    if (!plugin_deal_command(deal.contract_tricks, deal.strain, deal.declarer, deal.owners, command,
                             sizeof command)) {
        show_box("error: the deal has no contract to analyse", "Error");
        return false;
    }
    const Answer a = ask(command);
    if (a.error) {
        show_box(a.text, "Error");
        return false;
    }
    // Must come before the replay: robot_tell_plugin_card returns at once while the state is 0 or
    // less.
    g_robot_plugin_state = 1;
    const int count = deal.played_count < 0 ? 0 : deal.played_count > 52 ? 52 : deal.played_count;
    for (int i = 0; i < count; i++) {
        const RobotPluginDeal::Card &c = deal.played[i];
        robot_tell_plugin_card(1, c.suit, c.rank, c.trick, c.position);
        // A refused card has already set the state to 0, so the remaining cards are not sent.
        if (g_robot_plugin_state == 0)
            return false;
    }
    return true;
}

} // namespace

void robot_set_plugin_host(const RobotPluginHost *host)
{
    g_host = host ? *host : RobotPluginHost{};
}

void robot_analysis_command()
{
    if (!g_robot_plugin_entry || g_robot_plugin_state == -1 || g_robot_plugin_state == 3)
        return;
    if (g_robot_plugin_state == 2)
        g_robot_plugin_state = 1;
    if (g_host.end_trick_pause)
        g_host.end_trick_pause();
    // In state 1 the plug-in already holds the deal, so just the classes are asked for.
    if (g_robot_plugin_state == 0 && !set_up_deal())
        return;
    clear_classes();
    robot_fetch_plugin_card_classes();
}

void robot_tell_plugin_card(int played, int suit, int rank, int trick, int)
{
    if (g_robot_plugin_state <= 0 || !g_robot_plugin_entry)
        return;
    retry_timer(0);
    char command[40];
    if (!plugin_card_command(played, suit, rank, trick, command, sizeof command)) {
        g_robot_plugin_state = 0;
        return;
    }
    // Classes shown or awaited belong to the earlier position. State 1 also lets the analysis
    // command run again after a wait in state 3.
    g_robot_plugin_state = 1;
    const Answer a = ask(command);
    if (a.error) {
        g_robot_plugin_state = 0;
        show_box(a.text, command);
    }
}

void robot_fetch_plugin_card_classes()
{
    // State 3 passes this test, so the fetch can be repeated while classes are still awaited.
    if (g_robot_plugin_state <= 0 || !g_robot_plugin_entry)
        return;
    g_robot_plugin_state = 3;
    retry_timer(0);
    RobotPluginDeal deal;
    if (g_host.read_deal)
        g_host.read_deal(&deal);
    char command[24];
    snprintf(command, sizeof command, "cardclass%i", deal.trick);
    const Answer a = ask(command);
    if (a.error) {
        // Left waiting, the analysis command would be refused for good:
        // analysis goes off and the user may start it again.
        g_robot_plugin_state = 0;
        show_box(a.text, "retstr");
        return;
    }
    if (!plugin_read_card_classes(a.text, g_robot_plugin_card_class)) {
        // The classes read so far stay in the array, and the state remains 3.
        retry_timer(1);
        return;
    }
    g_robot_plugin_state = 2;
    char trick[12];
    snprintf(trick, sizeof trick, "%d", deal.trick);
    DBG_WRITE(0, "ROBOT", "Analysis classes shown at trick %s", trick);
    if (g_host.repaint_table)
        g_host.repaint_table();
}

void robot_reset_plugin_analysis()
{
    if (g_robot_plugin_state == -1)
        return;
    retry_timer(0);
    g_robot_plugin_state = 0;
    clear_classes();
}
