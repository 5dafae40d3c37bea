// Fuzz driver of the server-message prelude and its collectors: the input is
// a run of messages, each a length byte and that many bytes (the first byte
// of the input sets the capture switch). Each message goes through the
// prelude and, when the dispatch goes on, the header strip and the
// collectors, as the dispatcher does. Besides the sanitizers it checks what
// the prelude hands on: the echo and the upgrade text lie inside the
// message, the block and the long record stay terminated inside their
// buffers, the block's slot is a byte's worth.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/srv_prelude.h"
#include "movie/lin_deal_state.h"

namespace {

const SrvFrame *s_frame; // the message being routed
int s_handed_over;

bool inside_frame(const void *p, int length)
{
    const unsigned char *start = s_frame->message.data();
    const unsigned char *q = (const unsigned char *)p;
    return length >= 0 && q >= start && q + length <= start + s_frame->message.size();
}

void on_upgrade(const char *text, int length)
{
    if (!inside_frame(text, length) || text + length > (const char *)s_frame->message.data() + s_frame->length)
        abort();
}

void on_echo(const unsigned char *message, int length)
{
    // The whole echo up to and with its NUL, never more than the message.
    if (length < 1 || length > s_frame->length + 1 || !inside_frame(message, length) ||
        strnlen((const char *)message, (size_t)length) != (size_t)length - 1 || message[2] != 3)
        abort();
}

void on_hand_over(int slot, const char *text)
{
    if (slot < -1 || slot > 254 || text != g_srv_block_text ||
        strnlen(text, SRV_BLOCK_TEXT_SIZE) >= SRV_BLOCK_TEXT_SIZE)
        abort();
    s_handed_over++;
}

void on_release(int kind)
{
    if (kind != 11 && kind != 17 && kind != 22)
        abort();
}

const SrvPreludeHooks k_hooks = {on_upgrade, on_echo, on_release, nullptr, nullptr, nullptr,
                                 on_hand_over, nullptr};

void check_collectors()
{
    if (strnlen(g_srv_block_text, SRV_BLOCK_TEXT_SIZE) >= SRV_BLOCK_TEXT_SIZE ||
        strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE) >= LIN_MOVIE_TEXT_SIZE)
        abort();
    if (g_srv_block_count < 0 || g_srv_record_pieces < 0 || g_srv_block_slot < -1 ||
        g_srv_block_slot > 254)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    g_srv_block_count = 0;
    g_srv_block_slot = -1;
    g_srv_block_text[0] = 0;
    g_srv_record_pieces = 0;
    g_srv_capture_on = data[0] & 1;
    g_lin_movie_text[0] = 0;
    s_handed_over = 0;
    size_t pos = 1;
    while (pos < size) {
        size_t length = data[pos++];
        if (length > size - pos)
            length = size - pos;
        if (length == 0)
            continue; // an empty message never leaves the queue
        SrvFrame frame;
        srv_frame_take(frame, data + pos, (int)length);
        pos += length;
        s_frame = &frame;
        if (srv_run_prelude(frame, k_hooks)) {
            if (frame.header_length < 0 || frame.header_length > 2)
                abort();
            srv_strip_and_collect(frame, k_hooks);
            if (frame.length < 0 || frame.header_length != 0)
                abort();
        }
        s_frame = nullptr;
        check_collectors();
    }
    return 0;
}
