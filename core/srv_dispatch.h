// The server-message dispatcher: one message per call, taken from the receive
// queue, a cached record or the compose buffer, routed through the prelude
// (upgrade, keep-alive echo, block and long-record collectors), the shared
// preparation and the fixed handler chain, then the end-of-dispatch steps
// (deferred message box). Each call keeps its own frame, so nested calls are safe.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/srv_prelude.h"

extern int g_srv_dispatch_hold;     // above 0: receive notifications are deferred
extern int g_srv_dispatch_deferred; // 1 when a notification waits for the hold to end
extern int g_srv_initial_load;      // 1..3 while the initial load after login runs

enum {
    SRV_COMPOSE_BUFFER_SIZE = 5500,
    SRV_BOX_TEXT_SIZE = 1001,
    SRV_BOX_CAPTION_SIZE = 256,
};

// Where the next message comes from: 0 the receive queue, 1 the cached
// record, 2 the text in g_srv_compose_buffer. Callers reset it to 0.
extern int g_srv_message_source;
extern char g_srv_compose_buffer[SRV_COMPOSE_BUFFER_SIZE];

// The collectors and the capture switch are in srv_prelude.h.
extern int g_srv_capture_flag2;
extern int g_srv_ask_explanation;

// A seat reserved for the user at another table, joined after the login.
enum { NET_REJOIN_NAME_SIZE = 32 };
extern int g_net_rejoin_host, g_net_rejoin_seat, g_net_rejoin_room, g_net_rejoin_table_type;
extern char g_net_rejoin_host_name[NET_REJOIN_NAME_SIZE];
void srv_clear_rejoin();

struct DeferredMessageBox {
    char text[SRV_BOX_TEXT_SIZE];
    char caption[SRV_BOX_CAPTION_SIZE];
    HWND parent;
    int kind; // message-box style; -1 none
};
extern DeferredMessageBox g_srv_deferred_box;

// What a chain block tells the dispatcher to do next.
enum SrvStep { SRV_NEXT, SRV_RETURN_0, SRV_RETURN_1, SRV_TO_END };

// Frame tests for the chain's match functions: a type-15 message with the
// code byte (and the sub-code byte, and the byte after it).
inline bool srv_is15(const SrvFrame &f, int code)
{
    return f.kind == 15 && f.byte(1) == code;
}
inline bool srv_is15(const SrvFrame &f, int code, int sub)
{
    return srv_is15(f, code) && f.byte(2) == sub;
}
inline bool srv_is15v(const SrvFrame &f, int sub, int sub2)
{
    return srv_is15(f, 'v', sub) && f.byte(3) == sub2;
}

// One entry of the handler chain: when match holds, handler runs and says
// what comes next. The chain itself is a table of the wiring layer.
struct SrvChainEntry {
    const char *name;
    bool (*match)(const SrvFrame &frame);
    SrvStep (*handler)(SrvFrame &frame);
};
// The handler chain in its fixed order; entries of later features do nothing
// yet and are replaced in place (app/srv_chain.cpp, one entry a line).
extern SrvChainEntry g_srv_chain[];
extern const int g_srv_chain_length;
SrvChainEntry *srv_chain_entry(const char *name);

// Dispatches one message from the current source; 1 when a handler changed
// the lobby's table list (the caller re-sorts), else 0.
int srv_dispatch_message();
// Defers a message box to the end of the running dispatch; a later call in
// the same dispatch replaces an earlier one.
void srv_defer_message_box(HWND parent, const char *text, const char *caption, int kind);
// The closed type-22 block, handed to the table's text handling.
void srv_hand_over_block(int slot, const char *text);
// The start of a deal at the user's table: the board's result rows and
// markers cleared, the claim state, a new rubber, the teaching table's quiz.
void srv_start_table_deal();
// Resets the collectors and the capture (session start and end).
void srv_reset_collectors();
