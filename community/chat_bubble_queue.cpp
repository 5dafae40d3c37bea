// The speech bubbles' lines (chat_bubble_queue.h). Every index is checked
// against the slot's count, so no queue is read or written out of range and
// no count leaves 0..10 whatever order the callers end and add lines in.
#include "community/chat_bubble_queue.h"

#include <cstring>

#include "core/util_safety.h"

namespace {

// Keeps a board of slots in which a line is shown at once or waits in its slot's queue and moves
// up when the shown one ends. A slot's count covers the shown line too, so with count n above 1
// the waiting lines are queue[0] to queue[n - 2], oldest first. Text and sender of the shown line
// live in the board and its flags in the slot; set_shown writes both halves together. Adding to a
// full slot runs the same advance that callers use, which takes the queue's head out through
// chat_bubbles_remove.
bool valid(int slot)
{
    return slot >= 0 && slot < CHAT_BUBBLE_SLOTS;
}

// Slots 1 and 2 both give text 1, and the seats follow one below their slot: slot 3 gives 2, slot
// 6 gives 5. The slot must be valid already.
int shown_index(int slot)
{
    return slot == 0 ? 0 : slot <= 2 ? 1 : slot - 1;
}

bool has_sender(int slot)
{
    return slot <= 2;
}

void set_shown(ChatBubbleBoard &b, int slot, const char *text, int sender, int is_private,
               int kind, int logged_off)
{
    ChatBubbleSlot &s = b.slots[slot];
    util_copy_text(b.shown[shown_index(slot)], CHAT_BUBBLE_TEXT_SIZE, text);
    if (has_sender(slot))
        b.shown_sender[slot == 0 ? 0 : 1] = sender;
    s.is_private = is_private;
    s.kind = kind;
    s.sender_logged_off = logged_off;
}

void put(ChatBubble &q, const char *text, int sender, int is_private, int kind, int logged_off)
{
    util_copy_text(q.text, sizeof q.text, text);
    q.sender = sender;
    q.is_private = is_private;
    q.kind = kind;
    q.sender_logged_off = logged_off;
}

int queued(const ChatBubbleSlot &s)
{
    return s.count > 1 ? s.count - 1 : 0;
}

} // namespace

void chat_bubbles_reset(ChatBubbleBoard &b)
{
    std::memset(&b, 0, sizeof b);
    // Zero would read as a line of player 0, so both senders need -1 after the clearing.
    b.shown_sender[0] = b.shown_sender[1] = -1;
}

const char *chat_bubbles_text(const ChatBubbleBoard &b, int slot)
{
    return valid(slot) ? b.shown[shown_index(slot)] : "";
}

int chat_bubbles_sender(const ChatBubbleBoard &b, int slot)
{
    if (!valid(slot) || !has_sender(slot))
        return -1;
    return b.shown_sender[slot == 0 ? 0 : 1];
}

int chat_bubbles_shows_at_once(const ChatBubbleBoard &b, int slot, int sender)
{
    return valid(slot) && (b.slots[slot].count <= 0 || sender == -1);
}

void chat_bubbles_add(ChatBubbleBoard &b, int slot, const char *line, int sender,
                      int is_private, int kind)
{
    if (!valid(slot))
        return;
    ChatBubbleSlot &s = b.slots[slot];
    if (!line)
        line = "";
    // Ending the shown line takes the count from 10 to 9, which frees queue[8] for either branch
    // below.
    if (s.count >= CHAT_BUBBLE_MAX_COUNT)
        chat_bubbles_advance(b, slot);
    if (s.count <= 0 || sender == -1) {
        if (s.count > 0) {
            // A notice: the shown line goes to the front of the queue and
            // is shown again after it.
            for (int i = queued(s); i > 0; --i)
                s.queue[i] = s.queue[i - 1];
            put(s.queue[0], b.shown[shown_index(slot)], chat_bubbles_sender(b, slot),
                s.is_private, s.kind, s.sender_logged_off);
        }
        set_shown(b, slot, line, sender, is_private, kind, 0);
    } else {
        put(s.queue[s.count - 1], line, sender, is_private, kind, 0);
    }
    ++s.count;
}

void chat_bubbles_advance(ChatBubbleBoard &b, int slot)
{
    if (!valid(slot))
        return;
    ChatBubbleSlot &s = b.slots[slot];
    set_shown(b, slot, "", -1, 0, 0, 0);
    if (s.count > 1) {
        // q refers into the queue, so its line is copied to the shown place before the removal
        // shifts the next one over it.
        const ChatBubble &q = s.queue[0];
        set_shown(b, slot, q.text, q.sender, q.is_private, q.kind, q.sender_logged_off);
        chat_bubbles_remove(b, slot, 0);
    } else {
        s.count = 0;
    }
}

void chat_bubbles_remove(ChatBubbleBoard &b, int slot, int index)
{
    if (!valid(slot))
        return;
    ChatBubbleSlot &s = b.slots[slot];
    const int n = queued(s);
    if (index < 0 || index >= n)
        return;
    for (int i = index; i + 1 < n; ++i)
        s.queue[i] = s.queue[i + 1];
    --s.count;
}

void chat_bubbles_remove_of(ChatBubbleBoard &b, int slot, int player)
{
    if (!valid(slot))
        return;
    // Going from the back, a removal shifts entries already looked at, so none is skipped.
    for (int i = queued(b.slots[slot]) - 1; i >= 0; --i)
        if (b.slots[slot].queue[i].sender == player)
            chat_bubbles_remove(b, slot, i);
}

void chat_bubbles_age_of(ChatBubbleBoard &b, int slot, int player)
{
    if (!valid(slot))
        return;
    ChatBubbleSlot &s = b.slots[slot];
    for (int i = 0; i < queued(s); i++)
        if (s.queue[i].sender == player)
            s.queue[i].sender_logged_off = 1;
    // The sender number stays and the flag alone changes; a queued line takes its flag along when
    // it is shown.
    if (s.count > 0 && has_sender(slot) && b.shown_sender[slot == 0 ? 0 : 1] == player)
        s.sender_logged_off = 1;
}

void chat_bubbles_empty(ChatBubbleBoard &b, int slot)
{
    if (!valid(slot))
        return;
    set_shown(b, slot, "", -1, 0, 0, 0);
    b.slots[slot].count = 0;
}
