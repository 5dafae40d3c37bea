// The window-free decisions about one received chat line: whether it is
// dropped, hidden from the chat pane or shown, how it is labelled and
// marked up, whether it counts as private, which voice kind speaks it and
// which speech-bubble slot shows it. The dispatcher's chat handler fills
// ChatFacts from the globals; natively tested.
#pragma once

#include <cstddef>

enum {
    CHAT_LINE_SIZE = 600,    // a formatted line with its NUL
    CHAT_LABEL_SIZE = 42,    // a blank and a label of at most 40 characters
    CHAT_CODE_PRIVATE = 9,   // markup code of a private line
    CHAT_CODE_PUBLIC = 7,    // markup code of any other line
    CHAT_TEXT_START = 15,    // markup byte before the text
    CHAT_TEXT_END = 13,      // markup byte after the text
    CHAT_BYTE_LOBBY = 31,    // a lobby line typed at a table
    CHAT_BYTE_DEAL = 127,    // a deal offer, not chat
    CHAT_NO_SLOT = -1,
};

enum ChatVisibility { CHAT_DROPPED, CHAT_HIDDEN, CHAT_SHOWN };

// Everything the decision reads. Kind is the type byte (2, 12, 26, 29) or
// 15 for the director's text with q_sub 1 (room) or 2 (staff). Player
// numbers are -1 when none; a table host of -1 means "at no table".
struct ChatFacts {
    int kind = 2;
    int q_sub = 0;
    int first_byte = 0;          // the text's first byte
    int sender = -1;
    int partner = -1;            // recipient of kind 12; the sender for kind 29
    int user = -1;               // g_net_own_player
    int sender_seat = 0;         // 1..4 seat at the user's table, else 0
    int sender_table_host = -1;  // host of the sender's table
    int sender_table_kibitzing = 0; // that table's kibitzing: 1 = no kibitzer chat
    int sender_seated = 0;       // the sender holds a seat of his own table
    int user_table_host = -1;    // host of the user's table
    int sender_enemy = 0, partner_enemy = 0;
    int sender_staff = 0, sender_director = 0, user_staff = 0;
    int sender_in_lecture = 0;
    int sender_is_lecturer = 0;  // named as the running lecture's lecturer
    int room_sender_matches = 0; // kind 26: current room's name test passed
    int user_seated = 0;         // g_net_own_seat above 0
    int in_tourney = 0;          // g_srv_current_tourney set
    int broadcast_operator = 0;
    int lobby_view = 0, table_kind = -1;
    int kibitzers_talk = 0;
    int lecturer_present = 0, in_audience = 0, own_profile_shown = 0;
    int ignore_all = 0, ignore_enemy = 0, ignore_lobby = 0, ignore_kib = 0;
    int private_bubbles = 0, public_bubbles = 0;
    int voice_effect[8] = {};
    int text_scrollbar = 0, reconnecting = 0, initial_load = 0;
};

struct ChatDecision {
    ChatVisibility visibility = CHAT_SHOWN;
    int deal_offer = 0;          // the line is a deal offer to ask about
    int own_private = 0;         // the user's own private line ("->" form)
    int lobby_form = 0;          // byte-31 form, the byte removed from the text
    const char *label_key = nullptr; // "AD215".."AD220", null none
    int label_blank = 0;         // a blank goes before the label
    char code = CHAT_CODE_PUBLIC;
    char letter = 'H';           // name colour letter; 'B' private to oneself
    int is_private = 0;          // counts as private for the bubble options
    int voice = -1;              // voice kind of the label rules, -1 none
    int speak = 0;               // the line is spoken
    int spoken_voice = -1;       // the voice kind it is spoken with
    int bubble_slot = CHAT_NO_SLOT; // 0, 2, 3..6 or none
};

ChatDecision srv_chat_decide(const ChatFacts &facts);

// The shown line into out (size at least 1): the markup, name (the
// recipient's for the own private line), label and text. A text that does
// not fit is cut; the closing markup is always kept. Returns the length.
size_t srv_chat_format(char *out, size_t size, const ChatDecision &d, const char *name,
                       const char *label, const char *text);

// A room line (15 'q' 1 ...): the bytes to strip up to and including the
// byte 1 ending the room name at byte 5, when that name equals expected
// (case-sensitive); -1 when it differs or no byte 1 ends it.
int srv_chat_room_header(const unsigned char *message, int length, const char *expected);

// The chat text's growth rules before a line is appended: cut_from is the
// offset of the pane's second line (0 when unknown). Keeps text bounded by
// size; clear_pending is cleared when it empties the text.
void srv_chat_make_room(char *text, size_t size, int cut_from, int *clear_pending);
