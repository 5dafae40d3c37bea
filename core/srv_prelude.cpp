// The server-message prelude and the two collectors. Every byte here comes
// from the server: the frame carries zero padding after the message, each
// piece is measured inside the message, and a collector that would overflow
// ends its collection instead.
#include "core/srv_prelude.h"

#include <cstring>

#include "core/app_state.h"
#include "core/dbg_log.h"

// Takes one server message at a time through two calls: srv_run_prelude classifies it, or finishes
// it if it is an upgrade or keep-alive, and srv_strip_and_collect then drops the header and stores
// the first piece of a collection. Later pieces are appended by the prelude itself until a closing
// message ends the collection. The two counters carry this from message to message: 0 means
// nothing is being collected, 1 that the collection has just begun, more that further pieces have
// followed.
int g_srv_block_count;
int g_srv_block_slot = -1;
char g_srv_block_text[SRV_BLOCK_TEXT_SIZE];
int g_srv_record_pieces;
int g_srv_capture_on;
int g_srv_teaching_view_pending;

namespace {

// Appends the NUL-terminated piece; on overflow nothing is written and the
// caller ends the collection.
bool append_bounded(char *buffer, size_t size, const char *piece, size_t piece_length)
{
    // A buffer without a NUL counts as full, and one byte is kept for the new NUL: with size 5500
    // and 5490 used, a piece of 9 fits and one of 10 is refused.
    size_t used = strnlen(buffer, size);
    if (used >= size || piece_length >= size - used)
        return false;
    memcpy(buffer + used, piece, piece_length);
    buffer[used + piece_length] = 0;
    return true;
}

size_t piece_length(const SrvFrame &frame, int from)
{
    // Without this test a start past the end would give a negative difference, which turns into a
    // huge size_t.
    if (from >= frame.length)
        return 0;
    return strnlen((const char *)frame.message.data() + from, (size_t)(frame.length - from));
}

void release_wait(const SrvPreludeHooks &hooks, int kind)
{
    if (hooks.release_wait)
        hooks.release_wait(kind);
}

void append_to_record(const SrvFrame &frame, int from, const SrvPreludeHooks &hooks)
{
    if (append_bounded(g_app_movie_text, APP_MOVIE_TEXT_SIZE,
                       (const char *)frame.message.data() + from, piece_length(frame, from)))
        return;
    DBG_WRITE(-3, "NET", "%s", "Long deal record too large: collection ended");
    // With the count at 0 the remaining pieces pass through the prelude as ordinary messages; the
    // wait is released just as at a normal end.
    g_srv_record_pieces = 0;
    release_wait(hooks, 11);
}

void append_to_block(const SrvFrame &frame, int from, const SrvPreludeHooks &hooks)
{
    if (append_bounded(g_srv_block_text, SRV_BLOCK_TEXT_SIZE,
                       (const char *)frame.message.data() + from, piece_length(frame, from)))
        return;
    DBG_WRITE(-3, "NET", "%s", "Text block too large: collection ended");
    g_srv_block_count = 0;
    g_srv_block_slot = -1;
    release_wait(hooks, 22);
}

} // namespace

void srv_frame_take(SrvFrame &frame, const unsigned char *data, int length)
{
    frame.message.assign(data, data + length);
    // The length stays that of the message alone, so writing a NUL at m[length] lands in the
    // padding.
    frame.message.resize((size_t)length + SRV_FRAME_PADDING, 0);
    frame.length = length;
}

