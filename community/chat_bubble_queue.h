// The speech bubbles' lines, window-free: seven slots (0 the lobby chat
// strip, 1 and 2 the table, 3 to 6 seats 1 to 4), each showing one line and
// queueing up to nine more. Slots 1 and 2 share one shown text and sender
// but keep their own queues and counts. Formatting the lines, sounds and
// repaints are the caller's (chat_bubbles.cpp).
#pragma once

enum {
    CHAT_BUBBLE_SLOTS = 7,
    CHAT_BUBBLE_QUEUE = 9,       // waiting lines per slot
    CHAT_BUBBLE_MAX_COUNT = 10,  // the shown line and the queue
    CHAT_BUBBLE_TEXT_SIZE = 600, // a formatted line and its NUL
    CHAT_BUBBLE_INCOMING = 500,  // incoming texts are cut at 500 characters
};

struct ChatBubble {
    char text[CHAT_BUBBLE_TEXT_SIZE];
    int sender, is_private, kind, sender_logged_off;
};

struct ChatBubbleSlot {
    int is_private, kind, sender_logged_off;
    int count; // lines of the slot including the shown one, 0..10
    ChatBubble queue[CHAT_BUBBLE_QUEUE];
};

struct ChatBubbleBoard {
    ChatBubbleSlot slots[CHAT_BUBBLE_SLOTS];
    // Shown texts: 0 the lobby, 1 the table (slots 1 and 2), 2..5 seats 1..4.
    char shown[6][CHAT_BUBBLE_TEXT_SIZE];
    int shown_sender[2]; // the lobby and the table; -1 none
};

// Empties every slot.
void chat_bubbles_reset(ChatBubbleBoard &b);
// The shown text of a slot ("" for a slot out of range).
const char *chat_bubbles_text(const ChatBubbleBoard &b, int slot);
// The sender of a slot's shown line: -1 none (seat slots keep none).
int chat_bubbles_sender(const ChatBubbleBoard &b, int slot);
// 1 when a new line from this sender would be shown at once (the slot shows
// nothing, or the line is a notice without sender).
int chat_bubbles_shows_at_once(const ChatBubbleBoard &b, int slot, int sender);
// Adds a formatted line: shown at once when the slot is idle or the line is
// a notice (sender -1), which puts the shown line back at the front of the
// queue; otherwise queued. A full slot (10) ends its shown line first.
void chat_bubbles_add(ChatBubbleBoard &b, int slot, const char *line, int sender,
                      int is_private, int kind);
// Ends the shown line; the oldest queued line takes its place.
void chat_bubbles_advance(ChatBubbleBoard &b, int slot);
// Removes queued line index (0 the oldest); the later lines move up.
void chat_bubbles_remove(ChatBubbleBoard &b, int slot, int index);
// Removes the queued lines of a player, last to first.
void chat_bubbles_remove_of(ChatBubbleBoard &b, int slot, int player);
// Marks a player's lines of a slot, queued and shown, as from a player who
// has gone: they are offered for closing, not for a reply.
void chat_bubbles_age_of(ChatBubbleBoard &b, int slot, int player);
// Empties a slot: its shown text and its whole queue.
void chat_bubbles_empty(ChatBubbleBoard &b, int slot);
