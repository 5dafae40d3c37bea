// The bidding box's requests to the editors for the meanings of possible
// calls (conv_editor_meanings.h).
#include "bidding/conv_editor_meanings.h"

#include "bidding/conv_editor_link.h"
#include "bidding/conv_editor_meanings_rules.h"
#include "bidding/robot_services.h"

namespace {

// Touched by the window thread only (the hover, the box and the answers
// announced to the main window).
ConvMeaningRequests g_requests;

} // namespace

void conv_request_possible_call_meaning(int level, int strain)
{
    if (!conv_meanings_wanted(g_requests, level, strain) || !conv_extra_explanation(level, strain).empty())
        return;
    const ConvEditorWorld &world = g_conv_editor_world;
    if (!world.deal_phase || world.deal_phase() >= 3 || !world.auction_position)
        return;
    int round = 1, seat = 1;
    world.auction_position(&round, &seat);
    if (round < 1 || round > CONV_ROUNDS || seat < 1 || seat > 4)
        return;
    const int slot = seat == 1 || seat == 3 ? 1 : 0;
    const CardEditorLink &link = g_conv_editor_links[slot];
    if (!link.process || !link.view || !link.editor_window)
        return;   // not linked yet: asked when the pointer comes back
    // Written only when the auction so far and the call hold a bid and the
    // block has room: the queue count says whether it went.
    const int before = link.commands_queued;
    conv_send_auction_to_editor(-1, round, seat, 2, level, strain);
    if (link.commands_queued != before)
        conv_meanings_asked(g_requests, slot, level, strain);
}

void conv_meanings_box_opened()
{
    conv_meanings_new_box(g_requests);
}

bool conv_accept_possible_meaning(int slot, int level, int strain)
{
    return conv_meanings_answered(g_requests, slot, level, strain);
}

void conv_meanings_editor_restarted(int slot)
{
    conv_meanings_forget_slot(g_requests, slot);
}
