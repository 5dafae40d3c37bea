// The interpreter's window-side callbacks and the do-nothing default. See
// lin_host.h.
#include "movie/lin_host.h"

// Forwards four requests to the current host, skipping a callback whose slot is null. A null host
// is replaced by the static all-null one, so g_lin_host can be dereferenced without a test. Only
// the pointer is kept, so an installed host must outlive its use.
static LinHost s_null_host = {};
LinHost *g_lin_host = &s_null_host;

void lin_set_host(LinHost *host)
{
    g_lin_host = host ? host : &s_null_host;
}

void lin_host_repaint(int update_now)
{
    if (g_lin_host->repaint)
        g_lin_host->repaint(g_lin_host->ctx, update_now);
}

void lin_host_announce_trick_end()
{
    if (g_lin_host->announce_trick_end)
        g_lin_host->announce_trick_end(g_lin_host->ctx);
}

void lin_host_kill_timer(int timer)
{
    if (g_lin_host->kill_timer)
        g_lin_host->kill_timer(g_lin_host->ctx, timer);
}

void lin_host_autoplay_forced_card()
{
    if (g_lin_host->autoplay_forced_card)
        g_lin_host->autoplay_forced_card(g_lin_host->ctx);
}
