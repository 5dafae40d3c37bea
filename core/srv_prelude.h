// The window-free front of the server-message dispatcher: the message frame,
// the prelude (upgrade routing, keep-alive echo, the start and end of the
// type-22 block and of the long deal record) and the two collectors that
// gather their pieces. What the prelude asks of the connection, the wait and
// the table goes through SrvPreludeHooks, so the same code runs in the
// client and, with stand-ins, in native tests and fuzzers.
#pragma once

#include <string>
#include <vector>

enum {
    SRV_BLOCK_TEXT_SIZE = 5500,
    SRV_KIND_MOVIE_APPEND = 999,
    SRV_KIND_MOVIE_REPLACE = 1000,
    SRV_KIND_MOVIE_RECORD = 1001,
};

// The type-22 block collector and the long deal-record collector (its text
// is the movie text, g_app_movie_text).
extern int g_srv_block_count;
extern int g_srv_block_slot;
extern char g_srv_block_text[SRV_BLOCK_TEXT_SIZE];
extern int g_srv_record_pieces;
// Raw capture of messages into the open deal file.
extern int g_srv_capture_on;
extern int g_srv_teaching_view_pending;

// Room after the message copy, so a NUL at its length and short reads of
// fixed header bytes stay inside the copy.
enum { SRV_FRAME_PADDING = 16 };

// The values of one dispatch: the message copy and what the preparation
// found in it. Lives in the dispatching call's frame.
struct SrvFrame {
    std::vector<unsigned char> message; // length bytes plus zero padding
    int length = 0;
    int kind = 0;                       // type byte, 999..1001, or 0 when consumed
    int header_length = 0;
    int subject = 0;
    int partner = -1;
    int sub_code = 0;
    int list_changed = 0;
    int deal_offer_sender = -1;
    int permission_reply = -1;
    std::string mail_name;
    std::string reply_prefix;
    std::string reply_tail;       // sent after the deferred box's answer byte
    int login_completed = 0;
    int stamp = -1; // profile stamp byte of a user message, -1 none
    int text_pane_changed = 0;    // a handler appended to the chat or lobby text pane
    std::string deal_offer_text;  // the offered deal's record text (deal_offer_sender's)

    // Byte i of the message, 0 past its length.
    int byte(int i) const { return i >= 0 && i < length ? message[(size_t)i] : 0; }
    char *text() { return (char *)message.data(); }
};

// Copies length (at least 1) bytes into the frame with the padding after them.
void srv_frame_take(SrvFrame &frame, const unsigned char *data, int length);

// What the prelude and the collectors ask of the rest of the client, in the
// order they happen. A null hook is skipped.
struct SrvPreludeHooks {
    // An upgrade message: its text after the two header bytes, and the
    // length without those and the final byte.
    void (*upgrade)(const char *text, int length);
    // The keep-alive answer to send back: the message up to its first NUL,
    // with that NUL.
    void (*echo)(const unsigned char *message, int length);
    void (*release_wait)(int kind);
    // A long deal record began ("|~" and text): wait for its end unless a
    // wait is running.
    void (*record_begun)();
    // "|~" alone: the server has no record to send.
    void (*record_refused)();
    // A movie line other than "||" and "|~": the last card's mark goes.
    void (*clear_card_mark)();
    // The closed type-22 block.
    void (*hand_over_block)(int slot, const char *text);
    // "||": the table's deal record is replaced; the hand view is put back
    // (g_srv_teaching_view_pending is still set during the call).
    void (*reapply_hand_view)();
};

// The prelude of one message. Returns false when the dispatch ends here
// (upgrade or keep-alive); else the frame's kind and header length are set
// for the preparation and the chain.
bool srv_run_prelude(SrvFrame &frame, const SrvPreludeHooks &hooks);

// After the preparation: drops the frame's header and hands the first piece
// of a block or long record that began with this message to its collector.
void srv_strip_and_collect(SrvFrame &frame, const SrvPreludeHooks &hooks);
