// Receive and send chains of 64,000-byte chunks with per-kind free lists.
#include "core/net_chain.h"

#include <cstring>
#include <new>

// Keeps bytes in linked chunks: new ones go behind the last chunk's fill, and old ones leave from
// the first chunk's read position. Used-up chunks return to the free list indexed by their kind,
// so entry 0 stays unused. Received data leaves frame by frame, data to send as a plain run of
// bytes.
static FrameChunk *s_free[3];
static long s_allocations;

FrameChunk *net_chunk_take(int kind)
{
    FrameChunk *c = s_free[kind];
    if (c) {
        s_free[kind] = c->next;
    } else {
        c = new (std::nothrow) FrameChunk();
        if (!c)
            return nullptr;
        s_allocations++;
    }
    c->next = nullptr;
    c->kind = kind;
    c->fill = 0;
    c->read = 0;
    return c;
}

void net_chain_release(FrameChunk *head)
{
    if (!head)
        return;
    // The head's kind decides the list for the whole chain, so a chain must not mix kinds.
    FrameChunk **end = &s_free[head->kind];
    while (*end)
        end = &(*end)->next;
    *end = head;
}

long net_chunk_allocations()
{
    return s_allocations;
}

int net_chunk_free_count(int kind)
{
    int n = 0;
    for (FrameChunk *c = s_free[kind]; c; c = c->next)
        n++;
    return n;
}

int net_chain_append(FrameChunk *head, const uint8_t *bytes, int n)
{
    if (!head || n < 0 || n > NET_BUFFER_SIZE)
        return -1;
    FrameChunk *last = head;
    while (last->next)
        last = last->next;
    // A block is never split: 20 bytes behind a fill of 63,990 go whole into a new chunk.
    // net_chain_take_frame needs this to find a frame in one piece.
    if (last->fill + n > NET_BUFFER_SIZE) {
        FrameChunk *c = net_chunk_take(last->kind);
        if (!c)
            return -1;
        last->next = c;
        last = c;
    }
    memcpy(last->data + last->fill, bytes, (size_t)n);
    last->fill += n;
    return 0;
}

int net_chain_write_frame(FrameChunk *head, const uint8_t *message, int length)
{
    if (length <= 0 || length > NET_MAX_MESSAGE)
        return -1;
    uint8_t header[2];
    net_frame_header(length + 2, header);
    // Header and message may land in different chunks, which is harmless because
    // net_chain_fill_send joins the bytes again.
    if (net_chain_append(head, header, 2) != 0)
        return -1;
    return net_chain_append(head, message, length);
}

int net_chain_take_frame(FrameChunk **head, uint8_t *buf, bool *more)
{
    *more = false;
    FrameChunk *c = *head;
    if (!c || c->read >= c->fill)
        return 0;
    int avail = c->fill - c->read;
    int len = avail >= 2 ? net_frame_length(c->data + c->read) : -1;
    int result = len;
    // The shortest frame is 3 bytes: two of header and one of message.
    if (len < 3 || len > avail) {
        c->read = c->fill;
        result = -2;
    } else {
        memcpy(buf, c->data + c->read, (size_t)len);
        c->read += len;
    }
    if (c->read < c->fill) {
        *more = true;
    } else if (c->next) {
        *head = c->next;
        // Unlinked first, or the release would take the remaining chain along.
        c->next = nullptr;
        net_chain_release(c);
        *more = true;
    } else {
        c->fill = 0;
        c->read = 0;
    }
    return result;
}

int net_chain_fill_send(FrameChunk **head, uint8_t *buf, int count, int cap, bool *more)
{
    *more = false;
    FrameChunk *c = *head;
    while (c && count < cap) {
        int avail = c->fill - c->read;
        // With 63,000 of 64,000 bytes used and 5,000 queued, 1,000 are copied, 4,000 stay and more
        // becomes true.
        int n = avail < cap - count ? avail : cap - count;
        memcpy(buf + count, c->data + c->read, (size_t)n);
        count += n;
        c->read += n;
        if (c->read < c->fill)
            break;
        FrameChunk *next = c->next;
        c->next = nullptr;
        if (next) {
            net_chain_release(c);
            c = next;
        } else {
            // The last chunk stays as the chain's empty head.
            c->fill = 0;
            c->read = 0;
            break;
        }
    }
    *head = c;
    *more = c && c->read < c->fill;
    return count;
}
