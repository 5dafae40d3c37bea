// Chains of large chunks that hold a connection's received frames and its
// framed bytes waiting to be sent. Released chunks go to a free list of their
// kind and are reused before anything new is allocated. Window-free.
#pragma once

#include <cstdint>

#include "core/net_wire.h"

enum { NET_CHUNK_RECEIVE = 1, NET_CHUNK_SEND = 2 };

struct FrameChunk {
    FrameChunk *next;
    int kind;      // NET_CHUNK_RECEIVE or NET_CHUNK_SEND
    int fill;      // bytes written
    int read;      // bytes taken out
    uint8_t data[NET_BUFFER_SIZE];
};

// A chunk of the kind, from the head of its free list or new; 0 when memory
// runs out.
FrameChunk *net_chunk_take(int kind);
// Appends a whole chain to the end of the free list of its kind.
void net_chain_release(FrameChunk *head);
// Chunks allocated so far and chunks waiting on the free lists (tests).
long net_chunk_allocations();
int net_chunk_free_count(int kind);

// Appends n bytes (at most NET_BUFFER_SIZE) behind the fill of the chain's
// last chunk, or all of them in a new chunk linked behind it when they do
// not fit. -1 when memory runs out (nothing appended).
int net_chain_append(FrameChunk *head, const uint8_t *bytes, int n);

// Frames a message (length bytes) into a send chain. -1 when the message is
// empty, too long for a frame, or memory runs out.
int net_chain_write_frame(FrameChunk *head, const uint8_t *message, int length);

// Takes the first frame of a receive chain into buf (NET_BUFFER_SIZE bytes).
// Returns its length, header included, or 0 when no frame waits; *more is set
// when frames remain. A used-up head chunk followed by another is released.
// A chunk whose bytes cannot be framed (cannot happen when only whole frames
// are appended) is emptied and -2 returned.
int net_chain_take_frame(FrameChunk **head, uint8_t *buf, bool *more);

// Moves bytes from the front of a send chain behind the count bytes already
// in buf (capacity cap). Emptied chunks are released; an emptied chain gets a
// fresh head. Returns the new count; *more is set when bytes remain queued.
int net_chain_fill_send(FrameChunk **head, uint8_t *buf, int count, int cap, bool *more);
