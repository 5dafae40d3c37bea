// The receive queue: messages cut and unwrapped from the server's frames,
// waiting for the dispatcher, oldest first. Window-free.
#pragma once

#include <cstdint>

struct ReceivedMessage {
    int length;               // message bytes, frame header not included
    unsigned char *data;      // own copy, followed by ten zero bytes (same block as the entry)
    ReceivedMessage *next;
};

extern ReceivedMessage *g_net_recv_queue;

// Appends a copy of length bytes; 0 when memory runs out (message dropped).
ReceivedMessage *net_queue_message(int length, const unsigned char *data);
// Removes and returns the first entry; the caller frees it with
// net_queue_free_entry.
ReceivedMessage *net_queue_pop();
int net_queue_not_empty();
void net_queue_free_entry(ReceivedMessage *entry);
void net_queue_clear();
