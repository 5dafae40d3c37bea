// Receive queue: a singly linked FIFO of own copies of server messages.
#include "core/net_queue.h"

#include <cstring>
#include <new>

ReceivedMessage *g_net_recv_queue;
// Last entry, so appending a burst does not walk the whole list; trusted only
// while the head it belongs to is still the queue's head chain.
static ReceivedMessage *s_tail;

ReceivedMessage *net_queue_message(int length, const unsigned char *data)
{
    if (length < 0)
        return nullptr;
    // The entry and its bytes in one block: a burst of thousands of
    // messages makes one allocation each, not two.
    const size_t bytes = (size_t)length + 10;
    unsigned char *block = new (std::nothrow) unsigned char[sizeof(ReceivedMessage) + bytes];
    if (!block)
        return nullptr;
    ReceivedMessage *e = new (block) ReceivedMessage();
    e->data = block + sizeof(ReceivedMessage);
    if (length > 0)
        memcpy(e->data, data, (size_t)length);
    memset(e->data + length, 0, 10);
    e->length = length;
    e->next = nullptr;
    if (!g_net_recv_queue) {
        g_net_recv_queue = e;
    } else {
        ReceivedMessage *last = s_tail && !s_tail->next ? s_tail : g_net_recv_queue;
        while (last->next)
            last = last->next;
        last->next = e;
    }
    s_tail = e;
    return e;
}

ReceivedMessage *net_queue_pop()
{
    ReceivedMessage *e = g_net_recv_queue;
    if (!e)
        return nullptr;
    g_net_recv_queue = e->next;
    e->next = nullptr;
    if (s_tail == e)
        s_tail = nullptr;
    return e;
}

int net_queue_not_empty()
{
    return g_net_recv_queue != nullptr;
}

void net_queue_free_entry(ReceivedMessage *entry)
{
    if (!entry)
        return;
    entry->~ReceivedMessage();
    delete[] reinterpret_cast<unsigned char *>(entry);
}

void net_queue_clear()
{
    while (ReceivedMessage *e = net_queue_pop())
        net_queue_free_entry(e);
    s_tail = nullptr;
}