bool srv_run_prelude(SrvFrame &f, const SrvPreludeHooks &hooks)
{
    unsigned char *m = f.message.data();
    int type = f.byte(0);
    // Upgrade and keep-alive are tested before the collectors, so one that arrives in the middle
    // of a collection is not taken for a piece of it.
    if (type == 15 && f.byte(1) == 'o') {
        if (f.length >= 3 && hooks.upgrade)
            hooks.upgrade((const char *)m + 2, f.length - 3);
        return false;
    }
    if (type == 15 && f.byte(1) == 'p' && f.byte(2) == 2) {
        m[2] = 3;
        if (hooks.echo)
            hooks.echo(m, (int)strnlen((const char *)m, (size_t)f.length) + 1);
        return false;
    }
    if (g_srv_block_count == 0 && type == 22 && f.byte(1) != 0) {
        g_srv_block_text[0] = 0;
        g_srv_block_count = 1;
        // Byte 1 carries the slot plus one, because 0 there marks the end of a block: 1 opens slot
        // 0.
        g_srv_block_slot = f.byte(1) - 1;
        f.header_length = 2;
        m[f.length] = 0;
        return true;
    }
    // While g_srv_capture_on is set a '|' message skips this branch and keeps its type byte as its
    // kind.
    if (g_srv_record_pieces == 0 && g_srv_capture_on == 0 && g_srv_block_count == 0 &&
        type == '|') {
        release_wait(hooks, 17);
        f.kind = SRV_KIND_MOVIE_APPEND;
        f.header_length = 1;
        if (f.byte(1) == '|') {
            f.kind = SRV_KIND_MOVIE_REPLACE;
            f.header_length = 2;
            if (hooks.reapply_hand_view)
                hooks.reapply_hand_view();
            g_srv_teaching_view_pending = 0;
        } else if (f.byte(1) == '~' && f.byte(2) != 0) {
            f.kind = SRV_KIND_MOVIE_RECORD;
            f.header_length = 2;
            g_srv_record_pieces = 1;
            g_app_movie_text[0] = 0;
            // Byte 2 is not 0, so the message has at least three bytes and this index lies behind
            // the header.
            m[f.length - 1] = 0;
            g_app_text_length = 0;
            if (hooks.record_begun)
                hooks.record_begun();
        } else if (f.byte(1) == '~') {
            if (hooks.record_refused)
                hooks.record_refused();
        } else if (hooks.clear_card_mark) {
            hooks.clear_card_mark();
        }
        return true;
    }
    if (g_srv_record_pieces == 0 && g_srv_block_count == 0) {
        f.kind = type;
        return true;
    }
    if (type == 11 && f.byte(1) == 0) {
        g_srv_record_pieces = 0;
        f.kind = SRV_KIND_MOVIE_RECORD;
        // The record is already in g_app_movie_text, so the frame goes on with the record's kind
        // and a message that reads as empty.
        m[0] = 0;
        release_wait(hooks, 11);
    } else if (type == 22 && f.byte(1) == 0 && g_srv_block_count != 0) {
        g_srv_block_count = 0;
        f.kind = 0;
        m[0] = 0;
        if (hooks.hand_over_block)
            hooks.hand_over_block(g_srv_block_slot, g_srv_block_text);
        g_srv_block_slot = -1;
        release_wait(hooks, 22);
    } else if (g_srv_record_pieces != 0) {
        m[f.length] = 0;
        append_to_record(f, 0, hooks);
        // An overflow has just set the count to 0; raising it then would reopen the collection.
        if (g_srv_record_pieces != 0)
            g_srv_record_pieces++;
    } else {
        m[f.length] = 0;
        append_to_block(f, 0, hooks);
        if (g_srv_block_count != 0)
            g_srv_block_count++;
    }
    return true;
}

void srv_strip_and_collect(SrvFrame &f, const SrvPreludeHooks &hooks)
{
    if (f.header_length > 0) {
        int strip = f.header_length < f.length ? f.header_length : f.length;
        // The padding moves along with the text, so a zero still follows the shortened message.
        memmove(f.message.data(), f.message.data() + strip, f.message.size() - (size_t)strip);
        f.length -= strip;
        f.header_length = 0;
    }
    // Only the opening message leaves the count at 1; the prelude has already appended any later
    // piece and raised the count, so nothing is stored twice.
    if (g_srv_record_pieces == 1)
        append_to_record(f, 0, hooks);
    else if (g_srv_block_count == 1)
        append_to_block(f, 0, hooks);
}
